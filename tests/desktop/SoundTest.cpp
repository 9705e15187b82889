// The background track, the sound effects and their players: a calm loop with no click, short
// effects that start and end in silence, silence without a device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "desktop/MixerEffects.h"
#include "desktop/MixerSound.h"
#include "tools/soundgen/CalmLoop.h"
#include "tools/soundgen/Effects.h"

namespace desktop {
namespace {

TEST(CalmLoopTest, LoopsForHalfAMinuteWithoutAClick) {
  const soundgen::Audio audio = soundgen::calmLoop(22050);
  ASSERT_EQ(audio.channels, 2);
  EXPECT_GE(audio.frames(), static_cast<size_t>(30 * audio.rate));
  const size_t n = audio.frames();
  for (int ch = 0; ch < 2; ++ch) {
    auto at = [&](size_t i) { return audio.samples[2 * i + static_cast<size_t>(ch)]; };
    float biggestStep = 0, peak = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
      biggestStep = std::max(biggestStep, std::abs(at(i + 1) - at(i)));
      peak = std::max(peak, std::abs(at(i)));
    }
    // From the last sample back to the first is a step like any other.
    EXPECT_LE(std::abs(at(0) - at(n - 1)), biggestStep) << "channel " << ch;
    // Calm: well below full scale, and never silent for long.
    EXPECT_LE(peak, 0.51f);
    for (size_t second = 0; second + 1 < n / static_cast<size_t>(audio.rate); ++second) {
      double energy = 0;
      for (size_t i = 0; i < static_cast<size_t>(audio.rate); ++i) {
        const float s = at(second * static_cast<size_t>(audio.rate) + i);
        energy += s * s;
      }
      EXPECT_GT(std::sqrt(energy / audio.rate), 0.01) << "second " << second;
    }
  }
}

TEST(SoundEffectTest, EachIsShortAudibleBelowTheMusicsPeakAndEndsInSilence) {
  for (const auto effect : engine::kAllEffects) {
    SCOPED_TRACE(std::string(engine::effectName(effect)));
    const soundgen::Audio audio = soundgen::soundEffect(effect, 22050);
    ASSERT_EQ(audio.channels, 2);
    ASSERT_GT(audio.frames(), 0u);
    EXPECT_LE(audio.frames(), static_cast<size_t>(1.5 * audio.rate));
    float peak = 0;
    for (const float s : audio.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.6f);
    // Starting from silence and ending in it: no click at either end.
    EXPECT_LE(std::abs(audio.samples[0]), 0.05f);
    EXPECT_LE(std::abs(audio.samples[audio.samples.size() - 1]), 0.001f);
    EXPECT_LE(std::abs(audio.samples[audio.samples.size() - 2]), 0.001f);
  }
}

TEST(MixerEffectsTest, WithoutADeviceEffectsAreLoggedAndSilent) {
  engine::CallLog log;
  std::ostringstream err;
  MixerEffects effects(log, "/nonexistent", err);
  EXPECT_FALSE(effects.loadAll());
  effects.effect("pickup");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"sound.effect pickup"});
  EXPECT_EQ(err.str(), "");
}

TEST(MixerSoundTest, WithoutADeviceTheGameIsSilentNotBroken) {
  engine::CallLog log;
  std::ostringstream err;
  MixerSound sound(log, "/nonexistent", err);
  sound.play("bgSound", 2147483647);
  sound.stopAll();
  sound.play("bgSound", 1);
  EXPECT_EQ(log.lines(), std::vector<std::string>({"sound.play bgSound 2147483647", "sound.stopAll",
                                                   "sound.play bgSound 1"}));
  EXPECT_EQ(sound.playing(), "bgSound");
}

TEST(MixerSoundTest, AMissingTrackIsSaidOnceAndPlaysNothing) {
  engine::CallLog log;
  std::ostringstream err;
  // SDL's dummy driver stands in for a sound card where the test environment names none.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  MixerSound sound(log, "/nonexistent", err);
  if (!sound.openDevice()) GTEST_SKIP() << "no sound device here: " << err.str();
  sound.play("bgSound", 2147483647);
  sound.play("bgSound", 2147483647);
  const std::string said = err.str();
  EXPECT_NE(said.find("/nonexistent/bgSound.wav"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace desktop

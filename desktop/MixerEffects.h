// The game's sound effects through SDL2_mixer channels, beside the music of MixerSound.
#pragma once

#include <array>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/SoundEffects.h"
#include "engine/services/RecordingServices.h"

struct Mix_Chunk;

namespace desktop {

class MixerEffects : public engine::SoundEffectService {
 public:
  // Effects are NAME.wav files in `soundDir`, played on the device MixerSound opened.
  MixerEffects(engine::CallLog& log, std::filesystem::path soundDir, std::ostream& err);
  ~MixerEffects() override;
  MixerEffects(const MixerEffects&) = delete;
  MixerEffects& operator=(const MixerEffects&) = delete;

  // Reads every effect into memory, so that playing one never waits for the disk. False (said
  // once per file) for those that cannot be read; they stay silent. Needs the open device.
  bool loadAll();
  // Plays at once on a free channel; with every channel busy the effect is left out.
  void effect(const std::string& name) override;
  void logTo(engine::CallLog& log) {
    recording_ = std::make_unique<engine::RecordingEffects>(log);
  }

 private:
  std::unique_ptr<engine::RecordingEffects> recording_;
  std::filesystem::path soundDir_;
  std::ostream& err_;
  bool loaded_ = false;
  std::array<Mix_Chunk*, engine::kAllEffects.size()> chunks_{};
};

}  // namespace desktop

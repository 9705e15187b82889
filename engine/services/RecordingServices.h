// Services that only write what was asked of them to a call log: the headless platform.
#pragma once

#include <random>

#include "engine/services/CallLog.h"
#include "engine/services/Services.h"

namespace engine {

// Holds the log by reference, as the other recording services do, so the log must outlive them.
class RecordingSound : public SoundService {
 public:
  explicit RecordingSound(CallLog& log) : log_(log) {}
  void play(const std::string& track, int loops) override;
  void stopAll() override;

 private:
  CallLog& log_;
};

// Logs under the same "sound." prefix as the music; the word after the dot tells them apart.
class RecordingEffects : public SoundEffectService {
 public:
  explicit RecordingEffects(CallLog& log) : log_(log) {}
  void effect(const std::string& name) override;

 private:
  CallLog& log_;
};

class RecordingBrowser : public BrowserService {
 public:
  explicit RecordingBrowser(CallLog& log) : log_(log) {}
  void open(const std::string& url) override;

 private:
  CallLog& log_;
};

class RecordingApp : public AppService {
 public:
  // The processor answer is fixed at construction, so a run can take either branch on any machine.
  RecordingApp(CallLog& log, bool arm) : log_(log), arm_(arm) {}
  void keepAwake() override;
  void setUpDisplay() override;
  void exit() override;
  bool isArm() const override {
    return arm_;
  }
  bool exited() const {
    return exited_;
  }

 private:
  CallLog& log_;
  bool arm_;
  // Goes to true on the first exit() and is never set back.
  bool exited_ = false;
};

class RecordingBannerAds : public BannerAdService {
 public:
  explicit RecordingBannerAds(CallLog& log) : log_(log) {}
  void start(const std::string& publisherId, int options) override;
  void showBanner(const std::string& position) override;
  void showInterstitial() override;

 private:
  CallLog& log_;
};

// Showing an advertisement only logs the request. The listener hears nothing until report() is
// called, so a run decides when an advertisement appears and goes away.
class RecordingVideoAds : public VideoAdService {
 public:
  explicit RecordingVideoAds(CallLog& log) : log_(log) {}
  void setLogLevel(const std::string& level) override;
  void setPublisherKey(const std::string& key) override;
  void preload() override;
  void show() override;
  void setListener(std::function<void(bool)> listener) override {
    // Replaces the earlier listener; an empty function detaches it.
    listener_ = std::move(listener);
  }
  // What the real service would report back.
  void report(bool shown) {
    // Runs the listener before returning, and does nothing while none is set.
    if (listener_) listener_(shown);
  }

 private:
  CallLog& log_;
  std::function<void(bool)> listener_;
};

class RecordingRating : public RatingService {
 public:
  explicit RecordingRating(CallLog& log) : log_(log) {}
  void create(const RatingTexts& texts) override;
  void appLaunched() override;
  bool isRated() override;
  void prompt(const std::string& title, const std::string& message) override;
  // Changes what later isRated() calls answer, without writing to the log.
  void setRated(bool rated) {
    rated_ = rated;
  }

 private:
  CallLog& log_;
  bool rated_ = false;
};

// A seeded generator: the same seed gives the same game.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  double next() override {
    // The distribution is built anew for each call, so all state carried between calls sits in the
    // engine. The standard fixes the engine's sequence but not the distribution's arithmetic, so
    // one seed may give different numbers under another standard library.
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace engine

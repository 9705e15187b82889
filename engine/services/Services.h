// The platform services the game talks to, behind small interfaces.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SoundService {
 public:
  virtual ~SoundService() = default;
  // Plays an embedded track from its beginning, `loops` times.
  virtual void play(const std::string& track, int loops) = 0;
  virtual void stopAll() = 0;
};

// Short sounds beside the music; one must never wait for the sound to be played.
class SoundEffectService {
 public:
  virtual ~SoundEffectService() = default;
  // Plays the named effect once, over whatever else is playing.
  virtual void effect(const std::string& name) = 0;
};

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  // Opens the address in the system browser, in a new window.
  virtual void open(const std::string& url) = 0;
};

// Display, screen and process of the app.
class AppService {
 public:
  virtual ~AppService() = default;
  virtual void keepAwake() = 0;
  // Top-left alignment, exact-fit scaling and interactive full screen.
  virtual void setUpDisplay() = 0;
  virtual void exit() = 0;
  virtual bool isArm() const = 0;
};

// The first advertising service: banner and interstitials.
class BannerAdService {
 public:
  virtual ~BannerAdService() = default;
  virtual void start(const std::string& publisherId, int options) = 0;
  virtual void showBanner(const std::string& position) = 0;
  virtual void showInterstitial() = 0;
};

// The second advertising service: pre-loaded advertisements that report being shown and hidden.
class VideoAdService {
 public:
  virtual ~VideoAdService() = default;
  virtual void setLogLevel(const std::string& level) = 0;
  virtual void setPublisherKey(const std::string& key) = 0;
  virtual void preload() = 0;
  virtual void show() = 0;
  // shown = true when an advertisement appears, false when it goes away.
  virtual void setListener(std::function<void(bool shown)> listener) = 0;
};

struct RatingTexts {
  std::string appId, title, message, rateButton, laterButton, neverButton;
  int threshold1 = 0, threshold2 = 0, threshold3 = 0;
};

class RatingService {
 public:
  virtual ~RatingService() = default;
  virtual void create(const RatingTexts& texts) = 0;
  virtual void appLaunched() = 0;
  virtual bool isRated() = 0;
  virtual void prompt(const std::string& title, const std::string& message) = 0;
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
};

}  // namespace engine

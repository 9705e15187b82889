// The two advertising services on the desktop: our own house advertisements for the maker's
// other games, instead of a network's.
#pragma once

#include <functional>
#include <string>

#include "desktop/PlatformOverlays.h"
#include "engine/services/RecordingServices.h"

namespace desktop {

// What a service reported back to the game, as the script runner's `service` words
// ("ads2 shown"), so a recording can replay it.
using ReportSink = std::function<void(const std::string& report)>;

// Banner strip at the bottom, full-screen card for interstitials.
class HouseBannerAds : public engine::BannerAdService {
 public:
  HouseBannerAds(engine::CallLog& log, PlatformOverlays& overlays)
      : recording_(log), overlays_(overlays) {}
  void start(const std::string& publisherId, int options) override {
    recording_.start(publisherId, options);
  }
  void showBanner(const std::string& position) override;
  void showInterstitial() override;

 private:
  engine::RecordingBannerAds recording_;
  PlatformOverlays& overlays_;
};

// A card that reports shown when it appears and hidden when the player closes it.
class HouseVideoAds : public engine::VideoAdService {
 public:
  HouseVideoAds(engine::CallLog& log, PlatformOverlays& overlays, ReportSink reports)
      : recording_(log), overlays_(overlays), reports_(std::move(reports)) {}
  void setLogLevel(const std::string& level) override {
    recording_.setLogLevel(level);
  }
  void setPublisherKey(const std::string& key) override {
    recording_.setPublisherKey(key);
  }
  void preload() override {
    recording_.preload();
  }
  void show() override;
  void setListener(std::function<void(bool)> listener) override {
    listener_ = std::move(listener);
  }

 private:
  void report(bool shown);

  engine::RecordingVideoAds recording_;
  PlatformOverlays& overlays_;
  ReportSink reports_;
  std::function<void(bool)> listener_;
};

}  // namespace desktop

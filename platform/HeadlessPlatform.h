// The platform of a headless run: recording services, a seeded random source, a file store (or,
// without a folder, records kept in memory).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"
#include "platform/FileKeyValueStore.h"

namespace platform {

struct HeadlessPlatform {
  HeadlessPlatform(const std::optional<std::filesystem::path>& profileDir, std::uint32_t seed,
                   bool arm = false)
      : app(log, arm),
        random(seed),
        store(profileDir ? std::unique_ptr<engine::KeyValueStore>(
                               std::make_unique<FileKeyValueStore>(*profileDir))
                         : std::make_unique<engine::MemoryKeyValueStore>()) {}

  engine::ServiceSet services() {
    return engine::ServiceSet{&sound,  &browser, &app,        &bannerAds, &videoAds,
                              &rating, &random,  store.get(), &effects};
  }

  // What a script says a service reported back: "ads2" "shown"|"hidden", "rating" "rated".
  // False for anything else.
  bool report(const std::string& service, const std::string& what) {
    if (service == "ads2" && (what == "shown" || what == "hidden")) {
      videoAds.report(what == "shown");
      return true;
    }
    if (service == "rating" && what == "rated") {
      rating.setRated(true);
      return true;
    }
    return false;
  }

  engine::CallLog log;
  engine::RecordingSound sound{log};
  engine::RecordingEffects effects{log};
  engine::RecordingBrowser browser{log};
  engine::RecordingApp app;
  engine::RecordingBannerAds bannerAds{log};
  engine::RecordingVideoAds videoAds{log};
  engine::RecordingRating rating{log};
  engine::SeededRandom random;
  std::unique_ptr<engine::KeyValueStore> store;
};

}  // namespace platform

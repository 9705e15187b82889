// The rating service on the desktop: our own dialog, and a small record of what was chosen.
#pragma once

#include <memory>

#include "desktop/HouseAds.h"
#include "desktop/PlatformOverlays.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingServices.h"

namespace desktop {

// Keeps "rated" and "dontAsk" in the record "rating" beside the progress record. Once rated,
// isRated() is true; after "rated" or "don't ask again", prompt() shows nothing. "Rate Now"
// opens the game's store page; "Ask Me Later" only closes the dialog.
class HouseRating : public engine::RatingService {
 public:
  static constexpr const char* kRecordName = "rating";

  HouseRating(engine::CallLog& log, PlatformOverlays& overlays, engine::KeyValueStore& store,
              engine::BrowserService& browser, ReportSink reports);
  void create(const engine::RatingTexts& texts) override;
  void appLaunched() override {
    recording_.appLaunched();
  }
  bool isRated() override;
  void prompt(const std::string& title, const std::string& message) override;

  bool dontAsk() const {
    return dontAsk_;
  }

 private:
  void chosen(RatingChoice choice);
  void save();

  engine::RecordingRating recording_;
  PlatformOverlays& overlays_;
  engine::BrowserService& browser_;
  ReportSink reports_;
  std::unique_ptr<engine::KeyValueRecord> record_;
  engine::RatingTexts texts_{"", "", "", "Rate Now", "Ask Me Later", "Don't ask again"};
  bool rated_ = false, dontAsk_ = false;
};

}  // namespace desktop

/*
 * Asks the player for a rating until one answer settles it, and remembers that answer between
 * runs. prompt() records the request, then has the overlays show a dialog, whose answer returns
 * through chosen() to update two flags and save them. The constructor reads the flags back, so an
 * earlier answer keeps prompt() quiet from the start.
 */
#include "desktop/HouseRating.h"

#include "app/Settings.h"

namespace desktop {
namespace {

// A missing key, or a value that is not a bool, reads as false, so a new record leaves the player
// open to being asked.
bool flag(const engine::KeyValueRecord& record, const std::string& key) {
  const auto v = record.get(key);
  return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
}

}  // namespace

HouseRating::HouseRating(engine::CallLog& log, PlatformOverlays& overlays,
                         engine::KeyValueStore& store, engine::BrowserService& browser,
                         ReportSink reports)
    : recording_(log),
      overlays_(overlays),
      browser_(browser),
      reports_(std::move(reports)),
      record_(store.open(kRecordName)) {
  rated_ = flag(*record_, "rated");
  dontAsk_ = flag(*record_, "dontAsk");
  recording_.setRated(rated_);
}

void HouseRating::create(const engine::RatingTexts& texts) {
  recording_.create(texts);
  texts_ = texts;
}

bool HouseRating::isRated() {
  return recording_.isRated();
}

void HouseRating::prompt(const std::string& title, const std::string& message) {
  recording_.prompt(title, message);
  if (rated_ || dontAsk_) return;
  // The callback holds a bare pointer to this object, which must therefore outlive the open
  // dialog.
  overlays_.showRating(
      RatingDialogTexts{title, message, texts_.rateButton, texts_.laterButton, texts_.neverButton},
      [this](RatingChoice choice) { chosen(choice); });
}

void HouseRating::chosen(RatingChoice choice) {
  if (choice == RatingChoice::Rate) {
    browser_.open(std::string(app::settings::kOwnStorePage));
    rated_ = true;
    recording_.setRated(true);
    save();
    if (reports_) reports_("rating rated");
  } else if (choice == RatingChoice::Never) {
    dontAsk_ = true;
    save();
  }
}

void HouseRating::save() {
  record_->set("rated", rated_);
  record_->set("dontAsk", dontAsk_);
  // A record that cannot be written keeps the choice for this run; the store says why.
  record_->commit();
}

}  // namespace desktop

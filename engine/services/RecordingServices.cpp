/*
 * Every method here writes one line to the call log and reaches no real service, so services
 * sharing a log leave their calls in the order made. Numbers become text first; the log quotes
 * arguments where needed. Only the exit flag and the rated flag are kept as state beside the log.
 */
#include "engine/services/RecordingServices.h"

namespace engine {

void RecordingSound::play(const std::string& track, int loops) {
  // play("theme", 3) is logged as "sound.play theme 3".
  log_.add("sound.play", {track, std::to_string(loops)});
}
void RecordingSound::stopAll() {
  log_.add("sound.stopAll");
}

void RecordingEffects::effect(const std::string& name) {
  log_.add("sound.effect", {name});
}

void RecordingBrowser::open(const std::string& url) {
  log_.add("browser.open", {url});
}

void RecordingApp::keepAwake() {
  log_.add("app.keepAwake");
}
void RecordingApp::setUpDisplay() {
  // The call takes no arguments, so these fixed words stand for the setup asked for.
  log_.add("app.display", {"topLeft", "exactFit", "fullScreenInteractive"});
}
void RecordingApp::exit() {
  // The process keeps running; whoever drives the game has to look at exited() to stop.
  exited_ = true;
  log_.add("app.exit");
}

void RecordingBannerAds::start(const std::string& publisherId, int options) {
  log_.add("ads1.start", {publisherId, std::to_string(options)});
}
void RecordingBannerAds::showBanner(const std::string& position) {
  log_.add("ads1.banner", {position});
}
void RecordingBannerAds::showInterstitial() {
  log_.add("ads1.interstitial");
}

void RecordingVideoAds::setLogLevel(const std::string& level) {
  log_.add("ads2.logLevel", {level});
}
void RecordingVideoAds::setPublisherKey(const std::string& key) {
  log_.add("ads2.publisherKey", {key});
}
void RecordingVideoAds::preload() {
  log_.add("ads2.preload");
}
void RecordingVideoAds::show() {
  log_.add("ads2.show");
}

void RecordingRating::create(const RatingTexts& t) {
  log_.add("rating.create", {t.appId, t.title, t.message, t.rateButton, t.laterButton,
                             t.neverButton, std::to_string(t.threshold1),
                             std::to_string(t.threshold2), std::to_string(t.threshold3)});
}
void RecordingRating::appLaunched() {
  log_.add("rating.launched");
}
bool RecordingRating::isRated() {
  // The answer is logged with the question, so the log shows which way the game was sent.
  log_.add("rating.isRated", {rated_ ? "yes" : "no"});
  return rated_;
}
void RecordingRating::prompt(const std::string& title, const std::string& message) {
  log_.add("rating.prompt", {title, message});
}

}  // namespace engine

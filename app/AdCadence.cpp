/*
 * Asks for videos by counting idle ticks: a repeating timer calls tick(), and a press anywhere
 * sets the count back to zero. The video listener and setInBackground() set two flags that hold
 * the count still without clearing it. startIdleCount() and stopIdleCount() work as a pair, since
 * the timer and the press handler are started and dropped together.
 */
#include "app/AdCadence.h"

#include "app/Settings.h"

namespace app {
namespace {

constexpr engine::Millis kIdleTick = 3000;
constexpr int kTicksPerRequest = 10;

}  // namespace

void AdCadence::setUpOnce() {
  if (setUp_) return;
  setUp_ = true;
  services().bannerAds->showBanner("bottom");
  services().rating->create(engine::RatingTexts{"", "Rate This App",
                                                "If you like this app, please rate it!", "Rate Now",
                                                "Ask Me Later", "Don't ask again", 0, 6, 0});
  if (services().app->isArm()) {
    runtime_.app().on(engine::AppEvent::Activate, "main.launched", [this] {
      services().rating->appLaunched();
      services().app->keepAwake();
    });
  }
  services().videoAds->setLogLevel("info");
  services().videoAds->setPublisherKey(std::string(settings::kVideoPublisherKey));
  services().videoAds->preload();
}

void AdCadence::resetOnTitle() {
  videoShowing_ = false;
  idleTicks_ = 0;
  inBackground_ = false;
}

void AdCadence::listenForVideo() {
  services().videoAds->setListener([this](bool shown) { videoShowing_ = shown; });
}

void AdCadence::startIdleCount() {
  ticks_ = runtime_.clock().every(kIdleTick, [this] { tick(); });
  runtime_.pointer().onAnyDown("main.adCnt", [this] { idleTicks_ = 0; });
}

void AdCadence::stopIdleCount() {
  ticks_.cancel();
  runtime_.pointer().offAnyDown("main.adCnt");
}

void AdCadence::tick() {
  if (videoShowing_ || inBackground_) return;
  ++idleTicks_;
  // A request leaves the count running, so with no press videos are asked for at ticks 10, 20 and
  // 30, which is 30 s apart. The increment comes first, so a count of 0 is not taken for a
  // multiple of ten.
  if (idleTicks_ % kTicksPerRequest == 0) services().videoAds->show();
}

void AdCadence::promptRating() {
  if (!services().rating->isRated()) {
    services().rating->prompt("Rate This App", "Please rate my app!");
  }
}

std::optional<std::string> AdCadence::field(const std::string& name) const {
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  if (name == "adDisplay") return flag(videoShowing_);
  // This name answers with the background flag; whether the timer runs is reported under adId.
  if (name == "adTimer") return flag(inBackground_);
  if (name == "adCallVar") return flag(setUp_);
  if (name == "adCnt") return std::to_string(idleTicks_);
  if (name == "adId") return std::string(ticks_.active() ? "running" : "stopped");
  return std::nullopt;
}

}  // namespace app

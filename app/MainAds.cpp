// When the game asks for advertisements and the rating prompt.
#include "app/Main.h"
#include "app/Settings.h"

namespace app {
namespace {

constexpr engine::Millis kAdTick = 3000;
// With kAdTick at 3000 ms, ten counted ticks ask for a video after about 30 seconds without a
// press.
constexpr int kTicksPerRequest = 10;

}  // namespace

void Main::oneTimeAdSetUp() {
  adCallVar_ = true;
  services().bannerAds->showBanner("bottom");
  services().rating->create(engine::RatingTexts{"", "Rate This App",
                                                "If you like this app, please rate it!", "Rate Now",
                                                "Ask Me Later", "Don't ask again", 0, 6, 0});
  if (services().app->isArm()) {
    rt().app().on(engine::AppEvent::Activate, "main.launched", [this] {
      services().rating->appLaunched();
      services().app->keepAwake();
    });
  }
  services().videoAds->setLogLevel("info");
  services().videoAds->setPublisherKey(std::string(settings::kVideoPublisherKey));
  services().videoAds->preload();
}

void Main::startIdleCadence() {
  adId_ = rt().clock().every(kAdTick, [this] { adCallFun(); });
  // A press puts the count back to 0, so what is measured is idle time; stopIdleCadence takes this
  // listener off together with the timer.
  rt().pointer().onAnyDown("main.adCnt", [this] { adCnt_ = 0; });
}

void Main::stopIdleCadence() {
  adId_.cancel();
  rt().pointer().offAnyDown("main.adCnt");
}

void Main::adCallFun() {
  // A tick that finds either flag set is dropped, not counted, so the count later goes on from
  // where it stood.
  if (adDisplay_ || adTimer_) return;
  ++adCnt_;
  // The request leaves the count alone: without a press the next ones come at 20, 30 and so on.
  if (adCnt_ % kTicksPerRequest == 0) services().videoAds->show();
}

void Main::rateFun() {
  if (!services().rating->isRated()) {
    services().rating->prompt("Rate This App", "Please rate my app!");
  }
}

void Main::decorefun() {
  if (auto* panel = find("gamesPanel_mc")) {
    rt().tweens().to(*panel, {.y = 364.0f}, 700);
  }
}

}  // namespace app

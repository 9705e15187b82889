#include "desktop/HouseAds.h"

namespace desktop {

void HouseBannerAds::showBanner(const std::string& position) {
  recording_.showBanner(position);
  // The stage has one place for it: the bottom-left corner, clear of the rooms' bar.
  overlays_.showBanner();
}

void HouseBannerAds::showInterstitial() {
  recording_.showInterstitial();
  overlays_.showCard(CardKind::Interstitial, {});
}

void HouseVideoAds::show() {
  recording_.show();
  if (overlays_.showCard(CardKind::Video, [this] { report(false); })) report(true);
}

void HouseVideoAds::report(bool shown) {
  if (reports_) reports_(shown ? "ads2 shown" : "ads2 hidden");
  if (listener_) listener_(shown);
}

}  // namespace desktop

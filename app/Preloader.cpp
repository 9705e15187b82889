/*
 * Shows loading progress as a bar and a percentage, then opens the title screen. Each frame reads
 * the real progress, lets the shown figure follow it by at most one point, and redraws. Once both
 * reach 100 the frame callback is cancelled and the screen changes a second later.
 */
#include "app/Preloader.h"

#include <cmath>

#include "app/Main.h"
#include "engine/script/ScriptRunner.h"

namespace app {

void PreloaderClass::attached() {
  node_.after(10, [this] { frames_ = node_.runtime().clock().eachFrame([this] { frame(); }); });
  showProgress();
}

void PreloaderClass::frame() {
  std::uint64_t loaded = 1, total = 1;
  if (context_.loadProgress) std::tie(loaded, total) = context_.loadProgress();
  // A total of 0 counts as fully loaded, which avoids dividing by zero.
  const double ratio = total == 0 ? 1.0 : static_cast<double>(loaded) / static_cast<double>(total);
  loadedPercent_ = std::floor(ratio * 100 + 0.5);  // to the nearest whole number, halves up
  // Even if everything is loaded at once, the bar needs 100 frames to climb from 0 to 100.
  if (loadedPercent_ > shownPercent_) shownPercent_ += 1;
  showProgress();
  if (shownPercent_ >= 100 && shownPercent_ <= 100 && loadedPercent_ >= 100 && !leaving_) {
    // Set before the wait, so the screen change is scheduled once.
    leaving_ = true;
    frames_.cancel();
    node_.after(1000, [this] {
      if (context_.main != nullptr) context_.main->showScreen("playPage");
    });
  }
}

void PreloaderClass::showProgress() {
  if (auto* fill = node_.find("fill")) fill->setScale(static_cast<float>(shownPercent_ / 100), 1);
  if (auto* percent = node_.find("percent")) {
    percent->setText(engine::formatNumber(shownPercent_) + "%");
  }
}

std::optional<std::string> PreloaderClass::field(const std::string& name) const {
  if (name == "txtPerct") return engine::formatNumber(loadedPercent_);
  if (name == "loadedval") return engine::formatNumber(shownPercent_);
  if (name == "loadingVar") return std::string(leaving_ ? "true" : "false");
  return std::nullopt;
}

}  // namespace app

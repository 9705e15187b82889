/*
 * Slides a strip of level buttons sideways one page at a time and starts the level whose button is
 * pressed. page_ and stripX_ outlive a visit, and enter() puts the strip and arrows back to match
 * them. While a slide runs the arrows have no handlers; the end of the tween arms them again
 * through armArrows().
 */
#include "app/LevelSelectScreen.h"

#include <charconv>

#include "app/Main.h"
#include "engine/script/ScriptRunner.h"

namespace app {
namespace {

// Pages count from 0, so this is the tenth. Hiding the arrow at each end is what keeps page_
// within 0 to 9.
constexpr int kLastPage = 9;
constexpr float kPageWidth = 810;
constexpr engine::Millis kSlide = 1000;

// The arrows: `nextlevel` is the left one, which pages back; `prevlevel` the right, forward.
constexpr const char* kBackArrow = "nextlevel";
constexpr const char* kForwardArrow = "prevlevel";

}  // namespace

void LevelSelectScreen::enter() {
  main_.texts().clearTitleKeys();
  main_.setStopPanel(false);
  main_.onClick("more_btn", "decorefun", [this] { main_.openMoreGames(); });
  if (auto* strip = main_.find("comlevel")) strip->setX(static_cast<float>(stripX_));
  if (page_ == 0) {
    if (auto* back = main_.find(kBackArrow)) back->hide();
  }
  if (page_ == kLastPage) {
    if (auto* forward = main_.find(kForwardArrow)) forward->hide();
  }
  armArrows();
  for (int n = 1; n <= progress::kLevels; ++n) {
    auto* button = main_.find("levl" + std::to_string(n));
    // A level without a button on the strip is skipped, and the rest are still set up.
    if (button == nullptr) continue;
    button->showState(2);
    button->setHandCursor(true);
    button->on(engine::PointerType::Down, "levelSelected",
               [this](const engine::PointerEvent& e) { choose(e.current->name()); });
  }
}

void LevelSelectScreen::armArrows() {
  if (auto* back = main_.find(kBackArrow)) {
    back->on(engine::PointerType::Down, "slideBack",
             [this](const engine::PointerEvent&) { slide(-1); });
  }
  if (auto* forward = main_.find(kForwardArrow)) {
    forward->on(engine::PointerType::Down, "slideForward",
                [this](const engine::PointerEvent&) { slide(+1); });
  }
}

void LevelSelectScreen::slide(int pages) {
  auto* strip = main_.find("comlevel");
  auto* forward = main_.find(kForwardArrow);
  auto* back = main_.find(kBackArrow);
  if (strip == nullptr || forward == nullptr || back == nullptr) return;
  // A second press during the slide would work out its target from a strip still in motion and
  // could push page_ past the end.
  forward->off(engine::PointerType::Down, "slideForward");
  back->off(engine::PointerType::Down, "slideBack");
  main_.runtime().effects().play(engine::Effect::Slide);
  page_ += pages;
  // From rest at 51, one page forward gives 51 - 810 = -759, and one page back from there gives 51
  // again.
  stripX_ = strip->x() - kPageWidth * static_cast<float>(pages);
  // Leaving the screen mid-slide removes the strip and its tween: nothing is re-armed then.
  main_.runtime().tweens().to(*strip, {.x = static_cast<float>(stripX_)}, kSlide,
                              engine::Ease::InOutQuad, [this] { armArrows(); });
  // Leaving the first page brings the back arrow into view, and leaving the last brings the
  // forward one; arriving at either end hides the arrow that would lead beyond it.
  if (pages > 0) {
    if (page_ == kLastPage) {
      forward->hide();
    } else {
      back->show();
    }
  } else if (page_ == 0) {
    back->hide();
  } else {
    forward->show();
  }
}

void LevelSelectScreen::choose(const std::string& button) {
  int level = 0;
  // Skips the four letters of "levl", so "levl12" gives 12. The name must be at least that long,
  // which holds for the buttons enter() wires up.
  std::from_chars(button.data() + 4, button.data() + button.size(), level);
  main_.setLevel(level);
  main_.runtime().effects().play(engine::Effect::Button);
  main_.showScreen("addlevel");
}

std::optional<std::string> LevelSelectScreen::field(const std::string& name) const {
  if (name == "cc") return std::to_string(page_);
  // During a slide this is already the position the strip is heading for, not where it is at that
  // moment.
  if (name == "aa") return engine::formatNumber(stripX_);
  return std::nullopt;
}

}  // namespace app

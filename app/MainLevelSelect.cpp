// The level select's paged strip: ten pages 810 units apart under two arrows.
#include "app/Main.h"

namespace app {
namespace {

constexpr float kPageWidth = 810;
constexpr engine::Millis kSlide = 1000;

}  // namespace

void Main::bigf() {
  if (auto* back = find("nextlevel")) {
    back->on(engine::PointerType::Down, "nextfunction",
             [this](const engine::PointerEvent&) { nextfunction(); });
  }
  if (auto* forward = find("prevlevel")) {
    forward->on(engine::PointerType::Down, "prevlevelfun",
                [this](const engine::PointerEvent&) { prevlevelfun(); });
  }
}

void Main::prevlevelfun() {
  slideStrip(+1);
}

void Main::nextfunction() {
  slideStrip(-1);
}

void Main::slideStrip(int pages) {
  auto* strip = find("comlevel");
  auto* forward = find("prevlevel");
  auto* back = find("nextlevel");
  if (strip == nullptr || forward == nullptr || back == nullptr) return;
  forward->off(engine::PointerType::Down, "prevlevelfun");
  back->off(engine::PointerType::Down, "nextfunction");
  rt().effects().play(engine::Effect::Slide);
  cc_ += pages;
  aa_ = strip->x() - kPageWidth * static_cast<float>(pages);
  // Leaving the screen mid-slide removes the strip and its tween: nothing is re-armed then.
  rt().tweens().to(*strip, {.x = static_cast<float>(aa_)}, kSlide, engine::Ease::InOutQuad,
                   [this] { bigf(); });
  if (pages > 0) {
    if (cc_ == 9) {
      forward->hide();
    } else {
      back->show();
    }
  } else if (cc_ == 0) {
    back->hide();
  } else {
    forward->show();
  }
}

}  // namespace app

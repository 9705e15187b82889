#include "engine/PressRipple.h"

#include "engine/PointerInput.h"
#include "engine/Runtime.h"
#include "engine/Tweener.h"

namespace engine {
namespace {
constexpr float kStartScale = 0.35f;
constexpr float kEndScale = 1.15f;
constexpr float kStartAlpha = 0.75f;
}  // namespace

PressRipple::PressRipple(VisualNode& area) : area_(area) {
  // The listener stays when this ripple goes (the pointer may be gone first when the game shuts
  // down); it does nothing then, and the next area's replaces it.
  std::weak_ptr<int> alive = alive_;
  auto& pointer = area_.runtime().pointer();
  pointer.offAnyDown(kName);
  pointer.onAnyDown(kName, [this, alive] {
    if (!alive.expired()) pressed();
  });
}

void PressRipple::pressed() {
  if (!area_.attached() || !area_.visibleOnStage()) return;
  const PointerInput& pointer = area_.runtime().pointer();
  const auto landing = pointer.landing(area_);
  if (landing.inside && !landing.answered) show(pointer.x(), pointer.y());
}

void PressRipple::show(float x, float y) {
  Runtime& rt = area_.runtime();
  // The ring lives on the stage, above everything, and outlives the areas that use it.
  VisualNode* ring = rt.stage().child(kName);
  if (ring == nullptr) {
    if (rt.layout().find(kSymbol) == nullptr) return;  // a layout without one: no ripple
    ring = &rt.stage().addChild(rt.create(kSymbol, kName));
  }
  rt.tweens().cancelAll(*ring);
  ring->setPosition(x, y);
  ring->setScale(kStartScale, kStartScale);
  ring->setAlpha(kStartAlpha);
  ring->show();
  rt.tweens().to(*ring, TweenTo{.alpha = 0.0f, .scaleX = kEndScale, .scaleY = kEndScale}, kDuration,
                 Ease::OutQuad, [ring] { ring->hide(); });
}

}  // namespace engine

/*
 * Feeds player input to the runtime in a fixed order: record it with the current clock time,
 * deliver it, then settle. Settling runs the work now due and releases removed objects before the
 * next input is handled.
 */
#include "desktop/GameInput.h"

namespace desktop {

void GameInput::settle() {
  // As the script runner does after every command: what is due now runs before what follows.
  rt_.clock().runDue();
  rt_.releaseRemoved();
}

void GameInput::pointer(PointerKind kind, float x, float y) {
  const float sx = scriptCoordinate(x), sy = scriptCoordinate(y);
  if (recorder_ != nullptr) {
    // Hit-tested before delivery, since the press itself may change what lies under the pointer.
    const bool overlay = overlays_ != nullptr && overlays_->owns(rt_.pointer().hitTest(sx, sy));
    const char* word = kind == PointerKind::Down ? "down" : kind == PointerKind::Up ? "up" : "move";
    recorder_->pointer(word, overlay ? -1 : sx, overlay ? -1 : sy, rt_.clock().now());
  }
  auto& p = rt_.pointer();
  if (kind == PointerKind::Down) {
    p.down(sx, sy);
  } else if (kind == PointerKind::Up) {
    p.up(sx, sy);
  } else {
    p.move(sx, sy);
  }
  settle();
}

void GameInput::pointerLeft() {
  // Already off-stage at (-1, -1), so a repeated leave records and sends nothing.
  if (rt_.pointer().x() == -1 && rt_.pointer().y() == -1) return;
  if (recorder_ != nullptr) recorder_->pointer("move", -1, -1, rt_.clock().now());
  rt_.pointer().move(-1, -1);
  settle();
}

void GameInput::back() {
  // A back key used up by an overlay never reaches the game, so it is not recorded.
  if (overlays_ != nullptr && overlays_->back()) {
    settle();
    return;
  }
  if (recorder_ != nullptr) recorder_->backKey(rt_.clock().now());
  rt_.app().key(engine::Key::Back);
  settle();
}

void GameInput::focus(bool active) {
  if (active == active_) return;
  active_ = active;
  if (recorder_ != nullptr) recorder_->app(active, rt_.clock().now());
  rt_.app().fire(active ? engine::AppEvent::Activate : engine::AppEvent::Deactivate);
  settle();
}

}  // namespace desktop

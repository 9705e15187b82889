// Player input into the game: pointer, back key and focus, through the game's own input path,
// written down by the recorder when there is one.
#pragma once

#include "desktop/PlatformOverlays.h"
#include "desktop/ScriptRecorder.h"
#include "engine/Runtime.h"

namespace desktop {

enum class PointerKind { Down, Up, Move };

class GameInput {
 public:
  // `overlays` (may be null) get the back key first; presses on them are recorded off-stage.
  GameInput(engine::Runtime& runtime, PlatformOverlays* overlays, ScriptRecorder* recorder)
      : rt_(runtime), overlays_(overlays), recorder_(recorder) {}

  // A pointer event at a stage point.
  void pointer(PointerKind kind, float x, float y);
  // The pointer left the window.
  void pointerLeft();
  void back();
  // Focus lost or minimised (false), regained (true); repeats are dropped.
  void focus(bool active);

  bool wantsHand() const {
    return rt_.pointer().wantsHand();
  }
  bool active() const {
    return active_;
  }

 private:
  void settle();

  engine::Runtime& rt_;
  PlatformOverlays* overlays_;
  ScriptRecorder* recorder_;
  bool active_ = true;
};

}  // namespace desktop

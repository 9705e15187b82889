// The quiet answer to a press that lands on nothing: inside an area (a room), a press whose
// elements have no handler shows a small ring at the press point that grows and fades. Nothing
// else happens: no state, no sound, no delay. One ring, built on first use and reused, drawn
// above everything and never the target of a press. One area ripples at a time: a newer one takes
// over (a game shows one room at a time).
#pragma once

#include <memory>

#include "engine/Scheduler.h"
#include "engine/VisualNode.h"

namespace engine {

class PressRipple {
 public:
  static constexpr Millis kDuration = 300;
  static constexpr const char* kSymbol = "PressRipple";  // passive, centred on its origin
  static constexpr const char* kName = "press_ripple";

  explicit PressRipple(VisualNode& area);
  PressRipple(const PressRipple&) = delete;
  PressRipple& operator=(const PressRipple&) = delete;

 private:
  void pressed();
  void show(float x, float y);

  VisualNode& area_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine

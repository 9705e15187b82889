// An element that comes in: from an offset, a transparency or a smaller size to where its
// layout puts it, and optionally playing its states once, each after its own delay. Pictures
// only: it never takes or waits for a press, so a screen or scene that uses it answers at once.
#pragma once

#include "engine/Scheduler.h"
#include "engine/VisualNode.h"

namespace engine {

struct EntranceFrom {
  float dx = 0, dy = 0;  // start this far from the resting place
  float alpha = 1;       // start at this opacity
  float scale = 1;       // start at this fraction of the resting size
};

struct EntranceTiming {
  Millis delay = 0;       // before the move starts; the element waits at its start meanwhile
  Millis duration = 400;  // of the move
};

// Puts the element at its start now and moves it to where it is (its resting place) over the
// timing. The resting place is read at the call, so call it on a freshly built element.
void enterFrom(VisualNode& node, const EntranceFrom& from, const EntranceTiming& timing);

// The layout's front door to enterFrom: `class Entrance` with the parameters `from-dx`,
// `from-dy`, `from-alpha`, `from-scale`, `delay`, `duration` (milliseconds), and `play-after`
// (milliseconds: from then on the element plays its states once, one per timeline frame, and
// stays on the last; an element without it keeps its first state). A parameter that is not a
// number is a layout fault: it is reported with the symbol's file and line and ignored.
class Entrance : public Behavior {
 public:
  explicit Entrance(VisualNode& node) : node_(node) {}
  void attached() override;

 private:
  float number(const char* key, float fallback) const;

  VisualNode& node_;
};

}  // namespace engine

// A press that keeps acting while it is held, as a key repeats: once the press has been held on
// an element for a while, the element's action runs again at a steady pace until the press is
// released, the pointer leaves the element, or the action says it is done.
#pragma once

#include <functional>

#include "engine/Scheduler.h"
#include "engine/VisualNode.h"

namespace engine {

struct HeldRepeat {
  Millis first = 400;  // from the press going down to the first repeat
  Millis every = 180;  // between repeats
};

// Call from `node`'s pointer-down handler, after the press has acted once. `again` is the same
// action as the press; it returns false when repeating must stop (the puzzle is solved). The
// repeats are the node's timers, so they end with it too.
void repeatWhileHeld(VisualNode& node, std::function<bool()> again, HeldRepeat pace = {});

}  // namespace engine

/*
 * Repeats an action through a chain of one-shot timers on the node, each setting the next only
 * after its checks pass.
 */
#include "engine/HeldPress.h"

#include <cstdint>
#include <memory>

#include "engine/PointerInput.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

struct Repeat {
  VisualNode& node;
  std::function<bool()> again;
  HeldRepeat pace;
  std::uint64_t press;
};

void scheduleNext(const std::shared_ptr<Repeat>& r, Millis delay) {
  r->node.after(delay, [r] {
    if (!r->node.runtime().pointer().heldOn(r->node, r->press)) return;
    if (r->again()) scheduleNext(r, r->pace.every);
  });
}

}  // namespace

void repeatWhileHeld(VisualNode& node, std::function<bool()> again, HeldRepeat pace) {
  // The press number is taken now, so the timers ask about this press and not a later one.
  auto r = std::make_shared<Repeat>(
      Repeat{node, std::move(again), pace, node.runtime().pointer().pressNumber()});
  scheduleNext(r, pace.first);
}

}  // namespace engine

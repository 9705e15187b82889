/*
 * Ties element class names to factories, so that a node of a given class gets the matching room or
 * puzzle behavior, each built around its own node.
 */
#include "levels/level3/Level3Classes.h"

#include <memory>

#include "levels/DialLock.h"
#include "levels/level3/Chair.h"
#include "levels/level3/Level3.h"
#include "levels/level3/LightsGame.h"
#include "levels/level3/TimingGame.h"

namespace levels {

void registerLevel3Classes(engine::ClassRegistry& classes, room::RoomHost& host) {
  using engine::Behavior;
  using engine::VisualNode;
  // The factory keeps a reference to host, not a copy, so host must outlive every later use of the
  // registered factories.
  classes.add("level3", [&host](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<Level3>(n, host);
  });
  classes.add("run", [](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<TimingGame>(n);
  });
  classes.add("dr2", [&host](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<LightsGame>(n, host);
  });
  classes.add("chair", [](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<Chair>(n);
  });
  // The dial lock's targets (3, 10, 6, 4) are its layout's `param all`.
  registerDialLocks(classes, host, {{"nupz", {room::act::set("dlk"), room::act::go("s21")}}});
}

}  // namespace levels

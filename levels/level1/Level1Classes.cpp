#include "levels/level1/Level1Classes.h"

#include <iostream>
#include <memory>
#include <vector>

#include "levels/DialLock.h"
#include "levels/level1/Level1.h"

namespace levels {
namespace {

struct LockAction {
  const char* className;
  std::vector<room::Action> solved;
};

// The dials and their targets come from the layout (`param all`); what solving does is here.
// class   solved
const std::vector<LockAction>& lockActions() {
  static const std::vector<LockAction> locks{
      {"bwpz", {room::act::go("s8")}},
      {"clz", {room::act::set("swn"), room::act::go("s21")}},
      {"bmm", {room::act::go("s23")}},
  };
  return locks;
}

}  // namespace

void registerLevel1Classes(engine::ClassRegistry& classes, room::RoomHost& host) {
  classes.add("level1", [&host](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    return std::make_unique<Level1>(n, host);
  });
  for (const auto& lock : lockActions()) {
    classes.add(
        lock.className, [&host, &lock](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
          std::vector<int> targets = DialLock::parseTargets(n.param("all"));
          if (targets.empty()) {
            // The layout check reports this with its place; here the lock stays shut.
            std::cerr << n.symbol().file << ":" << n.symbol().line << ": " << lock.className << " "
                      << n.name() << ": 'param all' must list one target state "
                      << "per dial, as in 5,7,3,4; got '" << n.param("all") << "'\n";
            return nullptr;
          }
          return std::make_unique<DialLock>(n, host, std::move(targets), [&lock](room::Room& room) {
            for (const auto& a : lock.solved) room.run(a);
          });
        });
  }
}

}  // namespace levels

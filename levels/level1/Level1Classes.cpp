#include "levels/level1/Level1Classes.h"

#include <memory>

#include "levels/DialLock.h"
#include "levels/level1/Level1.h"

namespace levels {

void registerLevel1Classes(engine::ClassRegistry& classes, room::RoomHost& host) {
  classes.add("level1", [&host](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    return std::make_unique<Level1>(n, host);
  });
  // The dials and their targets come from the layout (`param all`); what solving does is here.
  // class   solved
  registerDialLocks(classes, host,
                    {
                        {"bwpz", {room::act::go("s8")}},
                        {"clz", {room::act::set("swn"), room::act::go("s21")}},
                        {"bmm", {room::act::go("s23")}},
                    });
}

}  // namespace levels

// The classes of level 2: the room, its three dial locks and its press-count puzzle.
#include <memory>

#include "levels/DialLock.h"
#include "levels/level2/Level2.h"
#include "levels/level2/PressCountPuzzle.h"
#include "room/Room.h"

namespace levels {
namespace {

room::Action consume(std::string operation) {
  return room::act::call([operation](room::Room& r) { r.consume(operation); });
}

// The tables are built once and shared by every room: rooms are built on every start of the
// level, and the winnability checker builds them by the million.
const std::shared_ptr<const room::RoomData>& tables() {
  static const auto data = std::make_shared<const room::RoomData>(level2Data());
  return data;
}

}  // namespace

void registerLevel2Classes(engine::ClassRegistry& classes, room::RoomHost& host) {
  namespace act = room::act;
  classes.add("level2", [&host](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    return std::make_unique<room::Room>(n, host, tables());
  });
  // Dials, targets and the clue flag come from the layout (`param all`, `param when`).
  // class   solved
  registerDialLocks(classes, host,
                    {
                        {"drw1", {act::set("dral"), act::go("s3")}},
                        {"sta", {act::set("st1"), consume("freefun1"), act::go("s6")}},
                        {"arw", {act::set("dn"), consume("freefun2"), act::go("s9")}},
                    });
  classes.add("clrpz", [&host](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
    return std::make_unique<PressCountPuzzle>(
        n, host,
        std::vector<PressCountPuzzle::Button>{
            {"count", 2}, {"count1", 4}, {"count2", 6}, {"count3", 8}},
        PressCountPuzzle::Reward{"yoo", "crpz", 2});
  });
}

}  // namespace levels

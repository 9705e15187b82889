/*
 * Turns short calls into filled-in reveal children and configurations, each kind starting from the
 * defaults or from a simpler kind and changing only what differs.
 */
#include "room/RevealConfig.h"

namespace room {

// These helpers fill RevealChild by position, so their values must follow its field order, with 0
// or {} for skipped fields.
RevealChild pickup(std::string name) {
  return {RevealChild::Kind::Pickup, std::move(name)};
}
RevealChild piece(std::string name) {
  return {RevealChild::Kind::Piece, std::move(name)};
}
RevealChild picture(std::string name, int item) {
  return {RevealChild::Kind::Picture, std::move(name), item};
}
RevealChild sceneLink(std::string name, std::string scene) {
  return {RevealChild::Kind::Link, std::move(name), 0, std::move(scene)};
}
RevealChild cut(std::string name, std::string flag, int revealState) {
  return {RevealChild::Kind::Cut, std::move(name), 0, {}, std::move(flag), revealState};
}

RevealConfig RevealConfig::blockingSteps(int last) {
  RevealConfig c = quietSteps(last);
  c.blocking = true;
  return c;
}

RevealConfig RevealConfig::quietSteps(int last) {
  RevealConfig c;
  c.last = last;
  c.stepFrom = 2;
  // For last = 5, states 2 to 4 step; for last = 2 the range is empty and nothing steps.
  c.stepTo = last - 1;
  c.holding = last;
  return c;
}

RevealConfig RevealConfig::holder(int last, int holdingState) {
  RevealConfig c;
  c.last = last;
  c.holding = holdingState;
  return c;
}

RevealConfig RevealConfig::switchOf(RevealSwitch s, int last) {
  RevealConfig c;
  c.last = last;
  c.hasSwitch = true;
  c.switcher = std::move(s);
  return c;
}

RevealConfig RevealConfig::exitDoor(int last, bool recordsProgress) {
  RevealConfig c = blockingSteps(last);
  // Clears the holding state set by quietSteps(), so the last state arms no children.
  c.holding = 0;
  c.exit = true;
  c.exitRecordsProgress = recordsProgress;
  return c;
}

}  // namespace room

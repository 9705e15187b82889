/*
 * Runs a puzzle of eight parts that turn on a press. Attaching the behavior schedules the arming,
 * arming connects each part's press to a turn, and every turn ends by comparing all parts with one
 * table of target states. When they match and the room's rti flag is set, a delayed last step sets
 * cgu, consumes an item and changes scene.
 */
#include "levels/level3/Chair.h"

#include <array>
#include <utility>

#include "room/NumberedName.h"
#include "room/Room.h"

namespace levels {
namespace {

// part  target state (1 up, 2 right, 3 down, 4 left)
constexpr std::array<std::pair<const char*, int>, 8> kTargets{{
    {"s1", 3},
    {"s2", 2},
    {"s3", 4},
    {"s4", 1},
    {"l1", 2},
    {"l2", 1},
    {"l3", 3},
    {"l4", 4},
}};

}  // namespace

int Chair::target(const std::string& part) {
  for (const auto& [name, state] : kTargets) {
    if (part == name) return state;
  }
  return 0;
}

void Chair::attached() {
  node_.after(kArmDelay, [this] { armParts(); });
}

void Chair::armParts() {
  using engine::PointerEvent;
  using engine::PointerType;
  armed_ = true;
  for (const auto& [name, state] : kTargets) {
    auto* part = node_.child(name);
    if (part == nullptr) continue;
    part->setHandCursor(true);
    if (name[0] == 's') {
      part->on(PointerType::Down, "click_fun1",
               [this](const PointerEvent& e) { turn(*e.current); });
    } else {
      part->on(PointerType::Down, "click_fun4",
               [this](const PointerEvent& e) { turn(*e.current); });
    }
  }
}

void Chair::turn(engine::VisualNode& part) {
  if (!armed_) return;
  // Wraps from the last state to 1: with four states, 3 becomes 4 and 4 becomes 1.
  part.showState(part.state() < part.stateCount() ? part.state() + 1 : 1);
  checkSolved();
}

void Chair::checkSolved() {
  auto* room = room::Room::enclosing(node_);
  // Parts already on target before rti is set do not count until a later turn runs this check
  // again.
  if (room == nullptr || !room->flag("rti")) return;
  for (const auto& [name, state] : kTargets) {
    auto* part = node_.child(name);
    // A part that is absent keeps the puzzle unsolved, although armParts merely skips it.
    if (part == nullptr || part->state() != state) return;
  }
  // The parts stay armed: reaching the target again repeats this, which changes nothing more.
  node_.after(kActDelay, [this] { solved(); });
}

void Chair::solved() {
  auto* room = room::Room::enclosing(node_);
  if (room == nullptr) return;
  room->setFlag("cgu");
  room->consume("freefun1");
  room->goTo("s19");
}

std::optional<std::string> Chair::field(const std::string& name) const {
  if (name == "armed") return std::string(armed_ ? "true" : "false");
  return std::nullopt;
}

}  // namespace levels

/*
 * Drives an element through its opening states and acts on the state just entered, as its
 * RevealConfig directs. Each stepping state schedules the next one, and entering that runs
 * stateEntered() again, until a state outside the stepping range releases the blocker. The holding
 * state arms the children, whose handlers then set flags, change states or send the room
 * elsewhere. The room is looked up when needed and may be absent, so each use of it is guarded.
 */
#include "room/RevealClip.h"

#include "engine/Runtime.h"
#include "room/NumberedName.h"
#include "room/Room.h"

namespace room {

RevealClip::~RevealClip() {
  // Expired while the room itself is being torn down.
  if (auto* n = roomNode_.get()) {
    if (auto* r = n->behaviorAs<Room>()) r->block(this, false);
  }
}

Room* RevealClip::room() {
  if (auto* n = roomNode_.get()) return n->behaviorAs<Room>();
  // Up the tree only: while the root replaces one room with another, its currentRoom may still name
  // the room being left.
  if (Room* r = Room::enclosing(node_)) {
    // The destructor releases the blocker through this reference alone. Any block was taken on a
    // room found here, so the reference is set by then.
    roomNode_ = &r->node();
    return r;
  }
  return nullptr;
}

void RevealClip::attached() {
  // The switch is armed at once, while the other actions wait a turn; entered_ keeps them from
  // running twice if a state is shown in the meantime.
  if (config_.hasSwitch && node_.state() == 1) armSwitch();
  node_.after(0, [this] {
    if (!entered_) stateEntered(node_.state());
  });
}

void RevealClip::stateEntered(int state) {
  entered_ = true;
  Room* r = room();
  if (config_.steps(state)) {
    // One sound for the whole opening, as it starts to step.
    if (state == 1 || !config_.steps(state - 1))
      node_.runtime().effects().play(engine::Effect::Reveal);
    if (config_.blocking && r != nullptr) r->block(this, true);
    // With blockingSteps(5), states 2, 3 and 4 each last 300 ms, and state 5 then lets go of the
    // blocker.
    node_.after(kStep, [this, state] { node_.showState(state + 1); });
  } else if (config_.blocking && r != nullptr) {
    r->block(this, false);
  }
  if (state == config_.holding) {
    arm(r);
    if (!config_.holdFlag.empty() && r != nullptr) r->setFlag(config_.holdFlag);
  }
  if (config_.hasSwitch && state == 1) armSwitch();
  if (config_.exit && state == config_.last && r != nullptr) {
    r->exitReached(config_.exitRecordsProgress);
  }
  if (config_.leadsFrom != 0 && state == config_.leadsFrom && r != nullptr) {
    r->goTo(config_.leadsTo);
  }
}

void RevealClip::arm(Room* r) {
  using engine::PointerEvent;
  using engine::PointerType;
  using Kind = RevealChild::Kind;
  // Pickups first, then pictures, then hotspots, each in the order the configuration lists them.
  for (const auto& child : config_.children) {
    if (child.kind != Kind::Pickup && child.kind != Kind::Piece) continue;
    auto* c = node_.find(child.name);
    if (c == nullptr) continue;
    Room::armPickup(*c, child.kind == Kind::Piece, [this] { return room(); });
    // The item number follows the six characters of the prefix, so "object1" gives 1. An item
    // already picked stays hidden when the reveal is opened again.
    if (r != nullptr && r->picked(numberAfter(child.name, 6))) c->hide();
  }
  for (const auto& child : config_.children) {
    if (child.kind != Kind::Picture) continue;
    auto* c = node_.find(child.name);
    if (c != nullptr && r != nullptr && r->picked(child.item)) c->hide();
  }
  for (const auto& child : config_.children) {
    auto* c = node_.find(child.name);
    if (c == nullptr) continue;
    if (child.kind == Kind::Link) {
      const std::string scene = child.scene;
      c->on(PointerType::Down, child.name + "fn", [this, scene](const PointerEvent&) {
        // The room is fetched at the press, not captured when arming, when there may have been
        // none.
        if (Room* now = room()) now->goTo(scene);
      });
    } else if (child.kind == Kind::Cut) {
      const std::string flag = child.flag;
      const int to = child.to;
      c->on(PointerType::Down, child.name, [this, flag, to](const PointerEvent& e) {
        if (Room* now = room()) now->setFlag(flag);
        e.current->showState(2);
        node_.showState(to);
      });
    }
  }
}

void RevealClip::armSwitch() {
  if (auto* c = node_.find(config_.switcher.child)) {
    c->setHandCursor(true);
    c->on(engine::PointerType::Down, "switch",
          [this](const engine::PointerEvent&) { pressSwitch(); });
  }
}

void RevealClip::pressSwitch() {
  // Pressable only in state 1: a switch moves once.
  if (node_.state() != 1) return;
  const RevealSwitch& s = config_.switcher;
  Room* r = room();
  if (!s.flag.empty() && r != nullptr) r->setFlag(s.flag);
  node_.showState(s.shows);
  if (!s.moves.empty() && r != nullptr) {
    if (auto* other = r->element(s.moves)) other->showState(s.movesTo);
  }
}

}  // namespace room

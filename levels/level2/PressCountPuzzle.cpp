#include "levels/level2/PressCountPuzzle.h"

#include "engine/Runtime.h"
#include "engine/SoundEffects.h"
#include "room/NumberedName.h"

namespace levels {

PressCountPuzzle::PressCountPuzzle(engine::VisualNode& node, room::RoomHost& host,
                                   std::vector<Button> buttons, Reward reward)
    : node_(node), host_(host), buttons_(std::move(buttons)), reward_(std::move(reward)) {}

room::Room* PressCountPuzzle::room() const {
  room::Room* r = room::Room::enclosing(node_);
  return r != nullptr ? r : host_.currentRoom();
}

void PressCountPuzzle::attached() {
  node_.after(kArmDelay, [this] {
    if (solved_) return;
    armed_ = true;
    for (int j = 1; j <= static_cast<int>(buttons_.size()); ++j) {
      if (auto* b = node_.child(room::numbered("s", j))) {
        b->setHandCursor(true);
        b->on(engine::PointerType::Down, "clrpz",
              [this, j](const engine::PointerEvent&) { press(j); });
      }
    }
  });
}

void PressCountPuzzle::press(int j) {
  room::Room* r = room();
  if (!armed_ || solved_ || r == nullptr || j < 1 || j > static_cast<int>(buttons_.size())) return;
  const Button& pressed = buttons_[static_cast<size_t>(j) - 1];
  const int count = r->flags().add(pressed.counter, 1);
  // The button's tally lights one copy per counted press; a press past the target strikes it
  // through, so a spoiled try is seen as such.
  if (auto* tally = node_.child(room::numbered("t", j))) {
    tally->showState(count <= pressed.target ? count + 1 : pressed.target + 2);
  }
  // A button has no pressed state of its own: it sinks into the box and comes back, so each
  // press is seen and can be counted.
  if (auto* b = node_.child(room::numbered("s", j))) {
    node_.runtime().tweens().dip(*b, kDipDepth, kDipHalf);
  }
  auto& effects = node_.runtime().effects();
  effects.play(engine::Effect::Button);
  // A button pressed once too often cannot be taken back: only the counters' reset (the panel
  // closing) starts a new try.
  for (const auto& b : buttons_) {
    if (r->flags().count(b.counter) != b.target) return;
  }
  effects.play(engine::Effect::Unlock);
  solved_ = true;
  armed_ = false;
  node_.after(kActDelay, [this] { solve(); });
}

void PressCountPuzzle::solve() {
  room::Room* r = room();
  if (r == nullptr) return;
  r->setFlag(reward_.flag);
  if (auto* e = r->element(reward_.element)) e->showState(reward_.state);
}

std::optional<std::string> PressCountPuzzle::field(const std::string& name) const {
  if (name == "armed") return std::string(armed_ ? "true" : "false");
  if (name == "solved") return std::string(solved_ ? "true" : "false");
  return std::nullopt;
}

}  // namespace levels

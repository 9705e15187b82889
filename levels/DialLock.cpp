#include "levels/DialLock.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <memory>

#include "engine/HeldPress.h"
#include "engine/Runtime.h"
#include "engine/Tweener.h"
#include "room/NumberedName.h"

namespace levels {

DialLock::DialLock(engine::VisualNode& node, room::RoomHost& host, std::vector<int> targets,
                   Solved solved, std::string condition)
    : node_(node),
      host_(host),
      all_(std::move(targets)),
      solved_(std::move(solved)),
      condition_(std::move(condition)) {}

std::vector<int> DialLock::parseTargets(const std::string& text) {
  std::vector<int> targets;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    int n = 0;
    auto [next, ec] = std::from_chars(at, end, n);
    if (ec != std::errc() || n < 1) return {};
    targets.push_back(n);
    if (next == end) return targets;
    if (*next != ',') return {};
    at = next + 1;
  }
  return {};  // empty text, or a trailing comma
}

engine::VisualNode* DialLock::dial(int j) const {
  return node_.child(room::numbered("s", j));
}

void DialLock::attached() {
  // Built anew on every entry of its scene: the dials start at state 1, unarmed.
  node_.after(kArmDelay, [this] { armDials(); });
}

void DialLock::armDials() {
  if (!solvedOnce_) setArmed(true);
}

void DialLock::setArmed(bool armed) {
  armed_ = armed;
  for (int j = 1; j <= static_cast<int>(all_.size()); ++j) {
    auto* d = dial(j);
    if (d == nullptr) continue;
    if (armed) {
      d->on(engine::PointerType::Down, "click_fun1", [this](const engine::PointerEvent& e) {
        engine::VisualNode& pressed = *e.current;
        turnDial(pressed);
        notePress(pressed);
        // Held, the press keeps turning the dial, one real press at a time, so a far symbol
        // takes one long press instead of many; it stops the moment the lock opens.
        if (!armed_) return;
        engine::repeatWhileHeld(pressed, [this, &pressed] {
          turnDial(pressed);
          return armed_;
        });
      });
    } else {
      d->off(engine::PointerType::Down, "click_fun1");
    }
  }
}

void DialLock::turnDial(engine::VisualNode& pressed) {
  if (!armed_) return;
  const int j = room::numberAfter(pressed.name(), 1);
  if (j < 1 || j > static_cast<int>(all_.size())) return;
  pressed.showState(pressed.state() < pressed.stateCount() ? pressed.state() + 1 : 1);
  auto& effects = node_.runtime().effects();
  effects.play(engine::Effect::Dial);
  const bool condition = conditionHolds();
  // count carries over between presses, but one press turns one dial, so it reaches the dial
  // count only when every dial shows its target after this press.
  for (int i = 1; i <= static_cast<int>(all_.size()); ++i) {
    auto* d = dial(i);
    if (condition && d != nullptr && d->state() == all_[static_cast<size_t>(i) - 1]) {
      ++count_;
    } else {
      count_ = 0;
    }
    if (count_ == static_cast<int>(all_.size())) {
      effects.play(engine::Effect::Unlock);
      solvedOnce_ = true;
      setArmed(false);
      node_.after(kActDelay, [this] { runSolvedActions(); });
      return;
    }
  }
}

void DialLock::notePress(engine::VisualNode& pressed) {
  if (!armed_) return;
  const engine::Millis now = node_.runtime().clock().now();
  const bool quick = lastDial_.get() == &pressed && now - lastPressAt_ <= kQuickPress;
  quickPresses_ = quick ? quickPresses_ + 1 : 1;
  lastDial_ = &pressed;
  lastPressAt_ = now;
  const bool firstPress = !pressedThisVisit_;
  pressedThisVisit_ = true;
  if (hint_) return;  // one at a time
  if (firstPress) {
    // The lock is built anew on every visit; the room remembers which of its locks showed it.
    room::Room* r = room();
    if (r == nullptr || r->firstTime("hold hint " + node_.name())) {
      showHoldHint(pressed);
      return;
    }
  }
  if (quickPresses_ >= kQuickPressesForHint && !quickHintShown_) {
    quickHintShown_ = true;
    showHoldHint(pressed);
  }
}

void DialLock::showHoldHint(const engine::VisualNode& dial) {
  engine::Runtime& rt = node_.runtime();
  if (rt.layout().find(kHintSymbol) == nullptr) return;
  // Centred under the pressed dial, just past its position marks, in the lock's own
  // coordinates; passive, so it never takes a press.
  const engine::Box b = dial.box();
  const engine::Box lock = node_.box();
  auto& hint = node_.addChild(rt.create(kHintSymbol, kHintName));
  const float h = hint.box().h;
  const float top =
      std::max(dial.y() + (b.y + b.h) * dial.scaleY() + kHintBelowDial, lock.y + lock.h - h / 3);
  hint.setPosition(dial.x() + (b.x + b.w / 2) * dial.scaleX(), top + h / 2);
  hint.setScale(kHintStartScale, kHintStartScale);
  rt.tweens().to(hint, engine::TweenTo{.scaleX = 1.0f, .scaleY = 1.0f}, kHintGrow);
  hint_ = &hint;
  node_.after(kHintShown, [this] {
    if (engine::VisualNode* h = hint_.get()) {
      node_.runtime().tweens().cancelAll(*h);
      node_.removeChild(*h);
    }
    hint_ = engine::NodeRef();
  });
}

room::Room* DialLock::room() const {
  room::Room* r = room::Room::enclosing(node_);
  return r != nullptr ? r : host_.currentRoom();
}

bool DialLock::conditionHolds() const {
  if (condition_.empty()) return true;
  const room::Room* r = room();
  return r != nullptr && r->flag(condition_);
}

void DialLock::runSolvedActions() {
  room::Room* r = room();
  if (r != nullptr && solved_) solved_(*r);
}

std::optional<std::string> DialLock::field(const std::string& name) const {
  if (name == "count") return std::to_string(count_);
  if (name == "armed") return std::string(armed_ ? "true" : "false");
  if (name == "solved") return std::string(solvedOnce_ ? "true" : "false");
  return std::nullopt;
}

void registerDialLocks(engine::ClassRegistry& classes, room::RoomHost& host,
                       std::vector<DialLockClass> locks) {
  for (auto& lock : locks) {
    auto shared = std::make_shared<const DialLockClass>(std::move(lock));
    classes.add(shared->className,
                [&host, shared](engine::VisualNode& n) -> std::unique_ptr<engine::Behavior> {
                  std::vector<int> targets = DialLock::parseTargets(n.param("all"));
                  if (targets.empty()) {
                    // The layout check reports this with its place; here the lock stays shut.
                    std::cerr << n.symbol().file << ":" << n.symbol().line << ": "
                              << shared->className << " " << n.name()
                              << ": 'param all' must list one target state per dial, as in "
                                 "5,7,3,4; got '"
                              << n.param("all") << "'\n";
                    return nullptr;
                  }
                  return std::make_unique<DialLock>(
                      n, host, std::move(targets),
                      [shared](room::Room& room) {
                        for (const auto& a : shared->solved) room.run(a);
                      },
                      n.param("when"));
                });
  }
}

}  // namespace levels

#include "levels/DialLock.h"

#include <charconv>

#include "engine/Runtime.h"
#include "room/NumberedName.h"

namespace levels {

DialLock::DialLock(engine::VisualNode& node, room::RoomHost& host, std::vector<int> targets,
                   Solved solved)
    : node_(node), host_(host), all_(std::move(targets)), solved_(std::move(solved)) {}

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
  node_.after(kArmDelay, [this] { buttonfunc(); });
}

void DialLock::buttonfunc() {
  if (!solvedOnce_) setArmed(true);
}

void DialLock::setArmed(bool armed) {
  armed_ = armed;
  for (int j = 1; j <= static_cast<int>(all_.size()); ++j) {
    auto* d = dial(j);
    if (d == nullptr) continue;
    if (armed) {
      d->on(engine::PointerType::Down, "click_fun1",
            [this](const engine::PointerEvent& e) { click_fun1(*e.current); });
    } else {
      d->off(engine::PointerType::Down, "click_fun1");
    }
  }
}

void DialLock::click_fun1(engine::VisualNode& pressed) {
  if (!armed_) return;
  const int j = room::numberAfter(pressed.name(), 1);
  if (j < 1 || j > static_cast<int>(all_.size())) return;
  pressed.showState(pressed.state() < pressed.stateCount() ? pressed.state() + 1 : 1);
  auto& effects = node_.runtime().effects();
  effects.play(engine::Effect::Dial);
  // count carries over between presses, but one press turns one dial, so it reaches the dial
  // count only when every dial shows its target after this press.
  for (int i = 1; i <= static_cast<int>(all_.size()); ++i) {
    auto* d = dial(i);
    if (d != nullptr && d->state() == all_[static_cast<size_t>(i) - 1]) {
      ++count_;
    } else {
      count_ = 0;
    }
    if (count_ == static_cast<int>(all_.size())) {
      effects.play(engine::Effect::Unlock);
      solvedOnce_ = true;
      setArmed(false);
      node_.after(kActDelay, [this] { out1fun1(); });
      return;
    }
  }
}

void DialLock::out1fun1() {
  room::Room* room = room::Room::enclosing(node_);
  if (room == nullptr) room = host_.bgClip();
  if (room != nullptr && solved_) solved_(*room);
}

std::optional<std::string> DialLock::field(const std::string& name) const {
  if (name == "count") return std::to_string(count_);
  if (name == "armed") return std::string(armed_ ? "true" : "false");
  if (name == "solved") return std::string(solvedOnce_ ? "true" : "false");
  return std::nullopt;
}

}  // namespace levels

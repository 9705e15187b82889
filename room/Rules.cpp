/*
 * Turns the short strings of a room's tables into conditions and builds the actions paired with
 * them. A Condition is split into terms once, when it is made, and then tested against the flags
 * as often as needed. The builders only fill in an Action; its effect comes when the room runs it.
 */
#include "room/Rules.h"

#include <sstream>

namespace room {

Condition::Condition(const char* terms) : Condition(std::string(terms)) {}

Condition::Condition(const std::string& terms) {
  std::istringstream in(terms);
  std::string word;
  // Words are parted by white space: "v8 !fr1" gives v8 plain and fr1 negated, and an empty string
  // gives no terms.
  while (in >> word) {
    const bool negated = word[0] == '!';
    terms_.push_back({negated ? word.substr(1) : word, negated});
  }
}

bool Condition::holds(const Flags& flags) const {
  for (const auto& t : terms_) {
    // A term fails when the flag equals `negated`: for !fr1 with fr1 set, both are true.
    if (flags.get(t.flag) == t.negated) return false;
  }
  return true;
}

namespace act {

Action state(std::string element, int state) {
  return {Action::Kind::ShowState, std::move(element), 0, state, {}};
}
Action show(std::string element) {
  return {Action::Kind::Show, std::move(element), 0, 0, {}};
}
Action hide(std::string element) {
  return {Action::Kind::Hide, std::move(element), 0, 0, {}};
}
Action go(std::string scene) {
  return {Action::Kind::GoTo, std::move(scene), 0, 0, {}};
}
Action set(std::string flag) {
  return {Action::Kind::SetFlag, std::move(flag), 0, 0, {}};
}
Action clear(std::string flag) {
  return {Action::Kind::ClearFlag, std::move(flag), 0, 0, {}};
}
Action resetCounter(std::string counter) {
  return {Action::Kind::ResetCounter, std::move(counter), 0, 0, {}};
}
Action iconState(int item, int state) {
  return {Action::Kind::IconState, {}, item, state, {}};
}
Action showIcon(int item) {
  return {Action::Kind::ShowIcon, {}, item, 0, {}};
}
// The guard flag travels in `target`, as this kind names no element.
Action consume(int item, std::string guard) {
  return {Action::Kind::Consume, std::move(guard), item, 0, {}};
}
Action removeItem(int item) {
  return {Action::Kind::RemoveItem, {}, item, 0, {}};
}
Action armPickup(std::string element, int item, std::string flag) {
  return {Action::Kind::ArmPickup, std::move(element), item, 0, {}, std::move(flag)};
}
Action call(std::function<void(Room&)> code) {
  return {Action::Kind::Call, {}, 0, 0, std::move(code)};
}
Action refuse(std::string element) {
  return {Action::Kind::Refuse, std::move(element), 0, 0, {}};
}
// The duration travels in `number`, which other kinds use for an item.
Action glowOnce(std::string element, int millis) {
  return {Action::Kind::GlowOnce, std::move(element), millis, 0, {}};
}

}  // namespace act
}  // namespace room

#include "room/Flags.h"

namespace room {

void Flags::declareFlag(const std::string& name) {
  flags_.try_emplace(name, false);
}

void Flags::declareCounter(const std::string& name) {
  counters_.try_emplace(name, 0);
}

bool Flags::get(const std::string& name) const {
  auto it = flags_.find(name);
  return it != flags_.end() && it->second;
}

void Flags::set(const std::string& name, bool on) {
  flags_[name] = on;
}

int Flags::count(const std::string& name) const {
  auto it = counters_.find(name);
  return it == counters_.end() ? 0 : it->second;
}

void Flags::setCount(const std::string& name, int value) {
  counters_[name] = value;
}

int Flags::add(const std::string& name, int delta) {
  return counters_[name] += delta;
}

std::optional<std::string> Flags::print(const std::string& name) const {
  if (auto it = flags_.find(name); it != flags_.end()) return it->second ? "true" : "false";
  if (auto it = counters_.find(name); it != counters_.end()) return std::to_string(it->second);
  return std::nullopt;
}

}  // namespace room

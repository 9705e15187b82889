/*
 * Keeps a room's named flags and counters in two maps. A name must be declared before it is
 * written, so a mistyped name throws on a write, while reading an unknown one quietly gives false
 * or 0.
 */
#include "room/Flags.h"

#include <stdexcept>

namespace room {
namespace {

template <class Map>
typename Map::mapped_type& declared(Map& names, const std::string& name, const char* kind) {
  auto it = names.find(name);
  if (it == names.end()) {
    throw std::logic_error(std::string("the room has no ") + kind + " '" + name +
                           "': declare it with the level's " + kind + "s");
  }
  // A reference into the map, so callers assign or add through it.
  return it->second;
}

}  // namespace

void Flags::declareFlag(const std::string& name) {
  // try_emplace keeps an existing entry, so declaring a flag again does not reset it.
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
  declared(flags_, name, "flag") = on;
}

int Flags::count(const std::string& name) const {
  auto it = counters_.find(name);
  return it == counters_.end() ? 0 : it->second;
}

void Flags::setCount(const std::string& name, int value) {
  declared(counters_, name, "counter") = value;
}

int Flags::add(const std::string& name, int delta) {
  return declared(counters_, name, "counter") += delta;
}

std::optional<std::string> Flags::print(const std::string& name) const {
  // Flags are looked up first, so a flag hides a counter of the same name.
  if (auto it = flags_.find(name); it != flags_.end()) return it->second ? "true" : "false";
  if (auto it = counters_.find(name); it != counters_.end()) return std::to_string(it->second);
  return std::nullopt;
}

}  // namespace room

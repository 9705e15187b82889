// The room's memory of what the player did: named flags and counters, false and 0 at creation.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace room {

class Flags {
 public:
  // Declared names answer field() even before they are first set.
  void declareFlag(const std::string& name);
  void declareCounter(const std::string& name);
  bool isFlag(const std::string& name) const {
    return flags_.count(name) != 0;
  }
  bool isCounter(const std::string& name) const {
    return counters_.count(name) != 0;
  }

  // An unknown flag reads false, an unknown counter 0. Writing one throws std::logic_error naming
  // it: a name nobody declared is a typo in a level's tables or code, which would otherwise
  // record progress no condition ever reads.
  bool get(const std::string& name) const;
  void set(const std::string& name, bool on = true);
  int count(const std::string& name) const;
  void setCount(const std::string& name, int value);
  int add(const std::string& name, int delta);

  // "true"/"false" for a flag, decimal for a counter, nothing for an undeclared name.
  std::optional<std::string> print(const std::string& name) const;

  // Every flag and counter by name, for tools that compare whole room states.
  const std::map<std::string, bool>& allFlags() const {
    return flags_;
  }
  const std::map<std::string, int>& allCounters() const {
    return counters_;
  }

 private:
  std::map<std::string, bool> flags_;
  std::map<std::string, int> counters_;
};

}  // namespace room

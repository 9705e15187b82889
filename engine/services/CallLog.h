// One log of every call the game made on its services, one "service.call arguments" line each.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class CallLog {
 public:
  // Arguments are written as they are, or in double quotes when empty or holding a space.
  void add(const std::string& call, std::initializer_list<std::string> args = {});
  const std::vector<std::string>& lines() const {
    return lines_;
  }
  void reset() {
    lines_.clear();
  }
  // Keeps at most about `lines` of the latest lines (a player's session has no use for more);
  // 0 = every line, as scripts need.
  void keepAtMost(size_t lines) {
    limit_ = lines;
  }
  static std::string quote(const std::string& arg);

 private:
  std::vector<std::string> lines_;
  size_t limit_ = 0;
};

}  // namespace engine

// The root's persisted fields: language, unlock counter, and each level slot's score and time.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace progress {

inline constexpr int kSlots = 7;  // level slots 1 to 7; rooms exist for 1 to 3

struct Progress {
  int strloc = 1;
  std::optional<std::string> loc1;
  std::optional<int> loc2;
  double selectCnt = 3;
  std::array<int, kSlots + 1> gameScore{};  // [1..7]
  std::array<int, kSlots + 1> timeCount{};  // [1..7]
};

}  // namespace progress

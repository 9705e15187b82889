// The root's persisted fields: language, unlock counter, and each level slot's score and time.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace progress {

inline constexpr int kSlots = 7;  // level slots 1 to 7; rooms exist for 1 to 3
// What a level's clock can count to: it stops there rather than wrap.
inline constexpr int kMaxSeconds = std::numeric_limits<int>::max();
// The best score there is, that of a level finished in one second.
inline constexpr int kMaxScore = 5000000;
// The longest language name the record may hold (the picker's names are far shorter).
inline constexpr std::size_t kMaxNameBytes = 64;

struct Progress {
  int strloc = 1;
  std::optional<std::string> loc1;
  std::optional<int> loc2;
  double selectCnt = 3;
  std::array<int, kSlots + 1> gameScore{};  // [1..7]
  std::array<int, kSlots + 1> timeCount{};  // [1..7]
};

}  // namespace progress

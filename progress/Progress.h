// The root's persisted fields: language, unlock counter, and each level slot's score and time.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

#include "i18n/LevelCount.h"

namespace progress {

// The levels there are, each a room of its own, numbered from 1 (as many as the language tables
// name).
inline constexpr int kLevels = i18n::kLevelCount;
// The record keeps level slots 1 to 7, more than there are levels (the totals add slots 1 to 5).
inline constexpr int kSlots = 7;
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

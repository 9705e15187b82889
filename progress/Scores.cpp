#include "progress/Scores.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace progress {

Totals totalScrCalculation(const Progress& p) {
  // Summed wide and held at the largest int, so no stored values can make the totals wrap.
  long long score = 0, time = 0;
  for (int slot = 1; slot <= 5; ++slot) {
    score += p.gameScore[slot];
    time += p.timeCount[slot];
  }
  constexpr long long kMost = std::numeric_limits<int>::max();
  constexpr long long kLeast = std::numeric_limits<int>::min();
  return Totals{static_cast<int>(std::clamp(score, kLeast, kMost)),
                static_cast<int>(std::clamp(time, kLeast, kMost))};
}

std::string minutesSeconds(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace progress

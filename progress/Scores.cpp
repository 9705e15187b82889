#include "progress/Scores.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace progress {

int scoreOf(int seconds) {
  const double score = 50000.0 / seconds * 100.0;
  // Infinity (t = 0) and anything out of range truncate to 0.
  if (!std::isfinite(score) || std::fabs(score) >= 2147483648.0) return 0;
  return static_cast<int>(score);
}

Totals totalScrCalculation(const Progress& p) {
  Totals t;
  for (int slot = 1; slot <= 5; ++slot) {
    t.overallScore += p.gameScore[slot];
    t.overallTime += p.timeCount[slot];
  }
  return t;
}

std::string minutesSeconds(int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

}  // namespace progress

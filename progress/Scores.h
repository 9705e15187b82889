// Level scores from counted seconds, and the totals of the last screen.
#pragma once

#include <string>

#include "progress/Progress.h"

namespace progress {

// 50000 / t * 100 in double precision, truncated to a 32-bit integer; 0 for t = 0.
int scoreOf(int seconds);

struct Totals {
  int overallScore = 0;
  int overallTime = 0;
};

// Sums of slots 1 to 5, held within the range of an int.
Totals totalScrCalculation(const Progress& p);

// "MM:SS", each part at least two digits; minutes are not capped.
std::string minutesSeconds(int seconds);

}  // namespace progress

// The totals of the last screen and how a time is shown.
#pragma once

#include <string>

#include "progress/Progress.h"

namespace progress {

struct Totals {
  int overallScore = 0;
  int overallTime = 0;
};

// Sums of slots 1 to 5, held within the range of an int.
Totals totalScrCalculation(const Progress& p);

// "MM:SS", each part at least two digits; minutes are not capped.
std::string minutesSeconds(int seconds);

}  // namespace progress

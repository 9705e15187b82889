/*
 * Checks the minutes and seconds text and the totals over a Progress, including a sum too large
 * for an int.
 */
#include <gtest/gtest.h>

#include "progress/Scores.h"

namespace progress {
namespace {

TEST(Scores, MinutesAndSecondsPadToTwoDigitsAndMinutesAreNotCapped) {
  const std::pair<int, const char*> table[] = {{0, "00:00"},    {5, "00:05"},     {360, "06:00"},
                                               {3599, "59:59"}, {6000, "100:00"}, {6061, "101:01"}};
  for (const auto& [seconds, text] : table) EXPECT_EQ(minutesSeconds(seconds), text);
}

TEST(Scores, TotalsCountSlotsOneToFive) {
  Progress p;
  p.gameScore = {0, 83333, 41666, 27777, 0, 5, 1000, 1000};
  p.timeCount = {0, 60, 120, 180, 0, 1, 99, 99};
  // The values in slots 6 and 7 stay out: 83333 + 41666 + 27777 + 0 + 5 = 152781 and 60 + 120 +
  // 180 + 0 + 1 = 361.
  const Totals t = totalScrCalculation(p);
  EXPECT_EQ(t.overallScore, 152781);
  EXPECT_EQ(t.overallTime, 361);
}

TEST(Scores, TotalsOfRecordsAtTheirLimitsHoldAtTheLargestInt) {
  Progress p;
  p.gameScore.fill(kMaxScore);
  p.timeCount.fill(kMaxSeconds);
  const Totals t = totalScrCalculation(p);
  EXPECT_EQ(t.overallScore, 5 * kMaxScore);
  // Five times this limit would overflow an int, so the time total stops there, while the score
  // sum still fits.
  EXPECT_EQ(t.overallTime, kMaxSeconds);
}

}  // namespace
}  // namespace progress

// The level clock: what it counts, when it stands still, and the score it gives.
#include <gtest/gtest.h>

#include "progress/LevelClock.h"

namespace progress {
namespace {

struct Clock {
  engine::Scheduler scheduler;
  Progress p;
  LevelClock clock{scheduler, p};
};

TEST(LevelClock, ScoreOfCountedSeconds) {
  const std::pair<int, int> table[] = {{0, 0},      {1, 5000000}, {60, 83333}, {120, 41666},
                                       {600, 8333}, {3600, 1388}, {7, 714285}};
  for (const auto& [seconds, score] : table) {
    EXPECT_EQ(scoreOf(seconds), score) << seconds << " s";
  }
}

// Ten seconds of play with the game sent to the background and the options panel opened and
// closed at given seconds: what the level's count says at the end.
TEST(LevelClock, CountStandsStillInTheBackgroundAndWhileTheOptionsAreOpen) {
  struct Case {
    const char* what;
    int backgroundFrom, backgroundTo;  // seconds, -1 = never
    int optionsFrom, optionsTo;
    int counted;
  };
  const Case table[] = {
      {"never paused", -1, -1, -1, -1, 10},
      {"background for 3 s", 2, 5, -1, -1, 7},
      {"options open for 4 s", -1, -1, 5, 9, 6},
      {"both at once count once", 2, 6, 4, 8, 4},
      {"options opened in the background stay open after it", 1, 3, 2, -1, 1},
      {"background to the end", 0, 10, -1, -1, 0},
  };
  for (const Case& c : table) {
    Clock t;
    t.clock.start(2);
    for (int second = 0; second < 10; ++second) {
      if (second == c.backgroundFrom) t.clock.setInBackground(true);
      if (second == c.backgroundTo) t.clock.setInBackground(false);
      if (second == c.optionsFrom) t.clock.setOptionsOpen(true);
      if (second == c.optionsTo) t.clock.setOptionsOpen(false);
      t.scheduler.advance(LevelClock::kTick);
    }
    EXPECT_EQ(t.p.timeCount[2], c.counted) << c.what;
    EXPECT_EQ(t.p.timeCount[1] + t.p.timeCount[3], 0) << c.what;
  }
}

TEST(LevelClock, PauseKeepsTheSecondsInStep) {
  Clock t;
  t.clock.start(1);
  t.scheduler.advance(500);
  t.clock.setOptionsOpen(true);
  t.scheduler.advance(1000);  // the tick at 1000 ms falls in the pause
  t.clock.setOptionsOpen(false);
  t.scheduler.advance(499);
  EXPECT_EQ(t.p.timeCount[1], 0);
  t.scheduler.advance(1);  // the next tick is at 2000 ms, not 1000 ms after the panel closed
  EXPECT_EQ(t.p.timeCount[1], 1);
}

TEST(LevelClock, CountsOnFromAnEarlierVisitAndRestartingBeginsANewSecond) {
  Clock t;
  t.p.timeCount[3] = 40;
  t.clock.start(3);
  t.scheduler.advance(2500);
  EXPECT_EQ(t.p.timeCount[3], 42);
  t.clock.start(3);
  t.scheduler.advance(999);
  EXPECT_EQ(t.p.timeCount[3], 42);
  t.scheduler.advance(1);
  EXPECT_EQ(t.p.timeCount[3], 43);
}

TEST(LevelClock, StopKeepsTheCountAndFinishScoresIt) {
  Clock t;
  t.clock.start(2);
  t.scheduler.advance(60'000);
  EXPECT_TRUE(t.clock.counting(2));
  EXPECT_FALSE(t.clock.counting(1));
  t.clock.finish(2);
  EXPECT_FALSE(t.clock.counting(2));
  EXPECT_EQ(t.p.gameScore[2], 83333);
  t.scheduler.advance(5000);
  EXPECT_EQ(t.p.timeCount[2], 60);
  t.clock.stop();  // stopping a stopped clock does nothing
  EXPECT_EQ(t.p.timeCount[2], 60);
}

TEST(LevelClock, StartingAnotherLevelCountsForThatLevelOnly) {
  Clock t;
  t.clock.start(1);
  t.scheduler.advance(3000);
  t.clock.start(2);
  t.scheduler.advance(2000);
  EXPECT_EQ(t.p.timeCount[1], 3);
  EXPECT_EQ(t.p.timeCount[2], 2);
  EXPECT_FALSE(t.clock.counting(1));
}

TEST(LevelClock, LevelsOutsideTheGameAreIgnored) {
  for (int level : {0, -1, kLevels + 1, kSlots}) {
    Clock t;
    t.clock.start(level);
    t.scheduler.advance(3000);
    t.clock.finish(level);
    EXPECT_FALSE(t.clock.counting(level)) << level;
    for (int slot = 1; slot <= kSlots; ++slot) {
      EXPECT_EQ(t.p.timeCount[slot], 0) << level;
      EXPECT_EQ(t.p.gameScore[slot], 0) << level;
    }
  }
}

TEST(LevelClock, HoldsAtTheLargestCount) {
  Clock t;
  t.p.timeCount[1] = kMaxSeconds - 1;
  t.clock.start(1);
  t.scheduler.advance(3000);
  EXPECT_EQ(t.p.timeCount[1], kMaxSeconds);
  t.clock.finish(1);
  EXPECT_EQ(t.p.gameScore[1], 0);  // 5000000 / 2^31 truncates to nothing
}

}  // namespace
}  // namespace progress

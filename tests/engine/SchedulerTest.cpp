/*
 * Tests the scheduler on simulated time, which moves only when a test calls advance or
 * advanceFrames, while runDue runs what is due without moving it. Scheduling returns a Timer that
 * owns the entry: cancelling, destroying or reassigning it stops the callback. That is why the
 * tests keep handles in variables they never read again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Scheduler.h"

namespace engine {
namespace {

TEST(Scheduler, EqualDueTimesRunInSchedulingOrder) {
  Scheduler s;
  std::string order;
  auto a = s.after(100, [&] { order += "a"; });
  auto b = s.after(50, [&] { order += "b"; });
  auto c = s.after(100, [&] { order += "c"; });
  auto d = s.after(100, [&] { order += "d"; });
  s.advance(99);
  // Only b, due at 50, has run by 99. The last millisecond makes the other three due together, and
  // they run as a, c, d.
  EXPECT_EQ(order, "b");
  s.advance(1);
  EXPECT_EQ(order, "bacd");
}

TEST(Scheduler, ZeroDelayRunsAfterTheCurrentCallbackOnTheNextTurn) {
  Scheduler s;
  std::string order;
  // Lives outside the callback, because a handle local to it would be destroyed on return and
  // cancel the inner timer.
  Timer inner;
  auto outer = s.after(0, [&] {
    inner = s.after(0, [&] { order += "inner"; });
    order += "outer,";
  });
  EXPECT_EQ(order, "");  // nothing runs synchronously
  // One call runs both: the inner callback is due at the same time 0, so it follows the outer one
  // without the clock moving.
  s.runDue();
  EXPECT_EQ(order, "outer,inner");
  EXPECT_EQ(s.now(), 0);
}

TEST(Scheduler, TimerScheduledInsideACallbackCountsFromThatMoment) {
  Scheduler s;
  std::vector<Millis> fired;
  Timer second;
  auto first = s.after(300, [&] {
    fired.push_back(s.now());
    second = s.after(300, [&] { fired.push_back(s.now()); });
  });
  s.advance(1000);
  // During a callback now() is its due time, not the 1000 being advanced to, so the second falls
  // at 300 + 300.
  EXPECT_EQ(fired, (std::vector<Millis>{300, 600}));
}

TEST(Scheduler, RepeatingTimerKeepsItsGridAndStopsWhenCancelled) {
  Scheduler s;
  std::vector<Millis> ticks;
  Timer clock = s.every(1000, [&] { ticks.push_back(s.now()); });
  s.advance(3500);
  // The fourth tick would be due at 4000, beyond the 3500 reached.
  EXPECT_EQ(ticks, (std::vector<Millis>{1000, 2000, 3000}));
  clock.cancel();
  clock.cancel();  // cancelling twice does nothing
  s.advance(5000);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST(Scheduler, DestroyingTheHandleCancels) {
  Scheduler s;
  int fired = 0;
  {
    auto t = s.after(10, [&] { ++fired; });
    auto r = s.every(10, [&] { ++fired; });
  }
  s.advance(100);
  EXPECT_EQ(fired, 0);
}

TEST(Scheduler, ReassigningAHandleCancelsTheOldTimer) {
  Scheduler s;
  std::string order;
  Timer t = s.after(10, [&] { order += "old"; });
  t = s.after(20, [&] { order += "new"; });
  s.advance(100);
  EXPECT_EQ(order, "new");
}

TEST(Scheduler, ARepeatingTimerMayCancelItselfWhileRunning) {
  Scheduler s;
  int ticks = 0;
  Timer t;
  t = s.every(100, [&] {
    if (++ticks == 2) t.cancel();
  });
  s.advance(1000);
  EXPECT_EQ(ticks, 2);
}

TEST(Scheduler, FramesFallOnFramePeriodBoundaries) {
  Scheduler s;
  s.advance(5);
  std::vector<Millis> frames;
  Timer f = s.eachFrame([&] { frames.push_back(s.now()); });
  s.advanceFrames(3);
  // Frames fall on multiples of 20 ms: from 5 the first comes at 20, not at 25.
  EXPECT_EQ(frames, (std::vector<Millis>{20, 40, 60}));
  EXPECT_EQ(s.now(), 60);
  f.cancel();
  s.advanceFrames(3);
  EXPECT_EQ(frames.size(), 3u);
}

TEST(Scheduler, CallbackCancellingALaterTimerPreventsIt) {
  Scheduler s;
  int late = 0;
  Timer later = s.after(20, [&] { ++late; });
  auto early = s.after(10, [&] { later.cancel(); });
  s.advance(100);
  EXPECT_EQ(late, 0);
}

TEST(Scheduler, NextDueReportsTheEarliestEntry) {
  Scheduler s;
  EXPECT_FALSE(s.nextDue().has_value());
  auto a = s.after(70, [] {});
  auto b = s.after(30, [] {});
  EXPECT_EQ(s.nextDue(), 30);
}

}  // namespace
}  // namespace engine

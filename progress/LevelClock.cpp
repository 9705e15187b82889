/*
 * Counts seconds into the slot of the level last started, through a repeating timer that calls
 * tick, and turns that count into a score when the level finishes.
 */
#include "progress/LevelClock.h"

#include <cmath>

namespace progress {
namespace {

bool isLevel(int level) {
  return level >= 1 && level <= kLevels;
}

}  // namespace

int scoreOf(int seconds) {
  // For 7 seconds this gives 714285.71, returned as 714285.
  const double score = 50000.0 / seconds * 100.0;
  // Infinity (t = 0) and anything out of range truncate to 0.
  if (!std::isfinite(score) || std::fabs(score) >= 2147483648.0) return 0;
  return static_cast<int>(score);
}

void LevelClock::start(int level) {
  if (!isLevel(level)) return;
  level_ = level;
  ticks_ = scheduler_.every(kTick, [this] { tick(); });
}

void LevelClock::stop() {
  ticks_.cancel();
}

void LevelClock::finish(int level) {
  if (!isLevel(level)) return;
  stop();
  progress_.gameScore[level] = scoreOf(progress_.timeCount[level]);
}

void LevelClock::tick() {
  if (!isLevel(level_) || paused()) return;
  if (progress_.timeCount[level_] < kMaxSeconds) ++progress_.timeCount[level_];
}

bool LevelClock::counting(int level) const {
  // stop leaves level_ set, so the timer must be checked too.
  return ticks_.active() && level == level_;
}

}  // namespace progress

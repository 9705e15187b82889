// The level clock: counts the seconds a level is played into its slot and scores the level.
#pragma once

#include "engine/Scheduler.h"
#include "progress/Progress.h"

namespace progress {

// 50000 / t * 100 in double precision, truncated to a 32-bit integer; 0 for t = 0.
int scoreOf(int seconds);

// One clock serves every level: it counts for the level it was last started for, one second per
// tick, into that level's timeCount slot. The count never restarts: a level played again goes on
// from its old count (the first finished score is the one the record keeps).
class LevelClock {
 public:
  static constexpr engine::Millis kTick = 1000;

  LevelClock(engine::Scheduler& scheduler, Progress& progress)
      : scheduler_(scheduler), progress_(progress) {}

  // Starts counting for `level` (1..kLevels; anything else is ignored), a tick every second from
  // now. Starting again begins a new second.
  void start(int level);
  // Stops counting; the count stays. Stopping a stopped clock does nothing.
  void stop();
  // Stops the clock and scores `level` from its counted seconds into its gameScore slot.
  void finish(int level);
  // One second has passed: counts it unless paused, and holds at kMaxSeconds.
  void tick();

  // Pause rules: the count stands still while the game is in the background and while the
  // options panel is open; the clock keeps ticking, so a pause never shifts the next second.
  void setInBackground(bool inBackground) {
    inBackground_ = inBackground;
  }
  void setOptionsOpen(bool open) {
    optionsOpen_ = open;
  }
  bool inBackground() const {
    return inBackground_;
  }
  bool optionsOpen() const {
    return optionsOpen_;
  }
  bool paused() const {
    return inBackground_ || optionsOpen_;
  }

  // Whether the clock is counting for `level`.
  bool counting(int level) const;

 private:
  engine::Scheduler& scheduler_;
  Progress& progress_;
  engine::Timer ticks_;
  int level_ = 0;
  bool inBackground_ = false, optionsOpen_ = false;
};

}  // namespace progress

// A root for rooms built away from the game (the winnability checker, level tests): the options
// button, the records and the screens are not there, so what a room asks of them does nothing.
#pragma once

#include <string>

#include "engine/Scheduler.h"
#include "progress/LevelClock.h"
#include "progress/Progress.h"
#include "room/RoomHost.h"

namespace room {

class DetachedRoomHost : public RoomHost {
 public:
  Room* currentRoom() override {
    return nullptr;
  }
  int levelNumber() const override {
    return 1;
  }
  void coverOptionsButton(bool) override {}
  void hideOptions() override {}
  // Started and stopped by the room as in the game, on a scheduler of its own that never runs.
  progress::LevelClock& levelClock() override {
    return clock;
  }
  void recordLevelEnd() override {}
  void showScreen(const std::string&) override {}

  engine::Scheduler stoppedTime;
  progress::Progress progress;
  progress::LevelClock clock{stoppedTime, progress};
};

}  // namespace room

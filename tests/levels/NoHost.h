// A root for rooms and widgets built outside the game: it answers every question with nothing.
#pragma once

#include <stdexcept>
#include <string>

#include "room/RoomHost.h"

namespace levels::testing {

// Its level clock is on a scheduler of its own that never runs.
struct NoHost : room::RoomHost {
  engine::Scheduler stoppedTime;
  progress::Progress progress;
  progress::LevelClock clock{stoppedTime, progress};

  room::Room* currentRoom() override {
    return nullptr;
  }
  int levelNumber() const override {
    return 1;
  }
  void coverOptionsButton(bool) override {}
  void hideOptions() override {}
  progress::LevelClock& levelClock() override {
    return clock;
  }
  void recordLevelEnd() override {}
  void showScreen(const std::string&) override {}
  engine::RandomSource& random() override {
    throw std::logic_error("no random numbers here");
  }
};

}  // namespace levels::testing

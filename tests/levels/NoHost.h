// A root for rooms and widgets built outside the game: it answers every question with nothing.
#pragma once

#include <stdexcept>
#include <string>

#include "room/RoomHost.h"

namespace levels::testing {

struct NoHost : room::RoomHost {
  room::Room* bgClip() override {
    return nullptr;
  }
  int lev() const override {
    return 1;
  }
  void setOphideVisible(bool) override {}
  void hideOptions() override {}
  void startLevelClock(int) override {}
  void cancelLevelClock(int) override {}
  void scoreFunc(int) override {}
  void incFunc() override {}
  void showScreen(const std::string&) override {}
  engine::RandomSource& random() override {
    throw std::logic_error("no random numbers here");
  }
};

}  // namespace levels::testing

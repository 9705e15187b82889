// A root for rooms and widgets built outside the game, with no random numbers to give.
#pragma once

#include <stdexcept>

#include "room/DetachedRoomHost.h"

namespace levels::testing {

struct NoHost : room::DetachedRoomHost {
  engine::RandomSource& random() override {
    throw std::logic_error("no random numbers here");
  }
};

}  // namespace levels::testing

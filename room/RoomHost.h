// What a room and the elements inside it use of the application root, and nothing more.
#pragma once

#include <string>

#include "progress/LevelClock.h"

namespace engine {
class RandomSource;
}

namespace room {

class Room;

class RoomHost {
 public:
  virtual ~RoomHost() = default;

  // The running room (the room node's behaviour), or null outside the play screen.
  virtual Room* currentRoom() = 0;
  // Number of the level being played.
  virtual int levelNumber() const = 0;
  // The cover over the options button (the ophide element): shown while a close-up panel is open.
  virtual void coverOptionsButton(bool shown) = 0;
  // Hides the options button (options) for the exit sequence.
  virtual void hideOptions() = 0;
  // The level clock: the room starts it when play begins and finishes it at the exit.
  virtual progress::LevelClock& levelClock() = 0;
  // Records the level's score, time and the levels it opens in the progress record.
  virtual void recordLevelEnd() = 0;
  // Sends the root to a screen by its label ("escapepage", "scorepage").
  virtual void showScreen(const std::string& label) = 0;
  virtual engine::RandomSource& random() = 0;
};

}  // namespace room

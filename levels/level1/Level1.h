// The living room of level 1: its tables run by the room engine, and the operations its tables
// cannot say (the window's glow, the lamps, the holder's lid, the remote, the speaker, the vase,
// the door).
#pragma once

#include <optional>
#include <string>

#include "engine/Scheduler.h"
#include "room/Room.h"
#include "room/RoomData.h"

namespace levels {

class Level1 : public room::Room {
 public:
  Level1(engine::VisualNode& node, room::RoomHost& host);

  // Besides the room's fields: viewArray (twelve 0/1 entries), viewArray[K], dummyObject.
  std::optional<std::string> field(const std::string& name) const override;

  // The start state: the room as new, the door's counter ov at 1.
  void reset();

  // s5: the window lights up as its last pane goes in (the next visit shows s6).
  void lightWindow();

  // s19: a light switch turns its lamp on (`flag`); it only ever turns on.
  void switchLampOn(const std::string& flag);

  // The holder's panel: the first press inside takes its lid off.
  void liftHolderLid();
  void refuseBatteryUnderneath();

  // The remote's panel. Item 5 or 6 put into the compartment through hitt4.
  void batteryIn(int item);
  // The panel shows the closed, working remote with its power button armed.
  void showRemoteReady();
  // On opening: the remote as it was left, ready or not.
  void showRemoteIfReady();
  void pressPower();

  // The screwdriver in the speaker: the screws turn out behind the blocker, s26 3000 ms later.
  void unscrew();
  // finalkeys_mc comes to state 2: the magnet at work in the vase, the second key half.
  void showMagnetInVase();
  // A key half in the door's socket; the other already there opens the door.
  void halfPlaced(const std::string& otherFlag, int socketState);

  // s35 moves to s36 1000 ms later; s36 opens the door and ends the level when it is open.
  void unlockDoor();
  void openDoor();

 private:
  bool unlocking_ = false;
};

// Level 1's parameters and tables.
room::RoomData level1Data();

}  // namespace levels

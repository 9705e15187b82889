// The living room of level 1: its tables run by the room engine, and the named operations its
// tables cannot say (the holder and remote panels, the switches, the speaker, the vase, the door).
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

  // startpage: the room as new, ov at 1.
  void reset();

  // s5: the window lights up as its last pane goes in (the next visit shows s6).
  void lightWindow();

  // s19's light switches: each only turns on.
  void armSwitches();
  void switchfun2();
  void switchfun3();

  // The battery holder's panel (item 4).
  void armHolder();
  void turnfun1();
  void objectFun6();  // battery 5
  void objectFun5();  // battery 6

  // The remote's panel (item 7).
  void armRemote();
  // Item 5 or 6 put into the compartment through hitt4.
  void batteryIn(int item);
  void turnfun();
  // The panel shows the closed, working remote, its power button armed.
  void showReady();
  void powerfun();

  // The screwdriver in the speaker: the screws turn out behind the blocker, s26 3000 ms later.
  void unscrew();
  // finalkeys_mc comes to state 2: the magnet at work in the vase, the second key half.
  void showFinalKeys();
  void finefun();
  // A key half in the door's socket; the other already there opens the door.
  void halfPlaced(const std::string& otherFlag, int socketState);

  // s35 moves to s36 1000 ms later; s36 opens the door and ends the level when it is open.
  void pofun();
  void openDoor();

 private:
  bool pofunStarted_ = false;
};

// Level 1's parameters and tables.
room::RoomData level1Data();

}  // namespace levels

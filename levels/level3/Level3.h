// The workshop of level 3: its tables run by the room engine, and the lights game's rows for
// item 4, which follow no ordinary pattern.
#pragma once

#include <optional>
#include <string>

#include "engine/VisualNode.h"
#include "room/Room.h"
#include "room/RoomData.h"

namespace levels {

class Level3 : public room::Room {
 public:
  static constexpr int kMallet = 4;      // item 4, used on the lights
  static constexpr int kHitsToWin = 10;  // lit lights hit
  static constexpr int kFirstLight = 8;  // hitobj8 lies over light 1
  static constexpr int kLights = 10;

  Level3(engine::VisualNode& node, room::RoomHost& host);

  // s1's button: the board swings open (ap). A second press, on a later visit, changes nothing.
  void pressBoardButton();

  // Item 4 on hitobj<N> (N in 8..17): light N - 7 counts if it is lit at this moment.
  void lightHit(engine::VisualNode& hotspot);

 protected:
  void sceneEntered(const std::string& label) override;
};

// Level 3's parameters and tables.
room::RoomData level3Data();

}  // namespace levels

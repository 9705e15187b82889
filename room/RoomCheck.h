// Checks a room's tables against the layout of its room element: every element the tables or
// the engine name must be placed where it is looked for.
#pragma once

#include <string>
#include <vector>

#include "engine/Layout.h"
#include "room/RoomData.h"

namespace room {

// One "file:line: ..." line per missing element: the bar, its slots, icons and arrows, the
// back button, the blocker and the panels in every scene; each scene's hotspots, pickups and
// restore targets in that scene; use targets in their scene (or anywhere below the room).
std::vector<std::string> checkRoomLayout(const RoomData& data, const engine::Layout& layout,
                                         const std::string& roomSymbol);

}  // namespace room

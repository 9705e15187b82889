// Registers the room engine's own element classes (RevealClip) with the class registry.
#pragma once

#include "engine/ClassRegistry.h"
#include "room/RevealTable.h"
#include "room/RoomHost.h"

namespace room {

// RevealClip elements take their configuration from `param config NAME` (placement or symbol),
// looked up in the built-in table.
void registerRoomClasses(engine::ClassRegistry& classes, RoomHost& host);
// The same with another table (the built-in one plus a level's own, for instance).
void registerRoomClasses(engine::ClassRegistry& classes, RoomHost& host, RevealTable table);

}  // namespace room

// Registers level 3's element classes: the room level3, its puzzles run, dr2, nupz and chair.
#pragma once

#include "engine/ClassRegistry.h"
#include "room/RoomHost.h"

namespace levels {

void registerLevel3Classes(engine::ClassRegistry& classes, room::RoomHost& host);

}  // namespace levels

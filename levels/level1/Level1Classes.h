// Registers level 1's element classes: the room level1 and its dial locks bwpz, clz and bmm.
#pragma once

#include "engine/ClassRegistry.h"
#include "engine/VisualNode.h"
#include "room/RoomHost.h"

namespace levels {

void registerLevel1Classes(engine::ClassRegistry& classes, room::RoomHost& host);

}  // namespace levels

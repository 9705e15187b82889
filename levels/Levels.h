// Registers the element classes of the levels' rooms and of their puzzle widgets.
#pragma once

#include "engine/ClassRegistry.h"
#include "engine/VisualNode.h"
#include "room/RoomHost.h"

namespace levels {

// The rooms (level1, ...) and every widget class their layouts name (bwpz, clz, bmm, ...).
void registerLevelClasses(engine::ClassRegistry& classes, room::RoomHost& host);

}  // namespace levels

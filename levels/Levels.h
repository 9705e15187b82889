// Registers the element classes of the levels' rooms and of their puzzle widgets.
#pragma once

#include "engine/ClassRegistry.h"
#include "engine/VisualNode.h"
#include "room/RevealTable.h"
#include "room/RoomHost.h"

namespace levels {

// The rooms (level1, level3, ...) and every widget class their layouts name (bwpz, run, ...).
void registerLevelClasses(engine::ClassRegistry& classes, room::RoomHost& host);

// The reveal configurations the rooms' layouts name: the engine's shared ones and each level's.
room::RevealTable revealTable();

}  // namespace levels

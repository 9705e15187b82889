// The study of level 2: its tables on the room engine, its reveal configurations and the classes
// of its locks and press-count puzzle.
#pragma once

#include "engine/ClassRegistry.h"
#include "room/RevealTable.h"
#include "room/RoomData.h"
#include "room/RoomHost.h"

namespace levels {

// Level 2's parameters and tables.
room::RoomData level2Data();

// The reveal configurations only the study uses.
room::RevealTable level2Reveals();

// level2, the locks drw1, sta, arw and the press-count puzzle clrpz.
void registerLevel2Classes(engine::ClassRegistry& classes, room::RoomHost& host);

}  // namespace levels

// The levels the checker knows: how the game reaches each room, and how to solve its puzzles.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "room/RevealTable.h"
#include "winnable/Explorer.h"
#include "winnable/Puzzles.h"
#include "winnable/RoomProbe.h"

namespace winnable {

struct LevelEntry {
  std::string name;                     // what --check-winnable takes: "level1"
  std::string symbol;                   // the room's layout symbol
  std::vector<std::string> startLines;  // from the game's start to the room's first scene
  std::vector<PuzzleRow> puzzles;
  // The reveal configurations the room is built with; empty: the game's own. A variant of a
  // level that the game does not ship changes them here.
  std::function<room::RevealTable()> reveals{};
};

const std::vector<LevelEntry>& levelTable();
const LevelEntry* findLevel(const std::string& name);

// The room of a level as the game builds it: engine and level classes on the given layout.
RoomSource levelSource(const LevelEntry& level, const engine::Layout& layout);

}  // namespace winnable

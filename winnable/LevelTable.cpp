#include "winnable/LevelTable.h"

#include "levels/Levels.h"
#include "room/RoomClasses.h"

namespace winnable {
namespace {

// From the title through the level select to the room, as a player starts a level.
std::vector<std::string> startFromTitle(int level) {
  return {"frames 100",
          "wait 1000",
          "press play_btn",
          "wait 1000",
          "press levl" + std::to_string(level),
          "wait 1000"};
}

}  // namespace

const std::vector<LevelEntry>& levelTable() {
  // clang-format off
  static const std::vector<LevelEntry> levels{
      // name     room      start              puzzles: widget, presses that solve it
      {"level1", "level1", startFromTitle(1), {{"bwpz", solve::dials()},
                                               {"clz",  solve::dials()},
                                               {"bmm",  solve::dials()}}},
  };
  // clang-format on
  return levels;
}

const LevelEntry* findLevel(const std::string& name) {
  for (const auto& level : levelTable()) {
    if (level.name == name) return &level;
  }
  return nullptr;
}

RoomSource levelSource(const LevelEntry& level, const engine::Layout& layout) {
  return {&layout, level.symbol,
          [](engine::ClassRegistry& classes, room::RoomHost& host) {
            room::registerRoomClasses(classes, host);
            levels::registerLevelClasses(classes, host);
          },
          level.puzzles};
}

}  // namespace winnable

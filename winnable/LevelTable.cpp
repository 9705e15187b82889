#include "winnable/LevelTable.h"

#include "levels/Levels.h"
#include "room/RoomClasses.h"

namespace winnable {
namespace {

// Level 2's three dial locks and the press-count puzzle in item 5's close-up.
std::vector<PuzzleRow> level2Puzzles() {
  return {{"drw1", solve::dials()},
          {"sta", solve::dials()},
          {"arw", solve::dials()},
          {"clrpz", solve::presses({{"s1", 2}, {"s2", 4}, {"s3", 6}, {"s4", 8}})}};
}

// The game's configurations with one of them holding nothing.
room::RevealTable emptied(const std::string& config) {
  room::RevealTable table = levels::revealTable();
  if (const room::RevealConfig* c = table.find(config)) {
    room::RevealConfig empty = *c;
    empty.children.clear();
    table.add(config, std::move(empty));
  }
  return table;
}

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
      // name     room      start              puzzles: widget class, presses that solve it
      {"level1", "level1", startFromTitle(1), {{"bwpz", solve::dials()},
                                               {"clz",  solve::dials()},
                                               {"bmm",  solve::dials()}}},
      {"level2", "level2", startFromTitle(2), level2Puzzles()},
      // A build in which the moved cup seen from s17 does not offer its piece: once the cup is
      // moved s16 cannot be entered again, so leaving it without the piece is a dead end.
      {"level2-cup-only-in-s16", "level2", startFromTitle(2), level2Puzzles(),
       [] { return emptied("cup-view"); }},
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
  auto reveals = level.reveals ? level.reveals : [] { return levels::revealTable(); };
  return {&layout, level.symbol,
          [reveals](engine::ClassRegistry& classes, room::RoomHost& host) {
            room::registerRoomClasses(classes, host, reveals());
            levels::registerLevelClasses(classes, host);
          },
          level.puzzles};
}

}  // namespace winnable

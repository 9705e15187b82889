#include "winnable/LevelTable.h"

#include <memory>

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

// Level 3: the dial lock, the chair, the timing game and the lights, the last two played by
// watching them as a player does.
std::vector<PuzzleRow> level3Puzzles() {
  std::vector<std::string> catches{"press {}/l1"};
  // button, runner, a state of the runner in which the button catches it
  const char* marks[][3] = {
      {"s1", "l2", "38"}, {"s2", "l3", "28"}, {"s3", "l4", "32"}, {"s4", "l5", "58"}};
  for (const auto& [button, runner, state] : marks) {
    catches.push_back(std::string("wait until {}/") + runner + " state " + state + " within 20000");
    catches.push_back(std::string("press {}/") + button);
  }
  // Caught once and left: the runners no longer start until a decoy is pressed.
  const std::vector<std::string> firstCatch(catches.begin(), catches.begin() + 3);
  std::vector<std::string> lights;
  for (int k = 1; k <= 10; ++k) {
    lights.push_back("wait until {}/s" + std::to_string(k) + " state 2 within 60000");
    lights.push_back("press obj4");
    lights.push_back("press hitobj" + std::to_string(k + 7));
  }
  return {{"nupz", solve::dials()},
          {"chair", solve::dials({3, 2, 4, 1, 2, 1, 3, 4},
                                 {"s1", "s2", "s3", "s4", "l1", "l2", "l3", "l4"})},
          {"run",
           solve::script(catches),
           true,
           {{"catch the first runner of", solve::script(firstCatch)},
            {"press a decoy of", solve::presses({{"s5", 1}})}}},
          {"dr2", solve::script(lights)}};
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
      {"level3", "level3", startFromTitle(3), level3Puzzles()},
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
  // Built once: the checker builds rooms by the hundred thousand.
  auto reveals = std::make_shared<const room::RevealTable>(level.reveals ? level.reveals()
                                                                         : levels::revealTable());
  return {&layout, level.symbol,
          [reveals](engine::ClassRegistry& classes, room::RoomHost& host) {
            room::registerRoomClasses(classes, host, *reveals);
            levels::registerLevelClasses(classes, host);
          },
          level.puzzles};
}

}  // namespace winnable

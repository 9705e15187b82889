// Level 2's tables and reveal configurations against the shipped layout, and its locks against
// the symbols their clues show.
#include <gtest/gtest.h>

#include "NoHost.h"
#include "ShippedLayout.h"
#include "engine/Runtime.h"
#include "levels/DialLock.h"
#include "levels/Levels.h"
#include "levels/level2/Level2.h"
#include "room/NumberedName.h"
#include "room/RoomCheck.h"

namespace levels {
namespace {

using testing::shippedLayout;
using testing::symbolOfClass;

using testing::joined;

TEST(Level2Tables, EveryElementTheTablesNameIsPlacedWhereItIsLookedFor) {
  const auto problems = room::checkRoomLayout(level2Data(), shippedLayout(), "level2");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Level2Tables, EveryRevealOfTheLayoutHasItsConfigurationAndChildren) {
  const auto problems = revealTable().check(shippedLayout());
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Level2Tables, TheRoomAcceptsThem) {
  engine::Runtime runtime(shippedLayout(), engine::ServiceSet{});
  auto node = runtime.create("level2", "level2");
  testing::NoHost host;
  EXPECT_NO_THROW(room::Room(*node, host, level2Data()));
}

// Everything a player presses in the study is at least 64 x 64 stage units: the hotspots, the
// pickups and pieces, the switches and the dials, wherever and at whatever scale they are placed.
TEST(Level2Layout, EveryPressablePlaceIsAtLeast64UnitsEachWay) {
  const auto small = testing::smallPressables("level2");
  EXPECT_TRUE(small.empty()) << joined(small);
}

// Each lock's `param all` names target states; each must be labelled with the symbol its clue
// shows, every dial must have the lock's number of states, and `when` names the clue's flag.
TEST(Level2Locks, EachLockOpensOnTheSymbolsOfItsClue) {
  struct Case {
    const char* lockClass;
    int states;
    const char* when;
    std::vector<std::string> symbols;
  };
  const Case cases[] = {
      {"drw1", 4, "", {"4", "3", "2", "1"}},
      {"sta", 27, "cll", {"A", "C", "A", "A", "P", "T", "D", "P"}},
      {"arw", 4, "gd", {"right", "up", "left", "down"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lockClass);
    const engine::Symbol* lock = symbolOfClass(c.lockClass);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->param("when"), c.when);
    const std::vector<int> targets = DialLock::parseTargets(lock->param("all"));
    ASSERT_EQ(targets.size(), c.symbols.size());
    for (size_t j = 1; j <= targets.size(); ++j) {
      const engine::ChildSpec* dial = nullptr;
      for (const auto& child : lock->children) {
        if (child.name == room::numbered("s", static_cast<int>(j))) dial = &child;
      }
      ASSERT_NE(dial, nullptr) << "dial s" << j;
      const engine::Symbol& d = shippedLayout().get(dial->symbol);
      EXPECT_EQ(d.stateCount(), c.states) << "dial s" << j;
      const int target = targets[j - 1];
      ASSERT_LE(target, d.stateCount()) << "dial s" << j;
      EXPECT_EQ(d.states[static_cast<size_t>(target) - 1].label, "n" + c.symbols[j - 1])
          << "dial s" << j;
    }
  }
}

}  // namespace
}  // namespace levels

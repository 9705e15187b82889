// Level 1's tables against the shipped layout: every element they name is placed where it is
// looked for, and each lock opens on the symbols its clue shows.
#include <gtest/gtest.h>

#include "NoHost.h"
#include "app/Game.h"
#include "engine/Layout.h"
#include "engine/Runtime.h"
#include "levels/DialLock.h"
#include "levels/level1/Level1.h"
#include "room/RoomCheck.h"

namespace levels {
namespace {

const engine::Layout& shippedLayout() {
  static const engine::Layout layout = [] {
    engine::Layout l;
    l.loadFolder(app::Game::defaultAssetDir() / "layout");
    l.validate();
    return l;
  }();
  return layout;
}

TEST(Level1Tables, EveryElementTheTablesNameIsPlacedWhereItIsLookedFor) {
  const auto problems = room::checkRoomLayout(level1Data(), shippedLayout(), "level1");
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << all;
}

using testing::NoHost;

TEST(Level1Tables, TheRoomAcceptsThem) {
  // The room refuses tables that contradict themselves or its element: a scene it has no state
  // for, a flag read but never declared, an item out of range.
  engine::Runtime runtime(shippedLayout(), engine::ServiceSet{});
  auto node = runtime.create("level1", "level1");
  NoHost host;
  EXPECT_NO_THROW(room::Room(*node, host, level1Data()));
}

// The clues show the symbols; the layout's `param all` names target states; each target state
// must be labelled with its clue's symbol, and each dial must have the lock's number of states.
TEST(Level1Locks, EachLockOpensOnTheSymbolsOfItsClue) {
  struct Case {
    const char* lockClass;
    int states;
    std::vector<std::string> symbols;
    std::vector<int> pressesFromStart;
  };
  const Case cases[] = {
      {"bwpz", 10, {"2", "0", "7", "7"}, {4, 6, 2, 3}},
      {"clz", 9, {"3", "0", "5", "4"}, {7, 8, 0, 6}},
      {"bmm", 26, {"4", "64", "28", "00"}, {1, 14, 14, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lockClass);
    const engine::Symbol* lock = nullptr;
    for (const auto& [name, s] : shippedLayout().symbols()) {
      if (s.className == c.lockClass) lock = &s;
    }
    ASSERT_NE(lock, nullptr);
    const std::vector<int> targets = DialLock::parseTargets(lock->param("all"));
    ASSERT_EQ(targets.size(), 4u);
    for (int j = 1; j <= 4; ++j) {
      const engine::ChildSpec* dial = nullptr;
      for (const auto& child : lock->children) {
        if (child.name == "s" + std::to_string(j)) dial = &child;
      }
      ASSERT_NE(dial, nullptr) << "dial s" << j;
      const engine::Symbol& d = shippedLayout().get(dial->symbol);
      const int target = targets[static_cast<size_t>(j) - 1];
      EXPECT_EQ(d.stateCount(), c.states) << "dial s" << j;
      ASSERT_LE(target, d.stateCount()) << "dial s" << j;
      EXPECT_EQ(d.states[static_cast<size_t>(target) - 1].label,
                "n" + c.symbols[static_cast<size_t>(j) - 1])
          << "dial s" << j;
      EXPECT_EQ(target - 1, c.pressesFromStart[static_cast<size_t>(j) - 1]) << "dial s" << j;
    }
  }
}

}  // namespace
}  // namespace levels

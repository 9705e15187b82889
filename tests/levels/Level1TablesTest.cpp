// Level 1's tables against the shipped layout: every element they name is placed where it is
// looked for, and each lock opens on the symbols its clue shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "NoHost.h"
#include "ShippedLayout.h"
#include "engine/Runtime.h"
#include "levels/DialLock.h"
#include "levels/level1/Level1.h"
#include "room/RoomCheck.h"

namespace levels {
namespace {

using testing::shippedLayout;
using testing::symbolOfClass;

TEST(Level1Tables, EveryElementTheTablesNameIsPlacedWhereItIsLookedFor) {
  const auto problems = room::checkRoomLayout(level1Data(), shippedLayout(), "level1");
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << all;
}

// Whatever invites a press (the hand cursor) is a target a finger or a mouse meets at once.
TEST(Level1Layout, EveryPressablePlaceIsAtLeast64By64) {
  const auto small = testing::smallPressables("level1");
  EXPECT_TRUE(small.empty()) << testing::joined(small);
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
// must be labelled with its clue's symbol. Round the cycle every dial shows each symbol of its
// lock once, in order, with no gap a player would read as a fault (9 states are 1 to 9, not 0 to
// 8), and the art of a state is the picture of its symbol.
TEST(Level1Locks, EachLockOpensOnTheSymbolsOfItsClue) {
  struct Case {
    const char* lockClass;
    std::vector<std::string> alphabet;
    std::vector<std::string> symbols;
    std::vector<int> pressesFromStart;
  };
  auto run = [](char first, char last) {
    std::vector<std::string> symbols;
    for (char c = first; c <= last; ++c) symbols.emplace_back(1, c);
    return symbols;
  };
  const Case cases[] = {
      {"bwpz", run('0', '9'), {"2", "0", "7", "7"}, {4, 6, 2, 3}},
      {"clz", run('1', '9'), {"4", "1", "6", "5"}, {7, 8, 0, 6}},
      {"bmm", run('A', 'Z'), {"B", "Q", "H", "A"}, {1, 14, 14, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lockClass);
    const engine::Symbol* lock = symbolOfClass(c.lockClass);
    ASSERT_NE(lock, nullptr);
    const std::vector<int> targets = DialLock::parseTargets(lock->param("all"));
    ASSERT_EQ(targets.size(), 4u);
    const auto n = static_cast<int>(c.alphabet.size());
    for (int j = 1; j <= 4; ++j) {
      const engine::ChildSpec* dial = nullptr;
      for (const auto& child : lock->children) {
        if (child.name == "s" + std::to_string(j)) dial = &child;
      }
      ASSERT_NE(dial, nullptr) << "dial s" << j;
      const engine::Symbol& d = shippedLayout().get(dial->symbol);
      ASSERT_EQ(d.stateCount(), n) << "dial s" << j;
      const std::string& start = d.states[0].label;
      const auto at = std::find(c.alphabet.begin(), c.alphabet.end(), start.substr(1));
      ASSERT_NE(at, c.alphabet.end()) << "dial s" << j << " starts on " << start;
      const auto offset = static_cast<int>(at - c.alphabet.begin());
      for (int state = 1; state <= n; ++state) {
        const std::string& symbol = c.alphabet[static_cast<size_t>((offset + state - 1) % n)];
        const auto& spec = d.states[static_cast<size_t>(state) - 1];
        EXPECT_EQ(spec.label, "n" + symbol) << "dial s" << j << " state " << state;
        EXPECT_EQ(spec.art, "level1/dial_" + std::string(c.lockClass) + "_" + symbol + ".svg")
            << "dial s" << j << " state " << state;
      }
      const int target = targets[static_cast<size_t>(j) - 1];
      ASSERT_LE(target, n) << "dial s" << j;
      EXPECT_EQ(d.states[static_cast<size_t>(target) - 1].label,
                "n" + c.symbols[static_cast<size_t>(j) - 1])
          << "dial s" << j;
      EXPECT_EQ(target - 1, c.pressesFromStart[static_cast<size_t>(j) - 1]) << "dial s" << j;
    }
  }
}

}  // namespace
}  // namespace levels

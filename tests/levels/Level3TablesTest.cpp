// Level 3's tables and reveals against the shipped layout, and the puzzles' fixed data: the
// runners long enough for their marks, the dial lock opening on the wall box's code.
#include <gtest/gtest.h>

#include "NoHost.h"
#include "ShippedLayout.h"
#include "app/Game.h"
#include "engine/Layout.h"
#include "engine/Runtime.h"
#include "levels/DialLock.h"
#include "levels/Levels.h"
#include "levels/level3/Chair.h"
#include "levels/level3/Level3.h"
#include "levels/level3/TimingGame.h"
#include "room/NumberedName.h"
#include "room/RoomCheck.h"

namespace levels {
namespace {

using testing::shippedLayout;

using testing::joined;

TEST(Level3Tables, EveryElementTheTablesNameIsPlacedWhereItIsLookedFor) {
  const auto problems = room::checkRoomLayout(level3Data(), shippedLayout(), "level3");
  EXPECT_TRUE(problems.empty()) << joined(problems);
}

// Whatever invites a press (the hand cursor) is a target a finger or a mouse meets at once.
TEST(Level3Layout, EveryPressablePlaceIsAtLeast64By64) {
  const auto small = testing::smallPressables("level3");
  EXPECT_TRUE(small.empty()) << testing::joined(small);
}

TEST(Level3Tables, TheRoomAcceptsThem) {
  engine::Runtime runtime(shippedLayout(), engine::ServiceSet{});
  auto node = runtime.create("level3", "level3");
  testing::NoHost host;
  EXPECT_NO_THROW(room::Room(*node, host, level3Data()));
}

// Each widget's parts, by the names its code looks them up by, with the states it shows.
TEST(Level3Widgets, ThePartsTheCodeTurnsHaveTheirStates) {
  const auto& layout = shippedLayout();
  auto child = [&](const char* widget, const std::string& name) -> const engine::Symbol* {
    const auto* w = layout.find(widget);
    if (w == nullptr) return nullptr;
    for (const auto& c : w->children) {
      if (c.name == name) return layout.find(c.symbol);
    }
    return nullptr;
  };
  struct Part {
    const char* widget;
    std::string name;
    int atLeast;
  };
  std::vector<Part> parts{{"L3TimingGame", "l1", TimingGame::kLeverOn},
                          {"L3TimingGame", "l2", 80},
                          {"L3TimingGame", "l3", 70},
                          {"L3TimingGame", "l4", 75},
                          {"L3TimingGame", "l5", 64},
                          {"L3TimingGame", "l6", 2},
                          {"L3TimingGame", "l7", 2}};
  for (int k = 1; k <= TimingGame::kButtons; ++k) {
    parts.push_back({"L3TimingGame", room::numbered("s", k), 2});
  }
  for (int k = 1; k <= Level3::kLights; ++k)
    parts.push_back({"L3LightsGame", room::numbered("s", k), 4});
  for (const char* p : {"s1", "s2", "s3", "s4", "l1", "l2", "l3", "l4"}) {
    parts.push_back({"L3ChairPuzzle", p, 4});
  }
  for (const auto& p : parts) {
    const auto* s = child(p.widget, p.name);
    ASSERT_NE(s, nullptr) << p.widget << " places no " << p.name;
    EXPECT_GE(s->stateCount(), p.atLeast) << p.widget << "/" << p.name;
  }
  // Every mark of a runner is one of its states.
  for (int k = 1; k <= TimingGame::kRunners; ++k) {
    const auto* runner = child("L3TimingGame", room::numbered("l", k + 1));
    ASSERT_NE(runner, nullptr);
    for (int mark : TimingGame::catchingStates(k)) EXPECT_LE(mark, runner->stateCount());
  }
}

// The wall box shows the code as the dials' own digits (state n shows n - 1).
TEST(Level3Widgets, TheDialLockOpensOnTheDigitsOfTheWallBox) {
  const auto* lock = shippedLayout().find("L3DialLock");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(DialLock::parseTargets(lock->param("all")), (std::vector<int>{3, 10, 6, 4}));
  const std::vector<std::string> shown{"n2", "n9", "n5", "n3"};
  for (int d = 1; d <= 4; ++d) {
    const auto* dial = shippedLayout().find("L3Dial" + std::to_string(d));
    ASSERT_NE(dial, nullptr);
    EXPECT_EQ(dial->stateCount(), 10);
    EXPECT_EQ(dial->states[static_cast<size_t>(DialLock::parseTargets(
                               lock->param("all"))[static_cast<size_t>(d - 1)]) -
                           1]
                  .label,
              shown[static_cast<size_t>(d - 1)]);
  }
}

}  // namespace
}  // namespace levels

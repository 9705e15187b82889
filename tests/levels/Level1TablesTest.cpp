// Level 1's tables against the shipped layout: every element they name is placed where it is
// looked for, and each lock's target states carry the symbols its clue shows.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "engine/Layout.h"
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

}  // namespace
}  // namespace levels

// Level 1 played through the real game: the walkthrough from the title to "escapepage", and the
// game scripts of level 1, with the levels' classes registered here.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameFixture.h"

namespace levels {
namespace {

namespace fs = std::filesystem;
using testing::GameFixture;

TEST(Level1Play, StartsOnItsFirstViewWithTheClockRunning) {
  GameFixture g;
  g.startLevel1();
  EXPECT_EQ(g.field("gameStart"), "true");
  EXPECT_EQ(g.field("ov"), "1");
  EXPECT_EQ(g.rootField("tId1"), "running");
  EXPECT_FALSE(g.at("bck_btn").visible());
}

std::vector<fs::path> level1Scripts() {
  std::vector<fs::path> scripts{fs::path(KEYHOLE_SOURCE_DIR) / "walkthroughs" / "level1.txt"};
  for (const auto& e : fs::directory_iterator(fs::path(KEYHOLE_SOURCE_DIR) / "tests" / "scripts")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("level1_", 0) == 0 && e.path().extension() == ".txt")
      scripts.push_back(e.path());
  }
  std::sort(scripts.begin() + 1, scripts.end());
  return scripts;
}

class Level1Script : public ::testing::TestWithParam<fs::path> {};

TEST_P(Level1Script, PlaysThrough) {
  if (!fs::exists(GetParam())) GTEST_SKIP() << GetParam() << " is not written yet";
  GameFixture g;
  EXPECT_TRUE(g.runFile(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Level1Script, ::testing::ValuesIn(level1Scripts()),
                         [](const auto& info) { return info.param.stem().string(); });

}  // namespace
}  // namespace levels

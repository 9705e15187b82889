/*
 * Runs the whole game headlessly with a progress callback that reports a counter set by the tests,
 * out of 1000. The tests move the game's clock by hand and read the loading screen's fields by
 * name, so they can pin the exact frame and millisecond of each change.
 */
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/Main.h"
#include "app/Preloader.h"
#include "platform/HeadlessPlatform.h"

namespace app {
namespace {

class LoadingScreen : public ::testing::Test {
 protected:
  LoadingScreen()
      : platform(std::filesystem::temp_directory_path() / "keyhole-preloader-test", 1),
        game(GameOptions{{},
                         [this] { return std::pair<std::uint64_t, std::uint64_t>(loaded, 1000); }},
             platform.services()) {}

  std::string field(const std::string& name) {
    return game.scriptTarget().field("PreloaderClass." + name).value_or("absent");
  }

  // Declared before `game`, whose callback reads it through `this`.
  std::uint64_t loaded = 0;
  platform::HeadlessPlatform platform;
  Game game;
};

TEST_F(LoadingScreen, ALoadThatStallsHoldsTheScreenUntilItCompletes) {
  auto& clock = game.runtime().clock();
  loaded = 600;  // 60 %
  clock.advanceFrames(300);
  EXPECT_EQ(field("txtPerct"), "60");
  EXPECT_EQ(field("loadedval"), "60");
  EXPECT_EQ(field("loadingVar"), "false");
  EXPECT_EQ(game.main().screen(), "");
  loaded = 1000;
  // The shown value climbs by one a frame: from 60, 39 frames give 99 and the 40th completes it.
  clock.advanceFrames(39);
  EXPECT_EQ(field("loadedval"), "99");
  clock.advanceFrames(1);
  EXPECT_EQ(field("loadingVar"), "true");
  // The title waits one full second after loadingVar turns true.
  clock.advance(999);
  EXPECT_EQ(game.main().screen(), "");
  clock.advance(1);
  EXPECT_EQ(game.main().screen(), "playPage");
}

TEST_F(LoadingScreen, PercentRoundsHalvesUp) {
  loaded = 5;  // 0.5 %
  game.runtime().clock().advanceFrames(2);
  EXPECT_EQ(field("txtPerct"), "1");
  // 0.4 % rounds down, and the text follows the count even when it falls.
  loaded = 4;
  game.runtime().clock().advanceFrames(1);
  EXPECT_EQ(field("txtPerct"), "0");
}

}  // namespace
}  // namespace app

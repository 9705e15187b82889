// A recorded session replays exactly: what the player did, written as a script, run again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "PlatformFixture.h"
#include "app/Game.h"
#include "app/Main.h"
#include "desktop/GameInput.h"
#include "desktop/ScriptRecorder.h"
#include "desktop/ScriptReports.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"

namespace desktop {
namespace {

// Plays a session through GameInput with a ScriptRecorder attached, then runs the written script
// on a second, fresh game and demands the same state and the same platform log. GameRun gives both
// games equal options and an empty profile each, and the same number 7 goes to both platforms and
// to the recorder. The other tests cover how coordinates are written, how presses on overlays are
// recorded, and an output stream that fails.
TEST(ScriptCoordinateTest, WrittenAsTheRunnerReadsThem) {
  const std::pair<float, const char*> cases[] = {
      {100, "100"},  {12.5f, "12.5"}, {12.3456f, "12.35"}, {-1, "-1"},
      {0.004f, "0"}, {-0.001f, "0"},  {1279.999f, "1280"},
  };
  for (const auto& [v, text] : cases) {
    EXPECT_EQ(formatCoordinate(v), text) << v;
    // Rounding first must not change the text: 12.3456 rounded by scriptCoordinate still prints as
    // 12.35, so a rounded position survives being written.
    EXPECT_EQ(formatCoordinate(scriptCoordinate(v)), text) << v;
  }
}

// One game on the headless platform, in a profile of its own.
struct GameRun {
  // The comma expression deletes any leftover profile directory before the platform is built on
  // that path. The process id keeps simultaneous runs apart, and the name separates the two games
  // of one test.
  explicit GameRun(const std::string& name)
      : profile(std::filesystem::path(::testing::TempDir()) /
                ("keyhole-record-" + std::to_string(getpid()) + "-" + name)),
        platform((std::filesystem::remove_all(profile), profile), 7) {
    game = std::make_unique<app::Game>(app::GameOptions{}, platform.services());
    wireScriptReports(*game, platform);
  }
  // The game is released first, while the platform whose services it was given still exists; only
  // then is its profile directory deleted.
  ~GameRun() {
    game.reset();
    std::filesystem::remove_all(profile);
  }
  engine::Runtime& rt() {
    return game->runtime();
  }
  // The centre of an element, a little off so that rounding to the script's decimals counts.
  std::pair<float, float> centreOf(const std::string& name) {
    const auto* n = rt().stage().find(name);
    if (n == nullptr) throw std::runtime_error("no element " + name);
    const auto b = n->stageBounds();
    return {b.x + b.w / 2 + 0.3333f, b.y + b.h / 2 + 0.6667f};
  }
  // Puts the screen, the clock and selected fields into one string, so a single comparison covers
  // them and a failure prints both sides. A field without a value shows as "?".
  std::string state() {
    std::string s = "screen " + game->main().screen() + " at " + std::to_string(rt().clock().now());
    for (const char* f : {"lev", "strloc", "adCnt", "adDisplay", "adTimer", "gamePauseVar",
                          "optionsVar", "soundVar", "overallTime"}) {
      s += std::string(" ") + f + "=" + game->main().field(f).value_or("?");
    }
    return s;
  }

  // Declaration order matters: profile must be built before platform, whose initialiser uses it.
  std::filesystem::path profile;
  platform::HeadlessPlatform platform;
  std::unique_ptr<app::Game> game;
};

TEST(RecorderTest, ASessionReplaysToTheSameGame) {
  GameRun live("live");
  std::ostringstream script;
  ScriptRecorder recorder(script, 7, std::cerr);
  GameInput input(live.rt(), nullptr, &recorder);
  // Real time arrives in uneven steps, as a window's loop turns.
  auto play = [&](engine::Millis ms) {
    // The steps run 7, 16, 25, 11, 20, 29 and so on. The min cuts the last one short, so the clock
    // advances by exactly ms in total.
    for (engine::Millis step = 7; ms > 0; step = step % 23 + 9) {
      live.rt().clock().advance(std::min(step, ms));
      ms -= std::min(step, ms);
    }
  };
  auto press = [&](const std::string& name) {
    const auto [x, y] = live.centreOf(name);
    // The pointer first stops 40 left of and 3 above the target, so the recording holds movement
    // and waits as well as the press itself.
    input.pointer(PointerKind::Move, x - 40, y - 3);
    play(31);
    input.pointer(PointerKind::Move, x, y);
    play(45);
    input.pointer(PointerKind::Down, x, y);
    play(88);
    input.pointer(PointerKind::Up, x, y);
  };
  play(3300);
  ASSERT_EQ(live.game->main().screen(), "playPage");
  press("play_btn");
  play(1700);
  // Time keeps arriving while the focus is away, so the replay must also reproduce how the game
  // behaves when deactivated.
  input.focus(false);
  play(4000);
  input.focus(true);
  play(35000);  // long enough for the idle cadence to ask for an advertisement
  press("levl1");
  play(2500);
  input.back();
  play(900);
  input.pointer(PointerKind::Move, 5, 5);
  const std::string want = live.state();

  GameRun replay("replay");
  std::ostringstream out, err;
  engine::ScriptRunner runner(replay.rt(), replay.game->scriptTarget(), replay.platform.log, out,
                              err);
  // The comparisons below mean something only if the script ran to its end, hence the assertion
  // with the runner's errors.
  ASSERT_EQ(runner.run(script.str(), "recorded.txt"), engine::ScriptRunner::Passed) << err.str();
  EXPECT_EQ(replay.state(), want) << script.str();
  EXPECT_EQ(replay.platform.log.lines(), live.platform.log.lines());
  // Equal end states alone would not show that the focus loss and the back key were recorded, so
  // the script's text is searched for them.
  EXPECT_NE(script.str().find("app deactivate"), std::string::npos);
  EXPECT_NE(script.str().find("key back"), std::string::npos);
  if (std::getenv("KEYHOLE_SHOW_RECORDING") != nullptr) std::cout << script.str();
}

TEST(RecorderTest, PressesOnThePlatformsOverlaysAreWrittenOffTheStage) {
  testing::PlatformFixture f;
  f.attach();
  std::ostringstream script;
  ScriptRecorder recorder(script, 1, std::cerr);
  GameInput input(*f.runtime, &f.overlays, &recorder);
  f.overlays.showBanner();
  // This point lies on the banner: the press and its release are written as -1 -1, while the later
  // press at 640, 300.25 keeps its real position.
  input.pointer(PointerKind::Down, 154, 690);
  f.runtime->clock().advance(120);
  input.pointer(PointerKind::Up, 154, 690);
  input.pointer(PointerKind::Down, 640, 300.25f);
  input.back();
  const std::string text = script.str();
  // Whatever the recorder writes ahead of the first pointer line is cut off, so the comparison
  // covers only the events.
  const std::string body = text.substr(text.find("pointer"));
  EXPECT_EQ(body,
            "pointer down -1 -1\nwait 120\npointer up -1 -1\npointer down 640 300.25\nkey back\n");
  EXPECT_EQ(f.opens(), 1u);  // the banner itself was pressed, all the same
  // Of the two presses only the one beside the banner reaches the game.
  EXPECT_EQ(f.gamePresses, 1);
}

TEST(RecorderTest, ARecordingThatCannotBeWrittenIsSaidOnceAndTheGameGoesOn) {
  // A stream without a buffer is in a failed state from the start, so both key presses below meet
  // the error, and just one message may result.
  std::ostream full(nullptr);  // every write fails, as on a full disk
  std::ostringstream err;
  ScriptRecorder recorder(full, 1, err);
  recorder.backKey(10);
  recorder.backKey(20);
  EXPECT_EQ(err.str(), "keyhole: the recording cannot be written; the game goes on without it\n");
}

}  // namespace
}  // namespace desktop

// The real game, headless, in a fresh profile, with the levels' classes registered: scripts and
// direct looks at the running room, through the same input path a player uses.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "app/Main.h"
#include "engine/script/ScriptRunner.h"
#include "engine/services/HeadlessPlatform.h"
#include "levels/Levels.h"
#include "room/Room.h"

namespace levels::testing {

class GameFixture {
 public:
  GameFixture()
      : profile_(
            std::filesystem::temp_directory_path() /
            ("keyhole-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++))),
        platform_((std::filesystem::create_directories(profile_), profile_), 1) {
    game_ = std::make_unique<app::Game>(app::GameOptions{}, platform_.services());
    levels::registerLevelClasses(game_->runtime().classes(), game_->main());
    runner_ = std::make_unique<engine::ScriptRunner>(game_->runtime(), game_->scriptTarget(),
                                                     platform_.log, out_, err_);
  }
  ~GameFixture() {
    runner_.reset();
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(profile_, ec);
  }

  // Runs script lines; the result is what the script runner says, with its messages.
  ::testing::AssertionResult run(const std::string& script) {
    err_.str("");
    const auto result = runner_->run(script, "inline.txt");
    if (result == engine::ScriptRunner::Passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << err_.str();
  }
  ::testing::AssertionResult runFile(const std::filesystem::path& file) {
    err_.str("");
    const auto result = runner_->runFile(file.string());
    if (result == engine::ScriptRunner::Passed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << err_.str();
  }

  // From the title screen into level 1, its first view shown.
  void startLevel1() {
    ASSERT_TRUE(run("frames 100\nwait 1000\npress play_btn\npress levl1\nexpect scene s1\n"));
  }

  room::Room& room() const {
    auto* r = game_->main().bgClip();
    if (r == nullptr) throw std::runtime_error("no room is running");
    return *r;
  }
  std::string field(const std::string& name) const {
    return room().field(name).value_or("?");
  }
  engine::VisualNode& at(const std::string& path) const {
    engine::VisualNode* n = room().element(path);
    if (n == nullptr) throw std::runtime_error("no element " + path);
    return *n;
  }
  std::string rootField(const std::string& name) const {
    return game_->main().field(name).value_or("?");
  }
  app::Game& game() {
    return *game_;
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }

  std::filesystem::path profile_;
  engine::HeadlessPlatform platform_;
  std::unique_ptr<app::Game> game_;
  std::ostringstream out_, err_;
  std::unique_ptr<engine::ScriptRunner> runner_;
};

}  // namespace levels::testing

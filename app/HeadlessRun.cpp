/*
 * Plays scripts against a game without a window and turns the outcome into an exit status. Each
 * script gets its own platform and its own Game, so nothing in memory passes from one walkthrough
 * to the next. In autoplay the first script that does not pass ends the run, and its status is
 * returned.
 */
#include "app/HeadlessRun.h"

#include <algorithm>
#include <iostream>

#include "app/DataFolders.h"
#include "app/Game.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"

namespace app {

namespace {

// One script in a game of its own, on the headless platform.
int runScript(const CommandLine& commandLine, const std::string& script) {
  // Declared before the game so that it is destroyed after it: the game uses its services, and the
  // report callback below refers to it.
  platform::HeadlessPlatform platform(profileFolder(commandLine), commandLine.seed);
  std::unique_ptr<Game> game;
  try {
    // Empty options mean the game's own data folder and content that counts as loaded. Only layout
    // errors are caught here; DataNotFound goes on to the caller.
    game = std::make_unique<Game>(GameOptions{}, platform.services());
  } catch (const engine::LayoutError& e) {
    std::cerr << e.what();
    return engine::ScriptRunner::ScriptError;
  }
  game->setServiceReports([&platform](const std::string& service, const std::string& what) {
    return platform.report(service, what);
  });
  engine::ScriptRunner runner(game->runtime(), game->scriptTarget(), platform.log, std::cout,
                              std::cerr);
  return runner.runFile(script);
}

}  // namespace

int runHeadless(const CommandLine& commandLine) {
  if (!commandLine.autoplay) return runScript(commandLine, commandLine.script);
  // Each walkthrough starts a game afresh, as a player starting the program would.
  for (const auto& script : walkthroughScripts()) {
    std::cout << "autoplay: " << script.string() << "\n";
    const auto result = runScript(commandLine, script.string());
    if (result != engine::ScriptRunner::Passed) return result;
  }
  return engine::ScriptRunner::Passed;
}

std::vector<std::filesystem::path> walkthroughScripts() {
  std::vector<std::filesystem::path> scripts;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(gameData().walkthroughs, ec)) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  // A directory is listed in no fixed order, so the paths are sorted first. The stable partition
  // keeps that order inside both groups: demo, level1, level2 becomes level1, level2, demo.
  std::sort(scripts.begin(), scripts.end());
  // The levels first, in order, then any demonstration.
  std::stable_partition(scripts.begin(), scripts.end(),
                        [](const auto& p) { return p.filename().string().rfind("level", 0) == 0; });
  return scripts;
}

}  // namespace app

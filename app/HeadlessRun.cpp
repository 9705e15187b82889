#include "app/HeadlessRun.h"

#include <algorithm>
#include <iostream>

#include "app/Game.h"
#include "engine/script/ScriptRunner.h"
#include "engine/services/HeadlessPlatform.h"

namespace app {

int runHeadless(const CommandLine& commandLine) {
  engine::HeadlessPlatform platform(profileFolder(commandLine), commandLine.seed);
  std::unique_ptr<Game> game;
  try {
    game = std::make_unique<Game>(GameOptions{}, platform.services());
  } catch (const engine::LayoutError& e) {
    std::cerr << e.what();
    return engine::ScriptRunner::ScriptError;
  }
  game->setServiceReports([&platform](const std::string& service, const std::string& what) {
    if (service == "ads2" && (what == "shown" || what == "hidden")) {
      platform.videoAds.report(what == "shown");
      return true;
    }
    if (service == "rating" && what == "rated") {
      platform.rating.setRated(true);
      return true;
    }
    return false;
  });
  engine::ScriptRunner runner(game->runtime(), game->scriptTarget(), platform.log, std::cout,
                              std::cerr);
  if (!commandLine.autoplay) return runner.runFile(commandLine.script);
  for (const auto& script : walkthroughScripts()) {
    std::cout << "autoplay: " << script.string() << "\n";
    const auto result = runner.runFile(script.string());
    if (result != engine::ScriptRunner::Passed) return result;
  }
  return engine::ScriptRunner::Passed;
}

std::vector<std::filesystem::path> walkthroughScripts() {
  std::vector<std::filesystem::path> scripts;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(KEYHOLE_WALKTHROUGH_DIR, ec)) {
    if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
  }
  std::sort(scripts.begin(), scripts.end());
  // The levels first, in order, then any demonstration.
  std::stable_partition(scripts.begin(), scripts.end(),
                        [](const auto& p) { return p.filename().string().rfind("level", 0) == 0; });
  return scripts;
}

}  // namespace app

// Entry point: headless script runs go to the app, everything with a window to the desktop.
#include <iostream>

#include "app/CommandLine.h"
#include "app/DataFolders.h"
#include "app/HeadlessRun.h"
#include "app/WinnableRun.h"
#include "desktop/DesktopMain.h"
#include "engine/script/ScriptRunner.h"

int main(int argc, char** argv) {
  const auto commandLine = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!commandLine.error.empty()) {
    std::cerr << "keyhole: " << commandLine.error << "\n" << app::usage();
    return 2;
  }
  if (commandLine.help) {
    std::cout << app::usage() << "\n" << engine::ScriptRunner::help() << "\n";
    return 0;
  }
  if (!commandLine.checkWinnable.empty()) return app::checkWinnable(commandLine);
  if (commandLine.headless && !commandLine.record.empty()) {
    std::cerr << "keyhole: --record writes what a player does in the window; not with --headless\n";
    return 2;
  }
  try {
    app::gameData();
  } catch (const app::DataNotFound& e) {
    std::cerr << "keyhole: " << e.what() << "\n";
    return 1;
  }
  if (commandLine.headless && commandLine.screenshot.empty()) return app::runHeadless(commandLine);
  return desktop::run(commandLine);
}

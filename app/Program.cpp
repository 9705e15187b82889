/*
 * Carries a command line through a fixed series of checks to one of its runs, and turns each
 * outcome into an exit status. Parse errors and help end it first, then the winnability check,
 * which needs neither a front end nor the game data looked up here. What is left goes to the
 * headless runner or to the given front end.
 */
#include "app/Program.h"

#include <iostream>

#include "app/DataFolders.h"
#include "app/HeadlessRun.h"
#include "app/WinnableRun.h"
#include "engine/script/ScriptRunner.h"

namespace app {
namespace {

// Exit status of a command line that cannot be carried out.
constexpr int kUsageError = 2;

// What the headless program cannot do, said in one line; empty when it can.
std::string notWithoutDrawing(const CommandLine& c) {
  if (!c.screenshot.empty()) {
    return "--screenshot draws the stage, and this build has no drawing; run the script without "
           "it, or use keyhole, the desktop program";
  }
  if (!c.record.empty()) {
    return "--record writes what a player does in the window, and this build has no window";
  }
  // With neither a script nor autoplay, only a player in a window could drive the game.
  if (c.windowed || (c.script.empty() && !c.autoplay)) {
    return "this build has no window: give --script FILE, --autoplay or --check-winnable LEVEL, "
           "or use keyhole, the desktop program";
  }
  return {};
}

}  // namespace

int runProgram(const std::vector<std::string>& args, const DrawnRun& drawn) {
  auto commandLine = parseCommandLine(args);
  if (!commandLine.error.empty()) {
    std::cerr << "keyhole: " << commandLine.error << "\n" << usage();
    return kUsageError;
  }
  if (commandLine.help) {
    std::cout << usage() << "\n" << engine::ScriptRunner::help() << "\n";
    return 0;
  }
  if (!commandLine.checkWinnable.empty()) return checkWinnable(commandLine);
  if (!drawn) {
    if (const auto why = notWithoutDrawing(commandLine); !why.empty()) {
      std::cerr << "keyhole: " << why << "\n";
      return kUsageError;
    }
    // Past this point an empty `drawn` can't be called: a screenshot was refused above, so the
    // headless branch at the end takes the run.
    commandLine.headless = true;
  }
  if (commandLine.headless && !commandLine.record.empty()) {
    std::cerr << "keyhole: --record writes what a player does in the window; not with --headless\n";
    return kUsageError;
  }
  try {
    // Called early for its exception alone; the result is dropped.
    gameData();
  } catch (const DataNotFound& e) {
    std::cerr << "keyhole: " << e.what() << "\n";
    return 1;
  }
  // A headless run with a screenshot still goes to `drawn`, because the picture has to be drawn.
  if (commandLine.headless && commandLine.screenshot.empty()) return runHeadless(commandLine);
  return drawn(commandLine);
}

}  // namespace app

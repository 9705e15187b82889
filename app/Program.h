// The game's command line carried out: what every build does (scripts, the walkthroughs and the
// winnability check, headless), and what only a build that draws adds (a window, a screenshot).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// A window, or a screenshot of a script; returns the exit status.
using DrawnRun = std::function<int(const CommandLine&)>;

// Runs the program on its arguments (without the program's name) and returns the exit status.
// `drawn` is the desktop front end; without it (the headless program) everything is headless,
// and what needs drawing says that this build has none.
int runProgram(const std::vector<std::string>& args, const DrawnRun& drawn);

}  // namespace app

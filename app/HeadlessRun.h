// Runs the game headless: a script, or the built-in walkthroughs.
#pragma once

#include <filesystem>
#include <vector>

#include "app/CommandLine.h"

namespace app {

// Exit status as the script runner's: 0 passed, 1 an expectation failed, 2 script error.
int runHeadless(const CommandLine& commandLine);

// The built-in walkthrough scripts, levels first and in order.
std::vector<std::filesystem::path> walkthroughScripts();

}  // namespace app

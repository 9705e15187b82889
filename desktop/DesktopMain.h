// The desktop front end: a window showing the game, or an offscreen screenshot of a script.
#pragma once

#include "app/CommandLine.h"

namespace desktop {

// Runs the game in a window (or, with --screenshot, offscreen); returns the exit status.
int run(const app::CommandLine& commandLine);

}  // namespace desktop

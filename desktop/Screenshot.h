// --screenshot: a script run headless, then a PNG of the stage as it ends.
#pragma once

#include "app/CommandLine.h"
#include "app/Game.h"

namespace desktop {

// Exit status as the script runner's; 2 also when the picture cannot be written.
int runScreenshot(const app::CommandLine& commandLine);

// Draws the game's stage offscreen at w x h and writes it as PNG; false with a message.
bool writeScreenshot(app::Game& game, int w, int h, const std::string& path, std::string& error);

}  // namespace desktop

#include "desktop/Screenshot.h"

#include <iostream>

#include "desktop/OffscreenCanvas.h"
#include "desktop/ScriptReports.h"
#include "desktop/StageRenderer.h"
#include "engine/script/ScriptRunner.h"

namespace desktop {

bool writeScreenshot(app::Game& game, int w, int h, const std::string& path, std::string& error) {
  SvgLibrary svg(game.assetDir() / "art", std::cerr);
  TextRasterizer text;
  OffscreenCanvas canvas(w, h);
  if (!canvas.ok()) {
    error = std::string("cannot draw offscreen: ") + SDL_GetError();
    return false;
  }
  TextureCache cache(canvas.renderer(), 512u << 20);
  StageRenderer renderer(canvas.renderer(), svg, text, cache,
                         [&game] { return game.languageTag(); });
  renderer.draw(game.runtime().stage(), w, h);
  Raster image = canvas.snapshot();
  return writePng(image.get(), path, error);
}

int runScreenshot(const app::CommandLine& commandLine) {
  engine::HeadlessPlatform platform(app::profileFolder(commandLine), commandLine.seed);
  std::unique_ptr<app::Game> game;
  try {
    game = std::make_unique<app::Game>(app::GameOptions{}, platform.services());
  } catch (const engine::LayoutError& e) {
    std::cerr << e.what();
    return engine::ScriptRunner::ScriptError;
  }
  wireScriptReports(*game, platform);
  engine::ScriptRunner runner(game->runtime(), game->scriptTarget(), platform.log, std::cout,
                              std::cerr);
  const auto result = runner.runFile(commandLine.script);
  // The picture is written however the script ended: it shows where it stopped.
  std::string error;
  if (!writeScreenshot(*game, commandLine.width, commandLine.height, commandLine.screenshot,
                       error)) {
    std::cerr << "keyhole: " << error << "\n";
    return result != engine::ScriptRunner::Passed ? result : engine::ScriptRunner::ScriptError;
  }
  return result;
}

}  // namespace desktop

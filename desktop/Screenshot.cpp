/*
 * Runs a script without a window and saves the stage as it stands at the end. runScreenshot builds
 * the game on a headless platform, connects the script's service reports, runs the script and then
 * calls writeScreenshot, which renders one frame offscreen with its own art library and cache. The
 * exit status is the script's unless only the picture failed.
 */
#include "desktop/Screenshot.h"

#include <cstdlib>
#include <functional>
#include <iostream>

#include "desktop/OffscreenCanvas.h"
#include "desktop/ScriptReports.h"
#include "desktop/StageRenderer.h"
#include "engine/script/ScriptRunner.h"

namespace desktop {
namespace {

// With KEYHOLE_OUTLINE_PRESSABLE set, every shown element with the hand cursor gets a red frame,
// so a look at a screenshot tells whether each pressable place lies over what it stands for.
void outlinePressable(SDL_Renderer* r, engine::VisualNode& stage, int w, int h) {
  const float sx = static_cast<float>(w) / engine::Runtime::kStageWidth;
  const float sy = static_cast<float>(h) / engine::Runtime::kStageHeight;
  SDL_SetRenderDrawColor(r, 230, 30, 30, 255);
  std::function<void(engine::VisualNode&)> visit = [&](engine::VisualNode& n) {
    // Returning here skips the children too, since a hidden parent hides its whole subtree.
    if (!n.visible()) return;
    if (n.handCursor() && n.visibleOnStage()) {
      const engine::Box b = n.stageBounds();
      // Three one-pixel frames, each a pixel further in, make a border three pixels thick: for k =
      // 2 the corner moves in by 2 and the size shrinks by 4.
      for (int k = 0; k < 3; ++k) {
        const SDL_FRect f{b.x * sx + k, b.y * sy + k, b.w * sx - 2 * k, b.h * sy - 2 * k};
        SDL_RenderDrawRectF(r, &f);
      }
    }
    for (const auto& c : n.children()) visit(*c);
  };
  visit(stage);
}

}  // namespace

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
  // Drawn after the stage and before the snapshot, so the frames lie on top and end up in the
  // picture.
  if (std::getenv("KEYHOLE_OUTLINE_PRESSABLE") != nullptr) {
    outlinePressable(canvas.renderer(), game.runtime().stage(), w, h);
  }
  Raster image = canvas.snapshot();
  return writePng(image.get(), path, error);
}

int runScreenshot(const app::CommandLine& commandLine) {
  platform::HeadlessPlatform platform(app::profileFolder(commandLine), commandLine.seed);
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
    // A script that failed keeps its own status; only a passed one is turned into an error by the
    // missing picture.
    return result != engine::ScriptRunner::Passed ? result : engine::ScriptRunner::ScriptError;
  }
  return result;
}

}  // namespace desktop

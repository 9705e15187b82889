// What the desktop benchmarks share: a game brought to a screen by a script, and a hidden
// window with the GL renderer (SDL's offscreen driver unless another is named).
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "desktop/ScriptReports.h"
#include "desktop/StageRenderer.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"

namespace desktop::bench {

// Scripts that bring the game to the screens measured.
inline constexpr const char* kTitleWithLanguages = "frames 100\nwait 1000\nover combobox\n";
inline constexpr const char* kLevelSelect = "frames 100\nwait 1000\npress play_btn\nwait 1500\n";
inline constexpr const char* kLevel1 =
    "frames 100\nwait 1000\npress play_btn\nwait 1500\npress levl1\nwait 1500\n";

// The output sizes measured: 720p, 1440p and 4K, as benchmark arguments (width, height).
inline constexpr int kSizes[][2] = {{1280, 720}, {2560, 1440}, {3840, 2160}};
inline void atEachSize(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h"});
  for (const auto& s : kSizes) b->Args({s[0], s[1]});
}
// The same, each size with frames drawn whole (composed 0) and composed (1), as the game does.
inline void atEachSizeWholeAndComposed(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "composed"});
  for (const auto& s : kSizes) {
    for (int composed : {0, 1}) b->Args({s[0], s[1], composed});
  }
}

struct BenchGame {
  BenchGame()
      : profile(std::filesystem::temp_directory_path() /
                ("keyhole-bench-" + std::to_string(getpid()))),
        platform(profile, 1),
        game(app::GameOptions{}, platform.services()) {
    wireScriptReports(game, platform);
  }
  ~BenchGame() {
    std::error_code ec;
    std::filesystem::remove_all(profile, ec);
  }
  // Runs a script; the error text when it did not pass.
  std::string run(const std::string& script) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(game.runtime(), game.scriptTarget(), platform.log, out, err);
    return runner.run(script, "bench") == engine::ScriptRunner::Passed ? "" : err.str();
  }

  std::filesystem::path profile;
  platform::HeadlessPlatform platform;
  app::Game game;
};

struct GlOutput {
  GlOutput(int w, int h) : w(w), h(h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
  }
  ~GlOutput() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::string name() const {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
  }
  // Waits for the drawing to be done (reading a pixel back), then shows it.
  void finish() const {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderPresent(renderer);
  }

  int w, h;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Brings the game to a screen and checks the output can draw; on failure the benchmark is
// skipped with the reason and false is returned.
inline bool ready(benchmark::State& state, BenchGame& game, const char* script,
                  const GlOutput& out) {
  if (auto error = game.run(script); !error.empty()) {
    state.SkipWithError(error.c_str());
    return false;
  }
  if (out.renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    return false;
  }
  return true;
}

// The drawing parts for one output, made afresh when caches are to start cold.
// With `threads`, first-met art is rasterised on that many worker threads, as in the game;
// `budget` bounds its textures (by default, everything is kept). Frames are composed, as in
// the game.
struct Drawing {
  Drawing(app::Game& game, SDL_Renderer* renderer, TextRasterizer& text, int threads = 0,
          std::uint64_t budget = 1ull << 30)
      : svg(game.assetDir() / "art", quiet),
        cache(renderer, budget),
        stage(renderer, svg, text, cache, [&game] { return game.languageTag(); }) {
    stage.setComposed(true);
    if (threads > 0) {
      pool = std::make_unique<RasterPool>(svg.artDir(), svg.reports(), threads);
      stage.setPool(pool.get());
    }
  }
  std::ostringstream quiet;  // missing art is the art's business, not the benchmark's
  SvgLibrary svg;
  std::unique_ptr<RasterPool> pool;
  TextureCache cache;
  StageRenderer stage;
};

}  // namespace desktop::bench

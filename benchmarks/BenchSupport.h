// What the desktop benchmarks share: a game brought to a screen by a script, and a hidden
// window drawn as the game draws it, by the software renderer into the window's surface, or by
// the GL renderer (SDL's offscreen driver unless another is named).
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
#include "desktop/Presenter.h"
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
// Each size with the window's surface (gl 0) and with the GL renderer (gl 1).
inline void atEachSizeBothPresenters(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "gl"});
  for (const auto& s : kSizes) {
    for (int gl : {0, 1}) b->Args({s[0], s[1], gl});
  }
}
// Each size composed on the window's surface, as the game draws (composed 1, gl 0), and with
// the GL renderer drawn whole (composed 0) and composed in a texture (composed 1).
inline void atEachSizeWholeAndComposed(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "composed", "gl"});
  for (const auto& s : kSizes) {
    b->Args({s[0], s[1], 1, 0});
    for (int composed : {0, 1}) b->Args({s[0], s[1], composed, 1});
  }
}
inline Presenter presenterOf(std::int64_t gl) {
  return gl != 0 ? Presenter::Gl : Presenter::Surface;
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

struct Output {
  Output(int w, int h, Presenter wanted) : w(w), h(h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window = SDL_CreateWindow("bench", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window != nullptr) renderer = createPresenter(window, wanted, presenter);
    // Measured as asked or not at all.
    if (renderer != nullptr && presenter != wanted) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
      SDL_SetError("the %s presenter cannot be had here",
                   wanted == Presenter::Gl ? "GL" : "surface");
    }
  }
  ~Output() {
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::string name() const {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
  }
  bool keepsLastFrame() const {
    return presenter == Presenter::Surface;
  }
  // Waits for the drawing to be done (with GL, reading a pixel back), then shows it.
  void finish(const StageRenderer& stage) const {
    if (presenter == Presenter::Gl) {
      Uint32 pixel = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }
    presentFrame(window, renderer, presenter, stage.changed());
  }

  int w, h;
  Presenter presenter = Presenter::Surface;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Brings the game to a screen and checks the output can draw; on failure the benchmark is
// skipped with the reason and false is returned.
inline bool ready(benchmark::State& state, BenchGame& game, const char* script, const Output& out) {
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
  Drawing(app::Game& game, SDL_Renderer* renderer, bool outputKeepsFrame, TextRasterizer& text,
          int threads = 0, std::uint64_t budget = 1ull << 30)
      : svg(game.assetDir() / "art", quiet),
        cache(renderer, budget),
        stage(renderer, svg, text, cache, [&game] { return game.languageTag(); }) {
    stage.setOutputKeepsFrame(outputKeepsFrame);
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

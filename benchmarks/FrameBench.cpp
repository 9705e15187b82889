// Composing a frame with every picture already a texture: the cost of each frame in play,
// and of a loop turn in which nothing changed.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "desktop/GameInput.h"
#include "desktop/Session.h"
#include "desktop/Window.h"

namespace desktop::bench {
namespace {

// state.range(0) x state.range(1): the output's size in pixels.
void frame(benchmark::State& state, const char* script) {
  BenchGame g;
  GlOutput out(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!ready(state, g, script, out)) return;
  TextRasterizer text;
  Drawing d(g.game, out.renderer, text);
  auto& stage = g.game.runtime().stage();
  d.stage.draw(stage, out.w, out.h);  // every texture made once, before timing
  out.finish();
  const auto uploads = d.cache.uploads();
  for (auto _ : state) {
    d.stage.draw(stage, out.w, out.h);
    out.finish();
  }
  state.counters["draws"] = d.stage.stats().draws;
  state.counters["elements"] = d.stage.stats().nodes;
  state.counters["uploads"] = static_cast<double>(d.cache.uploads() - uploads);
  state.SetLabel(out.name());
}

BENCHMARK_CAPTURE(frame, title_with_language_list, kTitleWithLanguages)
    ->Apply(atEachSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, level_select, kLevelSelect)
    ->Apply(atEachSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, level1_room, kLevel1)->Apply(atEachSize)->Unit(benchmark::kMillisecond);

// One turn of the window's loop on a screen where nothing moves: no frame is drawn.
void idleTurn(benchmark::State& state) {
  BenchGame g;
  if (auto error = g.run(kLevelSelect); !error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  std::string error;
  auto window = Window::open(false, error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  TextRasterizer text;
  Drawing d(g.game, window->renderer(), text);
  GameInput input(g.game.runtime(), nullptr, nullptr);
  Session session(*window, g.game.runtime(), d.stage, input);
  session.drawIfChanged();
  const auto before = session.framesDrawn();
  for (auto _ : state) session.turn(0);
  state.counters["frames"] = static_cast<double>(session.framesDrawn() - before);
  session.quit();
}

BENCHMARK(idleTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace desktop::bench

BENCHMARK_MAIN();

// Composing a frame with every picture already a texture: the cost of each frame in play (the
// same frame again, and one in which a piece has moved), and of a
// loop turn in which nothing changed. The CPU column counts every thread of the process: under
// a software GL the driver's threads fill the pixels. With SDL_VIDEODRIVER=x11 and a DISPLAY,
// frames are sent to a real (or virtual) X server.
#include <benchmark/benchmark.h>

#include <functional>

#include "BenchSupport.h"
#include "desktop/GameInput.h"
#include "desktop/Session.h"
#include "desktop/Window.h"

namespace desktop::bench {
namespace {

// Frames of a screen; between two frames `between(i)` changes the tree (or leaves it).
// state.range(0) x state.range(1): the output's size in pixels; state.range(2): composed;
// state.range(3): the GL renderer (else the window's surface).
void frames(benchmark::State& state, const char* script,
            const std::function<void(app::Game&, int)>& between) {
  BenchGame g;
  Output out(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             presenterOf(state.range(3)));
  if (!ready(state, g, script, out)) return;
  TextRasterizer text;
  Drawing d(g.game, out.renderer, out.keepsLastFrame(), text);
  d.stage.setComposed(state.range(2) != 0);
  auto& stage = g.game.runtime().stage();
  for (int i = 0; i < 2; ++i) {  // every texture made once, before timing
    between(g.game, i);
    d.stage.draw(stage, out.w, out.h);
    out.finish(d.stage);
  }
  const auto uploads = d.cache.uploads();
  double redrawn = 0;
  int i = 0;
  for (auto _ : state) {
    between(g.game, i++);
    d.stage.draw(stage, out.w, out.h);
    out.finish(d.stage);
    redrawn += d.stage.stats().redrawn;
  }
  state.counters["draws"] = d.stage.stats().draws;
  state.counters["elements"] = d.stage.stats().nodes;
  state.counters["uploads"] = static_cast<double>(d.cache.uploads() - uploads);
  // Places drawn again per composed frame (-1: all of it).
  state.counters["redrawn"] = i > 0 ? redrawn / i : 0;
  state.SetLabel(out.name());
}

void frame(benchmark::State& state, const char* script) {
  frames(state, script, [](app::Game&, int) {});
}

// One piece moves a little each frame, as a tween moves it: the play button, under the list.
void movingFrame(benchmark::State& state) {
  frames(state, kTitleWithLanguages, [](app::Game& game, int i) {
    if (auto* button = game.runtime().stage().find("play_btn")) button->setX(640 + i % 8);
  });
}

BENCHMARK_CAPTURE(frame, title_with_language_list, kTitleWithLanguages)
    ->Apply(atEachSizeWholeAndComposed)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(movingFrame)
    ->Apply(atEachSizeWholeAndComposed)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, level_select, kLevelSelect)
    ->Apply(atEachSizeWholeAndComposed)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, level1_room, kLevel1)
    ->Apply(atEachSizeWholeAndComposed)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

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
  Drawing d(g.game, window->renderer(), window->keepsLastFrame(), text);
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

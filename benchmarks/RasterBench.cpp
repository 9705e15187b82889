// The first time a screen is drawn: every picture parsed, rasterised and uploaded, every text
// laid out (fonts already loaded).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

namespace desktop::bench {
namespace {

// state.range(0) x state.range(1): the output's size; state.range(2): worker threads
// rasterising (0: all on the drawing thread).
void firstDraw(benchmark::State& state, const char* script) {
  BenchGame g;
  Output out(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             Presenter::Surface);
  if (!ready(state, g, script, out)) return;
  TextRasterizer text;
  {
    Drawing warm(g.game, out.renderer, out.keepsLastFrame(),
                 text);  // fonts loaded once, as after start
    warm.stage.draw(g.game.runtime().stage(), out.w, out.h);
  }
  double uploads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Drawing d(g.game, out.renderer, out.keepsLastFrame(), text, static_cast<int>(state.range(2)));
    state.ResumeTiming();
    d.stage.draw(g.game.runtime().stage(), out.w, out.h);
    out.finish(d.stage);
    uploads = static_cast<double>(d.cache.uploads());
  }
  state.counters["textures"] = uploads;
}

// Each size on the drawing thread alone and with the game's pool.
void sizesAndThreads(benchmark::internal::Benchmark* b) {
  b->ArgNames({"w", "h", "threads"});
  for (const auto& s : kSizes) {
    for (int threads : {0, RasterPool::defaultThreads()}) b->Args({s[0], s[1], threads});
  }
}

BENCHMARK_CAPTURE(firstDraw, title_with_language_list, kTitleWithLanguages)
    ->Apply(sizesAndThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(firstDraw, level_select, kLevelSelect)
    ->Apply(sizesAndThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(firstDraw, level1_room, kLevel1)
    ->Apply(sizesAndThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace desktop::bench

BENCHMARK_MAIN();

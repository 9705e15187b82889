// The first time a screen is drawn: every picture parsed, rasterised and uploaded, every text
// laid out (fonts already loaded).
#include <benchmark/benchmark.h>

#include "BenchSupport.h"

namespace desktop::bench {
namespace {

// state.range(0): worker threads rasterising (0: all on the drawing thread).
void firstDraw(benchmark::State& state, const char* script) {
  BenchGame g;
  GlOutput out(1280, 720);
  if (!ready(state, g, script, out)) return;
  TextRasterizer text;
  {
    Drawing warm(g.game, out.renderer, text);  // fonts loaded once, as after start
    warm.stage.draw(g.game.runtime().stage(), out.w, out.h);
  }
  double uploads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Drawing d(g.game, out.renderer, text, static_cast<int>(state.range(0)));
    state.ResumeTiming();
    d.stage.draw(g.game.runtime().stage(), out.w, out.h);
    out.finish();
    uploads = static_cast<double>(d.cache.uploads());
  }
  state.counters["textures"] = uploads;
}

const int kThreads = RasterPool::defaultThreads();
BENCHMARK_CAPTURE(firstDraw, title_with_language_list, kTitleWithLanguages)
    ->Arg(0)
    ->Arg(kThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(firstDraw, level_select, kLevelSelect)
    ->Arg(0)
    ->Arg(kThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(firstDraw, level1_room, kLevel1)
    ->Arg(0)
    ->Arg(kThreads)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace desktop::bench

BENCHMARK_MAIN();

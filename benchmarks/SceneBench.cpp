// Entering a scene of a room: the game's own work, then with its frame drawn from cached art,
// then the first entry, which rasterises the scene's art.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Main.h"
#include "room/Room.h"

namespace desktop::bench {
namespace {

// Two scenes of the running room to go between: the one shown and the next labelled one.
bool twoScenes(BenchGame& g, room::Room*& room, std::string& a, std::string& b) {
  room = g.game.main().bgClip();
  if (room == nullptr) return false;
  a = room->scene();
  const auto* node = g.game.main().roomNode();
  for (const auto& s : node->symbol().states) {
    if (!s.label.empty() && s.label != a && s.label != "startpage") {
      b = s.label;
      return true;
    }
  }
  return false;
}

enum class Measure { GameOnly, CachedFrame, FirstFrame };

void sceneEntry(benchmark::State& state, Measure measure) {
  BenchGame g;
  room::Room* room = nullptr;
  std::string a, b;
  if (auto error = g.run(kLevel1); !error.empty() || !twoScenes(g, room, a, b)) {
    state.SkipWithError(error.empty() ? "no room with two scenes" : error.c_str());
    return;
  }
  GlOutput out(1280, 720);
  TextRasterizer text;
  auto drawing = std::make_unique<Drawing>(g.game, out.renderer, text);
  auto& rt = g.game.runtime();
  auto enter = [&](const std::string& scene) {
    room->goTo(scene);
    rt.clock().runDue();
    rt.releaseRemoved();
  };
  // Both scenes drawn once: fonts and, for the cached case, every texture.
  for (const auto& s : {b, a}) {
    enter(s);
    drawing->stage.draw(rt.stage(), out.w, out.h);
  }
  bool toB = true;
  for (auto _ : state) {
    if (measure == Measure::FirstFrame) {
      state.PauseTiming();
      drawing = std::make_unique<Drawing>(g.game, out.renderer, text, RasterPool::defaultThreads());
      state.ResumeTiming();
    }
    enter(toB ? b : a);
    if (measure != Measure::GameOnly) {
      drawing->stage.draw(rt.stage(), out.w, out.h);
      out.finish();
    }
    toB = !toB;
  }
  state.SetLabel(a + " <-> " + b);
}

BENCHMARK_CAPTURE(sceneEntry, game_work, Measure::GameOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sceneEntry, with_cached_frame, Measure::CachedFrame)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneEntry, first_with_rasterising, Measure::FirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace desktop::bench

BENCHMARK_MAIN();

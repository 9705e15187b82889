// Entering a scene of a room: the game's own work, then with its frame drawn from cached art,
// then the first entry, which rasterises the scene's art, and going back to a scene just seen
// with the window's own texture budget for that size.
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/Main.h"
#include "desktop/ArtBudget.h"
#include "room/Room.h"

namespace desktop::bench {
namespace {

// Two scenes of the running room to go between: the one shown and the next labelled one.
bool twoScenes(BenchGame& g, room::Room*& room, std::string& a, std::string& b) {
  room = g.game.main().currentRoom();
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

enum class Measure { GameOnly, CachedFrame, FirstFrame, BackWithBudget };

void sceneEntry(benchmark::State& state, Measure measure) {
  BenchGame g;
  room::Room* room = nullptr;
  std::string a, b;
  if (auto error = g.run(kLevel1); !error.empty() || !twoScenes(g, room, a, b)) {
    state.SkipWithError(error.empty() ? "no room with two scenes" : error.c_str());
    return;
  }
  Output out(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             presenterOf(state.range(2)));
  TextRasterizer text;
  auto drawing = measure == Measure::BackWithBudget
                     ? std::make_unique<Drawing>(g.game, out.renderer, out.keepsLastFrame(), text,
                                                 RasterPool::defaultThreads(),
                                                 artBudget(out.w, out.h).textures)
                     : std::make_unique<Drawing>(g.game, out.renderer, out.keepsLastFrame(), text);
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
  const auto uploadsBefore = drawing->cache.uploads();
  for (auto _ : state) {
    if (measure == Measure::FirstFrame) {
      state.PauseTiming();
      drawing = std::make_unique<Drawing>(g.game, out.renderer, out.keepsLastFrame(), text,
                                          RasterPool::defaultThreads());
      state.ResumeTiming();
    }
    enter(toB ? b : a);
    if (measure != Measure::GameOnly) {
      drawing->stage.draw(rt.stage(), out.w, out.h);
      out.finish(drawing->stage);
    }
    toB = !toB;
  }
  // Textures made per entry: 0 when going back finds everything still cached.
  if (measure == Measure::BackWithBudget || measure == Measure::CachedFrame) {
    state.counters["uploads"] = static_cast<double>(drawing->cache.uploads() - uploadsBefore) /
                                static_cast<double>(state.iterations());
  }
  state.SetLabel(a + " <-> " + b);
}

BENCHMARK_CAPTURE(sceneEntry, game_work, Measure::GameOnly)
    ->ArgNames({"w", "h", "gl"})
    ->Args({1280, 720, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sceneEntry, with_cached_frame, Measure::CachedFrame)
    ->Apply(atEachSizeBothPresenters)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneEntry, first_with_rasterising, Measure::FirstFrame)
    ->Apply(atEachSizeBothPresenters)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(sceneEntry, back_with_budget, Measure::BackWithBudget)
    ->Apply(atEachSizeBothPresenters)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace desktop::bench

BENCHMARK_MAIN();

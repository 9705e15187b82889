#include "desktop/ArtPrefetch.h"

#include <sstream>

#include "desktop/ContentLoader.h"
#include "desktop/RasterPool.h"
#include "desktop/StageRenderer.h"
#include "desktop/SvgLibrary.h"
#include "engine/Runtime.h"

namespace desktop {

ArtPrefetch::ArtPrefetch(std::filesystem::path assetDir, std::string symbol, int w, int h) {
  thread_ = std::thread([this, assetDir = std::move(assetDir), symbol = std::move(symbol), w, h] {
    // Its own layout and documents: nothing here is shared with the main thread until take().
    engine::Layout layout;
    layout.loadFolder(assetDir / "layout");
    // Nothing is drawn from layouts that do not hold together; the game's start says why.
    try {
      layout.validate();
    } catch (const engine::LayoutError&) {
      return;
    }
    const double kx = w / static_cast<double>(engine::Runtime::kStageWidth);
    const double ky = h / static_cast<double>(engine::Runtime::kStageHeight);
    std::vector<ArtJob> jobs;
    for (const auto& item :
         planContent(layout, {{symbol, true}}, [](const std::string&) { return 1; })) {
      jobs.push_back(ArtJob{item.art, StageRenderer::rasterSize(item.w, kx, 1),
                            StageRenderer::rasterSize(item.h, ky, 1)});
    }
    // Problems with the art are the renderer's to report, once, on the main thread.
    std::ostringstream quiet;
    SvgLibrary svg(assetDir / "art", quiet);
    // On workers of their own, a large picture in bands, as the game rasterises a scene: the
    // first frame waits for all of it.
    RasterPool pool(svg.artDir(), svg.reports(), RasterPool::defaultThreads());
    pool.rasterize(
        jobs,
        [&](size_t i, Raster r) {
          if (r) rasters_[StageRenderer::artKey(jobs[i].art, jobs[i].w, jobs[i].h)] = std::move(r);
        },
        [&svg](const std::string& art) { return svg.layered(art); });
  });
}

ArtPrefetch::~ArtPrefetch() {
  if (thread_.joinable()) thread_.join();
}

std::map<std::string, Raster> ArtPrefetch::take() {
  if (thread_.joinable()) thread_.join();
  return std::move(rasters_);
}

}  // namespace desktop

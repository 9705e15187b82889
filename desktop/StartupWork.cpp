#include "desktop/StartupWork.h"

#include <sstream>

#include "desktop/ContentLoader.h"
#include "desktop/RasterPool.h"
#include "desktop/StageRenderer.h"
#include "desktop/SvgLibrary.h"
#include "engine/Runtime.h"

namespace desktop {

StartupWork::StartupWork(std::filesystem::path assetDir, std::vector<std::string> createdByName,
                         std::string symbol, std::optional<OutputSize> guess, bool straightAlpha) {
  thread_ =
      std::thread([this, assetDir = std::move(assetDir), createdByName = std::move(createdByName),
                   symbol = std::move(symbol), guess,
                   straightAlpha] { work(assetDir, createdByName, symbol, guess, straightAlpha); });
}

StartupWork::~StartupWork() {
  {
    std::lock_guard lock(mutex_);
    abandoned_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void StartupWork::outputSize(OutputSize size) {
  {
    std::lock_guard lock(mutex_);
    size_ = size;
  }
  changed_.notify_all();
}

std::shared_ptr<const engine::Layout> StartupWork::layout(std::string& errors) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return layoutRead_; });
  errors = layoutErrors_;
  return layout_;
}

std::map<std::string, ReadyRaster> StartupWork::take() {
  if (thread_.joinable()) thread_.join();
  return std::move(rasters_);
}

void StartupWork::work(const std::filesystem::path& assetDir,
                       const std::vector<std::string>& createdByName, const std::string& symbol,
                       std::optional<OutputSize> guess, bool straightAlpha) {
  std::shared_ptr<engine::Layout> layout = std::make_shared<engine::Layout>();
  std::string errors;
  try {
    layout->loadFolder(assetDir / "layout");
    layout->validate(createdByName);
  } catch (const engine::LayoutError& e) {
    errors = e.what();
    layout.reset();
  }
  {
    std::lock_guard lock(mutex_);
    layoutRead_ = true;
    layout_ = layout;
    layoutErrors_ = errors;
  }
  changed_.notify_all();
  // Nothing is drawn from layouts that do not hold together; the start says why.
  if (!layout) return;
  std::optional<OutputSize> drawnFor;
  if (guess) {
    rasterize(assetDir, *layout, symbol, *guess, straightAlpha);
    drawnFor = guess;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return size_ || abandoned_; });
  if (!size_ || size_ == drawnFor) return;
  const OutputSize size = *size_;
  lock.unlock();
  rasters_.clear();
  rasterize(assetDir, *layout, symbol, size, straightAlpha);
}

void StartupWork::rasterize(const std::filesystem::path& assetDir, const engine::Layout& layout,
                            const std::string& symbol, OutputSize size, bool straightAlpha) {
  const double kx = size.w / static_cast<double>(engine::Runtime::kStageWidth);
  const double ky = size.h / static_cast<double>(engine::Runtime::kStageHeight);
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
        if (!r) return;
        // Here, not on the main thread, which waits for all of it before the first frame.
        rasters_[StageRenderer::artKey(jobs[i].art, jobs[i].w, jobs[i].h)] =
            readyForUpload(std::move(r), straightAlpha);
      },
      [&svg](const std::string& art) { return svg.layered(art); });
}

}  // namespace desktop

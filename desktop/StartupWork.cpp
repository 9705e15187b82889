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

void StartupWork::handOver(const std::function<void(const std::string&, ReadyRaster)>& use) {
  for (;;) {
    std::map<std::string, ReadyRaster> batch;
    bool last = false;
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return finished_ || !ready_.empty(); });
      batch.swap(ready_);
      last = finished_;
    }
    for (auto& [key, ready] : batch) use(key, std::move(ready));
    if (last) return;
  }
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
    // Nothing is drawn from layouts that do not hold together; the start says why.
    finished_ = !layout;
  }
  changed_.notify_all();
  if (!layout) return;
  if (guess) rasterize(assetDir, *layout, symbol, *guess, straightAlpha);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return size_ || abandoned_; });
  if (size_ && !(guess && *size_ == *guess)) {
    // Drawn for a size the output does not have (or not drawn yet): draw for the real one.
    const OutputSize size = *size_;
    drawn_.clear();
    lock.unlock();
    rasterize(assetDir, *layout, symbol, size, straightAlpha);
    lock.lock();
  }
  ready_.merge(drawn_);
  drawn_.clear();
  finished_ = true;
  lock.unlock();
  changed_.notify_all();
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
        auto ready = readyForUpload(std::move(r), straightAlpha);
        const std::string key = StageRenderer::artKey(jobs[i].art, jobs[i].w, jobs[i].h);
        {
          std::lock_guard lock(mutex_);
          if (!forRealSize(size)) {
            drawn_[key] = std::move(ready);
            return;
          }
          ready_.merge(drawn_);
          drawn_.clear();
          ready_[key] = std::move(ready);
        }
        changed_.notify_all();
      },
      [&svg](const std::string& art) { return svg.layered(art); });
}

}  // namespace desktop

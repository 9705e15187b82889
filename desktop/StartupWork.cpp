#include "desktop/StartupWork.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "desktop/ContentLoader.h"
#include "desktop/RasterPool.h"
#include "desktop/StageRenderer.h"
#include "desktop/SvgLibrary.h"
#include "engine/Runtime.h"

namespace desktop {

StartupWork::StartupWork(std::filesystem::path assetDir, std::vector<std::string> createdByName,
                         std::string symbol, std::optional<OutputSize> guess, bool straightAlpha) {
  textThread_ = std::thread([this, symbol, guess] { warmText(symbol, guess); });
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
  if (textThread_.joinable()) textThread_.join();
}

std::unique_ptr<TextRasterizer> StartupWork::takeText() {
  if (textThread_.joinable()) textThread_.join();
  return std::move(text_);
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

void StartupWork::warmText(const std::string& symbol, std::optional<OutputSize> guess) {
  text_ = std::make_unique<TextRasterizer>();
  std::shared_ptr<const engine::Layout> layout;
  OutputSize size;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return (layoutRead_ && (guess || size_)) || abandoned_; });
    if (!layout_ || abandoned_) return;
    layout = layout_;
    size = guess ? *guess : *size_;
  }
  // Fonts are found and opened, per size, on first use: the loading screen's text fields get
  // the first text they show at their size, in the fonts most languages draw with.
  const double kx = size.w / static_cast<double>(engine::Runtime::kStageWidth);
  const double ky = size.h / static_cast<double>(engine::Runtime::kStageHeight);
  // Each child in its start state, as built.
  std::function<void(const engine::Symbol&, int, float, float, int)> visit =
      [&](const engine::Symbol& s, int state, float sx, float sy, int depth) {
        if (s.text && !s.box.empty()) {
          const int pw = StageRenderer::rasterSize(s.box.w, kx, sx);
          const int ph = StageRenderer::rasterSize(s.box.h, ky, sy);
          text_->rasterize("0%", *s.text, pw, ph, ph / static_cast<double>(s.box.h), "en");
        }
        if (depth >= engine::Layout::kMaxNesting) return;
        for (const auto& c : s.children) {
          if (!c.presentIn(state)) continue;
          if (const auto* child = layout->find(c.symbol)) {
            visit(*child, c.state, sx * std::abs(c.scaleX), sy * std::abs(c.scaleY), depth + 1);
          }
        }
      };
  if (const auto* root = layout->find(symbol)) visit(*root, 1, 1, 1, 0);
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

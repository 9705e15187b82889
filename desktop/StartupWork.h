// What the start can do before the window is there, on a thread of its own from the first
// moment: the layouts read and checked once (for the game and the loading art both), and the
// loading screen's art rasterised, so that SDL's opening of the display hides most of it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/Raster.h"
#include "engine/Layout.h"

namespace desktop {

struct OutputSize {
  int w = 0, h = 0;
  bool operator==(const OutputSize&) const = default;
};

class StartupWork {
 public:
  // Starts reading the layouts in `assetDir` (checked with `createdByName`, as the game does),
  // then rasterises the art of the first state of `symbol` (and of everything it holds) for
  // the output size: `guess` at once, if given, else the size given to outputSize(). Each
  // picture is made ready for upload (readyForUpload, with `straightAlpha`) as it is done.
  StartupWork(std::filesystem::path assetDir, std::vector<std::string> createdByName,
              std::string symbol, std::optional<OutputSize> guess, bool straightAlpha);
  ~StartupWork();
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;

  // The size the output really has. Art rasterised for a guess of another size is drawn again.
  void outputSize(OutputSize size);
  // Waits for the layouts: checked ones, or null with the reasons in `errors`.
  std::shared_ptr<const engine::Layout> layout(std::string& errors);
  // Waits for the art (outputSize() must have been given) and hands over what was made for
  // the real size, by StageRenderer::artKey.
  std::map<std::string, ReadyRaster> take();

 private:
  void work(const std::filesystem::path& assetDir, const std::vector<std::string>& createdByName,
            const std::string& symbol, std::optional<OutputSize> guess, bool straightAlpha);
  void rasterize(const std::filesystem::path& assetDir, const engine::Layout& layout,
                 const std::string& symbol, OutputSize size, bool straightAlpha);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool layoutRead_ = false;
  std::shared_ptr<const engine::Layout> layout_;
  std::string layoutErrors_;
  std::optional<OutputSize> size_;
  bool abandoned_ = false;  // the size will never come
  std::map<std::string, ReadyRaster> rasters_;
  std::thread thread_;
};

}  // namespace desktop

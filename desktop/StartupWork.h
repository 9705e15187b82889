// What the start can do before the window is there, on a thread of its own from the first
// moment: the layouts read and checked once (for the game and the loading art both), and the
// loading screen's art rasterised, so that SDL's opening of the display hides most of it.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/Raster.h"
#include "desktop/TextRasterizer.h"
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
  // Beside it, a text rasteriser loads the fonts of `symbol`'s text fields.
  StartupWork(std::filesystem::path assetDir, std::vector<std::string> createdByName,
              std::string symbol, std::optional<OutputSize> guess, bool straightAlpha);
  ~StartupWork();
  StartupWork(const StartupWork&) = delete;
  StartupWork& operator=(const StartupWork&) = delete;

  // The size the output really has. Art rasterised for a guess of another size is drawn again.
  void outputSize(OutputSize size);
  // Waits for the layouts: checked ones, or null with the reasons in `errors`.
  std::shared_ptr<const engine::Layout> layout(std::string& errors);
  // Hands over the art made for the real size as it is done, each picture by its
  // StageRenderer::artKey to `use` on the calling thread, so the first ones are taken in
  // while the others are still drawn; returns when all are handed over. outputSize() must
  // have been given.
  void handOver(const std::function<void(const std::string&, ReadyRaster)>& use);
  // The text rasteriser, its fonts loaded (the first text drawn on the main thread would
  // otherwise wait for them); waits for it.
  std::unique_ptr<TextRasterizer> takeText();

 private:
  void work(const std::filesystem::path& assetDir, const std::vector<std::string>& createdByName,
            const std::string& symbol, std::optional<OutputSize> guess, bool straightAlpha);
  void warmText(const std::string& symbol, std::optional<OutputSize> guess);
  void rasterize(const std::filesystem::path& assetDir, const engine::Layout& layout,
                 const std::string& symbol, OutputSize size, bool straightAlpha);
  // Under the lock: whether pictures drawn for `size` are the ones to hand over.
  bool forRealSize(OutputSize size) const {
    return size_ && *size_ == size;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool layoutRead_ = false;
  std::shared_ptr<const engine::Layout> layout_;
  std::string layoutErrors_;
  std::optional<OutputSize> size_;
  bool abandoned_ = false;                    // the size will never come
  std::map<std::string, ReadyRaster> drawn_;  // for a guessed size not yet confirmed
  std::map<std::string, ReadyRaster> ready_;  // for the real size, not yet handed over
  bool finished_ = false;                     // nothing more will be ready
  std::unique_ptr<TextRasterizer> text_;
  std::thread thread_;
  std::thread textThread_;
};

}  // namespace desktop

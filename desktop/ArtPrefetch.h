// The loading screen's own art, rasterised on other threads while the window is being made,
// so the first frame has little left to do.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "desktop/Raster.h"

namespace desktop {

class ArtPrefetch {
 public:
  // Starts rasterising the art of the first state of `symbol` (and of everything it holds), as
  // the layouts in `assetDir` describe it, for an output of w x h pixels.
  ArtPrefetch(std::filesystem::path assetDir, std::string symbol, int w, int h);
  ~ArtPrefetch();
  ArtPrefetch(const ArtPrefetch&) = delete;
  ArtPrefetch& operator=(const ArtPrefetch&) = delete;

  // Waits for the thread and hands over what it made, by StageRenderer::artKey.
  std::map<std::string, Raster> take();

 private:
  std::map<std::string, Raster> rasters_;
  std::thread thread_;
};

}  // namespace desktop

// A software renderer drawing into memory: screenshots and tests, no display needed.
#pragma once

#include <SDL.h>

#include <string>

#include "desktop/Raster.h"

namespace desktop {

class OffscreenCanvas {
 public:
  OffscreenCanvas(int w, int h);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool ok() const {
    return renderer_ != nullptr;
  }
  SDL_Renderer* renderer() const {
    return renderer_;
  }
  int width() const {
    return w_;
  }
  int height() const {
    return h_;
  }
  // What was drawn so far, as an opaque ARGB32 image.
  Raster snapshot();

 private:
  int w_, h_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Writes an image as PNG; false with the reason in `error`.
bool writePng(cairo_surface_t* image, const std::string& path, std::string& error);

}  // namespace desktop

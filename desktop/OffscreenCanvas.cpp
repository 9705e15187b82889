/*
 * Draws with SDL into a surface in memory and copies the result into a cairo image. If either SDL
 * object cannot be made, the renderer stays null and snapshot() returns null.
 */
#include "desktop/OffscreenCanvas.h"

#include <cstring>

namespace desktop {

OffscreenCanvas::OffscreenCanvas(int w, int h) : w_(w), h_(h) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

OffscreenCanvas::~OffscreenCanvas() {
  // The renderer goes first because it draws into the surface.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

Raster OffscreenCanvas::snapshot() {
  if (renderer_ == nullptr) return nullptr;
  // SDL may still hold queued drawing; without the flush the copy could miss the latest of it.
  SDL_RenderFlush(renderer_);
  Raster image = newRaster(w_, h_);
  cairo_surface_flush(image.get());
  unsigned char* dst = cairo_image_surface_get_data(image.get());
  const int dstStride = cairo_image_surface_get_stride(image.get());
  SDL_LockSurface(surface_);
  for (int y = 0; y < h_; ++y) {
    // Rows are addressed separately because the two images may pad them differently. Both formats
    // hold a pixel as one native 32-bit ARGB word, so no channels need swapping.
    auto* out = reinterpret_cast<std::uint32_t*>(dst + y * dstStride);
    const auto* in = reinterpret_cast<const std::uint32_t*>(
        static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch);
    // The stage is drawn over opaque black, so every pixel is opaque.
    for (int x = 0; x < w_; ++x) out[x] = in[x] | 0xff000000u;
  }
  SDL_UnlockSurface(surface_);
  cairo_surface_mark_dirty(image.get());
  return image;
}

bool writePng(cairo_surface_t* image, const std::string& path, std::string& error) {
  const cairo_status_t status = cairo_surface_write_to_png(image, path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    error = path + " cannot be written: " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace desktop

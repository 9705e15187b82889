// Owned cairo image surfaces: what the rasterisers produce and the texture cache uploads.
#pragma once

#include <cairo.h>

#include <memory>

namespace desktop {

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const {
    cairo_surface_destroy(s);
  }
};

// A premultiplied ARGB32 image, or null for "nothing to draw".
using Raster = std::unique_ptr<cairo_surface_t, SurfaceFree>;

// A transparent premultiplied ARGB32 image of w x h pixels.
inline Raster newRaster(int w, int h) {
  return Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

}  // namespace desktop

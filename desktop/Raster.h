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

// A transparent premultiplied ARGB32 image of w x h pixels. Large ones get pixels of their own
// mapping, made resident at once (see Raster.cpp).
Raster newRaster(int w, int h);

}  // namespace desktop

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

// A raster made ready to become a texture, on whichever thread drew it: whether every pixel is
// opaque and, for a renderer that blends straight alpha, its colour divided by its alpha in
// place (the premultiplied colour is then gone).
struct ReadyRaster {
  Raster raster;
  bool opaque = false;
  bool straight = false;  // colour divided by alpha (never for an opaque one: it is the same)
};
ReadyRaster readyForUpload(Raster raster, bool straightAlpha);

}  // namespace desktop

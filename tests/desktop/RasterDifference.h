// How far two rasters of the same size are apart, pixel by pixel.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

namespace desktop::testing {

struct RasterDifference {
  bool comparable = false;  // both there and of one size
  int worst = 0;            // the largest difference of any channel
  int moved = 0;            // pixels with a channel more than 3 apart

  // The same picture up to antialiasing: cairo may rasterise an edge along another path
  // (a shape drawn whole or cut by a surface's edge, coverage rounded once or twice), which
  // moves a few edge pixels a little and never an area.
  bool sameUpToEdges(int pixels) const {
    return comparable && worst <= 32 && moved <= pixels / 100;
  }
};

inline RasterDifference differenceOf(cairo_surface_t* a, cairo_surface_t* b) {
  RasterDifference d;
  if (a == nullptr || b == nullptr) return d;
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return d;
  d.comparable = true;
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  for (int y = 0; y < h; ++y) {
    const unsigned char* ra =
        cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
    const unsigned char* rb =
        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
    for (int x = 0; x < w * 4; x += 4) {
      int most = 0;
      for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(ra[x + c] - rb[x + c]));
      d.worst = std::max(d.worst, most);
      if (most > 3) ++d.moved;
    }
  }
  return d;
}

}  // namespace desktop::testing

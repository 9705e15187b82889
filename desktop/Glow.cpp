/*
 * Builds the halo from the content's alpha channel alone. The alpha is copied into a float plane,
 * box-blurred in place along rows and columns, then scaled by the strength and written out as one
 * tinted colour. The result has the content's size, so any blur reaching past the edges is lost.
 */
#include "desktop/Glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

// One box-blur pass of radius r along rows (stride 1) or columns (stride w).
void boxPass(std::vector<float>& a, int w, int h, int r, bool rows) {
  const int n = rows ? w : h, lines = rows ? h : w;
  std::vector<float> line(static_cast<size_t>(n));
  const float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int l = 0; l < lines; ++l) {
    auto at = [&](int i) -> float& {
      return rows ? a[static_cast<size_t>(l * w + i)] : a[static_cast<size_t>(i * w + l)];
    };
    // The sums need the unblurred values, which writing through at() overwrites, so each line is
    // copied first.
    for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
    float sum = 0;
    // Pixels outside the line count as zero but the divisor stays 2r + 1, so the blur fades
    // towards the borders.
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? line[static_cast<size_t>(i)] : 0;
    for (int i = 0; i < n; ++i) {
      at(i) = sum * norm;
      // With r = 1, going from pixel 2 to pixel 3 drops pixel 1 and adds pixel 4, so the cost per
      // pixel does not grow with the radius.
      const int out = i - r, in = i + r + 1;
      if (out >= 0) sum -= line[static_cast<size_t>(out)];
      if (in < n) sum += line[static_cast<size_t>(in)];
    }
  }
}

}  // namespace

Raster glowOf(cairo_surface_t* content, double blurPx, double strength, std::uint32_t color) {
  // Cairo may still hold pending drawing; it must be flushed before the pixels are read directly.
  cairo_surface_flush(content);
  const int w = cairo_image_surface_get_width(content), h = cairo_image_surface_get_height(content);
  const int stride = cairo_image_surface_get_stride(content);
  const unsigned char* src = cairo_image_surface_get_data(content);
  if (w <= 0 || h <= 0 || src == nullptr) return nullptr;
  std::vector<float> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(src + y * stride);
    for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y * w + x)] = (row[x] >> 24) / 255.0f;
  }
  // Two box passes each way: close to a gaussian, reaching about blurPx beyond the content.
  const int r = std::max(1, static_cast<int>(std::lround(blurPx / 2)));
  // Each pass spreads by r, so a blurPx of 6 gives r = 3 and a reach of 6 pixels. Since r is at
  // least 1, a blurPx of 0 still softens the edge.
  for (int pass = 0; pass < 2; ++pass) {
    boxPass(alpha, w, h, r, true);
    boxPass(alpha, w, h, r, false);
  }
  Raster out = newRaster(w, h);
  const int outStride = cairo_image_surface_get_stride(out.get());
  unsigned char* dst = cairo_image_surface_get_data(out.get());
  const std::uint32_t cr = (color >> 16) & 0xff, cg = (color >> 8) & 0xff, cb = color & 0xff;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(dst + y * outStride);
    for (int x = 0; x < w; ++x) {
      const float a =
          std::min(1.0f, alpha[static_cast<size_t>(y * w + x)] * static_cast<float>(strength));
      // For colour 0xFF8000 at half opacity, a8 is 128 and red, green and blue become 128, 64 and
      // 0. No channel can exceed a8, as premultiplied pixels require.
      const auto a8 = static_cast<std::uint32_t>(std::lround(a * 255));
      // Premultiplied, as cairo keeps it.
      row[x] = (a8 << 24) | ((cr * a8 / 255) << 16) | ((cg * a8 / 255) << 8) | (cb * a8 / 255);
    }
  }
  // Tells cairo that the pixels were changed behind its back, so it does not use stale copies.
  cairo_surface_mark_dirty(out.get());
  return out;
}

}  // namespace desktop

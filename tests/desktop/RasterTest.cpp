// Rasters made ready for their textures: opacity found, colour divided by alpha where asked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "desktop/Raster.h"

namespace desktop {
namespace {

// Builds one-row rasters from literal pixels, passes them through readyForUpload and compares the
// pixels that come back exactly. argb packs a pixel into one word with alpha in the top byte,
// rowOf writes such words into a surface, and pixelsOf reads them out again.
std::uint32_t argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  return a << 24 | r << 16 | g << 8 | b;
}

// One row of the given pixels.
Raster rowOf(const std::vector<std::uint32_t>& pixels) {
  Raster r = newRaster(static_cast<int>(pixels.size()), 1);
  // Cairo asks for a flush before its pixels are written directly and for mark_dirty afterwards,
  // so that it does not work from stale contents.
  cairo_surface_flush(r.get());
  auto* row = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(r.get()));
  for (size_t i = 0; i < pixels.size(); ++i) row[i] = pixels[i];
  cairo_surface_mark_dirty(r.get());
  return r;
}

std::vector<std::uint32_t> pixelsOf(const Raster& r) {
  const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(r.get()));
  return {row, row + cairo_image_surface_get_width(r.get())};
}

TEST(RasterTest, StraightAlphaIsTheColourDividedByAlphaRoundedAndCapped) {
  struct Case {
    std::uint32_t premultiplied, straight;
  };
  // With alpha 200, 150 * 255 / 200 = 191.25 becomes 191 and 199 gives 253.7, so 254. With alpha
  // 10, 20 would give 510 and is held at 255.
  const Case cases[] = {
      {argb(255, 10, 20, 30), argb(255, 10, 20, 30)},  // opaque: as it is
      {argb(0, 0, 0, 0), 0},                           // clear
      {argb(128, 64, 0, 128), argb(128, 128, 0, 255)},
      {argb(1, 1, 0, 1), argb(1, 255, 0, 255)},
      {argb(2, 1, 2, 0), argb(2, 128, 255, 0)},  // halves round up
      {argb(200, 150, 199, 1), argb(200, 191, 254, 1)},
      {argb(10, 20, 255, 10), argb(10, 255, 255, 255)},  // colour above alpha: capped
  };
  std::vector<std::uint32_t> in, want;
  for (const auto& c : cases) {
    in.push_back(c.premultiplied);
    want.push_back(c.straight);
  }
  const auto ready = readyForUpload(rowOf(in), true);
  // The first pixel is opaque, yet one pixel below alpha 255 is enough to make the whole raster
  // count as not opaque.
  EXPECT_FALSE(ready.opaque);
  EXPECT_TRUE(ready.straight);
  EXPECT_EQ(pixelsOf(ready.raster), want);

  // Kept premultiplied when the renderer blends that way.
  const auto kept = readyForUpload(rowOf(in), false);
  EXPECT_FALSE(kept.straight);
  EXPECT_EQ(pixelsOf(kept.raster), in);
}

TEST(RasterTest, AnOpaqueRasterIsLeftAsItIs) {
  const std::vector<std::uint32_t> in = {argb(255, 1, 2, 3), argb(255, 200, 100, 0)};
  const auto ready = readyForUpload(rowOf(in), true);
  EXPECT_TRUE(ready.opaque);
  // Straight alpha was asked for, but dividing by a full alpha changes nothing, so the flag stays
  // false.
  EXPECT_FALSE(ready.straight);
  EXPECT_EQ(pixelsOf(ready.raster), in);
  // An empty raster is accepted and comes back empty.
  EXPECT_FALSE(readyForUpload(Raster(), true).raster);
}

}  // namespace
}  // namespace desktop

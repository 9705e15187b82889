#include "desktop/Raster.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace desktop {
namespace {

// Below this, cairo's own allocation is cheap enough.
constexpr std::size_t kOwnMapping = 1u << 20;
constexpr std::size_t kHugePage = 2u << 20;

struct Mapping {
  void* data;
  std::size_t bytes;
};

const cairo_user_data_key_t kMappingKey{};

void unmap(void* p) {
  auto* m = static_cast<Mapping*>(p);
  munmap(m->data, m->bytes);
  delete m;
}

// Fresh pixels, already resident: a full-stage picture at 4K is 33 MB, and touching it page
// by page as the rasteriser writes costs one fault per 4 KB page. Several threads faulting
// (and the faults' TLB flushes) in one address space slow each other down far more than
// their work; one call that fills the whole mapping, in huge pages where the system allows,
// does not.
void* residentPixels(std::size_t bytes) {
  void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  madvise(p, bytes, MADV_HUGEPAGE);
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
  madvise(p, bytes, MADV_POPULATE_WRITE);  // older kernels: the pages come on first touch
  return p;
}

bool isOpaque(cairo_surface_t* surface) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

// Straight colour of every premultiplied colour c at every alpha a (rounded, at most 255):
// a look-up instead of three divisions per pixel.
struct Unpremultiplied {
  std::uint8_t of[256][256] = {};  // [a][c]
  Unpremultiplied() {
    for (std::uint32_t a = 1; a < 256; ++a) {
      for (std::uint32_t c = 0; c < 256; ++c) {
        of[a][c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
      }
    }
  }
};

void toStraightAlpha(cairo_surface_t* surface) {
  static const Unpremultiplied table;
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x], a = p >> 24;
      if (a == 255) continue;
      if (a == 0) {
        row[x] = 0;
        continue;
      }
      const auto& of = table.of[a];
      row[x] = (a << 24) | (std::uint32_t{of[(p >> 16) & 0xff]} << 16) |
               (std::uint32_t{of[(p >> 8) & 0xff]} << 8) | of[p & 0xff];
    }
  }
}

}  // namespace

ReadyRaster readyForUpload(Raster raster, bool straightAlpha) {
  ReadyRaster ready;
  if (!raster) return ready;
  cairo_surface_flush(raster.get());
  ready.opaque = isOpaque(raster.get());
  if (straightAlpha && !ready.opaque) {
    toStraightAlpha(raster.get());
    ready.straight = true;
  }
  ready.raster = std::move(raster);
  return ready;
}

Raster newRaster(int w, int h) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
  if (w <= 0 || h <= 0 || stride <= 0 || bytes < kOwnMapping) {
    return Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  }
  const std::size_t mapped = (bytes + kHugePage - 1) / kHugePage * kHugePage;
  void* data = residentPixels(mapped);
  if (data == nullptr) return Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  // Anonymous pages start zeroed: transparent black, as cairo's own surfaces.
  Raster r(cairo_image_surface_create_for_data(static_cast<unsigned char*>(data),
                                               CAIRO_FORMAT_ARGB32, w, h, stride));
  auto* m = new Mapping{data, mapped};
  if (cairo_surface_set_user_data(r.get(), &kMappingKey, m, unmap) != CAIRO_STATUS_SUCCESS) {
    unmap(m);
    return Raster(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  }
  return r;
}

}  // namespace desktop

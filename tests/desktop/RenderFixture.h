// A display tree from a layout written in the test, drawn offscreen for checking pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "desktop/OffscreenCanvas.h"
#include "desktop/StageRenderer.h"
#include "engine/Runtime.h"

namespace desktop::testing {

// Builds a runtime from layout text, lets a test place elements on its stage, and draws the tree
// to an offscreen canvas for reading colours. The order is place, render, then pixel: pixel reads
// the snapshot kept by the last render, so a later change to the tree shows only after another
// render.
struct Rgb {
  int r, g, b;
};

struct RenderFixture {
  explicit RenderFixture(const std::string& layoutText, int w = 1280, int h = 720)
      : canvas(w, h),
        cache(canvas.renderer(), 256u << 20),
        renderer(canvas.renderer(), svg, text, cache, [] { return std::string("en"); }) {
    // The stage stays 1280 by 720 whatever the canvas size, so a 640 by 1080 canvas shows it
    // stretched on each axis.
    layout.parse("symbol Stage\n  size 1280 720\n" + layoutText, "test.layout");
    layout.validate();
    runtime = std::make_unique<engine::Runtime>(layout, engine::ServiceSet{});
  }

  engine::VisualNode& place(const std::string& symbol, const std::string& name) {
    return runtime->stage().addChild(runtime->create(symbol, name));
  }

  // Draws the stage and keeps the picture.
  void render() {
    renderer.draw(runtime->stage(), canvas.width(), canvas.height());
    image = canvas.snapshot();
  }

  Rgb pixel(int x, int y) const {
    const auto* data = cairo_image_surface_get_data(image.get());
    const int stride = cairo_image_surface_get_stride(image.get());
    const auto p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
               static_cast<int>(p & 0xff)};
  }

  // Members are declared in order of need: svg reports into err, and cache and renderer are built
  // from the canvas.
  std::ostringstream err;
  SvgLibrary svg{KEYHOLE_DESKTOP_FIXTURE "/art", err};
  TextRasterizer text;
  OffscreenCanvas canvas;
  TextureCache cache;
  StageRenderer renderer;
  engine::Layout layout;
  std::unique_ptr<engine::Runtime> runtime;
  Raster image;
};

}  // namespace desktop::testing

// The selection highlight: a blurred, strengthened halo in one colour around drawn content.
#pragma once

#include <cstdint>

#include "desktop/Raster.h"

namespace desktop {

// A halo of `content`'s coverage, the same size as `content` (which must hold room for it
// around what it shows): blurred over about `blurPx` pixels, its opacity multiplied by
// `strength` and clamped, in the colour 0xRRGGBB.
Raster glowOf(cairo_surface_t* content, double blurPx, double strength, std::uint32_t color);

}  // namespace desktop

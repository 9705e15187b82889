// How much rasterised art the window keeps as textures, and how much it makes ahead of use.
#pragma once

#include <cstdint>

namespace desktop {

struct ArtBudget {
  std::uint64_t textures = 0;  // the texture cache's bound, in bytes of pixels
  std::uint64_t ahead = 0;     // rasterising ahead of use stops at this much in the cache
};

// The budget for an output of w x h pixels: the same number of screens at every size.
ArtBudget artBudget(int w, int h);

}  // namespace desktop

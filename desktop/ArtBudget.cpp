#include "desktop/ArtBudget.h"

#include <algorithm>

namespace desktop {

ArtBudget artBudget(int w, int h) {
  // Under a software GL (llvmpipe) textures count in the resident memory (about 1.3 times
  // their size), so the cache holds what is on show and what comes next, not the game: a
  // room's view is its background and a picture's worth of pieces, the next view about as
  // much again. Counted in full-stage pictures of the output, so a larger screen keeps as
  // many views as a small one. Rasterising ahead stops at half of it: it never pushes out
  // what is on show.
  const std::uint64_t picture =
      static_cast<std::uint64_t>(std::max(w, 1)) * static_cast<std::uint64_t>(std::max(h, 1)) * 4;
  const std::uint64_t textures = 4 * picture;
  return ArtBudget{textures, textures / 2};
}

}  // namespace desktop

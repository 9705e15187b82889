#include "desktop/ArtBudget.h"

#include <algorithm>

namespace desktop {

ArtBudget artBudget(int w, int h) {
  // Textures of the software renderer (or of a software GL) are the process's own memory, so the
  // cache holds what is on show and the view shown just before, not the game: a room's view is its
  // background and a third of a picture's worth of pieces, so three full-stage pictures keep
  // two views (going back makes nothing). Counted in full-stage pictures of the output, so a
  // larger screen keeps as many views as a small one. Rasterising ahead, during the loading
  // screen, stops at two pictures: the loading screen on show keeps its own.
  const std::uint64_t picture =
      static_cast<std::uint64_t>(std::max(w, 1)) * static_cast<std::uint64_t>(std::max(h, 1)) * 4;
  return ArtBudget{3 * picture, 2 * picture};
}

}  // namespace desktop

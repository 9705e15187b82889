#include "desktop/ArtBudget.h"

namespace desktop {

ArtBudget artBudget(int, int) {
  // Under a software GL (llvmpipe) textures count in the resident memory (about 1.3 times
  // their size) and the driver alone takes about 90 MB, so this holds the screen shown and
  // the few around it (six full-stage pictures at 1280 x 720), not the game. Rasterising
  // ahead stops well short of it: it never pushes out what it made first.
  return ArtBudget{24ull << 20, 12ull << 20};
}

}  // namespace desktop

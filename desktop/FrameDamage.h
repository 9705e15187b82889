// What a frame draws, as a list of texture copies, and which pixels differ between two frames.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace desktop {

// One copy of a texture onto the output (or, with no texture, a fill of opaque black).
struct DrawOp {
  SDL_Texture* texture = nullptr;
  std::uint64_t serial = 0;  // which upload: a freed texture's address may be handed out again
  SDL_FRect dst{0, 0, 0, 0};
  SDL_Rect clip{0, 0, 0, 0};
  Uint8 alpha = 255, colour = 255;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  int flip = SDL_FLIP_NONE;

  // The pixels it may touch: its rectangle out to whole pixels, inside its clip.
  SDL_Rect bounds() const;
  bool operator==(const DrawOp& o) const;
};

struct FrameDamage {
  bool whole = false;           // everything is drawn again
  std::vector<SDL_Rect> rects;  // otherwise: only these (none when nothing changed)
};

// What must be drawn again on a w x h output showing `before` to make it show `after`.
// A pixel is left alone only if the same copies cover it, in the same order, in both frames:
// the copies present in only one frame mark their pixels; if the copies common to both are
// not in the same order, everything is drawn again.
FrameDamage frameDamage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& after, int w,
                        int h);

}  // namespace desktop

#include "desktop/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace desktop {
namespace {

// Beyond this many separate places, or this share of the output, one redraw of everything
// costs less than the bookkeeping (and every copy is issued once per place).
constexpr size_t kMostRects = 8;
constexpr double kMostShare = 0.6;

struct OpHash {
  size_t operator()(const DrawOp& op) const {
    size_t h = std::hash<const void*>()(op.texture) ^ (std::hash<std::uint64_t>()(op.serial) << 1);
    auto mix = [&h](auto v) { h = h * 1099511628211u ^ std::hash<decltype(v)>()(v); };
    mix(op.dst.x);
    mix(op.dst.y);
    mix(op.dst.w);
    mix(op.dst.h);
    mix(op.clip.x);
    mix(op.clip.y);
    mix(op.clip.w);
    mix(op.clip.h);
    mix(static_cast<int>(op.alpha) << 8 | op.colour);
    mix(static_cast<int>(op.blend));
    mix(op.flip);
    return h;
  }
};

// Marks each copy of `ops` that the other frame has too (as many times as both have it).
std::vector<bool> common(const std::vector<DrawOp>& ops,
                         std::unordered_map<DrawOp, int, OpHash> shared) {
  std::vector<bool> out(ops.size(), false);
  for (size_t i = 0; i < ops.size(); ++i) {
    auto it = shared.find(ops[i]);
    if (it != shared.end() && it->second > 0) {
      --it->second;
      out[i] = true;
    }
  }
  return out;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// Overlapping or touching places become one.
void merge(std::vector<SDL_Rect>& rects) {
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < rects.size() && !merged; ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect a{rects[i].x - 1, rects[i].y - 1, rects[i].w + 2, rects[i].h + 2};
        if (SDL_HasIntersection(&a, &rects[j])) {
          rects[i] = unite(rects[i], rects[j]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
}

}  // namespace

SDL_Rect DrawOp::bounds() const {
  // A copy fills the pixels whose centres it covers; one pixel more on each side leaves room
  // for rounding at the edges.
  const SDL_Rect r{static_cast<int>(std::floor(dst.x)) - 1, static_cast<int>(std::floor(dst.y)) - 1,
                   static_cast<int>(std::ceil(dst.x + dst.w) - std::floor(dst.x)) + 2,
                   static_cast<int>(std::ceil(dst.y + dst.h) - std::floor(dst.y)) + 2};
  SDL_Rect out{0, 0, 0, 0};
  SDL_IntersectRect(&r, &clip, &out);
  return out;
}

bool DrawOp::operator==(const DrawOp& o) const {
  return texture == o.texture && serial == o.serial && dst.x == o.dst.x && dst.y == o.dst.y &&
         dst.w == o.dst.w && dst.h == o.dst.h && SDL_RectEquals(&clip, &o.clip) &&
         alpha == o.alpha && colour == o.colour && blend == o.blend && flip == o.flip;
}

FrameDamage frameDamage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& after, int w,
                        int h) {
  FrameDamage damage;
  std::unordered_map<DrawOp, int, OpHash> countBefore, shared;
  for (const auto& op : before) ++countBefore[op];
  for (const auto& op : after) {
    auto it = countBefore.find(op);
    if (it != countBefore.end() && shared[op] < it->second) ++shared[op];
  }
  const std::vector<bool> keptBefore = common(before, shared), keptAfter = common(after, shared);
  // The shared copies in the same order?
  size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < before.size() && !keptBefore[i]) ++i;
    while (j < after.size() && !keptAfter[j]) ++j;
    if (i == before.size() || j == after.size()) break;
    if (!(before[i] == after[j])) {
      damage.whole = true;
      return damage;
    }
  }
  auto mark = [&](const std::vector<DrawOp>& ops, const std::vector<bool>& kept) {
    for (size_t k = 0; k < ops.size(); ++k) {
      if (kept[k]) continue;
      const SDL_Rect r = ops[k].bounds();
      if (!SDL_RectEmpty(&r)) damage.rects.push_back(r);
    }
  };
  mark(before, keptBefore);
  mark(after, keptAfter);
  merge(damage.rects);
  const SDL_Rect all{0, 0, w, h};
  double area = 0;
  for (auto& r : damage.rects) {
    SDL_IntersectRect(&r, &all, &r);
    area += static_cast<double>(r.w) * r.h;
  }
  std::erase_if(damage.rects, [](const SDL_Rect& r) { return SDL_RectEmpty(&r); });
  if (damage.rects.size() > kMostRects || area > kMostShare * w * h) {
    damage.whole = true;
    damage.rects.clear();
  }
  return damage;
}

}  // namespace desktop

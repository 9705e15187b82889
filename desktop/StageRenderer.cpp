/*
 * Turns the stage's tree of nodes into a list of texture copies and plays it to the SDL renderer.
 * draw() walks the tree through the same drawNode more than once: planning passes find art missing
 * from the cache and an opaque picture that hides what lies beneath, and the last pass fills ops_.
 * present() then compares ops_ with the frame before and, where it can, redraws only the places
 * that differ. Elements are known between passes by the order they are visited in, so drawNode
 * must number them alike when planning and when drawing; those numbered below hiddenBelow_ are not
 * drawn.
 */
#include "desktop/StageRenderer.h"

#include <algorithm>
#include <cmath>

#include "desktop/Glow.h"
#include "desktop/TextLanguage.h"
#include "engine/Runtime.h"

namespace desktop {
namespace {

std::string textKey(const std::string& text, const engine::TextStyle& s, const std::string& lang,
                    int w, int h) {
  // The text goes last because it may itself contain the separator. The leading "t|" keeps these
  // keys apart from those of art ("a|") and glows ("g|") in the same cache.
  return "t|" + lang + "|" + std::to_string(s.size) + "|" + std::to_string(s.color) + "|" +
         std::to_string(static_cast<int>(s.align)) + (s.bold ? "b" : "") + (s.wrap ? "w" : "") +
         std::to_string(s.inset) + "|" + std::to_string(w) + "x" + std::to_string(h) + "|" + text;
}

const std::string& artOf(const engine::VisualNode& node) {
  // States are numbered from 1, so state 1 is entry 0; a state of 0 would index far out of range.
  return node.symbol().states[static_cast<size_t>(node.state() - 1)].art;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &out);
  return out;
}

}  // namespace

StageRenderer::StageRenderer(SDL_Renderer* renderer, SvgLibrary& art, TextRasterizer& text,
                             TextureCache& cache, std::function<std::string()> languageTag)
    : renderer_(renderer),
      art_(art),
      text_(text),
      cache_(cache),
      languageTag_(std::move(languageTag)) {}

StageRenderer::~StageRenderer() {
  // The texture belongs to the SDL renderer, so this object has to be destroyed before that
  // renderer is.
  if (composedTexture_ != nullptr) SDL_DestroyTexture(composedTexture_);
}

void StageRenderer::setComposed(bool composed) {
  SDL_RendererInfo info;
  // Drawing only the changes needs a place that still holds the last frame: either the output
  // itself or a texture the renderer can draw into. With neither, the request is turned down.
  composed_ = composed && SDL_GetRendererInfo(renderer_, &info) == 0 &&
              (outputKeeps_ || (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0);
  // With no earlier list to compare against, the next frame is drawn whole.
  lastOps_.clear();
  composedCurrent_ = false;
}

std::string StageRenderer::artKey(const std::string& art, int w, int h) {
  return "a|" + art + "|" + std::to_string(w) + "x" + std::to_string(h);
}

void StageRenderer::adopt(const std::string& key, Raster raster) {
  // Nothing is stored for art that could not be drawn, and a picture already in the cache stays as
  // it is.
  if (!raster || cache_.has(key)) return;
  cache_.get(key, [&] { return std::move(raster); });
}

void StageRenderer::adopt(const std::string& key, ReadyRaster ready) {
  cache_.adopt(key, std::move(ready));
}

int StageRenderer::rasterSize(double units, double k, double s) {
  double q = 1;
  // The scale is rounded up to the next eighth of a power of two, so an element that grows
  // smoothly does not need a new raster every frame. A scale of 1.45 or 1.5 becomes 2^(5/8), about
  // 1.542: 100 units at k = 1 give 154 pixels for both. Rounding up means the raster is shrunk
  // slightly when drawn, not stretched. Scales within 0.0001 of 1 keep the exact size.
  if (std::abs(s - 1) > 1e-4 && s > 0) q = std::exp2(std::ceil(std::log2(s) * 8) / 8);
  return static_cast<int>(std::clamp<double>(std::lround(units * k * q), 1, 8192));
}

void StageRenderer::draw(engine::VisualNode& stage, int w, int h) {
  kx_ = w / static_cast<double>(engine::Runtime::kStageWidth);
  ky_ = h / static_cast<double>(engine::Runtime::kStageHeight);
  outW_ = w;
  outH_ = h;
  tag_ = languageTag_ ? languageTag_() : "en";
  cache_.beginFrame();
  const SDL_Rect all{0, 0, w, h};
  Plan plan;
  // A dry run: it fills the plan and draws nothing.
  planFrame(stage, plan);
  if (pool_ != nullptr && plan.cover && plan.jobs.size() > 1) {
    // A picture over the whole output whose opacity is not known yet goes first: if it is
    // opaque, nothing beneath it needs rasterising (a room's view over the play screen).
    Plan first;
    first.jobs = {*plan.cover};
    // Listed as element 0 with hiddenBelow_ at 0, so that rasterizeAhead does not filter it out.
    first.jobElements = {0};
    hiddenBelow_ = 0;
    rasterizeAhead(first);
    // Planned afresh, because the picture is now in the cache and its opacity known: it can become
    // the occluder, and everything beneath it drops out of the jobs.
    plan = Plan{};
    planFrame(stage, plan);
  }
  // A negative index means no occluder; 0 then hides nothing.
  hiddenBelow_ = std::max(plan.occluder, 0);
  if (pool_ != nullptr) rasterizeAhead(plan);
  bool covered = false;
  if (plan.occluder >= 0) {
    // Only a texture found opaque at this size hides what is beneath it.
    const ArtJob& a = plan.occluderArt;
    // The plan may have judged this art by another size, so it is fetched at the size really used,
    // and rasterised here if the pool has not done it.
    const auto& t =
        cache_.get(artKey(a.art, a.w, a.h), [&] { return art_.rasterize(a.art, a.w, a.h); });
    noteOpacity(a.art, t);
    covered = t.opaque;
    // Everything is drawn after all. Art beneath that was left out of the burst is rasterised one
    // by one in drawNode.
    if (!covered) hiddenBelow_ = 0;
  }
  // The planning passes counted nodes as well; only the drawing pass should show in the figures.
  stats_ = Stats{};
  ops_.clear();
  // The copy without a texture stands for the black background. It is left out when an opaque
  // picture covers the output anyway.
  if (!covered) ops_.push_back(DrawOp{nullptr, 0, SDL_FRect{0, 0, float(w), float(h)}, all});
  elementIndex_ = 0;
  drawNode(stage, Transform{}, all);
  present();
}

// A copy, inside its clip and `clip` both.
void StageRenderer::issue(const DrawOp& op, const SDL_Rect& clip) {
  SDL_Rect inside{0, 0, 0, 0};
  if (!SDL_IntersectRect(&op.clip, &clip, &inside)) return;
  SDL_RenderSetClipRect(renderer_, &inside);
  if (op.texture == nullptr) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &inside);
    return;
  }
  // SDL keeps these settings on the texture, and one texture may serve several copies with
  // different fading, so they are set before every copy.
  SDL_SetTextureColorMod(op.texture, op.colour, op.colour, op.colour);
  SDL_SetTextureAlphaMod(op.texture, op.alpha);
  SDL_SetTextureBlendMode(op.texture, op.blend);
  if (op.flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
  } else {
    SDL_RenderCopyExF(renderer_, op.texture, nullptr, &op.dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(op.flip));
  }
}

void StageRenderer::present() {
  FrameDamage damage;
  damage.whole = true;
  if (composed_) {
    // An empty earlier list leaves the damage whole, as for the first frame.
    if (!lastOps_.empty()) damage = frameDamage(lastOps_, ops_, outW_, outH_);
    stats_.redrawn = damage.whole ? -1 : static_cast<int>(damage.rects.size());
    lastOps_ = ops_;
  }
  if (composed_ && outputKeeps_) {
    // The output still shows the last frame: only what changed is drawn, and shown.
    if (!composedCurrent_) damage = FrameDamage{true, {}};
    if (damage.whole) {
      drawWhole();
    } else {
      drawPlaces(damage.rects);
    }
    // A clip left over from the last copy would cut off whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
    composedCurrent_ = true;
    // Session hands this to the window when presenting, so it has to name every place touched in
    // this frame.
    changed_ = std::move(damage);
    return;
  }
  changed_ = FrameDamage{true, {}};
  // A frame that changes everywhere is drawn straight to the output: through the composed
  // texture it would cost one more copy of the whole output. The texture is brought up to date
  // by the next frame that changes only in places.
  if (composed_ && !damage.whole && compose(damage)) return;
  // The composed texture has now missed a frame; compose() sees this flag and redraws all of it
  // next time. This is also the way out when compose() fails.
  composedCurrent_ = false;
  drawWhole();
}

void StageRenderer::drawWhole() {
  const SDL_Rect all{0, 0, outW_, outH_};
  for (const auto& op : ops_) {
    if (op.texture == nullptr) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderClear(renderer_);
    } else {
      issue(op, all);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Each place cleared and drawn again from every copy that touches it, clipped to it.
void StageRenderer::drawPlaces(const std::vector<SDL_Rect>& places) {
  for (const SDL_Rect& place : places) {
    // Nothing of the last frame shows through what is drawn again.
    SDL_RenderSetClipRect(renderer_, &place);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &place);
    // In list order, back to front, so overlapping copies stack inside the place just as they do
    // in a whole frame.
    for (const auto& op : ops_) {
      const SDL_Rect b = op.bounds();
      if (SDL_HasIntersection(&b, &place)) issue(op, place);
    }
  }
}

// Draws what changed into the composed texture and copies it out; false if it cannot be made.
bool StageRenderer::compose(FrameDamage damage) {
  if (composedTexture_ == nullptr || composedW_ != outW_ || composedH_ != outH_) {
    if (composedTexture_ != nullptr) SDL_DestroyTexture(composedTexture_);
    composedTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, outW_, outH_);
    composedW_ = outW_;
    composedH_ = outH_;
    // A new texture holds no frame yet, so it must be filled whole.
    composedCurrent_ = false;
    if (composedTexture_ == nullptr) {
      // Turned off for later frames too, so a renderer that cannot do this is not asked again each
      // time; present() draws this frame straight to the output.
      composed_ = false;
      return false;
    }
    SDL_SetTextureScaleMode(composedTexture_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(composedTexture_, SDL_BLENDMODE_NONE);
  }
  // The output may itself be a texture, so the current target is remembered and put back, not
  // assumed to be the window.
  SDL_Texture* output = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, composedTexture_) != 0) {
    composed_ = false;
    return false;
  }
  const SDL_Rect all{0, 0, outW_, outH_};
  // A texture that missed frames drawn straight to the output is drawn again whole.
  if (!composedCurrent_) damage.rects = {all};
  drawPlaces(damage.rects);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, output);
  // The clip is lifted on the output as well, or the copy below might reach only part of it.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, composedTexture_, nullptr, &all);
  composedCurrent_ = true;
  return true;
}

void StageRenderer::planFrame(engine::VisualNode& stage, Plan& plan) {
  // While this is set, drawNode calls plan() where it would otherwise draw. It must be cleared
  // before the drawing pass.
  planning_ = &plan;
  elementIndex_ = 0;
  hiddenBelow_ = 0;
  drawNode(stage, Transform{}, SDL_Rect{0, 0, outW_, outH_});
  planning_ = nullptr;
}

// Art met for the first time is rasterised on the pool's threads at once, each uploaded as soon
// as it is done while the rest are still being drawn; what will be hidden is left out.
void StageRenderer::rasterizeAhead(const Plan& plan) {
  std::vector<ArtJob> jobs;
  for (size_t i = 0; i < plan.jobs.size(); ++i) {
    // An occluder at index 8 drops a job whose last user is element 5 and keeps one used by
    // element 12, or by the occluder itself.
    if (plan.jobElements[i] >= hiddenBelow_) jobs.push_back(plan.jobs[i]);
  }
  if (jobs.empty()) return;
  ++bursts_;
  pool_->rasterize(
      jobs,
      [&](size_t i, Raster r) {
        // Art that gave no raster is not put in the cache here; the drawing pass asks for it in
        // the usual way.
        if (!r) return;
        const std::string key = artKey(jobs[i].art, jobs[i].w, jobs[i].h);
        adopt(key, std::move(r));
        // The pool calls this on the thread that called rasterize, so textures are made on the
        // renderer's own thread.
        if (const auto* t = cache_.peek(key)) noteOpacity(jobs[i].art, *t);
      },
      [this](const std::string& art) { return art_.layered(art); });
}

void StageRenderer::noteOpacity(const std::string& art, const TextureCache::Texture& t) {
  // A missing texture says nothing about the art, so what was learned before stands.
  if (t.texture == nullptr) return;
  if (t.opaque) {
    opaqueArt_.insert(art);
  } else {
    // Kept by art name without the size, so the size seen last decides. It is a hint for planning;
    // draw() checks the real texture before hiding anything.
    opaqueArt_.erase(art);
  }
}

void StageRenderer::plan(const engine::VisualNode& node, int index, const SDL_FRect& dst,
                         const SDL_Rect& rect, const SDL_Rect& clip, double alpha, int pw, int ph) {
  const std::string& art = artOf(node);
  if (art.empty() || !SDL_HasIntersection(&rect, &clip)) return;
  const TextureCache::Texture* cached = cache_.peek(artKey(art, pw, ph));
  if (cached == nullptr) {
    auto& jobs = planning_->jobs;
    auto it = std::find_if(jobs.begin(), jobs.end(),
                           [&](const ArtJob& j) { return j.art == art && j.w == pw && j.h == ph; });
    if (it == jobs.end()) {
      jobs.push_back(ArtJob{art, pw, ph});
      planning_->jobElements.push_back(index);
    } else {
      // Art wanted by several elements at one size is a single job that remembers the latest,
      // topmost user. If it kept the first, the job would be dropped as hidden although a visible
      // element still needs it.
      planning_->jobElements[static_cast<size_t>(it - jobs.begin())] = index;
    }
  }
  // Art not rasterised at this size yet counts as opaque if it was at another; draw() checks.
  const bool opaque = cached != nullptr ? cached->opaque : opaqueArt_.count(art) != 0;
  // An element cut by a smaller clip cannot hide the whole output, however large its own box is.
  const bool wholeClip = clip.x == 0 && clip.y == 0 && clip.w == outW_ && clip.h == outH_;
  const bool covers = wholeClip && alpha >= 1 && dst.x <= 0 && dst.y <= 0 &&
                      dst.x + dst.w >= outW_ && dst.y + dst.h >= outH_;
  if (covers && opaque) {
    // Elements come back to front, so a later one replaces an earlier one and the topmost occluder
    // remains. Unknown covers found so far lie beneath it and no longer matter.
    planning_->occluder = index;
    planning_->occluderArt = ArtJob{art, pw, ph};
    planning_->cover.reset();
  } else if (covers && cached == nullptr) {
    // Covers the output but has never been seen opaque: draw() rasterises it first to find out.
    planning_->cover = ArtJob{art, pw, ph};
  }
}

void StageRenderer::prepare(const std::string& art, float stageW, float stageH, int w, int h) {
  // Uses scale 1, so the key matches the one drawNode builds for an unscaled element with a box of
  // this size; a scaled one may need another raster.
  const int pw = rasterSize(stageW, w / static_cast<double>(engine::Runtime::kStageWidth), 1);
  const int ph = rasterSize(stageH, h / static_cast<double>(engine::Runtime::kStageHeight), 1);
  cache_.get(artKey(art, pw, ph), [&] { return art_.rasterize(art, pw, ph); });
}

void StageRenderer::drawTexture(const TextureCache::Texture& t, const SDL_FRect& dst, bool flipX,
                                bool flipY, double alpha, const SDL_Rect& clip) {
  if (t.texture == nullptr) return;
  // Rounded to the nearest step: 0.5 becomes 128. The clamp keeps values outside 0 to 1 from
  // wrapping round in the byte.
  const auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  DrawOp op;
  op.texture = t.texture;
  op.serial = t.serial;
  op.dst = dst;
  op.clip = clip;
  op.alpha = a;
  // Premultiplied colour fades with its alpha; straight colour only by alpha.
  op.colour = cache_.premultiplied() ? a : 255;
  // An opaque picture at full alpha replaces what is beneath: no need to read it back.
  op.blend = t.opaque && a == 255 ? SDL_BLENDMODE_NONE : cache_.blendMode();
  op.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  ops_.push_back(op);
  ++stats_.draws;
}

void StageRenderer::drawNode(engine::VisualNode& node, const Transform& parent,
                             const SDL_Rect& clip) {
  if (!node.visible()) return;
  Transform t;
  // The node's offset is measured in its parent's units: a parent at 100 with scale 0.5 puts a
  // child at x = 40 on 120. Scales and alpha multiply down the tree.
  t.ox = parent.ox + parent.sx * node.x();
  t.oy = parent.oy + parent.sy * node.y();
  t.sx = parent.sx * node.scaleX();
  t.sy = parent.sy * node.scaleY();
  t.alpha = parent.alpha * node.alpha();
  // At 1/512 the alpha byte rounds to 0 (255 / 512 is just under a half), so the node and all
  // beneath it would leave no mark.
  if (t.alpha <= 1.0 / 512) return;
  ++stats_.nodes;
  // Taken by every node that gets this far, even one without a box or art, so that numbers match
  // between passes.
  const int index = elementIndex_++;
  const engine::Box& b = node.box();
  SDL_Rect rect{0, 0, 0, 0};  // the box in pixels
  if (!b.empty() && t.sx != 0 && t.sy != 0) {
    // A negative scale puts x1 left of x0. The minimum and the absolute width below give an
    // upright rectangle, and the mirroring is passed on as a flip.
    const double x0 = t.ox + t.sx * b.x, x1 = t.ox + t.sx * (b.x + b.w);
    const double y0 = t.oy + t.sy * b.y, y1 = t.oy + t.sy * (b.y + b.h);
    SDL_FRect dst{
        static_cast<float>(std::min(x0, x1) * kx_), static_cast<float>(std::min(y0, y1) * ky_),
        static_cast<float>(std::abs(x1 - x0) * kx_), static_cast<float>(std::abs(y1 - y0) * ky_)};
    const int pw = rasterSize(b.w, kx_, std::abs(t.sx)), ph = rasterSize(b.h, ky_, std::abs(t.sy));
    // Drawn one to one, a raster lands on whole pixels and stays sharp.
    if (std::lround(dst.w) == pw && std::lround(dst.h) == ph) {
      dst = SDL_FRect{std::round(dst.x), std::round(dst.y), static_cast<float>(pw),
                      static_cast<float>(ph)};
    }
    // Grown outward to whole pixels: a box from 10.4 to 30.4 takes pixels 10 up to 31, so 21 wide.
    rect = SDL_Rect{static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                    static_cast<int>(std::ceil(dst.x + dst.w) - std::floor(dst.x)),
                    static_cast<int>(std::ceil(dst.y + dst.h) - std::floor(dst.y))};
    const bool flipX = t.sx < 0, flipY = t.sy < 0;
    if (planning_ != nullptr) {
      plan(node, index, dst, rect, clip, t.alpha, pw, ph);
    } else if (node.glow() && index >= hiddenBelow_) {
      // Drawn before the element's own art, so the glow lies beneath it. It is not tested against
      // the box's rectangle, because it reaches beyond the box and can show when the box itself is
      // clipped away.
      drawGlow(node, dst, pw, ph, t.alpha, clip);
    }
    if (planning_ == nullptr && index >= hiddenBelow_ && SDL_HasIntersection(&rect, &clip)) {
      if (const std::string& art = artOf(node); !art.empty()) {
        const auto& tex =
            cache_.get(artKey(art, pw, ph), [&] { return art_.rasterize(art, pw, ph); });
        noteOpacity(art, tex);
        drawTexture(tex, dst, flipX, flipY, t.alpha, clip);
      }
      if (const auto& style = node.textStyle(); style && !node.text().empty()) {
        const std::string lang = textLanguage(node.text(), tag_);
        // Taken from the rounded raster height, so the letters are laid out for the pixels the
        // raster really has.
        const double pxPerUnit = ph / static_cast<double>(b.h);
        drawTexture(
            cache_.get(
                textKey(node.text(), *style, lang, pw, ph),
                [&] { return text_.rasterize(node.text(), *style, pw, ph, pxPerUnit, lang); }),
            dst, flipX, flipY, t.alpha, clip);
      }
    }
  }
  // A hidden element's children are still visited: they carry higher numbers and may lie above the
  // occluder.
  if (node.children().empty()) return;
  SDL_Rect inner = clip;
  const bool clips = node.symbol().clip;
  if (clips) {
    // For a clipping node without a usable box the rectangle is still empty, so none of its
    // children are drawn.
    inner = intersect(clip, rect);
    if (SDL_RectEmpty(&inner)) return;
  }
  // Children follow the node's own art and text, so they lie on top of it, later ones over earlier
  // ones.
  for (const auto& child : node.children()) drawNode(*child, t, inner);
}

// What the glow of an element depends on: the art of its subtree and where it sits.
std::string StageRenderer::glowSignature(const engine::VisualNode& node) const {
  // The root's own position, scale and alpha are left out, since the glow is painted without them.
  // An element that only moves or fades keeps its glow raster.
  std::string s = artOf(node);
  for (const auto& c : node.children()) {
    // Skips the same children as paintSubtree does, so a hidden one changes neither the picture
    // nor its key.
    if (!c->visible() || c->alpha() <= 0) continue;
    s.append("(").append(std::to_string(c->x())).append(",").append(std::to_string(c->y()));
    s.append(",").append(std::to_string(c->scaleX())).append(",");
    // The brackets keep nesting apart: a grandchild does not read like a second child.
    s.append(std::to_string(c->scaleY())).append(":").append(glowSignature(*c)).append(")");
  }
  return s;
}

void StageRenderer::paintSubtree(cairo_t* cr, const engine::VisualNode& node, bool self) {
  if (!node.visible() || node.alpha() <= 0) return;
  cairo_save(cr);
  // The starting node is painted in its own units, its place on the stage being applied later by
  // drawGlow's target rectangle. Only descendants are moved and scaled.
  if (!self) {
    cairo_translate(cr, node.x(), node.y());
    // cairo refuses a scale of zero and leaves the context in an error state, which would stop all
    // later painting; a tiny scale makes the element vanish instead.
    cairo_scale(cr, node.scaleX() != 0 ? node.scaleX() : 1e-6,
                node.scaleY() != 0 ? node.scaleY() : 1e-6);
  }
  const engine::Box& b = node.box();
  if (!b.empty() && !artOf(node).empty()) {
    // Saved a second time so that the shift to the box's corner holds for this art only and does
    // not move the children.
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    art_.drawInto(cr, artOf(node), b.w, b.h);
    cairo_restore(cr);
  }
  for (const auto& c : node.children()) paintSubtree(cr, *c, false);
  cairo_restore(cr);
}

void StageRenderer::drawGlow(engine::VisualNode& node, const SDL_FRect& dst, int pw, int ph,
                             double alpha, const SDL_Rect& clip) {
  const engine::Glow& g = *node.glow();
  const engine::Box& b = node.box();
  // Needs a box with width and height; drawNode has checked that before calling.
  const double unitsToPx = pw / static_cast<double>(b.w);
  const double blurPx = g.blur * unitsToPx;
  // Room for the glow around the box on each side: a blur of 10 pixels gives 12 + 2 = 14.
  const int pad = static_cast<int>(std::ceil(blurPx * 1.2)) + 2;
  const std::string key = "g|" + std::to_string(pw) + "x" + std::to_string(ph) + "|" +
                          std::to_string(g.blur) + "|" + std::to_string(g.strength) + "|" +
                          std::to_string(g.color) + "|" + glowSignature(node);
  const auto& tex = cache_.get(key, [&]() -> Raster {
    Raster content = newRaster(pw + 2 * pad, ph + 2 * pad);
    cairo_t* cr = cairo_create(content.get());
    // cairo applies the last of these three steps first: the box's corner moves to the origin,
    // units become pixels, then the margin is added. With a box starting at -20 and a margin of
    // 14, its left edge lands on pixel 14.
    cairo_translate(cr, pad, pad);
    cairo_scale(cr, unitsToPx, ph / static_cast<double>(b.h));
    cairo_translate(cr, -b.x, -b.y);
    paintSubtree(cr, node, true);
    cairo_destroy(cr);
    return glowOf(content.get(), blurPx, g.strength, g.color);
  });
  // The margin is measured in raster pixels, while the element may be drawn at a slightly
  // different size. A raster 154 wide drawn 150 wide turns a margin of 14 into about 13.6, which
  // keeps the glow lined up with the element.
  const float padX = static_cast<float>(pad * dst.w / pw),
              padY = static_cast<float>(pad * dst.h / ph);
  drawTexture(tex, SDL_FRect{dst.x - padX, dst.y - padY, dst.w + 2 * padX, dst.h + 2 * padY}, false,
              false, alpha, clip);
}

}  // namespace desktop

// Draws the display tree with an SDL renderer: art, text and glows from cached textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "desktop/FrameDamage.h"
#include "desktop/RasterPool.h"
#include "desktop/SvgLibrary.h"
#include "desktop/TextRasterizer.h"
#include "desktop/TextureCache.h"
#include "engine/VisualNode.h"

namespace desktop {

class StageRenderer {
 public:
  // `languageTag` names the current language (texts in other scripts find their own).
  StageRenderer(SDL_Renderer* renderer, SvgLibrary& art, TextRasterizer& text, TextureCache& cache,
                std::function<std::string()> languageTag);
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Draws the stage stretched to w x h pixels (exact fit, top left) over a cleared output.
  // What lies entirely beneath an opaque picture covering the whole output is neither
  // rasterised nor drawn, and then the output is not cleared either.
  void draw(engine::VisualNode& stage, int w, int h);
  // Art a frame needs and does not have yet is rasterised on these threads, all at once.
  void setPool(RasterPool* pool) {
    pool_ = pool;
  }
  // Frames are composed in a texture of the output's size that keeps what did not change:
  // only the places where this frame's copies differ from the last frame's are drawn again,
  // then the whole texture is copied out once. A frame that changes everywhere, and every
  // frame where the renderer has no target textures, is drawn whole.
  void setComposed(bool composed);
  // The output keeps the last frame (a window's own surface): composed frames draw only the
  // places that changed straight into it, with no texture between.
  void setOutputKeepsFrame(bool keeps) {
    outputKeeps_ = keeps;
    forgetComposed();
  }
  // Where the output changed in the last frame drawn (all of it unless composed).
  const FrameDamage& changed() const {
    return changed_;
  }
  // The composed texture's or the output's content was lost (the renderer's targets were
  // reset, the window changed size or was uncovered): the next frame is drawn whole.
  void forgetComposed() {
    lastOps_.clear();
    composedCurrent_ = false;
  }

  // Rasterises art of a box of stageW x stageH units for an output of w x h pixels, ahead of
  // its first use (the loading screen does this).
  void prepare(const std::string& art, float stageW, float stageH, int w, int h);

  struct Stats {
    int nodes = 0;    // elements visited
    int draws = 0;    // textures drawn
    int redrawn = 0;  // composed: places where the frame changed (-1: everywhere)
  };
  const Stats& stats() const {
    return stats_;
  }
  // How many frames so far have rasterised art on the pool (each a burst of large buffers).
  std::uint64_t rasterBursts() const {
    return bursts_;
  }

  // Pixel size of a box edge of `units` stage units at pixels-per-unit k under a total scale
  // s. Scaled elements are drawn from rasters of a few fixed sizes (eight per octave, never
  // smaller than drawn), so an element that grows or shrinks is not rasterised every frame.
  static int rasterSize(double units, double k, double s);
  // The cache key of an art rasterised at w x h pixels.
  static std::string artKey(const std::string& art, int w, int h);
  // Takes a raster made elsewhere (another thread) as the art of that key.
  void adopt(const std::string& key, Raster raster);
  void adopt(const std::string& key, ReadyRaster ready);

 private:
  struct Transform {
    double ox = 0, oy = 0, sx = 1, sy = 1, alpha = 1;
  };
  // The first pass of a frame: the art it needs, and the last element whose opaque art
  // covers the whole output (everything drawn before it is hidden).
  struct Plan {
    std::vector<ArtJob> jobs;
    std::vector<int> jobElements;  // the last element (in drawing order) each job is for
    int occluder = -1;
    ArtJob occluderArt;
    std::optional<ArtJob> cover;  // the last to cover the whole output, opacity not known yet
  };
  void drawNode(engine::VisualNode& node, const Transform& parent, const SDL_Rect& clip);
  void plan(const engine::VisualNode& node, int index, const SDL_FRect& dst, const SDL_Rect& rect,
            const SDL_Rect& clip, double alpha, int pw, int ph);
  void planFrame(engine::VisualNode& stage, Plan& plan);
  void rasterizeAhead(const Plan& plan);
  void noteOpacity(const std::string& art, const TextureCache::Texture& t);
  void drawTexture(const TextureCache::Texture& t, const SDL_FRect& dst, bool flipX, bool flipY,
                   double alpha, const SDL_Rect& clip);
  void drawGlow(engine::VisualNode& node, const SDL_FRect& dst, int pw, int ph, double alpha,
                const SDL_Rect& clip);
  void issue(const DrawOp& op, const SDL_Rect& clip);
  void present();
  bool compose(FrameDamage damage);
  void drawPlaces(const std::vector<SDL_Rect>& places);
  void drawWhole();
  std::string glowSignature(const engine::VisualNode& node) const;
  void paintSubtree(cairo_t* cr, const engine::VisualNode& node, bool self);

  SDL_Renderer* renderer_;
  SvgLibrary& art_;
  TextRasterizer& text_;
  TextureCache& cache_;
  std::function<std::string()> languageTag_;
  RasterPool* pool_ = nullptr;
  Plan* planning_ = nullptr;  // during the first pass of a frame
  int elementIndex_ = 0;      // elements visited so far in this pass, in drawing order
  int hiddenBelow_ = 0;       // elements before this index are covered: not drawn
  int outW_ = 0, outH_ = 0;
  std::unordered_set<std::string> opaqueArt_;  // art found fully opaque (at some size)
  std::string tag_;
  double kx_ = 1, ky_ = 1;
  Stats stats_;
  std::vector<DrawOp> ops_, lastOps_;  // this frame's copies; those in the composed texture
  bool composed_ = false;
  bool outputKeeps_ = false;
  FrameDamage changed_;
  SDL_Texture* composedTexture_ = nullptr;
  bool composedCurrent_ = false;  // the texture (or the output that keeps it) shows the last frame
  int composedW_ = 0, composedH_ = 0;
  std::uint64_t bursts_ = 0;
};

}  // namespace desktop

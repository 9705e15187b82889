/*
 * Keeps drawn pictures on the GPU side under string keys and drops old ones when their pixels
 * outgrow a byte budget. A lookup either finds the entry and moves it to the front of the use
 * list, or rasterises, uploads and stores it; rasters prepared elsewhere join by the same storing
 * step. The map holds the entries and the list their order of use, so both must change together.
 * The blend mode chosen at construction decides which pixel form uploads need.
 */
#include "desktop/TextureCache.h"

namespace desktop {

TextureCache::TextureCache(SDL_Renderer* renderer, std::uint64_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes) {
  // cairo's pixels are premultiplied; blend them as such where the renderer can.
  blend_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Support for a custom blend mode shows only when it is set on a texture, so a throwaway one is
  // tried; failing to create it counts as no support.
  SDL_Texture* probe =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  premultiplied_ = probe != nullptr && SDL_SetTextureBlendMode(probe, blend_) == 0;
  if (probe != nullptr) SDL_DestroyTexture(probe);
  if (!premultiplied_) blend_ = SDL_BLENDMODE_BLEND;
}

TextureCache::~TextureCache() {
  clear();
}

void TextureCache::clear() {
  for (auto& [key, e] : entries_) {
    if (e.texture.texture != nullptr) SDL_DestroyTexture(e.texture.texture);
  }
  entries_.clear();
  order_.clear();
  // The upload and frame counters run on, so serials handed out before a clear do not come back.
  bytes_ = 0;
}

SDL_Texture* TextureCache::upload(const ReadyRaster& ready) {
  cairo_surface_t* surface = ready.raster.get();
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // Opaque pictures go without their alpha byte: a window's surface has none, so the software
  // renderer copies them row by row instead of converting every pixel; their colour is the
  // same premultiplied or not.
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, ready.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                        SDL_TEXTUREACCESS_STATIC, w, h);
  if (t == nullptr) return nullptr;
  SDL_UpdateTexture(t, nullptr, cairo_image_surface_get_data(surface),
                    cairo_image_surface_get_stride(surface));
  SDL_SetTextureBlendMode(t, blend_);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  ++uploads_;
  return t;
}

const TextureCache::Texture& TextureCache::get(const std::string& key,
                                               const std::function<Raster()>& make) {
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.frame = frame_;
    // Splicing moves the list node itself, so the iterator kept in the entry stays valid.
    order_.splice(order_.begin(), order_, it->second.order);
    return it->second.texture;
  }
  // Straight alpha for renderers that only blend that way.
  return store(key, readyForUpload(make(), !premultiplied_));
}

void TextureCache::adopt(const std::string& key, ReadyRaster ready) {
  if (!ready.raster || has(key) || (ready.straight && premultiplied_)) return;
  // Opaque pixels are the same in both forms, so only translucent premultiplied ones need
  // converting here.
  if (!ready.opaque && !ready.straight && !premultiplied_) {
    ready = readyForUpload(std::move(ready.raster), true);
  }
  store(key, std::move(ready));
}

const TextureCache::Texture& TextureCache::store(const std::string& key, ReadyRaster ready) {
  Entry e;
  if (ready.raster) {
    e.texture.w = cairo_image_surface_get_width(ready.raster.get());
    e.texture.h = cairo_image_surface_get_height(ready.raster.get());
    e.texture.texture = upload(ready);
    e.texture.opaque = e.texture.texture != nullptr && ready.opaque;
    e.texture.serial = uploads_;
    // Four bytes a pixel: 1000 x 500 counts as 2,000,000. An entry without a raster counts as 0.
    e.bytes = static_cast<std::uint64_t>(e.texture.w) * static_cast<std::uint64_t>(e.texture.h) * 4;
  }
  e.frame = frame_;
  // Callers have checked that the key is absent; a second list node for it would outlive its
  // entry.
  order_.push_front(key);
  e.order = order_.begin();
  bytes_ += e.bytes;
  // References into an unordered_map survive rehashing, and the entry carries the current frame,
  // so evict() leaves it alone and the returned reference holds.
  auto& stored = entries_.emplace(key, std::move(e)).first->second;
  evict();
  return stored.texture;
}

void TextureCache::evict() {
  while (bytes_ > budget_ && !order_.empty()) {
    auto it = entries_.find(order_.back());
    // Use both stamps the frame and moves to the front, so frames never grow towards the back: if
    // the last entry is current, all are. The budget may then stay exceeded.
    if (it->second.frame == frame_) return;  // everything left is on screen
    if (it->second.texture.texture != nullptr) SDL_DestroyTexture(it->second.texture.texture);
    bytes_ -= it->second.bytes;
    order_.pop_back();
    entries_.erase(it);
  }
}

}  // namespace desktop

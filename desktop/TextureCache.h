// Rasters uploaded as textures once and kept by key, the least recently drawn let go first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "desktop/Raster.h"

namespace desktop {

class TextureCache {
 public:
  // `budgetBytes` bounds the pixels kept; textures drawn in the current frame always stay.
  TextureCache(SDL_Renderer* renderer, std::uint64_t budgetBytes);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Texture {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (remembered, so not retried)
    int w = 0, h = 0;
    bool opaque = false;       // every pixel fully opaque: drawn without blending at full alpha
    std::uint64_t serial = 0;  // which upload this is, unique for the cache's life
  };

  // The texture of `key`, made from `make()` the first time it is asked for.
  const Texture& get(const std::string& key, const std::function<Raster()>& make);
  // Takes a raster made ready elsewhere (readyForUpload, another thread) as the texture of
  // `key`, unless there is one. One made straight for a cache that blends premultiplied
  // colour cannot be used and is let go: the art is rasterised again when asked for.
  void adopt(const std::string& key, ReadyRaster ready);
  bool has(const std::string& key) const {
    return entries_.count(key) != 0;
  }
  // The texture of `key` if there is one, without counting it as used.
  const Texture* peek(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.texture;
  }
  // Starts a new frame: what is asked for from now on counts as in use.
  void beginFrame() {
    ++frame_;
  }
  void clear();
  // A new bound (the output changed size); what is over it goes as textures are asked for.
  void setBudget(std::uint64_t budgetBytes) {
    budget_ = budgetBytes;
  }

  std::uint64_t bytes() const {
    return bytes_;
  }
  size_t size() const {
    return entries_.size();
  }
  std::uint64_t uploads() const {
    return uploads_;
  }
  // Whether textures hold premultiplied colour (the software renderer cannot blend those).
  bool premultiplied() const {
    return premultiplied_;
  }
  // How textures are blended over what is beneath them.
  SDL_BlendMode blendMode() const {
    return blend_;
  }

 private:
  struct Entry {
    Texture texture;
    std::uint64_t bytes = 0;
    std::uint64_t frame = 0;
    std::list<std::string>::iterator order;
  };
  const Texture& store(const std::string& key, ReadyRaster ready);
  SDL_Texture* upload(const ReadyRaster& ready);
  void evict();

  SDL_Renderer* renderer_;
  std::uint64_t budget_;
  bool premultiplied_ = true;
  SDL_BlendMode blend_;
  std::unordered_map<std::string, Entry> entries_;
  std::list<std::string> order_;  // most recently used first
  std::uint64_t bytes_ = 0, frame_ = 1, uploads_ = 0;
};

}  // namespace desktop

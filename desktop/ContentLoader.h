// Loading the game's content ahead of use, a little each frame: the art of the first screens
// rasterised at the window's size and the music, counted in bytes for the loading screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"

namespace desktop {

struct ContentItem {
  std::string art;          // art to rasterise, or empty for a track
  float w = 0, h = 0;       // its box in stage units
  std::string track;        // a track to load
  std::uint64_t bytes = 1;  // its share of the content's size
};

struct ContentRoot {
  std::string symbol;
  bool firstStateOnly = false;  // a room: only its first scene
};

// The art every element built from the roots can show (all states, all children, at their
// placed scale), each once per size: root by root, state by state (a state's art, then its
// children's), so what is shown first comes first. An art's bytes are its file's size shared
// among the items drawn from that file.
std::vector<ContentItem> planContent(
    const engine::Layout& layout, const std::vector<ContentRoot>& roots,
    const std::function<std::uint64_t(const std::string&)>& fileBytes);

class ContentLoader {
 public:
  ContentLoader(std::vector<ContentItem> items, std::function<void(const ContentItem&)> load);

  // Loads items until `budget` has passed (at least one); true when all are loaded.
  bool step(std::chrono::microseconds budget);
  bool done() const {
    return next_ >= items_.size();
  }
  // Bytes loaded so far and in all.
  std::pair<std::uint64_t, std::uint64_t> progress() const {
    return {loaded_, total_};
  }
  size_t count() const {
    return items_.size();
  }

 private:
  std::vector<ContentItem> items_;
  std::function<void(const ContentItem&)> load_;
  size_t next_ = 0;
  std::uint64_t loaded_ = 0, total_ = 0;
};

}  // namespace desktop

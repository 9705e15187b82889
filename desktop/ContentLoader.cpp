/*
 * Turns the layout tree into a flat list of art to load, then works through that list in
 * time-limited slices. planContent walks depth first from each root, multiplying scales on the way
 * down, and gives each item a share of its file's bytes. ContentLoader sums those shares once, so
 * its progress ends exactly at the total when the last item is loaded.
 */
#include "desktop/ContentLoader.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace desktop {

std::vector<ContentItem> planContent(
    const engine::Layout& layout, const std::vector<ContentRoot>& roots,
    const std::function<std::uint64_t(const std::string&)>& fileBytes) {
  std::vector<ContentItem> items;
  std::set<std::tuple<std::string, float, float>> seenArt;
  std::set<std::tuple<std::string, float, float>> seenSymbol;
  // State by state: the art a state shows, then its children, so the first screens come first.
  std::function<void(const engine::Symbol&, float, float, bool)> visit =
      [&](const engine::Symbol& s, float sx, float sy, bool firstOnly) {
        // A first-state visit has its own key, so it does not block a later full visit of the same
        // symbol; seenArt then drops the art already listed.
        if (!seenSymbol.insert({s.name + (firstOnly ? "#1" : ""), sx, sy}).second) return;
        const int states = firstOnly ? 1 : s.stateCount();
        for (int k = 1; k <= states; ++k) {
          const std::string& art = s.states[static_cast<size_t>(k - 1)].art;
          const float w = s.box.w * sx, h = s.box.h * sy;
          if (!s.box.empty() && !art.empty() && seenArt.insert({art, w, h}).second) {
            items.push_back({art, w, h, "", 0});
          }
          for (const auto& c : s.children) {
            if (!c.presentIn(k)) continue;
            if (const auto* child = layout.find(c.symbol)) {
              // Children are visited in all their states even under a first-state root. Mirroring
              // does not change the size: a box 100 wide placed at -0.5 is listed as 50.
              visit(*child, sx * std::abs(c.scaleX), sy * std::abs(c.scaleY), false);
            }
          }
        }
      };
  for (const auto& root : roots) {
    if (const auto* s = layout.find(root.symbol)) visit(*s, 1, 1, root.firstStateOnly);
  }
  // A file's bytes are shared by the items drawn from it.
  std::map<std::string, int> perFile;
  for (const auto& item : items) ++perFile[item.art.substr(0, item.art.find('#'))];
  for (auto& item : items) {
    const std::string file = item.art.substr(0, item.art.find('#'));
    // Three items from a file of 1000 bytes count 333 each; the minimum of 1 lets even an empty
    // file move the progress.
    item.bytes =
        std::max<std::uint64_t>(1, fileBytes(item.art) / static_cast<std::uint64_t>(perFile[file]));
  }
  return items;
}

ContentLoader::ContentLoader(std::vector<ContentItem> items,
                             std::function<void(const ContentItem&)> load)
    : items_(std::move(items)), load_(std::move(load)) {
  for (const auto& item : items_) total_ += item.bytes;
}

bool ContentLoader::step(std::chrono::microseconds budget) {
  const auto start = std::chrono::steady_clock::now();
  while (next_ < items_.size()) {
    load_(items_[next_]);
    loaded_ += items_[next_].bytes;
    ++next_;
    // Checked after loading, so a zero budget still advances by one item.
    if (std::chrono::steady_clock::now() - start >= budget) break;
  }
  return done();
}

}  // namespace desktop

// The game's own layout files, loaded and validated once, for the levels' tests.
#pragma once

#include <string>

#include "app/Game.h"
#include "engine/Layout.h"

namespace levels::testing {

inline const engine::Layout& shippedLayout() {
  static const engine::Layout layout = [] {
    engine::Layout l;
    l.loadFolder(app::Game::defaultAssetDir() / "layout");
    l.validate();
    return l;
  }();
  return layout;
}

// Every place of a layout file that invites a press (the hand cursor) yet is smaller than 64 x 64,
// one a line; empty when there is none.
inline std::string smallPressables(const std::string& file) {
  std::string small;
  for (const auto& [name, symbol] : shippedLayout().symbols()) {
    if (symbol.file.find(file) == std::string::npos) continue;
    for (const auto& child : symbol.children) {
      if (!child.hand) continue;
      const engine::Box& b = shippedLayout().get(child.symbol).box;
      if (b.w * child.scaleX < 64 || b.h * child.scaleY < 64) {
        small += "\n  " + name + "/" + child.name + " (" + child.symbol + ", line " +
                 std::to_string(child.line) + ")";
      }
    }
  }
  return small;
}

}  // namespace levels::testing

// The game's own layout files, loaded and validated once, for the levels' tests.
#pragma once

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

}  // namespace levels::testing

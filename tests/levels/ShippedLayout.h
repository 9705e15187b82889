// The game's own layout files, loaded and validated once, for the levels' tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Layout.h"
#include "levels/Levels.h"
#include "room/RevealConfig.h"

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

// The shipped symbol whose class is `className` (a widget such as a lock), or null.
inline const engine::Symbol* symbolOfClass(const std::string& className) {
  for (const auto& [name, s] : shippedLayout().symbols()) {
    if (s.className == className) return &s;
  }
  return nullptr;
}

// Problems one a line, for a failure message.
inline std::string joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += "\n  " + p;
  return all;
}

// Every place of a room a player presses (hand cursor, or armed by a reveal as a pickup, piece
// or switch) that is smaller than 64 x 64 stage units where it is placed, at its scale.
inline std::vector<std::string> smallPressables(const std::string& roomSymbol) {
  const room::RevealTable reveals = revealTable();
  // A child a reveal arms as a pickup or piece, or its switch; its pictures are never pressed.
  auto armed = [&](const room::RevealConfig* config, const std::string& name) {
    if (config == nullptr) return false;
    if (config->hasSwitch && config->switcher.child == name) return true;
    for (const auto& child : config->children) {
      if (child.name == name && (child.kind == room::RevealChild::Kind::Pickup ||
                                 child.kind == room::RevealChild::Kind::Piece)) {
        return true;
      }
    }
    return false;
  };
  std::vector<std::string> small;
  std::function<void(const engine::Symbol&, const room::RevealConfig*, float, float,
                     const std::string&)>
      walk = [&](const engine::Symbol& s, const room::RevealConfig* config, float sx, float sy,
                 const std::string& at) {
        for (const auto& c : s.children) {
          const engine::Symbol& child = shippedLayout().get(c.symbol);
          const float cx = sx * c.scaleX, cy = sy * c.scaleY;
          const float w = child.box.w * cx, h = child.box.h * cy;
          if ((c.hand || armed(config, c.name)) && (w < 64 || h < 64)) {
            small.push_back(at + c.name + " " + std::to_string(static_cast<int>(w)) + "x" +
                            std::to_string(static_cast<int>(h)));
          }
          const auto it = c.params.find("config");
          const room::RevealConfig* own =
              child.className != "RevealClip"
                  ? nullptr
                  : reveals.find(it != c.params.end() ? it->second : child.param("config"));
          walk(child, own, cx, cy, at + c.name + "/");
        }
      };
  walk(shippedLayout().get(roomSymbol), nullptr, 1, 1, "");
  return small;
}

}  // namespace levels::testing

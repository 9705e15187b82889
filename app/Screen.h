// One screen of the root, the way the root moves between them: it enters a screen each time the
// root shows that screen's state, and leaves it when the root moves on to another.
#pragma once

#include <optional>
#include <string>

#include "engine/Inspectable.h"

namespace app {

class Screen : public engine::Inspectable {
 public:
  // Arms the screen's elements. Runs on every entry, also when the screen is shown already;
  // handlers are keyed, so arming one again does nothing.
  virtual void enter() = 0;
  // Runs when the root moves to another screen, once this screen's elements have left.
  virtual void leave() {}
  // What the screen keeps that scripts may read; most keep nothing.
  std::optional<std::string> field(const std::string& /*name*/) const override {
    return std::nullopt;
  }
};

}  // namespace app

// The platform overlays on a stage whose game is one full-stage element that counts presses.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "desktop/PlatformOverlays.h"
#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"

namespace desktop::testing {

struct PlatformFixture {
  PlatformFixture() {
    layout.parse("symbol Stage\n  size 1280 720\nsymbol Game\n  size 1280 720\n", "test.layout");
    layout.loadFile(std::filesystem::path(KEYHOLE_ASSET_DIR) / "layout" / "platform.layout");
    layout.validate();
    runtime = std::make_unique<engine::Runtime>(layout, engine::ServiceSet{});
    game = &runtime->stage().addChild(runtime->create("Game", "game"));
    game->on(engine::PointerType::Down, "count",
             [this](const engine::PointerEvent&) { ++gamePresses; });
  }
  ~PlatformFixture() {
    overlays.detach();
  }

  // Attached, and past the quiet start in which no card opens.
  void attach() {
    overlays.attach(*runtime);
    runtime->clock().advance(PlatformOverlays::kCardSpacing);
  }
  void press(float x, float y) {
    runtime->pointer().down(x, y);
    runtime->pointer().up(x, y);
    runtime->clock().runDue();
    runtime->releaseRemoved();
  }
  // Presses the centre of the element of that name, wherever it is.
  void press(const std::string& name) {
    const engine::VisualNode* n = runtime->stage().find(name);
    if (n == nullptr) throw std::runtime_error("no element " + name);
    const engine::Box b = n->stageBounds();
    press(b.x + b.w / 2, b.y + b.h / 2);
  }
  bool opened(const std::string& url) const {
    for (const auto& line : log.lines()) {
      if (line == "browser.open " + url) return true;
    }
    return false;
  }
  size_t opens() const {
    size_t n = 0;
    for (const auto& line : log.lines()) n += line.rfind("browser.open", 0) == 0;
    return n;
  }

  engine::Layout layout;
  std::unique_ptr<engine::Runtime> runtime;
  engine::VisualNode* game = nullptr;
  int gamePresses = 0;
  engine::CallLog log;
  engine::RecordingBrowser browser{log};
  PlatformOverlays overlays{browser};
};

}  // namespace desktop::testing

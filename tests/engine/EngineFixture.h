// A runtime built from a layout written in the test, with recording services.
#pragma once

#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"

namespace engine::testing {

struct EngineFixture {
  explicit EngineFixture(const std::string& layoutText) {
    // The Stage header takes the first two lines of the parsed text, so a reported line number is
    // two higher than the line's place in layoutText.
    layout.parse("symbol Stage\n  size 1280 720\n" + layoutText, "test.layout");
    layout.validate();
    runtime = std::make_unique<Runtime>(layout, ServiceSet{});
  }

  VisualNode& place(const std::string& symbol, const std::string& name) {
    return runtime->stage().addChild(runtime->create(symbol, name));
  }
  VisualNode& at(const std::string& name) {
    VisualNode* n = runtime->stage().find(name);
    if (n == nullptr) throw std::runtime_error("no element " + name);
    return *n;
  }
  void press(float x, float y) {
    runtime->pointer().down(x, y);
    runtime->pointer().up(x, y);
    // Runs the zero-delay callbacks that handlers queued, so their effects show as soon as press
    // returns.
    runtime->clock().runDue();
  }

  // Declared before runtime, so it is destroyed after it.
  Layout layout;
  std::unique_ptr<Runtime> runtime;
};

}  // namespace engine::testing

/*
 * Builds the display tree from the layout, points input at its top, and holds removed elements
 * until the clock's running callback has returned, when its hook destroys them.
 */
#include "engine/Runtime.h"

namespace engine {

Runtime::Runtime(const Layout& layout, ServiceSet services) : layout_(layout), services_(services) {
  stage_ = create("Stage", "stage");
  pointer_ = std::make_unique<PointerInput>(*stage_);
  clock_.setAfterEach([this] { releaseRemoved(); });
}

// The stage goes before the removed list, since elements torn down with it may still release
// others into that list.
Runtime::~Runtime() {
  clock_.setAfterEach({});
  pointer_.reset();
  stage_.reset();
  removed_.clear();
}

std::unique_ptr<VisualNode> Runtime::create(const std::string& symbol, std::string name) {
  auto node = std::make_unique<VisualNode>(*this, layout_.get(symbol), std::move(name));
  node->build(nullptr);
  return node;
}

void Runtime::release(std::unique_ptr<VisualNode> node) {
  removed_.push_back(std::move(node));
}

void Runtime::releaseRemoved() {
  // Releasing may remove more (a behaviour's destructor), so loop until nothing is left.
  while (!removed_.empty()) {
    auto batch = std::move(removed_);
    removed_.clear();
    batch.clear();
  }
}

}  // namespace engine

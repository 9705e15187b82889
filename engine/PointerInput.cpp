#include "engine/PointerInput.h"

#include <algorithm>

namespace engine {
namespace {

bool inside(const Box& b, float x, float y) {
  return !b.empty() && x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
}

std::vector<VisualNode*> chain(VisualNode* node) {
  std::vector<VisualNode*> out;
  for (; node != nullptr; node = node->parent()) out.push_back(node);
  return out;
}

}  // namespace

// The point arrives in the parent's coordinates and is mapped one level at a time, with the same
// arithmetic as VisualNode::stageToLocal, so a hit test costs one step per element instead of
// one walk to the top per element.
VisualNode* PointerInput::hitIn(VisualNode& node, float px, float py) const {
  if (!node.visible() || !node.attached()) return nullptr;
  const float lx = node.scaleX() != 0 ? (px - node.x()) / node.scaleX() : 0;
  const float ly = node.scaleY() != 0 ? (py - node.y()) / node.scaleY() : 0;
  const bool inBox = inside(node.box(), lx, ly);
  if (node.symbol().clip && !inBox) return nullptr;
  const auto& kids = node.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (auto* hit = hitIn(**it, lx, ly)) return hit;
  }
  if (inBox && !node.symbol().passive) return &node;
  return nullptr;
}

VisualNode* PointerInput::hitTest(float x, float y) const {
  // The stage's parent space is the stage point itself.
  return hitIn(stage_, x, y);
}

void PointerInput::bubble(PointerType type, VisualNode* target, VisualNode* from, float x,
                          float y) {
  std::vector<NodeRef> path;
  for (auto* n : chain(from)) path.emplace_back(n);
  for (auto& ref : path) {
    VisualNode* n = ref.get();
    if (n == nullptr || !n->attached()) continue;
    n->dispatch(PointerEvent{type, target, n, x, y});
  }
}

void PointerInput::updateHover(float x, float y) {
  VisualNode* target = hitTest(x, y);
  std::vector<VisualNode*> now = chain(target);
  std::vector<NodeRef> nowRefs(now.begin(), now.end());
  auto old = hovered_;
  hovered_ = nowRefs;
  // Leave on the elements no longer under the pointer (innermost first), then enter on the new
  // ones (outermost first).
  for (auto& ref : old) {
    VisualNode* n = ref.get();
    if (n == nullptr || std::find(now.begin(), now.end(), n) != now.end()) continue;
    if (n->attached()) n->dispatch(PointerEvent{PointerType::Leave, target, n, x, y});
  }
  for (auto it = nowRefs.rbegin(); it != nowRefs.rend(); ++it) {
    VisualNode* n = it->get();
    if (n == nullptr) continue;
    const bool wasThere =
        std::any_of(old.begin(), old.end(), [&](const NodeRef& r) { return r.get() == n; });
    if (!wasThere && n->attached()) n->dispatch(PointerEvent{PointerType::Enter, target, n, x, y});
  }
}

void PointerInput::move(float x, float y) {
  x_ = x;
  y_ = y;
  updateHover(x, y);
  if (heldOn_.empty()) return;
  // Once the pointer is off an element, the press no longer holds it, even if it comes back.
  std::erase_if(heldOn_, [this](const NodeRef& held) {
    return std::none_of(hovered_.begin(), hovered_.end(),
                        [&](const NodeRef& h) { return h.get() == held.get(); });
  });
}

void PointerInput::down(float x, float y) {
  move(x, y);
  VisualNode* target = hitTest(x, y);
  downTarget_ = target;
  ++pressNumber_;
  heldOn_.assign(hovered_.begin(), hovered_.end());
  // Taken before the handlers run: one may answer the press by removing its own handler, or the
  // element with it.
  landedOn_.clear();
  for (auto* n : chain(target)) {
    landedOn_.emplace_back(n,
                           n->hasHandlers(PointerType::Down) || n->hasHandlers(PointerType::Click));
  }
  if (target != nullptr) bubble(PointerType::Down, target, target, x, y);
  const auto listeners = anyDown_;
  for (const auto& [key, handler] : listeners) handler();
}

void PointerInput::up(float x, float y) {
  move(x, y);
  VisualNode* target = hitTest(x, y);
  VisualNode* pressed = downTarget_.get();
  downTarget_ = NodeRef();
  heldOn_.clear();
  if (target == nullptr) return;
  bubble(PointerType::Up, target, target, x, y);
  if (pressed == nullptr || !pressed->attached()) return;
  // A click goes to the nearest element that holds both the press and the release.
  auto downChain = chain(pressed);
  for (VisualNode* n = target; n != nullptr; n = n->parent()) {
    if (std::find(downChain.begin(), downChain.end(), n) != downChain.end()) {
      if (n != &stage_) bubble(PointerType::Click, target, n, x, y);
      return;
    }
  }
}

void PointerInput::onAnyDown(const std::string& key, std::function<void()> handler) {
  for (const auto& [k, h] : anyDown_) {
    if (k == key) return;
  }
  anyDown_.emplace_back(key, std::move(handler));
}

void PointerInput::offAnyDown(const std::string& key) {
  std::erase_if(anyDown_, [&](const auto& e) { return e.first == key; });
}

bool PointerInput::heldOn(const VisualNode& node, std::uint64_t number) const {
  if (number != pressNumber_ || !node.attached()) return false;
  return std::any_of(heldOn_.begin(), heldOn_.end(),
                     [&](const NodeRef& held) { return held.get() == &node; });
}

PointerInput::Landing PointerInput::landing(const VisualNode& area) const {
  bool answered = false;
  for (const auto& [ref, handled] : landedOn_) {
    if (ref.get() == &area) return Landing{true, answered};
    answered = answered || handled;
  }
  return Landing{};
}

bool PointerInput::wantsHand() const {
  for (const auto& ref : hovered_) {
    VisualNode* n = ref.get();
    if (n != nullptr && n->handCursor()) return true;
  }
  return false;
}

}  // namespace engine

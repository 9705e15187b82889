/*
 * Builds and maintains the tree of display elements. build fills a node from its placement and
 * symbol, recursing through buildChild, and showState later swaps children by state and tells the
 * behaviour. Nodes leave in two steps: detach silences the whole subtree, then the runtime takes
 * ownership, so code still running inside a node does not lose it at once. children_ and
 * childSpecs_ run in parallel and must be changed together. Changes to the look end in touch,
 * which tells the runtime that something changed.
 */
#include "engine/VisualNode.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

NodeRef::NodeRef(VisualNode* node) : node_(node) {
  // The token expires with the node, so get can test it without touching memory that may be gone.
  if (node != nullptr) alive_ = node->lifeToken();
}

VisualNode* NodeRef::get() const {
  // A reference made from nothing or from null has an empty token, which also counts as expired.
  return alive_.expired() ? nullptr : node_;
}

VisualNode::VisualNode(Runtime& runtime, const Symbol& symbol, std::string name)
    : runtime_(runtime), symbol_(&symbol), name_(std::move(name)) {}

VisualNode::~VisualNode() {
  // Expired first, so every NodeRef already reads empty while the rest of the node is torn down.
  life_.reset();
  // Tweens hold a raw pointer to their node and must be gone before it is.
  runtime_.tweens().cancelAll(*this);
}

std::string VisualNode::param(const std::string& key, const std::string& fallback) const {
  if (placement_ != nullptr) {
    // Presence decides, not content: an empty value in the placement still overrides the symbol's.
    auto it = placement_->params.find(key);
    if (it != placement_->params.end()) return it->second;
  }
  return symbol_->param(key, fallback);
}

void VisualNode::build(const ChildSpec* placement) {
  // Only the pointer is kept, here and in childSpecs_, so the layout must outlive the node and its
  // specs must not move in memory.
  placement_ = placement;
  if (placement != nullptr) {
    x_ = placement->x;
    y_ = placement->y;
    scaleX_ = placement->scaleX;
    scaleY_ = placement->scaleY;
    alpha_ = placement->alpha;
    visible_ = placement->visible;
    hand_ = placement->hand;
    // With 3 states a placement of 7 starts in state 3 and 0 in state 1. This comes before the
    // loop below, which picks children by state_.
    state_ = std::clamp(placement->state, 1, stateCount());
    if (placement->text) text_ = *placement->text;
  }
  for (const auto& spec : symbol_->children) {
    if (!spec.presentIn(state_)) continue;
    auto node = buildChild(spec);
    // Set after the child has built itself, so a child behaviour's attached() still sees a null
    // parent.
    node->parent_ = this;
    children_.push_back(std::move(node));
    childSpecs_.push_back(&spec);
  }
  if (!symbol_->className.empty()) {
    // Made last, so that attached() finds the children in place. The factory may return nothing.
    behavior_ = runtime_.classes().make(symbol_->className, *this);
    if (behavior_) behavior_->attached();
  }
}

std::unique_ptr<VisualNode> VisualNode::buildChild(const ChildSpec& spec) {
  auto node = std::make_unique<VisualNode>(runtime_, runtime_.layout().get(spec.symbol), spec.name);
  node->build(&spec);
  return node;
}

VisualNode* VisualNode::child(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

VisualNode* VisualNode::find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    // Searched before the next sibling: with children a (holding b) and b, find("b") returns the
    // one inside a.
    if (auto* hit = c->find(name)) return hit;
  }
  return nullptr;
}

VisualNode& VisualNode::addChild(std::unique_ptr<VisualNode> node) {
  node->parent_ = this;
  children_.push_back(std::move(node));
  // The null spec marks a child added by code, which makes it survive every state change.
  childSpecs_.push_back(nullptr);
  touch();
  return *children_.back();
}

void VisualNode::removeChild(VisualNode& node) {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() != &node) continue;
    // Taken out before the erase, which would otherwise destroy the node while detach still needs
    // it.
    auto owned = std::move(children_[i]);
    children_.erase(children_.begin() + static_cast<long>(i));
    childSpecs_.erase(childSpecs_.begin() + static_cast<long>(i));
    owned->detach();
    runtime_.release(std::move(owned));
    touch();
    return;
  }
}

void VisualNode::detach() {
  // Set for the whole subtree by the recursion below; after, dispatch and playFrom refuse to go on
  // once they see it.
  detached_ = true;
  cancelTimers();
  playTimer_.cancel();
  runtime_.tweens().cancelAll(*this);
  for (auto& c : children_) c->detach();
}

std::string VisualNode::path() const {
  // The top element's name is left out: door in room in the top gives "room/door", while the top
  // alone gives its own name.
  return parent_ != nullptr && parent_->parent_ != nullptr ? parent_->path() + "/" + name_ : name_;
}

void VisualNode::showState(int state) {
  state = std::clamp(state, 1, stateCount());
  const int old = state_;
  state_ = state;
  if (old != state) {
    rebuildChildrenFor(old, state);
    touch();
  }
  // Entering a state runs its actions even when it is the state already shown.
  if (behavior_) behavior_->stateEntered(state);
}

void VisualNode::showState(const std::string& label) {
  const int n = symbol_->stateOf(label);
  // 0 stands for a label the symbol does not have; the call is then ignored.
  if (n != 0) showState(n);
}

void VisualNode::playFrom(int state, bool loop) {
  playLoop_ = loop;
  showState(state);
  // The behaviour may have removed this element during showState; a timer started now would come
  // after detach had cancelled them.
  if (detached_) return;
  // The stop comes one frame after the last state is reached: from 1 of 3 states, the frames show
  // 2, then 3, then cancel, so playing() stays true a frame longer.
  playTimer_ = runtime_.clock().eachFrame([this] {
    if (state_ < stateCount()) {
      showState(state_ + 1);
    } else if (playLoop_) {
      showState(1);
    } else {
      playTimer_.cancel();
    }
  });
}

void VisualNode::stop() {
  playTimer_.cancel();
}

void VisualNode::rebuildChildrenFor(int oldState, int newState) {
  // Children present in both states survive; the others leave, and the new ones are built
  // fresh in their first state, in layout order (back to front).
  std::vector<std::unique_ptr<VisualNode>> kept;
  std::vector<const ChildSpec*> keptSpecs;
  for (size_t i = 0; i < children_.size(); ++i) {
    const ChildSpec* spec = childSpecs_[i];
    // Example for 1 to 2: A is in both states, B only in 2, and C was added by code. A and C are
    // kept, B is built, and the order becomes A, B, C.
    if (spec == nullptr || spec->presentIn(newState)) {
      kept.push_back(std::move(children_[i]));
      keptSpecs.push_back(spec);
    } else {
      children_[i]->detach();
      runtime_.release(std::move(children_[i]));
    }
  }
  children_.clear();
  childSpecs_.clear();
  // Layout children in layout order, then children added by code, on top.
  for (const auto& spec : symbol_->children) {
    if (!spec.presentIn(newState)) continue;
    // Specs are matched by address, so two placements of the same symbol and name stay distinct.
    auto it = std::find(keptSpecs.begin(), keptSpecs.end(), &spec);
    if (it != keptSpecs.end() && spec.presentIn(oldState)) {
      const auto at = static_cast<size_t>(it - keptSpecs.begin());
      children_.push_back(std::move(kept[at]));
      childSpecs_.push_back(&spec);
      keptSpecs[at] = nullptr;
      continue;
    }
    auto node = buildChild(spec);
    node->parent_ = this;
    children_.push_back(std::move(node));
    childSpecs_.push_back(&spec);
  }
  // Claimed entries were moved out and are null now; what is left keeps its relative order.
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i]) {
      children_.push_back(std::move(kept[i]));
      childSpecs_.push_back(nullptr);
    }
  }
}

void VisualNode::touch() const {
  runtime_.markChanged();
}

void VisualNode::setPosition(float x, float y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  touch();
}

void VisualNode::setScale(float sx, float sy) {
  if (sx == scaleX_ && sy == scaleY_) return;
  scaleX_ = sx;
  scaleY_ = sy;
  touch();
}

void VisualNode::setAlpha(float alpha) {
  // Clamped before the comparison, so 1.5 on an opaque element counts as no change.
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  touch();
}

void VisualNode::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  touch();
}

bool VisualNode::visibleOnStage() const {
  for (const VisualNode* n = this; n != nullptr; n = n->parent_) {
    if (!n->visible_) return false;
  }
  // detach marks whole subtrees, so this one flag also covers a removed ancestor.
  return !detached_;
}

void VisualNode::setHandCursor(bool hand) {
  hand_ = hand;
}

void VisualNode::setGlow(std::optional<Glow> glow) {
  glow_ = glow;
  touch();
}

void VisualNode::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  touch();
}

void VisualNode::setTextStyle(TextStyle style) {
  textStyle_ = style;
  touch();
}

Box VisualNode::stageBounds() const {
  float ox = 0, oy = 0, sx = 1, sy = 1;
  // From the element up to the top: x 10 in a parent at x 100 with scale 3 gives 100 + 3 * 10 =
  // 130, and the scales multiply along the way.
  for (const VisualNode* n = this; n != nullptr; n = n->parent_) {
    // Apply n's transform to the accumulated local transform.
    ox = n->x_ + n->scaleX_ * ox;
    oy = n->y_ + n->scaleY_ * oy;
    sx *= n->scaleX_;
    sy *= n->scaleY_;
  }
  const Box& b = symbol_->box;
  Box out{ox + sx * b.x, oy + sy * b.y, sx * b.w, sy * b.h};
  // A negative scale mirrors the box: x 100 with width -50 becomes x 50 with width 50.
  if (out.w < 0) {
    out.x += out.w;
    out.w = -out.w;
  }
  if (out.h < 0) {
    out.y += out.h;
    out.h = -out.h;
  }
  return out;
}

void VisualNode::stageToLocal(float sx, float sy, float& lx, float& ly) const {
  if (parent_ != nullptr) {
    parent_->stageToLocal(sx, sy, lx, ly);
  } else {
    lx = sx;
    ly = sy;
  }
  // Undoes the parents' transforms first, then this one. A scale of 0 has no inverse, so the
  // result is 0 instead of a division by zero.
  lx = scaleX_ != 0 ? (lx - x_) / scaleX_ : 0;
  ly = scaleY_ != 0 ? (ly - y_) / scaleY_ : 0;
}

void VisualNode::on(PointerType type, std::string key, PointerHandler handler) {
  if (has(type, key)) return;
  // Shared, so that a handler which removes itself stays alive until its call returns.
  handlers_.push_back({type, std::move(key), std::make_shared<PointerHandler>(std::move(handler))});
}

void VisualNode::off(PointerType type, std::string_view key) {
  std::erase_if(handlers_, [&](const HandlerEntry& h) { return h.type == type && h.key == key; });
}

bool VisualNode::has(PointerType type, std::string_view key) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const HandlerEntry& h) { return h.type == type && h.key == key; });
}

bool VisualNode::hasHandlers(PointerType type) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [&](const HandlerEntry& h) { return h.type == type; });
}

void VisualNode::dispatch(const PointerEvent& event) {
  // Handlers may add or remove handlers, or take this element out of the tree.
  std::vector<std::shared_ptr<PointerHandler>> run;
  // Handlers added during this event are not in the copy and wait for the next one.
  for (const auto& h : handlers_) {
    if (h.type == event.type) run.push_back(h.handler);
  }
  for (const auto& handler : run) {
    if (detached_) return;
    // Compared by pointer: a handler removed and registered again under the same key counts as new
    // and does not run now.
    const bool stillThere =
        std::any_of(handlers_.begin(), handlers_.end(),
                    [&](const HandlerEntry& h) { return h.handler == handler; });
    if (stillThere) (*handler)(event);
  }
}

void VisualNode::after(Millis delay, std::function<void()> callback) {
  if (detached_) return;
  // Spent timers are dropped here, or the list would grow with every call.
  std::erase_if(timers_, [](const Timer& t) { return !t.active(); });
  timers_.push_back(runtime_.clock().after(delay, std::move(callback)));
}

void VisualNode::cancelTimers() {
  timers_.clear();
}

}  // namespace engine

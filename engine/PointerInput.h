// Routes pointer input to elements: hit testing, down/up/click, enter/leave, app-wide presses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/VisualNode.h"

namespace engine {

class PointerInput {
 public:
  explicit PointerInput(VisualNode& stage) : stage_(stage) {}

  // The topmost element under a stage point that can take a press, or null.
  VisualNode* hitTest(float x, float y) const;

  void move(float x, float y);
  void down(float x, float y);
  void up(float x, float y);

  // Heard on every pointer down anywhere, after the elements under it.
  void onAnyDown(const std::string& key, std::function<void()> handler);
  void offAnyDown(const std::string& key);

  float x() const {
    return x_;
  }
  float y() const {
    return y_;
  }
  // Whether the element under the pointer, or one of its parents, asks for the hand cursor.
  bool wantsHand() const;

  // Each press gets the next number (0 before the first), so a timer started by one press can
  // tell it apart from a later one.
  std::uint64_t pressNumber() const {
    return pressNumber_;
  }
  // Whether press `number` is still held on `node`: not released, and the pointer has stayed on
  // `node` (or an element inside it) every time it moved since the press went down.
  bool heldOn(const VisualNode& node, std::uint64_t number) const;

  // Where the latest press went down, as things stood at that moment (before any handler ran):
  // whether it landed on `area` or inside it, and whether an element it landed on inside `area`
  // (the target or a parent below `area`) had a down or click handler then.
  struct Landing {
    bool inside = false;
    bool answered = false;
  };
  Landing landing(const VisualNode& area) const;

 private:
  // The topmost element at or inside `node` under a point given in node's parent's coordinates.
  VisualNode* hitIn(VisualNode& node, float px, float py) const;
  void bubble(PointerType type, VisualNode* target, VisualNode* from, float x, float y);
  void updateHover(float x, float y);

  VisualNode& stage_;
  float x_ = -1, y_ = -1;
  std::vector<NodeRef> hovered_;  // target first, then its parents
  NodeRef downTarget_;
  std::uint64_t pressNumber_ = 0;
  std::vector<NodeRef> heldOn_;
  std::vector<std::pair<NodeRef, bool>>
      landedOn_;  // target first, and whether it had handlers  // the pressed element and its
                  // parents the pointer never left
  std::vector<std::pair<std::string, std::function<void()>>> anyDown_;
};

}  // namespace engine

// The more-games panel: a list of the maker's other games that scrolls 162 units a step.
#pragma once

#include "app/AppContext.h"
#include "engine/Inspectable.h"
#include "engine/VisualNode.h"

namespace app {

class MoreGamesPanel : public engine::Behavior, public engine::Inspectable {
 public:
  MoreGamesPanel(engine::VisualNode& node, AppContext& context) : node_(node), context_(context) {}

  void attached() override;
  // Slides the panel in from below the screen.
  void open();
  // The arrows move the list of games one row; each stops showing at its end of the list.
  void scrollUp();
  void scrollDown();
  // Opens the game address of the pressed link1..link17.
  void openLink(const engine::PointerEvent& event);
  void close();
  std::optional<std::string> field(const std::string& name) const override;

 private:
  void step(float by);

  engine::VisualNode& node_;
  AppContext& context_;
  bool scrolling_ = false;  // the field movePanVar: a step is sliding
};

// A promotion tile: a click opens its store page (tile N opens address N).
class PromoTile : public engine::Behavior {
 public:
  PromoTile(engine::VisualNode& node, AppContext& context);
};

// An element that plays its states over and over by itself.
class LoopingClip : public engine::Behavior {
 public:
  explicit LoopingClip(engine::VisualNode& node) : node_(node) {}
  void attached() override {
    node_.playFrom(1, true);
  }

 private:
  engine::VisualNode& node_;
};

}  // namespace app

// The play screen (addlevel): the chosen level's room and the options button over it.
#pragma once

#include "app/Screen.h"
#include "engine/VisualNode.h"

namespace app {

class Main;

class PlayScreen : public Screen {
 public:
  explicit PlayScreen(Main& main) : main_(main) {}
  // The room is built on the next turn, once the screen's own elements are in place.
  void enter() override;
  // Whichever way the player leaves (the options panel, the level's end), the clock stops.
  void leave() override;

  // The running room's element, or null.
  engine::VisualNode* roomNode() const {
    return roomNode_.get();
  }

 private:
  void buildRoom();

  Main& main_;
  engine::NodeRef roomNode_;
};

}  // namespace app

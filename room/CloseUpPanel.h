// A panel that slides in over the room to show one item up close, and out again.
#pragma once

#include <functional>

#include "engine/VisualNode.h"
#include "room/RoomData.h"

namespace room {

class CloseUpPanel {
 public:
  CloseUpPanel(engine::VisualNode& room, CloseUpSpec spec, const PanelStyle& style)
      : room_(room), spec_(std::move(spec)), style_(style) {}

  const CloseUpSpec& spec() const {
    return spec_;
  }
  bool isOpen() const {
    return open_;
  }
  engine::VisualNode* node() const;

  // Made visible and slid to the open point; its close button runs `onClose` (armed once).
  void open(std::function<void()> onClose);
  // Slid back to the parked point. Only an open panel closes, so a second click on the close
  // button while it leaves does nothing.
  bool close();

 private:
  engine::VisualNode& room_;
  CloseUpSpec spec_;
  const PanelStyle& style_;
  mutable engine::NodeRef node_;
  bool open_ = false;
};

}  // namespace room

#include "room/CloseUpPanel.h"

#include "engine/Runtime.h"

namespace room {

engine::VisualNode* CloseUpPanel::node() const {
  if (!node_) node_ = room_.find(spec_.panel);
  return node_.get();
}

void CloseUpPanel::open(std::function<void()> onClose) {
  engine::VisualNode* panel = node();
  if (panel == nullptr) return;
  open_ = true;
  panel->show();
  panel->runtime().tweens().to(*panel, {.x = style_.openX, .y = style_.openY}, style_.slideIn);
  if (auto* button = panel->find(spec_.close)) {
    button->setHandCursor(true);
    button->on(style_.closeOn, "closefun", [onClose](const engine::PointerEvent&) { onClose(); });
  }
}

bool CloseUpPanel::close() {
  engine::VisualNode* panel = node();
  if (!open_ || panel == nullptr) return false;
  open_ = false;
  panel->runtime().tweens().to(*panel, {.x = style_.parkedX, .y = style_.parkedY}, style_.slideOut);
  return true;
}

}  // namespace room

#include "room/CloseUpPanel.h"

#include "engine/Runtime.h"
#include "engine/Tweener.h"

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
  engine::VisualNode* button = panel->find(spec_.close);
  // The close button comes with the panel at rest: while it slid in, it moved under the pointer
  // of whoever aimed at it.
  engine::NodeRef buttonRef(button);
  if (button != nullptr) button->hide();
  panel->runtime().tweens().to(*panel, {.x = style_.openX, .y = style_.openY}, style_.slideIn,
                               engine::Ease::OutQuad, [buttonRef, this] {
                                 if (open_ && buttonRef) buttonRef->show();
                               });
  if (button != nullptr) {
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

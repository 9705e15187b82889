// One numbered place of the inventory bar (pos<N>) and what it holds.
#pragma once

#include "engine/VisualNode.h"

namespace room {

struct InventorySlot {
  engine::NodeRef node;
  int free = 0;   // 1 = holds an item, 0 = empty (the name reads the opposite way)
  int objId = 0;  // the item in the slot, 0 = none
};

}  // namespace room

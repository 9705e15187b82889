// The icon of one item in the inventory bar (obj<K>): icon K always stands for item K.
#pragma once

#include "engine/VisualNode.h"

namespace room {

struct ItemIcon {
  engine::NodeRef node;
  int id = 0;     // its item number, once picked up
  int refid = 0;  // the slot holding it, 0 = none
};

}  // namespace room

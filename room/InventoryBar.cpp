/*
 * Keeps the player's items in numbered slots and pages through them five slots at a time. The
 * bookkeeping lives in slots_ and icons_, which refer to each other by number, and the scene
 * elements are moved to match it. store() claims a slot and places the icon there, while remove()
 * empties one and lets closeGap() pull the later items forward. Paging leaves the contents of the
 * slots alone and only moves slots and icons between recorded home positions and a parking spot.
 * setUp() has to come first, since page layouts are computed from the positions it records.
 */
#include "room/InventoryBar.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/Tweener.h"
#include "room/NumberedName.h"

namespace room {

// Each list has one element more than its count, because slots and items are numbered from 1 and
// used directly as indexes.
InventoryBar::InventoryBar(engine::VisualNode& room, const BarParams& params)
    : room_(room),
      params_(params),
      slots_(static_cast<size_t>(params.slots) + 1),
      icons_(static_cast<size_t>(params.icons) + 1),
      xpos_(static_cast<size_t>(params.slots) + 1, 0),
      ypos_(static_cast<size_t>(params.slots) + 1, 0),
      sliding_(static_cast<size_t>(params.icons) + 1, 0) {}

engine::VisualNode* InventoryBar::named(engine::NodeRef& cache, const std::string& name) const {
  // Looked for inside the bar first, then anywhere in the room (the arrows may sit beside it).
  if (!cache) {
    engine::VisualNode* b = bar();
    engine::VisualNode* found = b != nullptr ? b->find(name) : nullptr;
    // A miss leaves the cache empty, so the next call searches again.
    cache = found != nullptr ? found : room_.find(name);
  }
  return cache.get();
}

engine::VisualNode* InventoryBar::bar() const {
  if (!bar_) bar_ = room_.find(params_.bar);
  return bar_.get();
}

engine::VisualNode* InventoryBar::slotNode(int slot) const {
  if (!validSlot(slot)) return nullptr;
  return named(slots_[slot].node, numbered(params_.slotPrefix, slot));
}

engine::VisualNode* InventoryBar::iconNode(int item) const {
  if (!validItem(item)) return nullptr;
  return named(icons_[item].node, numbered(params_.iconPrefix, item));
}

void InventoryBar::setUp() {
  for (int n = 1; n <= params_.slots; ++n) {
    if (auto* s = slotNode(n)) {
      xpos_[n] = s->x();
      ypos_[n] = s->y();
    }
    slots_[n].free = 0;
    slots_[n].objId = 0;
  }
  disableNext(params_.disabledAlpha);
  disablePrev(params_.disabledAlpha);
}

// Both directions must agree, because remove() leaves the icon's refid standing. If item 3 leaves
// slot 2 and item 7 moves up into it, item 3 still has refid 2, but the slot's objId is 7, so item
// 3 is not held.
bool InventoryBar::holds(int item) const {
  if (!validItem(item)) return false;
  const int s = icons_[item].refid;
  return validSlot(s) && slots_[s].free == 1 && slots_[s].objId == item;
}

bool InventoryBar::taken(int slot) const {
  return validSlot(slot) && slots_[slot].free == 1;
}

int InventoryBar::itemIn(int slot) const {
  return validSlot(slot) ? slots_[slot].objId : 0;
}

int InventoryBar::slotOf(int item) const {
  return holds(item) ? icons_[item].refid : 0;
}

bool InventoryBar::inVar(int n) const {
  return n >= 1 && n < static_cast<int>(inVar_.size()) && inVar_[n];
}

// The slot counts as taken before it has an item; store() fills in objId right afterwards through
// putIconOnItsSlot().
int InventoryBar::claimFreeSlot() {
  const int last = std::min(params_.scanSlots, params_.slots);
  for (int n = 1; n <= last; ++n) {
    if (slots_[n].free == 0) {
      slots_[n].free = 1;
      return n;
    }
  }
  return 0;
}

bool InventoryBar::store(int item) {
  if (!validItem(item) || holds(item)) return false;
  space_ = claimFreeSlot();
  if (space_ == 0) return false;
  icons_[item].refid = space_;
  icons_[item].id = item;
  putIconOnItsSlot(item);
  return true;
}

void InventoryBar::putIconOnItsSlot(int item) {
  const int s = icons_[item].refid;
  slots_[s].objId = item;
  // A slot of an earlier page is parked, so the icon may land out of view.
  if (auto* slot = slotNode(s)) placeIcon(item, slot->x(), slot->y());
}

void InventoryBar::remove(int item) {
  if (!holds(item)) return;
  if (auto* icon = iconNode(item)) icon->hide();
  InventorySlot& s = slots_[icons_[item].refid];
  s.free = 0;
  s.objId = 0;
  closeGap();
}

void InventoryBar::closeGap() {
  // Each pass moves the item right behind the first gap one slot forward, so a single gap
  // travels to the end of the run. Removals come one at a time, so no double gap arises.
  for (int pass = 0; pass < params_.slots; ++pass) {
    // With items in slots 1 to 4 and slot 2 just emptied, the first pass moves slot 3 to 2, the
    // second moves 4 to 3, and later passes find nothing behind the gap.
    int i = 1;
    while (i <= params_.slots && slots_[i].free != 0) ++i;
    // A gap in the last slot has nothing behind it, and going on would put k past the end of
    // slots_.
    if (i >= params_.slots) continue;
    const int k = i + 1;
    // A travelling gap can briefly empty the first slot of the next page, which disables the
    // arrow; the following pass sees the slot refilled and enables it again.
    nextArrowUpdate();
    const int m = slots_[k].objId;
    if (slots_[k].free != 1 || m == 0) continue;
    slots_[i].free = 1;
    slots_[i].objId = m;
    icons_[m].refid = i;
    if (auto* slot = slotNode(i)) slideIcon(m, slot->x(), slot->y());
    slots_[k].free = 0;
    slots_[k].objId = 0;
  }
}

void InventoryBar::nextArrowUpdate() {
  // While the player stays on page p, next follows the first slot of page p + 1.
  const int p = page_;
  if (p > 2) return;
  // Page 0 watches slot 6 with inVar_[1], page 1 slot 11 with inVar_[2], page 2 slot 16 with
  // inVar_[3]. The mark holds the last known answer, so the arrow is touched only on a change.
  const int first = kPageSize * p + kPageSize + 1;
  bool& mark = inVar_[static_cast<size_t>(p) + 1];
  if (taken(first) && !mark) {
    mark = true;
    enableNext();
  } else if (!taken(first) && mark) {
    mark = false;
    disableNext(params_.disabledAlpha);
  }
}

// Taken slots form one run, so the first slot of a page tells whether that page holds anything.
void InventoryBar::markFilledPages() {
  inVar_[1] = taken(6);
  inVar_[2] = taken(11);
  inVar_[3] = taken(16);
}

void InventoryBar::pageForward() {
  if (page_ < 4) {
    ++page_;
    markFilledPages();
  }
  switch (page_) {
    case 1:
      enablePrev();
      inVar_[2] ? enableNext() : disableNext(params_.disabledAlpha);
      break;
    case 2:
      enablePrev();
      inVar_[3] ? enableNext() : disableNext(params_.deepDisabledAlpha);
      break;
    case 3:
      // Paging stops at the fourth page, so next stays disabled there: inVar5 is never set and
      // is kept only as the field scripts read.
      enablePrev();
      inVar_[5] ? enableNext() : disableNext(params_.deepDisabledAlpha);
      break;
    default:
      break;
  }
  // On page 2 the offset is 10: slots 1 to 10 are parked and slot 12 goes to the home position of
  // slot 2.
  const int offset = kPageSize * page_;
  for (int n = 1; n <= params_.slots; ++n) {
    if (n <= offset) {
      moveSlot(n, params_.parkX, params_.parkY);
    } else {
      moveSlot(n, xpos_[n - offset], ypos_[n - offset]);
    }
  }
}

// page_ still names the page being left while the cases run, and drops only at the end. Leaving
// page 2 therefore tests inVar_[2], the page that next will lead to from page 1, and lays out from
// slot 6.
void InventoryBar::pageBack() {
  markFilledPages();
  int first = 0, offset = 0;
  switch (page_) {
    case 1:
      disablePrev(params_.disabledAlpha);
      inVar_[1] ? enableNext() : disableNext(params_.disabledAlpha);
      first = 1;
      offset = 0;
      break;
    case 2:
      enablePrev();
      inVar_[2] ? enableNext() : disableNext(params_.disabledAlpha);
      first = 6;
      offset = 5;
      break;
    case 3:
      enablePrev();
      inVar_[3] ? enableNext() : disableNext(params_.disabledAlpha);
      first = 11;
      offset = 10;
      break;
    default:
      break;
  }
  if (first > 0) layoutFrom(first, offset);
  if (page_ > 0) --page_;
}

void InventoryBar::layoutFrom(int firstSlot, int offset) {
  // Slots before firstSlot stay parked.
  for (int n = params_.slots; n >= firstSlot; --n)
    moveSlot(n, xpos_[n - offset], ypos_[n - offset]);
}

void InventoryBar::moveSlot(int slot, float x, float y) {
  if (auto* s = slotNode(slot)) s->setPosition(x, y);
  const int item = slots_[slot].objId;
  if (slots_[slot].free == 1 && item != 0) placeIcon(item, x, y);
}

void InventoryBar::slideIcon(int item, float x, float y) {
  auto* icon = iconNode(item);
  if (icon == nullptr) return;
  auto& tweens = room_.runtime().tweens();
  // Only along the row on show: to or from a parked slot of another page it just goes.
  if (tweens.running(*icon) || icon->y() != y) {
    placeIcon(item, x, y);
    return;
  }
  sliding_[static_cast<size_t>(item)] = 1;
  tweens.to(*icon, {.x = x, .y = y}, kCloseUpSlide, engine::Ease::OutQuad,
            [this, item] { sliding_[static_cast<size_t>(item)] = 0; });
}

void InventoryBar::placeIcon(int item, float x, float y) {
  auto* icon = iconNode(item);
  if (icon == nullptr) return;
  // Only the bar's own slide is replaced, by a zero-length tween to the new place; other motion,
  // such as a shake, is left running.
  if (sliding_[static_cast<size_t>(item)] != 0) {
    sliding_[static_cast<size_t>(item)] = 0;
    room_.runtime().tweens().to(*icon, {.x = x, .y = y}, 0);
  }
  icon->setPosition(x, y);
}

void InventoryBar::enableNext() {
  if (auto* n = named(next_, params_.next)) n->setAlpha(1);
  if (auto* b = named(nextHit_, params_.nextBlocker)) b->hide();
}

void InventoryBar::disableNext(float alpha) {
  if (auto* n = named(next_, params_.next)) n->setAlpha(alpha);
  if (auto* b = named(nextHit_, params_.nextBlocker)) b->show();
}

void InventoryBar::enablePrev() {
  if (auto* n = named(prev_, params_.prev)) n->setAlpha(1);
  if (auto* b = named(prevHit_, params_.prevBlocker)) b->hide();
}

void InventoryBar::disablePrev(float alpha) {
  if (auto* n = named(prev_, params_.prev)) n->setAlpha(alpha);
  if (auto* b = named(prevHit_, params_.prevBlocker)) b->show();
}

}  // namespace room

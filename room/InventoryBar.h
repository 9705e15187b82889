// The paged inventory bar: slots filled from the first, compaction, paging five slots at a time.
#pragma once

#include <array>
#include <vector>

#include "engine/VisualNode.h"
#include "room/InventorySlot.h"
#include "room/ItemIcon.h"
#include "room/RoomData.h"

namespace room {

// Invariants: taken slots form one run from slot 1 (every change ends in a compaction); a taken
// slot's objId names an item whose icon's refid is that slot; an icon sits where its slot is.
class InventoryBar {
 public:
  static constexpr int kPageSize = 5;
  static constexpr engine::Millis kCloseUpSlide = 200;

  InventoryBar(engine::VisualNode& room, const BarParams& params);

  // Start of the room: slot positions recorded, every slot empty, both arrows disabled.
  void setUp();

  // The first free slot among 1..scanSlots, now taken; 0 if there is none.
  int claimFreeSlot();
  // Gives item K the first empty slot and places its icon there; false if no slot is free.
  bool store(int item);
  // Item K's icon moves onto the slot it holds.
  void putIconOnItsSlot(int item);
  // The items behind an emptied slot move up one each, so the taken slots stay one run.
  void closeGap();
  // The bar's arrows: five slots on or back, the arrows enabled as the pages behind them hold.
  void pageForward();
  void pageBack();
  // inVar1..3: whether the second, third and fourth pages hold an item.
  void markFilledPages();
  // Item K leaves the bar: icon hidden, slot emptied, the items behind it move up. Does nothing
  // unless K is in the bar, so a stale removal cannot empty another item's slot.
  void remove(int item);

  bool holds(int item) const;
  bool taken(int slot) const;
  int itemIn(int slot) const;
  int slotOf(int item) const;
  int page() const {
    return page_;
  }
  int space() const {
    return space_;
  }
  // inVar1, inVar2, inVar3, inVar5: page-occupancy marks.
  bool inVar(int n) const;

  engine::VisualNode* bar() const;
  engine::VisualNode* slotNode(int slot) const;
  engine::VisualNode* iconNode(int item) const;
  const BarParams& params() const {
    return params_;
  }

 private:
  void nextArrowUpdate();
  void enableNext();
  void disableNext(float alpha);
  void enablePrev();
  void disablePrev(float alpha);
  void moveSlot(int slot, float x, float y);
  // An icon moving up after an item left the bar slides there, so the player sees the bar close
  // up. An icon already moving (a wrong item's shake) just goes there; the shake re-aims itself.
  void slideIcon(int item, float x, float y);
  // Puts an icon at once, ending its slide if it has one.
  void placeIcon(int item, float x, float y);
  void layoutFrom(int firstSlot, int offset);
  bool validSlot(int slot) const {
    return slot >= 1 && slot <= params_.slots;
  }
  bool validItem(int item) const {
    return item >= 1 && item <= params_.icons;
  }
  engine::VisualNode* named(engine::NodeRef& cache, const std::string& name) const;

  engine::VisualNode& room_;
  BarParams params_;
  mutable engine::NodeRef bar_;
  mutable std::vector<InventorySlot> slots_;  // index 0 unused
  mutable std::vector<ItemIcon> icons_;       // index 0 unused
  mutable engine::NodeRef next_, prev_, nextHit_, prevHit_;
  std::vector<float> xpos_, ypos_;
  std::vector<char> sliding_;  // by item: its close-up slide is running
  int page_ = 0;
  std::array<bool, 6> inVar_{};  // [1], [2], [3], [5]; [5] stays false (see pageForward)
  int space_ = 0;
};

}  // namespace room

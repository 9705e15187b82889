// The inventory bar: first free slot, compaction, the next arrow, paging and parking.
#include <gtest/gtest.h>

#include "RoomFixture.h"

namespace room {
namespace {

using testing::RoomFixture;

struct Arrow {
  float alpha;
  bool blocked;
};

Arrow next(const RoomFixture& f) {
  return {f.at("next_inv").alpha(), f.at("next_hit").visible()};
}
Arrow prev(const RoomFixture& f) {
  return {f.at("prev_inv").alpha(), f.at("prev_hit").visible()};
}
void expectEnabled(const Arrow& a, const char* what) {
  EXPECT_FLOAT_EQ(a.alpha, 1.0f) << what;
  EXPECT_FALSE(a.blocked) << what;
}
void expectDisabled(const Arrow& a, float alpha, const char* what) {
  EXPECT_FLOAT_EQ(a.alpha, alpha) << what;
  EXPECT_TRUE(a.blocked) << what;
}

// Uses item K the way a use rule does, through the room.
void useUp(RoomFixture& f, int item) {
  f.room().removeItem(item);
}

TEST(InventoryBar, ItemsTakeTheFirstFreeSlotsInPickupOrder) {
  RoomFixture f;
  f.pick(3);
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(f.field("obj6.refid"), "2");
  EXPECT_EQ(f.field("space"), "3");
  // Each icon sits on its slot, in the visible window.
  EXPECT_EQ(f.at("obj7").x(), f.at("pos3").x());
  EXPECT_TRUE(f.onScreen("obj7"));
  EXPECT_EQ(f.field("v7"), "true");
  EXPECT_FALSE(f.at("object7").visible());
}

TEST(InventoryBar, CompactionClosesTheGapKeepingTheOrder) {
  struct Case {
    const char* name;
    int remove;
    std::vector<int> left;
  };
  const Case cases[] = {
      {"first", 5, {6, 7, 8}},
      {"inner", 6, {5, 7, 8}},
      {"last", 8, {5, 6, 7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomFixture f;
    f.pick(4);  // A, B, C, D = items 5, 6, 7, 8 in slots 1..4
    const float lastX = f.at("obj8").x();
    useUp(f, c.remove);
    EXPECT_EQ(f.barItems(), c.left);
    EXPECT_EQ(f.field("pos4.free"), "0");
    EXPECT_FALSE(f.at("obj" + std::to_string(c.remove)).visible());
    // The icons behind the gap slide up to their new slots; the others stay put.
    if (c.remove != 8) {
      f.wait(InventoryBar::kCloseUpSlide / 2);
      EXPECT_LT(f.at("obj8").x(), lastX);
      EXPECT_GT(f.at("obj8").x(), f.at("pos3").x());
    }
    f.wait(InventoryBar::kCloseUpSlide);
    for (size_t s = 0; s < c.left.size(); ++s) {
      const std::string icon = "obj" + std::to_string(c.left[s]);
      EXPECT_EQ(f.field(icon + ".refid"), std::to_string(s + 1));
      EXPECT_EQ(f.at(icon).x(), f.at("pos" + std::to_string(s + 1)).x());
    }
  }
}

TEST(InventoryBar, TheSixthItemEnablesNextAndARemovalOnTheFirstPageDisablesIt) {
  RoomFixture f;
  expectDisabled(next(f), 0.5f, "at start");
  expectDisabled(prev(f), 0.5f, "at start");
  f.pick(5);
  expectDisabled(next(f), 0.5f, "five items");
  f.pick(1);  // item 10
  EXPECT_EQ(f.barItems().size(), 6u);
  expectEnabled(next(f), "sixth item");
  EXPECT_FALSE(f.onScreen("obj10"));  // the sixth slot is on the next page
  useUp(f, 7);
  expectDisabled(next(f), 0.5f, "back to five");
  EXPECT_EQ(f.field("inVar1"), "false");
}

TEST(InventoryBar, PagingShowsTheNextFiveSlotsAndParksTheEarlierOnes) {
  RoomFixture f;
  f.pick(7);  // items 5..11
  f.press("next_inv");
  EXPECT_EQ(f.field("scount1"), "1");
  expectEnabled(prev(f), "page 2");
  expectDisabled(next(f), 0.5f, "page 2, slot 11 empty");
  EXPECT_TRUE(f.onScreen("obj10"));
  EXPECT_TRUE(f.onScreen("obj11"));
  EXPECT_EQ(f.at("obj10").x(), f.at("pos6").x());
  EXPECT_FLOAT_EQ(f.at("pos6").x(), 10);  // slot 6 in the first visible place
  for (const char* parked : {"pos1", "pos5", "obj5", "obj9"}) {
    EXPECT_FLOAT_EQ(f.at(parked).x(), 0.45f) << parked;
    EXPECT_FLOAT_EQ(f.at(parked).y(), -428.6f) << parked;
    EXPECT_FALSE(f.onScreen(parked)) << parked;
  }
  f.press("prev_inv");
  EXPECT_EQ(f.field("scount1"), "0");
  expectDisabled(prev(f), 0.5f, "page 1");
  expectEnabled(next(f), "page 1, slot 6 taken");
  EXPECT_TRUE(f.onScreen("obj5"));
  EXPECT_FALSE(f.onScreen("obj10"));
}

TEST(InventoryBar, UsingAnItemOnTheSecondPageCanLeaveItEmpty) {
  RoomFixture f;
  f.pick(6);  // items 5..10; item 10 alone on page 2
  f.press("next_inv");
  useUp(f, 5);
  // The page stays; its only item moved back to the first page.
  EXPECT_EQ(f.field("scount1"), "1");
  EXPECT_EQ(f.barItems(), (std::vector<int>{6, 7, 8, 9, 10}));
  for (int k = 6; k <= 10; ++k) EXPECT_FALSE(f.onScreen("obj" + std::to_string(k))) << k;
  expectDisabled(next(f), 0.5f, "empty second page");
  expectEnabled(prev(f), "empty second page");
  f.press("prev_inv");
  expectDisabled(next(f), 0.5f, "back on page 1");
  expectDisabled(prev(f), 0.5f, "back on page 1");
  EXPECT_TRUE(f.onScreen("obj10"));
}

TEST(InventoryBar, APickupWhileOnALaterPageCanLandOutOfView) {
  RoomFixture f;
  f.pick(6);
  f.press("next_inv");                  // page 2: slots 6.. shown
  for (int k : {5, 6, 7}) useUp(f, k);  // three items left: 8, 9, 10 in slots 1..3, parked
  f.pick(1);                            // item 11 goes to slot 4
  EXPECT_EQ(f.barItems(), (std::vector<int>{8, 9, 10, 11}));
  EXPECT_EQ(f.field("obj11.refid"), "4");
  EXPECT_FALSE(f.onScreen("obj11"));
  EXPECT_FLOAT_EQ(f.at("obj11").x(), 0.45f);
  f.press("prev_inv");
  EXPECT_TRUE(f.onScreen("obj11"));
}

TEST(InventoryBar, NextDimsTo058GoingForwardToTheThirdPageAnd05ComingBackToIt) {
  RoomFixture f;
  f.pick(12);  // slots 1..12; slot 16 empty
  f.press("next_inv");
  expectEnabled(next(f), "second page, slot 11 taken");
  f.press("next_inv");
  EXPECT_EQ(f.field("scount1"), "2");
  expectDisabled(next(f), 0.58f, "forward to the third page");
  EXPECT_TRUE(f.onScreen("obj16"));  // slot 12, second place of the third page
  f.pick(4);                         // slots 13..16: the third page watches slot 16
  expectEnabled(next(f), "slot 16 filled on the third page");
  f.press("next_inv");
  EXPECT_EQ(f.field("scount1"), "3");
  expectDisabled(next(f), 0.58f, "fourth page: nothing sets inVar5");
  useUp(f, 5);  // slot 16 empties; the fourth page watches nothing
  f.press("prev_inv");
  EXPECT_EQ(f.field("scount1"), "2");
  expectDisabled(next(f), 0.5f, "back to the third page");
  expectEnabled(prev(f), "back to the third page");
}

// A bar may offer fewer slots than it has (level 1: 12 of 20) and then offers no more.
TEST(InventoryBarSlots, ANewItemLooksOnlyAmongTheSlotsTheBarScans) {
  engine::Layout layout;
  std::string text = "symbol Stage\n  size 1280 720\nsymbol S\n  size 10 10\nsymbol Bar\n";
  for (int s = 1; s <= 20; ++s) text += "  child ref" + std::to_string(s) + " S 0 0\n";
  text += "symbol R\n  child panel_mc Bar 0 0\n";
  layout.parse(text, "bar.layout");
  layout.validate();
  engine::Runtime runtime(layout, engine::ServiceSet{});
  auto room = runtime.create("R", "r");
  InventoryBar bar(
      *room, {.bar = "panel_mc", .slotPrefix = "ref", .slots = 20, .scanSlots = 12, .icons = 12});
  bar.setUp();
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(bar.claimFreeSlot(), n);
  EXPECT_EQ(bar.claimFreeSlot(), 0);  // nothing beyond the twelfth is offered
}

}  // namespace
}  // namespace room

// The first room's differences as parameters of the same engine: its element names, its glows,
// two panels with their own open flags that close on a press, a start at once, and a bar of 20
// slots of which getspace scans the first 12.
#include <gtest/gtest.h>

#include "RoomFixture.h"

namespace room {
namespace {

using testing::FixtureNames;
using testing::RoomFixture;

FixtureNames level1Names() {
  FixtureNames n;
  n.bar = "panel_mc";
  n.slot = "ref";
  n.nextHit = "nhit";
  n.prevHit = "phit";
  n.back = "bck_btn";
  n.blocker = "panelStop_mc";
  n.useHotspot = "hitt";
  n.panels = {{"invent1_mc", "close1_mc"}, {"invent_mc", "close_mc"}};
  return n;
}

// Item 1 stands for the battery holder, item 5 for the remote.
RoomData level1Data(const FixtureNames& n) {
  RoomData d = testing::fixtureData(n);
  d.params.backKey = "previousFrame";
  d.params.selectKey = "takeObject";
  d.params.startDelay = std::nullopt;
  d.params.selection = {.iconGlow = {5, 4, 0xffffff}, .slotGlow = {7, 5, 0xffffff}};
  d.params.panels.slideIn = 1000;
  d.params.panels.closeOn = engine::PointerType::Down;
  d.params.panels.keepsSelection = true;
  d.flags.insert(d.flags.end(), {"p4"});
  d.closeUps[0].openFlag = "h35";
  d.closeUps[0].canOpen = "!p4";
  d.closeUps.push_back({5,
                        "invent_mc",
                        "close_mc",
                        {{"", act::clear("p4")}, {"", act::showIcon(5)}},
                        "h36",
                        {},
                        {act::set("p4")}});
  return d;
}

struct Level1Shape : ::testing::Test {
  FixtureNames names = level1Names();
  RoomFixture f{level1Data(names), names};
  void SetUp() override {
    f.pick(1);  // item 5, the remote, in ref1
    f.press("hit1");
    f.press("hita1");
    f.press("object1");  // item 1, the holder, in ref2
    f.press("bck_btn");
    f.press("bck_btn");
  }
};

TEST_F(Level1Shape, TheBarAndBackButtonUseTheRoomsOwnNames) {
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 1}));
  EXPECT_EQ(f.field("ref2.objId"), "1");
  EXPECT_FALSE(f.at("bck_btn").visible());
  f.pick(4);  // six items: next enabled, its blocker nhit hidden
  EXPECT_FALSE(f.at("nhit").visible());
  f.press("next_inv");
  EXPECT_FALSE(f.at("phit").visible());
  EXPECT_FLOAT_EQ(f.at("ref1").x(), 0.45f);
}

TEST_F(Level1Shape, IconAndSlotGlowDiffer) {
  f.press("obj5");
  EXPECT_EQ(f.at("obj5").glow()->blur, 5);
  EXPECT_EQ(f.at("obj5").glow()->strength, 4);
  EXPECT_EQ(f.at("ref1").glow()->blur, 7);
  EXPECT_EQ(f.at("ref1").glow()->strength, 5);
}

TEST_F(Level1Shape, BothPanelsCanBeOpenAndTheSceneStaysCoveredUntilBothClose) {
  f.press("obj1");  // the holder's panel slides in over 1 s
  f.wait(500);
  EXPECT_LT(f.at("invent1_mc").x(), 500);
  f.wait(500);
  EXPECT_FLOAT_EQ(f.at("invent1_mc").x(), 500);
  EXPECT_EQ(f.field("dummy"), "obj1");  // opening kept the selection
  EXPECT_EQ(f.field("h35"), "true");
  EXPECT_EQ(f.field("panelvar1"), "false");
  f.press("obj5");  // the remote's panel comes in over it
  f.wait(1000);
  EXPECT_EQ(f.field("h36"), "true");
  EXPECT_FLOAT_EQ(f.at("invent_mc").x(), 500);
  // The close buttons act on the press.
  f.runtime->pointer().down(f.at("invent_mc/close_mc").stageBounds().x + 1,
                            f.at("invent_mc/close_mc").stageBounds().y + 1);
  f.runtime->clock().runDue();
  EXPECT_EQ(f.field("h36"), "false");
  EXPECT_EQ(f.field("p4"), "false");
  EXPECT_TRUE(f.at("panelStop_mc").visible());  // the holder's panel is still open
  EXPECT_TRUE(f.host.ophide);
  f.runtime->pointer().up(0, 0);
  f.wait(500);
  EXPECT_FALSE(f.room().closeUp(5));  // already closed
  EXPECT_TRUE(f.room().closeUp(1));   // a level's own way out of a panel closes it as its button
  EXPECT_EQ(f.field("h35"), "false");
  EXPECT_FALSE(f.at("panelStop_mc").visible());
  EXPECT_FALSE(f.host.ophide);
  EXPECT_TRUE(f.at("obj1").visible());
  EXPECT_TRUE(f.at("obj5").visible());
}

TEST_F(Level1Shape, WhileTheRemotesPanelIsOpenTheHolderIsOnlySelectedAndStaysAvailable) {
  f.press("obj5");
  f.wait(1000);
  f.press("obj1");
  EXPECT_EQ(f.field("dummy"), "obj1");
  EXPECT_EQ(f.field("h35"), "false");
  EXPECT_TRUE(f.at("obj1").visible());
  EXPECT_FLOAT_EQ(f.at("invent1_mc").x(), -1037);
  f.press("invent_mc/close_mc");
  f.wait(500);
  f.press("obj1");
  EXPECT_EQ(f.field("h35"), "true");
  f.wait(1000);
  EXPECT_FLOAT_EQ(f.at("invent1_mc").x(), 500);
}

// getspace of level 1 scans slots 1..12 of its 20.
TEST(Level1Bar, GetspaceScansOnlyTheFirstSlotsItIsGiven) {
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

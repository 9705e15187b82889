// Picking up, selecting and using items, close-up panels, the counted item and consumption.
#include <gtest/gtest.h>

#include "RoomFixture.h"

namespace room {
namespace {

using testing::RoomFixture;

bool glows(const RoomFixture& f, const std::string& path) {
  return f.at(path).glow().has_value();
}

// From the main view to s2, where item 1 lies and item 6 has a use.
void toS2(RoomFixture& f) {
  f.press("hit1");
  f.press("hita1");
}

TEST(ItemSelection, APressMovesTheSelectionAndItsGlowToTheNewIcon) {
  RoomFixture f;
  f.pick(3);  // items 5, 6, 7
  f.press("obj5");
  EXPECT_EQ(f.field("dummy"), "obj5");
  EXPECT_TRUE(glows(f, "obj5"));
  EXPECT_TRUE(glows(f, "pos1"));
  const engine::Glow g = *f.at("obj5").glow();
  EXPECT_EQ(g.blur, 7);
  EXPECT_EQ(g.strength, 7);
  EXPECT_EQ(g.color, 0xffffffu);
  f.press("obj7");
  EXPECT_EQ(f.field("dummy"), "obj7");
  EXPECT_TRUE(glows(f, "obj7"));
  EXPECT_TRUE(glows(f, "pos3"));
  EXPECT_FALSE(glows(f, "obj5"));
  EXPECT_FALSE(glows(f, "pos1"));
  f.press("obj7");  // pressing the selected icon keeps it selected
  EXPECT_EQ(f.field("dummy"), "obj7");
  EXPECT_TRUE(glows(f, "pos3"));
}

TEST(ItemSelection, APressOnAnEmptySlotPutsTheItemDown) {
  RoomFixture f;
  f.pick(3);  // items 5, 6, 7 in slots 1..3
  f.press("obj7");
  f.press("pos5");
  EXPECT_EQ(f.field("dummy"), "none");
  EXPECT_FALSE(glows(f, "obj7"));
  EXPECT_FALSE(glows(f, "pos3"));
  f.press("obj7");  // and a press picks it up again
  EXPECT_EQ(f.field("dummy"), "obj7");
  EXPECT_TRUE(glows(f, "pos3"));
}

TEST(ItemSelection, TheSelectionSurvivesPagingAndSceneChanges) {
  RoomFixture f;
  f.pick(6);
  f.press("obj6");
  f.press("next_inv");
  f.press("prev_inv");
  toS2(f);
  EXPECT_EQ(f.field("dummy"), "obj6");
  f.press("hitobj2");  // the row for item 6 in s2 is carried out
  EXPECT_EQ(f.room().scene(), "s4");
  EXPECT_EQ(f.field("use2"), "true");
  EXPECT_FALSE(f.room().bar().holds(6));
}

TEST(ItemUse, AHotspotPressWithoutAMatchingRowOnlyEndsTheSelection) {
  struct Case {
    const char* name;
    const char* select;  // "" = nothing selected
  };
  const Case cases[] = {{"nothing selected", ""}, {"an item no row wants", "obj7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomFixture f;
    f.pick(3);
    if (*c.select) f.press(c.select);
    toS2(f);
    f.press("hitobj2");  // wants item 6
    EXPECT_EQ(f.room().scene(), "s2");
    EXPECT_EQ(f.field("use2"), "false");
    EXPECT_TRUE(f.at("hitobj2").visible());
    EXPECT_EQ(f.barItems(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(f.field("dummy"), "none");
    f.wait(300);  // the wrong item's icon has shaken
    EXPECT_FALSE(glows(f, "obj7"));
    EXPECT_FALSE(glows(f, "pos3"));
  }
}

TEST(ItemUse, AnOrdinaryRowSetsItsFlagOpensItsTargetHidesTheHotspotAndUsesTheItem) {
  RoomFixture f;
  f.pick(3);
  f.press("obj5");
  f.press("hit1");
  f.press("hitobj1");
  EXPECT_EQ(f.field("use1"), "true");
  EXPECT_EQ(f.at("loc").state(), 2);
  EXPECT_FALSE(f.at("hitobj1").visible());
  EXPECT_EQ(f.barItems(), (std::vector<int>{6, 7}));
  EXPECT_EQ(f.field("dummy"), "none");
}

TEST(ItemUse, RowsCanBeBoundToASceneToAFreeSceneAndKeepTheirHotspotOrItem) {
  struct Case {
    const char* name;
    std::function<void(UseRow&)> shape;
    bool blocked;  // the blocker is held by something else when the hotspot is used
    bool applies, hotspotStays, itemStays;
  };
  const Case cases[] = {
      {"ordinary", [](UseRow&) {}, false, true, false, false},
      {"in its scene", [](UseRow& r) { r.scene = "s2"; }, false, true, false, false},
      {"in another scene", [](UseRow& r) { r.scene = "s1"; }, false, false, true, true},
      {"scene free", [](UseRow& r) { r.sceneFree = true; }, false, true, false, false},
      {"scene blocked", [](UseRow& r) { r.sceneFree = true; }, true, false, true, true},
      {"keeps hotspot", [](UseRow& r) { r.keepsHotspot = true; }, false, true, true, false},
      {"keeps item", [](UseRow& r) { r.keepsItem = true; }, false, true, false, true},
      {"condition unmet", [](UseRow& r) { r.when = "rti"; }, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomData d = testing::fixtureData();
    d.uses[1].then.clear();  // item 6 on hitobj2 in s2, staying there
    c.shape(d.uses[1]);
    RoomFixture f(d);
    f.pick(2);
    f.press("obj6");
    toS2(f);
    if (c.blocked) f.room().setPanelStop(true);
    f.room().useSelectedItemOn(f.at("hitobj2"));  // as a press on it would
    EXPECT_EQ(f.field("use2"), c.applies ? "true" : "false");
    EXPECT_EQ(f.at("hitobj2").visible(), c.hotspotStays);
    EXPECT_EQ(f.room().bar().holds(6), c.itemStays);
    EXPECT_EQ(f.field("dummy"), "none");
  }
}

// Item 1's close-up: the clue switch marks the icon; with item 4 held, closing uses item 1 up.
// A last closing rule counts how often the closing ran.
RoomData countingClosings(std::shared_ptr<int> closings) {
  RoomData d = testing::fixtureData();
  d.closeUps[0].closing.push_back({"", act::call([closings](Room&) { ++*closings; })});
  return d;
}

struct CloseUp : ::testing::Test {
  std::shared_ptr<int> closings = std::make_shared<int>(0);
  RoomFixture f{countingClosings(closings)};
  void SetUp() override {
    f.pick(1);  // item 5 in slot 1
    toS2(f);
    f.press("object1");  // item 1 in slot 2
    f.press("back_btn");
    f.press("back_btn");
    f.pick(1);  // item 6 in slot 3
  }
  void open() {
    f.press("obj1");
    f.wait(500);
  }
  void close() {
    f.press("panel1_mc/close1");
    f.wait(500);
  }
};

TEST_F(CloseUp, OpeningSlidesThePanelInCoversTheSceneAndHidesTheIcon) {
  f.press("obj1");
  EXPECT_TRUE(f.host.optionsCovered);
  EXPECT_TRUE(f.at("panel_stop").visible());
  EXPECT_EQ(f.field("panelvar1"), "true");
  EXPECT_EQ(f.field("dummy"), "none");  // opening ends the selection...
  EXPECT_TRUE(glows(f, "pos2"));        // ...but the slot keeps its glow until closing
  EXPECT_FALSE(f.at("obj1").visible());
  f.wait(250);
  EXPECT_GT(f.at("panel1_mc").x(), -1037);
  EXPECT_LT(f.at("panel1_mc").x(), 500);
  f.wait(250);
  EXPECT_FLOAT_EQ(f.at("panel1_mc").x(), 500);
  EXPECT_FLOAT_EQ(f.at("panel1_mc").y(), 330);
  f.press("hit1");  // the scene below is covered
  EXPECT_EQ(f.room().scene(), "bg1");
}

TEST_F(CloseUp, ClosingReturnsTheIconToItsSlot) {
  open();
  close();
  EXPECT_FLOAT_EQ(f.at("panel1_mc").x(), -1037);
  EXPECT_FALSE(f.host.optionsCovered);
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_EQ(f.field("panelvar1"), "false");
  EXPECT_TRUE(f.at("obj1").visible());
  EXPECT_EQ(f.at("obj1").state(), 1);
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 1, 6}));
  EXPECT_EQ(f.at("obj1").x(), f.at("pos2").x());
  EXPECT_FALSE(glows(f, "pos2"));
  f.press("hit1");  // the scene is free again
  EXPECT_EQ(f.room().scene(), "s1");
}

TEST_F(CloseUp, ItsSwitchChangesTheIconOnClosing) {
  open();
  f.press("panel1_mc/clue/clu1");
  EXPECT_EQ(f.field("rti"), "true");
  EXPECT_EQ(f.at("panel1_mc/clue").state(), 2);
  close();
  EXPECT_EQ(f.at("obj1").state(), 2);
  open();
  EXPECT_EQ(f.at("panel1_mc/clue").state(), 2);  // the panel is never rebuilt
}

TEST_F(CloseUp, WithItsConditionMetClosingUsesTheItemUpAndTheItemsBehindMoveUp) {
  f.press("obj5");
  f.press("hit1");
  f.press("hitobj1");  // item 5 opens loc, which holds items 3 and 4
  f.wait(1200);
  f.press("loc/object4");
  ASSERT_EQ(f.barItems(), (std::vector<int>{1, 6, 4}));
  open();
  close();
  EXPECT_FALSE(f.at("obj1").visible());
  EXPECT_EQ(f.field("frr1"), "true");
  EXPECT_EQ(f.barItems(), (std::vector<int>{6, 4}));
  EXPECT_EQ(f.at("obj6").x(), f.at("pos1").x());
  EXPECT_EQ(f.at("obj4").x(), f.at("pos2").x());
}

TEST_F(CloseUp, EachClickOnCloseRunsTheClosingOnceHoweverOftenItWasOpened) {
  for (int round = 1; round <= 3; ++round) {
    open();
    close();
    EXPECT_EQ(*closings, round);
  }
  open();
  f.press("panel1_mc/close1");
  f.press("panel1_mc/close1");  // still under the pointer as it starts to slide out
  f.wait(500);
  EXPECT_EQ(*closings, 4);
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 1, 6}));
  open();  // and it opens and closes normally afterwards
  EXPECT_TRUE(f.at("panel_stop").visible());
  close();
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_EQ(*closings, 5);
}

TEST_F(CloseUp, TheCloseButtonActsOnAClickNotOnThePressAlone) {
  open();
  const engine::Box b = f.at("panel1_mc/close1").stageBounds();
  f.runtime->pointer().down(b.x + 5, b.y + 5);
  f.runtime->clock().runDue();
  EXPECT_EQ(f.field("panelvar1"), "true");
  f.runtime->pointer().up(b.x + 5, b.y + 5);
  f.runtime->clock().runDue();
  EXPECT_EQ(f.field("panelvar1"), "false");
}

// A panel holds what a scene holds: an element that answers a press with rules, a pickup that
// one of them makes takeable partway through, and a use hotspot.
RoomData trayInPanel() {
  RoomData d = testing::fixtureData();
  d.flags.push_back("gemTaken");
  d.closeUps[0].useHotspots = {"hitobj10"};
  d.closeUps[0].presses = {{"tray",
                            "trayfn",
                            {{"gemTaken", act::state("panel1_mc/tray", 2)},
                             {"!gemTaken", act::armPickup("panel1_mc/tray/gem", 8, "gemTaken")}}}};
  d.uses.push_back({.row = 4, .item = 6, .hotspot = 10, .keepsHotspot = true});
  return d;
}

TEST(CloseUpContents, APressArmsThePickupAndThePressThatTakesItReachesTheTrayAfter) {
  RoomFixture f{trayInPanel()};
  f.pick(2);  // items 5 and 6
  toS2(f);
  f.press("object1");
  f.press("obj1");
  f.wait(500);
  f.press("panel1_mc/tray/gem");  // not takeable yet: the press reaches the tray
  EXPECT_EQ(f.field("v8"), "false");
  EXPECT_TRUE(f.at("panel1_mc/tray/gem").visible());
  EXPECT_EQ(f.at("panel1_mc/tray").state(), 1);
  f.press("panel1_mc/tray/gem");
  EXPECT_EQ(f.field("v8"), "true");
  EXPECT_EQ(f.field("gemTaken"), "true");
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 6, 1, 8}));
  EXPECT_EQ(f.at("panel1_mc/tray").state(), 2);  // the same press, after the pickup
  f.press("obj6");
  f.press("panel1_mc/hitobj10");
  EXPECT_EQ(f.field("use4"), "true");
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 1, 8}));
}

TEST(CloseUpContents, TheyAreArmedOnEveryOpeningAndAgainWhenTheLevelAsks) {
  RoomFixture f{trayInPanel()};
  f.pick(2);
  toS2(f);
  f.press("object1");
  f.press("panel1_mc/tray");  // the panel is parked: nothing armed yet
  EXPECT_FALSE(f.at("panel1_mc/tray").has(engine::PointerType::Down, "trayfn"));
  f.room().rearmCloseUp(1);
  EXPECT_TRUE(f.at("panel1_mc/tray").has(engine::PointerType::Down, "trayfn"));
  EXPECT_TRUE(f.at("panel1_mc/hitobj10").has(engine::PointerType::Down, "hitfunction"));
}

TEST(CountedItem, CountsPiecesUpThenEachLetterSpendsOneUntilTheIconLeaves) {
  RoomFixture f;
  f.pick(1);        // item 5 in slot 1
  f.press("hit2");  // s3: pieces and letters
  const char* pieces[] = {"pieces17", "pieces18", "pieces19", "pieces20"};
  for (int n = 1; n <= 4; ++n) {
    // Before the fourth piece the item matches no row and stays.
    if (n == 4) {
      f.press("obj2");
      f.press("hitobj5");
      EXPECT_EQ(f.field("use5"), "false");
      EXPECT_EQ(f.at("obj2/butt_txt").text(), "3");
    }
    f.press(pieces[n - 1]);
    EXPECT_EQ(f.at("obj2/butt_txt").text(), std::to_string(n));
    EXPECT_EQ(f.field("ggcout"), std::to_string(n));
    EXPECT_EQ(f.barItems(), (std::vector<int>{5, 2}));  // one slot for all pieces
  }
  EXPECT_EQ(f.field("ggvar"), "true");
  const char* hotspots[] = {"hitobj5", "hitobj6", "hitobj7", "hitobj8"};
  const char* letters[] = {"ylow/h", "ylow/e", "ylow/l", "ylow/o"};
  for (int n = 0; n < 3; ++n) {
    f.press("obj2");
    f.press(hotspots[n]);
    EXPECT_EQ(f.at("obj2/butt_txt").text(), std::to_string(3 - n));
    EXPECT_EQ(f.at(letters[n]).state(), 2);
    EXPECT_FALSE(f.at(hotspots[n]).visible());
  }
  // Leaving and coming back: placed letters restored, their hotspots gone.
  f.press("back_btn");
  f.press("hit2");
  EXPECT_EQ(f.at("ylow/e").state(), 2);
  EXPECT_FALSE(f.at("hitobj6").visible());
  EXPECT_FALSE(f.at("pieces18").visible());
  f.press("obj2");
  f.press("hitobj8");
  EXPECT_FALSE(f.at("obj2").visible());
  EXPECT_EQ(f.barItems(), (std::vector<int>{5}));
  EXPECT_EQ(f.field("ggcout"), "0");
  EXPECT_EQ(f.field("vvg"), "true");
  EXPECT_EQ(f.room().scene(), "s4");
}

TEST(CountedItem, APieceTooEarlyOrAnEmptyHandLightsEveryLetterStillWaitingForAWhile) {
  RoomFixture f;
  f.pick(1);
  f.press("hit2");
  f.press("pieces17");
  f.press("pieces18");
  const char* letters[] = {"ylow/h", "ylow/e", "ylow/l", "ylow/o"};
  auto expectGlowing = [&](std::vector<bool> on) {
    for (size_t i = 0; i < on.size(); ++i) EXPECT_EQ(glows(f, letters[i]), on[i]) << letters[i];
  };
  f.press("obj2");
  f.press("hitobj6");
  expectGlowing({true, true, true, true});
  f.wait(500);
  expectGlowing({false, false, false, false});
  // Another item on a letter is only wrong: the letters stay dark.
  f.press("obj5");
  f.press("hitobj6");
  expectGlowing({false, false, false, false});
  // All held and one placed: an empty hand on a letter lights the three still waiting, and a
  // piece now goes in without a glow.
  f.press("pieces19");
  f.press("pieces20");
  f.press("obj2");
  f.press("hitobj5");
  f.wait(500);
  f.press("hitobj6");
  expectGlowing({false, true, true, true});
  f.wait(500);
  f.press("obj2");
  f.press("hitobj6");
  expectGlowing({false, false, false, false});
}

TEST(CountedItem, WithAGhostEachLetterStillWaitingShowsAFaintPieceThatSwellsAndFades) {
  RoomData d = testing::fixtureData();
  d.counted.waitingGhost = "ghost";
  d.counted.waitingGhostAlpha = 0.5f;
  RoomFixture f(d);
  f.pick(1);
  f.press("hit2");
  f.press("pieces17");
  f.press("pieces18");
  f.press("pieces19");
  f.press("pieces20");
  f.press("obj2");
  f.press("hitobj5");  // placed: its letter waits no more
  f.wait(500);
  f.press("hitobj6");  // an empty hand: the three still waiting answer
  const struct {
    engine::Millis at;
    float waiting;  // the ghost of e, l and o
  } steps[] = {{0, 0.0f}, {125, 0.5f}, {250, 0.5f}, {375, 0.5f}, {500, 0.0f}};
  engine::Millis now = 0;
  for (const auto& step : steps) {
    f.wait(step.at - now);
    now = step.at;
    for (const char* letter : {"ylow/e", "ylow/l", "ylow/o"}) {
      EXPECT_NEAR(f.at(std::string(letter) + "/ghost").alpha(), step.waiting, 0.01f)
          << letter << " at " << step.at;
    }
    EXPECT_FLOAT_EQ(f.at("ylow/h/ghost").alpha(), 0.0f) << "at " << step.at;
  }
}

TEST(Consumption, APuzzleConsumesItsItemOnceEvenWhenCalledAgain) {
  RoomFixture f;
  f.pick(3);  // 5, 6, 7
  EXPECT_TRUE(f.room().consume("freefun1"));
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 7}));
  EXPECT_EQ(f.field("frr2"), "true");
  f.pick(1);  // item 8 goes where 7 was
  EXPECT_FALSE(f.room().consume("freefun1"));
  EXPECT_EQ(f.barItems(), (std::vector<int>{5, 7, 8}));
}

TEST(Consumption, RemovingAnItemNoLongerInTheBarLeavesTheOthersAlone) {
  RoomFixture f;
  f.pick(2);  // 5, 6
  f.room().removeItem(5);
  f.pick(1);  // item 7 takes slot 2, item 5's old slot number now holds 6
  f.room().removeItem(5);
  EXPECT_EQ(f.barItems(), (std::vector<int>{6, 7}));
  EXPECT_TRUE(f.at("obj6").visible());
}

TEST(Consumption, UsingTheSelectedItemUpEndsTheSelection) {
  RoomFixture f;
  f.pick(3);  // 5, 6, 7
  f.press("obj6");
  f.room().consume("freefun1");  // item 6
  EXPECT_EQ(f.field("dummy"), "none");
  EXPECT_FALSE(glows(f, "pos2"));  // slot 2 now holds item 7, unselected
}

}  // namespace
}  // namespace room

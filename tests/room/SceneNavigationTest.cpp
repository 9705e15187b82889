// Scenes, the back stack, the back button and the one-time start of a room.
#include <gtest/gtest.h>

#include "RoomFixture.h"

namespace room {
namespace {

using testing::RoomFixture;

TEST(SceneNavigation, StartsOnTheMainViewAndStartsTheGameOnTheNextTurn) {
  RoomFixture f;
  EXPECT_EQ(f.room().scene(), "bg1");
  EXPECT_EQ(f.field("gameStart"), "true");
  EXPECT_FALSE(f.at("stop_mc").visible());
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_TRUE(f.host.calls.empty());
  EXPECT_TRUE(f.host.clock->counting(2));
}

TEST(SceneNavigation, LevelClockStartsOnceHoweverOftenTheMainViewIsEntered) {
  RoomFixture f;
  f.wait(600);
  for (int visit = 0; visit < 4; ++visit) {
    f.press("hit1");
    f.press("back_btn");
    ASSERT_EQ(f.room().scene(), "bg1");
  }
  f.room().goTo("bg1");  // the main view shown again without leaving it
  f.runtime->clock().runDue();
  // A second start would have begun a new second: the first one ends 1000 ms after the start.
  f.wait(400);
  EXPECT_EQ(f.host.progress.timeCount[2], 1);
  EXPECT_TRUE(f.host.clock->counting(2));
}

TEST(SceneNavigation, BackRetracesMainViewToAToB) {
  RoomFixture f;
  f.press("hit1");   // bg1 -> s1
  f.press("hita1");  // s1 -> s2
  EXPECT_EQ(f.room().scene(), "s2");
  EXPECT_EQ(f.field("backArray"), "bg1,s1");
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "s1");
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "bg1");
  // The main view pushes nothing; what is left below the top stays, unreachable.
  EXPECT_EQ(f.field("backArray"), "bg1");
}

TEST(SceneNavigation, SceneReachedByAUseRuleLeavesBackPointingToItsParent) {
  RoomFixture f;
  f.pick(2);  // items 5, 6
  f.press("hit1");
  f.press("hita1");  // s2
  f.press("obj6");
  f.press("hitobj2");  // item 6 sends the room to s4, whose parent is s2
  EXPECT_EQ(f.room().scene(), "s4");
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "s2");
}

TEST(SceneNavigation, SceneReachedByAPuzzleLeavesBackPointingToItsParent) {
  RoomFixture f;
  f.press("hit2");      // s3, parent bg1
  f.room().goTo("s4");  // what a puzzle does when solved
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "s2");  // s4's parent, not the puzzle's scene
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "s1");
}

TEST(SceneNavigation, BackButtonIsHiddenOnTheMainViewAndShownElsewhere) {
  RoomFixture f;
  struct Step {
    const char* press;
    const char* scene;
    bool backShown;
  };
  const Step route[] = {
      {"hit1", "s1", true},       {"hita1", "s2", true},      {"back_btn", "s1", true},
      {"back_btn", "bg1", false}, {"hit2", "s3", true},       {"back_btn", "bg1", false},
      {"hit3", "s5", true},       {"back_btn", "bg1", false},
  };
  EXPECT_FALSE(f.at("back_btn").visible());
  for (const auto& step : route) {
    f.press(step.press);
    ASSERT_EQ(f.room().scene(), step.scene) << "after pressing " << step.press;
    EXPECT_EQ(f.at("back_btn").visible(), step.backShown) << "in " << step.scene;
  }
}

TEST(SceneNavigation, BackWithAnEmptyStackDoesNothing) {
  RoomFixture f;
  f.at("back_btn").show();  // not reachable in play; the operation itself must be safe
  f.press("back_btn");
  EXPECT_EQ(f.room().scene(), "bg1");
}

TEST(SceneNavigation, SceneElementsAreRebuiltWhileTheBarAndPanelsPersist) {
  RoomFixture f;
  f.pick(1);
  f.press("hit1");
  engine::VisualNode* bar = &f.at("invent");
  engine::VisualNode* panel = &f.at("panel1_mc");
  f.at("hita1").setAlpha(0.3f);
  f.press("back_btn");
  f.press("hit1");
  EXPECT_EQ(&f.at("invent"), bar);
  EXPECT_EQ(&f.at("panel1_mc"), panel);
  EXPECT_EQ(f.at("hita1").alpha(), 1.0f);  // a fresh hotspot in its first look
  EXPECT_EQ(f.barItems(), (std::vector<int>{5}));
}

TEST(SceneNavigation, AMoveAskedForDuringAnEntryStepWaitsForTheStepToFinish) {
  RoomData d = testing::fixtureData();
  // s5's restore list moves on to s4 first; its later rows are still s5's and must not reach
  // the elements of s4, which are built fresh.
  d.scenes[5].restore = {{"", act::go("s4")}, {"", act::set("rti")}, {"", act::hide("marker")}};
  RoomFixture f(d);
  f.press("hit3");
  EXPECT_EQ(f.room().scene(), "s4");
  EXPECT_EQ(f.field("rti"), "true");
  EXPECT_TRUE(f.at("marker").visible());
  EXPECT_EQ(f.field("backArray"), "bg1,s2");  // both entries pushed their parents
}

// What a level's own code asks of the room while a scene is on show.
TEST(SceneOperations, EntryRulesAppliedAgainShowTheNewFlagWithoutAnotherBackEntry) {
  RoomFixture f;
  f.press("hit1");
  ASSERT_EQ(f.room().scene(), "s1");
  f.room().setFlag("use1");
  f.room().reapplyEntryRules();
  f.runtime->clock().runDue();
  EXPECT_FALSE(f.at("hitobj1").visible());
  EXPECT_EQ(f.at("loc").state(), 6);
  EXPECT_EQ(f.field("backArray"), "bg1");
}

TEST(SceneOperations, AGlowOnceRowGlowsOnTheFirstEntryItAppliesToAndNeverAgain) {
  RoomData d = testing::fixtureData();
  for (auto& scene : d.scenes) {
    if (scene.label == "s1") scene.restore.push_back({"rti", act::glowOnce("loc", 300)});
  }
  RoomFixture f(d);
  auto visitS1 = [&f] {
    f.press("hit1");
    EXPECT_EQ(f.room().scene(), "s1");
  };
  visitS1();
  EXPECT_FALSE(f.at("loc").glow().has_value()) << "its condition does not hold yet";
  f.press("back_btn");
  f.room().setFlag("rti");
  visitS1();
  EXPECT_TRUE(f.at("loc").glow().has_value());
  f.wait(299);
  EXPECT_TRUE(f.at("loc").glow().has_value());
  f.wait(1);
  EXPECT_FALSE(f.at("loc").glow().has_value());
  f.press("back_btn");
  visitS1();
  EXPECT_FALSE(f.at("loc").glow().has_value());
}

TEST(SceneOperations, ADelayedMoveCoversTheSceneUntilItGoesAndFreesOnlyItsOwnHold) {
  RoomFixture f;
  f.room().goToAfter(500, "s1");
  f.room().goToAfter(800, "s3");
  EXPECT_TRUE(f.at("panel_stop").visible());
  f.wait(499);
  EXPECT_EQ(f.room().scene(), "bg1");
  f.wait(1);
  EXPECT_EQ(f.room().scene(), "s1");
  EXPECT_TRUE(f.at("panel_stop").visible()) << "the second move still holds the scene";
  f.wait(300);
  EXPECT_EQ(f.room().scene(), "s3");
  EXPECT_FALSE(f.at("panel_stop").visible());
}

TEST(SceneOperations, PlayThenCallsBackOnceTheStateIsReachedOrTheElementIsGone) {
  RoomFixture f;
  f.room().goTo("s4");
  f.runtime->clock().runDue();
  int done = 0;
  f.room().playThen(f.at("marker"), 2, 3, [&done] { ++done; });
  EXPECT_EQ(done, 0);
  f.runtime->clock().advanceFrames(5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(f.at("marker").state(), 3);
  EXPECT_FALSE(f.at("marker").playing());
  // Played again and left before its end: the caller still hears of it, once.
  f.room().goTo("s4");
  f.runtime->clock().runDue();
  f.room().playThen(f.at("marker"), 1, 3, [&done] { ++done; });
  f.room().goTo("s5");
  f.runtime->clock().runDue();
  f.runtime->clock().advanceFrames(5);
  EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace room

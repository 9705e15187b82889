// Reveals: timed steps behind the blocker, arming in the holding state, re-entry, switches,
// scene links, the screen with its cut, and the exit.
#include <gtest/gtest.h>

#include "RoomFixture.h"
#include "room/RevealClip.h"
#include "room/RevealTable.h"

namespace room {
namespace {

using testing::RoomFixture;

// Item 5 in the bar, selected and used on s1's hotspot: the reveal loc starts in state 2.
void openLoc(RoomFixture& f) {
  f.pick(1);
  f.press("obj5");
  f.press("hit1");
  f.press("hitobj1");
}

TEST(RevealClip, ABlockingRevealStepsEvery300MsBehindTheBlockerThenArmsItsPickups) {
  RoomFixture f;
  openLoc(f);
  for (int state = 2; state <= 5; ++state) {
    EXPECT_EQ(f.at("loc").state(), state);
    EXPECT_TRUE(f.at("panel_stop").visible()) << "state " << state;
    f.press("back_btn");  // under the blocker
    f.press("hita1");
    ASSERT_EQ(f.room().scene(), "s1") << "state " << state;
    f.wait(299);
    EXPECT_EQ(f.at("loc").state(), state);
    f.wait(1);
  }
  EXPECT_EQ(f.at("loc").state(), 6);
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_TRUE(f.at("loc/object3").handCursor());
  f.press("loc/object3");
  EXPECT_FALSE(f.at("loc/object3").visible());
  EXPECT_EQ(f.barItems(), (std::vector<int>{3}));
  f.press("hita1");  // the room is free again
  EXPECT_EQ(f.room().scene(), "s2");
}

TEST(RevealClip, ReEntryShowsTheLastStateAtOnceAndATakenPickupStaysHidden) {
  RoomFixture f;
  openLoc(f);
  f.wait(1200);
  f.press("loc/object4");
  f.press("back_btn");
  f.press("hit1");
  EXPECT_EQ(f.at("loc").state(), 6);  // no replay of the steps
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_FALSE(f.at("hitobj1").visible());  // its job is done
  EXPECT_FALSE(f.at("loc/object4").visible());
  EXPECT_TRUE(f.at("loc/object3").visible());
  f.press("loc/object3");
  EXPECT_EQ(f.barItems(), (std::vector<int>{4, 3}));
}

TEST(RevealClip, APendingStepOfARevealNoLongerShownHasNoEffect) {
  RoomFixture f;
  openLoc(f);
  f.wait(300);
  f.room().goTo("s2");                         // something moves the room on while loc steps
  f.runtime->releaseRemoved();                 // as after every event
  EXPECT_FALSE(f.at("panel_stop").visible());  // the reveal let go of the blocker
  f.wait(2000);
  f.press("back_btn");
  EXPECT_EQ(f.at("loc").state(), 6);  // shown open by the restore list, not by old steps
}

TEST(RevealClip, APictureHidesOnceItsItemIsTakenFromTheNextEntryOn) {
  RoomFixture f;
  EXPECT_TRUE(f.at("view/object5").visible());
  f.pick(1);  // item 5
  EXPECT_TRUE(f.at("view/object5").visible());
  f.press("hit1");
  f.press("back_btn");
  EXPECT_FALSE(f.at("view/object5").visible());
}

TEST(RevealClip, ARoomBuiltWhileTheOldOneIsStillAliveReadsOnlyItsOwnFlags) {
  RoomFixture f;
  f.pick(1);
  f.press("hit1");
  f.press("back_btn");
  // The root replaces the room: the old one leaves the tree but lives until the event ends,
  // and is still the host's room while the new one's elements are built.
  engine::VisualNode* old = f.roomNode;
  f.runtime->stage().removeChild(*old);
  f.roomNode = &f.runtime->stage().addChild(f.runtime->create("testroom", "testroom"));
  f.runtime->releaseRemoved();
  f.runtime->clock().runDue();
  EXPECT_TRUE(f.at("view/object5").visible());
}

// A room symbol with one element per configuration kind not in the fixture room.
constexpr const char* kKinds = R"(
symbol Pic
  size 40 40
  states 2
symbol Board
  size 200 200
  states 2
  class RevealClip
  param config board
  child hita1 Pic 0 0 in 2
  child scrw Pic 50 0 in 2
symbol Screen
  size 300 200
  states 11
  class RevealClip
  param config screen
  child cut Pic 100 100 in 10-11
symbol Lamp
  size 200 200
  states 3
  class RevealClip
  param config lamp
  child lampSwitch LampSwitch 0 0 in 2
  child hita7 Pic 100 100 in 3
symbol LampSwitch
  size 60 60
  states 2
  class RevealClip
  param config lamp-switch
  child son Pic 0 0
symbol Door3
  size 200 300
  states 5
  class RevealClip
  param config exit-level-3
symbol Quiet
  size 100 100
  states 3
  class RevealClip
  param config item-4-reveal
  child object4 Pic 0 0 in 3
)";

struct KindsRoom {
  KindsRoom() {
    layout.parse(std::string(kKinds) +
                     "symbol Stage\n  size 1280 720\n"
                     "symbol kinds\n  size 1280 720\n  class KindsRoom\n  states 5\n"
                     "  label 1 bg1\n  label 2 s2\n  label 3 s3\n  label 4 s15\n  label 5 s4\n"
                     "  child brd Board 100 100 in 1\n  child lght Lamp 400 100 in 1\n"
                     "  child quiet Quiet 700 100 in 1\n  child tv1 Screen 100 100 in 5\n"
                     "  child dor1 Door3 100 100 in 3\n  child dor1_twin Door3 900 100 in 1\n"
                     "  child panel_stop Blocker 0 0 hidden\n  child back_btn Pic 1200 0\n",
                 "kinds.layout");
    layout.parse("symbol Blocker\n  size 1280 720\n  blocker\n", "blocker.layout");
    layout.validate();
    runtime = std::make_unique<engine::Runtime>(layout, engine::ServiceSet{});
    host.clock.emplace(runtime->clock(), host.progress);
    registerRoomClasses(runtime->classes(), host, testing::fixtureReveals());
    runtime->classes().add("KindsRoom", [this](engine::VisualNode& n) {
      RoomData d;
      d.params.level = 3;
      d.params.endScreen = "scorepage";
      d.params.bar.icons = 9;
      d.flags = {"vt"};
      d.scenes = {{"bg1", std::nullopt, {}, {}, {}, {}, SceneRole::MainView},
                  {"s2", "bg1"},
                  {"s3", "bg1"},
                  {"s15", "bg1"},
                  {"s4", "s3"}};
      auto r = std::make_unique<Room>(n, host, d);
      host.room = r.get();
      return r;
    });
    node = &runtime->stage().addChild(runtime->create("kinds", "kinds"));
    runtime->clock().runDue();
  }
  ~KindsRoom() {
    host.clock.reset();  // its timer goes before the runtime's scheduler
  }
  Room& room() {
    return *node->behaviorAs<Room>();
  }
  engine::VisualNode& at(const std::string& path) {
    return *room().element(path);
  }
  void press(const std::string& path) {
    const engine::Box b = at(path).stageBounds();
    runtime->pointer().down(b.x + b.w / 2, b.y + b.h / 2);
    runtime->pointer().up(b.x + b.w / 2, b.y + b.h / 2);
    runtime->clock().runDue();
  }

  testing::FakeHost host;
  engine::Layout layout;
  std::unique_ptr<engine::Runtime> runtime;
  engine::VisualNode* node = nullptr;
};

TEST(RevealClip, ABoardLinksToItsSceneAndHidesThePictureOfATakenItem) {
  KindsRoom k;
  k.room().setFlag("v1");
  k.at("brd").showState(2);
  EXPECT_FALSE(k.at("brd/scrw").visible());
  k.press("brd/hita1");
  EXPECT_EQ(k.room().scene(), "s2");
  EXPECT_EQ(k.room().backArray(), (std::vector<std::string>{"bg1"}));
}

TEST(RevealClip, TheLampWaitsForItsSwitchWhichMovesOnceThenLeadsOn) {
  KindsRoom k;
  k.at("lght").showState(2);
  k.press("lght/lampSwitch/son");
  EXPECT_EQ(k.at("lght").state(), 3);
  k.room().goTo("bg1");
  k.at("lght").showState(2);  // a switch pressed again after it moved does nothing
  k.at("lght/lampSwitch").showState(2);
  k.press("lght/lampSwitch/son");
  EXPECT_EQ(k.at("lght").state(), 2);
  k.at("lght").showState(3);
  k.press("lght/hita7");
  EXPECT_EQ(k.room().scene(), "s15");
}

TEST(RevealClip, AQuietRevealStepsWithoutTouchingTheBlocker) {
  KindsRoom k;
  k.room().setPanelStop(true);  // held by someone else
  k.at("quiet").showState(2);
  k.runtime->clock().advance(300);
  EXPECT_EQ(k.at("quiet").state(), 3);
  EXPECT_TRUE(k.at("panel_stop").visible());
  k.room().setPanelStop(false);
  k.press("quiet/object4");
  EXPECT_EQ(k.room().field("v4"), "true");
}

TEST(RevealClip, TheScreenStepsToItsCutWhichSetsItsFlagAndSendsTheRoomOn) {
  KindsRoom k;
  k.room().goTo("s4");
  k.at("tv1").showState(2);
  k.runtime->clock().advance(8 * 300 - 1);
  EXPECT_EQ(k.at("tv1").state(), 9);
  EXPECT_TRUE(k.at("panel_stop").visible());
  k.runtime->clock().advance(1);
  EXPECT_EQ(k.at("tv1").state(), 10);
  EXPECT_FALSE(k.at("panel_stop").visible());
  k.press("tv1/cut");
  EXPECT_EQ(k.room().field("vt"), "true");
  EXPECT_EQ(k.room().scene(), "s3");
}

TEST(RevealClip, TheLevel2ExitScoresThenRecordsProgressThenEndsTheLevel400MsLater) {
  RoomFixture f;
  openLoc(f);
  f.wait(1200);
  f.press("loc/object3");
  f.press("back_btn");
  f.press("hit3");
  f.press("obj3");
  f.host.calls.clear();
  f.press("hitobj9");  // item 3 opens the door: states 2..6 step, 7 is the last
  EXPECT_TRUE(f.at("panel_stop").visible());
  f.wait(5 * 300 - 1);
  EXPECT_TRUE(f.host.calls.empty());
  f.wait(1);
  EXPECT_EQ(f.at("door").state(), 7);
  EXPECT_EQ(f.host.calls, (std::vector<std::string>{"hideOptions", "recordLevelEnd"}));
  // The clock was finished before progress was recorded: stopped, and the score counted.
  EXPECT_FALSE(f.host.countingAtRecord);
  EXPECT_GT(f.host.progress.timeCount[2], 0);
  EXPECT_EQ(f.host.scoreAtRecord, progress::scoreOf(f.host.progress.timeCount[2]));
  EXPECT_FALSE(f.at("panel_stop").visible());
  EXPECT_FALSE(f.at("back_btn").visible());
  f.wait(399);
  EXPECT_EQ(f.host.calls.size(), 2u);
  f.wait(1);
  EXPECT_EQ(f.host.calls,
            (std::vector<std::string>{"hideOptions", "recordLevelEnd", "showScreen escapepage"}));
}

TEST(RevealClip, TheLevel3ExitCallsNoProgressAndTheEndSurvivesLeavingItsScene) {
  KindsRoom k;
  k.room().goTo("s3");
  k.host.calls.clear();
  k.at("dor1").showState(2);
  k.runtime->clock().advance(900);
  EXPECT_EQ(k.host.calls, (std::vector<std::string>{"hideOptions"}));
  EXPECT_FALSE(k.host.clock->counting(3));
  EXPECT_EQ(k.host.progress.gameScore[3], progress::scoreOf(k.host.progress.timeCount[3]));
  k.host.progress.gameScore[3] = -1;  // so that scoring again would show
  k.room().goTo("bg1");               // the door is gone; the room still ends the level
  k.at("dor1_twin").showState(5);     // an exit shown again in its last state scores nothing more
  k.runtime->clock().advance(400);
  EXPECT_EQ(k.host.progress.gameScore[3], -1);
  EXPECT_EQ(k.host.calls, (std::vector<std::string>{"hideOptions", "showScreen scorepage"}));
}

}  // namespace
}  // namespace room

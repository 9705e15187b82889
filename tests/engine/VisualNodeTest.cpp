/*
 * Checks what becomes of a tree of elements as states change, time passes and parents move. When a
 * parent shows another state, children placed in both states are kept as they are, and the others
 * are dropped or built anew from the layout. An element that leaves takes its timers with it, but
 * its memory is released only after the running callback, so code may still touch it until then.
 * The remaining tests cover playing through states, searching by name and computing bounds on the
 * stage.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/VisualNode.h"

namespace engine {
namespace {

using testing::EngineFixture;

// A room whose bar lives in every scene, a shelf only in scene 1 and a door in scenes 2 and 3.
constexpr const char* kRoom = R"(
symbol Item
  size 10 10
  states 3
symbol Room
  size 1280 720
  states 3
  label 1 s1
  label 2 s2
  label 3 s3
  child bar Item 0 600
  child shelf Item 100 100 in 1
  child door Item 200 100 in 2-3
  child knob Item 300 100 in 3
)";

TEST(VisualNode, ChildrenInBothStatesSurviveOthersAreBuiltFresh) {
  EngineFixture f(kRoom);
  VisualNode& room = f.place("Room", "room");
  VisualNode* bar = room.child("bar");
  bar->showState(3);
  bar->setPosition(5, 5);
  room.showState(2);
  EXPECT_EQ(room.child("bar"), bar);  // survived with what was done to it
  EXPECT_EQ(bar->state(), 3);
  EXPECT_EQ(room.child("shelf"), nullptr);
  VisualNode* door = room.child("door");
  ASSERT_NE(door, nullptr);
  door->showState(2);
  room.showState(3);
  EXPECT_EQ(room.child("door"), door);  // in 2 and 3: kept
  EXPECT_EQ(door->state(), 2);
  // State 1 has no door, so passing through it discards the old one; going straight from 3 to 2
  // would have kept it.
  room.showState(1);
  room.showState(2);
  // The old pointer is not compared here: a new element could be given the same address. The state
  // tells them apart, since the old door was in state 2.
  EXPECT_NE(room.child("door"), nullptr);
  EXPECT_EQ(room.child("door")->state(), 1);  // rebuilt in its first state
  // Front-to-back order follows the layout.
  room.showState(3);
  // Guards the indexing below. State 3 holds bar, door and knob, as the shelf belongs to state 1
  // only.
  ASSERT_EQ(room.children().size(), 3u);
  EXPECT_EQ(room.children()[0]->name(), "bar");
  EXPECT_EQ(room.children()[2]->name(), "knob");
}

TEST(VisualNode, ChildAddedByCodeStaysOnTopAcrossStateChanges) {
  EngineFixture f(kRoom);
  VisualNode& room = f.place("Room", "room");
  VisualNode& extra = room.addChild(f.runtime->create("Item", "extra"));
  room.showState(2);
  // Entering state 2 builds a door, yet the child added by code still comes last.
  EXPECT_EQ(room.children().back().get(), &extra);
}

TEST(VisualNode, TimerOfAnElementThatLeavesNeverFires) {
  EngineFixture f(kRoom);
  VisualNode& room = f.place("Room", "room");
  int fired = 0;
  // Set through the node and not through the clock, which ties the timer to the element's life
  // without a handle to keep.
  room.child("shelf")->after(300, [&] { ++fired; });
  room.child("bar")->after(300, [&] { ++fired; });
  room.showState(2);  // the shelf leaves, the bar stays
  f.runtime->clock().advance(1000);
  EXPECT_EQ(fired, 1);
}

TEST(VisualNode, RemovedElementIsReleasedAfterTheEventAndRefsExpire) {
  EngineFixture f(kRoom);
  VisualNode& room = f.place("Room", "room");
  // Unlike a plain pointer, a NodeRef can be tested after its element is gone.
  NodeRef shelf = room.child("shelf");
  auto t = f.runtime->clock().after(0, [&] {
    room.showState(2);
    EXPECT_TRUE(shelf);  // still alive while the callback runs
    EXPECT_FALSE(shelf->attached());
  });
  f.runtime->clock().runDue();
  EXPECT_FALSE(shelf);
}

TEST(VisualNode, PlayAdvancesOneStatePerFrameAndStopsOnTheLast) {
  EngineFixture f(kRoom);
  VisualNode& item = f.place("Item", "item");
  item.playFrom(1);
  f.runtime->clock().advanceFrames(1);
  EXPECT_EQ(item.state(), 2);
  // One frame would reach the last state; the other four show that playing does not wrap round to
  // the first.
  f.runtime->clock().advanceFrames(5);
  EXPECT_EQ(item.state(), 3);
  EXPECT_FALSE(item.playing());
}

TEST(VisualNode, FindLooksThroughDescendantsAndPathNamesTheChain) {
  EngineFixture f(kRoom);
  VisualNode& room = f.place("Room", "room");
  room.showState(3);
  ASSERT_NE(f.runtime->stage().find("knob"), nullptr);
  // The path starts below the stage, whose own name is left out.
  EXPECT_EQ(f.runtime->stage().find("knob")->path(), "room/knob");
}

TEST(VisualNode, StageBoundsFollowPositionAndScaleOfEveryParent) {
  EngineFixture f(R"(
symbol Box
  box -5 -5 10 10
symbol Holder
  child inner Box 20 10 scale 2
)");
  VisualNode& holder = f.place("Holder", "holder");
  holder.setPosition(100, 50);
  holder.setScale(0.5f, 0.5f);
  const Box b = holder.child("inner")->stageBounds();
  EXPECT_FLOAT_EQ(b.x, 105);  // 100 + 0.5 * (20 - 10)
  EXPECT_FLOAT_EQ(b.y, 50);   // 50 + 0.5 * (10 - 10)
  // The scales multiply along the chain: 10 * 2 * 0.5.
  EXPECT_FLOAT_EQ(b.w, 10);
}

}  // namespace
}  // namespace engine

// Level 1's own tables in its shipped room, driven through the pointer: the bar, glows, start,
// back button and the two close-up panels the shared engine must give this room.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "NoHost.h"
#include "ShippedLayout.h"
#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"
#include "levels/Levels.h"
#include "room/Room.h"
#include "room/RoomClasses.h"

namespace levels {
namespace {

struct Level1Host : testing::NoHost {
  bool ophide = false;
  void coverOptionsButton(bool shown) override {
    ophide = shown;
  }
};

struct Level1Room : ::testing::Test {
  Level1Host host;
  engine::CallLog effectLog;
  engine::RecordingEffects effects{effectLog};
  engine::Runtime runtime{testing::shippedLayout(), engine::ServiceSet{.effects = &effects}};
  engine::VisualNode* node = nullptr;

  void SetUp() override {
    room::registerRoomClasses(runtime.classes(), host, revealTable());
    registerLevelClasses(runtime.classes(), host);
    node = &runtime.stage().addChild(runtime.create("level1", "level1"));
    runtime.clock().runDue();
  }
  room::Room& room() const {
    return *node->behaviorAs<room::Room>();
  }
  engine::VisualNode& at(const std::string& path) const {
    engine::VisualNode* n = room().element(path);
    if (n == nullptr) throw std::runtime_error("no element " + path);
    return *n;
  }
  void press(const std::string& path) {
    const engine::Box b = at(path).stageBounds();
    runtime.pointer().down(b.x + b.w / 2, b.y + b.h / 2);
    runtime.pointer().up(b.x + b.w / 2, b.y + b.h / 2);
    runtime.clock().runDue();
  }
  void wait(engine::Millis ms) {
    runtime.clock().advance(ms);
  }
  std::string field(const std::string& name) const {
    return room().field(name).value_or("?");
  }
  // The remote (item 7) from the sofa, then the holder (item 4) from the open cupboard, whose
  // way there is the locks' business.
  void takeRemoteAndHolder() {
    press("sObj7");
    room().goTo("s10");
    runtime.clock().runDue();
    press("sObj4");
    ASSERT_EQ(field("ref1.objId"), "7");
    ASSERT_EQ(field("ref2.objId"), "4");
  }
};

TEST_F(Level1Room, StartsOnTheSofaWallAtOnceWithItsClockAndNoBackButtonOnEitherMainView) {
  EXPECT_EQ(room().scene(), "s1");
  EXPECT_EQ(field("gameStart"), "true");
  EXPECT_TRUE(host.clock.counting(1));
  EXPECT_FALSE(at("bck_btn").visible());
  EXPECT_TRUE(at("nhit").visible());  // both arrows blocked while the bar is empty
  EXPECT_TRUE(at("phit").visible());
  press("forw_btn");
  EXPECT_EQ(room().scene(), "s2");
  EXPECT_FALSE(at("bck_btn").visible());  // the door wall is a main view too
  press("prev_btn");
  press("s1hit1");  // the shelf
  EXPECT_EQ(room().scene(), "s3");
  EXPECT_TRUE(at("bck_btn").visible());
  press("bck_btn");
  EXPECT_EQ(room().scene(), "s1");
}

TEST_F(Level1Room, ItemsGoIntoItsOwnSlotsAndASelectedOneGlowsLessThanItsSlot) {
  press("sObj7");
  press("s1hit1");
  press("sObj1");
  EXPECT_EQ(field("ref1.objId"), "7");
  EXPECT_EQ(field("ref2.objId"), "1");
  EXPECT_EQ(field("viewArray"), "1,0,0,0,0,0,1,0,0,0,0,0");
  press("obj1");
  EXPECT_EQ(field("dummyObject"), "obj1");
  ASSERT_TRUE(at("obj1").glow().has_value());
  ASSERT_TRUE(at("ref2").glow().has_value());
  EXPECT_EQ(at("obj1").glow()->blur, 5);
  EXPECT_EQ(at("obj1").glow()->strength, 4);
  EXPECT_EQ(at("ref2").glow()->blur, 7);
  EXPECT_EQ(at("ref2").glow()->strength, 5);
}

TEST_F(Level1Room, BothPanelsCanBeOpenAndTheSceneStaysCoveredUntilBothClose) {
  takeRemoteAndHolder();
  press("obj4");  // the holder's panel slides in over 1 s and keeps the selection
  wait(500);
  EXPECT_LT(at("invent1_mc").x(), 500);
  wait(500);
  EXPECT_FLOAT_EQ(at("invent1_mc").x(), 500);
  EXPECT_EQ(field("dummyObject"), "obj4");
  EXPECT_EQ(field("h35"), "true");
  press("obj7");  // the remote's panel comes in over it
  wait(1000);
  EXPECT_EQ(field("h36"), "true");
  EXPECT_EQ(field("p4"), "true");
  // The close buttons act on the press, before the pointer is lifted.
  const engine::Box close = at("invent_mc/close_mc").stageBounds();
  runtime.pointer().down(close.x + close.w / 2, close.y + close.h / 2);
  runtime.clock().runDue();
  EXPECT_EQ(field("h36"), "false");
  EXPECT_EQ(field("p4"), "false");
  EXPECT_TRUE(at("panelStop_mc").visible());  // the holder's panel is still open
  EXPECT_TRUE(host.ophide);
  runtime.pointer().up(0, 0);
  wait(500);
  press("invent1_mc/close1_mc");
  wait(500);
  EXPECT_EQ(field("h35"), "false");
  EXPECT_FALSE(at("panelStop_mc").visible());
  EXPECT_FALSE(host.ophide);
  EXPECT_TRUE(at("obj4").visible());
  EXPECT_TRUE(at("obj7").visible());
}

TEST_F(Level1Room, WhileTheRemotesPanelIsOpenTheHolderIsOnlySelected) {
  takeRemoteAndHolder();
  press("obj7");
  wait(1000);
  press("obj4");
  EXPECT_EQ(field("dummyObject"), "obj4");
  EXPECT_EQ(field("h35"), "false");
  EXPECT_TRUE(at("obj4").visible());
  EXPECT_FLOAT_EQ(at("invent1_mc").x(), -1037);
  press("invent_mc/close_mc");
  wait(500);
  press("obj4");
  EXPECT_EQ(field("h35"), "true");
  wait(1000);
  EXPECT_FLOAT_EQ(at("invent1_mc").x(), 500);
}

}  // namespace
}  // namespace levels

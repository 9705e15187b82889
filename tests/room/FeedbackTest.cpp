// What the player hears and sees answer an action: the sound effects the room asks for, the
// silence while the sound is off, and the shake of an item tried where it does not fit.
#include <gtest/gtest.h>

#include <functional>

#include "RoomFixture.h"

namespace room {
namespace {

using testing::RoomFixture;

// From the main view to s2, where item 1 lies and item 6 has a use.
void toS2(RoomFixture& f) {
  f.press("hit1");
  f.press("hita1");
}

std::vector<std::string> effectsOf(const RoomFixture& f) {
  return f.effectLog.lines();
}

TEST(RoomSounds, EachActionAsksForItsEffect) {
  struct Case {
    const char* name;
    std::function<void(RoomFixture&)> before, action;
    std::vector<std::string> effects;
  };
  const Case cases[] = {
      {"a pickup", {}, [](RoomFixture& f) { f.pick(1); }, {"sound.effect pickup"}},
      {"an item used where it fits",
       [](RoomFixture& f) {
         f.pick(6);
         f.press("obj6");
         toS2(f);
       },
       [](RoomFixture& f) { f.press("hitobj2"); },
       {"sound.effect place"}},
      {"an item tried where it does not fit",
       [](RoomFixture& f) {
         f.pick(3);
         f.press("obj7");
         toS2(f);
       },
       [](RoomFixture& f) { f.press("hitobj2"); },
       {"sound.effect wrong"}},
      {"an item that opens a compartment",
       [](RoomFixture& f) {
         f.pick(1);
         f.press("obj5");
         f.press("hit1");
       },
       [](RoomFixture& f) {
         f.press("hitobj1");
         f.wait(2000);
       },
       {"sound.effect place", "sound.effect reveal"}},
      {"a hotspot pressed with nothing selected",
       [](RoomFixture& f) { toS2(f); },
       [](RoomFixture& f) { f.press("hitobj2"); },
       {}},
      {"a close-up opened and closed",
       [](RoomFixture& f) {
         toS2(f);
         f.press("object1");
       },
       [](RoomFixture& f) {
         f.press("obj1");
         f.wait(1000);
         f.press("panel1_mc/close1");
       },
       {"sound.effect slide", "sound.effect slide"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomFixture f;
    if (c.before) c.before(f);
    f.effectLog.reset();
    c.action(f);
    EXPECT_EQ(effectsOf(f), c.effects);
  }
}

TEST(RoomSounds, NothingIsHeardWhileTheSoundIsOff) {
  RoomFixture f;
  f.runtime->effects().setMuted(true);
  f.pick(3);
  f.press("obj7");
  toS2(f);
  f.press("hitobj2");
  f.press("object1");
  f.press("obj1");
  EXPECT_TRUE(effectsOf(f).empty());
  f.runtime->effects().setMuted(false);
  f.wait(1000);
  f.press("panel1_mc/close1");
  EXPECT_EQ(effectsOf(f), std::vector<std::string>{"sound.effect slide"});
}

// A locked thing pressed with nothing in hand answers (it tugs, the refusal sounds) and changes
// nothing; with the item that fits, the use is heard and the thing does not tug.
TEST(EmptyHand, ALockedThingTugsAndSoundsRefusedUntilTheItemComes) {
  struct Case {
    const char* name;
    bool holdsItem;
    std::vector<std::string> effects;
    float dip;  // how far loc has moved 70 ms after the press
  };
  const Case cases[] = {
      {"nothing in hand", false, {"sound.effect wrong"}, 6},
      {"the item that fits", true, {"sound.effect place", "sound.effect reveal"}, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RoomData d = testing::fixtureData();
    const std::string hotspot = testing::FixtureNames{}.useHotspot + "1";
    d.scenes[1].emptyHanded = {{hotspot, {{"!use1", act::refuse("loc")}}}};
    RoomFixture f(d);
    f.pick(1);  // item 5, which opens loc
    if (c.holdsItem) f.press("obj5");
    f.press("hit1");
    const float y = f.at("loc").y();
    f.effectLog.reset();
    f.press(hotspot);
    EXPECT_EQ(effectsOf(f), c.effects);
    EXPECT_EQ(f.field("use1"), c.holdsItem ? "true" : "false");
    f.wait(70);
    EXPECT_FLOAT_EQ(f.at("loc").y() - y, c.dip);
    f.wait(100);
    EXPECT_FLOAT_EQ(f.at("loc").y(), y);
  }
}

TEST(WrongItem, ItsIconShakesWithItsGlowThenRestsInItsSlotUnselected) {
  RoomFixture f;
  f.pick(3);  // items 5, 6, 7 in slots 1..3
  f.press("obj7");
  toS2(f);
  const float home = f.at("pos3").x();
  f.press("hitobj2");                   // wants item 6
  EXPECT_EQ(f.field("dummy"), "none");  // the selection has ended...
  f.wait(20);
  EXPECT_NE(f.at("obj7").x(), home);  // ...while the icon shakes, still glowing
  EXPECT_TRUE(f.at("obj7").glow().has_value());
  f.wait(300);
  EXPECT_FLOAT_EQ(f.at("obj7").x(), home);
  EXPECT_FLOAT_EQ(f.at("obj7").y(), f.at("pos3").y());
  EXPECT_FALSE(f.at("obj7").glow().has_value());
  EXPECT_FALSE(f.at("pos3").glow().has_value());
}

TEST(WrongItem, AnIconSelectedDuringTheShakeKeepsItsGlow) {
  RoomFixture f;
  f.pick(3);
  f.press("obj7");
  toS2(f);
  f.press("hitobj2");
  f.press("obj5");
  f.wait(300);
  EXPECT_EQ(f.field("dummy"), "obj5");
  EXPECT_TRUE(f.at("obj5").glow().has_value());
  EXPECT_TRUE(f.at("pos1").glow().has_value());
  EXPECT_FALSE(f.at("obj7").glow().has_value());
  EXPECT_FLOAT_EQ(f.at("obj7").x(), f.at("pos3").x());
}

}  // namespace
}  // namespace room

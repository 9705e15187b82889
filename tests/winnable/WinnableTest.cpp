// The checker on a room of four scenes whose faults are known: one wrong use of its only item
// leaves the exit out of reach, and one scene with its pickup has no way in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levels/DialLock.h"
#include "room/RevealTable.h"
#include "room/RoomClasses.h"
#include "winnable/Explorer.h"
#include "winnable/RoomProbe.h"

namespace winnable {
namespace {

// What both test rooms are built of: spots to press, the bar of three slots with two icons, a
// blocker that covers the stage.
constexpr const char* kParts = R"(symbol Stage
  size 1280 720
symbol Spot
  size 60 60
symbol Slot
  size 60 60
symbol Icon
  size 60 60
symbol Bar
  box 0 0 500 80
  clip
  child pos1 Slot 10 10
  child pos2 Slot 110 10
  child pos3 Slot 210 10
  child obj1 Icon -300 10
  child obj2 Icon -300 10
symbol Cover
  size 1280 720
  blocker
)";

// bg1: hit1 -> s1, hit2 -> s2. s2: the lock lk (two dials; solved, it sets `opened` and leads
// to s1) and the hotspot hitobj2. s1: item 1 (shown once `opened`) on a shelf that is also
// named lk, as a level may name a lock and what it opens alike, and the door's hotspot
// hitobj1. s3: item 2, with nothing leading there.
constexpr const char* kLayout = R"(symbol Dial
  size 60 60
  states 3
symbol Lock
  size 200 60
  class lk
  param all 2,3
  child s1 Dial 0 0 state 3
  child s2 Dial 100 0
symbol Shelf
  size 60 60
  child object1 Spot 0 0
symbol Door
  size 200 300
  states 7
  class RevealClip
  param config tiny-door
symbol Arrow
  size 40 60
symbol ArrowBlock
  size 40 60
  blocker
symbol tinyroom
  size 1280 720
  class TinyRoom
  states 4
  label 1 bg1
  label 2 s1
  label 3 s2
  label 4 s3
  child hit1 Spot 100 400 in 1
  child hit2 Spot 300 400 in 1
  child lk Shelf 100 300 in 2
  child hitobj1 Spot 300 300 in 2
  child door Door 600 100 in 2
  child lk Lock 100 100 in 3
  child hitobj2 Spot 300 300 in 3
  child object2 Spot 100 300 in 4
  child back_btn Spot 1180 20
  child stop_mc Cover 0 0
  child panel_stop Cover 0 0 hidden
  child invent Bar 100 620
  child prev_inv Arrow 40 630
  child prev_hit ArrowBlock 40 630
  child next_inv Arrow 620 630
  child next_hit ArrowBlock 620 630
)";

// A room of the parts above, with nothing in it yet.
room::RoomData emptyRoom() {
  room::RoomData d;
  d.params.level = 2;
  d.params.endScreen = "escapepage";
  d.params.bar.slots = 3;
  d.params.bar.scanSlots = 3;
  d.params.bar.icons = 2;
  return d;
}

room::RoomData tinyRoom(bool withWrongUse) {
  using namespace room;
  RoomData d = emptyRoom();
  d.mainViewLinks = {"s1", "s2"};
  d.flags = {"opened"};
  // scene  parent  links  use hotspots  pickups  restore
  d.scenes = {
      {"bg1", std::nullopt, {}, {}, {}, {}, SceneRole::MainView},
      {"s1",
       "bg1",
       {},
       {"hitobj1"},
       {{"object1"}},
       {{"!opened", act::hide("object1")}, {"v1", act::hide("object1")}}},
      {"s2", "bg1", {}, {"hitobj2"}},
      {"s3", "bg1", {}, {}, {{"object2"}}},
  };
  // row item hotspot target
  d.uses = {{1, 1, 1, "door"}};
  if (withWrongUse) d.uses.push_back({2, 1, 2, ""});
  return d;
}

class TinyRoom {
 public:
  explicit TinyRoom(bool withWrongUse) {
    layout_.parse(std::string(kParts) + kLayout, "tiny.layout");
    layout_.validate();
    source_ = {&layout_,
               "tinyroom",
               [withWrongUse](engine::ClassRegistry& classes, room::RoomHost& host) {
                 room::RevealTable own;
                 own.add("tiny-door", room::RevealConfig::exitDoor(7, true));
                 room::registerRoomClasses(classes, host, room::RevealTable::builtIn().merged(own));
                 classes.add("TinyRoom", [&host, withWrongUse](engine::VisualNode& n) {
                   return std::make_unique<room::Room>(n, host, tinyRoom(withWrongUse));
                 });
                 classes.add("lk", [&host](engine::VisualNode& n) {
                   return std::make_unique<levels::DialLock>(
                       n, host, levels::DialLock::parseTargets(n.param("all")), [](room::Room& r) {
                         r.setFlag("opened");
                         r.goTo("s1");
                       });
                 });
               },
               // A move that leaves the lock half turned: nothing of it outlasts the scene.
               {{"lk", solve::dials(), true, {{"turn dial 1 of", solve::presses({{"s1", 1}})}}}}};
  }
  const RoomSource& source() const {
    return source_;
  }

 private:
  engine::Layout layout_;
  RoomSource source_;
};

bool has(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(WinnableTest, AWrongUseOfTheOnlyItemIsADeadEndWithAScriptIntoIt) {
  TinyRoom tiny(true);
  const Report r = explore(tiny.source(), {});
  EXPECT_TRUE(r.complete);
  EXPECT_FALSE(r.proven);
  EXPECT_GT(r.deadEnds, 0u);
  EXPECT_EQ(r.deadEndScene, "s2");
  // The door's row can no longer be carried out.
  EXPECT_TRUE(has(r.lost, "use1")) << testing::PrintToString(r.lost);
  EXPECT_TRUE(r.failedActions.empty()) << testing::PrintToString(r.failedActions);

  // The script plays into the dead end on a fresh room, and its expectations hold there.
  RoomProbe probe(tiny.source());
  std::string error;
  EXPECT_TRUE(probe.run(r.deadEndScript, &error)) << error;
  EXPECT_FALSE(probe.room().bar().holds(1));
  EXPECT_TRUE(probe.room().flag("use2"));
}

TEST(WinnableTest, FromAPrefixOnlyWhatFollowsIsExploredAndTheScriptStartsWithIt) {
  TinyRoom tiny(true);
  const std::vector<std::string> lockOpened{"press hit2",  "wait 4000",   "press lk/s1",
                                            "press lk/s1", "press lk/s2", "press lk/s2",
                                            "wait 4000"};
  const Report all = explore(tiny.source(), {});
  const Report r =
      explore(tiny.source(), {.startLines = {"# the game's start"}, .prefix = lockOpened});
  EXPECT_TRUE(r.complete);
  EXPECT_LT(r.states, all.states);
  EXPECT_EQ(r.deadEndScene, "s2");
  ASSERT_GT(r.deadEndScript.size(), lockOpened.size() + 1);
  EXPECT_EQ(r.deadEndScript.front(), "# the game's start");
  EXPECT_TRUE(std::equal(lockOpened.begin(), lockOpened.end(), r.deadEndScript.begin() + 1));

  // A prefix the room cannot play is reported, and nothing is explored.
  const Report broken = explore(tiny.source(), {.startLines = {}, .prefix = {"press hitobj7"}});
  EXPECT_FALSE(broken.complete);
  ASSERT_EQ(broken.failedActions.size(), 1u);
  EXPECT_NE(broken.failedActions[0].find("no reachable element hitobj7"), std::string::npos)
      << broken.failedActions[0];
}

TEST(WinnableTest, WithoutTheWrongUseTheRoomIsProvenAndItsUnreachableContentListed) {
  TinyRoom tiny(false);
  const Report r = explore(tiny.source(), {});
  EXPECT_TRUE(r.proven);
  EXPECT_EQ(r.deadEnds, 0u);
  EXPECT_TRUE(r.deadEndScript.empty());
  // Start, s1, s2, item held in either, the lock's scene after a dropped solve... and the exit.
  EXPECT_GT(r.states, 5u);
  EXPECT_EQ(r.unusedScenes, std::vector<std::string>{"s3"});
  EXPECT_EQ(r.unusedPickups, std::vector<std::string>{"object2"});
  // With the wrong row gone, nothing takes an item there.
  EXPECT_EQ(r.unusedHotspots, std::vector<std::string>{"hitobj2"});
}

// Rooms saved and put back by their bytes (and, for a new state, the room it was found in, or one
// a few actions before it) must explore exactly what rooms built afresh for every action do.
TEST(WinnableTest, RoomsSavedAndPutBackFindWhatRoomsBuiltAfreshFind) {
  for (const bool withWrongUse : {true, false}) {
    SCOPED_TRACE(withWrongUse ? "with the wrong use" : "without it");
    TinyRoom tiny(withWrongUse);
    const Report afresh =
        explore(tiny.source(), {.startLines = {}, .prefix = {}, .reuseRooms = false});
    for (const unsigned threads : {1u, 3u}) {
      const Report kept =
          explore(tiny.source(), {.startLines = {}, .prefix = {}, .threads = threads});
      EXPECT_LT(kept.roomsBuilt, afresh.roomsBuilt);
      EXPECT_EQ(kept.states, afresh.states);
      EXPECT_EQ(kept.transitions, afresh.transitions);
      EXPECT_EQ(kept.deadEnds, afresh.deadEnds);
      EXPECT_EQ(kept.deadEndScript, afresh.deadEndScript);
      EXPECT_EQ(kept.lost, afresh.lost);
      EXPECT_EQ(kept.lastStateScript, afresh.lastStateScript);
      EXPECT_EQ(kept.unusedHotspots, afresh.unusedHotspots);
      EXPECT_EQ(kept.failedActions, afresh.failedActions);
    }
  }
}

TEST(WinnableTest, TheSnapshotKeepsTheItemsAsASetAndForgetsTheScenesLeft) {
  TinyRoom tiny(false);
  RoomProbe probe(tiny.source());
  ASSERT_TRUE(probe.run({"press hit2", "wait 4000", "press back_btn", "wait 4000"}));
  const std::string before = probe.snapshot();
  // A dial turned and the scene left: the lock is rebuilt on the next entry, nothing persists.
  ASSERT_TRUE(probe.run({"press hit2", "wait 4000", "press lk/s2", "press back_btn", "wait 4000"}));
  EXPECT_EQ(probe.snapshot(), before);
  // Solving the lock by the table's presses opens s1 with the item in it.
  ASSERT_TRUE(probe.run({"press hit2", "wait 4000"}));
  const auto offered = probe.actions();
  const auto solveIt = std::find_if(offered.begin(), offered.end(), [](const PlayerAction& a) {
    return a.kind == PlayerAction::Kind::Puzzle && a.label == "solve lk";
  });
  ASSERT_NE(solveIt, offered.end());
  const auto labels = [&] {
    std::vector<std::string> out;
    for (const auto& a : offered) out.push_back(a.label);
    return out;
  }();
  EXPECT_TRUE(has(labels, "solve lk and leave at once")) << testing::PrintToString(labels);
  EXPECT_TRUE(has(labels, "turn dial 1 of lk")) << testing::PrintToString(labels);
  // The lock's dials are the solver's part, not pressed one by one.
  EXPECT_FALSE(has(labels, "press lk/s1")) << testing::PrintToString(labels);
  // Dial 1 starts at 3 of 3 and wraps to its target 2; dial 2 turns from 1 to 3.
  EXPECT_EQ(solveIt->lines, (std::vector<std::string>{"press lk/s1", "press lk/s1", "press lk/s2",
                                                      "press lk/s2", "wait 4000"}));
  ASSERT_TRUE(probe.run(solveIt->lines));
  EXPECT_EQ(probe.room().scene(), "s1");
  EXPECT_TRUE(probe.room().flag("opened"));
}

// bg1: items 1 and 2 lying out, hit1 -> s1. s1: hitobj1 takes item 1 and goes for the rest of
// the visit. Item 2 opens a close-up panel over whatever scene is on show.
constexpr const char* kCoveredLayout = R"(symbol Panel
  box -240 -300 760 560
  child close1 Spot 425 -285
symbol coveredroom
  size 1280 720
  class CoveredRoom
  states 2
  label 1 bg1
  label 2 s1
  child hit1 Spot 100 400 in 1
  child object1 Spot 300 400 in 1
  child object2 Spot 500 400 in 1
  child hitobj1 Spot 300 300 in 2
  child back_btn Spot 1180 20
  child stop_mc Cover 0 0
  child invent Bar 100 620
  child panel2_mc Panel -1037 330
)";

class CoveredRoom {
 public:
  CoveredRoom() {
    layout_.parse(std::string(kParts) + kCoveredLayout, "covered.layout");
    layout_.validate();
    source_ = {
        &layout_,
        "coveredroom",
        [](engine::ClassRegistry& classes, room::RoomHost& host) {
          room::registerRoomClasses(classes, host, room::RevealTable::builtIn());
          classes.add("CoveredRoom", [&host](engine::VisualNode& n) {
            using namespace room;
            RoomData d = emptyRoom();
            d.mainViewLinks = {"s1"};
            d.scenes = {
                {"bg1", std::nullopt, {}, {}, {{"object1"}, {"object2"}}, {}, SceneRole::MainView},
                {"s1", "bg1", {}, {"hitobj1"}}};
            d.uses = {{1, 1, 1, ""}};
            d.closeUps = {{.item = 2, .panel = "panel2_mc", .close = "close1"}};
            return std::make_unique<Room>(n, host, std::move(d));
          });
        },
        {}};
  }
  const RoomSource& source() const {
    return source_;
  }

 private:
  engine::Layout layout_;
  RoomSource source_;
};

// Two rooms in one state must behave alike. An open close-up covers the whole scene, so what
// a press reaches cannot tell a hotspot that its use took away for this visit from one that the
// scene's next entry brought back; closing the panel shows which it was.
TEST(WinnableTest, UnderAnOpenCloseUpTheSnapshotStillTellsWhatTheVisitChanged) {
  CoveredRoom covered;
  const std::vector<std::string> used{"press object1", "wait 4000",     "press object2",
                                      "wait 4000",     "press hit1",    "wait 4000",
                                      "press obj1",    "press hitobj1", "wait 4000"};
  const std::vector<std::string> openPanel{"press obj2", "wait 4000"};
  const std::vector<std::string> closePanel{"press close1", "wait 4000"};
  struct Way {
    const char* name;
    std::vector<std::string> extra;
  };
  const std::vector<Way> ways{
      {"used in this visit", {}},
      {"used, then the scene entered again",
       {"press back_btn", "wait 4000", "press hit1", "wait 4000"}},
  };
  std::vector<std::string> covering, shown;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    RoomProbe probe(covered.source());
    std::string error;
    ASSERT_TRUE(probe.run(used, &error)) << error;
    ASSERT_TRUE(probe.run(way.extra, &error)) << error;
    ASSERT_TRUE(probe.run(openPanel, &error)) << error;
    ASSERT_FALSE(probe.pressable(*probe.room().element("hitobj1")));
    ASSERT_TRUE(probe.room().flag("use1"));
    covering.push_back(probe.snapshot());
    ASSERT_TRUE(probe.run(closePanel, &error)) << error;
    shown.push_back(probe.snapshot());
  }
  ASSERT_NE(shown[0], shown[1]);
  EXPECT_NE(covering[0], covering[1]) << covering[0];
}

TEST(WinnableTest, SolversGiveThePressesFromWhatTheWidgetShowsNow) {
  TinyRoom tiny(false);
  RoomProbe probe(tiny.source());
  ASSERT_TRUE(probe.run({"press hit2", "wait 4000", "press lk/s2", "press lk/s2"}));
  const engine::VisualNode* lock = probe.room().element("lk");
  ASSERT_NE(lock, nullptr);
  // Dial 1 shows 3 of 3, dial 2 shows 3 of 3.
  struct Case {
    const char* what;
    Solver solver;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases{
      {"targets from param all, dial 1 wrapping", solve::dials(), {"press lk/s1", "press lk/s1"}},
      {"targets given, parts named",
       solve::dials({1, 2}, {"s2", "s1"}),
       {"press lk/s2", "press lk/s1", "press lk/s1"}},
      {"a target beyond the dial's states", solve::dials({4, 1}), {}},
      {"a part the widget lacks", solve::presses({{"s1", 1}, {"s9", 2}}), {}},
      {"presses counted", solve::presses({{"s2", 2}}), {"press lk/s2", "press lk/s2"}},
      {"a script naming the widget",
       solve::script({"wait until {}/s1 state 1 within 90"}),
       {"wait until lk/s1 state 1 within 90"}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.solver(*lock, "lk"), c.lines) << c.what;
}

}  // namespace
}  // namespace winnable

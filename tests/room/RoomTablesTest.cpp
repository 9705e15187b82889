// Tables that do not fit the room are refused with every problem named; reveal configurations
// are checked against the layout that names them.
#include <gtest/gtest.h>

#include <algorithm>

#include "RoomFixture.h"
#include "levels/Levels.h"
#include "room/RevealTable.h"
#include "room/RoomCheck.h"

namespace room {
namespace {

// Building the whole fixture is the test here: its constructor creates the room from these tables,
// so inconsistent ones throw on the way. The exception's text comes back, or an empty string when
// the room was built. Only std::invalid_argument is caught; another exception type escapes and
// fails the calling test.
std::string refusal(RoomData d) {
  try {
    testing::RoomFixture f(std::move(d));
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return "";
}

TEST(RoomTables, InconsistentTablesAreRefusedNamingEachProblem) {
  struct Case {
    const char* name;
    std::function<void(RoomData&)> spoil;
    const char* message;
  };
  // Indices follow fixtureData(): scenes[1] is s1, scenes[2] is s2, uses[1] is row 2. Reordering
  // those tables changes what each case spoils and can break its expected text.
  const Case cases[] = {
      {"unknown scene", [](RoomData& d) { d.scenes[1].links[0].target = "s9"; },
       "leads to \"s9\", which is no state of the room"},
      {"scene twice",
       [](RoomData& d) {
         d.scenes.push_back({"s4", "s2"});
       },
       "scene \"s4\" is listed twice"},
      {"undeclared flag",
       [](RoomData& d) {
         d.scenes[2].restore.push_back({"drall", act::hide("x")});
       },
       "reads flag 'drall', which the room does not declare"},
      {"undeclared flag written", [](RoomData& d) { d.uses[1].then.push_back(act::set("dral")); },
       "use row 2 writes flag 'dral', which the room does not declare"},
      {"undeclared counter",
       [](RoomData& d) {
         d.closeUps[0].closing.push_back({"", act::resetCounter("count")});
       },
       "resets counter 'count', which the room does not declare"},
      {"item out of range", [](RoomData& d) { d.uses[0].item = 25; },
       "use row 1 names item 25 of 1..24"},
      {"too few slots", [](RoomData& d) { d.params.bar.scanSlots = 12; },
       "the bar scans 12 slots for 24 items"},
  };
  for (const auto& c : cases) {
    // Fresh tables for each case, so one case's damage cannot carry over into the next.
    RoomData d = testing::fixtureData();
    c.spoil(d);
    const std::string message = refusal(std::move(d));
    // A substring match, because one message may name several problems; the next check pins the
    // room's name to the very start of the text.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
    EXPECT_EQ(message.rfind("room testroom:", 0), 0u) << c.name;
  }
  // The control: unspoiled tables build, so each refusal above comes from the spoiling alone.
  EXPECT_EQ(refusal(testing::fixtureData()), "");
}

// What code writes at play time, past the tables' check: a misspelt name stops with its name
// instead of recording something no condition reads.
TEST(Flags, WritingAnUndeclaredNameIsRefusedNamingIt) {
  Flags f;
  f.declareFlag("h1");
  f.declareCounter("ov");
  f.set("h1");
  f.setCount("ov", 2);
  EXPECT_EQ(f.add("ov", 1), 3);
  // Writing false to an undeclared flag is refused just like writing true, and flags and counters
  // are separate: declaring h1 as a flag does not make it a counter.
  const std::pair<const char*, std::function<void()>> writes[] = {
      {"flag 'h01'", [&] { f.set("h01"); }},
      {"flag 'h2'", [&] { f.set("h2", false); }},
      {"counter 'ovv'", [&] { f.setCount("ovv", 1); }},
      {"counter 'h1'", [&] { f.add("h1", 1); }},  // a flag is no counter
  };
  for (const auto& [name, write] : writes) {
    try {
      write();
      ADD_FAILURE() << name << " was written";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
  // The refused writes left nothing behind: h01 still has no value, h1 is still true and ov keeps
  // the 3 it got from 2 + 1.
  EXPECT_EQ(f.print("h01"), std::nullopt);
  EXPECT_EQ(f.print("h1"), "true");
  EXPECT_EQ(f.print("ov"), "3");
}

TEST(RoomTables, TheLayoutCheckNamesEveryElementNotPlacedWhereTheTablesLookForIt) {
  engine::Layout layout;
  layout.parse(testing::fixtureLayout({}), "fixture.layout");
  // This check needs only the parsed layout, no runtime, and returns its findings as a list
  // instead of throwing. The unspoiled tables must give an empty one.
  EXPECT_EQ(checkRoomLayout(testing::fixtureData(), layout, "testroom"),
            std::vector<std::string>{});
  RoomData d = testing::fixtureData();
  d.scenes[1].links[0].element = "hita2";                       // nowhere
  d.scenes[2].restore.push_back({"v1", act::state("loc", 6)});  // loc is in s1, not s2
  d.params.bar.icons = 25;                                      // one icon too many
  d.closeUps[0].close = "close2";
  // The lid is absent, so both the press on it and the gem path below it are reported, as two
  // problems.
  d.closeUps[0].presses = {{"lid", "lidfn", {{"", act::armPickup("panel1_mc/lid/gem", 8)}}}};
  d.scenes[3].presses = {{"switch", "switchfn"}};  // s3 has none
  const std::string at = "fixture.layout:";
  auto problems = checkRoomLayout(d, layout, "testroom");
  // The text and the layout file prefix must occur in the same problem, so a finding without its
  // source position does not count.
  auto mentions = [&](const std::string& text) {
    for (const auto& p : problems) {
      if (p.find(text) != std::string::npos && p.rfind(at, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(mentions("room testroom, scene \"s1\", has no hita2"));
  EXPECT_TRUE(mentions("room testroom, scene \"s2\", has no loc"));
  EXPECT_TRUE(mentions("room testroom has no invent/obj25"));
  EXPECT_TRUE(mentions("scene \"bg1\", has no panel1_mc/close2"));
  EXPECT_TRUE(mentions("close-up of item 1, has no panel1_mc/lid"));
  EXPECT_TRUE(mentions("close-up of item 1, has no panel1_mc/lid/gem"));
  EXPECT_TRUE(mentions("scene \"s3\", has no switch"));
  // The other six are hita2, loc, obj25, lid, lid/gem and switch, one each: 6 + 6 = 12.
  EXPECT_EQ(problems.size(), 12u);  // close2 is missing from each of the six scenes
}

TEST(RevealTable, CheckNamesEveryRevealClipThatDoesNotFitItsConfiguration) {
  engine::Layout layout;
  layout.parse(R"(symbol P
  size 10 10
symbol Good
  states 6
  class RevealClip
  param config item-3-and-4-reveal
  child object3 P 0 0 in 6
  child object4 P 0 0 in 6
symbol Short
  states 4
  class RevealClip
  child object7 P 0 0
symbol Room
  child a Good 0 0
  child b Short 0 0 param config item-7-reveal
  child c Short 0 0 param config no-such-thing
  child d Good 0 0 param config item-1-holder
)",
               "rooms.layout");
  auto problems = levels::revealTable().check(layout);
  // Sorting makes the comparison independent of the order in which the check finds problems.
  std::sort(problems.begin(), problems.end());
  const std::vector<std::string> expected = {
      "rooms.layout:15: RevealClip Short (item-7-reveal) needs 5 states, has 4",
      "rooms.layout:16: RevealClip Short has unknown configuration 'no-such-thing'",
      "rooms.layout:17: RevealClip Good (item-1-holder) places no object1",
  };
  EXPECT_EQ(problems, expected);
}

TEST(RevealTable, EveryBuiltInConfigurationHoldsAndStepsWithinItsStates) {
  const RevealTable table = levels::revealTable();
  for (const auto& [name, c] : table.all()) {
    EXPECT_GE(c.holding, 0) << name;
    EXPECT_LE(c.holding, c.last) << name;
    // Stepping is checked only when stepFrom is above 0. It must end before the last state: with
    // last at 6, steps 2 to 5 pass and 2 to 6 fail.
    if (c.stepFrom > 0) {
      EXPECT_LT(c.stepTo, c.last) << name;
      EXPECT_LE(c.stepFrom, c.stepTo) << name;
    }
    if (c.leadsFrom > 0) {
      EXPECT_LE(c.leadsFrom, c.last) << name;
    }
    for (const auto& child : c.children) {
      // Only Cut children have their end state compared with the last one.
      if (child.kind == RevealChild::Kind::Cut) {
        EXPECT_LE(child.to, c.last) << name;
      }
    }
  }
}

}  // namespace
}  // namespace room

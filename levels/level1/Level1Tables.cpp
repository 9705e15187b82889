// Level 1 as tables: its parameters, scenes with their moves, pickups and entry rules, its use
// table and its two close-up panels.
#include "levels/level1/Level1.h"
#include "room/LevelOperation.h"

namespace levels {
namespace {

using room::Action;
using room::SceneRole;
using room::SceneSpec;
using room::UseRow;
using room::act::op;
namespace act = room::act;

room::RoomParams params() {
  room::RoomParams p;
  p.level = 1;
  p.endScreen = "escapepage";
  p.backButton = "bck_btn";
  p.backKey = "previousFrame";
  p.blocker = "panelStop_mc";
  p.startCover = "";
  p.mainHotspotPrefix = "s1hit";  // s1hit<N> leads to mainViewLinks[N-1]
  p.mainHotspotKey = "s1Navigation";
  p.useHotspotPrefix = "hitt";
  p.useKey = "leaveObject";
  p.selectKey = "takeObject";
  p.startDelay = std::nullopt;  // the game starts on entering s1, at once
  p.shownFlag = "viewArray";
  p.bar = {.bar = "panel_mc",
           .slotPrefix = "ref",
           .slots = 20,
           // A new item looks for a slot among the first 12 only, one for each of the room's
           // 12 items.
           .scanSlots = 12,
           .iconPrefix = "obj",
           .icons = 12,
           .next = "next_inv",
           .prev = "prev_inv",
           .nextBlocker = "nhit",
           .prevBlocker = "phit"};
  p.selection = {.iconGlow = {5, 4, 0xffffff}, .slotGlow = {7, 5, 0xffffff}};
  p.panels.slideIn = 1000;
  p.panels.slideOut = 500;
  p.panels.closeOn = engine::PointerType::Down;
  p.panels.keepsSelection = true;
  return p;
}

// clang-format off
std::vector<SceneSpec> scenes() {
  const auto view = SceneRole::View;
  const auto passage = SceneRole::Passage;
  // s1hit1..3 push "s1" as they move (s1Navigation), so s3, s4 and s5 name s1 as their parent.
  // label, parent, links {element, target, {instead}, handler}, use hotspots, pickups
  //   {element, item, piece, flag, also}, entry rules in order, role
  return {
      {"startpage", std::nullopt, {}, {}, {},
       {{"", op<&Level1::reset>()},
        {"", act::go("s1")}}, passage},
      {"s1", std::nullopt,
       {{"forw_btn",    "s2",  {},                             "forwfun"},
        {"orange_mc",   "s20", {{"swn", "s21"}, {"w12", "s21"}}, "orangefun"},
        {"alpa_mc",     "s22", {{"h19", "s23"}},               "alpafun"},
        {"tv1_mc",      "s18", {},                             "tvfun1"},
        {"speaker1_mc", "s25", {{"h32", ""}},                  "spekfun"}},
       {}, {{"sObj7", 7, false, "w7"}},
       {{"w7",         act::hide("sObj7")},
        {"viewArray1", act::hide("sObj1")},
        {"viewArray2", act::hide("sObj2")},
        {"hit1 !hit2", act::state("window_mc", 2)},
        {"hit2 !hit1", act::state("window_mc", 3)},
        {"hit1 hit2",  act::state("window_mc", 4)},
        {"swn",        act::state("orange_mc", 2)},
        {"w12",        act::hide("orange_mc/halfkey_mc")},
        {"h9",         act::state("tv1_mc", 2)},
        {"h19",        act::state("alpa_mc", 2)},
        // The far speaker as s25 to s28 leave it: grille off, then the magnet gone.
        {"h22",        act::state("speaker1_mc", 2)},
        {"h32",        act::state("speaker1_mc", 3)}}, SceneRole::MainView},
      {"s2", "s1",
       {{"prev_btn",     "s1",   {},               "prevfun"},
        {"table_mc",     "s7",   {{"h7", "s8"}},   "nextfun"},
        {"lock_mc",      "s9",   {{"h6", "s10"}},  "lockfun"},
        {"switch_mc",    "s19",  {},               "switchfun"},
        {"box_mc",       "s231", {{"h17", "s24"}}, "boxfun"},
        {"maindoor1_mc", "s29",  {},               "maindoorfun1"},
        {"finalkey_mc",  "s33",  {},               "finalfun"}},
       {}, {},
       {{"h3",       act::state("door_mc", 2)},
        {"h3 w3",    act::state("door_mc", 3)},
        {"h4",       act::state("lock1_mc", 2)},
        {"h4 w6",    act::state("lock1_mc", 3)},
        {"h11",      act::state("mirror_mc", 10)},
        {"h11",      act::state("lights_mc", 2)},
        {"h12",      act::state("mirror1_mc", 10)},
        {"h12",      act::state("lights1_mc", 2)},
        {"h17 !w13", act::state("box_mc", 2)},
        {"w13",      act::state("box_mc", 3)},
        {"h21",      act::state("maindoor1_mc", 2)},
        {"h24",      act::state("maindoor1_mc", 3)},
        {"h21 h24",  act::go("s35")},
        {"h26",      act::hide("aa_mc")},
        {"h26",      act::state("finalkey_mc", 2)}}, SceneRole::SecondMainView},
      {"s3", "s1", {}, {}, {{"sObj1", 1}},
       {{"viewArray1", act::hide("sObj1")}}, view},
      {"s4", "s1", {}, {}, {{"sObj2", 2}},
       {{"viewArray2", act::hide("sObj2")}}, view},
      {"s5", "s1", {}, {"hitt1", "hitt2"}, {},
       {{"hit1",      act::state("piece1", 2)},
        {"hit2",      act::state("piece2", 2)},
        {"hit1 hit2", act::go("s6")}}, view},
      {"s6", std::nullopt, {}, {}, {}, {}, passage},
      {"s7", "s2", {}, {}, {}, {}, view},
      {"s8", "s2", {}, {}, {{"tab_mc/sObj3", 3, false, "w3"}},
       {{"",           act::set("h7")},
        {"",           act::set("h3")},
        {"viewArray3", act::hide("tab_mc/sObj3")}}, view},
      {"s9", "s2", {}, {"hitt3"}, {}, {}, view},
      {"s10", "s2", {}, {}, {{"sObj4", 4, false, "w6"}},
       {{"",   act::set("h4")},
        {"w6", act::hide("sObj4")}}, view},
      {"s18", "s1", {}, {}, {},
       {{"h9", act::state("tv_mc", 15)}}, view},
      {"s19", "s2", {}, {}, {},
       {{"h11", act::state("mirror_mc", 10)},
        {"h11", act::state("light_mc", 2)},
        {"h11", act::state("switch2_mc", 2)},
        {"h12", act::state("mirror1_mc", 10)},
        {"h12", act::state("light1_mc", 2)},
        {"h12", act::state("switch3_mc", 2)},
        {"h21", act::state("maindoor2_mc", 2)},
        {"h24", act::state("maindoor2_mc", 3)},
        {"h23", act::state("aa_mc", 2)},
        {"h26", act::hide("aa_mc")},
        {"h26", act::state("finalkey1_mc", 2)}}, view,
       // Each switch only turns its lamp on.
       {{"switch2_mc", "switchfun2", {{"", op<&Level1::switchLampOn>(std::string("h11"))}}},
        {"switch3_mc", "switchfun3", {{"", op<&Level1::switchLampOn>(std::string("h12"))}}}}},
      {"s20", "s1", {}, {}, {}, {}, view},
      {"s21", "s1", {}, {}, {{"sObj12", 9, false, "w12"}},
       {{"w12",  act::hide("sObj12")},
        {"!w12", act::glowOnce("sObj12")}}, view},
      {"s22", "s1", {}, {}, {}, {}, view},
      {"s23", "s1", {}, {}, {{"sObj11", 8, false, "w11"}},
       {{"",    act::set("h19")},
        {"w11", act::hide("sObj11")}}, view},
      {"s231", "s2", {}, {"hitt5"}, {},
       {{"", act::show("blue_mc")}}, view},
      {"s24", "s2", {}, {}, {{"box1_mc/sObj13", 10, false, "w13"}},
       {{"w13", act::hide("box1_mc/sObj13")}}, view},
      {"s25", "s1", {}, {"hitt7"}, {},
       {{"h22", act::show("test7")},
        {"h22", act::state("test7", 12)}}, view},
      {"s26", "s1", {{"magnets_mc", "s28", {}, "magfun"}}, {}, {},
       {{"", act::hide("bck_btn")}}, view},
      {"s28", "s1", {}, {}, {{"sObj15", 11, false, "h32", {act::show("bck_btn")}}},
       {{"", act::hide("bck_btn")}}, view},
      {"s29", "s2", {}, {"hitt6"}, {},
       {{"h21",     act::state("maindoor_mc", 2)},
        {"h24",     act::state("maindoor_mc", 3)},
        {"h21 h24", act::go("s35")}}, view},
      {"s33", "s2", {}, {"hitt8"}, {},
       {{"h26", act::hide("aa_mc")},
        {"h26", op<&Level1::showMagnetInVase>()}}, view},
      {"s35", std::nullopt, {}, {}, {},
       {{"", op<&Level1::unlockDoor>()}}, passage},
      {"s36", std::nullopt, {}, {}, {},
       {{"",    op<&Level1::openDoor>()},
        {"h26", act::state("finalkey_mc", 2)}}, passage},
  };
}

// A row of level 1: it keeps its hotspot (the scene change or the used-up item ends it); rows
// marked free apply only while panelStop_mc is hidden.
UseRow use(int item, int hotspot, std::string scene, bool free, std::string flag,
           std::string target, std::vector<Action> then) {
  return {.item = item, .hotspot = hotspot, .target = std::move(target),
          .then = std::move(then), .flag = std::move(flag), .scene = std::move(scene),
          .sceneFree = free, .keepsHotspot = true};
}

// The batteries go into the remote's compartment, inside its panel, in any scene.
UseRow battery(int item, std::string flag) {
  UseRow r = use(item, 4, "", false, std::move(flag), "", {});
  const Action in = op<&Level1::batteryIn>(item);
  r.custom = [in](room::Room& room, engine::VisualNode&) { room.run(in); };
  return r;
}

std::vector<UseRow> uses() {
  const bool free = true;
  //          item hotspot scene  free   flag   target    then
  std::vector<UseRow> rows{
      use(1,  1, "s5",   free,  "hit1", "piece1", {op<&Level1::lightWindow>()}),
      use(2,  2, "s5",   free,  "hit2", "piece2", {op<&Level1::lightWindow>()}),
      use(3,  3, "s9",   free,  "h6",   "",       {act::go("s10")}),
      battery(5, "p1"),
      battery(6, "p2"),
      use(8,  5, "s231", false, "h17",  "",       {act::go("s24")}),
      use(9,  6, "s29",  free,  "h21",  "",       {op<&Level1::halfPlaced>(std::string("h24"), 2)}),
      use(12, 6, "s29",  free,  "h24",  "",       {op<&Level1::halfPlaced>(std::string("h21"), 3)}),
      use(10, 7, "s25",  false, "h22",  "",       {op<&Level1::unscrew>()}),
      use(11, 8, "s33",  false, "h23",  "",       {op<&Level1::showMagnetInVase>(), act::hide("bck_btn"), act::hide("aa_mc")}),
  };
  for (size_t n = 0; n < rows.size(); ++n) rows[n].row = static_cast<int>(n) + 1;
  return rows;
}

std::vector<room::CloseUpSpec> closeUps() {
  return {
      // The holder: used up once both batteries are out, else back in the bar. It stays shut
      // while the remote's panel is open (p4): pressing its icon then only selects it.
      // Its inside sObj8 opens step by step, each press after a battery's own: the first takes
      // the lid off and makes battery 5 takeable, taking battery 5 makes battery 6 takeable, and
      // once both are out the inside shows empty.
      {.item = 4,
       .panel = "invent1_mc",
       .close = "close1_mc",
       .closing = {{"h1 h2", act::removeItem(4)},
                   {"!h1", act::showIcon(4)},
                   {"!h2", act::showIcon(4)}},
       .openFlag = "h35",
       .canOpen = "!p4",
       .presses = {{"sObj8", "turnfun1",
                    {{"h1 h2",  act::state("invent1_mc/sObj8", 2)},
                     {"!h1",    act::armPickup("invent1_mc/sObj8/sObj4", 5, "h1")},
                     {"!h1",    act::iconState(4, 2)},
                     {"!h1",    op<&Level1::liftHolderLid>()},
                     {"h1 !h2", act::armPickup("invent1_mc/sObj8/sObj5", 6, "h2")}}},
                   // Battery 6 comes out only after battery 5: pressed before, it tugs and is refused.
                   {"sObj8/sObj5", "stuck", {{"!h1", op<&Level1::refuseBatteryUnderneath>()}}}}},
      // The remote: back in the bar when closed by its button; used up by the power button (h9).
      // The batteries go in through hitt4; a press on the full compartment shows it ready at
      // once, without waiting out its 500 ms.
      {.item = 7,
       .panel = "invent_mc",
       .close = "close_mc",
       .closing = {{"!h9", act::showIcon(7)},
                   {"!h9", act::clear("p4")},
                   {"h9", act::removeItem(7)}},
       .openFlag = "h36",
       .onOpen = {act::set("p4"), op<&Level1::showRemoteIfReady>()},
       .useHotspots = {"hitt4"},
       .presses = {{"sObj9",    "turnfun",  {{"p1 p2", op<&Level1::showRemoteReady>()}}},
                   {"power_mc", "powerfun", {{"",      op<&Level1::pressPower>()}}}}},
  };
}
// clang-format on

}  // namespace

room::RoomData level1Data() {
  room::RoomData d;
  d.params = params();
  d.mainViewLinks = {"s3", "s4", "s5"};  // the shelf, the cushion, the window
  d.scenes = scenes();
  d.uses = uses();
  d.closeUps = closeUps();
  // What each flag records:
  //   hit1, hit2   the window's panes in place      h1, h2   batteries 5, 6 out of the holder
  //   h3, h7       the drawer seen open (s8)        h4, h6   the cupboard seen open, unlocked
  //   h9           the television on                h11, h12 the left, right lamp on
  //   h17          the blue box opened              h19      the cabinet seen open (s23)
  //   h21, h24     the left, right key half placed  h22      the speaker's screws out
  //   h23          the magnet down the vase         h26      the second key half taken
  //   h27          the remote ready                 h32      the magnet taken
  //   h35, h36     the holder's, the remote's panel open
  //   p1, p2       batteries 5, 6 in the remote     p4       the remote's panel open (holder waits)
  //   swn          the orange box solved            w3..w13  items 3, 4, 7, 8, 9, 10 taken
  d.flags = {"hit1", "hit2", "h1",  "h2",  "h3",  "h4",  "h6",  "h7",  "h9",  "h11", "h12",
             "h17",  "h19",  "h21", "h22", "h23", "h24", "h26", "h27", "h32", "h35", "h36",
             "p1",   "p2",   "p4",  "swn", "w3",  "w6",  "w7",  "w11", "w12", "w13"};
  d.counters = {"ov"};
  return d;
}

}  // namespace levels

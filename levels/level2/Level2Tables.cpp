// Level 2 as tables: its scenes with their moves, pickups and entry rules in order, its use
// table, its four close-ups and the two items its locks use up.
#include "levels/level2/Level2.h"

namespace levels {
namespace {

using room::SceneRole;
using room::SceneSpec;
using room::UseRow;
namespace act = room::act;
using Rules = std::vector<room::Rule>;

Rules joined(std::initializer_list<Rules> parts) {
  Rules all;
  for (const Rules& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The clock's plate as a view shows it (bg1's far plate btpo, s20's hlop, s21's ylow): each of
// its four signs is lit (3) once its tile has been found, glowing softly the first time a view
// shows it lit, and set (2) once its tile is placed.
Rules plateSigns(const std::string& plate) {
  struct Sign {
    const char* name;
    const char* found;
    const char* placed;
  };
  static constexpr Sign kSigns[] = {
      {"h", "v9", "use5"}, {"e", "v12", "use6"}, {"l", "v11", "use7"}, {"o", "v8", "use8"}};
  Rules rows;
  for (const Sign& sign : kSigns) {
    const std::string path = plate + "/" + sign.name;
    rows.push_back({sign.found, act::state(path, 3)});
    rows.push_back({std::string(sign.found) + " !" + sign.placed, act::glowOnce(path)});
  }
  for (const Sign& sign : kSigns)
    rows.push_back({sign.placed, act::state(plate + "/" + sign.name, 2)});
  return rows;
}

// clang-format off
std::vector<SceneSpec> scenes() {
  // label, parent, links {element, target}, use hotspots, pickups, entry rules in order, role
  return {
      {"bg1", std::nullopt, {}, {}, {},
       joined({{{"dral",  act::state("ddrra/dd1", 2)},
        {"st1",   act::state("ddrra/sr", 2)},
        {"dn",    act::state("ddrra/arr4", 2)},
        {"v6",    act::hide("tvl")},
        {"use3",  act::state("sht", 3)},
        {"use3",  act::state("fglw", 2)},
        {"use1",  act::state("mir", 6)},
        {"use2",  act::state("trfr", 3)},
        {"brcrt", act::state("tlech", 2)},
        {"use4",  act::state("btbx", 6)}},
        plateSigns("btpo"),
        {{"vvg",   act::state("btpo", 2)},
        {"cpb",   act::state("gcp", 2)}}}), SceneRole::MainView},
      {"s1", "s2"},
      {"s2", "bg1",
       {{"hita1", "s1"}, {"hita2", "s9"}, {"hita3", "s3"}, {"hita4", "s6"}}, {}, {},
       {{"dn",   act::state("brdra/arr4", 2)},
        {"dral", act::state("brdra/dd1", 2)},
        {"st1",  act::state("brdra/sr", 2)}}},
      // The drawer's view shows the two doors beside it; each leads to its own view.
      {"s3", "s2", {{"hita5", "s4"}, {"hita13", "s6"}, {"hita14", "s9"}}, {}, {},
       {{"dral", act::hide("hita5")},
        {"dral", act::state("tra/dd1", 2)},
        {"dn",   act::state("tra/arr4", 2)},
        {"st1",  act::state("tra/sr", 2)}}},
      {"s4", "s3"},
      {"s5", "bg1", {}, {"hitobj1"}, {},
       {{"use1", act::hide("hitobj1")},
        {"use1", act::state("mrror", 6)},
        {"v6",   act::hide("gtw")}}},
      {"s6", "s2", {{"hita6", "s7"}}, {}, {},
       {{"st1",  act::hide("hita6")},
        {"st1",  act::state("bpz/sr", 2)},
        {"dral", act::state("bpz/kkkk", 2)}}},
      {"s7", "s6"},
      {"s8", "bg1", {}, {"hitobj2"}, {},
       {{"use2", act::hide("hitobj2")},
        {"use2", act::state("frme", 3)}}},
      {"s9", "s2", {{"hita10", "s24"}}, {}, {},
       {{"dn",   act::hide("hita10")},
        {"dn",   act::state("brn1/arw", 2)},
        {"dral", act::state("brn1/ddl", 2)}}},
      {"s12", "bg1", {}, {}, {{"object6"}},
       {{"v6",   act::hide("object6")},
        {"use1", act::state("mirs", 6)}}},
      {"s13", "bg1", {{"hita7", "s14"}}, {}, {},
       {{"use3", act::hide("hita7")},
        {"use3", act::state("satii", 3)},
        {"use3", act::state("fglw2", 2)}}},
      {"s14", "s13", {}, {"hitobj3"}, {},
       {{"use3", act::state("sati", 3)}}},
      {"s16", "s17"},
      {"s17", "bg1", {{"hita8", "s16"}}, {}, {{"object10"}},
       {{"cpb", act::hide("hita8")},
        {"cpb", act::state("gdcp", 2)},
        {"v10", act::hide("object10")}}},
      {"s18", "bg1", {}, {}, {},
       {{"brcrt", act::state("tbch", 2)}}},
      {"s19", "bg1", {}, {"hitobj4"}, {},
       {{"use4", act::hide("hitobj4")},
        {"use4", act::state("glbo", 6)}}},
      // A socket's sign lights (state 3) once a tile has been found for it: the tiles are alike,
      // so each socket stands for one of the four, and the plate shows how many are still missing.
      {"s20", "bg1", {{"hita9", "s21"}, {"hita12", "s23"}}, {}, {},
       joined({{{"vvg",  act::hide("hita9")},
                {"vvg",  act::state("hlop", 2)}},
               plateSigns("hlop")})},
      {"s21", "s20", {}, {"hitobj5", "hitobj6", "hitobj7", "hitobj8"}, {},
       joined({plateSigns("ylow"),
               {{"use5", act::hide("hitobj5")},
                {"use6", act::hide("hitobj6")},
                {"use7", act::hide("hitobj7")},
                {"use8", act::hide("hitobj8")}}})},
      {"s22", "bg1", {{"hita11", "s23"}}},
      {"s23", "s22", {}, {"hitobj9"}},
      {"s24", "s9"},
  };
}

std::vector<UseRow> uses() {
  const auto piece = room::UseKind::Piece;
  // Tried in this order; the letters take pieces of item 11 only once all four are held.
  return {
      // row item hotspot target
      {.row = 1, .item = 1,  .hotspot = 1, .target = "mrror"},
      {.row = 2, .item = 3,  .hotspot = 2, .target = "frme"},
      {.row = 3, .item = 6,  .hotspot = 3, .target = "sati"},
      {.row = 4, .item = 7,  .hotspot = 4, .target = "glbo"},
      {.row = 9, .item = 13, .hotspot = 9, .target = "door"},
      {.row = 5, .item = 11, .hotspot = 5, .target = "ylow/h", .when = "ggvar", .kind = piece},
      {.row = 6, .item = 11, .hotspot = 6, .target = "ylow/e", .when = "ggvar", .kind = piece},
      {.row = 7, .item = 11, .hotspot = 7, .target = "ylow/l", .when = "ggvar", .kind = piece},
      {.row = 8, .item = 11, .hotspot = 8, .target = "ylow/o", .when = "ggvar", .kind = piece},
  };
}

std::vector<room::CloseUpSpec> closeUps() {
  // item  panel  close button  closing rules in order
  return {
      {2, "panel1_mc", "close1",
       {{"cll", act::iconState(2, 2)},
        {"",    act::showIcon(2)}}},
      {4, "panel2_mc", "close2",
       {{"gd", act::iconState(4, 2)},
        {"",   act::showIcon(4)}}},
      // The press counts and their tallies start again at every closing; item 5 goes once its
      // tile is taken.
      {5, "panel3_mc", "close3",
       {{"",     act::resetCounter("count")},
        {"",     act::resetCounter("count1")},
        {"",     act::resetCounter("count2")},
        {"",     act::resetCounter("count3")},
        {"",     act::state("clrpz/t1", 1)},
        {"",     act::state("clrpz/t2", 1)},
        {"",     act::state("clrpz/t3", 1)},
        {"",     act::state("clrpz/t4", 1)},
        {"yoo",  act::iconState(5, 3)},
        {"asas", act::iconState(5, 2)},
        {"!v8",  act::showIcon(5)},
        {"v8",   act::consume(5, "fr1")}}},
      {10, "panel4_mc", "close4",
       {{"hhk",  act::iconState(10, 2)},
        {"!v11", act::showIcon(10)},
        {"v11",  act::consume(10, "fr2")}}},
  };
}
// clang-format on

}  // namespace

room::RoomData level2Data() {
  room::RoomData d;
  d.params.level = 2;
  d.params.endScreen = "escapepage";
  d.params.bar.icons = 13;
  d.mainViewLinks = {"s2", "s5", "s8", "s12", "s13", "s17", "s18", "s20", "s22", "s19"};
  d.scenes = scenes();
  d.uses = uses();
  d.closeUps = closeUps();
  d.consumptions = {{"freefun1", 2, "frr2"}, {"freefun2", 4, "frr3"}};
  // Pressed too early, the empty sockets swell softly with a faint tile in each: four wanted.
  d.counted = {.item = 11,
               .pieces = 4,
               .allPlaced = "vvg",
               .thenScene = "s20",
               .waitingGlow = 1600,
               .waitingGlowLook = {16, 4, 0xffe9a0},
               .waitingGhost = "ghost"};
  d.flags = {"dral", "st1", "dn", "brcrt", "cpb", "cll", "gd", "yoo", "asas", "hhk"};
  d.counters = {"count", "count1", "count2", "count3"};
  return d;
}

}  // namespace levels

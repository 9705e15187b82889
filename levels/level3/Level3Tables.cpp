// Level 3 as tables: its parameters, scenes with their moves and entry rules, the use table with
// the lights game's rows, item 7's close-up and the chair's consumption of it.
#include "levels/level3/Level3.h"
#include "room/LevelOperation.h"
#include "room/NumberedName.h"

namespace levels {
namespace {

using room::SceneRole;
using room::SceneSpec;
using room::UseRow;
namespace act = room::act;

room::RoomParams params() {
  room::RoomParams p;
  p.level = 3;
  p.endScreen = "scorepage";
  p.bar.icons = 9;
  return p;
}

// The lights game's use hotspots, hitobj8..hitobj17 over lights 1..10.
std::vector<std::string> lightHotspots() {
  std::vector<std::string> names;
  for (int n = 0; n < Level3::kLights; ++n) {
    names.push_back(room::numbered("hitobj", Level3::kFirstLight + n));
  }
  return names;
}

// A locked thing pressed with nothing in hand tugs and sounds refused.
room::EmptyHandPress refusing(const char* hotspot, const char* thing, room::Condition when = {}) {
  return {hotspot, {{std::move(when), act::refuse(thing)}}};
}

// The lights refuse an empty hand the same way: the light under it tugs.
std::vector<room::EmptyHandPress> lightsRefusing() {
  std::vector<room::EmptyHandPress> out;
  for (int n = 0; n < Level3::kLights; ++n) {
    out.push_back({room::numbered("hitobj", Level3::kFirstLight + n),
                   {{"", act::refuse(room::numbered("swp/s", n + 1))}}});
  }
  return out;
}

// clang-format off
std::vector<SceneSpec> scenes() {
  // label, parent, links {element, target}, use hotspots, pickups, entry rules in order
  return {
      {"bg1", std::nullopt, {}, {"hitobj4"}, {},
       {{"use4", act::state("lght", 3)},
        {"use1", act::state("tvs", 10)},
        {"vt",   act::state("tvs", 11)},
        {"cgu",  act::state("tvs/jaw", 2)},
        {"bc",   act::state("wpz", 2)},
        {"use2", act::state("irpz", 6)},
        {"use3", act::state("tbp", 2)},
        {"dlk",  act::state("blbx", 2)},
        {"use5", act::state("blcn", 5)},
        {"kkh",  act::state("swwa", 2)},
        {"use6", act::state("lght/loy", 5)},
        {"ap",   act::state("frmb", 2)}}, SceneRole::MainView, {},
       {refusing("hitobj4", "lght", "!use4")}},
      {"s1", "bg1", {}, {}, {},
       {{"ap",   act::state("brd", 2)}}},
      {"s2", "s1", {}, {}, {},
       {{"ap",   act::state("bgo", 2)}}},
      // The drawer under the screen stays shut until the chair opens it; a tug on it answers.
      {"s3", "bg1", {{"hita2", "s4"}}, {}, {},
       {{"use1", act::state("tv", 10)},
        {"vt",   act::hide("hita2")},
        {"vt",   act::state("tv", 11)},
        {"cgu",  act::state("tv/jaw", 2)},
        {"cgu",  act::hide("jawlock")}},
       SceneRole::View,
       {{"jawlock", "jawfn", {{"", act::refuse("tv/jaw")}}}}},
      {"s4", "s3", {}, {"hitobj1"}, {},
       {{"use1", act::hide("hitobj1")},
        {"use1", act::state("tv1", 10)}},
       SceneRole::View, {}, {refusing("hitobj1", "tv1/fh1", "!use1")}},
      {"s5", "bg1", {{"hita3", "s6"}}, {}, {},
       {{"bc",   act::hide("hita3")},
        {"bc",   act::state("wn", 2)}}},
      {"s6", "s5"},
      {"s7", "bg1", {{"hita4", "s8"}}, {}, {},
       {{"use2", act::state("irpz", 6)}}},
      {"s8", "s7", {}, {"hitobj2"}, {},
       {{"use2", act::hide("hitobj2")},
        {"use2", act::state("loc", 6)}},
       SceneRole::View, {}, {refusing("hitobj2", "loc", "!use2")}},
      {"s9", "bg1", {{"hita5", "s10"}}, {}, {},
       {{"kkh",  act::hide("hita5")},
        {"kkh",  act::state("swp1", 2)}}},
      {"s10", "s9", {}, lightHotspots(), {}, {}, SceneRole::View, {}, lightsRefusing()},
      {"s11", "bg1", {{"hita8", "s17"}}, {"hitobj3"}, {},
       {{"use3", act::state("gmp", 4)},
        {"use5", act::state("clnk", 5)}},
       SceneRole::View, {}, {refusing("hitobj3", "gmp", "!use3")}},
      {"s15", "bg1", {}, {"hitobj6"}, {},
       {{"use6", act::state("pbx", 5)}},
       SceneRole::View, {}, {refusing("hitobj6", "pbx", "!use6")}},
      {"s17", "s11", {}, {"hitobj5"}, {},
       {{"use5", act::hide("hitobj5")},
        {"use5", act::state("cln", 5)}},
       SceneRole::View, {}, {refusing("hitobj5", "cln", "!use5")}},
      {"s19", "bg1", {{"hita12", "s20"}, {"hita19", "s3"}}, {}, {},
       {{"cgu",  act::hide("hita12")},
        {"cgu",  act::state("tlvs/hh", 2)},
        {"cgu",  act::show("hita19")}}},
      // The box under the seat stays shut until the chair is solved; a tug on it answers.
      {"s20", "s19", {}, {}, {}, {}, SceneRole::View,
       {{"seat", "seatfn", {{"", act::refuse("seat")}}}}},
      {"s21", "bg1", {{"hita10", "s22"}}, {}, {},
       {{"dlk",  act::hide("hita10")},
        {"dlk",  act::state("blk", 2)}}},
      {"s22", "s21"},
      {"s23", "bg1", {{"hita11", "s24"}}, {}, {},
       {{"use7", act::hide("hita11")},
        {"use7", act::state("dor", 5)}}},
      {"s24", "s23", {}, {"hitobj7"}, {}, {}, SceneRole::View, {},
       {refusing("hitobj7", "dor1", "!use7")}},
  };
}

std::vector<UseRow> uses() {
  // row item hotspot target
  std::vector<UseRow> rows{
      {1, 1, 1, "tv1"},
      {2, 2, 2, "loc"},
      {3, 5, 3, "gmp"},
      {4, 6, 4, "lght"},
      {5, 3, 5, "cln"},
      {6, 8, 6, "pbx"},
      {7, 9, 7, "dor1"},
  };
  // Item 4 on the lights: counted only while the light is lit; the mallet stays in the bar.
  for (int n = 0; n < Level3::kLights; ++n) {
    UseRow r{.row = 8 + n, .item = Level3::kMallet, .hotspot = Level3::kFirstLight + n};
    r.custom = [](room::Room& room, engine::VisualNode& hotspot) {
      if (auto* level = dynamic_cast<Level3*>(&room)) level->lightHit(hotspot);
    };
    rows.push_back(r);
  }
  return rows;
}
// clang-format on

// Item 7, the folded card: unfolded once (rti), it goes back to the bar; taken out for good
// once item 9 is in hand, unless the chair already took it (freefun1, guard frr2).
std::vector<room::CloseUpSpec> closeUps() {
  return {{.item = 7,
           .panel = "panel1_mc",
           .close = "close1",
           // The chair may take the card while its panel is open (its 300 ms): then the icon
           // stays out of the bar.
           .closing = {{"rti !frr2", act::iconState(7, 2)},
                       {"rti !frr2", act::showIcon(7)},
                       {"!v9 !frr2", act::showIcon(7)},
                       {"v9 !frr1 !frr2", act::removeItem(7)},
                       {"v9 !frr1", act::set("frr1")}}}};
}

}  // namespace

room::RoomData level3Data() {
  room::RoomData d;
  d.params = params();
  d.mainViewLinks = {"s1", "s3", "s5", "s7", "s9", "s11", "s21", "s23", "s19"};
  d.scenes = scenes();
  d.uses = uses();
  d.closeUps = closeUps();
  d.consumptions = {{"freefun1", 7, "frr2"}};
  d.flags = {"ap", "vt", "bc", "brn", "kkh", "dlk", "rti", "cgu", "frr1", "frr2"};
  d.counters = {"ggcout"};
  return d;
}

}  // namespace levels

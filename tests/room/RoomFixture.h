// A small room of its own for the room engine's tests: six scenes, twenty items, a use table, a
// close-up, a counted item, reveals and an exit, built from a layout written here and driven
// through the pointer, with a host that records what the room asks of the root.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/services/RecordingServices.h"
#include "levels/Levels.h"
#include "room/Room.h"
#include "room/RoomClasses.h"
#include "room/RoomHost.h"

namespace room::testing {

// Returns the given values in turn, then 0.
class ScriptedRandom : public engine::RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}
  double next() override {
    if (values_.empty()) return 0;
    const double v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<double> values_;
};

struct FakeHost : RoomHost {
  Room* room = nullptr;
  std::vector<std::string> calls;
  bool optionsCovered = false;
  bool optionsShown = true;
  ScriptedRandom randomSource;
  // The level clock runs on the fixture's runtime, counting into `progress`.
  progress::Progress progress;
  std::optional<progress::LevelClock> clock;
  // What the clock said when progress was recorded.
  bool countingAtRecord = false;
  int scoreAtRecord = -1;

  Room* currentRoom() override {
    return room;
  }
  int levelNumber() const override {
    return 2;
  }
  void coverOptionsButton(bool shown) override {
    optionsCovered = shown;
  }
  void hideOptions() override {
    optionsShown = false;
    calls.push_back("hideOptions");
  }
  progress::LevelClock& levelClock() override {
    return *clock;
  }
  void recordLevelEnd() override {
    countingAtRecord = clock->counting(levelNumber());
    scoreAtRecord = progress.gameScore[levelNumber()];
    calls.push_back("recordLevelEnd");
  }
  void showScreen(const std::string& label) override {
    calls.push_back("showScreen " + label);
  }
  engine::RandomSource& random() override {
    return randomSource;
  }
};

// Every reveal configuration of the game: the fixtures use kinds that only a level defines.
inline RevealTable fixtureReveals() {
  return levels::revealTable();
}

// The element names the fixture's layout uses, so a test can give it level 1's.
struct FixtureNames {
  std::string bar = "invent", slot = "pos", icon = "obj";
  int slots = 30, icons = 24;
  std::string next = "next_inv", prev = "prev_inv", nextHit = "next_hit", prevHit = "prev_hit";
  std::string back = "back_btn", blocker = "panel_stop", useHotspot = "hitobj";
  std::vector<std::pair<std::string, std::string>> panels{{"panel1_mc", "close1"}};
};

// The pickups lying in the main view, in the order pick() takes them.
inline const std::vector<int>& gridItems() {
  static const std::vector<int> items{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24};
  return items;
}

// Scenes: bg1 (main view: hit1 -> s1, hit2 -> s3, hit3 -> s5; pickups of gridItems(); view,
// a picture of item 5 placed open),
// s1 (hita1 -> s2; item 5 on hitobj1 opens the reveal loc, which holds items 3 and 4),
// s2 (pickup object1, the close-up item; item 6 on hitobj2 sends the room to s4),
// s3 (the counted item 2: pieces pieces17..pieces20, letters on hitobj5..hitobj8),
// s4 (reached only through the use in s2), s5 (item 3 on hitobj9 opens the exit door).
// The first panel holds the clue switch, a tray with a gem in it and the use hotspot hitobj10.
inline std::string fixtureLayout(const FixtureNames& n) {
  std::ostringstream o;
  o << R"(symbol Stage
  size 1280 720
symbol Spot
  size 60 60
symbol Thing
  size 60 60
  states 3
symbol Count
  size 20 20
  text 12
  passive
symbol Icon
  size 60 60
  states 3
  child butt_txt Count 0 0
symbol Slot
  size 60 60
symbol Arrow
  size 40 60
symbol ArrowBlock
  size 40 60
  blocker
symbol Cover
  size 1280 720
  blocker
symbol Back
  size 80 80
symbol Loc
  size 200 100
  states 6
  class RevealClip
  param config item-3-and-4-reveal
  child object3 Thing 0 0 in 6
  child object4 Thing 100 0 in 6
symbol Door
  size 200 300
  states 7
  class RevealClip
  param config exit-level-2
symbol View
  size 60 60
  states 2
  class RevealClip
  param config item-5-view
  child object5 Thing 0 0 in 2
symbol Letters
  size 400 60
  child h Letter 0 0
  child e Letter 100 0
  child l Letter 200 0
  child o Letter 300 0
symbol Letter
  size 60 60
  states 3
  child ghost Ghost 0 0 alpha 0
symbol Ghost
  size 60 60
  passive
symbol Clue
  size 100 100
  states 2
  class RevealClip
  param config clue-switch
  child clu1 Spot 0 0 in 1
symbol Tray
  size 120 120
  states 2
  child gem Thing 30 30 in 1
symbol Bar
  box 0 0 500 80
  clip
)";
  for (int s = 1; s <= n.slots; ++s) {
    o << "  child " << n.slot << s << " Slot " << 10 + 100 * (s - 1) << " 10\n";
  }
  for (int k = 1; k <= n.icons; ++k) o << "  child " << n.icon << k << " Icon -300 10\n";
  for (size_t p = 0; p < n.panels.size(); ++p) {
    o << "symbol Panel" << p << "\n  box 0 0 400 300\n  child " << n.panels[p].second
      << " Spot 340 0\n";
    if (p == 0) {
      o << "  child clue Clue 50 50\n  child tray Tray 150 50\n  child " << n.useHotspot
        << "10 Spot 250 200\n";
    }
  }
  o << "symbol testroom\n  size 1280 720\n  class TestRoom\n  states 6\n"
       "  label 1 bg1\n  label 2 s1\n  label 3 s2\n  label 4 s3\n  label 5 s4\n  label 6 s5\n";
  // bg1
  for (int h = 1; h <= 3; ++h) o << "  child hit" << h << " Spot " << 100 * h << " 400 in 1\n";
  for (size_t i = 0; i < gridItems().size(); ++i) {
    o << "  child object" << gridItems()[i] << " Thing " << 100 + 90 * (i % 12) << " "
      << 100 + 100 * (i / 12) << " in 1\n";
  }
  o << "  child view View 1100 300 in 1 state 2\n";
  // s1
  o << "  child hita1 Spot 100 300 in 2\n  child " << n.useHotspot << "1 Spot 200 300 in 2\n"
    << "  child loc Loc 400 100 in 2\n";
  // s2
  o << "  child " << n.useHotspot << "2 Spot 200 300 in 3\n  child object1 Thing 500 300 in 3\n";
  // s3
  for (int i = 0; i < 4; ++i) {
    o << "  child " << n.useHotspot << 5 + i << " Spot " << 100 + 100 * i << " 300 in 4\n";
    o << "  child pieces" << 17 + i << " Thing " << 100 + 100 * i << " 100 in 4\n";
  }
  o << "  child ylow Letters 600 400 in 4\n";
  // s4
  o << "  child marker Thing 600 300 in 5\n";
  // s5
  o << "  child " << n.useHotspot << "9 Spot 200 300 in 6\n  child door Door 500 100 in 6\n";
  // In every scene: the back button under the blocker; the bar, arrows and panels above it.
  o << "  child " << n.back << " Back 1180 20\n"
    << "  child stop_mc Cover 0 0\n"
    << "  child " << n.blocker << " Cover 0 0 hidden\n"
    << "  child " << n.bar << " Bar 100 620\n"
    << "  child " << n.prev << " Arrow 40 630\n  child " << n.prevHit << " ArrowBlock 40 630\n"
    << "  child " << n.next << " Arrow 620 630\n  child " << n.nextHit << " ArrowBlock 620 630\n";
  for (size_t p = 0; p < n.panels.size(); ++p) {
    o << "  child " << n.panels[p].first << " Panel" << p << " -1037 330\n";
  }
  return o.str();
}

// The fixture room's tables, for the element names of `n`.
inline RoomData fixtureData(const FixtureNames& n = {}) {
  auto use = [&](int k) { return n.useHotspot + std::to_string(k); };
  RoomData d;
  d.params.level = 2;
  d.params.endScreen = "escapepage";
  d.params.backButton = n.back;
  d.params.blocker = n.blocker;
  d.params.useHotspotPrefix = n.useHotspot;
  d.params.bar = {.bar = n.bar,
                  .slotPrefix = n.slot,
                  .slots = n.slots,
                  .scanSlots = n.slots,
                  .iconPrefix = n.icon,
                  .icons = n.icons,
                  .next = n.next,
                  .prev = n.prev,
                  .nextBlocker = n.nextHit,
                  .prevBlocker = n.prevHit};
  d.mainViewLinks = {"s1", "s3", "s5"};
  d.flags = {"rti", "frr1", "frr2", "vvg"};
  std::vector<Pickup> grid;
  for (int k : gridItems()) grid.push_back({"object" + std::to_string(k)});
  // scene  parent  links  use hotspots  pickups  restore
  d.scenes = {
      {"bg1", std::nullopt, {}, {}, grid, {}, SceneRole::MainView},
      {"s1",
       "bg1",
       {{"hita1", "s2"}},
       {use(1)},
       {},
       {{"use1", act::hide(use(1))}, {"use1", act::state("loc", 6)}}},
      {"s2", "s1", {}, {use(2)}, {{"object1"}}, {{"v1", act::hide("object1")}}},
      {"s3",
       "bg1",
       {},
       {use(5), use(6), use(7), use(8)},
       {{"pieces17", 0, true}, {"pieces18", 0, true}, {"pieces19", 0, true}, {"pieces20", 0, true}},
       {{"use5", act::hide(use(5))},
        {"use5", act::state("ylow/h", 2)},
        {"use6", act::hide(use(6))},
        {"use6", act::state("ylow/e", 2)},
        {"use7", act::hide(use(7))},
        {"use7", act::state("ylow/l", 2)},
        {"use8", act::hide(use(8))},
        {"use8", act::state("ylow/o", 2)},
        {"v17", act::hide("pieces17")},
        {"v18", act::hide("pieces18")},
        {"v19", act::hide("pieces19")},
        {"v20", act::hide("pieces20")}}},
      {"s4", "s2"},
      {"s5", "bg1", {}, {use(9)}},
  };
  // row item hotspot target
  d.uses = {
      {1, 5, 1, "loc"},
      {.row = 2, .item = 6, .hotspot = 2, .then = {act::go("s4")}},
      {3, 3, 9, "door"},
      {.row = 5, .item = 2, .hotspot = 5, .target = "ylow/h", .kind = UseKind::Piece},
      {.row = 6, .item = 2, .hotspot = 6, .target = "ylow/e", .kind = UseKind::Piece},
      {.row = 7, .item = 2, .hotspot = 7, .target = "ylow/l", .kind = UseKind::Piece},
      {.row = 8, .item = 2, .hotspot = 8, .target = "ylow/o", .kind = UseKind::Piece},
  };
  d.counted = {.item = 2, .pieces = 4, .allPlaced = "vvg", .thenScene = "s4", .waitingGlow = 500};
  // Item 1's close-up: the clue switch marks the icon; once item 4 is held, closing uses it up.
  d.closeUps = {{1,
                 n.panels[0].first,
                 n.panels[0].second,
                 {{"rti", act::iconState(1, 2)},
                  {"!v4", act::showIcon(1)},
                  {"v4", act::consume(1, "frr1")}}}};
  d.consumptions = {{"freefun1", 6, "frr2"}};
  return d;
}

class RoomFixture {
 public:
  explicit RoomFixture(RoomData data = fixtureData(), const FixtureNames& names = {})
      : data_(std::move(data)) {
    layout.parse(fixtureLayout(names), "fixture.layout");
    layout.validate();
    runtime = std::make_unique<engine::Runtime>(layout, engine::ServiceSet{.effects = &effects});
    host.clock.emplace(runtime->clock(), host.progress);
    registerRoomClasses(runtime->classes(), host, fixtureReveals());
    runtime->classes().add("TestRoom", [this](engine::VisualNode& n) {
      auto r = std::make_unique<Room>(n, host, data_);
      host.room = r.get();
      return r;
    });
    roomNode = &runtime->stage().addChild(runtime->create("testroom", "testroom"));
    runtime->clock().runDue();
  }
  ~RoomFixture() {
    host.clock.reset();  // its timer goes before the runtime's scheduler
  }

  Room& room() const {
    return *roomNode->behaviorAs<Room>();
  }
  engine::VisualNode& at(const std::string& path) const {
    engine::VisualNode* n = room().element(path);
    if (n == nullptr) throw std::runtime_error("no element " + path);
    return *n;
  }
  bool exists(const std::string& path) const {
    return room().element(path) != nullptr;
  }
  // A press at the element's centre, through hit testing, as a player's.
  void press(const std::string& path) {
    const engine::Box b = at(path).stageBounds();
    runtime->pointer().down(b.x + b.w / 2, b.y + b.h / 2);
    runtime->pointer().up(b.x + b.w / 2, b.y + b.h / 2);
    runtime->clock().runDue();
  }
  void wait(engine::Millis ms) {
    runtime->clock().advance(ms);
  }
  std::string field(const std::string& name) const {
    return room().field(name).value_or("?");
  }
  // Presses the next `count` pickups of the main view (gridItems() in order); the room must be
  // on the main view.
  void pick(int count) {
    for (int i = 0; i < count; ++i) press("object" + std::to_string(gridItems().at(picked_++)));
  }
  // Items in slots 1.. in order, up to the first empty slot.
  std::vector<int> barItems() const {
    std::vector<int> items;
    for (int s = 1; room().bar().taken(s); ++s) items.push_back(room().bar().itemIn(s));
    return items;
  }
  bool onScreen(const std::string& path) const {
    // Visible, and inside the bar's window when it lies in the bar.
    const engine::VisualNode& n = at(path);
    if (!n.visibleOnStage()) return false;
    const engine::Box b = n.stageBounds();
    const engine::Box w = room().bar().bar()->stageBounds();  // the bar's clipped window
    const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
    return cx >= w.x && cx < w.x + w.w && cy >= w.y && cy < w.y + w.h;
  }

  FakeHost host;
  engine::Layout layout;
  // The sound effects the room asked for, one "sound.effect NAME" line each.
  engine::CallLog effectLog;
  engine::RecordingEffects effects{effectLog};
  std::unique_ptr<engine::Runtime> runtime;
  engine::VisualNode* roomNode = nullptr;

 private:
  RoomData data_;
  size_t picked_ = 0;
};

}  // namespace room::testing

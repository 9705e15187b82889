// Level 1's own operations: what its tables cannot say, run by the room engine.
#include "levels/level1/Level1.h"

#include "engine/Runtime.h"
#include "room/NumberedName.h"

namespace levels {
namespace {

constexpr int kItems = 12;
constexpr int kBattery5 = 5, kRemote = 7, kSecondHalf = 12;
constexpr engine::Millis kRemoteReadies = 500;
constexpr engine::Millis kScrews = 3000;
constexpr engine::Millis kUnlock = 1000;
constexpr int kDoorOpen = 5;

// The flags this code reads or writes, by what they record (the tables declare them all).
constexpr const char* kPane1In = "hit1";
constexpr const char* kPane2In = "hit2";
constexpr const char* kTelevisionOn = "h9";
constexpr const char* kMagnetInVase = "h23";
constexpr const char* kSecondHalfTaken = "h26";
constexpr const char* kRemoteReady = "h27";
constexpr const char* kBattery5In = "p1";
constexpr const char* kBattery6In = "p2";

// Holds the blocker from the unlocking to the end of the level, besides the panels.
constexpr char kEndHold = 'e';

// The tables are built once and shared by every room: rooms are built on every start of the
// level, and the winnability checker builds them by the million.
const std::shared_ptr<const room::RoomData>& tables() {
  static const auto data = std::make_shared<const room::RoomData>(level1Data());
  return data;
}

}  // namespace

Level1::Level1(engine::VisualNode& node, room::RoomHost& host) : Room(node, host, tables()) {}

std::optional<std::string> Level1::field(const std::string& name) const {
  auto entry = [this](int k) { return std::string(picked(k) ? "1" : "0"); };
  if (name == "viewArray") {
    std::string all;
    for (int k = 1; k <= kItems; ++k) {
      if (k > 1) all += ',';
      all += entry(k);
    }
    return all;
  }
  if (name.rfind("viewArray[", 0) == 0 && name.back() == ']') {
    const int k = room::numberAfter(std::string_view(name).substr(0, name.size() - 1), 10);
    if (k >= 1 && k <= kItems) return entry(k);
  }
  if (name == "dummyObject") return Room::field("dummy");
  return Room::field(name);
}

void Level1::reset() {
  // A new room starts with every flag clear, the bar, back stack and selection empty; only the
  // door's guard starts at 1.
  flags().setCount("ov", 1);
}

// ---- s19: the light switches

// s19's entry rules show what each switch turned on.
void Level1::switchLampOn(const std::string& flag) {
  playEffect(engine::Effect::Button);
  setFlag(flag);
  reapplyEntryRules();
}

// ---- s5: the window

// The rules move on to the complete window only on the next visit, so without this the last
// pane going in would look like the first.
void Level1::lightWindow() {
  if (!flag(kPane1In) || !flag(kPane2In)) return;
  if (auto* glow = element("glow_mc")) glow->show();
}

// ---- s25 to s28: the speaker

void Level1::unscrew() {
  if (auto* screws = element("test7")) {
    screws->show();
    screws->playFrom(2);
  }
  goToAfter(kScrews, "s26");
}

// ---- s33: the vase and the second key half

void Level1::showMagnetInVase() {
  auto* vase = element("finalkeys_mc");
  if (vase == nullptr) return;
  vase->showState(2);
  if (auto* pull = vase->find("magpage_mc")) {
    if (flag(kSecondHalfTaken)) {
      pull->showState(20);
    } else if (flag(kMagnetInVase)) {
      pull->playFrom(2);
    }
  }
  if (auto* half = vase->find("sObj16")) {
    if (flag(kSecondHalfTaken)) {
      half->hide();
    } else {
      // Takeable at once, also while the magnet still pulls; the back button, hidden while the
      // half waits, comes back with it.
      armPickup(
          *half, false, [this] { return this; }, kSecondHalf,
          [back = params().backButton](Room& r) {
            r.setFlag(kSecondHalfTaken);
            if (auto* button = r.element(back)) button->show();
          });
    }
  }
}

// ---- s29 to s36: the door

void Level1::halfPlaced(const std::string& otherFlag, int socketState) {
  if (flag(otherFlag)) {
    goTo("s35");
  } else if (auto* socket = element("maindoor_mc")) {
    socket->showState(socketState);
  }
}

void Level1::unlockDoor() {
  // From the unlocking on, the scene takes no press: leaving s35 or s36 would drop the door
  // before it opened and leave the level without its end.
  block(&kEndHold, true);
  if (unlocking_) return;
  unlocking_ = true;
  playEffect(engine::Effect::Unlock);
  node().after(kUnlock, [this] { goTo("s36"); });
}

void Level1::openDoor() {
  if (flags().count("ov") != 1) return;
  flags().setCount("ov", 2);
  playEffect(engine::Effect::Reveal);
  if (auto* door = element("overdoor_mc/overdoor1_mc")) {
    playThen(*door, 2, kDoorOpen, [this] { exitReached(true); });
  } else {
    exitReached(true);
  }
}

// ---- the holder's panel (item 4)

// The lid is a picture over the batteries: the press that opens the holder should be seen to
// do something, and heard once.
void Level1::liftHolderLid() {
  if (auto* lid = element("invent1_mc/sObj8/lid_mc"); lid != nullptr && lid->visible()) {
    lid->hide();
    playEffect(engine::Effect::Reveal);
  }
}

// Once the lid is off, battery 5 comes out first (the holder's rule): a press on battery 6 before
// then answers as a locked thing does, so it does not read as a battery that cannot be taken. The
// press goes on to the holder's inside as before. The first press only lifts the lid: no refusal.
void Level1::refuseBatteryUnderneath() {
  auto* lid = element("invent1_mc/sObj8/lid_mc");
  if (lid == nullptr || lid->visible()) return;
  run(room::act::refuse("invent1_mc/sObj8/sObj5"));
}

// ---- the remote's panel (item 7)

void Level1::showRemoteIfReady() {
  if (flag(kRemoteReady)) showRemoteReady();
}

void Level1::batteryIn(int item) {
  auto* compartment = element("invent_mc/sObj9");
  // A full compartment takes nothing: the battery stays in the bar.
  if (compartment == nullptr || compartment->state() > 2) return;
  setFlag(item == kBattery5 ? kBattery5In : kBattery6In);
  removeItem(item);
  if (!(flag(kBattery5In) && flag(kBattery6In))) {
    compartment->showState(2);
    return;
  }
  compartment->showState(3);
  auto* panel = element("invent_mc");
  if (panel == nullptr) return;
  // Owned by the panel, which lives as long as the room.
  panel->after(kRemoteReadies, [this] {
    setFlag(kRemoteReady);
    showRemoteReady();
  });
}

void Level1::showRemoteReady() {
  auto* panel = element("invent_mc");
  if (panel == nullptr) return;
  panel->showState(2);
  // The power button has just been placed with the panel's second state.
  rearmCloseUp(kRemote);
  if (auto* icon = bar().iconNode(kRemote)) icon->showState(2);
}

void Level1::pressPower() {
  // The television is only in s18; elsewhere the button does nothing and the panel stays.
  if (scene() != "s18" || flag(kTelevisionOn)) {
    playEffect(engine::Effect::Wrong);
    return;
  }
  playEffect(engine::Effect::Button);
  setFlag(kTelevisionOn);
  if (auto* power = element("invent_mc/power_mc")) power->showState(2);
  if (auto* tv = element("tv_mc")) tv->playFrom(2);
  // Closing with the television on uses the remote up (its closing rules).
  closeUp(kRemote);
}

}  // namespace levels

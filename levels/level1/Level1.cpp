// Level 1's named operations: what its tables cannot say, run by the room engine.
#include "levels/level1/Level1.h"

#include "engine/Runtime.h"
#include "room/NumberedName.h"

namespace levels {
namespace {

constexpr int kItems = 12;
constexpr int kHolder = 4, kBattery5 = 5, kBattery6 = 6, kRemote = 7, kHalf2 = 12;
constexpr engine::Millis kRemoteReady = 500;
constexpr engine::Millis kScrews = 3000;
constexpr engine::Millis kUnlock = 1000;
constexpr int kDoorOpen = 5;

// Holds the blocker from the unlocking to the end of the level, besides the panels.
constexpr char kEndHold = 'e';

}  // namespace

Level1::Level1(engine::VisualNode& node, room::RoomHost& host) : Room(node, host, level1Data()) {}

std::optional<std::string> Level1::field(const std::string& name) const {
  auto entry = [this](int k) { return std::string(picked(k) ? "1" : "0"); };
  if (name == "viewArray") {
    std::string all;
    for (int k = 1; k <= kItems; ++k) all += (k > 1 ? "," : "") + entry(k);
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

void Level1::armSwitches() {
  using engine::PointerType;
  if (auto* s = element("switch2_mc")) {
    s->on(PointerType::Down, "switchfun2", [this](const engine::PointerEvent&) { switchfun2(); });
  }
  if (auto* s = element("switch3_mc")) {
    s->on(PointerType::Down, "switchfun3", [this](const engine::PointerEvent&) { switchfun3(); });
  }
}

// s19's entry rules show what each switch turned on.
void Level1::switchfun2() {
  playEffect(engine::Effect::Button);
  setFlag("h11");
  reapplyEntryRules();
}

void Level1::switchfun3() {
  playEffect(engine::Effect::Button);
  setFlag("h12");
  reapplyEntryRules();
}

// ---- s5: the window

// The rules move on to the complete window only on the next visit, so without this the last
// pane going in would look like the first.
void Level1::lightWindow() {
  if (!flag("hit1") || !flag("hit2")) return;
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

void Level1::showFinalKeys() {
  auto* vase = element("finalkeys_mc");
  if (vase == nullptr) return;
  vase->showState(2);
  if (auto* pull = vase->find("magpage_mc")) {
    if (flag("h26")) {
      pull->showState(20);
    } else if (flag("h23")) {
      pull->playFrom(2);
    }
  }
  if (auto* half = vase->find("sObj16")) {
    if (flag("h26")) {
      half->hide();
    } else {
      // Pressable at once, also while the magnet still pulls.
      half->setHandCursor(true);
      half->on(engine::PointerType::Down, "finefun",
               [this](const engine::PointerEvent&) { finefun(); });
    }
  }
}

void Level1::finefun() {
  auto* half = element("finalkeys_mc/sObj16");
  if (half == nullptr || flag("h26")) return;
  setFlag("h26");
  addfun(*half, kHalf2);
  if (auto* back = element(params().backButton)) back->show();
}

// ---- s29 to s36: the door

void Level1::halfPlaced(const std::string& otherFlag, int socketState) {
  if (flag(otherFlag)) {
    goTo("s35");
  } else if (auto* socket = element("maindoor_mc")) {
    socket->showState(socketState);
  }
}

void Level1::pofun() {
  // From the unlocking on, the scene takes no press: leaving s35 or s36 would drop the door
  // before it opened and leave the level without its end.
  block(&kEndHold, true);
  if (pofunStarted_) return;
  pofunStarted_ = true;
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

void Level1::armHolder() {
  if (auto* inside = element("invent1_mc/sObj8")) {
    inside->on(engine::PointerType::Down, "turnfun1",
               [this](const engine::PointerEvent&) { turnfun1(); });
  }
}

void Level1::turnfun1() {
  // A press on a battery reaches the battery first and the holder's inside after it.
  if (flag("h1") && flag("h2")) {
    if (auto* inside = element("invent1_mc/sObj8")) inside->showState(2);
  } else if (!flag("h1")) {
    if (auto* b = element("invent1_mc/sObj8/sObj4")) {
      b->setHandCursor(true);
      b->on(engine::PointerType::Down, "objectFun6",
            [this](const engine::PointerEvent&) { objectFun6(); });
    }
    if (auto* icon = bar().iconNode(kHolder)) icon->showState(2);
    // The first press opens the holder: its lid comes off, as the icon shows it open.
    if (auto* lid = element("invent1_mc/sObj8/lid_mc"); lid != nullptr && lid->visible()) {
      lid->hide();
      playEffect(engine::Effect::Reveal);
    }
  } else if (auto* b = element("invent1_mc/sObj8/sObj5")) {
    b->setHandCursor(true);
    b->on(engine::PointerType::Down, "objectFun5",
          [this](const engine::PointerEvent&) { objectFun5(); });
  }
}

void Level1::objectFun6() {
  auto* b = element("invent1_mc/sObj8/sObj4");
  if (b == nullptr || flag("h1")) return;
  setFlag("h1");
  addfun(*b, kBattery5);
}

void Level1::objectFun5() {
  auto* b = element("invent1_mc/sObj8/sObj5");
  if (b == nullptr || flag("h2")) return;
  setFlag("h2");
  addfun(*b, kBattery6);
}

// ---- the remote's panel (item 7)

void Level1::armRemote() {
  using engine::PointerType;
  if (flag("h27")) {
    showReady();
    return;
  }
  if (auto* hotspot = element("invent_mc/hitt4")) {
    hotspot->on(PointerType::Down, params().useKey,
                [this](const engine::PointerEvent& e) { hitfunction(*e.current); });
  }
  if (auto* compartment = element("invent_mc/sObj9")) {
    compartment->on(PointerType::Down, "turnfun",
                    [this](const engine::PointerEvent&) { turnfun(); });
  }
}

void Level1::batteryIn(int item) {
  auto* compartment = element("invent_mc/sObj9");
  // A full compartment takes nothing: the battery stays in the bar.
  if (compartment == nullptr || compartment->state() > 2) return;
  setFlag(item == kBattery5 ? "p1" : "p2");
  removeItem(item);
  if (!(flag("p1") && flag("p2"))) {
    compartment->showState(2);
    return;
  }
  compartment->showState(3);
  auto* panel = element("invent_mc");
  if (panel == nullptr) return;
  // Owned by the panel, which lives as long as the room.
  panel->after(kRemoteReady, [this] {
    setFlag("h27");
    showReady();
  });
}

void Level1::turnfun() {
  if (flag("p1") && flag("p2")) showReady();
}

void Level1::showReady() {
  auto* panel = element("invent_mc");
  if (panel == nullptr) return;
  panel->showState(2);
  if (auto* power = panel->find("power_mc")) {
    power->on(engine::PointerType::Down, "powerfun",
              [this](const engine::PointerEvent&) { powerfun(); });
  }
  if (auto* icon = bar().iconNode(kRemote)) icon->showState(2);
}

void Level1::powerfun() {
  // The television is only in s18; elsewhere the button does nothing and the panel stays.
  if (scene() != "s18" || flag("h9")) {
    playEffect(engine::Effect::Wrong);
    return;
  }
  playEffect(engine::Effect::Button);
  setFlag("h9");
  if (auto* power = element("invent_mc/power_mc")) power->showState(2);
  if (auto* tv = element("tv_mc")) tv->playFrom(2);
  // Closing with h9 set uses the remote up (its closing rules).
  closeUp(kRemote);
}

}  // namespace levels

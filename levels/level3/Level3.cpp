// Level 3's own code: the rows of the lights game and the count shown on entry.
#include "levels/level3/Level3.h"

#include "engine/Runtime.h"
#include "room/NumberedName.h"

namespace levels {
namespace {

constexpr int kLit = 2, kHit = 4;

// The tables are built once and shared by every room: rooms are built on every start of the
// level, and the winnability checker builds them by the million.
const std::shared_ptr<const room::RoomData>& tables() {
  static const auto data = std::make_shared<const room::RoomData>(level3Data());
  return data;
}

}  // namespace

Level3::Level3(engine::VisualNode& node, room::RoomHost& host) : Room(node, host, tables()) {}

void Level3::lightHit(engine::VisualNode& hotspot) {
  const int n = room::numberAfter(hotspot.name(), params().useHotspotPrefix.size());
  const int k = n - kFirstLight + 1;
  if (k < 1 || k > kLights) return;
  auto* light = element(room::numbered("swp/s", k));
  if (light != nullptr && light->state() == kLit) {
    const int hits = flags().add("ggcout", 1);
    light->showState(kHit);
    // Its hotspot is gone for the rest of the visit: a cap closes over the light so that it
    // never looks lit, and so worth a press, while a press on it cannot count.
    if (auto* cap = element(room::numbered("swp/d", k))) cap->show();
    if (auto* text = element("swp/butt_txt")) text->setText(std::to_string(hits));
    hotspot.hide();
  }
  if (flags().count("ggcout") >= kHitsToWin) {
    removeItem(kMallet);
    setFlag("kkh");
    goTo("s9");
  }
}

void Level3::pressBoardButton() {
  setFlag("ap");
  apply({{"", room::act::state("bton", 2)}, {"", room::act::state("brd", 2)}});
}

void Level3::sceneEntered(const std::string& label) {
  if (label == "s1") {
    if (auto* button = element("bton")) {
      button->on(engine::PointerType::Down, "btonfn",
                 [this](const engine::PointerEvent&) { pressBoardButton(); });
    }
  }
  // The count survives leaving the lights; the counter shows it again from the start of a visit.
  if (label == "s10") {
    if (auto* text = element("swp/butt_txt")) {
      text->setText(std::to_string(flags().count("ggcout")));
    }
  }
}

}  // namespace levels

// The lights game `dr2` (the room's element swp): every 500 ms one of ten lights is lit, drawn
// from a shuffle of 1..10. The room's rows for item 4 count the lit lights hit (Level3::lightHit).
#pragma once

#include <optional>
#include <string>

#include "engine/Inspectable.h"
#include "engine/Scheduler.h"
#include "engine/VisualNode.h"
#include "room/RoomHost.h"

namespace levels {

class LightsGame : public engine::Behavior, public engine::Inspectable {
 public:
  static constexpr engine::Millis kArmDelay = 300;
  static constexpr engine::Millis kCycle = 500;
  static constexpr int kLights = 10;

  LightsGame(engine::VisualNode& node, room::RoomHost& host) : node_(node), host_(host) {}

  void attached() override;
  // Starts the cycle; it ends with the widget, when its scene is left.
  void startCycle();
  // One tick: every light dark, the first of generateRandom(1, 10) lit.
  void lightOneAtRandom();

  // lit: the light lit by the last tick (0 before the first).
  std::optional<std::string> field(const std::string& name) const override;

 private:
  engine::VisualNode& node_;
  room::RoomHost& host_;
  engine::Timer cycle_;
  int lit_ = 0;
};

}  // namespace levels

// A scene element that opens in 300 ms steps behind the blocker, then arms what it holds.
#pragma once

#include "engine/VisualNode.h"
#include "room/RevealConfig.h"

namespace room {

class Room;

class RevealClip : public engine::Behavior {
 public:
  static constexpr engine::Millis kStep = 300;

  RevealClip(engine::VisualNode& node, RevealConfig config)
      : node_(node), config_(std::move(config)) {}
  // A reveal that leaves while it steps lets go of the blocker, so the room is never left
  // blocked by something no longer shown.
  ~RevealClip() override;

  // Entering a state runs its actions, the first state included (a switch arms in state 1).
  // An element is built before it is placed, so the first state's actions wait for the next
  // turn, unless the room shows it a state before then.
  void attached() override;
  void stateEntered(int state) override;

  const RevealConfig& config() const {
    return config_;
  }

 private:
  Room* room();
  void arm(Room* room);
  void armSwitch();
  void pressSwitch();

  engine::VisualNode& node_;
  RevealConfig config_;
  engine::NodeRef roomNode_;
  bool entered_ = false;
};

}  // namespace room

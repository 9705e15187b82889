// The chair `chair`: eight parts (s1..s4 on its back, l1..l4 on its legs) that each turn through
// four positions; in the target position, once the card's clue was read (rti), it is solved.
#pragma once

#include <optional>
#include <string>

#include "engine/Inspectable.h"
#include "engine/VisualNode.h"

namespace levels {

class Chair : public engine::Behavior, public engine::Inspectable {
 public:
  static constexpr engine::Millis kArmDelay = 300;
  static constexpr engine::Millis kActDelay = 300;

  explicit Chair(engine::VisualNode& node) : node_(node) {}

  // The target state of a part ("s1".."s4", "l1".."l4"), 0 for another name.
  static int target(const std::string& part);

  void attached() override;
  // Seat parts s1..s4 and legs l1..l4 each turn one state on a press.
  void armParts();
  // After every turn: solved when every part is on target and rti is set.
  void checkSolved();
  void turn(engine::VisualNode& part);

  // armed.
  std::optional<std::string> field(const std::string& name) const override;

 private:
  void solved();

  engine::VisualNode& node_;
  bool armed_ = false;
};

}  // namespace levels

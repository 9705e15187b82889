// The press-count puzzle in the brass box's close-up: four buttons s1..s4 whose presses the room
// counts, each with its tally t1..t4 (state 1 + presses, target + 2 once pressed too often);
// solved when the counts are exactly the targets at once, after which the buttons are inert and,
// 300 ms later, the box's lid opens on its reward. The tallies go back to state 1 with the
// counters, through the panel's closing rules.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Inspectable.h"
#include "engine/Scheduler.h"
#include "engine/VisualNode.h"
#include "room/Room.h"

namespace levels {

class PressCountPuzzle : public engine::Behavior, public engine::Inspectable {
 public:
  static constexpr engine::Millis kArmDelay = 300;
  static constexpr engine::Millis kActDelay = 300;
  static constexpr float kDipDepth = 8;
  static constexpr engine::Millis kDipHalf = 70;

  struct Button {
    std::string counter;  // the room's counter of its presses
    int target;
  };
  struct Reward {
    std::string flag;     // set when solved
    std::string element;  // shown in `state` when solved
    int state;
  };

  PressCountPuzzle(engine::VisualNode& node, room::RoomHost& host, std::vector<Button> buttons,
                   Reward reward);

  void attached() override;
  // A press on button j: one more on its counter, then the check.
  void press(int j);

  // armed, solved.
  std::optional<std::string> field(const std::string& name) const override;

 private:
  room::Room* room() const;
  void solve();

  engine::VisualNode& node_;
  room::RoomHost& host_;
  std::vector<Button> buttons_;
  Reward reward_;
  bool armed_ = false;
  bool solved_ = false;
};

}  // namespace levels

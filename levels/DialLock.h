// A dial lock: N dials s1..sN that each step through their states on a press, solved when every
// dial shows its target state; armed 300 ms after it is built, acting 300 ms after it is solved.
// A press held on a dial repeats (engine::repeatWhileHeld) until released or the lock opens.
// Nothing on a dial says so, so a pictogram does: on the first press on each lock in a level, and
// once a visit when one dial is pressed again and again in quick succession.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ClassRegistry.h"
#include "engine/Inspectable.h"
#include "engine/Scheduler.h"
#include "engine/VisualNode.h"
#include "room/Room.h"

namespace levels {

class DialLock : public engine::Behavior, public engine::Inspectable {
 public:
  static constexpr engine::Millis kArmDelay = 300;
  static constexpr engine::Millis kActDelay = 300;
  // The hold hint (symbol HoldHint) shows under the pressed dial for kHintShown: on the first
  // press on the lock in its room, and on the third press in a row on one dial, each within
  // kQuickPress of the one before (once a visit).
  static constexpr engine::Millis kQuickPress = 600;
  static constexpr int kQuickPressesForHint = 3;
  static constexpr engine::Millis kHintShown = 2500;
  // The hint's upper edge, in the lock's units, lies at least this far below the dial's lower
  // edge, past the row of position marks under every dial, and no higher than a third of the
  // hint above the plate's lower edge (the marks of a tall plate sit far below its dials).
  static constexpr float kHintBelowDial = 48;
  // It grows in from this scale over kHintGrow, so the eye catches it.
  static constexpr float kHintStartScale = 0.5f;
  static constexpr engine::Millis kHintGrow = 200;
  static constexpr const char* kHintSymbol = "HoldHint";  // passive, centred on its origin
  static constexpr const char* kHintName = "hold_hint";

  using Solved = std::function<void(room::Room&)>;

  // `targets[j-1]` is the state dial j must show. The action runs on the room the lock lies in.
  // With a `condition` flag, a dial counts as on target only while the room has that flag set
  // (read at each press), so the lock stays shut until then.
  DialLock(engine::VisualNode& node, room::RoomHost& host, std::vector<int> targets, Solved solved,
           std::string condition = {});

  // Reads "5,7,3,4" (the layout's `param all`): one state number per dial, each at least 1.
  // Empty when the text is not such a list.
  static std::vector<int> parseTargets(const std::string& text);

  void attached() override;

  // Arms the dials (the 300 ms after the build have passed).
  void armDials();
  // A press on dial j: it shows its next state, wrapping from the last to 1, and the lock checks.
  void turnDial(engine::VisualNode& dial);
  // The lock's action, 300 ms after it was solved; dropped with the lock if its scene is left.
  void runSolvedActions();

  // count, armed, solved.
  std::optional<std::string> field(const std::string& name) const override;

 private:
  engine::VisualNode* dial(int j) const;
  void setArmed(bool armed);
  room::Room* room() const;
  bool conditionHolds() const;
  void notePress(engine::VisualNode& dial);
  void showHoldHint(const engine::VisualNode& dial);

  engine::VisualNode& node_;
  room::RoomHost& host_;
  std::vector<int> all_;  // target state of each dial
  Solved solved_;
  std::string condition_;
  int count_ = 0;
  bool armed_ = false;
  bool solvedOnce_ = false;
  // Quick presses in a row on lastDial_, the last at lastPressAt_; their hint shows once a visit.
  engine::NodeRef lastDial_;
  engine::Millis lastPressAt_ = 0;
  int quickPresses_ = 0;
  bool quickHintShown_ = false;
  bool pressedThisVisit_ = false;
  engine::NodeRef hint_;  // while on show
};

// A lock class of a level and what solving it does. The dials, their targets (`param all`) and
// the flag without which it stays shut (`param when`, optional) come from the layout.
struct DialLockClass {
  std::string className;
  std::vector<room::Action> solved;
};

void registerDialLocks(engine::ClassRegistry& classes, room::RoomHost& host,
                       std::vector<DialLockClass> locks);

}  // namespace levels

// The timing game `run`: a lever starts the first of four runners; each is caught by pressing
// its button while it passes one of its marks, which starts the next; twelve decoys reset it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Inspectable.h"
#include "engine/Scheduler.h"
#include "engine/VisualNode.h"

namespace levels {

class TimingGame : public engine::Behavior, public engine::Inspectable {
 public:
  static constexpr engine::Millis kArmDelay = 300;
  // Every runner goes once round its track in the same time, so the four beads move at one
  // speed; a runner with fewer states shows each a little longer. The shortest catching window
  // (l2, 80 states) is 250 ms, long enough for a person who sees the bead come up to its mark.
  static constexpr engine::Millis kRunnerLoop = 20000;
  static constexpr engine::Millis runnerStep(int states) {
    return kRunnerLoop / states;
  }
  static constexpr engine::Millis kNextRunner = 300;
  static constexpr engine::Millis kClosing = 1100;
  static constexpr int kRunners = 4;
  static constexpr int kButtons = 16;
  static constexpr int kLeverOn = 12;

  explicit TimingGame(engine::VisualNode& node) : node_(node) {}

  // The states in which button K (1..4) catches runner l(K+1).
  static const std::vector<int>& catchingStates(int button);

  void attached() override;

  // Arms the lever and the sixteen buttons.
  void armControls();
  // The lever: l2 starts, unless the first runner was already caught (brn).
  void pullLever();
  // A press on button s1..s16: a catch, or (decoys) everything back to rest.
  void pressButton(engine::VisualNode& button);

  // armed, brn is the room's; caught (how many runners are caught).
  std::optional<std::string> field(const std::string& name) const override;

 private:
  engine::VisualNode* part(char prefix, int n) const;
  void startRunner(int n);  // l<n> plays from state 2, over and over, at runnerStep
  void rest(int n);         // l<n> stops in state 1
  // The sign `jam` and the decoys' glow: the lever waits for a decoy to reset the game.
  void showJammed(bool jammed);
  void caught(int button);
  void finish();
  // A catch button pressed off its mark: the miss sound and a short shake, no state change.
  void missed(engine::VisualNode& button);
  void shakeStep(engine::VisualNode& button, float home, std::size_t step);
  void setRoomFlag(const std::string& flag, bool on) const;
  bool roomFlag(const std::string& flag) const;

  engine::VisualNode& node_;
  bool armed_ = false;
  int caught_ = 0;
  std::array<engine::Timer, kRunners + 2> runners_;  // l2..l5 by index n - 2
  engine::Timer pending_;                            // the next runner, or the closing steps
  std::array<float, kRunners> buttonHome_{};         // s1..s4's places, which a shake returns to
  std::array<bool, kRunners> shaking_{};
};

}  // namespace levels

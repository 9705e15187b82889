#include "levels/level3/TimingGame.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "room/NumberedName.h"
#include "room/Room.h"

namespace levels {
namespace {

constexpr int kFirstRunner = 2, kLastRunner = 5, kFirstClosing = 6, kSecondClosing = 7;
// The shake of a catch button pressed off its mark: offsets from its place, one every step.
constexpr std::array<float, 6> kShake = {-8, 8, -6, 6, -3, 0};
constexpr engine::Millis kShakeStep = 40;
constexpr engine::Glow kResetGlow{9, 4, 0xffb347};
// Lit on a row's catch button while its bead is on one of the marks: the moment to press it.
constexpr engine::Glow kNowGlow{12, 6, 0xfff1a8};
// A track whose bead rests is drawn dimmed. Its state 1 is also a step of every lap, so the
// rest cannot have a picture of its own.
constexpr float kRestingAlpha = 0.55f;

}  // namespace

namespace {

// Built as the program starts, never by a room: a table that outlived the room that built it
// would be lost when the winnability checker puts a saved room back.
const std::vector<std::vector<int>> kCatchingStates{
    // button runner  catching states
    /* s1  l2 */ {3, 38, 44, 80},
    /* s2  l3 */ {12, 28, 53, 70},
    /* s3  l4 */ {7, 32, 49, 75},
    /* s4  l5 */ {18, 58, 64},
};
const std::vector<int> kNoCatchingStates;

}  // namespace

const std::vector<int>& TimingGame::catchingStates(int button) {
  return button >= 1 && button <= kRunners ? kCatchingStates[static_cast<size_t>(button) - 1]
                                           : kNoCatchingStates;
}

engine::VisualNode* TimingGame::part(char prefix, int n) const {
  return node_.child(room::numbered(std::string(1, prefix), n));
}

void TimingGame::attached() {
  // Built anew on every entry of its scene: the runners rest, the lever is off, nothing armed.
  for (int n = kFirstRunner; n <= kLastRunner; ++n) {
    if (auto* runner = part('l', n)) runner->setAlpha(kRestingAlpha);
  }
  node_.after(kArmDelay, [this] { armControls(); });
}

void TimingGame::armControls() {
  using engine::PointerEvent;
  using engine::PointerType;
  armed_ = true;
  if (auto* lever = part('l', 1)) {
    lever->setHandCursor(true);
    lever->on(PointerType::Down, "click_fn", [this](const PointerEvent&) { pullLever(); });
  }
  for (int k = 1; k <= kButtons; ++k) {
    if (auto* b = part('s', k)) {
      if (k <= kRunners) buttonHome_[static_cast<size_t>(k - 1)] = b->x();
      b->setHandCursor(true);
      b->on(PointerType::Down, "mkj1", [this](const PointerEvent& e) { pressButton(*e.current); });
    }
  }
  showJammed(roomFlag("brn"));
}

void TimingGame::showJammed(bool jammed) {
  // The first runner was caught on an earlier visit, so the lever starts nothing until the game
  // is reset. The sign beside the lever lights and the decoys, each of which resets it, glow.
  if (auto* sign = node_.child("jam")) sign->showState(jammed ? 2 : 1);
  for (int k = kRunners + 1; k <= kButtons; ++k) {
    if (auto* b = part('s', k)) b->setGlow(jammed ? std::optional(kResetGlow) : std::nullopt);
  }
}

void TimingGame::pullLever() {
  if (!armed_) return;
  if (auto* lever = part('l', 1)) lever->showState(kLeverOn);
  startRunner(kFirstRunner);
  // The first runner was caught on an earlier visit: the lever does nothing until a decoy. It
  // says so with the wrong-use sound, so the player hears that the pull was refused rather than
  // lost.
  if (roomFlag("brn")) {
    rest(kFirstRunner);
    node_.runtime().effects().play(engine::Effect::Wrong);
  }
}

void TimingGame::startRunner(int n) {
  auto* runner = part('l', n);
  if (runner == nullptr) return;
  runner->setAlpha(1);
  runner->showState(2);
  auto* button = part('s', n - 1);
  runners_[static_cast<size_t>(n - kFirstRunner)] =
      node_.runtime().clock().every(runnerStep(runner->stateCount()), [runner, button, n] {
        const int next = runner->state() < runner->stateCount() ? runner->state() + 1 : 1;
        // The glow goes with the step, so whoever sees the bead on its mark sees the button lit.
        if (button != nullptr) {
          const auto& marks = catchingStates(n - 1);
          const bool now = std::find(marks.begin(), marks.end(), next) != marks.end();
          button->setGlow(now ? std::optional(kNowGlow) : std::nullopt);
        }
        runner->showState(next);
      });
}

void TimingGame::rest(int n) {
  const bool isRunner = n >= kFirstRunner && n <= kLastRunner;
  if (isRunner) runners_[static_cast<size_t>(n - kFirstRunner)].cancel();
  if (auto* runner = part('l', n)) {
    runner->stop();
    runner->showState(1);
    if (isRunner) runner->setAlpha(kRestingAlpha);
  }
  if (!isRunner) return;
  if (auto* button = part('s', n - 1)) button->setGlow(std::nullopt);
}

void TimingGame::pressButton(engine::VisualNode& button) {
  if (!armed_) return;
  const int k = room::numberAfter(button.name(), 1);
  if (k >= 1 && k <= kRunners) {
    auto* runner = part('l', k + 1);
    const auto& marks = catchingStates(k);
    if (runner == nullptr) return;
    if (std::find(marks.begin(), marks.end(), runner->state()) == marks.end()) {
      missed(button);
      return;
    }
    rest(k + 1);
    button.playFrom(2);
    caught(k);
    return;
  }
  if (k > kRunners && k <= kButtons) {
    // A decoy: everything back to rest, from any point before the game is solved.
    button.playFrom(2);
    setRoomFlag("brn", false);
    showJammed(false);
    pending_.cancel();
    caught_ = 0;
    for (int n = 1; n <= kFirstClosing; ++n) rest(n);
    for (int c = 1; c <= kRunners; ++c) {
      if (auto* b = part('s', c)) b->showState(1);
    }
  }
}

void TimingGame::caught(int button) {
  caught_ = button;
  if (button == 1) setRoomFlag("brn", true);
  auto& clock = node_.runtime().clock();
  if (button < kRunners) {
    pending_ = clock.after(kNextRunner, [this, button] { startRunner(button + 2); });
    return;
  }
  pending_ = clock.after(kNextRunner, [this] {
    if (auto* closing = part('l', kFirstClosing)) closing->playFrom(2);
    pending_ = node_.runtime().clock().after(kClosing, [this] { finish(); });
  });
}

void TimingGame::missed(engine::VisualNode& button) {
  node_.runtime().effects().play(engine::Effect::Wrong);
  const auto k = static_cast<size_t>(room::numberAfter(button.name(), 1) - 1);
  if (shaking_[k]) return;  // one shake at a time, so the button always comes back home
  shaking_[k] = true;
  shakeStep(button, buttonHome_[k], 0);
}

void TimingGame::shakeStep(engine::VisualNode& button, float home, std::size_t step) {
  if (step == kShake.size()) {
    shaking_[static_cast<size_t>(room::numberAfter(button.name(), 1) - 1)] = false;
    return;
  }
  node_.runtime().tweens().to(button, {.x = home + kShake[step]}, kShakeStep, engine::Ease::Linear,
                              [this, &button, home, step] { shakeStep(button, home, step + 1); });
}

void TimingGame::finish() {
  if (auto* closing = part('l', kSecondClosing)) closing->playFrom(2);
  if (auto* lever = part('l', 1)) lever->showState(kLeverOn);
  if (auto* room = room::Room::enclosing(node_)) {
    room->setFlag("bc");
    room->goTo("s5");
  }
}

void TimingGame::setRoomFlag(const std::string& flag, bool on) const {
  if (auto* room = room::Room::enclosing(node_)) room->setFlag(flag, on);
}

bool TimingGame::roomFlag(const std::string& flag) const {
  const auto* room = room::Room::enclosing(node_);
  return room != nullptr && room->flag(flag);
}

std::optional<std::string> TimingGame::field(const std::string& name) const {
  if (name == "armed") return std::string(armed_ ? "true" : "false");
  if (name == "caught") return std::to_string(caught_);
  return std::nullopt;
}

}  // namespace levels

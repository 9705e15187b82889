// The window's loop: real time into the game's clock, events into its input, a frame drawn only
// when something changed, and sleep until the next timer or event in between.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "desktop/GameInput.h"
#include "desktop/StageRenderer.h"
#include "desktop/Window.h"
#include "engine/Runtime.h"

namespace desktop {

class Session {
 public:
  // The longest step of game time one turn takes: after a stall the game does not leap.
  static constexpr engine::Millis kMaxStep = 250;
  static constexpr engine::Millis kUnbounded = INT64_MAX;

  Session(Window& window, engine::Runtime& runtime, StageRenderer& renderer, GameInput& input);

  // Whether the player's pointer and keys reach the game (not while a script plays it).
  void setInteractive(bool interactive) {
    interactive_ = interactive;
  }
  // Runs at every turn (loading a little more, collecting ended browser starts); returns true
  // while it has more work, so the loop does not sleep.
  void setEachTurn(std::function<bool()> work) {
    eachTurn_ = std::move(work);
  }
  // Runs once after the first frame is shown.
  void setFirstFrame(std::function<void()> done) {
    firstFrame_ = std::move(done);
  }

  // Plays until the window is closed or the game ends the run.
  void run(const std::function<bool()>& ended);
  // One turn of the loop; game time moves by the real time passed, at most `maxAdvance` (and
  // kMaxStep), and the loop sleeps no longer than that.
  void turn(engine::Millis maxAdvance = kUnbounded);
  // Moves the game's clock on by exactly `ms`, in real time, drawing as it goes.
  void realTimeWait(engine::Millis ms);
  // Shows the game for `ms` of real time without moving its clock.
  void hold(engine::Millis ms);
  // Draws now if anything changed since the last frame.
  void drawIfChanged();

  bool quitting() const {
    return quit_;
  }
  void quit() {
    quit_ = true;
  }
  std::uint64_t framesDrawn() const {
    return frames_;
  }

 private:
  void waitForEvent(int timeoutMs);
  void handle(const SDL_Event& e);
  void flushMotion();
  void draw();
  std::uint64_t now() const {
    return SDL_GetTicks64();
  }

  Window& window_;
  engine::Runtime& rt_;
  StageRenderer& renderer_;
  GameInput& input_;
  std::function<bool()> eachTurn_;
  std::function<void()> firstFrame_;
  bool interactive_ = true;
  bool quit_ = false;
  bool dirty_ = true;
  bool busy_ = false;
  std::uint64_t drawnRevision_ = 0;
  std::uint64_t lastTicks_ = 0;
  std::uint64_t frames_ = 0;
  std::optional<std::pair<float, float>> motion_;  // coalesced within one turn
  std::optional<SDL_FingerID> finger_;             // the finger acting as the pointer
};

}  // namespace desktop

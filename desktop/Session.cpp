/*
 * Drives the game from a window: each turn sleeps if nothing is pending, moves the game clock by
 * the real time passed, takes the queued events, runs the caller's extra work and draws if the
 * stage changed. run() repeats turns until the end, realTimeWait() until the clock has reached a
 * target, and hold() does the same work with the clock standing still. lastTicks_ marks the real
 * time already accounted for, so whatever spends time outside turn() must reset it.
 */
#include "desktop/Session.h"

#include <algorithm>

namespace desktop {

Session::Session(Window& window, engine::Runtime& runtime, StageRenderer& renderer,
                 GameInput& input)
    : window_(window), rt_(runtime), renderer_(renderer), input_(input), lastTicks_(now()) {}

void Session::run(const std::function<bool()>& ended) {
  // Time spent between construction and this call is not played as game time.
  lastTicks_ = now();
  while (!quit_ && !(ended && ended())) turn();
}

void Session::waitForEvent(int timeoutMs) {
  if (busy_) timeoutMs = 0;
  // Waits without taking the event; an idle screen sleeps here.
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void Session::turn(engine::Millis maxAdvance) {
  auto& clock = rt_.clock();
  const engine::Millis limit = std::min(maxAdvance, kMaxStep);
  // Sleep until the next timer is due (or the end of a script's wait), unless an event comes.
  int timeout =
      maxAdvance == kUnbounded ? -1 : static_cast<int>(std::min<engine::Millis>(maxAdvance, 1000));
  if (const auto due = clock.nextDue()) {
    // A timer already overdue gives 0 and one 40 ms away gives 40. A timer further off than a
    // second only costs an early turn with nothing to do.
    const auto untilDue = static_cast<int>(std::clamp<engine::Millis>(*due - clock.now(), 0, 1000));
    timeout = timeout < 0 ? untilDue : std::min(timeout, untilDue);
  }
  // Sleeps only while the last frame still matches the stage; a pending change is drawn without
  // delay.
  if (!dirty_ && drawnRevision_ == rt_.revision()) waitForEvent(timeout);
  const std::uint64_t ticks = now();
  const auto elapsed = static_cast<engine::Millis>(ticks - lastTicks_);
  lastTicks_ = ticks;
  // After a 900 ms stall the clock moves by 250 at most. The other 650 are dropped, not caught up
  // later, because lastTicks_ has already moved on.
  clock.advance(std::min(elapsed, limit));
  rt_.releaseRemoved();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
  // Comes after the whole queue is read, so a run of motion events reaches the game as a single
  // move to the last place.
  flushMotion();
  busy_ = eachTurn_ && eachTurn_();
  drawIfChanged();
}

void Session::realTimeWait(engine::Millis ms) {
  auto& clock = rt_.clock();
  const engine::Millis target = clock.now() + ms;
  lastTicks_ = now();
  // The loop below does not run for a wait of zero, so the clock gets its step here.
  if (ms == 0) clock.advance(0);
  while (!quit_ && clock.now() < target) turn(target - clock.now());
}

void Session::hold(engine::Millis ms) {
  const std::uint64_t end = now() + static_cast<std::uint64_t>(std::max<engine::Millis>(0, ms));
  while (!quit_ && now() < end) {
    waitForEvent(static_cast<int>(end - now()));
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    flushMotion();
    busy_ = eachTurn_ && eachTurn_();
    drawIfChanged();
  }
  // The time held is written off, or the next turn would add it to the game clock.
  lastTicks_ = now();
}

void Session::handle(const SDL_Event& e) {
  float x = 0, y = 0;
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_.forgetComposed();
      dirty_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
          // A window's new surface starts empty, and an uncovered one must be sent again.
          renderer_.forgetComposed();
          dirty_ = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
          if (interactive_) input_.focus(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
          if (interactive_) input_.focus(true);
          break;
        case SDL_WINDOWEVENT_LEAVE:
          // A move still pending would otherwise bring the pointer back after it had left.
          motion_.reset();
          if (interactive_) input_.pointerLeft();
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat != 0) break;
      if (e.key.keysym.sym == SDLK_F11) {
        window_.toggleFullScreen();
      } else if (interactive_ &&
                 (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                  e.key.keysym.sym == SDLK_AC_BACK)) {
        input_.back();
      }
      break;
    case SDL_MOUSEMOTION:
      // SDL also sends made-up mouse events for touches; the finger cases below handle those, so
      // they are skipped here to avoid acting twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !interactive_) break;
      window_.toStage(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), x, y);
      motion_ = {x, y};
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
          !interactive_)
        break;
      // A press moves the pointer there itself: pending motion is superseded.
      motion_.reset();
      window_.toStage(static_cast<float>(e.button.x), static_cast<float>(e.button.y), x, y);
      input_.pointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up, x, y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      if (!interactive_) break;
      // The first finger down is the pointer until it lifts; other fingers are ignored.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      // SDL gives finger positions as fractions from 0 to 1, so 0.5 is the middle of the stage.
      x = e.tfinger.x * engine::Runtime::kStageWidth;
      y = e.tfinger.y * engine::Runtime::kStageHeight;
      if (e.type == SDL_FINGERMOTION) {
        motion_ = {x, y};
        break;
      }
      motion_.reset();
      input_.pointer(e.type == SDL_FINGERDOWN ? PointerKind::Down : PointerKind::Up, x, y);
      if (e.type == SDL_FINGERUP) finger_.reset();
      break;
    }
    default:
      break;
  }
}

void Session::flushMotion() {
  if (motion_) input_.pointer(PointerKind::Move, motion_->first, motion_->second);
  motion_.reset();
  // Asked after the move is delivered, so the cursor fits what is now under the pointer.
  if (interactive_) window_.setHandCursor(input_.wantsHand());
}

void Session::drawIfChanged() {
  if (dirty_ || drawnRevision_ != rt_.revision()) draw();
}

void Session::draw() {
  int w = 0, h = 0;
  window_.outputSize(w, h);
  // Noted before drawing, so a change made while the frame is drawn leads to another frame.
  drawnRevision_ = rt_.revision();
  dirty_ = false;
  renderer_.draw(rt_.stage(), w, h);
  window_.present(renderer_.changed());
  if (++frames_ == 1 && firstFrame_) firstFrame_();
}

}  // namespace desktop

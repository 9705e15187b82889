/*
 * Keeps pending runs in one map ordered by due time and then by scheduling sequence, and moves the
 * clock by taking entries off its front. One-shot and repeating callbacks each own a slot there,
 * while per-frame callbacks share a single tick, requeued only while some remain. Handles carry
 * just an id, so cancelling one whose entry is already gone does nothing.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

Timer::Timer(Timer&& other) noexcept : scheduler_(other.scheduler_), id_(other.id_) {
  other.scheduler_ = nullptr;
  other.id_ = 0;
}

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    cancel();
    scheduler_ = other.scheduler_;
    id_ = other.id_;
    other.scheduler_ = nullptr;
    other.id_ = 0;
  }
  return *this;
}

void Timer::cancel() {
  if (scheduler_ != nullptr) scheduler_->cancel(id_);
  scheduler_ = nullptr;
  id_ = 0;
}

bool Timer::active() const {
  return scheduler_ != nullptr && scheduler_->isActive(id_);
}

Timer Scheduler::after(Millis delay, Callback callback) {
  return Timer(this, add(Kind::Once, now_ + std::max<Millis>(delay, 0), 0, std::move(callback)));
}

Timer Scheduler::every(Millis period, Callback callback) {
  // A period of 0 would requeue at the same instant and keep advance from ever finishing.
  period = std::max<Millis>(period, 1);
  return Timer(this, add(Kind::Repeat, now_ + period, period, std::move(callback)));
}

Timer Scheduler::eachFrame(Callback callback) {
  const auto id = add(Kind::Frame, 0, 0, std::move(callback));
  frameCallbacks_.push_back(id);
  ensureFrameQueued();
  return Timer(this, id);
}

std::uint64_t Scheduler::add(Kind kind, Millis due, Millis period, Callback callback) {
  const auto id = nextId_++;
  entries_.emplace(id, Entry{kind, period, std::move(callback), {}});
  if (kind != Kind::Frame) queue(id, due);
  return id;
}

void Scheduler::queue(std::uint64_t id, Millis due) {
  const Slot slot{due, nextSeq_++};
  queue_.emplace(slot, id);
  entries_.at(id).slot = slot;
}

void Scheduler::ensureFrameQueued() {
  if (frameQueued_ || frameCallbacks_.empty()) return;
  // The next boundary strictly after now: both 40 and 45 give 60, so a tick never repeats at the
  // same instant.
  const Millis next = (now_ / kFramePeriod + 1) * kFramePeriod;
  queue_.emplace(Slot{next, nextSeq_++}, 0);
  frameQueued_ = true;
}

void Scheduler::cancel(std::uint64_t id) {
  auto it = entries_.find(id);
  if (it == entries_.end()) return;
  if (it->second.kind == Kind::Frame) {
    std::erase(frameCallbacks_, id);
  } else {
    queue_.erase(it->second.slot);
  }
  entries_.erase(it);
}

void Scheduler::runFrame() {
  frameQueued_ = false;
  const auto ids = frameCallbacks_;  // callbacks may add or cancel frame callbacks
  for (const auto id : ids) {
    // Looked up afresh because an earlier callback in this pass may have cancelled it; one added
    // during the pass waits for the next tick.
    auto it = entries_.find(id);
    if (it == entries_.end()) continue;
    auto callback = it->second.callback;  // the entry may be cancelled while it runs
    callback();
    if (afterEach_) afterEach_();
  }
  ensureFrameQueued();
}

bool Scheduler::runNext(Millis limit) {
  if (queue_.empty() || queue_.begin()->first.first > limit) return false;
  const auto [slot, id] = *queue_.begin();
  queue_.erase(queue_.begin());
  now_ = std::max(now_, slot.first);
  if (id == 0) {
    runFrame();
    return true;
  }
  auto it = entries_.find(id);
  if (it == entries_.end()) return true;
  // Copied, and the entry requeued or erased first, so a callback may cancel its own timer while
  // it runs.
  auto callback = it->second.callback;
  if (it->second.kind == Kind::Repeat) {
    // Counted from the due time, not from now, so repeats do not drift.
    queue(id, slot.first + it->second.period);
  } else {
    entries_.erase(it);
  }
  callback();
  if (afterEach_) afterEach_();
  return true;
}

void Scheduler::advance(Millis ms) {
  const Millis target = now_ + std::max<Millis>(ms, 0);
  while (runNext(target)) {
  }
  now_ = target;
}

void Scheduler::advanceFrames(int n) {
  if (n <= 0) return;
  // At 45 with n = 2 this is (2 + 2) * 20 = 80, passing the boundary at 60.
  const Millis target = (now_ / kFramePeriod + n) * kFramePeriod;
  advance(target - now_);
}

void Scheduler::runDue() {
  while (runNext(now_)) {
  }
}

std::optional<Millis> Scheduler::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

}  // namespace engine

// Virtual clock of the game: one-shot and repeating timers and per-frame callbacks on one thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

using Millis = std::int64_t;

class Scheduler;

// Owns one scheduled callback; cancels it when cancelled, reassigned or destroyed.
class Timer {
 public:
  Timer() = default;
  Timer(Scheduler* scheduler, std::uint64_t id) : scheduler_(scheduler), id_(id) {}
  Timer(Timer&& other) noexcept;
  Timer& operator=(Timer&& other) noexcept;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() {
    cancel();
  }

  void cancel();
  bool active() const;

 private:
  Scheduler* scheduler_ = nullptr;
  std::uint64_t id_ = 0;
};

// Time moves only when told to (advance), so the same code runs in virtual time headless and in
// real time on the desktop. Entries due at the same time run in the order they were scheduled;
// a 0 ms delay runs after the current callback, on the next turn. The scheduler must outlive
// every Timer it handed out.
class Scheduler {
 public:
  // Timeline frames: 50 per second, on every multiple of kFramePeriod.
  static constexpr Millis kFramePeriod = 20;

  using Callback = std::function<void()>;

  Millis now() const {
    return now_;
  }

  [[nodiscard]] Timer after(Millis delay, Callback callback);
  [[nodiscard]] Timer every(Millis period, Callback callback);
  [[nodiscard]] Timer eachFrame(Callback callback);

  // Runs everything due up to now + ms, in order, moving the clock to each entry's due time.
  void advance(Millis ms);
  // Advances to the n-th next frame boundary.
  void advanceFrames(int n);
  // Runs everything already due, including 0 ms delays scheduled meanwhile.
  void runDue();
  // When the next entry is due, if any.
  std::optional<Millis> nextDue() const;
  // Called after every callback, while nothing is running (used to release removed elements).
  void setAfterEach(Callback hook) {
    afterEach_ = std::move(hook);
  }

  bool isActive(std::uint64_t id) const {
    return entries_.count(id) != 0;
  }
  void cancel(std::uint64_t id);

 private:
  enum class Kind { Once, Repeat, Frame };
  struct Entry {
    Kind kind;
    Millis period;
    Callback callback;
    std::pair<Millis, std::uint64_t> slot;  // key in queue_, for Once and Repeat
  };
  using Slot = std::pair<Millis, std::uint64_t>;

  std::uint64_t add(Kind kind, Millis due, Millis period, Callback callback);
  void queue(std::uint64_t id, Millis due);
  void ensureFrameQueued();
  void runFrame();
  bool runNext(Millis limit);

  Millis now_ = 0;
  std::uint64_t nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::map<Slot, std::uint64_t> queue_;  // (due, seq) -> entry id; id 0 is the frame tick
  std::vector<std::uint64_t> frameCallbacks_;
  bool frameQueued_ = false;
  Callback afterEach_;
};

}  // namespace engine

// A room in an arena of its own: built afresh, played, saved and put back by its bytes. A room
// saved here can only be put back here (its pointers are to this arena); what a call gives back
// is copied out of the arena, so it outlives the room's next restore.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "winnable/RoomArena.h"
#include "winnable/RoomProbe.h"

namespace winnable {

// A snapshot by two independent 64-bit hashes: a collision among a million states is far less
// likely than a fault of the machine.
struct SnapshotKey {
  std::uint64_t a = 0, b = 0;
  bool operator==(const SnapshotKey&) const = default;
};
SnapshotKey keyOf(const std::string& snapshot);

class RoomSlot {
 public:
  using Saved = RoomArena::Saved;

  explicit RoomSlot(const RoomSource& source) : source_(source) {}
  RoomSlot(const RoomSlot&) = delete;
  RoomSlot& operator=(const RoomSlot&) = delete;
  // The room is never taken down: its memory is simply forgotten.

  // A room built afresh; the one before is forgotten.
  void build();
  std::shared_ptr<const Saved> save();
  // A saved room no longer needed: its memory is reused for the next one saved (rooms are saved
  // by the million, and memory asked for afresh is slow to touch).
  void recycle(std::shared_ptr<const Saved>&& saved);
  // The room saved to be put back again and again (one at a time: the next call replaces it).
  void keep() {
    arena_.saveInto(kept_);
  }
  void putBackKept() {
    arena_.restore(kept_);
  }
  // Puts back a room this slot saved, exactly as it was.
  void restore(const Saved& saved);
  bool saves(const Saved& saved) const {
    return saved.from == &arena_;
  }

  // What a new state records of the room.
  struct Observation {
    std::string scene;
    std::vector<std::string> had;
    bool won = false;
  };
  Observation observe();
  // The key of the room's snapshot (the text itself stays in the arena).
  SnapshotKey snapshotKey();
  std::vector<PlayerAction> actions();
  // Runs script lines; the runner's message if one could not be run.
  std::optional<std::string> run(const std::vector<std::string>& lines);

 private:
  // Calls into the room with the arena in use, and copies what it gives back onto the heap.
  template <class F>
  auto call(F&& f) {
    using Result = std::invoke_result_t<F, RoomProbe&>;
    std::unique_ptr<Result> inside;
    {
      const ArenaUse use(&arena_);
      inside = std::make_unique<Result>(f(*probe_));
    }
    Result out = *inside;
    // Its blocks go back to the arena they came from.
    inside.reset();
    return out;
  }

  const RoomSource& source_;
  RoomArena arena_;
  Saved kept_;
  std::vector<std::shared_ptr<Saved>> spare_;
  std::shared_ptr<const Saved> reference_;
  int savesSinceReference_ = 0;
  RoomProbe* probe_ = nullptr;
};

}  // namespace winnable

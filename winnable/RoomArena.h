// A region of memory a room lives in whole, so that the room can be saved and brought back by
// copying bytes: the game's objects hold pointers to each other and to their handlers, so they
// cannot be copied one by one, but a copy of all the memory they live in, put back at the same
// address, is the same room again, to its last pending timer and random draw.
//
// While an arena is in use on a thread (ArenaUse), every `new` of that thread takes its memory
// from the arena; a `delete` gives memory back to the arena it came from. The allocator's own
// bookkeeping lives in the region too, so a copy carries it along.
//
// What a room may not do, so that putting its bytes back is sound: keep memory outside its arena
// (or a file, or a count shared with the rest of the program) that it changes. The room's
// services record into its own memory; a table a level builds once for all its rooms is built
// before any arena is in use (the first room of an exploration is built outside one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace winnable {

class RoomArena {
 public:
  // The region is reserved, not committed: only the pages a room touches take memory.
  static constexpr std::size_t kReserved = std::size_t{256} << 20;

  RoomArena();
  ~RoomArena();
  RoomArena(const RoomArena&) = delete;
  RoomArena& operator=(const RoomArena&) = delete;

  void* allocate(std::size_t size, std::size_t align);
  // Forgets everything allocated: what lived here is gone without its destructors running.
  void clear();

  // The bytes in use, to be put back into this same arena (the pointers in them are to it):
  // whole, or as the places where they differ from a whole copy saved earlier, which rooms of
  // one level mostly agree with (a tenth to a third of a room's bytes differ).
  struct Saved {
    const RoomArena* from = nullptr;
    std::shared_ptr<const Saved> reference;  // none: `bytes` holds them whole
    std::size_t size = 0;
    std::vector<std::uint32_t> places;  // offset and length of each place that differs
    std::vector<std::byte> bytes;
    std::size_t memory() const {
      return bytes.capacity() + places.capacity() * sizeof(std::uint32_t);
    }
  };
  std::shared_ptr<const Saved> save() const;
  // The same into a copy kept for reuse, without asking for new memory when it has room; with a
  // reference (saved whole, by this arena), only where the bytes differ from it.
  void saveInto(Saved& saved, std::shared_ptr<const Saved> reference = nullptr) const;
  void restore(const Saved& saved);
  std::size_t bytesInUse() const;

  bool owns(const void* p) const {
    return p >= base_ && p < base_ + kReserved;
  }

 private:
  std::byte* base_ = nullptr;
};

// Makes the thread's `new` take its memory from the arena until the end of the scope (or, with
// nullptr, from the heap again); scopes nest.
class ArenaUse {
 public:
  explicit ArenaUse(RoomArena* arena);
  ~ArenaUse();
  ArenaUse(const ArenaUse&) = delete;
  ArenaUse& operator=(const ArenaUse&) = delete;

 private:
  RoomArena* previous_;
};

}  // namespace winnable

#include "winnable/RoomArena.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace winnable {
namespace {

// Every arena is a slot of one reservation, so that `delete` tells arena memory from the heap's
// by one comparison.
constexpr std::size_t kSlots = 64;
// Set once, before the first arena; read by every `delete` of every thread.
std::atomic<std::byte*> gRegion{nullptr};
std::atomic<std::uint64_t> gSlotsTaken{0};

[[noreturn]] void fail(const char* what) {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

std::byte* region() {
  static std::once_flag once;
  std::call_once(once, [] {
    void* p = ::mmap(nullptr, kSlots * RoomArena::kReserved, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) fail("keyhole: could not reserve memory for the checker's rooms");
    gRegion.store(static_cast<std::byte*>(p), std::memory_order_release);
  });
  return gRegion.load(std::memory_order_acquire);
}

bool inRegion(const void* p) {
  const auto* b = static_cast<const std::byte*>(p);
  const std::byte* r = gRegion.load(std::memory_order_acquire);
  return r != nullptr && b >= r && b < r + kSlots * RoomArena::kReserved;
}

thread_local RoomArena* tCurrent = nullptr;

// Blocks of 16 to 1024 bytes in steps of 16, then powers of two; each block starts with a
// 16-byte prefix naming its class, and a free block holds the offset of the next free one.
constexpr std::size_t kSmallClasses = 64;
constexpr std::size_t kClasses = kSmallClasses + 20;
constexpr std::size_t kPrefix = 16;

std::size_t classOf(std::size_t size) {
  if (size <= 1024) return size == 0 ? 0 : (size - 1) / 16;
  std::size_t c = kSmallClasses, cap = 2048;
  while (cap < size) {
    cap *= 2;
    ++c;
  }
  if (c >= kClasses) fail("keyhole: a checker's room asked for a block beyond its arena");
  return c;
}

std::size_t classSize(std::size_t c) {
  return c < kSmallClasses ? (c + 1) * 16 : std::size_t{2048} << (c - kSmallClasses);
}

struct Prefix {
  std::uint32_t cls;
  std::uint32_t back;  // from the block's start to the prefix, for an over-aligned block
};

struct ArenaHeader {
  std::size_t used;  // bytes from the arena's start, this header included
  std::uint64_t free[kClasses];
};

ArenaHeader& headerOf(std::byte* base) {
  return *reinterpret_cast<ArenaHeader*>(base);
}

// Gives a block back to the free list of the arena at `base`, which it came from.
void releaseAt(std::byte* base, void* p) {
  auto* payload = static_cast<std::byte*>(p);
  Prefix prefix;
  std::memcpy(&prefix, payload - kPrefix, sizeof prefix);
  std::byte* block = payload - kPrefix - prefix.back;
  if (prefix.back != 0) std::memcpy(block, &prefix, sizeof prefix);
  ArenaHeader& h = headerOf(base);
  std::memcpy(block + kPrefix, &h.free[prefix.cls], sizeof(std::uint64_t));
  h.free[prefix.cls] = static_cast<std::uint64_t>(block - base);
}

}  // namespace

RoomArena::RoomArena() {
  std::byte* r = region();
  std::uint64_t taken = gSlotsTaken.load();
  std::size_t slot = 0;
  do {
    for (slot = 0; slot < kSlots && (taken & (std::uint64_t{1} << slot)) != 0; ++slot) {
    }
    if (slot == kSlots) fail("keyhole: the checker explores on at most 64 rooms at once");
  } while (!gSlotsTaken.compare_exchange_weak(taken, taken | (std::uint64_t{1} << slot)));
  base_ = r + slot * kReserved;
  clear();
}

RoomArena::~RoomArena() {
  // The pages go back to the system; the slot is free for another arena.
  ::madvise(base_, bytesInUse(), MADV_DONTNEED);
  const auto slot = static_cast<std::size_t>((base_ - region()) / kReserved);
  gSlotsTaken.fetch_and(~(std::uint64_t{1} << slot));
}

void RoomArena::clear() {
  ArenaHeader& h = headerOf(base_);
  std::memset(&h, 0, sizeof h);
  h.used = (sizeof(ArenaHeader) + 15) / 16 * 16;
}

std::size_t RoomArena::bytesInUse() const {
  return headerOf(base_).used;
}

void* RoomArena::allocate(std::size_t size, std::size_t align) {
  const std::size_t extra = align > 16 ? align : 0;
  const std::size_t cls = classOf(size + extra);
  ArenaHeader& h = headerOf(base_);
  std::byte* block = nullptr;
  if (h.free[cls] != 0) {
    block = base_ + h.free[cls];
    std::memcpy(&h.free[cls], block + kPrefix, sizeof(std::uint64_t));
  } else {
    const std::size_t total = kPrefix + classSize(cls);
    if (h.used + total > kReserved) fail("keyhole: a checker's room outgrew its arena");
    block = base_ + h.used;
    h.used += total;
  }
  std::byte* payload = block + kPrefix;
  if (extra != 0) {
    const auto at = reinterpret_cast<std::uintptr_t>(payload);
    payload = reinterpret_cast<std::byte*>((at + align - 1) / align * align);
  }
  const Prefix prefix{static_cast<std::uint32_t>(cls),
                      static_cast<std::uint32_t>(payload - kPrefix - block)};
  std::memcpy(payload - kPrefix, &prefix, sizeof prefix);
  return payload;
}

std::shared_ptr<const RoomArena::Saved> RoomArena::save() const {
  const ArenaUse heap(nullptr);
  auto saved = std::make_shared<Saved>();
  saveInto(*saved);
  return saved;
}

void RoomArena::saveInto(Saved& saved, std::shared_ptr<const Saved> reference) const {
  const ArenaUse heap(nullptr);
  saved.from = this;
  saved.size = bytesInUse();
  saved.places.clear();
  saved.bytes.clear();
  saved.reference = std::move(reference);
  if (saved.reference == nullptr) {
    saved.bytes.assign(base_, base_ + saved.size);
    return;
  }
  // Compared a word at a time; places closer than a few words apart are taken as one.
  constexpr std::size_t kWord = 8, kJoin = 4;
  const std::byte* ref = saved.reference->bytes.data();
  const std::size_t common = std::min(saved.size, saved.reference->size) / kWord * kWord;
  auto differs = [&](std::size_t at) {
    std::uint64_t a, b;
    std::memcpy(&a, base_ + at, kWord);
    std::memcpy(&b, ref + at, kWord);
    return a != b;
  };
  auto add = [&](std::size_t from, std::size_t to) {
    saved.places.push_back(static_cast<std::uint32_t>(from));
    saved.places.push_back(static_cast<std::uint32_t>(to - from));
    saved.bytes.insert(saved.bytes.end(), base_ + from, base_ + to);
  };
  // Blocks that agree are passed over whole, the rest word by word.
  constexpr std::size_t kBlock = 64;
  std::size_t at = 0;
  while (at < common) {
    if (at % kBlock == 0 && at + kBlock <= common &&
        std::memcmp(base_ + at, ref + at, kBlock) == 0) {
      at += kBlock;
      continue;
    }
    if (!differs(at)) {
      at += kWord;
      continue;
    }
    const std::size_t from = at;
    std::size_t same = 0;
    for (at += kWord; at < common && same < kJoin; at += kWord) same = differs(at) ? 0 : same + 1;
    add(from, at - same * kWord);
  }
  if (common < saved.size) add(common, saved.size);
}

void RoomArena::restore(const Saved& saved) {
  if (saved.from != this) fail("keyhole: a room's bytes were put back into another arena");
  if (saved.reference == nullptr) {
    std::memcpy(base_, saved.bytes.data(), saved.size);
    return;
  }
  std::memcpy(base_, saved.reference->bytes.data(), std::min(saved.size, saved.reference->size));
  const std::byte* from = saved.bytes.data();
  for (std::size_t k = 0; k < saved.places.size(); k += 2) {
    std::memcpy(base_ + saved.places[k], from, saved.places[k + 1]);
    from += saved.places[k + 1];
  }
}

ArenaUse::ArenaUse(RoomArena* arena) : previous_(tCurrent) {
  tCurrent = arena;
}

ArenaUse::~ArenaUse() {
  tCurrent = previous_;
}

namespace {

// Memory for `new`: from the thread's arena while one is in use, else from the heap.
void* take(std::size_t size, std::size_t align) {
  if (tCurrent != nullptr) return tCurrent->allocate(size, align);
  if (size == 0) size = 1;
  void* p = align > alignof(std::max_align_t)
                ? std::aligned_alloc(align, (size + align - 1) / align * align)
                : std::malloc(size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void* takeNoThrow(std::size_t size, std::size_t align) noexcept {
  try {
    return take(size, align);
  } catch (...) {
    return nullptr;
  }
}

// A block goes back where it came from: the arena whose slot holds it, whichever is in use now.
void give(void* p) noexcept {
  if (p == nullptr) return;
  if (inRegion(p)) {
    std::byte* r = gRegion.load(std::memory_order_acquire);
    const auto offset = static_cast<std::size_t>(static_cast<std::byte*>(p) - r);
    releaseAt(r + offset / RoomArena::kReserved * RoomArena::kReserved, p);
    return;
  }
  std::free(p);
}

constexpr std::size_t kPlain = alignof(std::max_align_t);

}  // namespace
}  // namespace winnable

// The program's `new` and `delete`, replaced so that a room's memory can live in its arena.
void* operator new(std::size_t n) {
  return winnable::take(n, winnable::kPlain);
}
void* operator new[](std::size_t n) {
  return winnable::take(n, winnable::kPlain);
}
void* operator new(std::size_t n, std::align_val_t a) {
  return winnable::take(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a) {
  return winnable::take(n, static_cast<std::size_t>(a));
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return winnable::takeNoThrow(n, winnable::kPlain);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return winnable::takeNoThrow(n, winnable::kPlain);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return winnable::takeNoThrow(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return winnable::takeNoThrow(n, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept {
  winnable::give(p);
}
void operator delete[](void* p) noexcept {
  winnable::give(p);
}
void operator delete(void* p, std::size_t) noexcept {
  winnable::give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  winnable::give(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  winnable::give(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  winnable::give(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  winnable::give(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  winnable::give(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  winnable::give(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  winnable::give(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  winnable::give(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  winnable::give(p);
}

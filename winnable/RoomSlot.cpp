#include "winnable/RoomSlot.h"

#include <cstring>
#include <functional>
#include <set>

namespace winnable {

void RoomSlot::build() {
  arena_.clear();
  const ArenaUse use(&arena_);
  probe_ = new RoomProbe(source_);
}

std::shared_ptr<const RoomSlot::Saved> RoomSlot::save() {
  // Saved as where it differs from a room saved whole, taken afresh now and then so that it
  // stays close to the rooms of the states being explored.
  constexpr int kSavesPerReference = 200;
  if (reference_ == nullptr || ++savesSinceReference_ >= kSavesPerReference) {
    reference_ = arena_.save();
    savesSinceReference_ = 0;
    return reference_;
  }
  std::shared_ptr<Saved> saved;
  if (spare_.empty()) {
    saved = std::make_shared<Saved>();
  } else {
    saved = std::move(spare_.back());
    spare_.pop_back();
  }
  arena_.saveInto(*saved, reference_);
  return saved;
}

void RoomSlot::recycle(std::shared_ptr<const Saved>&& saved) {
  constexpr std::size_t kSpares = 64;
  if (saved == nullptr || !saves(*saved) || saved.use_count() != 1 || spare_.size() >= kSpares) {
    saved.reset();
    return;
  }
  spare_.push_back(std::const_pointer_cast<Saved>(std::move(saved)));
}

void RoomSlot::restore(const Saved& saved) {
  arena_.restore(saved);
}

RoomSlot::Observation RoomSlot::observe() {
  return call([](RoomProbe& p) {
    const std::set<std::string> had = p.had();
    return Observation{p.room().scene(), {had.begin(), had.end()}, p.exitReached()};
  });
}

SnapshotKey keyOf(const std::string& snapshot) {
  // A second hash of another kind beside the library's: a word at a time, multiplied and mixed.
  std::uint64_t h = 0x243f6a8885a308d3ULL ^ snapshot.size();
  std::size_t at = 0;
  for (; at + 8 <= snapshot.size(); at += 8) {
    std::uint64_t w;
    std::memcpy(&w, snapshot.data() + at, 8);
    h = (h ^ w) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 29;
  }
  for (; at < snapshot.size(); ++at) {
    h = (h ^ static_cast<unsigned char>(snapshot[at])) * 0x100000001b3ULL;
  }
  h ^= h >> 32;
  return {std::hash<std::string>{}(snapshot), h * 0xd6e8feb86659fd93ULL};
}

SnapshotKey RoomSlot::snapshotKey() {
  return call([](RoomProbe& p) { return keyOf(p.snapshot()); });
}

std::vector<PlayerAction> RoomSlot::actions() {
  return call([](RoomProbe& p) { return p.actions(); });
}

std::optional<std::string> RoomSlot::run(const std::vector<std::string>& lines) {
  return call([&lines](RoomProbe& p) -> std::optional<std::string> {
    std::string error;
    if (p.run(lines, &error)) return std::nullopt;
    return error;
  });
}

}  // namespace winnable

#include "winnable/RoomSlot.h"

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
  constexpr int kSavesPerReference = 1000;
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
    return Observation{p.snapshot(), p.room().scene(), {had.begin(), had.end()}, p.exitReached()};
  });
}

std::string RoomSlot::snapshot() {
  return call([](RoomProbe& p) { return p.snapshot(); });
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

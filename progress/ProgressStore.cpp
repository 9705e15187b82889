#include "progress/ProgressStore.h"

#include <limits>

#include "i18n/Languages.h"

namespace progress {
namespace {

std::string slotKey(const char* prefix, int slot) {
  return prefix + std::to_string(slot);
}

bool fitsInt(long long v) {
  return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

ProgressStore::ProgressStore(engine::KeyValueStore& store) : record_(store.open(kRecordName)) {}

std::optional<long long> ProgressStore::integer(const std::string& key) const {
  const auto v = record_->get(key);
  if (!v) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
  if (const auto* d = std::get_if<double>(&*v); d != nullptr && *d == static_cast<long long>(*d)) {
    return static_cast<long long>(*d);
  }
  return std::nullopt;
}

std::optional<double> ProgressStore::number(const std::string& key) const {
  const auto v = record_->get(key);
  if (!v) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return static_cast<double>(*i);
  if (const auto* d = std::get_if<double>(&*v)) return *d;
  return std::nullopt;
}

void ProgressStore::restore(Progress& p) const {
  if (auto v = integer("strloc"); v && i18n::isLanguageNumber(*v)) p.strloc = static_cast<int>(*v);
  if (auto v = record_->get("loc1")) {
    if (const auto* s = std::get_if<std::string>(&*v)) p.loc1 = *s;
  }
  if (auto v = integer("loc2"); v && fitsInt(*v)) p.loc2 = static_cast<int>(*v);
  if (auto v = number("selectCnt")) p.selectCnt = *v;
  final_refresh(p);
}

void ProgressStore::final_refresh(Progress& p) const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (auto v = integer(slotKey("gameScore", slot)); v && fitsInt(*v)) {
      p.gameScore[slot] = static_cast<int>(*v);
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (auto v = integer(slotKey("timeCount", slot)); v && fitsInt(*v)) {
      p.timeCount[slot] = static_cast<int>(*v);
    }
  }
}

void ProgressStore::loadcook(const Progress& p) {
  record_->set("strloc", std::int64_t{p.strloc});
  if (p.loc1) record_->set("loc1", *p.loc1);
  if (p.loc2) record_->set("loc2", std::int64_t{*p.loc2});
  record_->commit();
}

void ProgressStore::incFunc(Progress& p, int lev) {
  if (p.selectCnt < 7) {
    if (auto v = number("selectCnt")) p.selectCnt = *v;
    if (p.selectCnt < lev + 1) p.selectCnt = lev + 1;
    record_->set("selectCnt", p.selectCnt == static_cast<std::int64_t>(p.selectCnt)
                                  ? engine::StoredValue{static_cast<std::int64_t>(p.selectCnt)}
                                  : engine::StoredValue{p.selectCnt});
  }
  std::array<bool, kSlots + 1> scored{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (p.gameScore[slot] <= 0) continue;
    scored[slot] = true;
    const auto key = slotKey("gameScore", slot);
    if (auto v = integer(key); v && fitsInt(*v)) p.gameScore[slot] = static_cast<int>(*v);
    record_->set(key, std::int64_t{p.gameScore[slot]});
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    // A time is recorded only with its level's score, so the two always belong together.
    if (p.timeCount[slot] <= 0 || !scored[slot]) continue;
    const auto key = slotKey("timeCount", slot);
    if (auto v = integer(key); v && fitsInt(*v)) p.timeCount[slot] = static_cast<int>(*v);
    record_->set(key, std::int64_t{p.timeCount[slot]});
  }
  record_->commit();
}

}  // namespace progress

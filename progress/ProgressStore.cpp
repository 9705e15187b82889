/*
 * Moves progress between the Progress fields and one key-value record that stays open as long as
 * the store. Values read back pass a kind and range check first, and one that fails counts as
 * absent, so the field keeps what it had. Both save paths set their keys first and commit once at
 * the end. The level-end path also reads the record before writing, so recorded results win over
 * newly played ones.
 */
#include "progress/ProgressStore.h"

#include <cmath>
#include <string_view>

#include "i18n/Languages.h"

namespace progress {
namespace {

std::string slotKey(const char* prefix, int slot) {
  return prefix + std::to_string(slot);
}

// What a stored value of each slot key may be; anything else keeps the field's default.
constexpr long long kMaxStoredScore = kMaxScore;
constexpr long long kMaxStoredTime = kMaxSeconds;
constexpr double kMaxSelectCnt = 1000;

// Both limits fit in an int, so slotValue can narrow a value that passes without losing anything.
bool inRange(long long v, long long most) {
  return v >= 0 && v <= most;
}

}  // namespace

ProgressStore::ProgressStore(engine::KeyValueStore& store) : record_(store.open(kRecordName)) {}

std::optional<long long> ProgressStore::integer(const std::string& key) const {
  const auto v = record_->get(key);
  if (!v) return std::nullopt;
  if (const auto* i = std::get_if<std::int64_t>(&*v)) return *i;
  // A whole number stored as 3.0 counts; the range test comes first, as casting a double beyond
  // the range of long long is undefined.
  if (const auto* d = std::get_if<double>(&*v);
      d != nullptr && std::fabs(*d) < 9.0e18 && *d == std::trunc(*d)) {
    // 9.0e18 is below 2^63, about 9.22e18, so the cast fits. NaN and infinity fail that test, and
    // 3.5 fails the whole-number one.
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

std::optional<int> ProgressStore::slotValue(const char* prefix, int slot) const {
  const auto v = integer(slotKey(prefix, slot));
  const long long most = std::string_view(prefix) == "gameScore" ? kMaxStoredScore : kMaxStoredTime;
  if (!v || !inRange(*v, most)) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<double> ProgressStore::selectCnt() const {
  const auto v = number("selectCnt");
  // Written as a negated range so that NaN, for which every comparison is false, is rejected as
  // well.
  if (!v || !(*v >= 0 && *v <= kMaxSelectCnt)) return std::nullopt;
  return v;
}

void ProgressStore::restore(Progress& p) const {
  if (auto v = integer("strloc"); v && i18n::isLanguageNumber(*v)) p.strloc = static_cast<int>(*v);
  if (auto v = record_->get("loc1")) {
    if (const auto* s = std::get_if<std::string>(&*v); s != nullptr && s->size() <= kMaxNameBytes) {
      p.loc1 = *s;
    }
  }
  // loc2 is a state of the flag picture, which has one state per language.
  if (auto v = integer("loc2"); v && i18n::isLanguageNumber(*v)) p.loc2 = static_cast<int>(*v);
  if (auto v = selectCnt()) p.selectCnt = *v;
  restoreScoresAndTimes(p);
}

void ProgressStore::restoreScoresAndTimes(Progress& p) const {
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (auto v = slotValue("gameScore", slot)) p.gameScore[slot] = *v;
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (auto v = slotValue("timeCount", slot)) p.timeCount[slot] = *v;
  }
}

void ProgressStore::saveLanguage(const Progress& p) {
  record_->set("strloc", std::int64_t{p.strloc});
  // An empty optional writes nothing, so a name or flag number already in the record stays there.
  if (p.loc1) record_->set("loc1", *p.loc1);
  if (p.loc2) record_->set("loc2", std::int64_t{*p.loc2});
  record_->commit();
}

void ProgressStore::recordLevelEnd(Progress& p, int level) {
  if (p.selectCnt < 7) {
    // Starting from the recorded counter means replaying an early level cannot lower it: with 5
    // recorded, ending level 2 leaves 5, while ending level 5 raises it to 6.
    if (auto v = selectCnt()) p.selectCnt = *v;
    if (p.selectCnt < level + 1) p.selectCnt = level + 1;
    // Whole values are stored as integers, 4.0 as 4, and a fraction such as 3.5 stays a double;
    // number reads both.
    record_->set("selectCnt", p.selectCnt == static_cast<std::int64_t>(p.selectCnt)
                                  ? engine::StoredValue{static_cast<std::int64_t>(p.selectCnt)}
                                  : engine::StoredValue{p.selectCnt});
  }
  std::array<bool, kSlots + 1> scored{};
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (p.gameScore[slot] <= 0) continue;
    scored[slot] = true;
    // The recorded score replaces the field too: with 714285 recorded, a replay worth 500000 puts
    // 714285 back in memory and in the record.
    if (auto v = slotValue("gameScore", slot)) p.gameScore[slot] = *v;
    record_->set(slotKey("gameScore", slot), std::int64_t{p.gameScore[slot]});
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    // A time is recorded only with its level's score, so the two always belong together.
    if (p.timeCount[slot] <= 0 || !scored[slot]) continue;
    if (auto v = slotValue("timeCount", slot)) p.timeCount[slot] = *v;
    record_->set(slotKey("timeCount", slot), std::int64_t{p.timeCount[slot]});
  }
  record_->commit();
}

}  // namespace progress

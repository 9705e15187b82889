// The record "Rirov": what the game keeps between runs, and the rules for writing it.
#pragma once

#include <memory>

#include "engine/services/KeyValueStore.h"
#include "progress/Progress.h"

namespace progress {

class ProgressStore {
 public:
  static constexpr const char* kRecordName = "Rirov";

  // Opens the record (a broken one is set aside by the store and starts empty).
  explicit ProgressStore(engine::KeyValueStore& store);

  // Copies every value the record holds into the fields, in the order strloc, loc1, loc2,
  // selectCnt, gameScore1..7, timeCount1..7. A value of the wrong kind or out of its range is
  // ignored and the field keeps its default: a language or flag number outside 1..33, a name
  // longer than kMaxNameBytes, a negative score or time, a score above kMaxScore, a selectCnt
  // outside 0..1000.
  void restore(Progress& p) const;
  // Writes strloc, loc1, loc2 and commits.
  void saveLanguage(const Progress& p);
  // Records progress at the end of level `level`: the first positive score and time of a slot stay
  // for good. A slot's time is written only together with a positive score.
  void recordLevelEnd(Progress& p, int level);
  // Brings back the recorded scores and times; nothing is written.
  void restoreScoresAndTimes(Progress& p) const;

 private:
  std::optional<long long> integer(const std::string& key) const;
  std::optional<double> number(const std::string& key) const;
  // A slot's stored score or time, if it is in range.
  std::optional<int> slotValue(const char* prefix, int slot) const;
  std::optional<double> selectCnt() const;

  std::unique_ptr<engine::KeyValueRecord> record_;
};

}  // namespace progress

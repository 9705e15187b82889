/*
 * Checks how ProgressStore moves a Progress to and from a key-value record, with a map in memory
 * in place of files. recordLevelEnd() may also change the Progress it is given: a slot that
 * already has a recorded result gets that result back. Tests read the outcome through
 * MemoryStore::text(), which sees committed values only, and test restore() by planting
 * committedValues before the ProgressStore is built.
 */
#include <gtest/gtest.h>

#include <map>

#include "progress/ProgressStore.h"

namespace progress {
namespace {

// A store in memory that counts commits.
class MemoryStore : public engine::KeyValueStore {
 public:
  // Works on its own copy of the values, which reach the store only in commit(). It holds a
  // reference to the store, so the store must outlive it.
  struct Record : engine::KeyValueRecord {
    explicit Record(MemoryStore& s) : store(s) {}
    std::optional<engine::StoredValue> get(const std::string& key) const override {
      auto it = values.find(key);
      return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void set(const std::string& key, engine::StoredValue v) override {
      values[key] = std::move(v);
    }
    bool commit() override {
      // Replaces the whole map, so keys committed through another record after this one was opened
      // would be lost.
      store.committedValues = values;
      ++store.commits;
      return true;
    }
    MemoryStore& store;
    std::map<std::string, engine::StoredValue> values;
  };
  // The name is ignored: open() and committed() work on one shared map whatever record is asked
  // for.
  std::unique_ptr<engine::KeyValueRecord> open(const std::string&) override {
    auto r = std::make_unique<Record>(*this);
    r->values = committedValues;
    return r;
  }
  std::optional<engine::StoredValue> committed(const std::string&,
                                               const std::string& key) const override {
    auto it = committedValues.find(key);
    return it == committedValues.end() ? std::nullopt : std::optional(it->second);
  }
  std::string text(const std::string& key) const {
    auto v = committed("Rirov", key);
    return v ? engine::toText(*v) : "absent";
  }
  std::map<std::string, engine::StoredValue> committedValues;
  int commits = 0;
};

TEST(ProgressStore, FirstPositiveResultOfASlotStaysForGood) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  p.timeCount[1] = 60;
  p.gameScore[1] = 83333;
  store.recordLevelEnd(p, 1);
  EXPECT_EQ(memory.text("gameScore1"), "83333");
  EXPECT_EQ(memory.text("timeCount1"), "60");
  EXPECT_EQ(memory.text("selectCnt"), "3");
  // A later, better result of the same level is dropped, and the fields fall back to the record.
  p.timeCount[1] = 30;
  p.gameScore[1] = 166666;
  store.recordLevelEnd(p, 1);
  EXPECT_EQ(memory.text("gameScore1"), "83333");
  EXPECT_EQ(p.gameScore[1], 83333);
  EXPECT_EQ(p.timeCount[1], 60);
  // The second level end commits too, although its result is dropped.
  EXPECT_EQ(memory.commits, 2);
}

TEST(ProgressStore, APartialTimeOfAnUnfinishedLevelIsNeverRecorded) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  p.timeCount[3] = 20;  // level 3 played for a while, not finished
  p.timeCount[2] = 45;
  p.gameScore[2] = 111111;
  store.recordLevelEnd(p, 2);
  EXPECT_EQ(memory.text("timeCount3"), "absent");
  EXPECT_EQ(memory.text("timeCount2"), "45");
  // The unrecorded time stays in memory, unlike the fields of a slot with a record, which are
  // reset to that record.
  EXPECT_EQ(p.timeCount[3], 20);
}

TEST(ProgressStore, ALevelEndedBeforeItsFirstSecondRecordsNothingForItsSlot) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  p.timeCount[2] = 0;
  p.gameScore[2] = 0;
  store.recordLevelEnd(p, 2);
  EXPECT_EQ(memory.text("gameScore2"), "absent");
  EXPECT_EQ(memory.text("timeCount2"), "absent");
  // Reading 3 rather than absent shows that the count was still committed, though the slot had
  // nothing to record.
  EXPECT_EQ(memory.text("selectCnt"), "3");
}

TEST(ProgressStore, AResultInMemoryIsWrittenByTheNextEndOfAnyLevel) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  p.gameScore[3] = 27777;
  p.timeCount[3] = 180;
  // Level 1 has no result of its own here. Slot 3 is written because it holds a positive score,
  // 5000000 / 180 = 27777.
  store.recordLevelEnd(p, 1);
  EXPECT_EQ(memory.text("gameScore3"), "27777");
  EXPECT_EQ(memory.text("timeCount3"), "180");
}

TEST(ProgressStore, SelectCountRisesToTheNextLevelAndStopsAtSeven) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  store.recordLevelEnd(p, 3);
  EXPECT_EQ(memory.text("selectCnt"), "4");
  memory.committedValues["selectCnt"] = std::int64_t{7};
  // A new store is built after the 7 is planted, because a record opened earlier keeps its own
  // copy and would not see it. The end of level 3 gave 4 above, so the restored 7 has to win over
  // that.
  ProgressStore again(memory);
  Progress q;
  again.restore(q);
  EXPECT_EQ(q.selectCnt, 7);
  again.recordLevelEnd(q, 3);
  EXPECT_EQ(memory.text("selectCnt"), "7");
}

// Each case plants one bad value and expects the fields checked below to keep their defaults. The
// list mixes wrong kinds, such as text for a time, with numbers out of range, such as 5000001, one
// above the score for a single second. The range of 1e300 has to be tested before any conversion,
// because converting a double that does not fit the integer type is undefined behaviour.
TEST(ProgressStore, RestoreIgnoresValuesOfTheWrongKindOrOutOfRange) {
  struct Case {
    const char* key;
    engine::StoredValue value;
  };
  const Case cases[] = {{"strloc", std::int64_t{0}},
                        {"strloc", std::int64_t{34}},
                        {"strloc", std::string("7")},
                        {"loc1", std::int64_t{5}},
                        {"loc2", std::string("x")},
                        {"selectCnt", true},
                        {"gameScore2", 2.5},
                        {"timeCount2", std::string("60")},
                        {"gameScore2", std::int64_t{1} << 40},
                        {"gameScore2", 1e300},
                        {"gameScore2", std::int64_t{-1}},
                        {"gameScore2", std::int64_t{5000001}},
                        {"timeCount2", std::int64_t{-5}},
                        {"loc2", std::int64_t{34}},
                        {"loc1", std::string(65, 'x')},
                        {"selectCnt", -3.0},
                        {"selectCnt", 1e300}};
  for (const auto& c : cases) {
    MemoryStore memory;
    memory.committedValues[c.key] = c.value;
    ProgressStore store(memory);
    Progress p;
    store.restore(p);
    EXPECT_EQ(p.strloc, 1) << c.key;
    EXPECT_FALSE(p.loc1) << c.key;
    EXPECT_FALSE(p.loc2) << c.key;
    EXPECT_EQ(p.selectCnt, 3) << c.key;
    EXPECT_EQ(p.gameScore[2], 0) << c.key;
    EXPECT_EQ(p.timeCount[2], 0) << c.key;
  }
}

TEST(ProgressStore, LoadcookWritesTheLanguageAndCommits) {
  MemoryStore memory;
  ProgressStore store(memory);
  Progress p;
  p.strloc = 7;
  p.loc1 = "日本語";
  p.loc2 = 7;
  store.saveLanguage(p);
  EXPECT_EQ(memory.text("strloc"), "7");
  EXPECT_EQ(memory.text("loc1"), "日本語");
  Progress q;
  // Restoring through a second store covers the round trip, since it can read only what was
  // committed.
  ProgressStore(memory).restore(q);
  EXPECT_EQ(q.strloc, 7);
  EXPECT_EQ(*q.loc2, 7);
}

}  // namespace
}  // namespace progress

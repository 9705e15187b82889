/*
 * Checks on a real temporary folder that committed values can be read back by a store opened
 * later: after a plain reopen, damaged JSON, a leftover temporary file, a failed save and a killed
 * writer. Tests plant file text with write() or go through set() and commit(), then look at the
 * outcome through a record, committed() or files(). Several records come from a temporary
 * FileKeyValueStore, so a record has to keep working after the store that opened it is gone.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/FileKeyValueStore.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// SetUp() clears the folder but does not create it, so a test that commits without calling write()
// first also relies on the store to create it.
class FileKeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("keyhole-kv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
  }
  void write(const std::string& file, const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / file) << text;
  }
  // Needs dir to exist, since the iterator throws on a missing folder. Directory order is
  // unspecified, so the names are sorted, and the lock file is left out to let tests compare with
  // a fixed list.
  std::vector<std::string> files() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename() != "keyhole.lock") out.push_back(e.path().filename().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir;
};

TEST_F(FileKeyValueStoreTest, ValuesSurviveAReopenWithTheirKinds) {
  FileKeyValueStore store(dir);
  auto record = store.open("Rirov");
  EXPECT_FALSE(record->get("strloc"));
  record->set("strloc", std::int64_t{7});
  record->set("loc1", std::string("日本語"));
  record->set("selectCnt", 3.5);
  ASSERT_TRUE(record->commit());
  auto again = FileKeyValueStore(dir).open("Rirov");
  EXPECT_EQ(std::get<std::int64_t>(*again->get("strloc")), 7);
  EXPECT_EQ(std::get<std::string>(*again->get("loc1")), "日本語");
  EXPECT_EQ(std::get<double>(*again->get("selectCnt")), 3.5);
  EXPECT_EQ(files(), (std::vector<std::string>{"Rirov.json"}));
}

TEST_F(FileKeyValueStoreTest, UncommittedValuesAreNotStored) {
  FileKeyValueStore store(dir);
  auto record = store.open("Rirov");
  record->set("strloc", std::int64_t{2});
  EXPECT_FALSE(store.committed("Rirov", "strloc"));
  record->commit();
  EXPECT_EQ(engine::toText(*store.committed("Rirov", "strloc")), "2");
}

TEST_F(FileKeyValueStoreTest, ABrokenRecordIsSetAsideAndStartsEmpty) {
  write("Rirov.json", "{\"strloc\": 4,");
  auto record = FileKeyValueStore(dir).open("Rirov");
  EXPECT_FALSE(record->get("strloc"));
  const auto names = files();
  ASSERT_EQ(names.size(), 1u);
  // With a start of 0, rfind matches only at the beginning, so this is a prefix test that leaves
  // open what follows the dash.
  EXPECT_EQ(names[0].rfind("Rirov.json.broken-", 0), 0u) << names[0];
  std::ifstream aside(dir / names[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "{\"strloc\": 4,");
}

TEST_F(FileKeyValueStoreTest, ALeftOverTemporaryFileDoesNotHideTheLastCommit) {
  {
    auto record = FileKeyValueStore(dir).open("Rirov");
    record->set("gameScore1", std::int64_t{83333});
    record->commit();
  }
  write("Rirov.json.tmp", "{\"gameScore1\": 1");  // a commit cut short
  auto record = FileKeyValueStore(dir).open("Rirov");
  EXPECT_EQ(engine::toText(*record->get("gameScore1")), "83333");
  record->set("gameScore2", std::int64_t{5});
  ASSERT_TRUE(record->commit());
  // A successful commit also leaves no trace of the unfinished temporary file.
  EXPECT_EQ(files(), (std::vector<std::string>{"Rirov.json"}));
}

TEST_F(FileKeyValueStoreTest, KeysOfOtherKindsAreKeptButNotRead) {
  write("Rirov.json", R"({"strloc": [1, 2], "other": {"a": 1}, "loc2": 5})");
  auto record = FileKeyValueStore(dir).open("Rirov");
  EXPECT_FALSE(record->get("strloc"));
  record->set("loc2", std::int64_t{6});
  record->commit();
  std::ifstream in(dir / "Rirov.json");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("\"other\""), std::string::npos);
}

TEST_F(FileKeyValueStoreTest, AFailedSaveIsSaidOnceAndTheNextSaveWritesEverything) {
  // A plain file occupies the path of the profile folder, so nothing can be created beneath it.
  write("profile", "a file where the folder should be");
  FileKeyValueStore store(dir / "profile");
  auto record = store.open("Rirov");
  ::testing::internal::CaptureStderr();
  record->set("gameScore1", std::int64_t{83333});
  EXPECT_FALSE(record->commit());
  record->set("timeCount1", std::int64_t{60});
  EXPECT_FALSE(record->commit());
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not save"), std::string::npos) << err;
  EXPECT_EQ(err.find("could not save"), err.rfind("could not save")) << "said once: " << err;
  fs::remove(dir / "profile");
  fs::create_directories(dir / "profile");
  // Nothing is set again after the two failures, so both values must have stayed in the record.
  ASSERT_TRUE(record->commit());
  EXPECT_EQ(engine::toText(*store.committed("Rirov", "gameScore1")), "83333");
  EXPECT_EQ(engine::toText(*store.committed("Rirov", "timeCount1")), "60");
}

TEST_F(FileKeyValueStoreTest, ACommitKilledMidWayLeavesAWholeRecord) {
  {
    // This commit guarantees a value of n even if a child is killed before finishing its own first
    // commit.
    auto record = FileKeyValueStore(dir).open("Rirov");
    record->set("n", std::int64_t{0});
    record->commit();
  }
  const std::string padding(256 * 1024, 'x');  // long enough to be caught mid-write
  for (int round = 0; round < 12; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto record = FileKeyValueStore(dir).open("Rirov");
      // The loop has no exit, so the child runs until SIGKILL and does not return into the test
      // framework.
      for (std::int64_t n = 1;; ++n) {
        record->set("n", n);
        record->set("padding", padding);
        record->commit();
      }
    }
    // The delay grows from 5 ms in round 0 to 5 + 7 * 11 = 82 ms in round 11, so the kills land at
    // different points of the child's work.
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + 7 * round));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    auto record = FileKeyValueStore(dir).open("Rirov");
    ASSERT_TRUE(record->get("n")) << "round " << round;
    // A leftover temporary file is acceptable here, but a .broken- name would mean that a damaged
    // record had been found.
    for (const auto& name : files()) {
      EXPECT_EQ(name.find(".broken-"), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace platform

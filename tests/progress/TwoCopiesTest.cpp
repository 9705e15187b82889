// Two copies of the game on one profile, as two processes: the first copy's results are never
// lost to the second, which says that the saved data is in use.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/FileKeyValueStore.h"
#include "progress/LevelClock.h"
#include "progress/ProgressStore.h"

namespace progress {
namespace {

namespace fs = std::filesystem;

// One copy of the game in a child process: it opens the record, says so on `opened`, waits for a
// byte on `go`, finishes level `level` in `seconds` and saves. Its exit status is 0 if the save
// was written; its standard error goes to `errFile`.
pid_t startCopy(const fs::path& profile, int level, int seconds, int opened, int go,
                const fs::path& errFile) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(err, 2);
  platform::FileKeyValueStore files(profile);
  ProgressStore store(files);
  Progress p;
  store.restore(p);
  char byte = 1;
  if (write(opened, &byte, 1) != 1 || read(go, &byte, 1) != 1) _exit(3);
  p.timeCount[level] = seconds;
  p.gameScore[level] = scoreOf(seconds);
  store.recordLevelEnd(p, level);
  _exit(files.committed(ProgressStore::kRecordName, "gameScore" + std::to_string(level)) ? 0 : 1);
}

std::string textOf(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TwoCopies, TheSecondCopyOnAProfileSaysItIsInUseAndLosesNoResultOfTheFirst) {
  const fs::path dir =
      fs::temp_directory_path() / ("keyhole-two-copies-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  int opened[2], goFirst[2], goSecond[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(goFirst), 0);
  ASSERT_EQ(pipe(goSecond), 0);
  char byte = 0;
  // Both copies have read the record before either saves: the order that used to lose results.
  const pid_t first = startCopy(dir / "profile", 1, 60, opened[1], goFirst[0], dir / "first.err");
  ASSERT_EQ(read(opened[0], &byte, 1), 1);
  const pid_t second =
      startCopy(dir / "profile", 2, 120, opened[1], goSecond[0], dir / "second.err");
  ASSERT_EQ(read(opened[0], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(write(goFirst[1], &byte, 1), 1);
  waitpid(first, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << textOf(dir / "first.err");
  ASSERT_EQ(write(goSecond[1], &byte, 1), 1);
  waitpid(second, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the second copy does not save";

  platform::FileKeyValueStore files(dir / "profile");
  EXPECT_EQ(engine::toText(*files.committed("Rirov", "gameScore1")), "83333");
  EXPECT_EQ(engine::toText(*files.committed("Rirov", "timeCount1")), "60");
  EXPECT_FALSE(files.committed("Rirov", "gameScore2")) << "the second copy did not save";
  EXPECT_EQ(textOf(dir / "first.err"), "");
  EXPECT_NE(textOf(dir / "second.err").find("is in use by another copy of the game"),
            std::string::npos)
      << textOf(dir / "second.err");
  // Once both have ended, a copy saves again.
  EXPECT_TRUE(files.savesAllowed());
  for (int fd : {opened[0], opened[1], goFirst[0], goFirst[1], goSecond[0], goSecond[1]}) close(fd);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace progress

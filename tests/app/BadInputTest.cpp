// Bad input of every kind the game reads: saved records, layout files, language tables and
// scripts. Each case says what is fed in, the message it must give and what must come of it;
// saved data that the outcome says is untouched is compared byte for byte.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "app/Game.h"
#include "app/Main.h"
#include "engine/script/ScriptRunner.h"
#include "platform/HeadlessPlatform.h"
#include "i18n/EmbeddedTables.h"
#include "i18n/LookedUpKeys.h"
#include "i18n/TableCheck.h"

namespace app {
namespace {

namespace fs = std::filesystem;

enum class Kind {
  Record,       // `input` is the record file's text
  RecordThing,  // `input` names what stands in the record's place
  Layout,       // `input` is an edit of the shipped layouts (see editLayouts)
  Table,        // `input` is an edit of the English table's stored bytes
  Script,       // `input` is a script's text
};

enum class Outcome {
  SetAside,      // the record is moved aside as it was; defaults; the next save writes afresh
  LeftAlone,     // what stands there is not touched, not even by a save
  Ignored,       // no message: the values are ignored and the fields keep their defaults
  Compacted,     // the record is read; what is written back is small and compact
  SaveFails,     // the save says so and the game goes on
  NotFollowed,   // a file planted where the save writes is not written through
  Refused,       // the layouts stop the start with the message
  Runs,          // the game starts and plays without a crash
  TableRefused,  // the table check names the problem
  ScriptError,   // the runner stops with exit status 2 and FILE:LINE: message
};

struct BadInput {
  const char* what;
  Kind kind;
  std::string input;
  std::string message;  // expected in standard error (or the errors); empty = none at all
  Outcome outcome;
};

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

std::string chainOfSymbols(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) {
    text += "symbol Chain" + std::to_string(i) + "\n  size 1 1\n";
    if (i + 1 < n) text += "  child c Chain" + std::to_string(i + 1) + " 0 0\n";
  }
  return text;
}

const std::vector<BadInput>& cases() {
  static const std::vector<BadInput> all = {
      // Saved records.
      {"a number beyond a double", Kind::Record, R"({"gameScore1": 1e400})", "number overflow",
       Outcome::SetAside},
      {"a record cut short", Kind::Record, R"({"strloc": 4,)", "could not be read",
       Outcome::SetAside},
      {"a list, not a record", Kind::Record, "[1, 2]", "holds no record", Outcome::SetAside},
      {"a record over 1 MB", Kind::Record, R"({"pad": ")" + std::string(1100000, 'x') + R"("})",
       "larger than 1048576 bytes", Outcome::SetAside},
      {"an unknown key nested 10,000 deep", Kind::Record,
       R"({"gameScore1": 83333, "junk": )" + repeat("[", 10000) + repeat("]", 10000) + "}", "",
       Outcome::Compacted},
      {"values of the right kind out of range", Kind::Record,
       R"({"strloc": 40, "loc2": 99, "loc1": ")" + std::string(200, 'x') +
           R"(", "selectCnt": -3, "gameScore1": -1, "gameScore2": 99999999, "timeCount1": -5})",
       "", Outcome::Ignored},
      {"a named pipe", Kind::RecordThing, "fifo", "is a named pipe, not a file",
       Outcome::LeftAlone},
      {"a folder", Kind::RecordThing, "folder", "is a folder, not a file", Outcome::LeftAlone},
      {"a device", Kind::RecordThing, "device", "is a device, not a file", Outcome::LeftAlone},
      {"a link to itself", Kind::RecordThing, "loop", "Too many levels of symbolic links",
       Outcome::LeftAlone},
      {"a record nobody may read", Kind::RecordThing, "unreadable", "Permission denied",
       Outcome::LeftAlone},
      {"the profile path is a file", Kind::RecordThing, "profile-is-file", "could not save",
       Outcome::SaveFails},
      {"a link planted as the temporary file", Kind::RecordThing, "planted-temporary", "",
       Outcome::NotFollowed},
      // Layouts (the shipped ones, with one change).
      {"a box of nan", Kind::Layout, "add:symbol Bad\n  box nan 0 10 10\n",
       "bad.layout:2: expected: box X Y W H", Outcome::Refused},
      {"an alpha of inf", Kind::Layout,
       "add:symbol Bad\n  size 1 1\n  child x Bad2 0 0 alpha inf\n",
       "bad.layout:3: bad alpha 'inf'", Outcome::Refused},
      {"symbols nested 20,000 deep", Kind::Layout, "add:" + chainOfSymbols(20000),
       "nests elements more than 64 levels deep", Outcome::Refused},
      {"a symbol that contains itself", Kind::Layout,
       "add:symbol Loop\n  size 1 1\n  child again Loop 0 0\n",
       "bad.layout:3: child again makes symbol Loop contain itself", Outcome::Refused},
      {"a room the game builds by name is missing", Kind::Layout,
       "replace:symbol level2\n|symbol levelTwo\n",
       "no symbol level2, which the game builds by name", Outcome::Refused},
      {"an empty layout file", Kind::Layout, "add:", "bad.layout:1: defines no symbol",
       Outcome::Refused},
      {"a folder in a layout file's place", Kind::Layout, "folder:", "bad.layout:0: is not a file",
       Outcome::Refused},
      {"the language box without its name", Kind::Layout,
       "replace:  child txt LanguageName 22 0\n|", "", Outcome::Runs},
      // Language tables (the English one, with one change).
      {"no byte-order mark", Kind::Table, "drop-mark",
       "EN.txt:1: does not begin with the byte-order mark", Outcome::TableRefused},
      {"a carriage return", Kind::Table, "crlf", "EN.txt:1: carriage return",
       Outcome::TableRefused},
      {"text that is not UTF-8", Kind::Table, "bad-utf8", "EN.txt:1: not UTF-8",
       Outcome::TableRefused},
      {"a table cut short", Kind::Table, "truncate",
       "no line holds IDS_TR_STAGE_17=", Outcome::TableRefused},
      // Script numbers.
      {"wait 1e30", Kind::Script, "frames 1\nwait 1e30",
       "t.txt:2: wait MS must be from 0 to 86400000, got 1e30", Outcome::ScriptError},
      {"wait inf", Kind::Script, "wait inf", "t.txt:1: not a number: inf", Outcome::ScriptError},
      {"wait nan", Kind::Script, "wait nan", "t.txt:1: not a number: nan", Outcome::ScriptError},
      {"wait past the clock's range", Kind::Script, "wait 9223372036854774784",
       "t.txt:1: wait MS must be from 0 to 86400000", Outcome::ScriptError},
      {"wait 9e18", Kind::Script, "wait 9e18", "t.txt:1: wait MS must be from 0 to 86400000",
       Outcome::ScriptError},
      {"wait until within 1e30", Kind::Script, "wait until Main visible within 1e30",
       "t.txt:1: within MS must be from 0 to 86400000, got 1e30", Outcome::ScriptError},
      {"frames 3000000000", Kind::Script, "frames 3000000000",
       "t.txt:1: frames N must be from 0 to 4320000", Outcome::ScriptError},
      {"expect calls nan", Kind::Script, "expect calls nan \"x\"",
       "t.txt:1: expect calls needs a whole count, got nan", Outcome::ScriptError},
      {"alpha nan", Kind::Script, "expect Main alpha nan", "t.txt:1: not a number: nan",
       Outcome::ScriptError},
      {"at nan", Kind::Script, "expect Main at nan 0", "t.txt:1: not a number in: at X Y",
       Outcome::ScriptError},
      {"a pointer far off the stage", Kind::Script, "pointer move 1e300 0",
       "t.txt:1: coordinate out of range: 1e300", Outcome::ScriptError},
  };
  return all;
}

// The bytes of a regular file (never opening a pipe, which would wait for a writer).
std::optional<std::string> bytesOf(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Picks language 7 on the title screen, which saves the record.
constexpr const char* kPickALanguage = "frames 100\nwait 1000\nover combobox\npress lb7/txt\n";

class BadInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("keyhole-bad-input-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir / "profile" / "Rirov.json", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }

  // Runs `script` in a game on `profile`; standard error and the runner's result.
  std::pair<std::string, int> play(const fs::path& profile, const std::string& script,
                                   const GameOptions& options = {}) {
    ::testing::internal::CaptureStderr();
    int result = -1;
    std::ostringstream out, err;
    {
      platform::HeadlessPlatform platform(profile, 1);
      try {
        Game game(options, platform.services());
        fields = {game.scriptTarget().field("strloc").value_or("?"),
                  game.scriptTarget().field("gameScore1").value_or("?")};
        engine::ScriptRunner runner(game.runtime(), game.scriptTarget(), platform.log, out, err);
        result = runner.run(script, "t.txt");
      } catch (const engine::LayoutError& e) {
        err << e.what();
      }
    }
    return {::testing::internal::GetCapturedStderr() + err.str(), result};
  }

  void recordCase(const BadInput& c);
  void layoutCase(const BadInput& c);
  void tableCase(const BadInput& c);
  void scriptCase(const BadInput& c);

  fs::path dir;
  std::vector<std::string> fields;  // strloc and gameScore1 as the game started
};

void BadInputTest::recordCase(const BadInput& c) {
  fs::path profile = dir / "profile";
  fs::create_directories(profile);
  const fs::path record = profile / "Rirov.json";
  const std::string rating = R"({"dontAsk":true,"rated":false})";
  writeBytes(profile / "rating.json", rating);
  const fs::path victim = dir / "victim";
  if (c.kind == Kind::Record) {
    writeBytes(record, c.input);
  } else if (c.input == "fifo") {
    ASSERT_EQ(mkfifo(record.c_str(), 0644), 0);
  } else if (c.input == "folder") {
    fs::create_directory(record);
  } else if (c.input == "device") {
    fs::create_symlink("/dev/null", record);
  } else if (c.input == "loop") {
    fs::create_symlink("Rirov.json", record);
  } else if (c.input == "unreadable") {
    if (geteuid() == 0) {
      std::cout << "  (skipped: root reads every file)\n";
      return;
    }
    writeBytes(record, R"({"gameScore1": 5})");
    fs::permissions(record, fs::perms::none);
  } else if (c.input == "profile-is-file") {
    fs::remove_all(profile);
    writeBytes(profile, "not a folder");
  } else if (c.input == "planted-temporary") {
    writeBytes(victim, "precious");
    fs::create_symlink(victim, profile / "Rirov.json.tmp");
  }
  struct stat before {};
  lstat(record.c_str(), &before);
  const auto original = bytesOf(record);

  const auto [err, result] = play(profile, kPickALanguage);
  EXPECT_EQ(result, engine::ScriptRunner::Passed) << err;
  if (c.message.empty()) {
    EXPECT_EQ(err.find("keyhole:"), std::string::npos) << err;
  } else {
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  if (c.outcome != Outcome::Compacted) {
    EXPECT_EQ(fields, (std::vector<std::string>{"1", "0"})) << "the game starts from defaults";
  }
  const auto saved = bytesOf(record);
  switch (c.outcome) {
    case Outcome::SetAside: {
      std::optional<std::string> aside;
      for (const auto& e : fs::directory_iterator(profile)) {
        if (e.path().filename().string().rfind("Rirov.json.broken-", 0) == 0) {
          aside = bytesOf(e.path());
        }
      }
      EXPECT_EQ(aside, original) << "set aside exactly as it was";
      ASSERT_TRUE(saved);
      EXPECT_NE(saved->find("\"strloc\":7"), std::string::npos) << *saved;
      break;
    }
    case Outcome::LeftAlone: {
      struct stat after {};
      lstat(record.c_str(), &after);
      EXPECT_EQ(after.st_mode, before.st_mode);
      EXPECT_EQ(after.st_ino, before.st_ino);
      EXPECT_EQ(after.st_mtime, before.st_mtime);
      break;
    }
    case Outcome::Ignored:
      ASSERT_TRUE(saved);
      EXPECT_NE(saved->find("\"gameScore2\":99999999"), std::string::npos)
          << "values the game ignores are kept in the record";
      break;
    case Outcome::Compacted:
      EXPECT_EQ(fields[1], "83333");
      ASSERT_TRUE(saved);
      EXPECT_LT(saved->size(), 200u) << *saved;
      EXPECT_EQ(saved->find('\n'), saved->size() - 1) << "one line";
      break;
    case Outcome::SaveFails:
      EXPECT_EQ(bytesOf(profile), "not a folder");
      break;
    case Outcome::NotFollowed:
      EXPECT_EQ(bytesOf(victim), "precious");
      ASSERT_TRUE(saved);
      EXPECT_NE(saved->find("\"strloc\":7"), std::string::npos);
      break;
    default:
      ADD_FAILURE() << "not a record outcome";
  }
  if (c.input != "profile-is-file") {
    EXPECT_EQ(bytesOf(profile / "rating.json"), rating) << "the rating record is untouched";
  }
}

// "add:TEXT" adds bad.layout holding TEXT; "folder:" makes bad.layout a folder;
// "replace:OLD|NEW" changes OLD, wherever a layout file holds it, to NEW.
void BadInputTest::layoutCase(const BadInput& c) {
  const fs::path assets = dir / "assets";
  fs::create_directories(assets);
  fs::copy(Game::defaultAssetDir() / "layout", assets / "layout", fs::copy_options::recursive);
  const std::string op = c.input.substr(0, c.input.find(':'));
  const std::string rest = c.input.substr(op.size() + 1);
  if (op == "add") {
    writeBytes(assets / "layout" / "bad.layout", rest);
  } else if (op == "folder") {
    fs::create_directory(assets / "layout" / "bad.layout");
  } else {
    const std::string old = rest.substr(0, rest.find('|')), now = rest.substr(old.size() + 1);
    bool replaced = false;
    for (const auto& e : fs::directory_iterator(assets / "layout")) {
      std::string text = *bytesOf(e.path());
      if (const auto at = text.find(old); at != std::string::npos && !replaced) {
        text.replace(at, old.size(), now);
        writeBytes(e.path(), text);
        replaced = true;
      }
    }
    ASSERT_TRUE(replaced) << old;
  }
  GameOptions options;
  options.assetDir = assets;
  const auto [err, result] =
      play(dir / "profile", std::string(kPickALanguage) + "expect field strloc 7\n", options);
  if (c.outcome == Outcome::Refused) {
    EXPECT_EQ(result, -1) << "the game must not start";
    EXPECT_NE(err.find(c.message), std::string::npos) << err.substr(0, 2000);
  } else {
    EXPECT_EQ(result, engine::ScriptRunner::Passed) << err;
  }
}

void BadInputTest::tableCase(const BadInput& c) {
  std::string bytes(i18n::embeddedTable("EN"));
  if (c.input == "drop-mark") {
    bytes.erase(0, 3);
  } else if (c.input == "crlf") {
    bytes.insert(bytes.find('\n'), "\r");
  } else if (c.input == "bad-utf8") {
    bytes.insert(bytes.find('\n'), "\xC3\x28");
  } else if (c.input == "truncate") {
    bytes.resize(bytes.size() / 2);
  }
  std::string all;
  for (const auto& p : i18n::checkTable(bytes, "EN.txt", i18n::lookedUpKeys())) all += p + "\n";
  EXPECT_NE(all.find(c.message), std::string::npos) << all;
}

void BadInputTest::scriptCase(const BadInput& c) {
  const auto [err, result] = play(dir / "profile", c.input);
  EXPECT_EQ(result, engine::ScriptRunner::ScriptError);
  EXPECT_NE(err.find(c.message), std::string::npos) << err;
}

TEST_F(BadInputTest, EachGivesItsMessageAndLosesNothing) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.what);
    switch (c.kind) {
      case Kind::Record:
      case Kind::RecordThing:
        recordCase(c);
        break;
      case Kind::Layout:
        layoutCase(c);
        break;
      case Kind::Table:
        tableCase(c);
        break;
      case Kind::Script:
        scriptCase(c);
        break;
    }
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace app

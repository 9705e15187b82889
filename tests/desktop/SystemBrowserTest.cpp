// Opening the browser: an argument list to a program, never a shell, never waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "desktop/SystemBrowser.h"

namespace desktop {
namespace {

// Reaps until every started program has ended (they end at once; a second is plenty).
void reapAll(SystemBrowser& browser) {
  // After five seconds the loop gives up with programs perhaps still running, so a test that
  // depends on them having ended checks running() itself. The steady clock keeps the limit true if
  // the system time is changed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (browser.running() > 0 && std::chrono::steady_clock::now() < end) {
    browser.reap();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Besides the scheme, the characters matter: a space or a line break is refused even after a good
// https start, and a leading dash could be taken by the program as an option.
TEST(SystemBrowserTest, OnlyWebAddressesAreOpened) {
  const std::pair<const char*, bool> cases[] = {
      {"https://store.example.com/app/keyhole-escape", true},
      {"http://example.com/a?b=c&d=e", true},
      {"-n", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"", false},
  };
  for (const auto& [url, web] : cases) EXPECT_EQ(SystemBrowser::isWebAddress(url), web) << url;

  engine::CallLog log;
  std::ostringstream err;
  // The program "true" does nothing and exits with 0, so no browser appears even if an address
  // were let through.
  SystemBrowser browser(log, err, "true");
  browser.open("--version");
  EXPECT_EQ(browser.running(), 0u);
  EXPECT_NE(err.str().find("not a web address"), std::string::npos);
  EXPECT_EQ(log.lines().back(), "browser.open --version");  // the game asked, all the same
}

TEST(SystemBrowserTest, TheAddressIsOneArgumentAndNoShellSeesIt) {
  const auto dir =
      std::filesystem::path(::testing::TempDir()) / ("keyhole-browser-" + std::to_string(getpid()));
  // The process id in the name keeps test runs at the same time out of each other's files.
  std::filesystem::create_directories(dir);
  const auto program = dir / "fake-open";
  const auto out = dir / "argv";
  {
    std::ofstream s(program);
    // Writes the number of arguments and the first one, joined by a bar, so both an address split
    // in pieces and one changed on the way would show.
    s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  // A newly written file is not executable, and without this the program could not be started.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  engine::CallLog log;
  std::ostringstream err;
  SystemBrowser browser(log, err, program.string());
  // A shell would run the touch and leave a file named pwned. ${IFS} stands in for the space,
  // which isWebAddress would refuse.
  const std::string url =
      "https://example.com/$(touch${IFS}" + (dir / "pwned").string() + ");x=`id`&y=1";
  browser.open(url);
  // open() does not wait, so the output file is complete only once the program has ended.
  reapAll(browser);
  EXPECT_EQ(browser.running(), 0u);
  std::ifstream got(out);
  std::stringstream text;
  text << got.rdbuf();
  EXPECT_EQ(text.str(), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_EQ(err.str(), "");
  std::filesystem::remove_all(dir);
}

TEST(SystemBrowserTest, TheBrowserInheritsNoneOfTheGamesOpenFiles) {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("keyhole-browser-fd-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Opened as the music and a recording are, without close-on-exec.
  const int held = ::open((dir / "held").c_str(), O_WRONLY | O_CREAT, 0644);
  // Numbers 0 to 2 are the standard streams, which a child normally has open anyway, so the check
  // needs a higher one. A failed open gives -1 and stops here too.
  ASSERT_GE(held, 3);
  const auto program = dir / "fake-open";
  const auto out = dir / "fd";
  {
    std::ofstream s(program);
    // The descriptor's number is written into the script, which looks it up among its own open
    // files under /proc.
    s << "#!/bin/sh\nif [ -e /proc/$$/fd/" << held << " ]; then echo open; else echo closed; fi > '"
      << out.string() << "'\n";
  }
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  engine::CallLog log;
  std::ostringstream err;
  SystemBrowser browser(log, err, program.string());
  browser.open("https://example.com/");
  reapAll(browser);
  std::ifstream got(out);
  std::string text;
  // Reading a word drops the newline that echo adds. If the script never ran, text stays empty and
  // the comparison fails.
  got >> text;
  EXPECT_EQ(text, "closed");
  ::close(held);
  std::filesystem::remove_all(dir);
}

// A program that cannot be started is reported by open() itself, while one that starts and then
// fails is known only once it is reaped.
TEST(SystemBrowserTest, FailuresAreReportedAndTheGameGoesOn) {
  engine::CallLog log;
  std::ostringstream err;
  {
    SystemBrowser missing(log, err, "keyhole-no-such-program");
    missing.open("https://example.com/");
    EXPECT_EQ(missing.running(), 0u);
    EXPECT_NE(err.str().find("cannot open https://example.com/ in the browser"), std::string::npos)
        << err.str();
  }
  // Drops the first browser's message, so the search below can only find the second one's.
  err.str("");
  // The program "false" starts normally and exits with status 1, the number expected in the
  // message.
  SystemBrowser failing(log, err, "false");
  failing.open("https://example.com/x");
  // Started and left to run: it is collected later, by reap().
  EXPECT_EQ(failing.running(), 1u);
  reapAll(failing);
  EXPECT_EQ(failing.running(), 0u);
  EXPECT_NE(err.str().find("could not open https://example.com/x (exit status 1)"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace desktop

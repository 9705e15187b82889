/*
 * Turns the argument list into a CommandLine and picks the folder for saved state. Parsing stops
 * at the first mistake and leaves its message in error, which later steps test before they add
 * their own, so the first message survives. Rules that join several options are checked after the
 * loop, so the order of the options does not matter. profileFolder() works on the finished result
 * and may create a temporary folder that lasts until the program ends.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace app {
namespace {

// Reads "1280x720" as 1280 and 720. Both numbers must use up their whole part, so "1280x720p" and
// "x720" are refused, as is a side outside 16 to 8192. w and h may already be overwritten when
// this returns false, so the caller has to report an error then.
bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto [p1, e1] = std::from_chars(s.data(), s.data() + x, w);
  auto [p2, e2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
  return e1 == std::errc() && e2 == std::errc() && p1 == s.data() + x &&
         p2 == s.data() + s.size() && w >= 16 && h >= 16 && w <= 8192 && h <= 8192;
}

}  // namespace

const char* usage() {
  return R"(Usage: keyhole [options]
  (no options)          play in a full-screen window
  --windowed            play in a window (F11 toggles full screen)
  --autoplay            play the built-in walkthroughs at a watchable pace
  --headless            no window, no sound: virtual time, recording services
  --script FILE         run a script of player actions and expectations (see below)
  --screenshot FILE     with --script: run it headless and write a PNG of the stage at the end
  --size WxH            size of the screenshot (default 1280x720)
  --record FILE         write what the player does as a script that --script replays
  --profile DIR         keep saved state in DIR instead of the user's data folder
  --seed N              seed of the random source (default 1)
  --check-winnable LEVEL  prove that every state of a room can still reach its exit
                        (level1, ...; repeat it for several rooms); exit status 1 on a dead end
  --dead-end-script FILE  with --check-winnable: write the script into the first dead end there
  --state-limit N       with --check-winnable: stop, unproven, after N states
  --last-state-script FILE  with --check-winnable: write the way into the last state found,
                        with expectations of its scene and flags, for the game to replay
  --from FILE           with --check-winnable: play FILE's lines in the room first and explore
                        what can be reached from there
  --threads N           with --check-winnable: rooms explored side by side (default: one per
                        processor)
  --fresh-rooms         with --check-winnable: every action on a room built afresh by its
                        path (slow; what rooms saved and put back must agree with)
  --help                this text
)";
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  // Takes the argument after option i. With none left it sets the error and returns an empty
  // string, so callers that go on to parse the result must look at c.error first.
  auto value = [&](size_t& i, const std::string& name) -> std::string {
    if (i + 1 >= args.size()) {
      c.error = name + " needs a value";
      return {};
    }
    // Moving i here uses up the value, and the loop's own ++i then lands on the next option.
    return args[++i];
  };
  // Parses a whole number straight into the field, whose type sets the range. "12x" fails because
  // parsing stops before the x, and "-1" fails because from_chars takes no minus sign for the
  // unsigned fields used here. When the value is missing, the "needs a value" message is kept.
  auto whole = [&](size_t& i, const std::string& name, auto& out) {
    const auto v = value(i, name);
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (c.error.empty() && (ec != std::errc() || p != v.data() + v.size())) {
      c.error = name + " wants a whole number, got " + v;
    }
  };
  for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--windowed") {
      c.windowed = true;
    } else if (a == "--autoplay") {
      c.autoplay = true;
    } else if (a == "--script") {
      c.script = value(i, a);
    } else if (a == "--screenshot") {
      c.screenshot = value(i, a);
    } else if (a == "--record") {
      c.record = value(i, a);
    } else if (a == "--profile") {
      c.profile = value(i, a);
    } else if (a == "--size") {
      const auto v = value(i, a);
      if (c.error.empty() && !parseSize(v, c.width, c.height))
        c.error = "--size wants WxH, got " + v;
    } else if (a == "--check-winnable") {
      // Each use adds one more room; the other options that take a value keep the last one given.
      c.checkWinnable.push_back(value(i, a));
    } else if (a == "--dead-end-script") {
      c.deadEndScript = value(i, a);
    } else if (a == "--last-state-script") {
      c.lastStateScript = value(i, a);
    } else if (a == "--from") {
      c.checkFrom = value(i, a);
    } else if (a == "--state-limit") {
      whole(i, a, c.stateLimit);
    } else if (a == "--fresh-rooms") {
      c.freshRooms = true;
    } else if (a == "--threads") {
      whole(i, a, c.threads);
    } else if (a == "--seed") {
      whole(i, a, c.seed);
    } else {
      c.error = "unknown option " + a;
    }
  }
  if (c.error.empty() && !c.screenshot.empty() && c.script.empty()) {
    c.error = "--screenshot needs --script";
  }
  if (c.error.empty() && c.checkWinnable.empty() &&
      !(c.deadEndScript.empty() && c.lastStateScript.empty() && c.checkFrom.empty())) {
    c.error = "--dead-end-script, --last-state-script and --from need --check-winnable";
  }
  // Without a window there is no player, so something else has to supply the actions.
  if (c.error.empty() && c.headless && c.script.empty() && !c.autoplay) {
    c.error = "--headless needs --script or --autoplay";
  }
  return c;
}

// A profile of the run's own, made on first use and removed when the program ends.
const std::filesystem::path& scratchProfile() {
  struct Scratch {
    Scratch() {
      std::error_code ec;
      auto base = std::filesystem::temp_directory_path(ec);
      if (ec) base = "/tmp";
      std::string name = (base / "keyhole-profile-XXXXXX").string();
      // mkdtemp replaces the six X characters inside name's own buffer and creates the folder, so
      // name holds the real path only after this call.
      if (::mkdtemp(name.data()) != nullptr) {
        folder = name;
      } else {
        // Saving then fails and says so; the player's own record is never used instead.
        folder = base / "keyhole-profile-unavailable";
      }
    }
    // Runs at normal program exit, as scratch is a static. The fallback name is left alone because
    // this run did not create that folder. Errors go into ec, since a destructor must not throw.
    ~Scratch() {
      std::error_code ec;
      if (folder.filename() != "keyhole-profile-unavailable")
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
  };
  // Built on the first call, so a run that needs no scratch folder creates none, and later calls
  // in the same run get the same folder.
  static const Scratch scratch;
  return scratch.folder;
}

std::filesystem::path profileFolder(const CommandLine& commandLine) {
  // An explicit folder wins even for a script or the walkthroughs, which lets a run start from
  // saved state prepared beforehand.
  if (!commandLine.profile.empty()) return commandLine.profile;
  // A script or the walkthroughs never write into the player's own record.
  if (!commandLine.script.empty() || commandLine.autoplay) return scratchProfile();
  // A relative or empty XDG_DATA_HOME is ignored and HOME is used instead; without HOME the path
  // starts at the current directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "keyhole";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "keyhole";
}

}  // namespace app

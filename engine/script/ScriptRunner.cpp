/*
 * Plays a script against a running game and stops at the first line that fails. runFile loads the
 * text, run splits it into lines and words, and execute picks the command; elements are looked up
 * through matches and resolve. Failures at any depth are thrown as a Stop, which run turns into a
 * message with file and line number and a Result. After each command run fires what is due and
 * then frees removed elements, so the next line starts from a settled tree. logStart_ is shared by
 * the commands that count, print and reset service calls.
 */
#include "engine/script/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <ostream>
#include <sstream>

#include "engine/Words.h"

namespace engine {
namespace {

// Thrown by scriptError and expectationFailed and caught in run; the result tells a wrong script
// from a failed expectation.
struct Stop {
  ScriptRunner::Result result;
  std::string message;
};

// A finite decimal number: "nan", "inf" and values beyond a double are not numbers here.
bool toNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // The whole word must be consumed, so "12px" and the empty word fail. from_chars ignores the
  // locale and takes no leading blank or '+'.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Stage coordinates are far inside this; it keeps every conversion to float defined.
constexpr double kMaxCoordinate = 1e6;

std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> out;
  for (size_t start = 0; start <= path.size();) {
    // Without a further slash the end of the path serves as one, and start then passes the size
    // and ends the loop. Empty parts are skipped: "a//b/" gives a and b.
    const size_t slash = std::min(path.find('/', start), path.size());
    if (slash > start) out.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return out;
}

void collectNamed(const VisualNode& from, const std::string& name, std::vector<VisualNode*>& out) {
  // Visits parents before their children and leaves out `from` itself, so a step of a PATH never
  // matches the element it starts from.
  from.forEachDescendant([&](VisualNode& n) {
    if (n.name() == name) out.push_back(&n);
  });
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

void printTree(std::ostream& out, const VisualNode& node, int depth) {
  out << std::string(static_cast<size_t>(depth) * 2, ' ') << node.name() << " ["
      << node.symbol().name << "] state " << node.state();
  if (!node.stateLabel().empty()) out << " (" << node.stateLabel() << ")";
  if (!node.visible()) out << " hidden";
  if (node.alpha() != 1) out << " alpha " << formatNumber(node.alpha());
  if (!node.text().empty()) out << " text " << quoted(node.text());
  out << "\n";
  for (const auto& c : node.children()) printTree(out, *c, depth + 1);
}

// Every element a press would act on, with its box on the stage and how much of that box a
// press reaches (the rest lies under something else): "path x y w h reach%".
void printPressable(std::ostream& out, const VisualNode& node, const PointerInput& pointer) {
  // A hidden element hides all below it, so the whole branch is skipped.
  if (!node.visible()) return;
  if (node.hasHandlers(PointerType::Down) || node.hasHandlers(PointerType::Click)) {
    const Box b = node.stageBounds();
    int hits = 0, samples = 0;
    // Samples the centres of a 16 by 16 grid, 256 points in all. The half step keeps them off the
    // edges: a box at x 0 with width 160 is probed at 5, 15, up to 155.
    for (int i = 0; i < 16; ++i) {
      for (int j = 0; j < 16; ++j) {
        const float x = b.x + b.w * (static_cast<float>(i) + 0.5f) / 16;
        const float y = b.y + b.h * (static_cast<float>(j) + 0.5f) / 16;
        ++samples;
        // The hit is the topmost element; climbing from it lets a hit on a descendant count for
        // this one.
        for (const VisualNode* t = pointer.hitTest(x, y); t != nullptr; t = t->parent()) {
          if (t == &node) {
            ++hits;
            break;
          }
        }
      }
    }
    // The top element has no parent and is not listed. The percentage is rounded down, so 255 hits
    // of 256 give 99%.
    if (node.visibleOnStage() && node.parent() != nullptr) {
      out << node.path() << " " << formatNumber(std::round(b.x)) << " "
          << formatNumber(std::round(b.y)) << " " << formatNumber(std::round(b.w)) << " "
          << formatNumber(std::round(b.h)) << " " << hits * 100 / samples << "%\n";
    }
  }
  for (const auto& c : node.children()) printPressable(out, *c, pointer);
}

}  // namespace

bool splitScriptLine(const std::string& line, std::vector<std::string>& words) {
  return splitWords(line, words, Comments::HashWord);
}

std::string formatNumber(double value) {
  // Whole values print without a fraction, 3.0 as "3". The bound keeps the cast within long long;
  // larger values and fractions take the stream below, with ten significant digits.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  std::ostringstream s;
  s << std::setprecision(10) << value;
  return s.str();
}

const char* ScriptRunner::help() {
  // Kept by hand, limits included: nothing ties this text to the commands that execute, expect and
  // print accept.
  return R"(Script commands (one a line; '#' starts a comment; "quoted text" with \" escapes):
  press PATH            move the pointer to the centre of PATH, then press and release there
  down PATH | up PATH   the two halves of a press
  over PATH | out PATH  the pointer enters / leaves PATH
  pointer down X Y | pointer up X Y | pointer move X Y   raw pointer input at stage coordinates
  wait MS               advance the clock MS milliseconds (at most 86400000, a day, at once)
  wait until PATH state N within MS | wait until PATH visible|hidden within MS
                        advance frame by frame until PATH shows that; fails when MS pass first
  frames N              advance N timeline frames (50 a second; at most a day of them)
  key back              the hardware back key
  app deactivate | app activate
  service ads2 shown | service ads2 hidden | service rating rated
  expect PATH state N | label TEXT | visible | hidden | text "TEXT" | alpha X | at X Y | absent
  expect screen LABEL | expect scene LABEL
  expect field NAME VALUE        a field of the root, or room.NAME of the running room
  expect record KEY VALUE|absent the progress record as last committed to storage
  expect calls N "TEXT"          N service calls since the start (or calls reset) contain TEXT
  calls reset
  print PATH | field NAME | record KEY | tree | calls
  include FILE          runs the commands of FILE (relative to this script's folder) here
PATH is instance names joined by '/', each looked up among the descendants of the previous one.
Presses only reach elements a player could reach: shown, with their centre on the stage.
Exit status: 0 all expectations held, 1 one failed, 2 script error.)";
}

namespace {
// An include of itself, directly or not, would otherwise never end.
constexpr int kMaxIncludeDepth = 8;
}  // namespace

ScriptRunner::Result ScriptRunner::runFile(const std::string& path) {
  std::error_code ec;
  // A folder can be opened like a file on some platforms and would then fail only on reading. With
  // the error code nothing is thrown, and a missing path goes on to the open below, which reports
  // it.
  if (std::filesystem::is_directory(path, ec)) {
    err_ << path << ": is a folder, not a script\n";
    return ScriptError;
  }
  // Cleared so that an older error is not blamed on this file. Streams do not promise to set
  // errno, hence the test for 0 below.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err_ << path << ": cannot be read"
         << (errno != 0 ? std::string(": ") + std::strerror(errno) : "") << "\n";
    return ScriptError;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  // An empty file is no error: the copy then sets a failure flag on buffer, not on in, and the
  // script has no lines.
  if (in.bad()) {
    err_ << path << ": cannot be read\n";
    return ScriptError;
  }
  // The path goes along both for the messages and as the base for the file's own includes.
  return run(buffer.str(), path);
}

ScriptRunner::Result ScriptRunner::run(const std::string& text, const std::string& fileName) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::vector<std::string> words;
  // Fires what is already due, so the first command meets the same settled state as the later
  // ones.
  rt_.clock().runDue();
  while (std::getline(in, line)) {
    ++lineNo;
    try {
      if (!splitScriptLine(line, words)) scriptError("unterminated quoted text");
      // Blank lines and pure comments end here, without the steps that follow a command.
      if (words.empty()) continue;
      if (words[0] == "include") {
        // A shared stretch of play, run in place: its own lines report its own failures.
        if (words.size() != 2) scriptError("expected: include FILE");
        // Counts the includes open at this moment, not their total, so a script may include many
        // files one after another.
        if (includeDepth_ >= kMaxIncludeDepth) scriptError("includes nest too deep");
        // Relative to the including file, not to the working folder; an absolute FILE replaces the
        // folder altogether.
        const auto path = (std::filesystem::path(fileName).parent_path() / words[1]).string();
        ++includeDepth_;
        const Result r = runFile(path);
        // Always reached after a failed script, as the inner run catches its own Stop and returns
        // a result.
        --includeDepth_;
        if (r != Passed) {
          // The inner file has reported the cause; each level adds one line, which together trace
          // the chain of includes. The result is passed on unchanged.
          err_ << fileName << ":" << lineNo << ": in the file included here\n";
          return r;
        }
        // The inner run has already settled the clock and the tree after each of its own commands.
        continue;
      }
      execute(words);
      // In this order, elements removed by the callbacks that are due now are freed in the same
      // round.
      rt_.clock().runDue();
      rt_.releaseRemoved();
      // Gets the line as written, once its effects are complete.
      if (afterCommand_) afterCommand_(line);
    } catch (const Stop& stop) {
      err_ << fileName << ":" << lineNo << ": " << stop.message << "\n";
      return stop.result;
    }
  }
  return Passed;
}

void ScriptRunner::scriptError(const std::string& message) {
  throw Stop{ScriptError, message};
}

void ScriptRunner::expectationFailed(const std::string& expected, const std::string& got) {
  throw Stop{Failed, "expected " + expected + ", got " + got};
}

std::vector<VisualNode*> ScriptRunner::matches(const std::string& path) {
  const auto parts = splitPath(path);
  if (parts.empty()) scriptError("empty PATH");
  std::vector<VisualNode*> found;
  // The first name may lie at any depth below the stage, and so may each later one below the match
  // before it.
  collectNamed(rt_.stage(), parts[0], found);
  for (size_t i = 1; i < parts.size(); ++i) {
    std::vector<VisualNode*> next;
    for (auto* n : found) collectNamed(*n, parts[i], next);
    found.clear();
    for (auto* n : next) {
      // Nested elements of the same name find a target twice: for a/c, with an a inside another a,
      // both lead to the same c. Without this check it would look ambiguous.
      if (std::find(found.begin(), found.end(), n) == found.end()) found.push_back(n);
    }
  }
  return found;
}

VisualNode& ScriptRunner::resolve(const std::string& path, bool reachable) {
  std::vector<VisualNode*> found = matches(path);
  // Kept for the message, which can then tell an element that is out of reach from one that does
  // not exist.
  std::vector<VisualNode*> all = found;
  if (reachable) {
    // Filtering comes before the count, so a name shared by a hidden and a shown element resolves
    // to the shown one. Being covered by another element is not tested here.
    std::erase_if(found, [](VisualNode* n) {
      if (!n->visibleOnStage()) return true;
      const Box b = n->stageBounds();
      // The same point pressAt uses, so the spot tested is the spot pressed. The right and bottom
      // edges count as outside.
      const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
      if (cx < 0 || cy < 0 || cx >= Runtime::kStageWidth || cy >= Runtime::kStageHeight)
        return true;
      // A clipping parent hides what lies outside its box.
      for (const VisualNode* p = n->parent(); p != nullptr; p = p->parent()) {
        if (!p->symbol().clip) continue;
        const Box c = p->stageBounds();
        if (cx < c.x || cy < c.y || cx >= c.x + c.w || cy >= c.y + c.h) return true;
      }
      return false;
    });
  }
  if (found.size() == 1) return *found.front();
  std::string message;
  if (found.empty()) {
    message = "no " + std::string(reachable ? "reachable " : "") + "element " + path;
    if (!all.empty()) {
      message += " (not reachable:";
      for (auto* n : all) message.append(" ").append(n->path());
      message += ")";
    }
  } else {
    message = "PATH " + path + " is ambiguous; candidates:";
    for (auto* n : found) message.append(" ").append(n->path());
  }
  // Throws, so no path leaves this function without a reference.
  scriptError(message);
}

void ScriptRunner::pressAt(VisualNode& node, bool down, bool up) {
  // Measured once, before the press: if the element moves in response, the release still lands on
  // the original spot.
  const Box b = node.stageBounds();
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  auto& pointer = rt_.pointer();
  // Moved there first, even when neither flag is set, which is all that "over" does.
  pointer.move(cx, cy);
  if (down) pointer.down(cx, cy);
  // A full press lets callbacks due at this same time run between its halves, as they would after
  // a separate "down" line.
  if (down && up) rt_.clock().runDue();
  if (up) pointer.up(cx, cy);
}

void ScriptRunner::wait(Millis ms) {
  if (waiter_) {
    // When set, it stands in for the clock's jump and has to move the clock itself, or waitUntil
    // would never reach its deadline.
    waiter_(ms);
  } else {
    rt_.clock().advance(ms);
  }
}

void ScriptRunner::waitUntil(const std::vector<std::string>& w) {
  const char* usage =
      "usage: wait until PATH state N within MS | wait until PATH visible|hidden within MS";
  // The form is told by word count and keyword: "wait until door state 2 within 500" has 7 words,
  // the look form one less, which moves "within" from index 5 to 4.
  const bool byState = w.size() == 7 && w[3] == "state";
  const bool byLook = w.size() == 6 && (w[3] == "visible" || w[3] == "hidden");
  if (!byState && !byLook) scriptError(usage);
  const size_t within = byState ? 5 : 4;
  double want = 0, ms = 0;
  if (w[within] != "within") scriptError(usage);
  if (byState && !toNumber(w[4], want)) scriptError("not a number: " + w[4]);
  // The range is checked before the conversion to Millis, while the value is still a double.
  if (!toNumber(w[within + 1], ms) || ms < 0 || ms > kMaxWait) {
    scriptError("within MS must be from 0 to " + formatNumber(kMaxWait) + ", got " + w[within + 1]);
  }
  const std::string& path = w[2];
  const std::string wanted = byState ? "state " + w[4] : w[3];
  // What PATH shows now, in the words of the expectation; empty while it does not exist yet.
  auto shown = [&]() -> std::string {
    const std::vector<VisualNode*> found = matches(path);
    // A missing element is not an error yet, since it may appear before the deadline.
    if (found.empty()) return {};
    // Several: resolve stops the script, PATH is ambiguous.
    VisualNode& node = found.size() == 1 ? *found.front() : resolve(path, false);
    if (byState) return "state " + std::to_string(node.state());
    return node.visibleOnStage() ? "visible" : "hidden";
  };
  const Millis deadline = rt_.clock().now() + static_cast<Millis>(ms);
  // Frame by frame, as a player watching the screen would see it.
  for (std::string got = shown(); got != wanted; got = shown()) {
    const Millis now = rt_.clock().now();
    // Reached after shown() has looked at the deadline itself, so a change at exactly that time
    // still counts.
    if (now >= deadline) {
      expectationFailed(path + " " + wanted + " within " + w[within + 1] + " ms",
                        got.empty() ? "no element " + path : got);
    }
    // The next frame boundary strictly after now: with a period of 20, both 40 and 45 give 60. The
    // wait is cut at the deadline, so from 45 with a deadline of 50 it lasts 5.
    const Millis frame = (now / Scheduler::kFramePeriod + 1) * Scheduler::kFramePeriod;
    wait(std::min(frame, deadline) - now);
    // The same settling run does after a command, needed here because the look is repeated within
    // one command.
    rt_.clock().runDue();
    rt_.releaseRemoved();
  }
}

void ScriptRunner::execute(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  auto need = [&](size_t n, const char* usage) {
    // The count includes the command word, so "press PATH" needs 2.
    if (w.size() != n) scriptError(std::string("usage: ") + usage);
  };
  auto number = [&](const std::string& s) {
    double v = 0;
    if (!toNumber(s, v)) scriptError("not a number: " + s);
    return v;
  };
  // A number from 0 to `most`, checked before it is converted to a count of anything.
  auto bounded = [&](const std::string& s, double most, const std::string& what) {
    const double v = number(s);
    if (v < 0 || v > most) {
      scriptError(what + " must be from 0 to " + formatNumber(most) + ", got " + s);
    }
    return v;
  };
  auto coordinate = [&](const std::string& s) {
    const double v = number(s);
    // Negative coordinates are allowed, as a pointer may lie off the stage.
    if (std::fabs(v) > kMaxCoordinate) scriptError("coordinate out of range: " + s);
    return static_cast<float>(v);
  };
  if (cmd == "press" || cmd == "down" || cmd == "up") {
    need(2, (cmd + " PATH").c_str());
    // press sets both flags, down only the first and up only the second.
    pressAt(resolve(w[1], true), cmd != "up", cmd != "down");
  } else if (cmd == "over") {
    need(2, "over PATH");
    pressAt(resolve(w[1], true), false, false);
  } else if (cmd == "out") {
    need(2, "out PATH");
    // Called for its checks alone: an unknown or ambiguous PATH stops the script. A hidden element
    // is accepted, since nothing is pressed.
    resolve(w[1], false);
    // A point outside the stage, so the pointer leaves whatever it was over.
    rt_.pointer().move(-1, -1);
  } else if (cmd == "pointer") {
    need(4, "pointer down|up|move X Y");
    const float x = coordinate(w[2]), y = coordinate(w[3]);
    if (w[1] == "down")
      rt_.pointer().down(x, y);
    else if (w[1] == "up")
      rt_.pointer().up(x, y);
    else if (w[1] == "move")
      rt_.pointer().move(x, y);
    else
      scriptError("usage: pointer down|up|move X Y");
  } else if (cmd == "wait" && w.size() > 1 && w[1] == "until") {
    // Tested before the plain wait, which would take "until" for a number.
    waitUntil(w);
  } else if (cmd == "wait") {
    need(2, "wait MS");
    wait(static_cast<Millis>(bounded(w[1], kMaxWait, "wait MS")));
  } else if (cmd == "frames") {
    need(2, "frames N");
    // The limit is the longest wait counted in frames, small enough for the int conversion below.
    // A fraction is cut off: 2.7 runs 2 frames.
    const double n = bounded(w[1], kMaxWait / Scheduler::kFramePeriod, "frames N");
    if (waiter_) {
      const Millis now = rt_.clock().now();
      const Millis target =
          (now / Scheduler::kFramePeriod + static_cast<Millis>(n)) * Scheduler::kFramePeriod;
      wait(target - now);
    } else {
      rt_.clock().advanceFrames(static_cast<int>(n));
    }
  } else if (cmd == "key") {
    need(2, "key back");
    if (w[1] != "back") scriptError("only the back key is known: key back");
    rt_.app().key(Key::Back);
  } else if (cmd == "app") {
    need(2, "app activate|deactivate");
    if (w[1] == "activate")
      rt_.app().fire(AppEvent::Activate);
    else if (w[1] == "deactivate")
      rt_.app().fire(AppEvent::Deactivate);
    else
      scriptError("usage: app activate|deactivate");
  } else if (cmd == "service") {
    need(3, "service ads2 shown|hidden, service rating rated");
    // The target knows which reports exist; false becomes a script error, so a misspelt name
    // cannot pass unnoticed.
    if (!target_.serviceReport(w[1], w[2]))
      scriptError("unknown service report: " + w[1] + " " + w[2]);
  } else if (cmd == "expect") {
    expect(w);
  } else if (cmd == "calls") {
    need(2, "calls reset");
    if (w[1] != "reset") scriptError("usage: calls reset");
    // Moves the starting mark to the end of the log; the lines themselves stay.
    logStart_ = log_.lines().size();
  } else if (cmd == "print") {
    print(w);
  } else {
    scriptError("unknown command '" + cmd + "'");
  }
}

void ScriptRunner::expect(const std::vector<std::string>& w) {
  if (w.size() < 3) scriptError("usage: expect WHAT ...");
  const std::string& what = w[1];
  auto need = [&](size_t n, const char* usage) {
    if (w.size() != n) scriptError(std::string("usage: expect ") + usage);
  };
  // The fixed words are tested before PATH, so an element named screen, scene, field, record or
  // calls cannot be the whole PATH here.
  if (what == "screen") {
    need(3, "screen LABEL");
    const auto got = target_.screen();
    if (got != w[2]) expectationFailed("screen " + w[2], got);
    return;
  }
  if (what == "scene") {
    need(3, "scene LABEL");
    const auto got = target_.scene();
    if (got != w[2]) expectationFailed("scene " + w[2], got.empty() ? "no room" : got);
    return;
  }
  if (what == "field") {
    need(4, "field NAME VALUE");
    const auto got = target_.field(w[2]);
    // An unknown field of the root is treated as a mistake in the script. A room field may be
    // missing because no room runs, and "absent" may be asked of any; both go on to the comparison
    // below.
    if (!got && w[2].rfind("room.", 0) != 0 && w[3] != "absent") {
      scriptError("unknown field " + w[2]);
    }
    const std::string text = got ? *got : "absent";
    if (text != w[3]) expectationFailed("field " + w[2] + " " + quoted(w[3]), quoted(text));
    return;
  }
  if (what == "record") {
    need(4, "record KEY VALUE|absent");
    const auto got = target_.record(w[2]);
    const std::string text = got ? *got : "absent";
    if (text != w[3]) expectationFailed("record " + w[2] + " " + quoted(w[3]), quoted(text));
    return;
  }
  if (what == "calls") {
    need(4, "calls N \"TEXT\"");
    double n = 0;
    // Whole and within int before the cast below, so 1.5 or -1 stops the script instead of being
    // rounded to some count.
    if (!toNumber(w[2], n) || n < 0 || n > std::numeric_limits<int>::max() || n != std::trunc(n)) {
      scriptError("expect calls needs a whole count, got " + w[2]);
    }
    int count = 0;
    for (size_t i = logStart_; i < log_.lines().size(); ++i) {
      // Counts lines, not occurrences: a line that contains the text twice adds one.
      if (log_.lines()[i].find(w[3]) != std::string::npos) ++count;
    }
    if (count != static_cast<int>(n)) {
      expectationFailed(w[2] + " calls containing " + quoted(w[3]), std::to_string(count));
    }
    return;
  }
  // Handled before resolve, which would stop the script when nothing is found, the very outcome
  // wanted here. One match anywhere, even hidden, fails it.
  if (w.size() == 3 && w[2] == "absent") {
    const auto found = matches(what);
    if (!found.empty()) expectationFailed(what + " absent", found.front()->path());
    return;
  }
  // Hidden elements can be examined too, but PATH must name exactly one.
  VisualNode& node = resolve(what, false);
  const std::string& prop = w[2];
  if (prop == "state") {
    need(4, "PATH state N");
    const auto got = std::to_string(node.state());
    // Compared as text, so N is written plainly: 2, not 02.
    if (got != w[3]) expectationFailed(what + " state " + w[3], got);
  } else if (prop == "label") {
    need(4, "PATH label TEXT");
    if (node.stateLabel() != w[3]) {
      expectationFailed(what + " label " + w[3], quoted(node.stateLabel()));
    }
  } else if (prop == "visible" || prop == "hidden") {
    need(3, "PATH visible|hidden");
    const bool want = prop == "visible";
    // An element under a hidden parent counts as hidden, whatever its own flag says.
    if (node.visibleOnStage() != want) {
      expectationFailed(what + " " + prop, node.visibleOnStage() ? "visible" : "hidden");
    }
  } else if (prop == "glow") {
    need(4, "PATH glow on|off");
    if (w[3] != "on" && w[3] != "off") scriptError("glow wants on or off, not " + w[3]);
    const char* got = node.glow() ? "on" : "off";
    if (w[3] != got) expectationFailed(what + " glow " + w[3], got);
  } else if (prop == "text") {
    need(4, "PATH text \"TEXT\"");
    if (node.text() != w[3]) expectationFailed(what + " text " + quoted(w[3]), quoted(node.text()));
  } else if (prop == "alpha") {
    need(4, "PATH alpha X");
    double want = 0;
    if (!toNumber(w[3], want)) scriptError("not a number: " + w[3]);
    // The element stores a float: 0.3 comes back about 0.00000001 off, so an exact comparison with
    // the double would fail.
    if (std::fabs(node.alpha() - want) > 1e-4) {
      expectationFailed(what + " alpha " + w[3], formatNumber(node.alpha()));
    }
  } else if (prop == "at") {
    need(5, "PATH at X Y");
    double x = 0, y = 0;
    if (!toNumber(w[3], x) || !toNumber(w[4], y)) scriptError("not a number in: at X Y");
    // These are coordinates within the parent, not on the stage, and each may differ by up to a
    // hundredth.
    if (std::fabs(node.x() - x) > 0.01 || std::fabs(node.y() - y) > 0.01) {
      expectationFailed(what + " at " + w[3] + " " + w[4],
                        formatNumber(node.x()) + " " + formatNumber(node.y()));
    }
  } else {
    scriptError("unknown expectation '" + prop + "'");
  }
}

void ScriptRunner::print(const std::vector<std::string>& w) {
  // Here too the fixed words come before PATH, so an element named tree, pressable or calls needs
  // a longer PATH to be printed.
  if (w.size() == 2 && w[1] == "tree") {
    printTree(out_, rt_.stage(), 0);
  } else if (w.size() == 2 && w[1] == "pressable") {
    printPressable(out_, rt_.stage(), rt_.pointer());
  } else if (w.size() == 2 && w[1] == "calls") {
    // Starts at the mark, so it lists the same lines that "expect calls" counts.
    for (size_t i = logStart_; i < log_.lines().size(); ++i) out_ << log_.lines()[i] << "\n";
  } else if (w.size() == 3 && w[1] == "field") {
    const auto v = target_.field(w[2]);
    out_ << (v ? *v : "absent") << "\n";
  } else if (w.size() == 3 && w[1] == "record") {
    const auto v = target_.record(w[2]);
    out_ << (v ? *v : "absent") << "\n";
  } else if (w.size() == 2) {
    const VisualNode& n = resolve(w[1], false);
    // Shows the full path rather than PATH as typed, which tells where a short name was found.
    out_ << n.path() << " state " << n.state()
         << (n.stateLabel().empty() ? "" : " (" + n.stateLabel() + ")")
         << (n.visibleOnStage() ? " visible" : " hidden") << " alpha " << formatNumber(n.alpha())
         << " at " << formatNumber(n.x()) << " " << formatNumber(n.y()) << " text "
         << quoted(n.text()) << "\n";
  } else {
    scriptError("usage: print PATH | field NAME | record KEY | tree | pressable | calls");
  }
}

}  // namespace engine

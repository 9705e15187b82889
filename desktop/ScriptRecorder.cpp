/*
 * Writes input and service reports as lines of a replayable script, with the time between them as
 * wait lines. Timed entries all go through line(), which writes the wait first, then the text, and
 * flushes. Coordinates pass through formatCoordinate, whose short form scriptCoordinate reads back
 * to give the game the same value.
 */
#include "desktop/ScriptRecorder.h"

#include <charconv>
#include <cmath>
#include <ostream>

namespace desktop {

std::string formatCoordinate(float v) {
  char buffer[32];
  const double rounded = std::round(static_cast<double>(v) * 100) / 100;
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 2);
  // A value too long for the buffer gives an empty string, which scriptCoordinate reads as 0.
  std::string s(buffer, ec == std::errc() ? end : buffer);
  // "12.50" reads as well as "12.5"; keep it short.
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The zeros stop at the point, so "100.00" becomes "100." and then "100", not "1".
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 rounds to minus zero and would be written "-0".
  return s == "-0" ? "0" : s;
}

float scriptCoordinate(float v) {
  const std::string s = formatCoordinate(v);
  double parsed = 0;
  std::from_chars(s.data(), s.data() + s.size(), parsed);
  return static_cast<float>(parsed);
}

ScriptRecorder::ScriptRecorder(std::ostream& out, std::uint32_t seed, std::ostream& err)
    : out_(out), err_(err) {
  out_ << "# A session recorded by keyhole --record. Replay it from the same saved state with\n"
       << "#   keyhole --script FILE --seed " << seed << "   (add --headless for no window)\n"
       << "# Presses on the platform's own overlays are written at -1 -1: off the stage, where\n"
       << "# the game sees a press that is not its own, as it did.\n";
  flush();
}

void ScriptRecorder::line(const std::string& text, engine::Millis now) {
  // The wait is the difference from the last line's time: after lines at 400, one at 650 gets
  // "wait 250". Lines at the same time get none between them.
  if (now > last_) {
    out_ << "wait " << (now - last_) << "\n";
    last_ = now;
  }
  out_ << text << "\n";
  flush();
}

void ScriptRecorder::flush() {
  out_.flush();
  if (!out_ && !failed_) {
    failed_ = true;
    err_ << "keyhole: the recording cannot be written; the game goes on without it\n";
  }
}

void ScriptRecorder::pointer(const char* kind, float x, float y, engine::Millis now) {
  const std::string text =
      std::string("pointer ") + kind + " " + formatCoordinate(x) + " " + formatCoordinate(y);
  // Moving to where the pointer already is changes nothing.
  if (text.rfind("pointer move", 0) == 0) {
    if (text == lastMove_) return;
    lastMove_ = text;
  } else {
    // A press or release also places the pointer, so a move to the same spot right after it is
    // dropped.
    lastMove_ = "pointer move " + formatCoordinate(x) + " " + formatCoordinate(y);
  }
  line(text, now);
}

void ScriptRecorder::backKey(engine::Millis now) {
  line("key back", now);
}

void ScriptRecorder::app(bool active, engine::Millis now) {
  line(active ? "app activate" : "app deactivate", now);
}

void ScriptRecorder::service(const std::string& report, engine::Millis now) {
  line("service " + report, now);
}

void ScriptRecorder::comment(const std::string& text) {
  out_ << "# " << text << "\n";
  flush();
}

}  // namespace desktop

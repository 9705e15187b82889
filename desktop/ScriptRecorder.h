// Writes what the player does as a script of the runner's language, so --script replays it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "engine/Scheduler.h"

namespace desktop {

// A stage coordinate as a script writes it (two decimals) and reads it back: the game is fed
// exactly this value, so a replay feeds the same.
float scriptCoordinate(float v);
std::string formatCoordinate(float v);

class ScriptRecorder {
 public:
  // Lines go to `out` as they happen, each flushed, so a session that ends badly is kept. If they
  // cannot be written (a full disk), that is said once on `err` and the game goes on.
  ScriptRecorder(std::ostream& out, std::uint32_t seed, std::ostream& err);

  // `kind` is down, up or move; the coordinates as scriptCoordinate gave them.
  void pointer(const char* kind, float x, float y, engine::Millis now);
  void backKey(engine::Millis now);
  void app(bool active, engine::Millis now);
  // What a service reported back ("ads2 shown", "rating rated").
  void service(const std::string& report, engine::Millis now);
  void comment(const std::string& text);

 private:
  void line(const std::string& text, engine::Millis now);
  void flush();

  std::ostream& out_;
  std::ostream& err_;
  bool failed_ = false;
  engine::Millis last_ = 0;
  std::string lastMove_;
};

}  // namespace desktop

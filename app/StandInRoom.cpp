/*
 * Starts the level's clock once attached, then waits for the exit press, which scores the level
 * and, after a pause, stops the clock and shows the next screen.
 */
#include "app/StandInRoom.h"

#include <charconv>

namespace app {

void StandInRoom::attached() {
  const std::string& name = node_.symbol().name;  // "level" and the level number
  // Skips the five letters of "level": "level2" gives 2. Without digits level_ stays 0.
  std::from_chars(name.data() + 5, name.data() + name.size(), level_);
  node_.after(0, [this] {
    host_.setOphideVisible(false);
    if (!gameStart_) {
      host_.startLevelClock(level_);
      gameStart_ = true;
    }
  });
  if (auto* exit = node_.find("exit_btn")) {
    exit->setHandCursor(true);
    exit->on(engine::PointerType::Down, "exit",
             [this](const engine::PointerEvent&) { exitPressed(); });
  }
}

void StandInRoom::exitPressed() {
  // Never reset, so a second press during the 400 ms can't score again.
  if (leaving_) return;
  leaving_ = true;
  host_.hideOptions();
  host_.scoreFunc(level_);
  if (level_ < 3) host_.incFunc();
  node_.after(400, [this] {
    host_.cancelLevelClock(level_);
    host_.showScreen(level_ < 3 ? "escapepage" : "scorepage");
  });
}

std::optional<std::string> StandInRoom::field(const std::string& name) const {
  if (name == "gameStart") return std::string(gameStart_ ? "true" : "false");
  return std::nullopt;
}

}  // namespace app

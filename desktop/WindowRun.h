// A run of the game in a window: the player's session (live platform services), or a script
// or the walkthroughs played at a watchable pace (the headless platform's fakes, real sound).
#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/Runtime.h"

namespace desktop {

class WindowRun {
 public:
  explicit WindowRun(const app::CommandLine& commandLine);
  ~WindowRun();
  WindowRun(const WindowRun&) = delete;
  WindowRun& operator=(const WindowRun&) = delete;

  // Exit status: 0, or the script runner's for scripts; 1 without a window, 2 for bad input.
  int exec();

  // A pause after each press of a script, so a watcher sees what it did.
  static constexpr int kPressPause = 350;

 private:
  struct Parts;
  bool scripted() const {
    return commandLine_.autoplay || !commandLine_.script.empty();
  }
  void openServices();
  // The sound effects, read into memory once the sound device is open.
  void openEffects();
  // A game (afresh) on the services, with its input and loop; false if its layout is bad.
  bool startGame();
  app::GameOptions gameOptions();
  void openDrawing();
  void planLoading();
  void openSession();
  int play();
  int playScripts();
  void reportMemory();
  const app::CommandLine commandLine_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace desktop

// When the game asks for advertisements and the rating prompt.
#pragma once

#include <optional>
#include <string>

#include "engine/Runtime.h"

namespace app {

// Once per run the ad services are set up; while the player is past the title screen, a video
// is asked for after every ten 3 s ticks without a press, unless one is showing or the game is
// in the background.
class AdCadence {
 public:
  explicit AdCadence(engine::Runtime& runtime) : runtime_(runtime) {}

  // The banner, the rating dialog and the video service; only the first call does anything.
  void setUpOnce();
  // On the title screen: no video showing, nothing counted, not in the background.
  void resetOnTitle();
  // Hears the video service say whether a video is showing.
  void listenForVideo();
  // The idle ticks, and every press starting the count again.
  void startIdleCount();
  void stopIdleCount();
  void setInBackground(bool inBackground) {
    inBackground_ = inBackground;
  }
  // One idle tick.
  void tick();
  // The rating prompt, unless the game is rated already.
  void promptRating();

  // For scripts: adDisplay, adTimer, adCallVar, adCnt, adId.
  std::optional<std::string> field(const std::string& name) const;

 private:
  const engine::ServiceSet& services() const {
    return runtime_.services();
  }

  engine::Runtime& runtime_;
  bool videoShowing_ = false, inBackground_ = false, setUp_ = false;
  int idleTicks_ = 0;
  engine::Timer ticks_;
};

}  // namespace app

// The app service on the desktop: the window's display mode, the screen saver, ending the run.
#pragma once

#include "desktop/Window.h"
#include "engine/services/RecordingServices.h"

namespace desktop {

class DesktopAppService : public engine::AppService {
 public:
  // `windowed` keeps the window when the game asks for full screen (--windowed).
  DesktopAppService(engine::CallLog& log, Window& window, bool windowed);

  void keepAwake() override;
  // Top-left aligned, exact fit: the stage is always drawn so; full screen unless windowed.
  void setUpDisplay() override;
  void exit() override;
  bool isArm() const override;

  bool exitRequested() const {
    return recording_.exited();
  }

 private:
  engine::RecordingApp recording_;
  Window& window_;
  bool windowed_;
};

}  // namespace desktop

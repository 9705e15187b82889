/*
 * Display requests go to the recorder first and then to SDL or the window, while exit is only
 * recorded, for exitRequested() to read back; nothing here ends the process.
 */
#include "desktop/DesktopAppService.h"

#include "desktop/CpuFamily.h"

namespace desktop {

DesktopAppService::DesktopAppService(engine::CallLog& log, Window& window, bool windowed)
    : recording_(log, kArmBuild), window_(window), windowed_(windowed) {}

void DesktopAppService::keepAwake() {
  recording_.keepAwake();
  SDL_DisableScreenSaver();
}

void DesktopAppService::setUpDisplay() {
  recording_.setUpDisplay();
  window_.setFullScreen(!windowed_);
}

void DesktopAppService::exit() {
  recording_.exit();
}

bool DesktopAppService::isArm() const {
  return kArmBuild;
}

}  // namespace desktop

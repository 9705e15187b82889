#include "desktop/DesktopMain.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <iostream>

#include "desktop/Screenshot.h"
#include "desktop/Window.h"
#include "desktop/WindowRun.h"

namespace desktop {

int run(const app::CommandLine& commandLine) {
  if (!commandLine.screenshot.empty()) return runScreenshot(commandLine);
  std::string message;
  if (!displayAvailable(message)) {
    std::cerr << message << "\n";
    return 1;
  }
  // Rasters and textures are large and come and go: give each its own mapping, returned to
  // the system when freed, rather than letting them pile up in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Without a session bus SDL would start one; there is nothing on it for us then.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Keyhole");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Touch arrives as touch only, mouse as mouse only: each is mapped to the pointer once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The back key is the game's (the exit confirmation), not the system's.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  int status = 0;
  {
    // Made first: it starts reading the layouts and drawing the loading screen while SDL
    // opens the display, which takes tens of milliseconds.
    WindowRun window(commandLine);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::cerr
          << "keyhole: cannot open a window (" << SDL_GetError()
          << "); try `xvfb-run make play`, or `keyhole --screenshot FILE.png --script FILE`\n";
      return 1;
    }
    status = window.exec();
  }
  // Sound still open was left for the process's end (MixerSound::endWithProcess).
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  } else {
    SDL_Quit();
  }
  return status;
}

}  // namespace desktop

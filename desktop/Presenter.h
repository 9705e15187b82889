// How finished frames reach a window: SDL's software renderer drawing straight into the
// window's own surface, or the GL renderer.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "desktop/FrameDamage.h"

namespace desktop {

enum class Presenter {
  // The window's surface keeps the last frame, so a frame draws and pushes only the places
  // that changed. No GL context: nothing to compile, no driver threads.
  Surface,
  // SDL's GL renderer: the whole output is drawn or copied and swapped every frame.
  Gl,
};

// The presenter KEYHOLE_RENDERER names ("software" or "gl"); unset or empty: the surface.
// Anything else: nullopt, and `error` says what the variable may be.
std::optional<Presenter> presenterFromEnvironment(std::string& error);

// A renderer for `window` that presents as `wanted`; if that cannot be had, the other one.
// `got` says which it is; null (SDL_GetError() says why) if neither.
SDL_Renderer* createPresenter(SDL_Window* window, Presenter wanted, Presenter& got);

// Shows the frame just drawn: with the surface, only the `changed` places of it.
void presentFrame(SDL_Window* window, SDL_Renderer* renderer, Presenter presenter,
                  const FrameDamage& changed);

}  // namespace desktop

#include "desktop/Presenter.h"

#include <cstdlib>
#include <cstring>

namespace desktop {
namespace {

SDL_Renderer* createSurfacePresenter(SDL_Window* window) {
  // Without this, SDL backs a window's surface with a GL texture of its own where it can,
  // which brings back the GL context this presenter is there to avoid.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  // Made through the window (not on a surface fetched here), so SDL fetches the window's new
  // surface itself after the window changes size.
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  return r;
}

SDL_Renderer* createGlPresenter(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  // Any accelerated renderer SDL has.
  if (r == nullptr) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  return r;
}

}  // namespace

std::optional<Presenter> presenterFromEnvironment(std::string& error) {
  const char* v = std::getenv("KEYHOLE_RENDERER");
  if (v == nullptr || *v == '\0' || std::strcmp(v, "software") == 0) return Presenter::Surface;
  if (std::strcmp(v, "gl") == 0) return Presenter::Gl;
  error = std::string("keyhole: KEYHOLE_RENDERER is \"") + v +
          "\"; it may be \"software\" (the default) or \"gl\"";
  return std::nullopt;
}

SDL_Renderer* createPresenter(SDL_Window* window, Presenter wanted, Presenter& got) {
  const Presenter other = wanted == Presenter::Surface ? Presenter::Gl : Presenter::Surface;
  for (Presenter p : {wanted, other}) {
    SDL_Renderer* r =
        p == Presenter::Surface ? createSurfacePresenter(window) : createGlPresenter(window);
    if (r != nullptr) {
      // SDL stands in its software renderer where the one named cannot be had: that one
      // draws into the window's surface, whatever was asked for.
      SDL_RendererInfo info;
      const bool software =
          SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
      got = software ? Presenter::Surface : Presenter::Gl;
      return r;
    }
  }
  return nullptr;
}

void presentFrame(SDL_Window* window, SDL_Renderer* renderer, Presenter presenter,
                  const FrameDamage& changed) {
  if (presenter == Presenter::Gl) {
    SDL_RenderPresent(renderer);
    return;
  }
  // The software renderer queues its drawing: into the surface first, then to the screen.
  SDL_RenderFlush(renderer);
  if (changed.whole) {
    SDL_UpdateWindowSurface(window);
  } else if (!changed.rects.empty()) {
    SDL_UpdateWindowSurfaceRects(window, changed.rects.data(),
                                 static_cast<int>(changed.rects.size()));
  }
}

}  // namespace desktop

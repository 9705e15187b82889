/*
 * Opens and looks after the SDL window, its renderer and the two pointer cursors. Opening starts
 * SDL's video if needed, picks bounds, creates the window hidden, then adds the renderer; showing
 * it is a separate step for the caller. The bounds of the windowed state are kept aside so that
 * leaving full screen can restore them. Sizes come in two units, window units for events and
 * output pixels for drawing, and each conversion must use the right one.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Runtime.h"

namespace desktop {

bool displayAvailable(std::string& message) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
  // An explicit SDL driver is enough by itself, since some, such as the dummy one, need no
  // display. Variables set but empty count as unset.
  if (set(driver) || set(x11) || set(wayland)) return true;
  message =
      "keyhole: no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); try "
      "`xvfb-run make play`, or without a window `keyhole --screenshot FILE.png --script FILE` "
      "or `keyhole --headless --script FILE`";
  return false;
}

SDL_Rect Window::initialBounds(bool fullScreen) {
  SDL_Rect display{0, 0, 0, 0};
  // When the display's size cannot be had, the windowed bounds below serve instead.
  if (fullScreen && SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0) return display;
  int width = kWindowedWidth, height = kWindowedHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    // A smaller screen gets a window that fits, still 16:9.
    const double fit = std::min({1.0, usable.w * 0.9 / width, usable.h * 0.9 / height});
    // On a usable area of 1024 x 768 the fit is min(1, 0.72, 0.96) = 0.72, which gives 921 x 518.
    width = static_cast<int>(width * fit);
    height = static_cast<int>(height * fit);
  }
  // The centred position is a marker SDL resolves when it places the window, not a coordinate to
  // calculate with.
  return SDL_Rect{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                  static_cast<int>(SDL_WINDOWPOS_CENTERED), width, height};
}

std::unique_ptr<Window> Window::open(bool fullScreen, std::string& error, Presenter presenter) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("keyhole: cannot open a window (") + SDL_GetError() +
            "); try `xvfb-run make play`, or `keyhole --screenshot FILE.png --script FILE`";
    return nullptr;
  }
  // From here an early return destroys what was made so far, which is why the destructor tests
  // each pointer.
  std::unique_ptr<Window> w(new Window());
  const SDL_Rect bounds = initialBounds(fullScreen);
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Made full screen from the start: switching a shown window costs a round of the window
  // manager (and, where there is none, SDL's wait for it).
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Set even when starting full screen, so the first switch to windowed has a size to go to.
  w->windowed_ = initialBounds(false);
  w->window_ = SDL_CreateWindow("Keyhole", bounds.x, bounds.y, bounds.w, bounds.h, flags);
  if (w->window_ == nullptr) {
    error = std::string("keyhole: cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w->window_, 320, 180);
  w->renderer_ = createPresenter(w->window_, presenter, w->presenter_);
  if (w->renderer_ == nullptr) {
    error = std::string("keyhole: cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  w->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  w->hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return w;
}

Window::~Window() {
  if (hand_ != nullptr) SDL_FreeCursor(hand_);
  if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
  // The renderer draws into the window, so it goes first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::string Window::rendererName() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

void Window::show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

void Window::setFullScreen(bool on) {
  // Without this, a repeated request for full screen would save the full screen bounds as the
  // windowed ones.
  if (on == fullScreen()) return;
  if (on) {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    // Where no window manager takes the window to full screen (a bare X server), cover the
    // display ourselves.
    SDL_Rect display;
    // The display index is negative on failure; the first display is taken then.
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    if (windowed_.w > 0) {
      // Size comes before position, because a centred position is worked out from the window's
      // current size.
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
  }
}

bool Window::fullScreen() const {
  // The desktop flag includes the bit of plain SDL full screen, so either kind counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::outputSize(int& w, int& h) const {
  // A failed query or an empty output falls back to the window's size, which equals the pixels
  // only on displays without scaling.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    SDL_GetWindowSize(window_, &w, &h);
  }
}

void Window::toStage(float wx, float wy, float& sx, float& sy) const {
  int w = 1, h = 1;
  // Events are in window units, so the window's size is used rather than outputSize(). Each axis
  // scales separately: the window's centre lands on the stage's centre whatever its shape. Points
  // outside are not clamped.
  SDL_GetWindowSize(window_, &w, &h);
  sx = wx * engine::Runtime::kStageWidth / static_cast<float>(std::max(1, w));
  sy = wy * engine::Runtime::kStageHeight / static_cast<float>(std::max(1, h));
}

void Window::setHandCursor(bool hand) {
  // Skips calls that change nothing, so this can be called on each pointer move.
  if (hand == handShown_) return;
  handShown_ = hand;
  SDL_Cursor* c = hand ? hand_ : arrow_;
  if (c != nullptr) SDL_SetCursor(c);
}

}  // namespace desktop

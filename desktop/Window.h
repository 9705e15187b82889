// The game's window: an SDL window and renderer, full screen or not, and the pointer's cursor.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "desktop/FrameDamage.h"
#include "desktop/Presenter.h"

namespace desktop {

class Window {
 public:
  // A hidden window, full screen or of about 1280 x 720, with a renderer that presents as
  // `presenter` (or the other way, if that cannot be had); null with the reason in `error`
  // when there is no display to open it on.
  static std::unique_ptr<Window> open(bool fullScreen, std::string& error,
                                      Presenter presenter = Presenter::Surface);
  // Where open() puts the window (video must be initialised).
  static SDL_Rect initialBounds(bool fullScreen);
  // The size of a window that is not full screen, on a screen with room for it.
  static constexpr int kWindowedWidth = 1280, kWindowedHeight = 720;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const {
    return window_;
  }
  SDL_Renderer* renderer() const {
    return renderer_;
  }
  std::string rendererName() const;
  // Whether the output still holds the last frame when the next one is drawn.
  bool keepsLastFrame() const {
    return presenter_ == Presenter::Surface;
  }
  // Shows the frame drawn; where the output keeps it, only the `changed` places are sent.
  void present(const FrameDamage& changed) {
    presentFrame(window_, renderer_, presenter_, changed);
  }
  void show();
  void setFullScreen(bool on);
  bool fullScreen() const;
  void toggleFullScreen() {
    setFullScreen(!fullScreen());
  }
  // The drawing surface in pixels (more than the window's size on dense screens).
  void outputSize(int& w, int& h) const;
  // A point of the window (as events give it) on the stage, stretched as the stage is drawn.
  void toStage(float wx, float wy, float& sx, float& sy) const;
  void setHandCursor(bool hand);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Presenter presenter_ = Presenter::Surface;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool handShown_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // where the window was before full screen
};

// Whether a window can be opened at all; when not, one line saying so and what to do instead.
bool displayAvailable(std::string& message);

}  // namespace desktop

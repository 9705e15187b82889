// Which renderer draws the window, and what stands in when it cannot be had.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "desktop/Window.h"

namespace desktop::testing {
namespace {

TEST(PresenterTest, TheEnvironmentNamesIt) {
  struct Case {
    const char* value;  // null: unset
    std::optional<Presenter> want;
  };
  const Case cases[] = {
      {nullptr, Presenter::Surface}, {"", Presenter::Surface}, {"software", Presenter::Surface},
      {"gl", Presenter::Gl},         {"GL", std::nullopt},     {"opengl", std::nullopt}};
  for (const auto& c : cases) {
    if (c.value == nullptr) {
      unsetenv("KEYHOLE_RENDERER");
    } else {
      setenv("KEYHOLE_RENDERER", c.value, 1);
    }
    std::string error;
    EXPECT_EQ(presenterFromEnvironment(error), c.want) << (c.value ? c.value : "unset");
    // A value it does not know stops the start with a line naming the variable and its values.
    if (!c.want) {
      EXPECT_NE(error.find("KEYHOLE_RENDERER"), std::string::npos) << error;
      EXPECT_NE(error.find("\"gl\""), std::string::npos) << error;
    }
  }
  unsetenv("KEYHOLE_RENDERER");
}

// SDL's dummy video driver has a window surface and no GL: asked for GL, the window is drawn
// into its surface instead, which keeps the last frame.
TEST(PresenterTest, WithoutGlTheWindowsSurfaceStandsIn) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  for (Presenter wanted : {Presenter::Surface, Presenter::Gl}) {
    std::string error;
    auto window = Window::open(false, error, wanted);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(window->keepsLastFrame()) << window->rendererName();
    EXPECT_EQ(window->rendererName(), "software");
    // Drawn and sent in places, then whole.
    SDL_SetRenderDrawColor(window->renderer(), 255, 0, 0, 255);
    SDL_RenderClear(window->renderer());
    window->present(FrameDamage{false, {SDL_Rect{10, 10, 20, 20}}});
    window->present(FrameDamage{true, {}});
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace desktop::testing

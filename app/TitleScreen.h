// The title screen (playPage): the play button, the language picker, the rate button, the music.
#pragma once

#include "app/Screen.h"
#include "i18n/LanguagePicker.h"

namespace app {

class Main;

class TitleScreen : public Screen {
 public:
  explicit TitleScreen(Main& main);
  void enter() override;

 private:
  Main& main_;
  i18n::LanguagePicker picker_;
};

}  // namespace app

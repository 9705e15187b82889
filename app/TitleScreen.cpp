/*
 * Sets up the title screen afresh on each entry and hands over to the level page when play is
 * pressed. The press reverses part of the entry: it clears the title keys and starts the idle
 * count that enter() stopped.
 */
#include "app/TitleScreen.h"

#include "app/Main.h"

namespace app {

TitleScreen::TitleScreen(Main& main) : main_(main), picker_(main.node(), main) {}

void TitleScreen::enter() {
  main_.texts().setTitleKeys();
  picker_.startfunloc();
  main_.ads().setUpOnce();
  main_.onDown("play_btn", "play", [this] {
    main_.texts().clearTitleKeys();
    main_.ads().startIdleCount();
    main_.showScreen("levelpage");
  });
  main_.showRateState(main_.languageNumber());
  main_.setStopPanel(false);
  main_.playMusic();
  main_.levelClock().setInBackground(false);
  main_.ads().resetOnTitle();
  main_.listenForAppFocus();
  main_.ads().stopIdleCount();
  main_.ads().listenForVideo();
  main_.onClick("Rate_mc", "rateFun", [this] { main_.ads().promptRating(); });
}

}  // namespace app

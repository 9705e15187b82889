// The options panel of the play screen, the sound toggle and the exit confirmation.
#include "app/Main.h"
#include "app/Settings.h"

namespace app {
namespace {

constexpr float kPanelX = 621.65f, kPanelOpenY = 296.55f, kPanelParkedY = -436.55f;
constexpr engine::Millis kPanelSlide = 500;
constexpr float kConfirmX = 717.85f, kConfirmY = 380.35f, kConfirmParkedY = 1500;
constexpr engine::Millis kConfirmFade = 700;

}  // namespace

void Main::optionsFunc() {
  services().bannerAds->showInterstitial();
  // While this is set, timerFunc returns before counting, so the level's seconds stand still until
  // the panel closes or the player leaves through it.
  optionsVar_ = true;
  setStopPanel(true);
  auto* panel = find("optionsPanel");
  if (panel == nullptr) return;
  rt().effects().play(engine::Effect::Slide);
  rt().tweens().to(*panel, {.x = kPanelX, .y = kPanelOpenY}, kPanelSlide);
  onClick("closeOp", "closeOptionsPanel", [this] { closeOptionsPanel(); });
  onClick("walk_mc", "walkFun", [this] { walkFun(); });
  onClick("menuBtn", "menuFunc", [this] { menuFunc(); });
  onClick("sound", "muteFunc", [this] { muteFunc(); });
  onClick("levelSelectBtn", "optionsLevSel", [this] { optionsLevSel(); });
  for (const char* name : {"menuBtn", "sound", "levelSelectBtn"}) {
    if (auto* b = find(name)) b->setHandCursor(true);
  }
  // State 1 means sound on and 2 sound off; soundVar_ is true when the sound is off. The picture
  // is set at each opening because muteFunc decides from it.
  if (auto* sound = find("sound")) sound->showState(soundVar_ ? 2 : 1);
}

void Main::closeOptionsPanel() {
  optionsVar_ = false;
  setStopPanel(false);
  if (auto* panel = find("optionsPanel")) {
    rt().effects().play(engine::Effect::Slide);
    rt().tweens().to(*panel, {.x = kPanelX, .y = kPanelParkedY}, kPanelSlide);
  }
}

void Main::walkFun() {
  // Levels count from 1 and the table from 0, so level 1 opens entry 0; a level outside the table
  // opens nothing.
  if (lev_ >= 1 && lev_ <= static_cast<int>(settings::kWalkthroughs.size())) {
    services().browser->open(std::string(settings::kWalkthroughs[static_cast<size_t>(lev_ - 1)]));
  }
}

void Main::muteFunc() {
  auto* sound = find("sound");
  if (sound == nullptr) return;
  if (sound->state() == 1) {
    pauseSoundVar_ = true;
    sound->showState(2);
    // stopAll ends what is playing now, while setMuted below covers the effects played later; the
    // music therefore has to be started again when the sound returns.
    services().sound->stopAll();
    soundVar_ = true;
    rt().effects().setMuted(true);
  } else {
    pauseSoundVar_ = false;
    sound->showState(1);
    services().sound->play("bgSound", kLoopForever);
    soundVar_ = false;
    rt().effects().setMuted(false);
  }
}

// Clears the backdrop and the flag without sliding the panel back, since the screen is being left.
// The clock is cancelled before the screen changes. Unlike optionsLevSel, this also silences the
// music.
void Main::menuFunc() {
  setStopPanel(false);
  optionsVar_ = false;
  cancelLevelClock(lev_);
  services().sound->stopAll();
  showScreen("playPage");
}

void Main::optionsLevSel() {
  setStopPanel(false);
  optionsVar_ = false;
  cancelLevelClock(lev_);
  showScreen("levelpage");
}

void Main::handleKeys(engine::Key key) {
  if (key != engine::Key::Back) return;
  auto* confirm = find("gamesClose_mc");
  if (confirm == nullptr) return;  // the loading screen has none
  // Stops a fade still running from noFunclose1, whose end would hide and park the confirmation
  // that is being opened again.
  rt().tweens().cancelAll(*confirm);
  // An earlier fade may have left the alpha at or near 0, so show alone would not make it visible.
  confirm->setAlpha(1);
  confirm->show();
  confirm->setPosition(kConfirmX, kConfirmY);
  armExitConfirmation();
}

void Main::armExitConfirmation() {
  onDown("yes_btn", "yesFunclose1", [this] { yesFunclose1(); });
  onDown("no_btn", "noFunclose1", [this] { noFunclose1(); });
}

void Main::yesFunclose1() {
  services().sound->stopAll();
  services().app->exit();
}

void Main::noFunclose1() {
  auto* confirm = find("gamesClose_mc");
  if (confirm == nullptr) return;
  // Hiding and parking wait for the end of the fade; done at once, they would cut the 700 ms fade
  // short.
  rt().tweens().to(*confirm, {.alpha = 0.0f}, kConfirmFade, engine::Ease::Linear, [confirm] {
    confirm->hide();
    confirm->setY(kConfirmParkedY);
  });
}

}  // namespace app

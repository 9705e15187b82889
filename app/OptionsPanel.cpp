/*
 * Slides the options panel over the play screen and carries out its buttons. Opening halts the
 * level clock and raises the backdrop; closing, or leaving for another screen, must undo both.
 * Elements, tweens, sound and screen changes are all reached through Main. The one thing kept here
 * is the sound setting, which is shown on the button again at each opening.
 */
#include "app/OptionsPanel.h"

#include "app/Main.h"
#include "app/Settings.h"

namespace app {
namespace {

constexpr float kPanelX = 621.65f, kPanelOpenY = 296.55f, kPanelParkedY = -436.55f;
constexpr engine::Millis kPanelSlide = 500;

}  // namespace

void OptionsPanel::open() {
  main_.services().bannerAds->showInterstitial();
  main_.levelClock().setOptionsOpen(true);
  main_.setStopPanel(true);
  auto* panel = main_.find("optionsPanel");
  if (panel == nullptr) return;
  main_.runtime().effects().play(engine::Effect::Slide);
  main_.runtime().tweens().to(*panel, {.x = kPanelX, .y = kPanelOpenY}, kPanelSlide);
  main_.onClick("closeOp", "closeOptionsPanel", [this] { close(); });
  main_.onClick("walk_mc", "walkFun", [this] { openWalkthrough(); });
  main_.onClick("menuBtn", "menuFunc", [this] { toTitle(); });
  main_.onClick("sound", "muteFunc", [this] { toggleSound(); });
  main_.onClick("levelSelectBtn", "optionsLevSel", [this] { toLevelSelect(); });
  for (const char* name : {"menuBtn", "sound", "levelSelectBtn"}) {
    if (auto* b = main_.find(name)) b->setHandCursor(true);
  }
  // toggleSound decides from the button's state, so the picture must match the setting before the
  // first press: with the sound off it shows 2, and the next press turns the sound on.
  if (auto* sound = main_.find("sound")) sound->showState(soundOff_ ? 2 : 1);
}

void OptionsPanel::close() {
  main_.levelClock().setOptionsOpen(false);
  main_.setStopPanel(false);
  if (auto* panel = main_.find("optionsPanel")) {
    main_.runtime().effects().play(engine::Effect::Slide);
    main_.runtime().tweens().to(*panel, {.x = kPanelX, .y = kPanelParkedY}, kPanelSlide);
  }
}

void OptionsPanel::openWalkthrough() {
  const int level = main_.levelNumber();
  // Level 1 opens entry 0 of the table; a level without an entry opens nothing.
  if (level >= 1 && level <= static_cast<int>(settings::kWalkthroughs.size())) {
    main_.services().browser->open(
        std::string(settings::kWalkthroughs[static_cast<size_t>(level - 1)]));
  }
}

void OptionsPanel::toggleSound() {
  auto* sound = main_.find("sound");
  // The new setting is read from the button, so without one nothing changes.
  if (sound == nullptr) return;
  // The button's state 1 says the sound is on: a press turns it off, and the other way round.
  soundOff_ = sound->state() == 1;
  sound->showState(soundOff_ ? 2 : 1);
  if (soundOff_) {
    main_.services().sound->stopAll();
  } else {
    main_.services().sound->play("bgSound", Main::kLoopForever);
  }
  // stopAll only ends what is playing now; the mute keeps later effects quiet, such as the slide
  // played by close.
  main_.runtime().effects().setMuted(soundOff_);
}

// Takes back what open set on the clock and the backdrop, which are not part of the panel. No
// slide is started, as the screen is about to change.
void OptionsPanel::closeWithScreen() {
  main_.setStopPanel(false);
  main_.levelClock().setOptionsOpen(false);
}

void OptionsPanel::toTitle() {
  closeWithScreen();
  // The music is ended on the way to the title only; toLevelSelect lets it play on.
  main_.services().sound->stopAll();
  main_.showScreen("playPage");
}

void OptionsPanel::toLevelSelect() {
  closeWithScreen();
  main_.showScreen("levelpage");
}

// Flags are given as the words "true" and "false"; an unknown name gives no value.
std::optional<std::string> OptionsPanel::field(const std::string& name) const {
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  if (name == "optionsVar") return flag(main_.levelClock().optionsOpen());
  // The music's pause and the button's picture always agree: both are the one setting.
  if (name == "pauseSoundVar" || name == "soundVar") return flag(soundOff_);
  return std::nullopt;
}

}  // namespace app

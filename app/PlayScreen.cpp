/*
 * Puts the chosen level's room into the screen's container after the screen is entered, and stops
 * the level clock when it is left.
 */
#include "app/PlayScreen.h"

#include "app/Main.h"

namespace app {

void PlayScreen::enter() {
  main_.texts().clearTitleKeys();
  main_.setStopPanel(false);
  main_.node().after(0, [this] { buildRoom(); });
  main_.onClick("options", "optionsFunc", [this] { main_.options().open(); });
  if (auto* options = main_.find("options")) options->show();
}

void PlayScreen::leave() {
  main_.levelClock().stop();
}

void PlayScreen::buildRoom() {
  auto* container = main_.find("cont_mc");
  const int level = main_.levelNumber();
  if (container == nullptr || level < 1 || level > progress::kLevels) return;
  const std::string name = roomSymbol(level);
  // A room still in place is removed first, so the container does not hold two.
  if (auto* old = roomNode_.get()) old->parent()->removeChild(*old);
  roomNode_ = &container->addChild(main_.runtime().create(name, name));
}

}  // namespace app

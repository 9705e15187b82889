/*
 * Opens a yes/no box on the back key and either ends the app or fades the box out again. The box
 * is looked up by name each time, and nothing happens where the screen has none.
 */
#include "app/ExitConfirmation.h"

#include "app/Main.h"

namespace app {
namespace {

constexpr float kShownX = 717.85f, kShownY = 380.35f, kParkedY = 1500;
constexpr engine::Millis kFade = 700;

}  // namespace

void ExitConfirmation::onKey(engine::Key key) {
  if (key != engine::Key::Back) return;
  auto* box = main_.find("gamesClose_mc");
  if (box == nullptr) return;  // the loading screen has none
  // A fade left from an earlier "no" would otherwise go on and, at its end, hide and park the box
  // just reopened.
  main_.runtime().tweens().cancelAll(*box);
  box->setAlpha(1);
  box->show();
  box->setPosition(kShownX, kShownY);
  main_.onDown("yes_btn", "yesFunclose1", [this] { confirm(); });
  main_.onDown("no_btn", "noFunclose1", [this] { dismiss(); });
}

void ExitConfirmation::confirm() {
  main_.services().sound->stopAll();
  main_.services().app->exit();
}

void ExitConfirmation::dismiss() {
  auto* box = main_.find("gamesClose_mc");
  if (box == nullptr) return;
  main_.runtime().tweens().to(*box, {.alpha = 0.0f}, kFade, engine::Ease::Linear, [box] {
    box->hide();
    box->setY(kParkedY);
  });
}

}  // namespace app

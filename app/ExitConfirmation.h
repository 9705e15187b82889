// The exit confirmation the back key opens over any screen after loading.
#pragma once

#include "engine/AppEvents.h"

namespace app {

class Main;

// An overlay, not a screen: it comes and goes over whatever screen is shown and leaves it as it
// was. Each screen places its own copy (gamesClose_mc), so it is found anew on each use.
class ExitConfirmation {
 public:
  explicit ExitConfirmation(Main& main) : main_(main) {}

  // The back key opens it; other keys do nothing.
  void onKey(engine::Key key);
  void confirm();
  void dismiss();

 private:
  Main& main_;
};

}  // namespace app

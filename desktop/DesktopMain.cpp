#include "desktop/DesktopMain.h"

#include <iostream>

#include "app/HeadlessRun.h"

namespace desktop {

int run(const app::CommandLine& commandLine) {
  std::cerr << "keyhole: the desktop window is not built yet; running the headless autoplay\n";
  app::CommandLine headless = commandLine;
  headless.headless = true;
  headless.autoplay = headless.script.empty();
  return app::runHeadless(headless);
}

}  // namespace desktop

// What a script says the platform reported back, for runs on the headless platform's fakes.
#pragma once

#include "app/Game.h"
#include "platform/HeadlessPlatform.h"

namespace desktop {

// "service ads2 shown|hidden" and "service rating rated" reach the fakes, as in a headless run.
inline void wireScriptReports(app::Game& game, platform::HeadlessPlatform& platform) {
  game.setServiceReports([&platform](const std::string& service, const std::string& what) {
    return platform.report(service, what);
  });
}

}  // namespace desktop

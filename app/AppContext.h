// What the app's element classes share: services, language tables, loading progress, the root.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/Runtime.h"
#include "i18n/LanguageTables.h"

namespace app {

class Main;

struct AppContext {
  engine::ServiceSet services;
  i18n::LanguageTables tables;
  // Bytes of content loaded and in all; empty = all loaded.
  std::function<std::pair<std::uint64_t, std::uint64_t>()> loadProgress;
  Main* main = nullptr;  // set once the root is built
};

// Registers every element class of the app shell (the root, loading screen, labels, panels).
void registerAppClasses(engine::ClassRegistry& classes, AppContext& context);

}  // namespace app

// One run of the game: its layout, runtime, root and what scripts may inspect.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Runtime.h"
#include "engine/script/ScriptTarget.h"

namespace app {

class Main;
struct AppContext;

struct GameOptions {
  std::filesystem::path assetDir;  // layout/ and art/; empty = the game's own (gameData())
  // Bytes of the game's content loaded so far and in all, asked on every frame of the
  // loading screen. Empty = everything counts as loaded from the start (headless).
  std::function<std::pair<std::uint64_t, std::uint64_t>()> loadProgress;
  // Symbols the front end builds by name; the layout check makes sure they exist.
  std::vector<std::string> symbolsBuiltByName = {};
  // The layouts already read and checked for these options (Game::readLayout), shared as they
  // are; empty = the constructor reads them.
  std::shared_ptr<const engine::Layout> layout = {};
};

class Game {
 public:
  // Loads and validates the layout unless the options bring it (throws engine::LayoutError
  // naming file and line), builds the runtime on the given services and places the root on the
  // stage.
  Game(GameOptions options, engine::ServiceSet services);
  ~Game();

  engine::Runtime& runtime() {
    return *runtime_;
  }
  const engine::Layout& layout() const {
    return *layout_;
  }
  engine::ScriptTarget& scriptTarget();
  Main& main() {
    return *main_;
  }
  const std::filesystem::path& assetDir() const {
    return assetDir_;
  }
  // Language tag of the current language for text shaping ("en", "zh-cn", "ar", ...).
  std::string languageTag() const;

  // What the headless fakes report back ("ads2" "shown", "rating" "rated"); false if unknown.
  void setServiceReports(std::function<bool(const std::string&, const std::string&)> reports);

  static std::filesystem::path defaultAssetDir();
  // Every symbol the game builds by name rather than as a child: the layout must define them.
  static std::vector<std::string> symbolsBuiltByName(const GameOptions& options = {});
  // Loads and checks the layouts as the constructor does (throws engine::LayoutError). They are
  // only read from then on, so one copy may serve several threads and games.
  static std::shared_ptr<const engine::Layout> readLayout(const GameOptions& options);

 private:
  std::filesystem::path assetDir_;
  std::shared_ptr<const engine::Layout> layout_;
  std::unique_ptr<AppContext> context_;  // outlives the elements that use it
  std::unique_ptr<engine::Runtime> runtime_;
  Main* main_ = nullptr;
  std::unique_ptr<engine::ScriptTarget> target_;
};

}  // namespace app

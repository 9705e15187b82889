/*
 * Builds one running game from a layout and a set of services. The constructor goes from layout to
 * context, runtime, element classes, root and script target, and each step needs the ones before
 * it. Scripts reach the game through GameScriptTarget, which passes questions on to Main, the
 * store and a report callback set later.
 */
#include "app/Game.h"

#include "app/AppContext.h"
#include "app/DataFolders.h"
#include "app/Main.h"
#include "i18n/Languages.h"

namespace app {
namespace {

// What scripts may ask of the game beyond its display tree.
class GameScriptTarget : public engine::ScriptTarget {
 public:
  GameScriptTarget(Main& main, engine::KeyValueStore& store) : main_(main), store_(store) {}

  std::optional<std::string> field(const std::string& name) const override {
    return main_.field(name);
  }
  std::string screen() const override {
    return main_.screen();
  }
  std::string scene() const override {
    // There is a room only while one is being played, so at other times the scene is empty text.
    auto* room = main_.roomNode();
    return room != nullptr ? room->stateLabel() : "";
  }
  std::optional<std::string> record(const std::string& key) const override {
    // Asks the store for the committed value, so a script sees what was saved and not what Main
    // holds in memory.
    auto v = store_.committed(progress::ProgressStore::kRecordName, key);
    return v ? std::optional<std::string>(engine::toText(*v)) : std::nullopt;
  }
  bool serviceReport(const std::string& service, const std::string& what) override {
    // Until setServiceReports() has supplied a callback, each report is answered with false,
    // meaning unknown.
    return reports && reports(service, what);
  }

  std::function<bool(const std::string&, const std::string&)> reports;

 private:
  Main& main_;
  engine::KeyValueStore& store_;
};

}  // namespace

std::vector<std::string> Game::symbolsBuiltByName(const GameOptions& options) {
  // The stage, the root, the press ripple and the dials' hold hint, each level's room
  // (PlayScreen builds it), and whatever the front end places.
  std::vector<std::string> names{"Stage", "Main", "PressRipple", "HoldHint"};
  // Levels are numbered from 1 to kLevels inclusive. A room symbol absent from the layout thus
  // shows up in validate() at start and not when a player reaches that level.
  for (int level = 1; level <= progress::kLevels; ++level) names.push_back(roomSymbol(level));
  names.insert(names.end(), options.symbolsBuiltByName.begin(), options.symbolsBuiltByName.end());
  return names;
}

std::shared_ptr<const engine::Layout> Game::readLayout(const GameOptions& options) {
  auto layout = std::make_shared<engine::Layout>();
  layout->loadFolder((options.assetDir.empty() ? defaultAssetDir() : options.assetDir) / "layout");
  layout->validate(symbolsBuiltByName(options));
  return layout;
}

std::filesystem::path Game::defaultAssetDir() {
  return gameData().assets;
}

Game::Game(GameOptions options, engine::ServiceSet services)
    : assetDir_(options.assetDir.empty() ? defaultAssetDir() : options.assetDir),
      layout_(options.layout ? std::move(options.layout) : readLayout(options)) {
  // The context comes before the runtime because the class factories keep a reference to it, and
  // Main's destructor still writes to it.
  context_ = std::make_unique<AppContext>();
  context_->services = services;
  context_->loadProgress = std::move(options.loadProgress);
  runtime_ = std::make_unique<engine::Runtime>(*layout_, services);
  // The classes must be known before the next line creates "Main" by its class name. That creation
  // also runs Main's constructor, which uses the services copied into the context above.
  registerAppClasses(runtime_->classes(), *context_);
  auto& root = runtime_->stage().addChild(runtime_->create("Main", "Main"));
  main_ = root.behaviorAs<Main>();
  target_ = std::make_unique<GameScriptTarget>(*main_, *services.store);
}

Game::~Game() {
  // Elements go first: they hold references into the context.
  runtime_.reset();
}

engine::ScriptTarget& Game::scriptTarget() {
  return *target_;
}

void Game::setServiceReports(std::function<bool(const std::string&, const std::string&)> reports) {
  // The cast holds because the constructor puts nothing but a GameScriptTarget into target_.
  static_cast<GameScriptTarget&>(*target_).reports = std::move(reports);
}

std::string Game::languageTag() const {
  return std::string(i18n::language(main_->languageNumber()).tag);
}

}  // namespace app

/*
 * Acts as the root of the game: it owns the screens, the saved progress and the parts that handle
 * ads, options and the exit box. Control arrives through stateEntered(), which turns the root's
 * state label into a Screen and calls leave() on the old one and enter() on the new. Screens and
 * rooms call back into Main to find elements, wire buttons, change screen and save. For scripts,
 * field() gathers values from all these parts under plain names.
 */
#include "app/Main.h"

#include "app/LevelSelectScreen.h"
#include "app/MoreGamesPanel.h"
#include "app/PlayScreen.h"
#include "app/ResultScreens.h"
#include "app/Settings.h"
#include "app/TitleScreen.h"
#include "engine/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "levels/Levels.h"
#include "room/Room.h"
#include "room/RoomClasses.h"

namespace app {

Main::Main(engine::VisualNode& node, AppContext& context)
    : node_(node),
      context_(context),
      levelClock_(node.runtime().clock(), progress_),
      ads_(node.runtime()),
      options_(*this),
      exitConfirmation_(*this) {
  // Factories for elements such as LocalizedLabel dereference this pointer, so it has to be set
  // before any screen places one.
  context_.main = this;
  // The first advertising service starts with its publisher id and no options.
  services().bannerAds->start(std::string(settings::kBannerPublisherId), 0);
  // The screen stays awake, and the back key is heard on every screen.
  services().app->setUpDisplay();
  services().app->keepAwake();
  runtime().app().onKey("handleKeys", [this](engine::Key key) { exitConfirmation_.onKey(key); });
  // The root is the host of every room and of the room engine's widgets.
  room::registerRoomClasses(runtime().classes(), *this, levels::revealTable());
  levels::registerLevelClasses(runtime().classes(), *this);
  // The record "Rirov" is opened and read before any screen shows.
  store_ = std::make_unique<progress::ProgressStore>(*services().store);
  // Fills progress_ from the saved record before the screens are built.
  store_->restore(progress_);

  // The map owns the play screen like the others, but roomNode() needs its own type, so a plain
  // pointer is taken before ownership moves into the map. It stays valid as long as that entry is
  // not replaced.
  auto play = std::make_unique<PlayScreen>(*this);
  playScreen_ = play.get();
  screens_["playPage"] = std::make_unique<TitleScreen>(*this);
  screens_["levelpage"] = std::make_unique<LevelSelectScreen>(*this);
  screens_["addlevel"] = std::move(play);
  screens_["escapepage"] = std::make_unique<EscapeScreen>(*this);
  screens_["scorepage"] = std::make_unique<TotalsScreen>(*this);
  screens_["compage"] = std::make_unique<CompletionScreen>(*this);
  buildFieldTable();
}

Main::~Main() {
  // Lets code holding the context see that the root is gone instead of following a stale pointer.
  context_.main = nullptr;
}

void Main::showScreen(const std::string& label) {
  // Only the state changes here; the matching Screen is picked in stateEntered().
  node_.showState(label);
}

// A label without a Screen, such as a loading state, gives null: the old screen is left and none
// is entered. Entering the state already shown calls enter() again without leave(), so an enter()
// has to bear being repeated.
void Main::stateEntered(int /*state*/) {
  const auto it = screens_.find(node_.stateLabel());
  Screen* next = it != screens_.end() ? it->second.get() : nullptr;
  if (shown_ != nullptr && shown_ != next) shown_->leave();
  shown_ = next;
  if (next != nullptr) next->enter();
}

engine::VisualNode* Main::roomNode() const {
  return playScreen_->roomNode();
}

// Wires a button by name to play the button sound and then run the action. An element that is not
// on the current screen is passed over, so callers need not check. The action is copied into the
// handler and may outlive the caller's own.
void Main::onDown(const std::string& element, const std::string& key,
                  std::function<void()> action) {
  if (auto* n = find(element)) {
    n->on(engine::PointerType::Down, key, [this, action](const engine::PointerEvent&) {
      runtime().effects().play(engine::Effect::Button);
      action();
    });
  }
}

void Main::onClick(const std::string& element, const std::string& key,
                   std::function<void()> action) {
  if (auto* n = find(element)) {
    n->on(engine::PointerType::Click, key, [this, action](const engine::PointerEvent&) {
      runtime().effects().play(engine::Effect::Button);
      action();
    });
  }
}

void Main::setStopPanel(bool shown) {
  if (auto* stop = find("stopPanel")) stop->setVisible(shown);
}

void Main::openMoreGames() {
  auto* panel = find("gamesPanel_mc");
  // Both the panel and its behaviour may be absent; either way nothing opens.
  if (auto* games = panel != nullptr ? panel->behaviorAs<MoreGamesPanel>() : nullptr) {
    games->open();
  }
}

void Main::showRateState(int n) {
  if (auto* rate = find("Rate")) rate->showState(n);
}

void Main::lookUpAskedTexts() {
  // The table is chosen by the language number in progress_, so after a language change this must
  // run again for the texts to follow.
  texts_.lookUp(node_, context_.tables.table(progress_.strloc));
}

void Main::saveLanguage() {
  store_->saveLanguage(progress_);
}

// App focus and music.

void Main::playMusic() {
  // Stopping first keeps a second endless loop from being laid over one already playing, and it
  // also silences the music when sound is off.
  services().sound->stopAll();
  if (!options_.soundOff()) services().sound->play("bgSound", kLoopForever);
}

// Losing focus silences the sound and tells both the level clock and the ad count that the game is
// in the background; regaining it undoes both, with music only if the sound is on. The handlers
// stay registered until stopListeningForAppFocus() removes them by the same key.
void Main::listenForAppFocus() {
  runtime().app().on(engine::AppEvent::Deactivate, "main.focus", [this] {
    services().sound->stopAll();
    levelClock_.setInBackground(true);
    ads_.setInBackground(true);
  });
  runtime().app().on(engine::AppEvent::Activate, "main.focus", [this] {
    if (!options_.soundOff()) services().sound->play("bgSound", kLoopForever);
    levelClock_.setInBackground(false);
    ads_.setInBackground(false);
  });
}

void Main::stopListeningForAppFocus() {
  runtime().app().off(engine::AppEvent::Deactivate, "main.focus");
  runtime().app().off(engine::AppEvent::Activate, "main.focus");
}

// What the rooms use of the root.

room::Room* Main::currentRoom() {
  // Null when no room is shown or when the node's behaviour is not a Room, so callers must test
  // the result.
  auto* n = roomNode();
  return n != nullptr ? n->behaviorAs<room::Room>() : nullptr;
}

void Main::coverOptionsButton(bool shown) {
  if (auto* cover = find("ophide")) cover->setVisible(shown);
}

void Main::hideOptions() {
  if (auto* options = find("options")) options->hide();
}

void Main::recordLevelEnd() {
  // Saves under the level chosen last through setLevel(), so this must run before another level is
  // set.
  store_->recordLevelEnd(progress_, level_);
}

engine::RandomSource& Main::random() {
  return *services().random;
}

// Fields for scripts.

void Main::buildFieldTable() {
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  // The returned function keeps a reference to the number itself, so a script reads the value of
  // the moment. It therefore needs a member that lives as long as Main; a temporary would leave it
  // dangling.
  auto integer = [](const int& i) { return [&i] { return std::to_string(i); }; };
  fields_ = {
      {"strloc", integer(progress_.strloc)},
      {"loc1", [this] { return progress_.loc1 ? *progress_.loc1 : std::string("absent"); }},
      {"loc2",
       [this] { return progress_.loc2 ? std::to_string(*progress_.loc2) : std::string("absent"); }},
      {"selectCnt", [this] { return engine::formatNumber(progress_.selectCnt); }},
      {"lev", integer(level_)},
      {"gamePauseVar", [this, flag] { return flag(levelClock_.inBackground()); }},
  };
  for (int slot = 1; slot <= progress::kSlots; ++slot) {
    fields_["gameScore" + std::to_string(slot)] = integer(progress_.gameScore[slot]);
    fields_["timeCount" + std::to_string(slot)] = integer(progress_.timeCount[slot]);
  }
  for (int level = 1; level <= progress::kLevels; ++level) {
    // The level is captured by value, because the loop variable is gone by the time a script asks.
    fields_["tId" + std::to_string(level)] = [this, level] {
      return std::string(levelClock_.counting(level) ? "running" : "stopped");
    };
  }
}

// Looks in the table first, then in the texts, ads and options, then in the screens, and last for
// a dotted name. The first answer wins, so a new field must not reuse a name found earlier in that
// order.
std::optional<std::string> Main::field(const std::string& name) const {
  if (auto it = fields_.find(name); it != fields_.end()) return it->second();
  // The fields the root's parts keep for themselves.
  if (auto v = texts_.field(name)) return v;
  if (auto v = ads_.field(name)) return v;
  if (auto v = options_.field(name)) return v;
  for (const auto& [label, screen] : screens_) {
    if (auto v = screen->field(name)) return v;
  }
  // "room.NAME" asks the running room; "ELEMENT.NAME" an element's behaviour.
  const auto dot = name.find('.');
  if (dot == std::string::npos) return std::nullopt;
  // Splits at the first dot: "room.door" asks the room node for "door", and "a.b.c" asks element
  // "a" for "b.c".
  const std::string owner = name.substr(0, dot);
  engine::VisualNode* n = owner == "room" ? roomNode() : find(owner);
  if (n == nullptr) return std::nullopt;
  // The cast gives null for a node with no behaviour or one that cannot be inspected, and the
  // script then gets no value.
  const auto* inspectable = dynamic_cast<const engine::Inspectable*>(n->behavior());
  return inspectable != nullptr ? inspectable->field(name.substr(dot + 1)) : std::nullopt;
}

}  // namespace app

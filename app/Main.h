// The application root: owns the screens and moves between them, and holds what outlives a
// screen (the record, the level clock, the language, the music, the overlays, the advertising).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/AdCadence.h"
#include "app/AppContext.h"
#include "app/ExitConfirmation.h"
#include "app/OptionsPanel.h"
#include "app/Screen.h"
#include "app/ShellTexts.h"
#include "engine/Inspectable.h"
#include "engine/VisualNode.h"
#include "i18n/LookupHost.h"
#include "progress/LevelClock.h"
#include "progress/Progress.h"
#include "progress/ProgressStore.h"
#include "room/RoomHost.h"

namespace app {

class PlayScreen;

// The symbol, and the class, of level N's room: "level1", "level2", ...
inline std::string roomSymbol(int level) {
  return "level" + std::to_string(level);
}

// The root is the host the rooms and the language picker see; each of its states is a screen,
// entered through the screen object its label names.
class Main : public engine::Behavior,
             public engine::Inspectable,
             public room::RoomHost,
             public i18n::PickerHost {
 public:
  static constexpr int kLoopForever = 2147483647;

  Main(engine::VisualNode& node, AppContext& context);
  ~Main() override;

  void stateEntered(int state) override;

  // Screens.
  void showScreen(const std::string& label) override;
  std::string screen() const {
    return node_.stateLabel();
  }
  engine::VisualNode* roomNode() const;

  // What the screens and overlays share.
  engine::Runtime& runtime() const {
    return node_.runtime();
  }
  const engine::ServiceSet& services() const {
    return context_.services;
  }
  engine::VisualNode* find(const std::string& name) const {
    return node_.find(name);
  }
  engine::VisualNode& node() const {
    return node_;
  }
  // A button of the root: `action` runs on a press (onDown) or a click (onClick), after the
  // button sound; a button the screen does not show is skipped.
  void onDown(const std::string& element, const std::string& key, std::function<void()> action);
  void onClick(const std::string& element, const std::string& key, std::function<void()> action);
  // The backdrop that keeps presses from what lies under an open overlay.
  void setStopPanel(bool shown);
  // Slides the screen's more-games panel in, if it has one.
  void openMoreGames();
  ShellTexts& texts() {
    return texts_;
  }
  AdCadence& ads() {
    return ads_;
  }
  OptionsPanel& options() {
    return options_;
  }
  progress::Progress& progress() {
    return progress_;
  }
  progress::ProgressStore& store() {
    return *store_;
  }
  void setLevel(int level) {
    level_ = level;
  }
  // The music from the start, unless the sound is off.
  void playMusic();
  void listenForAppFocus();
  void stopListeningForAppFocus();

  // Lookup host.
  void lookUpAskedTexts() override;
  void askForText(const std::string& key) override {
    texts_.ask(key);
  }
  const std::string& answerText() const override {
    return texts_.answer();
  }
  int languageNumber() const override {
    return progress_.strloc;
  }
  void setLanguageNumber(int n) override {
    progress_.strloc = n;
  }
  const std::optional<std::string>& chosenLanguageName() const override {
    return progress_.loc1;
  }
  const std::optional<int>& chosenFlagState() const override {
    return progress_.loc2;
  }
  void setChosenLanguage(const std::string& name, int flagState) override {
    progress_.loc1 = name;
    progress_.loc2 = flagState;
  }
  void showRateState(int n) override;
  void saveLanguage() override;

  // Room host.
  room::Room* currentRoom() override;
  int levelNumber() const override {
    return level_;
  }
  void coverOptionsButton(bool shown) override;
  void hideOptions() override;
  progress::LevelClock& levelClock() override {
    return levelClock_;
  }
  void recordLevelEnd() override;
  engine::RandomSource& random() override;

  std::optional<std::string> field(const std::string& name) const override;

 private:
  void buildFieldTable();

  engine::VisualNode& node_;
  AppContext& context_;
  std::unique_ptr<progress::ProgressStore> store_;  // opened in the order of construction
  progress::Progress progress_;
  progress::LevelClock levelClock_;
  int level_ = 0;

  ShellTexts texts_;
  AdCadence ads_;
  OptionsPanel options_;
  ExitConfirmation exitConfirmation_;

  // The screens by their state's label; the loading screen has none of its own.
  std::map<std::string, std::unique_ptr<Screen>> screens_;
  Screen* shown_ = nullptr;
  PlayScreen* playScreen_ = nullptr;

  std::map<std::string, std::function<std::string()>> fields_;
};

}  // namespace app

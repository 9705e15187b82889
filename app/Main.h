// The application root: its screens and the moves between them, language, progress, clocks,
// music, options panel, exit confirmation and advertising cadence.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "engine/Inspectable.h"
#include "engine/VisualNode.h"
#include "i18n/LanguagePicker.h"
#include "i18n/LookupHost.h"
#include "progress/Progress.h"
#include "progress/ProgressStore.h"
#include "room/RoomHost.h"

namespace app {

// The symbol, and the class, of level N's room: "level1", "level2", ...
inline std::string roomSymbol(int level) {
  return "level" + std::to_string(level);
}

class Main : public engine::Behavior,
             public engine::Inspectable,
             public room::RoomHost,
             public i18n::PickerHost {
 public:
  static constexpr int kLoopForever = 2147483647;
  static constexpr int kLevels = 3;

  Main(engine::VisualNode& node, AppContext& context);
  ~Main() override;

  void stateEntered(int state) override;

  // Screens.
  void showScreen(const std::string& label) override;
  std::string screen() const {
    return node_.stateLabel();
  }
  engine::VisualNode* roomNode() const {
    return roomNode_.get();
  }

  // String lookup.
  void getLanguage() override;
  void locText(engine::VisualNode* field, const std::string& text);
  void resetfun();
  void referstring();

  // Level clocks, scores and progress.
  void timerFunc(int level);
  void scoreFunc(int level) override;
  void totalScrCalculation();
  void incFunc() override;
  void final_refresh();
  void loadcook() override;

  // Room.
  void startFunc();
  room::Room* bgClip() override;
  int lev() const override {
    return lev_;
  }
  void setOphideVisible(bool shown) override;
  void hideOptions() override;
  void startLevelClock(int level) override;
  void cancelLevelClock(int level) override;
  engine::RandomSource& random() override;

  // Level select.
  void levelSelected(const engine::PointerEvent& event);
  void prevlevelfun();
  void nextfunction();
  void bigf();
  // Pages forward (+1) or back (-1): arrows disarmed until the 1 s slide ends.
  void slideStrip(int pages);

  // Options panel, sound and exit.
  void optionsFunc();
  void closeOptionsPanel();
  void walkFun();
  void menuFunc();
  void muteFunc();
  void optionsLevSel();
  void handleKeys(engine::Key key);
  void yesFunclose1();
  void noFunclose1();

  // Advertising and rating.
  void rateFun();
  void adCallFun();

  // More games.
  void decorefun();

  // Lookup host.
  void setCommanString1(const std::string& key) override {
    commanString1_ = key;
  }
  const std::string& commanString2() const override {
    return commanString2_;
  }
  int strloc() const override {
    return p_.strloc;
  }
  void setStrloc(int n) override {
    p_.strloc = n;
  }
  const std::optional<std::string>& loc1() const override {
    return p_.loc1;
  }
  const std::optional<int>& loc2() const override {
    return p_.loc2;
  }
  void setLoc(const std::string& name, int flagState) override {
    p_.loc1 = name;
    p_.loc2 = flagState;
  }
  void showRateState(int n) override;

  std::optional<std::string> field(const std::string& name) const override;
  const progress::Progress& progressFields() const {
    return p_;
  }

 private:
  engine::Runtime& rt() const {
    return node_.runtime();
  }
  const engine::ServiceSet& services() const {
    return context_.services;
  }
  engine::VisualNode* find(const std::string& name) const {
    return node_.find(name);
  }
  void onDown(const std::string& element, const std::string& key, std::function<void()> action);
  void onClick(const std::string& element, const std::string& key, std::function<void()> action);

  void enterPlayPage();
  void enterLevelPage();
  void enterAddLevel();
  void enterEscapePage();
  void enterScorePage();
  void enterComPage();
  void armRateAndMore();
  void setStopPanel(bool shown);

  void listenForAppFocus();
  void stopListeningForAppFocus();
  void playMusic();
  void oneTimeAdSetUp();
  void startIdleCadence();
  void stopIdleCadence();
  void armExitConfirmation();
  void buildFieldTable();

  engine::VisualNode& node_;
  AppContext& context_;
  std::unique_ptr<progress::ProgressStore> store_;  // opened in the order of construction
  progress::Progress p_;
  std::unique_ptr<i18n::LanguagePicker> picker_;

  // Lookup.
  std::optional<std::string> getstring1_, getstring7_;
  std::string getstring3_ = "IDS_TR_ARE_YOU_SURE=", getstring4_ = "IDS_TR_YES=",
              getstring5_ = "IDS_TR_NO=";
  std::string commanString1_, commanString2_;

  // Clocks and scores.
  std::array<engine::Timer, 4> tId_;  // [1..3]
  int overallScore_ = 0, overallTime_ = 0;
  int lev_ = 0;
  engine::NodeRef roomNode_;

  // Level select.
  int cc_ = 0;
  double aa_ = 51;

  // Pause, sound, advertising.
  bool gamePauseVar_ = false, optionsVar_ = false;
  bool pauseSoundVar_ = false, soundVar_ = false;
  bool adDisplay_ = false, adTimer_ = false, adCallVar_ = false;
  int adCnt_ = 0;
  engine::Timer adId_;

  std::map<std::string, std::function<std::string()>> fields_;
};

}  // namespace app

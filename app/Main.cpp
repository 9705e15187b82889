#include "app/Main.h"

#include "app/Settings.h"
#include "engine/Runtime.h"
#include "engine/script/ScriptRunner.h"
#include "i18n/StringLookup.h"
#include "levels/Levels.h"
#include "progress/Scores.h"
#include "room/RoomClasses.h"

namespace app {

Main::Main(engine::VisualNode& node, AppContext& context) : node_(node), context_(context) {
  context_.main = this;
  // 1. The first advertising service starts with its publisher id and no options.
  services().bannerAds->start(std::string(settings::kBannerPublisherId), 0);
  // 2. Display set-up; 3. keep the screen awake and hear every key of the app.
  services().app->setUpDisplay();
  services().app->keepAwake();
  rt().app().onKey("handleKeys", [this](engine::Key key) { handleKeys(key); });
  // The root is the host of every room and of the room engine's widgets.
  room::registerRoomClasses(rt().classes(), *this, levels::revealTable());
  levels::registerLevelClasses(rt().classes(), *this);
  // 4. Open the record "Rirov"; 5. the language tables are in the context; 6. restore.
  store_ = std::make_unique<progress::ProgressStore>(*services().store);
  store_->restore(p_);
  buildFieldTable();
}

Main::~Main() {
  context_.main = nullptr;
}

void Main::onDown(const std::string& element, const std::string& key,
                  std::function<void()> action) {
  if (auto* n = find(element)) {
    n->on(engine::PointerType::Down, key, [this, action](const engine::PointerEvent&) {
      rt().effects().play(engine::Effect::Button);
      action();
    });
  }
}

void Main::onClick(const std::string& element, const std::string& key,
                   std::function<void()> action) {
  if (auto* n = find(element)) {
    n->on(engine::PointerType::Click, key, [this, action](const engine::PointerEvent&) {
      rt().effects().play(engine::Effect::Button);
      action();
    });
  }
}

void Main::showScreen(const std::string& label) {
  node_.showState(label);
}

void Main::stateEntered(int /*state*/) {
  const std::string& label = node_.stateLabel();
  if (label == "playPage")
    enterPlayPage();
  else if (label == "levelpage")
    enterLevelPage();
  else if (label == "addlevel")
    enterAddLevel();
  else if (label == "escapepage")
    enterEscapePage();
  else if (label == "scorepage")
    enterScorePage();
  else if (label == "compage")
    enterComPage();
  if (label != "playPage") picker_.reset();
}

void Main::armRateAndMore() {
  onClick("Rate_mc", "rateFun", [this] { rateFun(); });
  onClick("more_btn", "decorefun", [this] { decorefun(); });
  showRateState(p_.strloc);
}

void Main::setStopPanel(bool shown) {
  if (auto* stop = find("stopPanel")) stop->setVisible(shown);
}

void Main::showRateState(int n) {
  if (auto* rate = find("Rate")) rate->showState(n);
}

void Main::enterPlayPage() {
  resetfun();
  picker_ = std::make_unique<i18n::LanguagePicker>(node_, *this);
  picker_->startfunloc();
  if (!adCallVar_) oneTimeAdSetUp();
  onDown("play_btn", "play", [this] {
    referstring();
    startIdleCadence();
    showScreen("levelpage");
  });
  showRateState(p_.strloc);
  setStopPanel(false);
  playMusic();
  gamePauseVar_ = false;
  adDisplay_ = false;
  adCnt_ = 0;
  adTimer_ = false;
  listenForAppFocus();
  stopIdleCadence();
  services().videoAds->setListener([this](bool shown) { adDisplay_ = shown; });
  onClick("Rate_mc", "rateFun", [this] { rateFun(); });
}

void Main::enterLevelPage() {
  referstring();
  setStopPanel(false);
  onClick("more_btn", "decorefun", [this] { decorefun(); });
  if (auto* strip = find("comlevel")) strip->setX(static_cast<float>(aa_));
  if (cc_ == 0) {
    if (auto* back = find("nextlevel")) back->hide();
  }
  if (cc_ == 9) {
    if (auto* forward = find("prevlevel")) forward->hide();
  }
  bigf();
  for (int n = 1; n <= 3; ++n) {
    auto* button = find("levl" + std::to_string(n));
    if (button == nullptr) continue;
    button->showState(2);
    button->setHandCursor(true);
    button->on(engine::PointerType::Down, "levelSelected",
               [this](const engine::PointerEvent& e) { levelSelected(e); });
  }
}

void Main::enterAddLevel() {
  referstring();
  setStopPanel(false);
  node_.after(0, [this] { startFunc(); });
  onClick("options", "optionsFunc", [this] { optionsFunc(); });
  if (auto* options = find("options")) options->show();
}

void Main::enterEscapePage() {
  referstring();
  onDown("nextbtnn", "next", [this] { showScreen("levelpage"); });
  const int score = lev_ >= 1 && lev_ <= progress::kSlots ? p_.gameScore[lev_] : 0;
  if (auto* text = find("levelscore_txt")) text->setText(std::to_string(score));
  armRateAndMore();
}

void Main::enterScorePage() {
  referstring();
  totalScrCalculation();
  if (auto* t = find("totaltime_mc")) t->setText(progress::minutesSeconds(overallTime_));
  if (auto* s = find("totalscore_mc")) s->setText(std::to_string(overallScore_));
  onDown("nextbtnn1", "next", [this] { showScreen("compage"); });
  stopListeningForAppFocus();
  stopIdleCadence();
  rateFun();
  armRateAndMore();
}

void Main::enterComPage() {
  for (int n = 1; n <= 3; ++n) {
    auto* caption = find("box" + std::to_string(n));
    if (caption != nullptr) caption = caption->child("txt");
    if (caption == nullptr || !caption->textStyle()) continue;
    auto style = *caption->textStyle();
    style.size = 35;
    style.color = 0xffffff;
    caption->setTextStyle(style);
  }
  referstring();
  onDown("Again_btn", "again", [this] {
    final_refresh();
    showScreen("playPage");
  });
  for (const char* store : {"try_btn", "try_btn2"}) {
    onClick(store, "developerPage",
            [this] { services().browser->open(std::string(settings::kDeveloperPage)); });
  }
  onClick("rate_btn", "rateFun", [this] { rateFun(); });
  armRateAndMore();
  onClick("level_btn", "levelpage", [this] { showScreen("levelpage"); });
}

// String lookup.

void Main::locText(engine::VisualNode* field, const std::string& text) {
  if (field != nullptr) field->setText(text);
}

void Main::getLanguage() {
  const std::string& table = context_.tables.table(p_.strloc);
  auto textOf = [this](const char* element) -> engine::VisualNode* {
    auto* n = find(element);
    if (n == nullptr) return nullptr;
    auto* inner = n->child("txt");
    return inner != nullptr ? inner : n;
  };
  if (getstring1_) locText(textOf("play_btn"), i18n::lookup(table, *getstring1_));
  locText(textOf("aru"), i18n::lookup(table, getstring3_));
  locText(textOf("yes_btn"), i18n::lookup(table, getstring4_));
  locText(textOf("no_btn"), i18n::lookup(table, getstring5_));
  if (getstring7_) locText(textOf("title1"), i18n::lookup(table, *getstring7_));
  if (!commanString1_.empty()) commanString2_ = i18n::lookup(table, commanString1_);
}

void Main::resetfun() {
  getstring1_ = "IDS_TR_PLAY=";
  getstring7_ = "IDS_TR_Title=";
}

void Main::referstring() {
  getstring1_.reset();
  getstring7_.reset();
}

// App focus and music.

void Main::playMusic() {
  services().sound->stopAll();
  if (!pauseSoundVar_) services().sound->play("bgSound", kLoopForever);
}

void Main::listenForAppFocus() {
  rt().app().on(engine::AppEvent::Deactivate, "main.focus", [this] {
    services().sound->stopAll();
    gamePauseVar_ = true;
    adTimer_ = true;
  });
  rt().app().on(engine::AppEvent::Activate, "main.focus", [this] {
    if (!pauseSoundVar_) services().sound->play("bgSound", kLoopForever);
    gamePauseVar_ = false;
    adTimer_ = false;
  });
}

void Main::stopListeningForAppFocus() {
  rt().app().off(engine::AppEvent::Deactivate, "main.focus");
  rt().app().off(engine::AppEvent::Activate, "main.focus");
}

// Fields for scripts.

void Main::buildFieldTable() {
  auto flag = [](const bool& b) { return [&b] { return std::string(b ? "true" : "false"); }; };
  auto integer = [](const int& i) { return [&i] { return std::to_string(i); }; };
  auto optionalText = [](const std::optional<std::string>& s) {
    return [&s] { return s ? *s : std::string("absent"); };
  };
  fields_ = {
      {"strloc", integer(p_.strloc)},
      {"loc1", optionalText(p_.loc1)},
      {"loc2", [this] { return p_.loc2 ? std::to_string(*p_.loc2) : std::string("absent"); }},
      {"selectCnt", [this] { return engine::formatNumber(p_.selectCnt); }},
      {"overallScore", integer(overallScore_)},
      {"overallTime", integer(overallTime_)},
      {"lev", integer(lev_)},
      {"cc", integer(cc_)},
      {"aa", [this] { return engine::formatNumber(aa_); }},
      {"gamePauseVar", flag(gamePauseVar_)},
      {"optionsVar", flag(optionsVar_)},
      {"pauseSoundVar", flag(pauseSoundVar_)},
      {"soundVar", flag(soundVar_)},
      {"adDisplay", flag(adDisplay_)},
      {"adTimer", flag(adTimer_)},
      {"adCallVar", flag(adCallVar_)},
      {"adCnt", integer(adCnt_)},
      {"adId", [this] { return std::string(adId_.active() ? "running" : "stopped"); }},
      {"getstring1", optionalText(getstring1_)},
      {"getstring7", optionalText(getstring7_)},
      {"getstring3", [this] { return getstring3_; }},
      {"getstring4", [this] { return getstring4_; }},
      {"getstring5", [this] { return getstring5_; }},
      {"commanString1", [this] { return commanString1_; }},
      {"commanString2", [this] { return commanString2_; }},
  };
  for (int slot = 1; slot <= progress::kSlots; ++slot) {
    fields_["gameScore" + std::to_string(slot)] = integer(p_.gameScore[slot]);
    fields_["timeCount" + std::to_string(slot)] = integer(p_.timeCount[slot]);
  }
  for (int level = 1; level <= 3; ++level) {
    fields_["tId" + std::to_string(level)] = [this, level] {
      return std::string(tId_[level].active() ? "running" : "stopped");
    };
  }
}

std::optional<std::string> Main::field(const std::string& name) const {
  if (auto it = fields_.find(name); it != fields_.end()) return it->second();
  // "room.NAME" asks the running room; "ELEMENT.NAME" an element's behaviour.
  const auto dot = name.find('.');
  if (dot == std::string::npos) return std::nullopt;
  const std::string owner = name.substr(0, dot);
  engine::VisualNode* n = owner == "room" ? roomNode() : find(owner);
  if (n == nullptr) return std::nullopt;
  const auto* inspectable = dynamic_cast<const engine::Inspectable*>(n->behavior());
  return inspectable != nullptr ? inspectable->field(name.substr(dot + 1)) : std::nullopt;
}

}  // namespace app

#include "app/ResultScreens.h"

#include <algorithm>
#include <initializer_list>

#include "app/Main.h"
#include "app/Settings.h"
#include "engine/Entrance.h"
#include "progress/Scores.h"

namespace app {
namespace {

void armRateAndMoreGames(Main& main) {
  main.onClick("Rate_mc", "rateFun", [&main] { main.ads().promptRating(); });
  main.onClick("more_btn", "decorefun", [&main] { main.openMoreGames(); });
  main.showRateState(main.languageNumber());
}

// The screen arrives over the level's open exit, as its last view showed it: the exit darkens
// and the card with what it holds comes in over it. Pictures only: the buttons are armed as
// usual and can be pressed while the card still moves.
void comeInOverTheExit(Main& main, std::initializer_list<const char*> onCard) {
  if (auto* dim = main.find("resultdim_mc")) {
    engine::enterFrom(*dim, {.alpha = 0}, {.duration = 500});
  }
  for (const char* name : onCard) {
    if (auto* element = main.find(name)) {
      engine::enterFrom(*element, {.dy = 36, .alpha = 0}, {.duration = 420});
    }
  }
}

}  // namespace

void EscapeScreen::enter() {
  main_.texts().clearTitleKeys();
  main_.onDown("nextbtnn", "next", [this] { main_.showScreen("levelpage"); });
  const int level = main_.levelNumber();
  const int score = level >= 1 && level <= progress::kSlots ? main_.progress().gameScore[level] : 0;
  if (auto* text = main_.find("levelscore_txt")) text->setText(std::to_string(score));
  armRateAndMoreGames(main_);
  if (auto* view = main_.find("exitview_mc"))
    view->showState(std::clamp(level, 1, view->stateCount()));
  comeInOverTheExit(main_,
                    {"resultcard_mc", "levelcom", "levelscoreLabel", "levelscore_txt", "nextbtnn"});
}

void TotalsScreen::enter() {
  main_.texts().clearTitleKeys();
  const auto totals = progress::totalScrCalculation(main_.progress());
  overallScore_ = totals.overallScore;
  overallTime_ = totals.overallTime;
  if (auto* t = main_.find("totaltime_mc")) t->setText(progress::minutesSeconds(overallTime_));
  if (auto* s = main_.find("totalscore_mc")) s->setText(std::to_string(overallScore_));
  main_.onDown("nextbtnn1", "next", [this] { main_.showScreen("compage"); });
  main_.stopListeningForAppFocus();
  main_.ads().stopIdleCount();
  main_.ads().promptRating();
  armRateAndMoreGames(main_);
  // The totals follow level 3: its open door is the backdrop the layout gives.
  comeInOverTheExit(main_, {"resultcard_mc", "overallTimeLabel", "totaltime_mc", "gameScoreLabel",
                            "totalscore_mc", "nextbtnn1"});
}

std::optional<std::string> TotalsScreen::field(const std::string& name) const {
  if (name == "overallScore") return std::to_string(overallScore_);
  if (name == "overallTime") return std::to_string(overallTime_);
  return std::nullopt;
}

void CompletionScreen::enter() {
  // The level captions of this screen are larger and white.
  for (int n = 1; n <= progress::kLevels; ++n) {
    auto* caption = main_.find("box" + std::to_string(n));
    if (caption != nullptr) caption = caption->child("txt");
    if (caption == nullptr || !caption->textStyle()) continue;
    auto style = *caption->textStyle();
    style.size = 35;
    style.color = 0xffffff;
    caption->setTextStyle(style);
  }
  main_.texts().clearTitleKeys();
  main_.onDown("Again_btn", "again", [this] {
    main_.store().restoreScoresAndTimes(main_.progress());
    main_.showScreen("playPage");
  });
  for (const char* store : {"try_btn", "try_btn2"}) {
    main_.onClick(store, "developerPage", [this] {
      main_.services().browser->open(std::string(settings::kDeveloperPage));
    });
  }
  main_.onClick("rate_btn", "rateFun", [this] { main_.ads().promptRating(); });
  armRateAndMoreGames(main_);
  main_.onClick("level_btn", "levelpage", [this] { main_.showScreen("levelpage"); });
}

}  // namespace app

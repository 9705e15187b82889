// The screens after a level: the level's score (escapepage), the totals (scorepage) and the
// completion (compage). Each has the rate and more-games buttons.
#pragma once

#include <optional>
#include <string>

#include "app/Screen.h"

namespace app {

class Main;

class EscapeScreen : public Screen {
 public:
  explicit EscapeScreen(Main& main) : main_(main) {}
  void enter() override;

 private:
  Main& main_;
};

// The totals of every level played; the game stops listening for focus and idle presses here.
class TotalsScreen : public Screen {
 public:
  explicit TotalsScreen(Main& main) : main_(main) {}
  void enter() override;

  // For scripts: overallScore, overallTime (as last shown).
  std::optional<std::string> field(const std::string& name) const override;

 private:
  Main& main_;
  int overallScore_ = 0, overallTime_ = 0;
};

class CompletionScreen : public Screen {
 public:
  explicit CompletionScreen(Main& main) : main_(main) {}
  void enter() override;

 private:
  Main& main_;
};

}  // namespace app

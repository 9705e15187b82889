// The level select (levelpage): one button per level on a paged strip under two arrows.
#pragma once

#include <optional>
#include <string>

#include "app/Screen.h"

namespace app {

class Main;

// The strip keeps its page between visits: ten pages 810 units apart.
class LevelSelectScreen : public Screen {
 public:
  explicit LevelSelectScreen(Main& main) : main_(main) {}
  void enter() override;

  // Pages forward (+1) or back (-1): the arrows are disarmed until the 1 s slide ends.
  void slide(int pages);
  // The level whose button was pressed ("levl" and its number) is played next.
  void choose(const std::string& button);

  // For scripts: cc (the page shown), aa (where the strip stands).
  std::optional<std::string> field(const std::string& name) const override;

 private:
  void armArrows();

  Main& main_;
  int page_ = 0;
  double stripX_ = 51;
};

}  // namespace app

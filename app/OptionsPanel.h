// The options panel over the play screen: the walkthrough, the sound, the title and level select.
#pragma once

#include <optional>
#include <string>

namespace app {

class Main;

// An overlay, not a screen: it slides over the running room and back, and the room stays as it
// was. The level clock stands still while it is open. The sound setting outlives the panel.
class OptionsPanel {
 public:
  explicit OptionsPanel(Main& main) : main_(main) {}

  void open();
  void close();
  // The current level's walkthrough in the browser.
  void openWalkthrough();
  void toggleSound();
  void toTitle();
  void toLevelSelect();

  bool soundOff() const {
    return soundOff_;
  }
  // For scripts: optionsVar, pauseSoundVar, soundVar.
  std::optional<std::string> field(const std::string& name) const;

 private:
  // Closed by leaving the play screen: the panel goes with the screen.
  void closeWithScreen();

  Main& main_;
  bool soundOff_ = false;
};

}  // namespace app

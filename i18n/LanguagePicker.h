// The drop-down language picker of the title screen.
#pragma once

#include "engine/VisualNode.h"
#include "i18n/LookupHost.h"

namespace i18n {

// Works on the screen's `combobox` (text `txt`, picture `flag`) and `langbox` (rows `lb1`..`lb33`,
// each with `txt` and `flag`); the flag pictures have one state per language, labelled with its
// flag code.
class LanguagePicker {
 public:
  LanguagePicker(engine::VisualNode& screen, PickerHost& host) : screen_(screen), host_(host) {}

  // Prepares the picker; run on every entry to the title screen.
  void startfunloc();
  void over_fun();
  void out_fun();
  void click_fun(const engine::PointerEvent& event);

 private:
  engine::VisualNode* combobox() const;
  engine::VisualNode* langbox() const;

  engine::VisualNode& screen_;
  PickerHost& host_;
};

}  // namespace i18n

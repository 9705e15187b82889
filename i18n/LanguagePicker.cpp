/*
 * Fills the language picker and handles its pointer events. Setup puts the current choice in the
 * combo box, hides the list and hooks up the rows; hovering then opens and closes the list. A
 * press on a row's name passes the language to the host, which holds the choice, and the combo box
 * is redrawn from the host. Nodes are looked up afresh on each use, so none are kept between
 * calls.
 */
#include "i18n/LanguagePicker.h"

#include <charconv>

#include "i18n/Languages.h"

namespace i18n {
namespace {

// The combo box and the rows hold a name "txt" and a flag "flag"; a layout without one of them
// leaves that part blank rather than failing.
void showFlag(engine::VisualNode* flag, const std::string& code) {
  if (flag != nullptr) flag->showState(code);
}

// Table flags come as labels, chosen ones as state numbers, hence the two overloads.
void showFlag(engine::VisualNode* flag, int state) {
  if (flag != nullptr) flag->showState(state);
}

void setText(engine::VisualNode* text, const std::string& value) {
  if (text != nullptr) text->setText(value);
}

}  // namespace

engine::VisualNode* LanguagePicker::combobox() const {
  return screen_.find("combobox");
}

engine::VisualNode* LanguagePicker::langbox() const {
  return screen_.find("langbox");
}

void LanguagePicker::startfunloc() {
  auto* combo = combobox();
  auto* list = langbox();
  if (combo == nullptr || list == nullptr) return;
  auto* comboText = combo->child("txt");
  auto* comboFlag = combo->child("flag");
  // Language 1 is the default, overwritten below once a choice exists.
  setText(comboText, std::string(language(1).name));
  showFlag(comboFlag, std::string(language(1).flag));
  if (host_.chosenLanguageName()) {
    // A stored "Deutsche" is shown as "Deutsch"; the stored name itself stays unchanged.
    setText(comboText, std::string(shownLanguageName(*host_.chosenLanguageName())));
    if (host_.chosenFlagState()) showFlag(comboFlag, *host_.chosenFlagState());
  }
  list->hide();
  combo->setHandCursor(true);
  // The list needs the pair too, so that hovering over its rows counts as being on the picker.
  for (auto* n : {combo, list}) {
    n->on(engine::PointerType::Enter, "over_fun",
          [this](const engine::PointerEvent&) { over_fun(); });
    n->on(engine::PointerType::Leave, "out_fun",
          [this](const engine::PointerEvent&) { out_fun(); });
  }
  for (int n = 1; n <= kLanguageCount; ++n) {
    auto* row = list->find("lb" + std::to_string(n));
    // A missing row is skipped and the rows after it are still set up.
    if (row == nullptr) continue;
    row->on(engine::PointerType::Down, "click_fun",
            [this](const engine::PointerEvent& e) { click_fun(e); });
    row->setHandCursor(true);
    setText(row->child("txt"), std::string(language(n).name));
    showFlag(row->child("flag"), std::string(language(n).flag));
  }
}

void LanguagePicker::over_fun() {
  if (auto* list = langbox()) list->show();
}

void LanguagePicker::out_fun() {
  if (auto* list = langbox()) list->hide();
}

void LanguagePicker::click_fun(const engine::PointerEvent& event) {
  engine::VisualNode* row = event.current;
  engine::VisualNode* name = row->child("txt");
  engine::VisualNode* flag = row->child("flag");
  // Only a press on the row's name picks; its flag and background do nothing.
  if (name == nullptr || flag == nullptr || event.target != name) return;
  int n = 0;
  const std::string& id = row->name();
  // Skips the two letters of "lb": "lb12" gives 12. Without digits n stays 0, which the range
  // check rejects.
  std::from_chars(id.data() + 2, id.data() + id.size(), n);
  if (!isLanguageNumber(n)) return;
  host_.setLanguageNumber(n);
  // Must come before the combo box update, which reads both values back from the host without
  // checking them.
  host_.setChosenLanguage(name->text(), flag->state());
  if (auto* combo = combobox()) {
    setText(combo->child("txt"), *host_.chosenLanguageName());
    showFlag(combo->child("flag"), *host_.chosenFlagState());
  }
  host_.showRateState(n);
  host_.lookUpAskedTexts();
  host_.saveLanguage();
  out_fun();
}

}  // namespace i18n

/*
 * Fills the root's labels from a string table and keeps the answer to one asked key. Setting,
 * clearing or asking changes keys only; labels and answer follow at the next lookUp(), which takes
 * each set key in turn. Elements that can't be found are passed over.
 */
#include "app/ShellTexts.h"

#include "i18n/StringLookup.h"

namespace app {
namespace {

// A button's text sits in its `txt` child; a plain label is its own text.
engine::VisualNode* textOf(engine::VisualNode& root, const char* element) {
  auto* n = root.find(element);
  if (n == nullptr) return nullptr;
  auto* inner = n->child("txt");
  return inner != nullptr ? inner : n;
}

void fill(engine::VisualNode* field, const std::string& text) {
  if (field != nullptr) field->setText(text);
}

}  // namespace

void ShellTexts::setTitleKeys() {
  playKey_ = "IDS_TR_PLAY=";
  titleKey_ = "IDS_TR_Title=";
}

void ShellTexts::clearTitleKeys() {
  playKey_.reset();
  titleKey_.reset();
}

void ShellTexts::lookUp(engine::VisualNode& root, const std::string& table) {
  // An unset key skips its element altogether, so the text there stays as it was.
  if (playKey_) fill(textOf(root, "play_btn"), i18n::lookup(table, *playKey_));
  fill(textOf(root, "aru"), i18n::lookup(table, sureKey_));
  fill(textOf(root, "yes_btn"), i18n::lookup(table, yesKey_));
  fill(textOf(root, "no_btn"), i18n::lookup(table, noKey_));
  if (titleKey_) fill(textOf(root, "title1"), i18n::lookup(table, *titleKey_));
  // Until this runs, answer() still gives the text of the key asked before.
  if (!askedKey_.empty()) answer_ = i18n::lookup(table, askedKey_);
}

std::optional<std::string> ShellTexts::field(const std::string& name) const {
  // Scripts read "absent" for a cleared key, which sets it apart from an unknown name, answered
  // with nullopt.
  auto optional = [](const std::optional<std::string>& s) {
    return s ? *s : std::string("absent");
  };
  if (name == "getstring1") return optional(playKey_);
  if (name == "getstring7") return optional(titleKey_);
  if (name == "getstring3") return sureKey_;
  if (name == "getstring4") return yesKey_;
  if (name == "getstring5") return noKey_;
  if (name == "commanString1") return askedKey_;
  if (name == "commanString2") return answer_;
  return std::nullopt;
}

}  // namespace app

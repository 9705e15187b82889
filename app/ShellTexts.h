// The root's own translated texts and the lookup the self-filling labels go through.
#pragma once

#include <optional>
#include <string>

#include "engine/VisualNode.h"

namespace app {

// Two of the keys are set only while the title screen is shown (its play button and title); the
// confirmation's three are always set. The labels ask for one key at a time through `ask`.
class ShellTexts {
 public:
  // The title screen's keys: set on its entry, cleared on every other screen, so a later lookup
  // never writes into a title element that is not there.
  void setTitleKeys();
  void clearTitleKeys();
  void ask(const std::string& key) {
    askedKey_ = key;
  }
  const std::string& answer() const {
    return answer_;
  }
  // Runs every lookup whose key is set against `table`: the root's texts below `root`, and the
  // asked key into answer().
  void lookUp(engine::VisualNode& root, const std::string& table);

  // For scripts: getstring1, getstring3..5, getstring7, commanString1, commanString2.
  std::optional<std::string> field(const std::string& name) const;

 private:
  std::optional<std::string> playKey_, titleKey_;
  std::string sureKey_ = "IDS_TR_ARE_YOU_SURE=", yesKey_ = "IDS_TR_YES=", noKey_ = "IDS_TR_NO=";
  std::string askedKey_, answer_;
};

}  // namespace app

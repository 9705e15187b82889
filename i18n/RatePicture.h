// The rate button's picture: one state per language, each with that language's caption.
#pragma once

#include "engine/VisualNode.h"
#include "i18n/LanguageTables.h"

namespace i18n {

class RatePicture : public engine::Behavior {
 public:
  RatePicture(engine::VisualNode& node, const LanguageTables& tables)
      : node_(node), tables_(tables) {}
  void attached() override {
    caption();
  }
  void stateEntered(int) override {
    caption();
  }

 private:
  void caption();

  engine::VisualNode& node_;
  const LanguageTables& tables_;
};

}  // namespace i18n

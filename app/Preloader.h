// The loading screen: waits for the content, at least 100 frames, then 1 s, then the title.
#pragma once

#include "app/AppContext.h"
#include "engine/Inspectable.h"
#include "engine/VisualNode.h"

namespace app {

class PreloaderClass : public engine::Behavior, public engine::Inspectable {
 public:
  PreloaderClass(engine::VisualNode& node, AppContext& context) : node_(node), context_(context) {}

  void attached() override;
  std::optional<std::string> field(const std::string& name) const override;

 private:
  void frame();
  void showProgress();

  engine::VisualNode& node_;
  AppContext& context_;
  double loadedPercent_ = 0;  // the field txtPerct: how much of the content is in
  double shownPercent_ = 0;   // the field loadedval: the bar, one percent a frame behind it
  bool leaving_ = false;      // the field loadingVar: the title is on its way
  engine::Timer frames_;
};

}  // namespace app

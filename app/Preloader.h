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
  double txtPerct_ = 0;
  double loadedval_ = 0;
  bool loadingVar_ = false;
  engine::Timer frames_;
};

}  // namespace app

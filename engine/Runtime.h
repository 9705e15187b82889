// Everything one run of the game shares: clock, layout, display tree, input, tweens, services.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AppEvents.h"
#include "engine/ClassRegistry.h"
#include "engine/Layout.h"
#include "engine/PointerInput.h"
#include "engine/Scheduler.h"
#include "engine/SoundEffects.h"
#include "engine/Tweener.h"
#include "engine/VisualNode.h"
#include "engine/services/CallLog.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/Services.h"

namespace engine {

struct ServiceSet {
  SoundService* sound = nullptr;
  BrowserService* browser = nullptr;
  AppService* app = nullptr;
  BannerAdService* bannerAds = nullptr;
  VideoAdService* videoAds = nullptr;
  RatingService* rating = nullptr;
  RandomSource* random = nullptr;
  KeyValueStore* store = nullptr;
  SoundEffectService* effects = nullptr;
};

class Runtime {
 public:
  static constexpr float kStageWidth = 1280;
  static constexpr float kStageHeight = 720;

  // The layout must hold a symbol named "Stage": the top of the display tree.
  Runtime(const Layout& layout, ServiceSet services);
  ~Runtime();

  Scheduler& clock() {
    return clock_;
  }
  const Layout& layout() const {
    return layout_;
  }
  ClassRegistry& classes() {
    return classes_;
  }
  Tweener& tweens() {
    return tweens_;
  }
  PointerInput& pointer() {
    return *pointer_;
  }
  AppEvents& app() {
    return app_;
  }
  const ServiceSet& services() const {
    return services_;
  }
  VisualNode& stage() {
    return *stage_;
  }
  SoundEffects& effects() {
    return effects_;
  }

  // Builds an element of a symbol in its first state, with its children and behaviour.
  std::unique_ptr<VisualNode> create(const std::string& symbol, std::string name);

  // Keeps a removed element alive until the current event is over.
  void release(std::unique_ptr<VisualNode> node);
  void releaseRemoved();

  // Counts changes to what is drawn, so a front end redraws only when it moved.
  void markChanged() {
    ++revision_;
  }
  std::uint64_t revision() const {
    return revision_;
  }

 private:
  const Layout& layout_;
  ServiceSet services_;
  Scheduler clock_;
  ClassRegistry classes_;
  Tweener tweens_{clock_};
  AppEvents app_;
  SoundEffects effects_{services_.effects};
  std::vector<std::unique_ptr<VisualNode>> removed_;
  std::uint64_t revision_ = 0;
  std::unique_ptr<VisualNode> stage_;
  std::unique_ptr<PointerInput> pointer_;
};

}  // namespace engine

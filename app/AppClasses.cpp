// The element classes of the app shell, by the class names the layout gives them.
#include "app/AppContext.h"
#include "app/Main.h"
#include "app/MoreGamesPanel.h"
#include "app/Preloader.h"
#include "i18n/LocalizedLabel.h"
#include "i18n/RatePicture.h"

namespace app {

void registerAppClasses(engine::ClassRegistry& classes, AppContext& context) {
  using engine::Behavior;
  using engine::VisualNode;
  classes.add("Main", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<Main>(n, context);
  });
  classes.add("PreloaderClass", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<PreloaderClass>(n, context);
  });
  // Labels, the rate picture and the panels live on screens, so the root already exists.
  classes.add("LocalizedLabel", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<i18n::LocalizedLabel>(n, *context.main);
  });
  classes.add("RatePicture", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<i18n::RatePicture>(n, context.tables);
  });
  classes.add("MoreGamesPanel", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<MoreGamesPanel>(n, context);
  });
  classes.add("PromoTile", [&context](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<PromoTile>(n, context);
  });
  classes.add("LoopingClip", [](VisualNode& n) -> std::unique_ptr<Behavior> {
    return std::make_unique<LoopingClip>(n);
  });
}

}  // namespace app

/*
 * Runs a panel of game links that slides in and out vertically and holds a list moved by two
 * arrows. Attaching wires the arrows, links and close button; from then on presses drive
 * everything. Both arrows go through one step method, which keeps scrolling_ set while the list
 * slides so that further presses do not start another step. A pressed link is turned into a table
 * entry by the number in its element name, and a promotion tile finds its address the same way.
 */
#include "app/MoreGamesPanel.h"

#include <charconv>

#include "app/Settings.h"

namespace app {
namespace {

constexpr float kStep = 162;
constexpr float kParkedY = 1500;
constexpr float kOpenY = 364;
constexpr engine::Millis kOpenSlide = 700;

// The number at the end of a name after a fixed prefix ("link12" -> 12).
int numberAfter(const std::string& name, size_t prefix) {
  // The result is 0 when the name is too short or has no digits after the prefix; callers check
  // for a number of at least 1, so 0 opens nothing.
  int n = 0;
  if (name.size() > prefix) std::from_chars(name.data() + prefix, name.data() + name.size(), n);
  return n;
}

}  // namespace

void MoreGamesPanel::attached() {
  scrolling_ = false;
  auto* up = node_.find("up_mc");
  auto* down = node_.find("down_mc");
  // Both arrows are required: if one is absent, the links and the close button are left unwired
  // too.
  if (up == nullptr || down == nullptr) return;
  up->on(engine::PointerType::Down, "upFun", [this](const engine::PointerEvent&) { scrollUp(); });
  down->on(engine::PointerType::Down, "downFun",
           [this](const engine::PointerEvent&) { scrollDown(); });
  auto& tweens = node_.runtime().tweens();
  tweens.pulse(*up, 1.2f, 500, 200);
  tweens.pulse(*down, 1.2f, 500, 200);
  down->hide();
  for (int n = 1; n <= static_cast<int>(settings::kMoreGames.size()); ++n) {
    if (auto* link = node_.find("link" + std::to_string(n))) {
      link->setHandCursor(true);
      link->on(engine::PointerType::Down, "linkAddFun",
               [this](const engine::PointerEvent& e) { openLink(e); });
    }
  }
  if (auto* close = node_.find("close_mc")) {
    close->on(engine::PointerType::Down, "close",
              [this](const engine::PointerEvent&) { this->close(); });
  }
}

void MoreGamesPanel::open() {
  node_.runtime().tweens().to(node_, {.y = kOpenY}, kOpenSlide);
}

// The caller must have checked that clip_mc exists and that no step is running. The target is
// counted from the present y, so a step begun in mid-slide would leave the list off its 162-unit
// rows.
void MoreGamesPanel::step(float by) {
  auto* list = node_.find("clip_mc");
  scrolling_ = true;
  node_.runtime().tweens().to(*list, {.y = list->y() + by}, 500, engine::Ease::OutQuad,
                              [this] { scrolling_ = false; });
}

void MoreGamesPanel::scrollUp() {
  auto* list = node_.find("clip_mc");
  auto* up = node_.find("up_mc");
  auto* down = node_.find("down_mc");
  if (list == nullptr || up == nullptr || down == nullptr) return;
  const float listY = list->y();  // both tests look at the position before the step
  if (listY > -1000 && !scrolling_) {
    down->show();
    step(-kStep);
  }
  // From -950 a press still moves the list, to -1112, and hides this arrow at once. The test also
  // runs during a slide, when the press moves nothing.
  if (listY < -900) {
    down->show();
    up->hide();
  }
}

void MoreGamesPanel::scrollDown() {
  auto* list = node_.find("clip_mc");
  auto* up = node_.find("up_mc");
  auto* down = node_.find("down_mc");
  if (list == nullptr || up == nullptr || down == nullptr) return;
  const float listY = list->y();
  if (listY < 1030 && !scrolling_) {
    up->show();
    step(kStep);
  }
  // The mirror of scrollUp: from 1010 the list goes to 1172 and the down arrow disappears with the
  // same press.
  if (listY > 1000) {
    down->hide();
    up->show();
  }
}

void MoreGamesPanel::openLink(const engine::PointerEvent& event) {
  const std::string& name = event.current->name();
  // link1..link9: the last character; link10..link17: the last two.
  const int n = numberAfter(name, name.size() == 5 ? 4 : name.size() - 2);
  // The table starts at 0, so link12 opens entry 11.
  if (n >= 1 && n <= static_cast<int>(settings::kMoreGames.size())) {
    context_.services.browser->open(std::string(settings::kMoreGames[static_cast<size_t>(n - 1)]));
  }
}

void MoreGamesPanel::close() {
  node_.runtime().tweens().to(node_, {.y = kParkedY}, 700);
}

std::optional<std::string> MoreGamesPanel::field(const std::string& name) const {
  if (name == "movePanVar") return std::string(scrolling_ ? "true" : "false");
  return std::nullopt;
}

PromoTile::PromoTile(engine::VisualNode& node, AppContext& context) {
  const int n = numberAfter(node.name(), 4);  // "tile" and its number
  node.setHandCursor(true);
  // The number is copied into the handler but the context is held by reference, so the context
  // must outlive the tile's node.
  node.on(engine::PointerType::Click, "promo", [n, &context](const engine::PointerEvent&) {
    if (n >= 1 && n <= settings::kPromotionTileCount) {
      context.services.browser->open(std::string(settings::promotionTile(n)));
    }
  });
}

}  // namespace app

/*
 * Puts a banner, cards and a rating dialog on the game's stage and takes them off again. Requests
 * made before attach() wait in a queue and are replayed once a runtime is there. Presses either
 * open a game's page or close an overlay, and closing runs the callback its opener gave. Banner
 * and cards draw their games from one shared rotation, and the runtime's clock drives both the
 * banner's turns and the spacing between cards.
 */
#include "desktop/PlatformOverlays.h"

#include <algorithm>

#include "app/Settings.h"

namespace desktop {
namespace {

constexpr int kGames = static_cast<int>(app::settings::kMoreGames.size());

}  // namespace

PlatformOverlays::~PlatformOverlays() {
  detach();
}

void PlatformOverlays::attach(engine::Runtime& runtime) {
  rt_ = &runtime;
  // The first minutes of a run are the player's: the spacing counts from the start as if a card
  // had just closed, so no card covers the first room a player is finding their way in.
  if (!lastCardClosed_) lastCardClosed_ = rt_->clock().now();
  // The runtime is already set, so the replayed actions show their overlays instead of queueing
  // again. The queue is emptied before the loop, so nothing run in it can disturb the list being
  // walked.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& action : pending) action();
}

void PlatformOverlays::detach() {
  // A second call does nothing, so the destructor may follow an explicit detach(). Cards and
  // dialog removed here do not run their callbacks, since the player closed nothing.
  if (rt_ == nullptr) return;
  bannerTurn_.cancel();
  remove(banner_);
  for (auto& card : cards_) remove(card.node);
  cards_.clear();
  remove(rating_);
  rt_ = nullptr;
}

engine::VisualNode& PlatformOverlays::place(const std::string& symbol, const std::string& name) {
  return rt_->stage().addChild(rt_->create(symbol, name));
}

void PlatformOverlays::remove(engine::NodeRef& node) {
  if (node && rt_ != nullptr) rt_->stage().removeChild(*node.get());
  node = engine::NodeRef();
}

void PlatformOverlays::onClick(engine::VisualNode* node, std::function<void()> action) {
  if (node == nullptr) return;
  node->on(engine::PointerType::Click, "platform",
           [action = std::move(action)](const engine::PointerEvent&) { action(); });
}

void PlatformOverlays::openGame(int game) {
  // Games count from 1, the table from 0: game 1 is entry 0.
  browser_.open(std::string(app::settings::kMoreGames[static_cast<size_t>(game - 1)]));
}

int PlatformOverlays::takeGame() {
  // Steps through 1 to kGames and wraps: with 17 games, 0 gives 1, 16 gives 17, and 17 gives 1
  // again.
  nextGame_ = nextGame_ % kGames + 1;
  return nextGame_;
}

void PlatformOverlays::showBanner() {
  if (rt_ == nullptr) {
    pending_.push_back([this] { showBanner(); });
    return;
  }
  if (banner_) return;
  auto& banner = place("PlatformBanner", "platformBanner");
  banner.setPosition(4, 672);
  banner.setHandCursor(true);
  banner_ = &banner;
  bannerGame_ = takeGame();
  showBannerGame();
  // The game is read when the press comes, so the page opened matches the picture then showing.
  onClick(&banner, [this] { openGame(bannerGame_); });
  bannerTurn_ = rt_->clock().every(kBannerTurn, [this] {
    // Leaving before takeGame() means a skipped turn uses up no game; the next turn after the
    // level carries on from the same place.
    if (levelPlayed()) return;
    bannerGame_ = takeGame();
    showBannerGame();
  });
}

void PlatformOverlays::showBannerGame() {
  if (banner_) {
    if (auto* thumb = banner_->find("platformBannerGame")) thumb->showState(bannerGame_);
  }
}

bool PlatformOverlays::cardOpen(CardKind kind) const {
  return std::any_of(cards_.begin(), cards_.end(), [&](const Card& c) { return c.kind == kind; });
}

bool PlatformOverlays::showCard(CardKind kind, std::function<void()> closed) {
  if (rt_ == nullptr) {
    pending_.push_back([this, kind, closed] { showCard(kind, closed); });
    return true;
  }
  if (cardOpen(kind)) return false;
  if (kind == CardKind::Video && levelPlayed()) return false;
  // A card closed at 100000 ms blocks others through 699999; at 700000 the difference is 600000,
  // no longer less than the spacing, and a card may open.
  if (lastCardClosed_ && rt_->clock().now() - *lastCardClosed_ < kCardSpacing) return false;
  auto& card = place("PlatformCard", "platformCard");
  card.showState(kind == CardKind::Video ? "video" : "interstitial");
  const int game = takeGame();
  if (auto* picture = card.find("platformCardPicture")) {
    picture->showState(game);
    // The card keeps its own copy of the number, because the banner's later turns move the
    // rotation on.
    onClick(picture, [this, game] { openGame(game); });
  }
  onClick(card.find("platformCardClose"), [this, kind] { closeCard(kind); });
  cards_.push_back(Card{kind, &card, std::move(closed)});
  return true;
}

void PlatformOverlays::closeCard(CardKind kind) {
  auto it =
      std::find_if(cards_.begin(), cards_.end(), [&](const Card& c) { return c.kind == kind; });
  if (it == cards_.end()) return;
  // The card is moved out and erased before its callback runs. The callback may then call back
  // into this object: the card no longer counts as open, and its closing time is already set.
  Card card = std::move(*it);
  cards_.erase(it);
  if (rt_ != nullptr) lastCardClosed_ = rt_->clock().now();
  remove(card.node);
  if (card.closed) card.closed();
}

bool PlatformOverlays::showRating(const RatingDialogTexts& texts,
                                  std::function<void(RatingChoice)> chosen) {
  if (rt_ == nullptr) {
    pending_.push_back([this, texts, chosen] { showRating(texts, chosen); });
    return true;
  }
  if (rating_) return false;
  auto& dialog = place("PlatformRating", "platformRating");
  rating_ = &dialog;
  ratingChosen_ = std::move(chosen);
  auto set = [&](const char* name, const std::string& text) {
    if (auto* n = dialog.find(name)) {
      // A name may stand for a text element itself or for a button that holds its caption as a
      // child; parts that are absent are passed over.
      if (n->symbol().text) {
        n->setText(text);
      } else if (auto* caption = n->find("platformCaption")) {
        caption->setText(text);
      }
    }
  };
  set("platformRatingTitle", texts.title);
  set("platformRatingMessage", texts.message);
  set("platformRateNow", texts.rate);
  set("platformRateLater", texts.later);
  set("platformRateNever", texts.never);
  onClick(dialog.find("platformRateNow"), [this] { closeRating(RatingChoice::Rate); });
  onClick(dialog.find("platformRateLater"), [this] { closeRating(RatingChoice::Later); });
  onClick(dialog.find("platformRateNever"), [this] { closeRating(RatingChoice::Never); });
  return true;
}

void PlatformOverlays::closeRating(RatingChoice choice) {
  if (!rating_) return;
  remove(rating_);
  // The callback is taken out and the dialog cleared before the call, so `chosen` can open a new
  // dialog without its callback being overwritten afterwards.
  auto chosen = std::move(ratingChosen_);
  ratingChosen_ = nullptr;
  if (chosen) chosen(choice);
}

bool PlatformOverlays::back() {
  // The topmost of the open overlays is the last one placed.
  const engine::VisualNode* top = nullptr;
  if (rt_ != nullptr) {
    for (const auto& child : rt_->stage().children()) {
      // Later children lie higher, so the last match wins. The banner is left out because the back
      // key does not close it.
      if (child->attached() && owns(child.get()) && child.get() != banner_.get()) top = child.get();
    }
  }
  if (top == nullptr) return false;
  if (top == rating_.get()) {
    closeRating(RatingChoice::Later);
    return true;
  }
  for (const auto& card : cards_) {
    if (card.node.get() == top) {
      closeCard(card.kind);
      return true;
    }
  }
  return false;
}

bool PlatformOverlays::owns(const engine::VisualNode* node) const {
  if (rt_ == nullptr) return false;
  // Walks up through the parents, so a picture inside a card counts as the card's. A null node
  // belongs to nothing.
  for (; node != nullptr; node = node->parent()) {
    if (node == banner_.get() || node == rating_.get()) return true;
    for (const auto& card : cards_) {
      if (node == card.node.get()) return true;
    }
  }
  return false;
}

}  // namespace desktop

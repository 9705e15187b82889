// The house advertisements and the rating dialog, drawn as elements on the stage above the
// game (the stage's children after the root), so presses reach them through the game's input.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"

namespace desktop {

enum class CardKind { Interstitial, Video };

struct RatingDialogTexts {
  std::string title, message, rate, later, never;
};

enum class RatingChoice { Rate, Later, Never };

class PlatformOverlays {
 public:
  // The symbols the overlays are built from, by name.
  static std::vector<std::string> symbols() {
    return {"PlatformBanner", "PlatformCard", "PlatformRating"};
  }

  // Presses on a house advertisement open that game's page in `browser`.
  explicit PlatformOverlays(engine::BrowserService& browser) : browser_(browser) {}
  ~PlatformOverlays();
  PlatformOverlays(const PlatformOverlays&) = delete;
  PlatformOverlays& operator=(const PlatformOverlays&) = delete;

  // The game is on the stage: what was asked for before is shown now.
  void attach(engine::Runtime& runtime);
  // Takes every overlay off the stage, before the runtime goes.
  void detach();

  // The banner strip in the bottom-left corner; it stays and shows the maker's games in turn.
  void showBanner();
  // Says whether a level is being played. Meanwhile the banner keeps the game it shows (a picture
  // that changes beside the inventory bar draws the eye from the room; its turns wait), and the
  // idle cadence's video card is not shown: a player watching a timed game is idle, not away.
  // The options panel's card still opens: the player paused the game to open it.
  void quietWhile(std::function<bool()> levelPlayed) {
    levelPlayed_ = std::move(levelPlayed);
  }
  bool bannerShown() const {
    return static_cast<bool>(banner_);
  }

  // A full-screen card with a game's picture and a close mark; `closed` runs when the player
  // closes it. A card of a kind already open is not opened twice (false), and no card opens
  // within kCardSpacing of the last one closing or of attach() (false): the game asks for an
  // advertisement after every half minute a player spends thinking, and a card that often would
  // bury play.
  bool showCard(CardKind kind, std::function<void()> closed);
  bool cardOpen(CardKind kind) const;
  void closeCard(CardKind kind);

  // The rating dialog with its title, message and three buttons; `chosen` hears the press.
  bool showRating(const RatingDialogTexts& texts, std::function<void(RatingChoice)> chosen);
  bool ratingOpen() const {
    return static_cast<bool>(rating_);
  }
  void closeRating(RatingChoice choice);

  // The back key closes the topmost card or dialog (the dialog as "later"); false if none.
  bool back();
  // Whether an element belongs to an overlay rather than to the game.
  bool owns(const engine::VisualNode* node) const;

  // Which of the maker's games (1 to 17) the banner shows now.
  int bannerGame() const {
    return bannerGame_;
  }

  // Milliseconds each game stays on the banner, at least.
  static constexpr engine::Millis kBannerTurn = 20000;
  // The least time between one card closing (or the start) and the next opening: a new player
  // met four cards in half an hour at three minutes, several in the middle of a timed game.
  static constexpr engine::Millis kCardSpacing = 600000;

 private:
  struct Card {
    CardKind kind;
    engine::NodeRef node;
    std::function<void()> closed;
  };
  engine::VisualNode& place(const std::string& symbol, const std::string& name);
  void remove(engine::NodeRef& node);
  void onClick(engine::VisualNode* node, std::function<void()> action);
  void openGame(int game);
  void showBannerGame();
  int takeGame();

  engine::BrowserService& browser_;
  engine::Runtime* rt_ = nullptr;
  std::vector<std::function<void()>> pending_;  // asked for before attach
  engine::NodeRef banner_;
  engine::Timer bannerTurn_;
  std::function<bool()> levelPlayed_;
  bool levelPlayed() const {
    return levelPlayed_ && levelPlayed_();
  }
  int bannerGame_ = 1;
  int nextGame_ = 0;
  std::vector<Card> cards_;  // open ones, bottom to top
  std::optional<engine::Millis> lastCardClosed_;
  engine::NodeRef rating_;
  std::function<void(RatingChoice)> ratingChosen_;
};

}  // namespace desktop

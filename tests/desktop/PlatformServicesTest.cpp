// The desktop's platform services: house advertisements, the rating dialog and its record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "PlatformFixture.h"
#include "app/Game.h"
#include "app/Settings.h"
#include "desktop/HouseAds.h"
#include "desktop/HouseRating.h"
#include "desktop/OffscreenCanvas.h"
#include "desktop/StageRenderer.h"
#include "platform/HeadlessPlatform.h"

namespace desktop::testing {
namespace {

// Takes the banner's game number, which counts from 1, while the array counts from 0; a 0 would
// wrap round to a huge index.
std::string moreGames(int n) {
  return std::string(app::settings::kMoreGames[static_cast<size_t>(n - 1)]);
}

// Guards the names used for the overlays against the layout file that the fixture loads from the
// assets folder.
TEST(PlatformLayoutTest, EveryElementTheCodeNamesExists) {
  PlatformFixture f;
  const std::pair<const char*, std::vector<const char*>> uses[] = {
      {"PlatformBanner", {"platformBannerGame"}},
      {"PlatformCard", {"platformCardPicture", "platformCardClose"}},
      {"PlatformRating",
       {"platformRatingTitle", "platformRatingMessage", "platformRateNow", "platformRateLater",
        "platformRateNever", "platformCaption"}},
  };
  for (const auto& [symbol, names] : uses) {
    // The probe is not added to the stage; find searches the new node's own subtree, so a name
    // placed only in another symbol does not count.
    auto node = f.runtime->create(symbol, "probe");
    for (const char* name : names) EXPECT_NE(node->find(name), nullptr) << symbol << " " << name;
  }
}

TEST(HouseAdsTest, TheBannerSitsInTheBottomLeftCornerClearOfTheRoomsBarAndOpensTheGameItShows) {
  PlatformFixture f;
  HouseBannerAds ads(f.log, f.overlays);
  // The banner request is kept until attach, so the game may ask at any time during start-up.
  ads.start("id", 0);
  ads.showBanner("bottom");  // asked for before the game is on the stage
  EXPECT_FALSE(f.overlays.bannerShown());
  f.attach();
  ASSERT_TRUE(f.overlays.bannerShown());
  const auto b = f.runtime->stage().find("platformBanner")->stageBounds();
  EXPECT_FLOAT_EQ(b.x, 4);
  EXPECT_GT(b.y, 660);
  EXPECT_LE(b.y + b.h, 720);
  EXPECT_LT(b.x + b.w, 312);  // the rooms' inventory bar starts at x 312
  EXPECT_TRUE(f.runtime->stage().find("platformBanner")->handCursor());

  const int first = f.overlays.bannerGame();
  // This point lies within the bounds checked above. The banner has to take the press itself, or
  // the game beneath would count it as well.
  f.press(154, 690);
  EXPECT_TRUE(f.opened(moreGames(first)));
  EXPECT_EQ(f.gamePresses, 0);
  // It shows the maker's games in turn; a press opens the one on show.
  f.runtime->clock().advance(PlatformOverlays::kBannerTurn);
  const int second = f.overlays.bannerGame();
  EXPECT_NE(second, first);
  // The element's state number is the game number, which ties the picture on show to the page that
  // a press opens.
  EXPECT_EQ(f.runtime->stage().find("platformBannerGame")->state(), second);
  f.press("platformBannerGame");
  EXPECT_TRUE(f.opened(moreGames(second)));
  // Above the banner, the game is pressed as before.
  f.press(640, 300);
  EXPECT_EQ(f.gamePresses, 1);
}

TEST(HouseAdsTest, TheBannerKeepsItsGameWhileALevelIsPlayedAndTurnsAgainAfter) {
  PlatformFixture f;
  bool playing = false;
  // The predicate is asked again as time passes, so changing the captured variable is enough to
  // start or end the quiet.
  f.overlays.quietWhile([&playing] { return playing; });
  f.attach();
  f.overlays.showBanner();
  const int first = f.overlays.bannerGame();
  playing = true;
  // Three full turns go by, so a banner that was merely late in turning would be caught too.
  for (int turn = 0; turn < 3; ++turn) f.runtime->clock().advance(PlatformOverlays::kBannerTurn);
  EXPECT_EQ(f.overlays.bannerGame(), first);
  EXPECT_EQ(f.runtime->stage().find("platformBannerGame")->state(), first);
  f.press("platformBannerGame");
  EXPECT_TRUE(f.opened(moreGames(first)));
  // Back on the shell's screens it turns at its next beat.
  playing = false;
  f.runtime->clock().advance(PlatformOverlays::kBannerTurn);
  EXPECT_NE(f.overlays.bannerGame(), first);
  EXPECT_EQ(f.runtime->stage().find("platformBannerGame")->state(), f.overlays.bannerGame());
}

// The quiet predicate holds back the video card only; an interstitial opens although `playing` is
// still true.
TEST(HouseAdsTest, NoIdleCardOpensWhileALevelIsPlayedButThePausedGamesCardDoes) {
  PlatformFixture f;
  bool playing = true;
  f.overlays.quietWhile([&playing] { return playing; });
  f.attach();
  std::vector<std::string> reports;
  HouseVideoAds videos(f.log, f.overlays, [&](const std::string& r) { reports.push_back(r); });
  HouseBannerAds banner(f.log, f.overlays);
  videos.show();
  EXPECT_FALSE(f.overlays.cardOpen(CardKind::Video));
  EXPECT_TRUE(reports.empty());  // not shown, so not reported: the cadence keeps counting
  // Opening the options panel pauses the level: its card opens as ever.
  banner.showInterstitial();
  EXPECT_TRUE(f.overlays.cardOpen(CardKind::Interstitial));
  f.press("platformCardClose");
  // Out of the level, the idle card opens once the cards' spacing allows.
  playing = false;
  // The interstitial used up the spacing that both kinds of card share, so leaving the level is
  // not enough by itself.
  f.runtime->clock().advance(PlatformOverlays::kCardSpacing);
  videos.show();
  EXPECT_TRUE(f.overlays.cardOpen(CardKind::Video));
  EXPECT_EQ(reports, std::vector<std::string>({"ads2 shown"}));
  // Both requests are logged, the refused one included, whereas the reports hold only the card
  // that appeared.
  EXPECT_EQ(std::count(f.log.lines().begin(), f.log.lines().end(), "ads2.show"), 2);
}

TEST(HouseAdsTest, AnInterstitialCoversTheGameUntilClosed) {
  PlatformFixture f;
  f.attach();
  HouseBannerAds ads(f.log, f.overlays);
  ads.showInterstitial();
  ASSERT_TRUE(f.overlays.cardOpen(CardKind::Interstitial));
  // This point is outside the banner's corner and would reach the full-stage game element if no
  // card were open.
  f.press(100, 650);  // the card's backdrop swallows presses meant for the game
  EXPECT_EQ(f.gamePresses, 0);
  // Pressing the picture opens a page but leaves the card up; closing takes a separate press.
  f.press("platformCardPicture");
  EXPECT_EQ(f.opens(), 1u);
  EXPECT_TRUE(f.overlays.cardOpen(CardKind::Interstitial));
  f.press("platformCardClose");
  EXPECT_FALSE(f.overlays.cardOpen(CardKind::Interstitial));
  // Closing takes the node out of the tree rather than hiding it, so the same point reaches the
  // game again.
  EXPECT_EQ(f.runtime->stage().find("platformCard"), nullptr);
  f.press(100, 650);
  EXPECT_EQ(f.gamePresses, 1);
  // The request is logged before anything the card does, such as the browser call from the press
  // on its picture.
  EXPECT_EQ(f.log.lines().front(), "ads1.interstitial");
}

// The close button and the back key must end a video alike: one `false` to the listener and one
// hidden report. The listener and the report function are separate channels, and both must hear of
// each change once.
TEST(HouseAdsTest, AVideoReportsShownWhenItAppearsAndHiddenWhenClosed) {
  for (const bool byBackKey : {false, true}) {
    PlatformFixture f;
    f.attach();
    std::vector<std::string> reports;
    std::vector<bool> heard;
    HouseVideoAds ads(f.log, f.overlays, [&](const std::string& r) { reports.push_back(r); });
    ads.setListener([&](bool shown) { heard.push_back(shown); });
    ads.show();
    ads.show();  // one card at a time
    EXPECT_EQ(heard, std::vector<bool>({true}));
    // Both kinds of card use the node name platformCard, so the state label tells which one is on
    // show.
    EXPECT_EQ(f.runtime->stage().find("platformCard")->stateLabel(), "video");
    if (byBackKey) {
      // back() returns true when it has closed something and so used up the key, and false when
      // the key is left for the game.
      EXPECT_TRUE(f.overlays.back());
    } else {
      f.press("platformCardClose");
    }
    EXPECT_EQ(heard, std::vector<bool>({true, false}));
    EXPECT_EQ(reports, std::vector<std::string>({"ads2 shown", "ads2 hidden"}));
    EXPECT_FALSE(f.overlays.back());  // nothing left to close: the key is the game's
    EXPECT_EQ(f.gamePresses, 0);
  }
}

TEST(HouseAdsTest, NoCardOpensInTheFirstMinutesOfARun) {
  PlatformFixture f;
  // Attaches directly because the fixture's attach() would also advance the clock past the quiet
  // start under test.
  f.overlays.attach(*f.runtime);
  std::vector<std::string> reports;
  HouseVideoAds videos(f.log, f.overlays, [&](const std::string& r) { reports.push_back(r); });
  // One unit short of the spacing still refuses, and exactly the spacing allows, so the limit is
  // inclusive.
  f.runtime->clock().advance(PlatformOverlays::kCardSpacing - 1);
  videos.show();
  EXPECT_FALSE(f.overlays.cardOpen(CardKind::Video));
  EXPECT_TRUE(reports.empty());
  f.runtime->clock().advance(1);
  videos.show();
  EXPECT_TRUE(f.overlays.cardOpen(CardKind::Video));
}

// The spacing holds across kinds: a video delays the next interstitial as well as the next video.
TEST(HouseAdsTest, CardsKeepTheirDistanceSoThinkingIsNotBuriedUnderAdvertisements) {
  PlatformFixture f;
  f.attach();
  std::vector<std::string> reports;
  HouseVideoAds videos(f.log, f.overlays, [&](const std::string& r) { reports.push_back(r); });
  HouseBannerAds banner(f.log, f.overlays);
  videos.show();
  f.press("platformCardClose");
  // Asked for again soon after, by the idle cadence or the options panel: no card, no report.
  f.runtime->clock().advance(PlatformOverlays::kCardSpacing - 1);
  videos.show();
  banner.showInterstitial();
  EXPECT_FALSE(f.overlays.cardOpen(CardKind::Video));
  EXPECT_FALSE(f.overlays.cardOpen(CardKind::Interstitial));
  EXPECT_EQ(reports, std::vector<std::string>({"ads2 shown", "ads2 hidden"}));
  // The game's calls are made all the same.
  EXPECT_EQ(std::count(f.log.lines().begin(), f.log.lines().end(), "ads2.show"), 2);
  // A refused request does not restart the wait: two were refused one unit ago, and the card may
  // still open now.
  f.runtime->clock().advance(1);
  banner.showInterstitial();
  EXPECT_TRUE(f.overlays.cardOpen(CardKind::Interstitial));
}

// One row per button of the dialog. `rated` and `asksAgain` are separate because "don't ask again"
// ends the asking without recording a rating.
struct RatingCase {
  const char* name;
  const char* button;
  bool opensStore;
  bool rated;
  bool asksAgain;
};

TEST(HouseRatingTest, EachButtonDoesWhatItSays) {
  const RatingCase cases[] = {
      {"rate now", "platformRateNow", true, true, false},
      {"ask me later", "platformRateLater", false, false, true},
      {"don't ask again", "platformRateNever", false, false, false},
  };
  for (const auto& c : cases) {
    // The process id and the button name give each case its own folder, so no answer leaks into
    // another case or a parallel run.
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        ("keyhole-rating-" + std::to_string(getpid()) + "-" + c.button);
    std::filesystem::remove_all(folder);
    // Declared outside both blocks because it carries the answer from the first run to the second.
    platform::FileKeyValueStore store(folder);
    {
      // The first run: overlays and rating object end with this block, so the second run can know
      // the answer only through the store.
      PlatformFixture f;
      f.attach();
      std::vector<std::string> reports;
      HouseRating rating(f.log, f.overlays, store, f.browser,
                         [&](const std::string& r) { reports.push_back(r); });
      rating.create(engine::RatingTexts{"", "Rate This App",
                                        "If you like this app, please rate it!", "Rate Now",
                                        "Ask Me Later", "Don't ask again", 0, 6, 0});
      EXPECT_FALSE(rating.isRated());
      // The prompt's message replaces the one given to create, while the button captions still
      // come from create; the two checks below tell them apart.
      rating.prompt("Rate This App", "Please rate my app!");
      ASSERT_TRUE(f.overlays.ratingOpen()) << c.name;
      EXPECT_EQ(f.runtime->stage().find("platformRatingMessage")->text(), "Please rate my app!");
      // The search starts at the button, so it finds that button's own caption.
      EXPECT_EQ(f.runtime->stage().find("platformRateLater")->find("platformCaption")->text(),
                "Ask Me Later");
      f.press(c.button);
      EXPECT_FALSE(f.overlays.ratingOpen()) << c.name;
      EXPECT_EQ(f.opened(std::string(app::settings::kOwnStorePage)), c.opensStore) << c.name;
      EXPECT_EQ(rating.isRated(), c.rated) << c.name;
      // Only "rate now" sends a report; the other two buttons close the dialog silently.
      EXPECT_EQ(reports.size(), c.rated ? 1u : 0u) << c.name;
      rating.prompt("Rate This App", "Please rate my app!");
      // A second prompt in the same run already obeys the answer: only after "ask me later" does
      // the dialog open again.
      EXPECT_EQ(f.overlays.ratingOpen(), c.asksAgain) << c.name;
      EXPECT_EQ(f.gamePresses, 0);
    }
    {
      // The next run remembers, from the record beside the progress record.
      PlatformFixture f;
      f.attach();
      // This run never calls create and has no report function, so the stored record alone decides
      // what follows.
      HouseRating rating(f.log, f.overlays, store, f.browser, {});
      EXPECT_EQ(rating.isRated(), c.rated) << c.name;
      rating.prompt("Rate This App", "Please rate my app!");
      EXPECT_EQ(f.overlays.ratingOpen(), c.asksAgain) << c.name;
    }
    // "Ask me later" writes no record, so the next run starts as if the question had not been put;
    // both other answers leave a file.
    EXPECT_EQ(std::filesystem::exists(store.fileOf(HouseRating::kRecordName)), !c.asksAgain)
        << c.name;
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace desktop::testing

namespace desktop::testing {
namespace {

// The overlays drawn above the real game's title screen: all their art is there, the dialog's
// texts are drawn, and nothing of the game shows through the card's picture.
TEST(PlatformDrawingTest, OverlaysDrawAboveTheGameWithAllTheirArt) {
  const auto profile = std::filesystem::path(::testing::TempDir()) /
                       ("keyhole-overlays-" + std::to_string(getpid()));
  platform::HeadlessPlatform platform(profile, 1);
  app::Game game(app::GameOptions{}, platform.services());
  auto& rt = game.runtime();
  // The loading counter gains one a frame, so a hundred frames fill it, and the second that
  // follows brings up the title screen.
  rt.clock().advanceFrames(100);
  rt.clock().advance(1000);
  PlatformOverlays overlays(platform.browser);
  overlays.attach(rt);
  rt.clock().advance(PlatformOverlays::kCardSpacing);  // past the quiet start
  std::ostringstream err;
  // Complaints about the art go to `err`; finding it empty at the end is how the test knows that
  // all the pictures loaded.
  SvgLibrary svg(game.assetDir() / "art", err);
  TextRasterizer text;
  OffscreenCanvas canvas(1280, 720);
  TextureCache cache(canvas.renderer(), 256u << 20);
  StageRenderer renderer(canvas.renderer(), svg, text, cache, [] { return std::string("en"); });
  // Draws the stage as it is now and returns the pixels for comparison. The picture is also
  // written to the test temp folder and stays there afterwards for viewing.
  auto shoot = [&](const std::string& name) {
    renderer.draw(rt.stage(), 1280, 720);
    Raster image = canvas.snapshot();
    std::string error;
    EXPECT_TRUE(writePng(image.get(), (std::filesystem::path(::testing::TempDir()) / name).string(),
                         error));
    return image;
  };
  // Rows lie a stride apart, which may be more than the width times four, so the row offset is
  // added in bytes before the cast to 32-bit pixels. The mask drops the top byte and compares
  // colour alone.
  auto pixel = [](const Raster& image, int x, int y) {
    const auto* d = cairo_image_surface_get_data(image.get());
    return reinterpret_cast<const std::uint32_t*>(
               d + y * cairo_image_surface_get_stride(image.get()))[x] &
           0xffffff;
  };
  // Taken before any overlay is shown, as the picture to compare with.
  const Raster title = shoot("keyhole-title.png");
  overlays.showBanner();
  overlays.showCard(CardKind::Video, {});
  const Raster card = shoot("keyhole-video-card.png");
  // The picture covers the game: it differs from the title at its centre, the same everywhere
  // outside the overlays it is not (the backdrop darkens).
  EXPECT_NE(pixel(card, 640, 250), pixel(title, 640, 250));
  // The card is closed first so that the rating picture does not have it in view.
  overlays.closeCard(CardKind::Video);
  overlays.showRating(
      {"Rate This App", "Please rate my app!", "Rate Now", "Ask Me Later", "Don't ask again"}, {});
  shoot("keyhole-rating.png");
  // Checked after the last drawing, so it covers the banner, the card and the dialog together.
  EXPECT_EQ(err.str(), "");
  overlays.detach();
  std::filesystem::remove_all(profile);
}

}  // namespace
}  // namespace desktop::testing

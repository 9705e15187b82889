// Settings fixed when the game is built: store and walkthrough addresses, advertising ids.
// The addresses and ids below are placeholders of the right form, to be replaced for release.
#pragma once

#include <array>
#include <string_view>

namespace app::settings {

// The maker's page in the app store ("compage" try buttons).
inline constexpr std::string_view kDeveloperPage =
    "https://store.example.com/developer/keyhole-studio";

// This game's own store page (the rating dialog's "Rate Now", one promotion tile).
inline constexpr std::string_view kOwnStorePage = "https://store.example.com/app/keyhole-escape";

// One walkthrough video per level, 1 to 3.
inline constexpr std::array<std::string_view, 3> kWalkthroughs = {
    "https://video.example.com/keyhole-escape/walkthrough-level-1",
    "https://video.example.com/keyhole-escape/walkthrough-level-2",
    "https://video.example.com/keyhole-escape/walkthrough-level-3",
};

// The more-games list: entry n opens kMoreGames[n - 1].
inline constexpr std::array<std::string_view, 17> kMoreGames = {
    "https://store.example.com/app/keyhole-stage-1",
    "https://store.example.com/app/keyhole-stage-2",
    "https://store.example.com/app/keyhole-stage-3",
    "https://store.example.com/app/keyhole-stage-4",
    "https://store.example.com/app/keyhole-stage-5",
    "https://store.example.com/app/keyhole-stage-6",
    "https://store.example.com/app/keyhole-stage-7",
    "https://store.example.com/app/keyhole-stage-8",
    "https://store.example.com/app/keyhole-stage-9",
    "https://store.example.com/app/keyhole-stage-10",
    "https://store.example.com/app/keyhole-stage-11",
    "https://store.example.com/app/keyhole-stage-12",
    "https://store.example.com/app/keyhole-stage-13",
    "https://store.example.com/app/keyhole-stage-14",
    "https://store.example.com/app/keyhole-stage-15",
    "https://store.example.com/app/keyhole-stage-16",
    "https://store.example.com/app/keyhole-stage-17",
};

// Promotion tiles: tiles 1 to 16 show the maker's other games, tile 17 this game's own page.
inline constexpr int kPromotionTileCount = 17;
constexpr std::string_view promotionTile(int n) {
  return n == kPromotionTileCount ? kOwnStorePage : kMoreGames.at(static_cast<size_t>(n - 1));
}

// First advertising service: publisher id, 32 lowercase hexadecimal characters (placeholder).
inline constexpr std::string_view kBannerPublisherId = "0123456789abcdef0123456789abcdef";
// Second advertising service: publisher key, 8-4-4-4-12 lowercase hexadecimal (placeholder).
inline constexpr std::string_view kVideoPublisherKey = "01234567-89ab-cdef-0123-456789abcdef";

}  // namespace app::settings

// The process-wide settings, under their stored names.
#pragma once

#include <cstdint>

namespace mukur3 {

struct Settings {
    std::uint8_t GAME = 0;     // game kind 0..2
    std::uint8_t MEKURI = 0;   // 1 = turn three cards from the stock
    std::uint8_t POPUP = 2;    // card-name popups: 0 none, 1 month, 2 detailed
    std::uint8_t SETCARD = 1;  // 1 = a pair is two months adding up to 13, 0 = the same month
    std::uint8_t YAMA = 0;     // stock-pile drawing style 0..5
    std::int32_t Level = 0;    // difficulty 0..6 (A..G)
    bool bNoBack = false;
    bool bAnime = true;
    bool bWave = true;
    bool bMidi = false;
    bool bToolPanel = true;
    bool bStatusBar = true;
    std::uint32_t BkColor = 0x008000;  // 0x00BBGGRR

    bool drawsThree() const { return MEKURI == 1; }
    bool pairsAddToThirteen() const { return SETCARD == 1; }
};

// The three games; the stored value GAME is the number.
enum class GameKind : std::uint8_t { Game1 = 0, Game2 = 1, Game3 = 2 };

// The game kind that the rules follow: values other than 1 and 2 play as Game1.
constexpr GameKind gameKind(const Settings& s) {
    return s.GAME == 1 ? GameKind::Game2 : s.GAME == 2 ? GameKind::Game3 : GameKind::Game1;
}

}  // namespace mukur3

// A game in progress kept over an exit: the position, what it was played under, and the time
// played so far, written as named text values and checked whole when read back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/board.h"
#include "engine/settings.h"
#include "engine/translatable.h"

namespace mukur3 {

struct SavedGame {
    std::uint8_t kind = 0;     // as Settings::GAME
    std::int32_t level = 0;    // as Settings::Level
    std::uint8_t draw = 0;     // as Settings::MEKURI
    std::uint8_t pairing = 1;  // as Settings::SETCARD
    std::optional<std::uint32_t> deal;
    bool practice = false;
    // Slots above a pile's count hold kNoCard.
    PileCards pileCards{};
    PileCounts pileCount{};
    bool undoAvailable = false;
    PileCards undoPileCards{};
    PileCounts undoPileCount{};
    std::int32_t fanCount = 0;
    std::int32_t score = 0;
    double elapsed = 0.0;  // days played, 0 ≤ elapsed < 1

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

using SavedGameText = std::map<std::string, std::string>;

// The values under their names; piles as lists of two-digit hexadecimal card bytes, one pile
// after another, separated by '/'.
SavedGameText encodeSavedGame(const SavedGame& game);

struct SavedGameReading {
    std::optional<SavedGame> game;  // only a game that can be played on
    // Why not, for the player: a text in which "%1" stands for the value's name ("%1 が範囲外です"),
    // and the name.
    std::string problemText;
    std::string problemKey;
    std::string problem() const;  // the two in one
};

// A game only when every value reads and lies in its range and the piles are a position of play
// (positionProblem), the undo copy too when there is one.
SavedGameReading decodeSavedGame(const SavedGameText& text);

}  // namespace mukur3

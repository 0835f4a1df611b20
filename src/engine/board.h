// The board state: 34 piles of up to 48 card bytes, the one-level undo copy, score and times.
#pragma once

#include <array>
#include <cstdint>

#include "engine/card.h"

namespace mukur3 {

inline constexpr int kPiles = 34;
inline constexpr int kPileCapacity = 48;
inline constexpr int kStock = 0;
inline constexpr int kWaste = 1;
inline constexpr int kFirstFoundation = 2;  // also the first pair pile

using PileCards = std::array<std::array<Card, kPileCapacity>, kPiles>;
using PileCounts = std::array<std::int32_t, kPiles>;

struct Board {
    PileCards pileCards{};
    PileCounts pileCount{};
    PileCards undoPileCards{};
    PileCounts undoPileCount{};
    bool undoAvailable = false;
    std::int32_t fanCount = 0;
    std::int32_t foundationEnd = 6;
    std::int32_t tableauEnd = 13;
    std::int32_t score = 0;
    double startTime = 0.0;
    double currentTime = 0.0;
    // Each card is worth 1 until the card-name table is loaded.
    std::array<std::int32_t, kDeckSize> cardPoints = allOnes();

    bool empty(int pile) const { return pileCount[static_cast<std::size_t>(pile)] == 0; }
    int count(int pile) const { return pileCount[static_cast<std::size_t>(pile)]; }
    Card at(int pile, int slot) const {
        return pileCards[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    Card& at(int pile, int slot) {
        return pileCards[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }
    // Callers check the count first: an empty pile has no top card.
    Card top(int pile) const { return at(pile, count(pile) - 1); }
    int points(Card c) const { return cardPoints[static_cast<std::size_t>(cardIndex(c))]; }
    void push(int pile, Card c);
    Card pop(int pile);  // the top card; its slot keeps a stale byte, as slots above the count may
    int totalCards() const;

  private:
    static std::array<std::int32_t, kDeckSize> allOnes() {
        std::array<std::int32_t, kDeckSize> ones{};
        ones.fill(1);
        return ones;
    }
};

// The same cards in the same places; the fan, score, times and undo copy aside.
bool samePiles(const Board& a, const Board& b);

}  // namespace mukur3

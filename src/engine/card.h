// A card is one byte: month in bits 7..4, face down in bit 2, the card within the month in bits 1..0.
#pragma once

#include <cstdint>

namespace mukur3 {

using Card = std::uint8_t;

inline constexpr Card kNoCard = 0xFF;  // an empty slot
inline constexpr Card kFaceDownBit = 0x04;
inline constexpr Card kReservedBit = 0x08;
inline constexpr int kMonths = 12;
inline constexpr int kCardsPerMonth = 4;
inline constexpr int kDeckSize = 48;

constexpr int cardMonth(Card c) {
    return (c >> 4) % kMonths;
}
constexpr int cardInMonth(Card c) {
    return c & 3;
}
// Any value above 3 in the low four bits counts as face down, the reserved bit included.
constexpr bool isFaceUp(Card c) {
    return (c & 0x0F) <= 3;
}
// Odd cards within a month build as red in Game1, even ones as black.
constexpr bool isRedCard(Card c) {
    return (c & 1) != 0;
}
constexpr Card makeCard(int month, int inMonth, bool faceDown = false) {
    return static_cast<Card>(month * 16 + inMonth + (faceDown ? kFaceDownBit : 0));
}
// Index into the card pictures and the points table.
constexpr int cardIndex(Card c) {
    return cardMonth(c) * kCardsPerMonth + cardInMonth(c);
}

}  // namespace mukur3

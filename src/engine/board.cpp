/*
 * Provides pile push and pop over the fixed slot arrays, a total card count, and a pile-by-pile
 * comparison of two boards.
 */
#include "engine/board.h"

#include <numeric>

namespace mukur3 {

void Board::push(int pile, Card c) {
    // Writes into the slot at the current count and then counts it; pop reverses the two steps.
    at(pile, count(pile)) = c;
    ++pileCount[static_cast<std::size_t>(pile)];
}

Card Board::pop(int pile) {
    --pileCount[static_cast<std::size_t>(pile)];
    return at(pile, count(pile));
}

int Board::totalCards() const {
    return std::accumulate(pileCount.begin(), pileCount.end(), 0);
}

bool samePiles(const Board& a, const Board& b) {
    for (int p = 0; p < kPiles; ++p) {
        if (a.count(p) != b.count(p)) return false;
        // Only slots below the count are compared, so stale bytes above it never make boards
        // differ.
        for (int slot = 0; slot < a.count(p); ++slot) {
            if (a.at(p, slot) != b.at(p, slot)) return false;
        }
    }
    return true;
}

}  // namespace mukur3

#include "engine/board.h"

#include <numeric>

namespace mukur3 {

void Board::push(int pile, Card c) {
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

int pyramidRow(int pile) {
    if (pile < kFirstTableau || pile > kLastPyramid) return 0;
    int first = kFirstTableau;
    for (int row = 1; row <= 7; ++row) {
        if (pile < first + row) return row;
        first += row;
    }
    return 0;
}

bool isPyramidUncovered(const Board& board, int pile) {
    const int row = pyramidRow(pile);
    if (row < 1 || row >= 7) return true;
    return board.empty(pile + row) && board.empty(pile + row + 1);
}

}  // namespace mukur3

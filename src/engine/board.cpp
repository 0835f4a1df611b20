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

}  // namespace mukur3

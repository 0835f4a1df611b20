/*
 * Answers questions about a position without changing it. canProgress runs a breadth-first search
 * over copies of the board and stops at the first move that turns a card over or leaves more cards
 * on foundation and pair piles. positionKey keeps that search from queuing a layout twice.
 * finishesByItself tests the Game1 finishing condition, and nextCardHome picks which column or
 * waste top goes home next.
 */
#include "engine/progress.h"

#include <deque>
#include <string>
#include <unordered_set>

#include "engine/kinds/kind.h"
#include "engine/move.h"

namespace mukur3 {

namespace {

// Counts the cards on foundation and pair piles; canProgress compares every later position with
// the starting count.
int cardsPutAway(const Kind& kind, const Board& board) {
    int n = 0;
    for (int pile : kind.pileOrder()) {
        if (kind.is(pile, PileRole::Foundation) || kind.is(pile, PileRole::PairPile)) n += board.count(pile);
    }
    return n;
}

// The piles as they are; the score, the fan and the undo copy change nothing that can be done.
std::string positionKey(const Board& board) {
    std::string key;
    for (int pile = 0; pile < kPiles; ++pile) {
        // Each pile's count comes before its cards, so splitting one run of cards differently
        // between neighbouring piles gives a different key.
        key += static_cast<char>(board.count(pile));
        for (int slot = 0; slot < board.count(pile); ++slot)
            key += static_cast<char>(board.at(pile, slot));
    }
    return key;
}

}  // namespace

bool finishesByItself(const Board& board, const Settings& settings) {
    // A board without the whole deck, or any kind other than Game1, is never called
    // self-finishing.
    if (gameKind(settings) != GameKind::Game1 || board.totalCards() != kDeckSize) return false;
    const Kind& kind = kindOf(settings);
    if (kind.isCleared(board) || !board.empty(kStock) || !board.empty(kWaste)) return false;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int slot = 0; slot < board.count(pile); ++slot) {
            if (!isFaceUp(board.at(pile, slot))) return false;
        }
    }
    return true;
}

std::optional<int> nextCardHome(const Board& board, const Settings& settings) {
    const Kind& kind = kindOf(settings);
    std::optional<int> lowest;
    for (const Move& move : legalMoves(board, settings)) {
        if (move.type != Move::Type::Single || !kind.is(move.to, PileRole::Foundation)) continue;
        if (!kind.is(move.from, PileRole::Column) && !kind.is(move.from, PileRole::Waste)) continue;
        // Only months are compared, so on a tie the pile whose move legalMoves listed first is
        // kept.
        if (!lowest || cardMonth(board.top(move.from)) < cardMonth(board.top(*lowest))) lowest = move.from;
    }
    return lowest;
}

bool canProgress(const Board& board, const Settings& settings, std::size_t budget) {
    const Kind& kind = kindOf(settings);
    const int putAway = cardsPutAway(kind, board);
    // The start is marked seen at once, so moves that lead straight back to it are not queued.
    std::unordered_set<std::string> seen{positionKey(board)};
    std::deque<Board> frontier{board};
    while (!frontier.empty()) {
        const Board position = std::move(frontier.front());
        frontier.pop_front();
        for (const Move& move : legalMoves(position, settings)) {
            // Turning a card over counts as progress before the move is even applied.
            if (move.type == Move::Type::TurnOver) return true;
            Board next = position;
            apply(next, settings, move);
            if (cardsPutAway(kind, next) > putAway) return true;
            if (!seen.insert(positionKey(next)).second) continue;
            // Counts distinct positions, the start included: with a budget of 4000 the answer is
            // true once a 4001st distinct position turns up.
            if (seen.size() > budget) return true;  // too far to tell: not stuck
            frontier.push_back(std::move(next));
        }
    }
    // Every reachable position was explored and none made progress.
    return false;
}

}  // namespace mukur3

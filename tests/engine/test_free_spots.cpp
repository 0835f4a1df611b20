// Game3's free spots in the bottom row, from the rule as a player states it: a spot opens once the
// rows above it are empty, and the higher the level, the more of the bottom row stays shut.
#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/kinds/kind.h"

namespace mukur3 {
namespace {

struct SpotRule {
    int spot;
    int firstAbove, lastAbove;  // the piles that must be empty
    int levelLimit;             // the spot opens at levels below this
};

constexpr SpotRule kSpotRules[] = {
    {27, 27, 33, 7},  // the whole bottom row, at every level
    {28, 21, 26, 5}, {29, 16, 20, 4}, {30, 12, 15, 3}, {31, 9, 11, 2}, {32, 7, 8, 1}, {33, 7, 8, 1},
};

// One character per board: the empty table, then a single card on each pyramid pile in turn.
// 'o' open, 'x' cleared but occupied, '.' shut; '!' open without being cleared never holds.
constexpr char kOpen = 'o', kOccupied = 'x', kShut = '.', kOpenNotCleared = '!';
constexpr int kNoPile = kPyramidApex - 1;

std::string seen(int level, int spot) {
    std::string marks;
    for (int pile = kNoPile; pile <= kLastPyramid; ++pile) {
        Board board;
        if (pile != kNoPile) board.push(pile, makeCard(0, 0));
        const bool cleared = isFreeSpotCleared(board, level, spot);
        const bool open = isFreeSpotOpen(board, level, spot);
        marks += open ? (cleared ? kOpen : kOpenNotCleared) : (cleared ? kOccupied : kShut);
    }
    return marks;
}

std::string expected(const SpotRule& rule, int level) {
    std::string marks;
    for (int pile = kNoPile; pile <= kLastPyramid; ++pile) {
        const bool rowsAboveEmpty = pile < rule.firstAbove || pile > rule.lastAbove;
        if (level >= rule.levelLimit || !rowsAboveEmpty)
            marks += kShut;
        else
            marks += pile == rule.spot ? kOccupied : kOpen;
    }
    return marks;
}

TEST(FreeSpots, OpenByLevelOnceTheRowsAboveAreEmpty) {
    for (const SpotRule& rule : kSpotRules) {
        for (int level = 0; level <= 6; ++level) {
            EXPECT_EQ(seen(level, rule.spot), expected(rule, level))
                << "spot " << rule.spot << " at level " << level << "; boards: empty, then a card on piles "
                << kPyramidApex << ".." << kLastPyramid;
        }
    }
}

}  // namespace
}  // namespace mukur3

/*
 * Holds the rules that differ by game kind and the shared tests they use: how months pair, when a
 * Game3 bottom-row free spot is open, and what a Game1 foundation accepts. The three rule classes
 * share one interface, and rulesFor picks one of them. Each class deals through the caller's
 * DealFn in a fixed order. Each class reads the Engine's board, layout and settings to turn a
 * dropped card's rectangle into a signed target. It also says when the table counts as cleared and
 * in which order the keyboard steps through the piles.
 */
#include "engine/game_rules.h"

#include <array>

#include "engine/engine.h"

namespace mukur3 {

// Months count from 0, as a Game1 foundation's first card is month 0. With setCard 1, months 2 and
// 9 pair because they sum to 11; with any other value only equal months pair.
bool cardsPair(Card a, Card b, int setCard) {
    return setCard == 1 ? cardMonth(a) + cardMonth(b) == 11 : cardMonth(a) == cardMonth(b);
}

// A spot counts as cleared only when every place in its range is empty. The level shuts off the
// higher spots: at level 3 only spots 27, 29, 30 and 31 can be cleared, spot 29 once places 16–20
// are empty. Any spot outside 27–33 is never cleared.
bool isFreeSpotCleared(const Board& board, int level, int spot) {
    auto allEmpty = [&](int first, int last) {
        for (int p = first; p <= last; ++p) {
            if (!board.empty(p)) return false;
        }
        return true;
    };
    switch (spot) {
        case 27:
            return allEmpty(27, 33);
        case 28:
            return level < 5 && allEmpty(21, 26);
        case 29:
            return level < 4 && allEmpty(16, 20);
        case 30:
            return level < 3 && allEmpty(12, 15);
        case 31:
            return level < 2 && allEmpty(9, 11);
        case 32:
        case 33:
            return level == 0 && allEmpty(7, 8);
        default:
            return false;
    }
}

bool isFreeSpotOpen(const Board& board, int level, int spot) {
    // The spot's own place must also be empty, so a card already put on a cleared spot closes it
    // again.
    return isFreeSpotCleared(board, level, spot) && board.empty(spot);
}

bool foundationTakes(const Board& board, int pile, Card card) {
    // An empty foundation takes only a month-0 card.
    if (board.empty(pile)) return cardMonth(card) == 0;
    const Card top = board.top(pile);
    // The low four bits must match the top card's and the month must be one higher: a month-4 top
    // takes only a month-5 card with the same low bits.
    return (card & 0x0F) == (top & 0x0F) && cardMonth(card) == cardMonth(top) + 1;
}

namespace {

// A waste top card that pairs with the dropped card: −1.
int pairWithWaste(const Engine& engine, Card card, const Rect& rect) {
    // Only the top waste card is tested, and only when its drawn rectangle overlaps the drop
    // rectangle.
    const Board& board = engine.board;
    if (!board.empty(kWaste) && engine.CardRect(kWaste).overlaps(rect) &&
        cardsPair(board.top(kWaste), card, engine.settings.SETCARD)) {
        return -kWaste;
    }
    return 0;
}

// Seven columns; four foundations built up by month, one card within the month each; columns built
// down by month in alternating colour.
class Game1Rules final : public GameRules {
  public:
    // True means face down. The first loop gives pile 12 five face-down cards, pile 11 four, and
    // so on down to pile 8 with one; piles 6 and 7 get none. Each level adds one more face-down
    // card from pile 7 upward (level 2 adds to piles 7 and 8). Then every column from 6 to 12 gets
    // one face-up card.
    void deal(int level, const DealFn& dealNext) const override {
        for (int last = 8; last <= 12; ++last) {
            for (int pile = 12; pile >= last; --pile)
                dealNext(pile, true);
        }
        for (int pile = 7; pile <= 12; ++pile) {
            if (level >= pile - 6) dealNext(pile, true);
        }
        for (int pile = 6; pile <= 12; ++pile)
            dealNext(pile, false);
    }

    int dropTarget(const Engine& engine, Card card, const Rect& rect) const override {
        const Board& board = engine.board;
        // Foundations are tried before columns and are hit-tested on their spot alone, so a card
        // that could go to both lands on the foundation.
        for (int pile = 2; pile <= 5; ++pile) {
            if (!engine.layout.pile(pile).overlaps(rect)) continue;
            if (foundationTakes(board, pile, card)) return pile;
        }
        for (int pile = 6; pile <= 12; ++pile) {
            // Columns are hit-tested on their whole extent, so a drop anywhere over the fanned
            // cards counts.
            if (!engine.PileExtent(pile).overlaps(rect)) continue;
            if (board.empty(pile)) {
                // An empty column takes only month 11, the highest month a foundation reaches
                // after 0.
                if (cardMonth(card) == 11) return pile;
                continue;
            }
            const Card top = board.top(pile);
            if (isFaceUp(top) && cardMonth(card) + 1 == cardMonth(top) && isRedCard(card) != isRedCard(top)) {
                return pile;
            }
        }
        return 0;
    }

    // Only a positive target, a real move, is highlighted, and never the pile the card came from.
    bool isHighlightTarget(int origin, int target) const override { return target > 0 && target != origin; }

    bool isCleared(const Board& board) const override {
        for (int pile = 2; pile <= 5; ++pile) {
            // Twelve cards on each of the four foundations, 48 in all.
            if (board.count(pile) < 12) return false;
        }
        return true;
    }

    bool removesPairs() const override { return false; }

    std::span<const int> pileOrder() const override { return kOrder; }

  private:
    static constexpr std::array<int, 13> kOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
};

// Six columns; pairs go to piles 2 and 3.
class Game2Rules final : public GameRules {
  public:
    void deal(int level, const DealFn& dealNext) const override {
        // Every column gets four face-down cards, and a fifth on the odd piles 7, 9 and 11 or at
        // level 2 and above. At level 1 pile 6 gets one more, since it needs level ≥ pile − 5.
        // Every column then ends with a face-up card.
        for (int pile = 6; pile <= 11; ++pile) {
            for (int i = 0; i < 4; ++i)
                dealNext(pile, true);
            if (level >= 2 || pile % 2 == 1) dealNext(pile, true);
        }
        for (int pile = 6; pile <= 11; ++pile) {
            if (level >= pile - 5) dealNext(pile, true);
        }
        for (int pile = 6; pile <= 11; ++pile)
            dealNext(pile, false);
    }

    int dropTarget(const Engine& engine, Card card, const Rect& rect) const override {
        // A pair with the waste top wins over any column.
        if (const int waste = pairWithWaste(engine, card, rect)) return waste;
        const Board& board = engine.board;
        for (int pile = 6; pile <= 11; ++pile) {
            // An empty column is tested where its first card would lie.
            const Rect place = board.empty(pile) ? engine.CardRect(pile, 0) : engine.CardRect(pile);
            if (!place.overlaps(rect)) continue;
            if (board.empty(pile)) return pile;
            const Card top = board.top(pile);
            // A face-down top under the drop ends the scan with no target instead of trying the
            // next column.
            if (!isFaceUp(top)) return 0;
            if (cardsPair(top, card, engine.settings.SETCARD)) return -pile;
        }
        return 0;
    }

    bool isHighlightTarget(int origin, int target) const override {
        // Negative pairing targets are highlighted too, except one pointing back at the card's own
        // pile.
        return target != 0 && target != origin && target != -origin;
    }

    // The pairs from both piles count together, so how they are split between piles 2 and 3 does
    // not matter.
    bool isCleared(const Board& board) const override { return board.count(2) + board.count(3) >= 48; }

    bool removesPairs() const override { return true; }

    std::span<const int> pileOrder() const override { return kOrder; }

  private:
    // Piles 4, 5 and 12 are not in play for this kind, so the keyboard skips them.
    static constexpr std::array<int, 10> kOrder = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
};

// A pyramid of 28 cards; pairs go to pile 2; cleared rows open free spots in the bottom row.
class Game3Rules final : public GameRules {
  public:
    void deal(int level, const DealFn& dealNext) const override {
        // The pyramid cards of rows 1..6 dealt face up, and the last level at which each is.
        constexpr std::array<std::array<int, 2>, 6> kFaceUpUntil = {
            {{20, 0}, {16, 1}, {9, 2}, {11, 3}, {18, 4}, {6, 5}}};
        for (int pile = 6; pile <= 26; ++pile) {
            bool faceDown = true;
            // A pile is face up only if it is listed and the level is at most its last level: pile
            // 20 only at level 0, pile 6 through level 5.
            for (const auto& [faceUpPile, lastLevel] : kFaceUpUntil) {
                if (pile == faceUpPile && level <= lastLevel) faceDown = false;
            }
            dealNext(pile, faceDown);
        }
        // The bottom row always goes face up (false).
        for (int pile = kFirstBottomRow; pile <= kLastPyramid; ++pile)
            dealNext(pile, false);
    }

    int dropTarget(const Engine& engine, Card card, const Rect& rect) const override {
        if (const int waste = pairWithWaste(engine, card, rect)) return waste;
        const Board& board = engine.board;
        // Bottom row first, then up the rows to the apex.
        for (int pile = kLastPyramid; pile >= kFirstTableau; --pile) {
            // Covered cards and empty places are skipped, so only uncovered tops can pair.
            if (board.empty(pile) || !isPyramidUncovered(board, pile)) continue;
            const Card top = board.top(pile);
            if (isFaceUp(top) && engine.layout.pile(pile).overlaps(rect) &&
                cardsPair(top, card, engine.settings.SETCARD)) {
                return -pile;
            }
        }
        // A card that pairs with nothing can still go onto an open free spot, which is tested
        // against the current level.
        for (int spot = kFirstBottomRow; spot <= kLastPyramid; ++spot) {
            if (engine.layout.pile(spot).overlaps(rect) &&
                isFreeSpotOpen(board, engine.settings.Level, spot)) {
                return spot;
            }
        }
        return 0;
    }

    bool isHighlightTarget(int origin, int target) const override {
        return target != 0 && target != origin && target != -origin;
    }

    // Game3 collects every pair on pile 2 alone.
    bool isCleared(const Board& board) const override { return board.count(2) >= 48; }

    bool removesPairs() const override { return true; }

    std::span<const int> pileOrder() const override { return kOrder; }

  private:
    static constexpr std::array<int, 31> kOrder = {0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                   25, 26, 27, 28, 29, 30, 31, 32, 33};
};

}  // namespace

// The rule objects are function statics created once, so the returned reference stays valid. Kind
// 1 maps to Game2, kind 2 to Game3, and every other value to Game1.
const GameRules& rulesFor(int gameKind) {
    static const Game1Rules game1;
    static const Game2Rules game2;
    static const Game3Rules game3;
    switch (gameKind) {
        case 1:
            return game2;
        case 2:
            return game3;
        default:
            return game1;
    }
}

}  // namespace mukur3

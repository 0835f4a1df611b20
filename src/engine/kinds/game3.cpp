// Game3: a pyramid of 28 cards; an uncovered card pairs with another or with the waste's top card,
// and the pair goes to the pair pile. Cleared rows open free spots in the bottom row, fewer at
// higher levels.
#include "engine/kinds/kinds.h"

namespace mukur3 {

namespace {

constexpr int kApex = kPyramidApex;

// The pyramid kind: a stock, a waste, one pair pile and 28 pyramid piles of at most one card each,
// whose bottom row doubles as free spots.
class Game3 final : public Kind {
  public:
    GameKind id() const override { return GameKind::Game3; }

    // The piles between the pair pile and the apex, and any past the last pyramid pile, are
    // Unused.
    PileRole role(int pile) const override {
        if (pile == kStock) return PileRole::Stock;
        if (pile == kWaste) return PileRole::Waste;
        if (pile == kFirstFoundation) return PileRole::PairPile;
        if (pile >= kApex && pile <= kLastPyramid) return PileRole::Pyramid;
        return PileRole::Unused;
    }
    int foundationEnd() const override { return kFirstFoundation + 1; }
    int tableauEnd() const override { return kLastPyramid + 1; }
    std::span<const int> pileOrder() const override { return kOrder; }

    void layout(Layout& layout, int width, int height) const override {
        for (Rect& r : layout.pileRect)
            r = cardAt(0, 0);  // the piles this kind does not use lie at the origin
        // Margins for the stock, waste and pair pile: at width 640, (640 − 540) / 2 = 50 clamps to
        // 30; at height 480, my = (480 − 300) / 4 = 45.
        const int mx = std::clamp((width - 540) / 2, 10, 30);
        const int my = std::max((height - 300) / 4, 10);
        layout.pileRect[kStock] = cardAt(mx, my);
        layout.pileRect[kWaste] = cardAt(std::max(mx, 20) + mx + kCardWidth, my);
        layout.pileRect[kFirstFoundation] = cardAt(mx, height - 150);
        // The pyramid hangs from the right edge; its spacing follows the height.
        const int g = std::clamp((height - 420) / 14, 0, 30);
        // At height 480, g = 60 / 14 = 4 and rowPitch = trunc(380 / 7.0) = 54, kept between 20 and
        // 80.
        const int rowPitch = std::min(static_cast<int>(std::trunc(std::max((height - 100) / 7.0, 20.0))), 80);
        const int pitch = 2 * g + kCardWidth;
        const int span = 7 * pitch;
        int pile = kApex;
        for (int row = 1; row <= 7; ++row) {
            for (int k = 0; k < row; ++k, ++pile) {
                // Each row is centred in a seven-pitch span whose right edge lies 5 px inside the
                // view; g insets the card within its pitch.
                const int left = (span - row * pitch) / 2 + (width - span - 5) + g + k * pitch;
                layout.pileRect[static_cast<std::size_t>(pile)] =
                    cardAt(left, rowPitch / 2 + (row - 1) * rowPitch);
            }
        }
        layout.pointerHome = {layout.pile(kWaste).right + 30, layout.pile(kWaste).top + 50};
    }
    // A pyramid pile holds one card, so that card lies on its spot.
    int cardOffset(const Layout&, const Board&, int, int) const override { return 0; }
    int stockAreaLimit() const override { return -1; }

    // Deals rows 1..6 from the apex down, face down unless the table below lists the pile for this
    // level. At level 3, piles 11, 18 and 6 come face up. The bottom row always lands face up.
    void deal(int level, const DealFn& dealNext) const override {
        // The pyramid cards of rows 1..6 dealt face up, and the last level at which each is.
        constexpr std::array<std::array<int, 2>, 6> kFaceUpUntil = {
            {{20, 0}, {16, 1}, {9, 2}, {11, 3}, {18, 4}, {6, 5}}};
        for (int pile = kApex; pile < kFirstBottomRow; ++pile) {
            bool faceDown = true;
            for (const auto& [faceUpPile, lastLevel] : kFaceUpUntil) {
                if (pile == faceUpPile && level <= lastLevel) faceDown = false;
            }
            dealNext(pile, faceDown);
        }
        for (int pile = kFirstBottomRow; pile <= kLastPyramid; ++pile)
            dealNext(pile, false);
    }

    bool removesPairs() const override { return true; }
    // A pile outside the pyramid is always free; a pyramid pile is free once both cards covering
    // it are gone.
    bool isFree(const Board& board, int pile) const override {
        return !is(pile, PileRole::Pyramid) || isPyramidUncovered(board, pile);
    }

    // The card does not matter: only an empty, cleared bottom-row spot takes one.
    bool canPlace(const Table& t, Card, int target) const override {
        return target >= kFirstBottomRow && target <= kLastPyramid &&
               isFreeSpotOpen(t.board, t.settings.Level, target);
    }

    DropTarget dropTarget(const Table& t, Card card, const Rect& rect) const override {
        if (t.cardRect(kWaste).overlaps(rect) && canPair(t, card, kWaste)) return DropTarget::pair(kWaste);
        // Bottom row first, then up the rows to the apex.
        for (int pile = kLastPyramid; pile >= kApex; --pile) {
            // Pairing is tried before placing, so a card over an occupied bottom-row pile pairs
            // with it. Of two overlapped rows, the lower one is tried first.
            if (t.layout.pile(pile).overlaps(rect) && canPair(t, card, pile)) return DropTarget::pair(pile);
        }
        for (int spot = kFirstBottomRow; spot <= kLastPyramid; ++spot) {
            if (t.layout.pile(spot).overlaps(rect) && canPlace(t, card, spot)) return DropTarget::place(spot);
        }
        return DropTarget::none();
    }

    bool isCleared(const Board& board) const override { return board.count(kFirstFoundation) >= kDeckSize; }
    const char* buildProblem(const Board& board) const override {
        for (int pile = kApex; pile <= kLastPyramid; ++pile) {
            if (board.count(pile) > 1) return "cards on one another in the pyramid";
        }
        return nullptr;
    }

    // Press tries the stock, waste and pair pile, then the pyramid from the bottom row up; hover
    // leaves out the pair pile; keys run the reverse of press.
    std::span<const int> hitOrder(Hit hit) const override {
        switch (hit) {
            case Hit::Press:
                return kPressOrder;
            case Hit::DoubleClick:
                return Kind::hitOrder(hit);
            case Hit::Hover:
                return kHoverOrder;
            case Hit::Keys:
                return kKeysOrder;
        }
        return {};
    }

    // Marks a spot once its rows are cleared, even while it holds a card; canPlace also needs it
    // empty.
    bool isMarkedOpen(const Board& board, int level, int pile) const override {
        return pile >= kFirstBottomRow && pile <= kLastPyramid && isFreeSpotCleared(board, level, pile);
    }

  private:
    static constexpr std::array<int, 31> kOrder = {0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                                                   25, 26, 27, 28, 29, 30, 31, 32, 33};
    static constexpr std::array<int, 31> kPressOrder = {0,  1,  2,  33, 32, 31, 30, 29, 28, 27, 26,
                                                        25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15,
                                                        14, 13, 12, 11, 10, 9,  8,  7,  6};
    // The pair pile shows no popup and takes no hand.
    static constexpr std::array<int, 30> kHoverOrder = {0,  1,  33, 32, 31, 30, 29, 28, 27, 26,
                                                        25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                                                        15, 14, 13, 12, 11, 10, 9,  8,  7,  6};
    static constexpr std::array<int, 31> kKeysOrder = {33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23,
                                                       22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
                                                       11, 10, 9,  8,  7,  6,  2,  1,  0};
};

}  // namespace

const Kind& game3() {
    static const Game3 kind;
    return kind;
}

// Walks the rows, each one pile longer than the last: pile 9 passes row 1 (6) and row 2 (7, 8),
// then falls in row 3, which starts at 9. A pile outside the pyramid gives 0.
int pyramidRow(int pile) {
    if (pile < kApex || pile > kLastPyramid) return 0;
    int first = kApex;
    for (int row = 1; row <= 7; ++row) {
        if (pile < first + row) return row;
        first += row;
    }
    return 0;
}

// A pile in row r is covered by pile + r and pile + r + 1 in the row below: pile 9, first of row
// 3, by 12 and 13. Bottom-row and non-pyramid piles count as uncovered.
bool isPyramidUncovered(const Board& board, int pile) {
    const int row = pyramidRow(pile);
    if (row < 1 || row >= 7) return true;
    return board.empty(pile + row) && board.empty(pile + row + 1);
}

// Spot 27 opens once the whole bottom row is empty, at any level. Each further spot needs a row
// higher up cleared and a lower level, so at level 3 only 27, 28 and 29 can open, and from level 5
// only 27.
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

// Open needs the spot both cleared and empty, so a card placed on it closes it again.
bool isFreeSpotOpen(const Board& board, int level, int spot) {
    return isFreeSpotCleared(board, level, spot) && board.empty(spot);
}

}  // namespace mukur3

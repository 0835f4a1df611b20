// Game1: seven columns built down by month in alternating colour; four foundations built up by
// month, January to December, one card within the month each.
#include "engine/kinds/kinds.h"

namespace mukur3 {

namespace {

constexpr int kFirstColumn = 6;
constexpr int kLastColumn = 12;
constexpr int kLastFoundation = 5;

class Game1 final : public Kind {
  public:
    GameKind id() const override { return GameKind::Game1; }

    PileRole role(int pile) const override {
        if (pile == kStock) return PileRole::Stock;
        if (pile == kWaste) return PileRole::Waste;
        if (pile >= kFirstFoundation && pile <= kLastFoundation) return PileRole::Foundation;
        if (pile >= kFirstColumn && pile <= kLastColumn) return PileRole::Column;
        return PileRole::Unused;
    }
    int foundationEnd() const override { return kLastFoundation + 1; }
    int tableauEnd() const override { return kLastColumn + 1; }
    std::span<const int> pileOrder() const override { return kOrder; }

    void layout(Layout& layout, int width, int height) const override {
        // Seven card widths across; eight gaps share the rest.
        const int gap = std::max((width - 420) / 8, 20);
        const int row1 = std::clamp(height / 20, 20, 40);
        const int step = gap + kCardWidth;
        auto column = [&](int c) { return gap + c * step; };
        layout.pileRect[kStock] = cardAt(column(0), row1);
        layout.pileRect[kWaste] = cardAt(column(1), row1);
        for (int f = 0; f < 4; ++f)
            layout.pileRect[static_cast<std::size_t>(kFirstFoundation + f)] = cardAt(column(3 + f), row1);
        for (int c = 0; c < 7; ++c)
            layout.pileRect[static_cast<std::size_t>(kFirstColumn + c)] = cardAt(column(c), row1 + 142);
        layout.pointerHome = {layout.pile(kWaste).left + step + 30, layout.pile(kWaste).top + 50};
    }
    // Face-down cards lie close together; a face-up card shows a strip of itself.
    int cardOffset(const Layout& layout, const Board& board, int pile, int n) const override {
        const int faceUpStep = columnStep(layout, board, pile);
        int dy = 0;
        for (int s = 0; s <= n - 2; ++s)
            dy += isFaceUp(board.at(pile, s)) ? faceUpStep : kFaceDownStep;
        return dy;
    }
    int stockAreaLimit() const override { return kFirstColumn; }

    void deal(int level, const DealFn& dealNext) const override {
        for (int last = kFirstColumn + 2; last <= kLastColumn; ++last) {
            for (int pile = kLastColumn; pile >= last; --pile)
                dealNext(pile, true);
        }
        // One more face-down card on each column from the second, up to the level.
        for (int pile = kFirstColumn + 1; pile <= kLastColumn; ++pile) {
            if (level >= pile - kFirstColumn) dealNext(pile, true);
        }
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile)
            dealNext(pile, false);
    }

    bool removesPairs() const override { return false; }
    bool movesRuns() const override { return true; }

    bool canPlace(const Table& t, Card card, int target) const override {
        switch (role(target)) {
            case PileRole::Foundation:
                return foundationTakes(t.board, target, card);
            case PileRole::Column:
                return columnTakes(t.board, target, card);
            default:
                return false;
        }
    }

    DropTarget dropTarget(const Table& t, Card card, const Rect& rect) const override {
        for (int pile = kFirstFoundation; pile <= kLastFoundation; ++pile) {
            if (t.layout.pile(pile).overlaps(rect) && foundationTakes(t.board, pile, card))
                return DropTarget::place(pile);
        }
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            if (t.extent(pile).overlaps(rect) && columnTakes(t.board, pile, card))
                return DropTarget::place(pile);
        }
        return DropTarget::none();
    }

    const char* buildProblem(const Board& board) const override {
        for (int pile = kFirstFoundation; pile <= kLastFoundation; ++pile) {
            for (int slot = 0; slot < board.count(pile); ++slot) {
                const Card c = board.at(pile, slot);
                if (cardMonth(c) != slot || cardInMonth(c) != cardInMonth(board.at(pile, 0)))
                    return "a foundation out of order";
            }
        }
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            const int down = faceDownAtBottom(board, pile);
            if (down > kMaxFaceDown) return "too many face-down cards";
            for (int slot = down; slot < board.count(pile); ++slot) {
                const Card c = board.at(pile, slot);
                if (!isFaceUp(c)) return "a face-down card on a face-up one";
                if (slot > down && !builds(board.at(pile, slot - 1), c)) return "a column out of order";
            }
        }
        return nullptr;
    }

    bool isCleared(const Board& board) const override {
        for (int pile = kFirstFoundation; pile <= kLastFoundation; ++pile) {
            if (board.count(pile) < kMonths) return false;
        }
        return true;
    }

    std::span<const int> hitOrder(Hit hit) const override {
        switch (hit) {
            case Hit::Press:
                return kPressOrder;
            case Hit::DoubleClick:
                return kDoubleClickOrder;
            case Hit::Hover:
                return kOrder;
            case Hit::Keys:
                return kKeysOrder;
        }
        return {};
    }
    Reach reach(Hit hit, int pile) const override {
        // The whole column answers a hover: its covered cards get the hand, not a popup.
        return hit == Hit::Hover ? Reach::Cards : Kind::reach(hit, pile);
    }

    bool framesByColour() const override { return true; }

  private:
    static constexpr int kFaceDownStep = 2;
    static constexpr int kFaceUpStep = 20;
    // Still shows each card's frame in its building colour and the top of its picture, which tell
    // the cards of a run apart; less leaves little but the frame.
    static constexpr int kMinFaceUpStep = 8;

    // The largest face-up step, up to the full one, that keeps a column's top card above the bottom of
    // the view: the top card must stay in sight and in reach of the pointer. A column that does not fit
    // even at the least step runs past the bottom.
    static int columnStep(const Layout& layout, const Board& board, int pile) {
        int faceUp = 0;
        int faceDown = 0;
        for (int s = 0; s + 1 < board.count(pile); ++s)
            ++(isFaceUp(board.at(pile, s)) ? faceUp : faceDown);
        if (faceUp == 0) return kFaceUpStep;
        const int room = layout.viewRect.bottom - layout.pile(pile).bottom - faceDown * kFaceDownStep;
        return std::clamp(room / faceUp, kMinFaceUpStep, kFaceUpStep);
    }

    static constexpr std::array<int, 13> kOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    static constexpr std::array<int, 13> kPressOrder = {0, 1, 2, 3, 4, 5, 12, 11, 10, 9, 8, 7, 6};
    static constexpr std::array<int, 8> kDoubleClickOrder = {1, 6, 7, 8, 9, 10, 11, 12};
    static constexpr std::array<int, 13> kKeysOrder = {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

    // A card of one month less in the other colour builds on a face-up card.
    static bool builds(Card under, Card card) {
        return isFaceUp(under) && cardMonth(card) + 1 == cardMonth(under) &&
               isRedCard(card) != isRedCard(under);
    }
    // An empty column takes only December.
    static bool columnTakes(const Board& board, int pile, Card card) {
        if (board.empty(pile)) return cardMonth(card) == kMonths - 1;
        return builds(board.top(pile), card);
    }
};

}  // namespace

const Kind& game1() {
    static const Game1 kind;
    return kind;
}

// A foundation starts with a January card and goes on with the same card of the next month.
bool foundationTakes(const Board& board, int pile, Card card) {
    if (board.empty(pile)) return cardMonth(card) == 0;
    const Card top = board.top(pile);
    return (card & 0x0F) == (top & 0x0F) && cardMonth(card) == cardMonth(top) + 1;
}

}  // namespace mukur3

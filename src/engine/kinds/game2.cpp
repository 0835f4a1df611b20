// Game2: six columns; a card pairs with a column's or the waste's top card, and the pair goes to the
// two pair piles; an empty column takes any card.
#include "engine/kinds/kinds.h"

namespace mukur3 {

namespace {

constexpr int kFirstColumn = 6;
constexpr int kLastColumn = 11;
constexpr int kPartnerPile = 3;

class Game2 final : public Kind {
  public:
    GameKind id() const override { return GameKind::Game2; }

    PileRole role(int pile) const override {
        if (pile == kStock) return PileRole::Stock;
        if (pile == kWaste) return PileRole::Waste;
        if (pile == kFirstFoundation || pile == kPartnerPile) return PileRole::PairPile;
        if (pile >= kFirstColumn && pile <= kLastColumn) return PileRole::Column;
        return PileRole::Unused;
    }
    int foundationEnd() const override { return kPartnerPile + 1; }
    int tableauEnd() const override { return kLastColumn + 1; }
    std::span<const int> pileOrder() const override { return kOrder; }

    void layout(Layout& layout, int width, int height) const override {
        for (Rect& r : layout.pileRect)
            r = cardAt(0, 0);  // the piles this kind does not use lie at the origin
        // Six card widths and seven gaps across; two card heights and three gaps down.
        const int gap = std::max((width - 360) / 7, 20);
        const int step = gap + kCardWidth;
        const int vgap = std::max((height - 200) / 3, 20);
        const int row1 = vgap;
        const int row2 = 2 * vgap + kCardHeight;
        auto place = [&](int pile, int column, int top) {
            layout.pileRect[static_cast<std::size_t>(pile)] = cardAt(gap + column * step, top);
        };
        place(kStock, 0, row1);
        place(kWaste, 1, row1);
        for (int c = 0; c < 3; ++c) {
            place(kFirstColumn + c, 3 + c, row1);
            place(kFirstColumn + 3 + c, 3 + c, row2);
        }
        place(kFirstFoundation, 0, row2);
        place(kPartnerPile, 1, row2);
        layout.pointerHome = {layout.pile(kWaste).left + step + 30, layout.pile(kWaste).top + 50};
    }
    // Each card lies 2 px below the one under it; an empty column's top place is 2 px above its spot.
    int cardOffset(const Layout&, const Board&, int, int n) const override { return 2 * (n - 1); }
    int stockAreaLimit() const override { return kFirstFoundation; }

    void deal(int level, const DealFn& dealNext) const override {
        // Four face-down cards a column, a fifth on every other column below level C.
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            for (int i = 0; i < 4; ++i)
                dealNext(pile, true);
            if (level >= 2 || pile % 2 == 1) dealNext(pile, true);
        }
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            if (level >= pile - 5) dealNext(pile, true);
        }
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile)
            dealNext(pile, false);
    }

    bool removesPairs() const override { return true; }

    bool canPlace(const Table& t, Card, int target) const override {
        return is(target, PileRole::Column) && t.board.empty(target);
    }

    DropTarget dropTarget(const Table& t, Card card, const Rect& rect) const override {
        if (t.cardRect(kWaste).overlaps(rect) && canPair(t, card, kWaste)) return DropTarget::pair(kWaste);
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            // An empty column is tested where its first card would lie.
            const Rect place = t.board.empty(pile) ? t.cardRect(pile, 0) : t.cardRect(pile);
            if (!place.overlaps(rect)) continue;
            if (canPlace(t, card, pile)) return DropTarget::place(pile);
            // A face-down top card stops the search: the card lands on nothing.
            if (!isFaceUp(t.board.top(pile))) return DropTarget::none();
            if (canPair(t, card, pile)) return DropTarget::pair(pile);
        }
        return DropTarget::none();
    }
    int partnerHome() const override { return kPartnerPile; }

    // A column is its face-down cards, with one face-up card at most on top.
    const char* buildProblem(const Board& board) const override {
        for (int pile = kFirstColumn; pile <= kLastColumn; ++pile) {
            const int down = faceDownAtBottom(board, pile);
            if (down > kMaxFaceDown) return "too many face-down cards";
            if (board.count(pile) - down > 1) return "face-up cards on one another";
        }
        return nullptr;
    }

    bool isCleared(const Board& board) const override {
        return board.count(kFirstFoundation) + board.count(kPartnerPile) >= kDeckSize;
    }

    std::span<const int> hitOrder(Hit hit) const override {
        switch (hit) {
            case Hit::Press:
                return kPressOrder;
            case Hit::DoubleClick:
                return {};  // nothing goes up on its own
            case Hit::Hover:
                return kHoverOrder;
            case Hit::Keys:
                return kKeysOrder;
        }
        return {};
    }
    bool popupOnHover(int) const override { return true; }

  private:
    static constexpr std::array<int, 10> kOrder = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11};
    static constexpr std::array<int, 10> kPressOrder = {0, 1, 2, 3, 11, 10, 9, 8, 7, 6};
    static constexpr std::array<int, 12> kHoverOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static constexpr std::array<int, 10> kKeysOrder = {11, 10, 9, 8, 7, 6, 3, 2, 1, 0};
};

}  // namespace

const Kind& game2() {
    static const Game2 kind;
    return kind;
}

}  // namespace mukur3

/*
 * Places piles and cards on the table. layoutBoard clears every pile rectangle, lets the kind
 * place its piles, and then derives the stock areas from the stock and waste spots. cardRect finds
 * the rectangle of one card from its pile's role: a diagonal stack for stocks dealt one by one, a
 * sideways spread for a three-card waste, or the kind's own offset for columns and pyramids.
 * pileExtent joins that card with the pile's spot.
 */
#include "engine/geometry.h"

#include "engine/kinds/kind.h"

namespace mukur3 {

namespace {

// Every card of a one-by-one stock lies a pixel diagonally further than the one below it.
Rect stackedCard(const Rect& base, int yama, int n) {
    // With yama 5 and n = 3 the card sits 3 px right of and 3 px below the spot. Any yama other
    // than 2–5 leaves the card on the spot.
    switch (yama) {
        case 2:
            return base.moved(-n, -n);
        case 3:
            return base.moved(n, -n);
        case 4:
            return base.moved(-n, n);
        case 5:
            return base.moved(n, n);
        default:
            return base;
    }
}

}  // namespace

void layoutBoard(Layout& layout, const Kind& kind, int width, int height) {
    // Piles the kind does not place keep an empty rectangle rather than a stale one.
    layout.pileRect.fill(Rect{});
    kind.layout(layout, width, height);
    const Rect& stock = layout.pile(kStock);
    const Rect& waste = layout.pile(kWaste);
    // The spots joined together, widened by 20 px on every side.
    layout.stockArea = unite(stock, waste).grown(20, 20);
    layout.stockAreaWide = layout.stockArea;
    layout.stockAreaWide.right += 60;  // room for the spread of a three-card turn
}

Rect cardRect(const Layout& layout, const Board& board, const Settings& settings, int pile, int index,
              int slot) {
    // n is the 1-based height of the card: the pile's count for the top card, or index + 1. It is
    // capped at the pile capacity so the stack offset stops growing.
    int n = index < 0 ? board.count(pile) : index + 1;
    n = std::min(n, kPileCapacity);
    // The top card with no slot given follows the current fan.
    if (index < 0 && slot < 0) slot = board.fanCount;
    const Rect& base = layout.pile(pile);
    const Kind& kind = kindOf(settings);
    switch (kind.role(pile)) {
        case PileRole::Stock:
            return settings.drawsThree() ? base : stackedCard(base, settings.YAMA, n);
        case PileRole::Waste:
            if (!settings.drawsThree()) return stackedCard(base, settings.YAMA, n);
            // Slot 1 sits on the spot and slot 3 sits 40 px to its right. Slot 0, a negative slot,
            // or one past the card's height falls back to the spot.
            if (slot <= 0 || slot > n) return base;
            return base.moved((slot - 1) * 20, 0);
        case PileRole::Column:
        case PileRole::Pyramid:
            return base.moved(0, kind.cardOffset(layout, board, pile, n));
        default:
            return base;
    }
}

Rect pileExtent(const Layout& layout, const Board& board, const Settings& settings, int pile) {
    // The spot joined with the top card's rectangle covers every card fanned between them.
    return unite(layout.pile(pile), cardRect(layout, board, settings, pile, -1, -1));
}

}  // namespace mukur3

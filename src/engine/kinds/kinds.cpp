// What the kinds share, and the table of kinds by their stored number.
#include "engine/kinds/kinds.h"

namespace mukur3 {

bool Kind::isFree(const Board&, int) const {
    return true;
}

bool Kind::canPair(const Table& t, Card card, int target) const {
    if (!removesPairs()) return false;
    const PileRole r = role(target);
    if (r != PileRole::Waste && r != PileRole::Column && r != PileRole::Pyramid) return false;
    if (t.board.empty(target) || !isFree(t.board, target)) return false;
    const Card top = t.board.top(target);
    return isFaceUp(top) && cardsPair(top, card, t.settings);
}

std::span<const int> Kind::hitOrder(Hit) const {
    // A double click looks at the waste and the seven-column table's places in every kind; only a
    // kind with foundations moves a card up, but each then checks for a cleared table.
    static constexpr std::array<int, 8> kDoubleClickOrder = {1, 6, 7, 8, 9, 10, 11, 12};
    return kDoubleClickOrder;
}

Reach Kind::reach(Hit hit, int pile) const {
    switch (hit) {
        case Hit::Press:
            // The empty stock's spot still answers: a press there turns the waste back over.
            if (is(pile, PileRole::Stock)) return Reach::TopCardEvenEmpty;
            return is(pile, PileRole::Column) || is(pile, PileRole::Pyramid) ? Reach::Cards : Reach::TopCard;
        case Hit::DoubleClick:
            return Reach::TopCardEvenEmpty;
        case Hit::Hover:
            return Reach::TopCard;
        case Hit::Keys:
            // The top card of a long column lies below the column's spot, and the keys must reach it.
            return Reach::SpotOrCards;
    }
    return Reach::TopCard;
}

bool Kind::isMarkedOpen(const Board&, int, int) const {
    return false;
}

const char* positionProblem(const Board& board, const Kind& kind) {
    std::array<bool, kDeckSize> seen{};
    for (int p = 0; p < kPiles; ++p) {
        if (board.count(p) < 0 || board.count(p) > kPileCapacity) return "a pile's count is out of range";
        const PileRole role = kind.role(p);
        if (board.count(p) > 0 && role == PileRole::Unused) return "cards on a pile not in use";
        for (int slot = 0; slot < board.count(p); ++slot) {
            const Card c = board.at(p, slot);
            if ((c & kReservedBit) != 0 || (c >> 4) >= kMonths) return "not a card byte";
            if (!isFaceUp(c) && role != PileRole::Column && role != PileRole::Pyramid)
                return "a face-down card off the table";
            auto& once = seen[static_cast<std::size_t>(cardIndex(c))];
            if (once) return "a card twice";
            once = true;
        }
    }
    if (std::ranges::find(seen, false) != seen.end()) return "a card missing";
    return kind.buildProblem(board);
}

int faceDownAtBottom(const Board& board, int pile) {
    int down = 0;
    while (down < board.count(pile) && !isFaceUp(board.at(pile, down)))
        ++down;
    return down;
}

const Kind& kindFor(GameKind kind) {
    return kindRow(kind).rules();
}

bool cardsPair(Card a, Card b, const Settings& settings) {
    return settings.pairsAddToThirteen() ? cardMonth(a) + cardMonth(b) == kMonths - 1
                                         : cardMonth(a) == cardMonth(b);
}

}  // namespace mukur3

/*
 * Keeps the solver's own position, which is made and taken back in place. It has a bit packer for
 * position keys, the stock and waste as one sequence with take and put-back, and the apply and
 * undo of each step. A Position copies the engine board's piles, moves the stock and waste into a
 * StockCycle, and works out which months pair. Steps built by fromStock or toStock record what
 * undo needs to return a stock card to its place and restore the split. Undo must get steps in the
 * reverse order they were applied, since each one pops what its apply pushed.
 */
#include "solver/position.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace mukur3::solver {

// positionProblem gives a reason when the board fails its check, and that reason goes into the
// exception's message.
void requirePositionOfPlay(const Board& board, const Kind& kind) {
    if (const char* why = positionProblem(board, kind))
        throw std::invalid_argument(std::string("not a position of play: ") + why);
}

// Packs `bits` bits of value after those already written, and spills into the next word when they
// cross a word's end. The value must have no bits set above `bits`, or it runs into its
// neighbours. With 60 bits used and 8 to put, the low 4 fill the word, the high 4 start the next,
// and used_ ends at 4.
void KeyWriter::put(std::uint64_t value, int bits) {
    // Callers size the key so that it never runs out of words.
    key_[static_cast<std::size_t>(word_)] |= value << used_;
    if (used_ + bits > 64) {
        ++word_;
        key_[static_cast<std::size_t>(word_)] = value >> (64 - used_);
        used_ += bits - 64;
    } else {
        used_ += bits;
        // A word that is filled exactly moves on, so the next put starts at bit 0 of a fresh word.
        if (used_ == 64) {
            ++word_;
            used_ = 0;
        }
    }
}

// The waste goes in from slot 0 up, then the stock from its last slot down. So the split, which is
// the waste's count, is the place of the first stock card. Each card's origin starts as its own
// place.
void StockCycle::reset(const Board& board, bool drawsThree) {
    three_ = drawsThree;
    size_ = 0;
    for (int s = 0; s < board.count(kWaste); ++s)
        cards_[static_cast<std::size_t>(size_++)] = faceUp(board.at(kWaste, s));
    split_ = size_;
    for (int s = board.count(kStock) - 1; s >= 0; --s)
        cards_[static_cast<std::size_t>(size_++)] = faceUp(board.at(kStock, s));
    for (int j = 0; j < size_; ++j)
        origin_[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(j);
    // A shift by 64 is undefined, so a full sequence sets every bit directly.
    left_ = size_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << size_) - 1;
}

// Shifts the later cards and origins down one place and clears the origin's bit, so code() stops
// counting the card. The cards before j stay as waste, which is why the split becomes j.
Card StockCycle::take(int j) {
    const auto at = static_cast<std::size_t>(j);
    const Card card = cards_[at];
    left_ &= ~(std::uint64_t{1} << origin_[at]);
    std::copy(cards_.begin() + j + 1, cards_.begin() + size_, cards_.begin() + j);
    std::copy(origin_.begin() + j + 1, origin_.begin() + size_, origin_.begin() + j);
    --size_;
    split_ = j;
    return card;
}

// The inverse of take: reopens place j and restores the card, its origin and its bit. It sets the
// split recorded before the step instead of working it out.
void StockCycle::putBack(int j, Card card, std::uint8_t origin, int split) {
    std::copy_backward(cards_.begin() + j, cards_.begin() + size_, cards_.begin() + size_ + 1);
    std::copy_backward(origin_.begin() + j, origin_.begin() + size_, origin_.begin() + size_ + 1);
    cards_[static_cast<std::size_t>(j)] = card;
    origin_[static_cast<std::size_t>(j)] = origin;
    left_ |= std::uint64_t{1} << origin;
    ++size_;
    split_ = split;
}

std::uint64_t StockCycle::code() const {
    // 127 is above any split, so it marks a split that the cycle can return to; positions that
    // differ only there then share a code. With draw three, 10 cards and split 4, the position is
    // not on the cycle, so 4 goes in from bit 48 up.
    const std::uint64_t where = onCycle() ? 127 : static_cast<std::uint64_t>(split_);
    return left_ | where << 48;
}

// Draw three keeps the order and the split through code(). Otherwise each month gets a three-bit
// field of its count: two month-0 cards and one month-5 card give 2 + (1 << 15).
std::uint64_t StockCycle::monthCode() const {
    if (three_) return code();
    std::uint64_t counts = 0;
    for (int j = 0; j < size_; ++j)
        counts += std::uint64_t{1} << (3 * cardMonth(cards_[static_cast<std::size_t>(j)]));
    return counts;
}

Position::Position(const Board& start, const Settings& s, int partnerHome)
    : settings(s), partnerHome_(partnerHome) {
    requirePositionOfPlay(start, kindOf(settings));
    // Only the piles after the waste are copied; the stock and waste go to the StockCycle instead.
    for (int p = kWaste + 1; p < kPiles; ++p) {
        for (int slot = 0; slot < start.count(p); ++slot)
            board.push(p, start.at(p, slot));
    }
    stock.reset(start, settings.drawsThree());
    for (int a = 0; a < kMonths; ++a) {
        for (int b = 0; b < kMonths; ++b) {
            // The first card of each month stands for the whole month, so pairing here depends on
            // months alone.
            if (cardsPair(makeCard(a, 0), makeCard(b, 0), settings))
                partnerMonths_[static_cast<std::size_t>(a)] |= static_cast<std::uint16_t>(1u << b);
        }
    }
}

// A month with cards to go needs a partner among the months on the pair piles, the other months
// still to go, or itself when two or more of it remain. If month 3 pairs only with itself, one
// card of it is left and none is on the piles, then that card is an orphan.
bool Position::hasOrphan(const std::array<int, kMonths>& left, unsigned pileMonths) const {
    unsigned some = 0, twoOrMore = 0;  // months with cards still to go
    for (int m = 0; m < kMonths; ++m) {
        if (left[static_cast<std::size_t>(m)] > 0) some |= 1u << m;
        if (left[static_cast<std::size_t>(m)] > 1) twoOrMore |= 1u << m;
    }
    for (int m = 0; m < kMonths; ++m) {
        const unsigned self = 1u << m;
        if ((some & self) == 0) continue;
        // A card is no partner of its own: its month counts when there are two of it.
        const unsigned partners = partnerMonths_[static_cast<std::size_t>(m)];
        if ((partners & (pileMonths | (some & ~self) | (twoOrMore & self))) == 0) return true;
    }
    return false;
}

Step Position::fromStock(Move::Type type, int j, int to) const {
    Step step{type, static_cast<std::int8_t>(kWaste), static_cast<std::int8_t>(to)};
    step.index = static_cast<std::uint8_t>(j);
    step.origin = stock.origin(j);
    step.splitBefore = static_cast<std::uint8_t>(stock.split());
    return step;
}

// A pair whose `to` is the waste: apply takes from's top card first, then the stock card as the
// partner, which goes to the partner home.
Step Position::toStock(int from, int j) const {
    Step step = fromStock(Move::Type::Pair, j, kWaste);
    step.from = static_cast<std::int8_t>(from);
    return step;
}

Card Position::take(const Step& step, int pile) {
    // A step takes at most one stock card, so step.index names that card.
    return pile == kWaste ? stock.take(step.index) : board.pop(pile);
}

void Position::giveBack(const Step& step, int pile, Card card) {
    if (pile == kWaste) {
        stock.putBack(step.index, card, step.origin, step.splitBefore);
    } else {
        board.push(pile, card);
    }
}

void Position::apply(const Step& step) {
    switch (step.type) {
        case Move::Type::TurnOver: {
            Card& top = board.at(step.from, board.count(step.from) - 1);
            top = faceUp(top);
            break;
        }
        case Move::Type::Single:
            board.push(step.to, take(step, step.from));
            break;
        case Move::Type::Run: {
            // The top `count` cards are pushed bottom first, so they keep their order on `to`.
            // Then `from` is cut back to its base by its count alone.
            const int base = board.count(step.from) - step.count;
            for (int slot = base; slot < board.count(step.from); ++slot)
                board.push(step.to, board.at(step.from, slot));
            board.pileCount[static_cast<std::size_t>(step.from)] = base;
            break;
        }
        case Move::Type::Pair: {
            // The `from` card always goes to the first foundation, and its partner goes to the
            // partner home given at construction.
            const Card card = take(step, step.from);
            const Card partner = take(step, step.to);
            board.push(kFirstFoundation, card);
            board.push(partnerHome_, partner);
            break;
        }
        case Move::Type::Draw:
        case Move::Type::Recycle:
            break;  // the stock cycle makes these part of the step that takes a stock card
    }
}

void Position::undo(const Step& step) {
    switch (step.type) {
        case Move::Type::TurnOver: {
            Card& top = board.at(step.from, board.count(step.from) - 1);
            top = static_cast<Card>(top | kFaceDownBit);
            break;
        }
        case Move::Type::Single:
            // The top of `to` is the card that apply moved; giveBack returns it to its pile or to
            // its stock place.
            giveBack(step, step.from, board.pop(step.to));
            break;
        case Move::Type::Run: {
            const int base = board.count(step.to) - step.count;
            for (int slot = base; slot < board.count(step.to); ++slot)
                board.push(step.from, board.at(step.to, slot));
            board.pileCount[static_cast<std::size_t>(step.to)] = base;
            break;
        }
        case Move::Type::Pair: {
            // Pops in the reverse order of apply's pushes, so the right cards come off even when
            // the partner home is the first foundation.
            const Card partner = board.pop(partnerHome_);
            const Card card = board.pop(kFirstFoundation);
            giveBack(step, step.to, partner);
            giveBack(step, step.from, card);
            break;
        }
        case Move::Type::Draw:
        case Move::Type::Recycle:
            break;
    }
}

}  // namespace mukur3::solver

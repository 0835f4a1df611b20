// The solver's own copy of a position: the piles in use, and the stock and waste as one sequence.
// Moves are made and taken back in place, so a search needs no copy per position.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/kinds/kind.h"
#include "engine/move.h"
#include "engine/settings.h"

namespace mukur3::solver {

// One step of a line, with what taking it back needs. A step moves at most one stock card.
struct Step {
    Move::Type type = Move::Type::Single;
    std::int8_t from = 0;
    std::int8_t to = 0;
    std::uint8_t count = 1;        // the cards of a run
    std::uint8_t index = 0;        // the stock card's place in the stock sequence
    std::uint8_t origin = 0;       // its place in the sequence the search started from
    std::uint8_t splitBefore = 0;  // the waste's share of the sequence before the step
    std::uint8_t detour = 0;       // 1 for a move a good line seldom needs (see search.h)
};

// A step to search, and how soon: lower ranks first.
struct Ranked {
    int rank;
    Step step;
};

// The key of a position: equal keys, equal positions up to the rules' symmetries. Word 0 always
// has its top bit set, so an all-zero key marks an empty slot of the position set.
using Key = std::array<std::uint64_t, 4>;

class KeyWriter {
  public:
    explicit KeyWriter(std::uint64_t first) { key_[0] = first | (std::uint64_t{1} << 63); }
    void put(std::uint64_t value, int bits);
    const Key& key() const { return key_; }

  private:
    Key key_{};
    int word_ = 1;
    int used_ = 0;
};

// The stock and the waste read as one sequence in drawing order: the waste from its bottom card,
// then the stock from its top. Drawing and recycling only move the split between the two; a move
// takes the card just below the split. So every position of the pair is the sequence the search
// started from, less the cards taken, and a split.
class StockCycle {
  public:
    void reset(const Board& board, bool drawsThree);
    int size() const { return size_; }
    int split() const { return split_; }
    Card at(int j) const { return cards_[static_cast<std::size_t>(j)]; }
    std::uint8_t origin(int j) const { return origin_[static_cast<std::size_t>(j)]; }
    bool drawsThree() const { return three_; }

    // The places j whose card drawing and recycling alone bring to the top of the waste (the split
    // then at j + 1), each once.
    template <typename F>
    void forEachReachable(F&& f) const;
    // The same, where cards of one month are alike (the pair games): in draw-one play only the
    // first card of each month.
    template <typename F>
    void forEachReachableMonth(F&& f) const;
    // True when the split can come back to where it is by drawing and recycling: the positions of
    // one cycle are the same position for the search.
    bool onCycle() const { return !three_ || split_ % 3 == 0 || split_ == size_; }

    friend bool operator==(const StockCycle&, const StockCycle&) = default;

    Card take(int j);  // the split is then j
    void putBack(int j, Card card, std::uint8_t origin, int split);
    // What is left of the first sequence, and where the split is when it matters.
    std::uint64_t code() const;
    // The same where only months count (the pair games): in draw-one play any card left can come
    // to the top at any time, so the order does not matter, and cards of one month are alike.
    std::uint64_t monthCode() const;

  private:
    std::array<Card, kDeckSize> cards_{};
    std::array<std::uint8_t, kDeckSize> origin_{};
    std::uint64_t left_ = 0;  // bit k: the k-th card of the first sequence is still there
    int size_ = 0;
    int split_ = 0;
    bool three_ = false;
};

template <typename F>
void StockCycle::forEachReachable(F&& f) const {
    if (!three_) {
        // In the order of play: the waste's top card, the stock from its top, round to the start.
        for (int j = split_ - 1; j < size_; ++j) {
            if (j >= 0) f(j);
        }
        for (int j = 0; j < split_ - 1; ++j)
            f(j);
        return;
    }
    // From the split on in steps of three to the end, then round from the start.
    std::uint64_t done = 0;
    auto visit = [&](int s) {
        if (s > 0 && !(done >> (s - 1) & 1)) {
            done |= std::uint64_t{1} << (s - 1);
            f(s - 1);
        }
    };
    for (int s = split_; s < size_; s += 3)
        visit(s);
    for (int s = 0; s < size_; s += 3)
        visit(s);
    visit(size_);
}

template <typename F>
void StockCycle::forEachReachableMonth(F&& f) const {
    unsigned months = 0;
    forEachReachable([&](int j) {
        const unsigned bit = 1u << cardMonth(at(j));
        if (three_ || (months & bit) == 0) f(j);
        months |= bit;
    });
}

// What every kind shares: the piles, the stock cycle, and making and taking back a step.
class Position {
  public:
    Position(const Board& start, const Settings& settings, int partnerHome);

    Board board;  // the piles, as the engine numbers them; its stock and waste stay empty
    StockCycle stock;
    const Settings settings;

    void apply(const Step& step);
    void undo(const Step& step);
    // In the pair games: whether some card still to go can never find a partner, with none left
    // elsewhere (`left`: the cards still to go by month) and none on the pair piles where it could
    // come to the top again (`pileMonths`).
    bool hasOrphan(const std::array<int, kMonths>& left, unsigned pileMonths) const;
    // The settings' pairing rule (the engine's cardsPair), by month.
    bool pairs(Card a, Card b) const {
        return (partnerMonths_[static_cast<std::size_t>(cardMonth(a))] >> cardMonth(b) & 1) != 0;
    }
    // A step that takes the stock card at place j.
    Step fromStock(Move::Type type, int j, int to) const;
    Step toStock(int from, int j) const;  // a pair of `from`'s top card with the stock card at j

  private:
    int partnerHome_;
    std::array<std::uint16_t, kMonths> partnerMonths_{};
    Card take(const Step& step, int pile);
    void giveBack(const Step& step, int pile, Card card);
};

// Throws std::invalid_argument unless the board is a position of play for the kind.
void requirePositionOfPlay(const Board& board, const Kind& kind);

// A card's identity, 0..47.
inline int cardId(Card c) {
    return cardIndex(c);
}
inline Card faceUp(Card c) {
    return makeCard(cardMonth(c), cardInMonth(c));
}

}  // namespace mukur3::solver

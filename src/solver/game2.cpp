// Game2: pairs off the tops of six columns, the waste and the two pair piles.
//
// What the search leaves out, and why no winning line is lost:
//  - Turning a face-down top card at once: such a card takes no card and pairs with none, so any
//    line plays the same with its turn made first.
//  - Symmetries. Cards of one month differ only in where they lie, as pairs go by month, so the
//    key names face-up cards by month (face-down ones lie where they were dealt). The columns are
//    alike (their face-down cards travel with the key); an empty column stands for all of them,
//    and a lone card moved to another empty column changes nothing.
//  - The depth of the pair piles. A card leaves a pair pile only from the top, into an empty
//    column (pairing a pile's top card puts a card back on that pile, or on the other one). So a
//    card with k cards above it comes to the top only with all k of them in columns at once, one
//    each: below the sixth card, a pile's cards never move again, and the key keeps the top seven.
#include <algorithm>
#include <span>

#include "solver/games.h"

namespace mukur3::solver {

namespace {

constexpr int kPartnerPile = 3;
constexpr int kFirstColumn = 6;
constexpr int kColumns = 6;
constexpr int kPileDepth = kColumns + 1;  // the cards of a pair pile that can still move

class Game2Position : public Position {
  public:
    Game2Position(const Board& start, const Settings& s) : Position(start, s, kPartnerPile) {}

    void settle(std::vector<Step>& log) {
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (!board.empty(p) && !isFaceUp(board.top(p))) {
                const Step turn{Move::Type::TurnOver, static_cast<std::int8_t>(p)};
                apply(turn);
                log.push_back(turn);
            }
        }
    }

    bool cleared() const { return stock.size() == 0 && firstNonEmptyColumn() < 0; }

    // A card that can never pair: the position is lost. A card deeper in a pair pile than
    // kPileDepth never comes to the top again.
    bool dead() const {
        std::array<int, kMonths> left{};
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            for (int slot = 0; slot < board.count(p); ++slot)
                ++left[static_cast<std::size_t>(cardMonth(board.at(p, slot)))];
        }
        for (int j = 0; j < stock.size(); ++j)
            ++left[static_cast<std::size_t>(cardMonth(stock.at(j)))];
        unsigned pileMonths = 0;
        for (int p : {kFirstFoundation, kPartnerPile}) {
            for (int i = 1; i <= std::min(board.count(p), kPileDepth); ++i)
                pileMonths |= 1u << cardMonth(board.at(p, board.count(p) - i));
        }
        return hasOrphan(left, pileMonths);
    }

    // Jokers (a pair pile's top card played again) and pair pile cards laid out again are the
    // detours: lines seldom need them, and with no detour left the pair piles matter no more, so a
    // pair is made one way round only.
    void children(std::vector<Step>& out, bool pileMatters) const {
        // Columns with face-down cards first: pairing their tops lays new cards bare.
        std::array<int, kColumns> order{};
        int n = 0;
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (!board.empty(p)) order[static_cast<std::size_t>(n++)] = p;
        }
        const auto columns = std::span(order).first(static_cast<std::size_t>(n));
        std::ranges::stable_sort(columns, std::greater{}, [&](int p) { return board.count(p); });
        auto detour = [](Step step) {
            step.detour = 1;
            return step;
        };

        for (std::size_t i = 0; i < columns.size(); ++i) {
            for (std::size_t k = pileMatters ? 0 : i + 1; k < columns.size(); ++k) {
                if (i != k && pairs(board.top(columns[i]), board.top(columns[k])))
                    out.push_back(pair(columns[i], columns[k]));
            }
        }
        stock.forEachReachableMonth([&](int j) {
            for (int a : columns) {
                if (!pairs(board.top(a), stock.at(j))) continue;
                out.push_back(toStock(a, j));
                if (pileMatters) out.push_back(fromStock(Move::Type::Pair, j, a));
            }
        });
        for (int p : {kFirstFoundation, kPartnerPile}) {
            if (board.empty(p)) continue;
            for (int a : columns) {
                if (pairs(board.top(p), board.top(a))) out.push_back(detour(pair(p, a)));
            }
            stock.forEachReachableMonth([&](int j) {
                if (pairs(board.top(p), stock.at(j))) out.push_back(detour(toStock(p, j)));
            });
        }
        const int empty = firstEmptyColumn();
        if (empty < 0) return;
        for (int a : columns) {
            if (board.count(a) > 1) out.push_back(single(a, empty));
        }
        stock.forEachReachableMonth([&](int j) { out.push_back(fromStock(Move::Type::Single, j, empty)); });
        for (int p : {kFirstFoundation, kPartnerPile}) {
            if (!board.empty(p)) out.push_back(detour(single(p, empty)));
        }
    }

    Key key(bool pileMatters) const {
        KeyWriter w(stock.monthCode());
        w.put(pileMatters, 1);
        std::array<std::uint32_t, kColumns> codes{};
        for (int c = 0; c < kColumns; ++c) {
            const int p = kFirstColumn + c;
            const int down = faceDown(p);
            std::uint32_t code = down == 0 ? 0u : static_cast<std::uint32_t>(c << 3 | down);
            if (board.count(p) > down)
                code |= 1u << 6 | static_cast<std::uint32_t>(cardMonth(board.top(p))) << 7;
            codes[static_cast<std::size_t>(c)] = code;
        }
        std::ranges::sort(codes);
        for (std::uint32_t code : codes)
            w.put(code, 11);
        for (int p : {kFirstFoundation, kPartnerPile}) {
            const int depth = pileMatters ? std::min(board.count(p), kPileDepth) : 0;
            w.put(static_cast<std::uint64_t>(depth), 3);
            for (int i = 1; i <= depth; ++i)
                w.put(static_cast<std::uint64_t>(cardMonth(board.at(p, board.count(p) - i))), 4);
        }
        return w.key();
    }

  private:
    int faceDown(int p) const { return faceDownAtBottom(board, p); }
    int firstEmptyColumn() const {
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (board.empty(p)) return p;
        }
        return -1;
    }
    int firstNonEmptyColumn() const {
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (!board.empty(p)) return p;
        }
        return -1;
    }
    static Step pair(int from, int to) {
        return {Move::Type::Pair, static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
    }
    static Step single(int from, int to) {
        return {Move::Type::Single, static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
    }
};

}  // namespace

SearchOutcome searchGame2(const Board& board, const Settings& settings, const SolveLimits& limits) {
    Game2Position position(board, settings);
    return search(position, limits);
}

KeyProbe probeGame2(const Board& board, const Settings& settings) {
    Game2Position position(board, settings);
    return probe(position);
}

}  // namespace mukur3::solver

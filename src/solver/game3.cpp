// Game3: pairs off the uncovered cards of a 28-card pyramid, the waste and the pair pile's top.
//
// What the search leaves out, and why no winning line is lost:
//  - Turning an uncovered face-down card at once: it pairs with none and nothing lands on it, so
//    any line plays the same with its turn made first.
//  - Symmetries. Cards of one month differ only in where they lie, as pairs go by month, so the
//    key names the cards on the free spots and the pair pile by month. Once row 6 is empty, no
//    card of the bottom row covers another, and a spot of 28..33 that the rows above have opened
//    stays open to a card for good: such spots are alike. One of them stands for all, their cards
//    are sorted in the key, and a card moved from one to another changes nothing.
//  - The depth of the pair pile. A card leaves the pair pile only from the top, onto a free spot
//    (pairing the top card puts it back). So a card with k cards above it comes to the top only
//    with all k of them on free spots at once, one each: below as many cards as the level has
//    free spots, the pile's cards never move again, and the key keeps only the cards above. And
//    while no spot is opened by the rows above, every card of the bottom row must be paired away
//    onto the pile first (spot 27 needs the row empty, the others need row 6 gone, which the
//    bottom row covers): with R cards there, every card now on the pile lies R cards deeper by the
//    time a card can leave it.
#include <algorithm>
#include <span>
#include <utility>

#include "solver/games.h"

namespace mukur3::solver {

namespace {

constexpr int kApex = 6;
constexpr int kLastPyramid = 33;
constexpr int kFirstRow6 = 21;
constexpr int kSpots = kLastPyramid - kFirstBottomRow + 1;

// The free spots a level can ever open: those the engine opens on an empty table.
int spotsAt(int level) {
    const Board empty;
    int spots = 0;
    for (int spot = kFirstBottomRow; spot <= kLastPyramid; ++spot)
        spots += isFreeSpotCleared(empty, level, spot) ? 1 : 0;
    return spots;
}

class Game3Position : public Position {
  public:
    Game3Position(const Board& start, const Settings& s)
        : Position(start, s, kFirstFoundation), spots_(spotsAt(s.Level)) {}

    void apply(const Step& step) {
        Position::apply(step);
        clearedKnown_ = false;
    }
    void undo(const Step& step) {
        Position::undo(step);
        clearedKnown_ = false;
    }

    void settle(std::vector<Step>& log) {
        for (int p = kApex; p <= kLastPyramid; ++p) {
            if (!board.empty(p) && !isFaceUp(board.top(p)) && isPyramidUncovered(board, p)) {
                const Step turn{Move::Type::TurnOver, static_cast<std::int8_t>(p)};
                apply(turn);
                log.push_back(turn);
            }
        }
    }

    bool cleared() const {
        if (stock.size() != 0) return false;
        for (int p = kApex; p <= kLastPyramid; ++p) {
            if (!board.empty(p)) return false;
        }
        return true;
    }

    // A card that can never pair: the position is lost. A card deeper in the pile than pileDepth
    // never comes to the top again.
    bool dead() const {
        std::array<int, kMonths> left{};
        for (int p = kApex; p <= kLastPyramid; ++p) {
            if (!board.empty(p)) ++left[static_cast<std::size_t>(cardMonth(board.top(p)))];
        }
        for (int j = 0; j < stock.size(); ++j)
            ++left[static_cast<std::size_t>(cardMonth(stock.at(j)))];
        unsigned pileMonths = 0;
        const int n = board.count(kFirstFoundation);
        for (int i = 1; i <= std::min(n, pileDepth(clearedSpots())); ++i)
            pileMonths |= 1u << cardMonth(board.at(kFirstFoundation, n - i));
        return hasOrphan(left, pileMonths);
    }

    // Jokers (the pair pile's top card played again) are the detours: lines seldom need them, and
    // with no detour left the pair pile matters no more, so a pair is made one way round only.
    void children(std::vector<Step>& out, bool pileMatters) const {
        // The uncovered cards, bottom row first: the higher rows hold more cards up.
        std::array<int, kLastPyramid - kApex + 1> freeCards{};
        int n = 0;
        for (int p = kLastPyramid; p >= kApex; --p) {
            if (!board.empty(p) && isPyramidUncovered(board, p)) freeCards[static_cast<std::size_t>(n++)] = p;
        }
        const auto free = std::span(freeCards).first(static_cast<std::size_t>(n));
        // How many cards still to go pair with c: the more, the better c serves on top of the pair pile.
        std::array<int, kMonths> left{};
        for (int p = kApex; p <= kLastPyramid; ++p) {
            if (!board.empty(p)) ++left[static_cast<std::size_t>(cardMonth(board.top(p)))];
        }
        std::array<int, kMonths> inStock{};
        for (int j = 0; j < stock.size(); ++j) {
            ++left[static_cast<std::size_t>(cardMonth(stock.at(j)))];
            ++inStock[static_cast<std::size_t>(cardMonth(stock.at(j)))];
        }
        std::array<int, kMonths> partnersLeft{};
        for (int m = 0; m < kMonths; ++m) {
            for (int other = 0; other < kMonths; ++other) {
                if (pairs(makeCard(m, 0), makeCard(other, 0)))
                    partnersLeft[static_cast<std::size_t>(m)] += left[static_cast<std::size_t>(other)];
            }
        }
        auto partners = [&](Card c) { return partnersLeft[static_cast<std::size_t>(cardMonth(c))]; };
        ranked_.clear();
        auto add = [&](int rank, Step step, bool detour = false) {
            step.detour = detour ? 1 : 0;
            ranked_.push_back({rank, step});
        };
        // A pair both ways round, the one that leaves the better card on top first.
        auto bothWays = [&](int rank, Card a, Card b, const Step& aOnTop, const Step& bOnTop) {
            const bool aFirst = partners(a) >= partners(b);
            add(rank, aFirst ? aOnTop : bOnTop);
            if (pileMatters) add(rank + 4, aFirst ? bOnTop : aOnTop);
        };
        for (std::size_t i = 0; i < free.size(); ++i) {
            for (std::size_t k = i + 1; k < free.size(); ++k) {
                const int a = free[i], b = free[k];
                if (pairs(board.top(a), board.top(b)))
                    bothWays(0, board.top(a), board.top(b), step(Move::Type::Pair, b, a),
                             step(Move::Type::Pair, a, b));
            }
        }
        stock.forEachReachableMonth([&](int j) {
            for (int a : free) {
                if (pairs(board.top(a), stock.at(j)))
                    bothWays(1, board.top(a), stock.at(j), fromStock(Move::Type::Pair, j, a), toStock(a, j));
            }
        });
        const bool pileTop = !board.empty(kFirstFoundation);
        if (pileTop) {
            const Card top = board.top(kFirstFoundation);
            for (int a : free) {
                if (pairs(top, board.top(a))) add(2, step(Move::Type::Pair, kFirstFoundation, a), true);
            }
            stock.forEachReachableMonth([&](int j) {
                if (pairs(top, stock.at(j))) add(3, toStock(kFirstFoundation, j), true);
            });
        }
        const unsigned cleared = clearedSpots();
        const unsigned alike = alikeSpots(cleared);
        bool alikeOffered = false;
        for (int s = 0; s < kSpots; ++s) {
            const int spot = kFirstBottomRow + s;
            if ((cleared >> s & 1) == 0 || !board.empty(spot)) continue;
            const bool isAlike = (alike >> s & 1) != 0;
            if (isAlike && std::exchange(alikeOffered, true)) continue;
            // A stock card laid on a spot can then pair with another from the stock.
            stock.forEachReachableMonth([&](int j) {
                int partnersInStock = pairs(stock.at(j), stock.at(j)) ? -1 : 0;
                for (int m = 0; m < kMonths; ++m) {
                    if (pairs(stock.at(j), makeCard(m, 0)))
                        partnersInStock += inStock[static_cast<std::size_t>(m)];
                }
                add(partnersInStock > 0 ? 1 : 8, fromStock(Move::Type::Single, j, spot));
            });
            if (pileTop) add(8, step(Move::Type::Single, kFirstFoundation, spot), true);
            for (int a : free) {
                if (!(isAlike && a >= kFirstBottomRow && (alike >> (a - kFirstBottomRow) & 1) != 0))
                    add(8, step(Move::Type::Single, a, spot));
            }
        }
        std::ranges::stable_sort(ranked_, {}, &Ranked::rank);
        for (const Ranked& r : ranked_)
            out.push_back(r.step);
    }

    Key key(bool pileMatters) const {
        KeyWriter w(stock.monthCode());
        w.put(pileMatters, 1);
        std::uint64_t present = 0;
        for (int p = kApex; p < kFirstBottomRow; ++p)
            present |= std::uint64_t{!board.empty(p)} << (p - kApex);
        w.put(present, kFirstBottomRow - kApex);
        std::array<std::uint32_t, kSpots> spots{};
        for (int s = 0; s < kSpots; ++s) {
            const int p = kFirstBottomRow + s;
            spots[static_cast<std::size_t>(s)] =
                board.empty(p) ? 0u : 16u | static_cast<std::uint32_t>(cardMonth(board.top(p)));
        }
        const unsigned cleared = clearedSpots();
        if (const unsigned alike = alikeSpots(cleared); alike != 0) {
            // The alike spots' cards as a set, in the places of those spots.
            std::array<std::uint32_t, kSpots> alikeCards;
            alikeCards.fill(UINT32_MAX);
            for (std::size_t s = 0; s < kSpots; ++s) {
                if ((alike >> s & 1) != 0) alikeCards[s] = spots[s];
            }
            std::ranges::sort(alikeCards);
            std::size_t next = 0;
            for (std::size_t s = 0; s < kSpots; ++s) {
                if ((alike >> s & 1) != 0) spots[s] = alikeCards[next++];
            }
        }
        for (std::uint32_t spot : spots)
            w.put(spot, 5);
        const int depth = pileMatters ? std::min(board.count(kFirstFoundation), pileDepth(cleared)) : 0;
        w.put(static_cast<std::uint64_t>(depth), 4);
        for (int i = 1; i <= depth; ++i)
            w.put(static_cast<std::uint64_t>(
                      cardMonth(board.at(kFirstFoundation, board.count(kFirstFoundation) - i))),
                  4);
        return w.key();
    }

  private:
    int spots_;  // how many free spots the level can open

    // How many cards of the pair pile can still come to its top.
    int pileDepth(unsigned cleared) const {
        if (cleared != 0) return spots_ + 1;
        int bottomRow = 0;
        for (int p = kFirstBottomRow; p <= kLastPyramid; ++p)
            bottomRow += board.count(p);
        return std::max(1, spots_ + 1 - bottomRow);
    }
    // Bit s: spot 27 + s is cleared, open to a card when empty (the engine's isFreeSpotCleared);
    // asked again only after a step.
    unsigned clearedSpots() const {
        if (!clearedKnown_) {
            cleared_ = 0;
            for (int s = 0; s < kSpots; ++s) {
                if (isFreeSpotCleared(board, settings.Level, kFirstBottomRow + s)) cleared_ |= 1u << s;
            }
            clearedKnown_ = true;
        }
        return cleared_;
    }
    mutable unsigned cleared_ = 0;
    mutable bool clearedKnown_ = false;
    // With row 6 empty: the cleared spots of 28..33, which stay open to a card for good and cover
    // nothing, so are alike.
    unsigned alikeSpots(unsigned cleared) const { return rowSixEmpty() ? cleared & ~1u : 0u; }
    mutable std::vector<Ranked> ranked_;

    bool rowSixEmpty() const {
        for (int p = kFirstRow6; p < kFirstBottomRow; ++p) {
            if (!board.empty(p)) return false;
        }
        return true;
    }

    static Step step(Move::Type type, int from, int to) {
        return {type, static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
    }
};

}  // namespace

SearchOutcome searchGame3(const Board& board, const Settings& settings, const SolveLimits& limits) {
    Game3Position position(board, settings);
    return search(position, limits);
}

KeyProbe probeGame3(const Board& board, const Settings& settings) {
    Game3Position position(board, settings);
    return probe(position);
}

}  // namespace mukur3::solver

// Game1: four foundations January..December, seven columns built down in alternating colour.
//
// What the search leaves out, and why no winning line is lost (a line from a position is "shorter"
// when it has fewer moves other than draws and recycles, so each pruned search still reaches a
// clear from a winnable position):
//  - Turning a face-down top card at once: such a card takes no card and moves nowhere, so any line
//    plays the same with its turn made first.
//  - Symmetries: the foundations are alike, and so are the columns (their face-down cards travel
//    with the key); an empty foundation or column stands for all of them.
//  - Cards that never need to leave a foundation. Call Z a set of cards on the foundations, a run
//    from January up on each foundation, that holds with each card X every card that could be
//    built on X in a column (the two of the other colour one month lower). In any winning line,
//    drop every move of a Z card: Z cards stay up, and in the line they only ever lay on columns
//    on top of non-Z cards (nothing else can go on them, and no Z card is a December for an empty
//    column), so every other move still finds the same cards under it (a run just leaves its Z
//    cards behind) and every other foundation move finds the same height. The line gets shorter
//    and still clears. So Z cards are never moved down.
//  - A card C whose taking up makes it a Z card (its foundation's cards and the two cards that
//    could be built on it all in Z) goes up at once: in a line without Z moves nothing is ever
//    built on C, so dropping C's own moves from the line leaves every other move as it was, C
//    already up. From the stock this holds in draw-one play only, where the other cards come in
//    the same order without C; in draw-three play a missing card would change the turns of three.
//  - Cards laid down only to be built on. A card laid on a column from the stock in draw-one play
//    (where any stock card can come to the top at any time, and taking one changes no other's
//    turn) serves only to have a card built on it: in a line that lays it early, the column's top
//    stays bare until then and no move of the line wants it, and every other use of the card (up,
//    on alone, or under a run) can take it straight from the stock. So it is laid just before the
//    move that builds on it. Likewise a card taken down from a foundation, which may also come
//    down to let the card under it come down: the next move builds on it or takes that card down.
//    A foundation card that would go straight back up is not taken down.
#include <algorithm>

#include "solver/games.h"

namespace mukur3::solver {

namespace {

constexpr int kFirstColumn = 6;
constexpr int kColumns = 7;
constexpr int kFoundations = 4;

int suitOf(Card c) {
    return cardInMonth(c);
}

class Game1Position : public Position {
  public:
    Game1Position(const Board& start, const Settings& s) : Position(start, s, kFirstFoundation) {}

    void settle(std::vector<Step>& log) {
        for (bool again = true; again;) {
            again = false;
            for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
                if (!board.empty(p) && !isFaceUp(board.top(p)))
                    make(log, {Move::Type::TurnOver, static_cast<std::int8_t>(p)});
            }
            const Heights h = heights();
            // At most the next card of each suit can be safe.
            std::uint64_t safe = 0;
            for (int suit = 0; suit < kFoundations; ++suit) {
                const Card next = makeCard(h.height[static_cast<std::size_t>(suit)], suit);
                if (cardMonth(next) == h.height[static_cast<std::size_t>(suit)] && isSafe(h, next))
                    safe |= std::uint64_t{1} << cardId(next);
            }
            if (safe == 0) break;
            auto isSafeCard = [&](Card c) { return (safe >> cardId(c) & 1) != 0; };
            for (int p = kFirstColumn; p < kFirstColumn + kColumns && !again; ++p) {
                if (!board.empty(p) && isSafeCard(board.top(p))) {
                    make(log, column(Move::Type::Single, p, h.target(board.top(p))));
                    again = true;
                }
            }
            if (again || stock.drawsThree()) continue;
            for (int j = 0; j < stock.size(); ++j) {
                if (isSafeCard(stock.at(j))) {
                    make(log, fromStock(Move::Type::Single, j, h.target(stock.at(j))));
                    again = true;
                    break;
                }
            }
        }
    }

    bool cleared() const {
        for (int f = 0; f < kFoundations; ++f) {
            if (board.count(kFirstFoundation + f) < kMonths) return false;
        }
        return true;
    }

    bool dead() const { return false; }

    void children(std::vector<Step>& out, bool) const {
        const Heights h = heights();
        const auto downs = faceDownCounts();
        auto faceDown = [&](int p) { return downs[static_cast<std::size_t>(p - kFirstColumn)]; };
        const int emptyColumn = firstEmptyColumn();
        auto toColumns = [&](Card base, auto&& add) {
            for (int t = kFirstColumn; t < kFirstColumn + kColumns; ++t) {
                if (board.empty(t) ? t == emptyColumn && cardMonth(base) == kMonths - 1 : takes(t, base))
                    add(t);
            }
        };
        // A foundation's top card that may come down: outside Z, and not one that would go
        // straight back up.
        auto mayComeDown = [&](std::size_t s) {
            if (h.height[s] == 0 || h.height[s] <= h.z[s]) return false;
            Heights lower = h;
            --lower.height[s];
            lower.settleZ();
            return !isSafe(lower, board.top(h.pile[s]));
        };
        auto downFrom = [](int f, int t) {
            return Step{Move::Type::Single, static_cast<std::int8_t>(f), static_cast<std::int8_t>(t)};
        };
        if (oblige_.column >= 0) {
            // Only what builds on the card laid there, or for a card from a foundation, the next
            // card down from that foundation.
            const int c = oblige_.column;
            const Card under = board.top(c);
            for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
                if (p == c) continue;
                for (int slot = faceDown(p); slot < board.count(p); ++slot) {
                    if (builds(under, board.at(p, slot))) out.push_back(run(p, board.count(p) - slot, c));
                }
            }
            stock.forEachReachable([&](int j) {
                if (builds(under, stock.at(j))) out.push_back(fromStock(Move::Type::Single, j, c));
            });
            for (std::size_t s = 0; s < kFoundations; ++s) {
                if (mayComeDown(s) && builds(under, board.top(h.pile[s])))
                    out.push_back(downFrom(h.pile[s], c));
            }
            if (oblige_.foundation >= 0) {
                const auto s = static_cast<std::size_t>(suitOf(board.at(oblige_.foundation, 0)));
                if (mayComeDown(s))
                    toColumns(board.top(h.pile[s]), [&](int t) { out.push_back(downFrom(h.pile[s], t)); });
            }
            return;
        }
        // Up to the foundations.
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (!board.empty(p) && fits(h, board.top(p)))
                out.push_back(column(Move::Type::Single, p, h.target(board.top(p))));
        }
        stock.forEachReachable([&](int j) {
            if (fits(h, stock.at(j))) out.push_back(fromStock(Move::Type::Single, j, h.target(stock.at(j))));
        });
        // Whole face-up parts that lay bare a face-down card, the most face-down cards first.
        std::array<int, kColumns> byDown{};
        for (int c = 0; c < kColumns; ++c)
            byDown[static_cast<std::size_t>(c)] = kFirstColumn + c;
        std::ranges::stable_sort(byDown, std::greater{}, [&](int p) { return faceDown(p); });
        for (int p : byDown) {
            const int down = faceDown(p);
            if (down == 0 || down == board.count(p)) continue;
            toColumns(board.at(p, down), [&](int t) { out.push_back(run(p, board.count(p) - down, t)); });
        }
        stock.forEachReachable([&](int j) {
            toColumns(stock.at(j), [&](int t) { out.push_back(fromStock(Move::Type::Single, j, t)); });
        });
        // Whole columns onto others (a December alone to an empty column would change nothing).
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (board.empty(p) || faceDown(p) > 0) continue;
            toColumns(board.at(p, 0), [&](int t) {
                if (!board.empty(t)) out.push_back(run(p, board.count(p), t));
            });
        }
        // Part of a face-up run, down to the top card alone.
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            for (int slot = faceDown(p) + 1; slot < board.count(p); ++slot)
                toColumns(board.at(p, slot), [&](int t) { out.push_back(run(p, board.count(p) - slot, t)); });
        }
        // Down from a foundation.
        for (std::size_t s = 0; s < kFoundations; ++s) {
            if (mayComeDown(s))
                toColumns(board.top(h.pile[s]), [&](int t) { out.push_back(downFrom(h.pile[s], t)); });
        }
    }

    Key key(bool) const {
        KeyWriter w(stock.code());
        const auto downs = faceDownCounts();
        const Heights h = heights(false);
        for (int height : h.height)
            w.put(static_cast<std::uint64_t>(height), 4);
        // Each column as one number whose own bits say how long it is; sorted, as columns are alike.
        std::array<std::uint32_t, kColumns> codes{};
        for (int c = 0; c < kColumns; ++c) {
            const int p = kFirstColumn + c;
            const int down = downs[static_cast<std::size_t>(c)];
            const int up = board.count(p) - down;
            std::uint32_t code = down == 0 ? 0u : static_cast<std::uint32_t>(c << 3 | down);
            code |= static_cast<std::uint32_t>(up) << 6;
            if (up > 0) {
                code |= static_cast<std::uint32_t>(cardId(board.at(p, down))) << 10;
                // Each card on the run is one of two: of the month below, in the other colour.
                for (int i = 1; i < up; ++i)
                    code |= static_cast<std::uint32_t>(cardInMonth(board.at(p, down + i)) >> 1) << (16 + i);
            }
            if (p == oblige_.column) code |= 1u << 16;
            codes[static_cast<std::size_t>(c)] = code;
        }
        std::ranges::sort(codes);
        for (std::uint32_t code : codes) {
            const int up = static_cast<int>(code >> 6 & 15);
            w.put(code, 17 + std::max(up - 1, 0));
        }
        w.put(
            oblige_.foundation < 0 ? 0u : 1u + static_cast<unsigned>(suitOf(board.at(oblige_.foundation, 0))),
            3);
        return w.key();
    }

    void apply(const Step& step) {
        obligeLog_.push_back(oblige_);
        oblige_ = obligationAfter(step);
        Position::apply(step);
    }
    void undo(const Step& step) {
        Position::undo(step);
        oblige_ = obligeLog_.back();
        obligeLog_.pop_back();
    }

  private:
    // A card laid on a column from the stock (in draw-one play) or from a foundation that the next
    // move must build on (see the top of the file).
    struct Obligation {
        int column = -1;
        int foundation = -1;  // the foundation it came from
    };
    Obligation oblige_;
    std::vector<Obligation> obligeLog_;

    Obligation obligationAfter(const Step& step) const {
        // Turns and moves up come from settle, which leaves the obligation as it is.
        if (step.type == Move::Type::TurnOver || isFoundation(step.to)) return oblige_;
        if (step.type == Move::Type::Single && step.from == kWaste && !stock.drawsThree())
            return {step.to, -1};
        if (step.type == Move::Type::Single && isFoundation(step.from)) return {step.to, step.from};
        return {};
    }
    static bool isFoundation(int p) { return p >= kFirstFoundation && p < kFirstFoundation + kFoundations; }

    struct Heights {
        std::array<int, kFoundations> height{};
        std::array<int, kFoundations> z{};  // the months of each suit in Z
        std::array<int, kFoundations> pile{};
        int emptyFoundation = -1;
        int target(Card c) const {
            return cardMonth(c) == 0 ? emptyFoundation : pile[static_cast<std::size_t>(suitOf(c))];
        }
        // The largest Z: a suit's run counts up to one month above the lower of the two suits of
        // the other colour (suits of odd number are red).
        void settleZ() {
            z = height;
            for (bool again = true; again;) {
                again = false;
                for (std::size_t s = 0; s < kFoundations; ++s) {
                    const int lower = std::min(height[s], std::min(z[s ^ 1], z[s ^ 3]) + 1);
                    if (lower < z[s]) {
                        z[s] = lower;
                        again = true;
                    }
                }
            }
        }
    };

    Heights heights(bool withZ = true) const {
        Heights h;
        for (int f = 0; f < kFoundations; ++f) {
            const int p = kFirstFoundation + f;
            if (board.empty(p)) {
                if (h.emptyFoundation < 0) h.emptyFoundation = p;
                continue;
            }
            const auto s = static_cast<std::size_t>(suitOf(board.at(p, 0)));
            h.height[s] = board.count(p);
            h.pile[s] = p;
        }
        if (withZ) h.settleZ();
        return h;
    }

    static bool fits(const Heights& h, Card c) {
        return h.height[static_cast<std::size_t>(suitOf(c))] == cardMonth(c);
    }
    // Taking c up makes it a Z card.
    static bool isSafe(const Heights& h, Card c) {
        const auto s = static_cast<std::size_t>(suitOf(c));
        const int month = cardMonth(c);
        return h.height[s] == month && h.z[s] == month && h.z[s ^ 1] >= month && h.z[s ^ 3] >= month;
    }

    static bool builds(Card under, Card c) {
        return cardMonth(c) + 1 == cardMonth(under) && isRedCard(c) != isRedCard(under);
    }
    bool takes(int pile, Card c) const { return !board.empty(pile) && builds(board.top(pile), c); }

    int faceDown(int p) const { return faceDownAtBottom(board, p); }
    std::array<int, kColumns> faceDownCounts() const {
        std::array<int, kColumns> downs{};
        for (int c = 0; c < kColumns; ++c)
            downs[static_cast<std::size_t>(c)] = faceDown(kFirstColumn + c);
        return downs;
    }
    int firstEmptyColumn() const {
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            if (board.empty(p)) return p;
        }
        return -1;
    }

    static Step column(Move::Type type, int from, int to) {
        return {type, static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
    }
    static Step run(int from, int count, int to) {
        Step step = column(count == 1 ? Move::Type::Single : Move::Type::Run, from, to);
        step.count = static_cast<std::uint8_t>(count);
        return step;
    }
    void make(std::vector<Step>& log, const Step& step) {
        apply(step);
        log.push_back(step);
    }
};

}  // namespace

SearchOutcome searchGame1(const Board& board, const Settings& settings, const SolveLimits& limits) {
    Game1Position position(board, settings);
    return search(position, limits);
}

KeyProbe probeGame1(const Board& board, const Settings& settings) {
    Game1Position position(board, settings);
    return probe(position);
}

}  // namespace mukur3::solver

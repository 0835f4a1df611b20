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
#include <algorithm>

#include "solver/games.h"

namespace mukur3::solver {

namespace {

constexpr int kFirstColumn = 6;
constexpr int kColumns = 7;
constexpr int kFoundations = 4;
constexpr int kMaxFaceDown = 7;

int suitOf(Card c) {
    return cardInMonth(c);
}

class Game1Position : public Position {
  public:
    Game1Position(const Board& start, const Settings& s) : Position(start, s, kFirstFoundation) {
        for (int f = 0; f < kFoundations; ++f) {
            const int p = kFirstFoundation + f;
            for (int slot = 0; slot < board.count(p); ++slot) {
                const Card c = board.at(p, slot);
                if (!isFaceUp(c) || cardMonth(c) != slot || suitOf(c) != suitOf(board.at(p, 0)))
                    notAPosition("a foundation out of order");
            }
        }
        for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
            const int down = faceDown(p);
            if (down > kMaxFaceDown) notAPosition("too many face-down cards");
            for (int slot = down; slot < board.count(p); ++slot) {
                const Card c = board.at(p, slot);
                if (!isFaceUp(c)) notAPosition("a face-down card on a face-up one");
                if (slot > down && !builds(board.at(p, slot - 1), c)) notAPosition("a column out of order");
            }
        }
    }

    void settle(std::vector<Step>& log) {
        for (bool again = true; again;) {
            again = false;
            for (int p = kFirstColumn; p < kFirstColumn + kColumns; ++p) {
                if (!board.empty(p) && !isFaceUp(board.top(p)))
                    make(log, {Move::Type::TurnOver, static_cast<std::int8_t>(p)});
            }
            const Heights h = heights();
            for (int p = kFirstColumn; p < kFirstColumn + kColumns && !again; ++p) {
                if (!board.empty(p) && isSafe(h, board.top(p))) {
                    make(log, column(Move::Type::Single, p, h.target(board.top(p))));
                    again = true;
                }
            }
            if (again || stock.drawsThree()) continue;
            for (int j = 0; j < stock.size(); ++j) {
                if (isSafe(h, stock.at(j))) {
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

    void children(std::vector<Step>& out, bool) const {
        const Heights h = heights();
        const int emptyColumn = firstEmptyColumn();
        auto toColumns = [&](Card base, auto&& add) {
            for (int t = kFirstColumn; t < kFirstColumn + kColumns; ++t) {
                if (board.empty(t) ? t == emptyColumn && cardMonth(base) == kMonths - 1 : takes(t, base))
                    add(t);
            }
        };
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
        // Down from a foundation, for cards outside Z.
        for (std::size_t s = 0; s < kFoundations; ++s) {
            if (h.height[s] == 0 || h.height[s] <= h.z[s]) continue;
            const int p = h.pile[s];
            toColumns(board.top(p), [&](int t) {
                out.push_back({Move::Type::Single, static_cast<std::int8_t>(p), static_cast<std::int8_t>(t)});
            });
        }
    }

    Key key(bool) const {
        KeyWriter w(stock.code());
        const Heights h = heights();
        for (int height : h.height)
            w.put(static_cast<std::uint64_t>(height), 4);
        // Each column as one number whose own bits say how long it is; sorted, as columns are alike.
        std::array<std::uint32_t, kColumns> codes{};
        for (int c = 0; c < kColumns; ++c) {
            const int p = kFirstColumn + c;
            const int down = faceDown(p);
            const int up = board.count(p) - down;
            std::uint32_t code = down == 0 ? 0u : static_cast<std::uint32_t>(c << 3 | down);
            code |= static_cast<std::uint32_t>(up) << 6;
            if (up > 0) {
                code |= static_cast<std::uint32_t>(cardId(board.at(p, down))) << 10;
                // Each card on the run is one of two: of the month below, in the other colour.
                for (int i = 1; i < up; ++i)
                    code |= static_cast<std::uint32_t>(cardInMonth(board.at(p, down + i)) >> 1) << (15 + i);
            }
            codes[static_cast<std::size_t>(c)] = code;
        }
        std::ranges::sort(codes);
        for (std::uint32_t code : codes) {
            const int up = static_cast<int>(code >> 6 & 15);
            w.put(code, 16 + std::max(up - 1, 0));
        }
        return w.key();
    }

  private:
    struct Heights {
        std::array<int, kFoundations> height{};
        std::array<int, kFoundations> z{};  // the months of each suit in Z
        std::array<int, kFoundations> pile{};
        int emptyFoundation = -1;
        int target(Card c) const {
            return cardMonth(c) == 0 ? emptyFoundation : pile[static_cast<std::size_t>(suitOf(c))];
        }
    };

    Heights heights() const {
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
        // The largest Z: a suit's run counts up to one month above the lower of the two suits of
        // the other colour (suits of odd number are red).
        h.z = h.height;
        for (bool again = true; again;) {
            again = false;
            for (std::size_t s = 0; s < kFoundations; ++s) {
                const int z = std::min(h.height[s], std::min(h.z[s ^ 1], h.z[s ^ 3]) + 1);
                if (z < h.z[s]) {
                    h.z[s] = z;
                    again = true;
                }
            }
        }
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

    int faceDown(int p) const {
        int down = 0;
        while (down < board.count(p) && !isFaceUp(board.at(p, down)))
            ++down;
        return down;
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

}  // namespace mukur3::solver

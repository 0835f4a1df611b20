// The rules' move list against real input. Random play through the input handlers, in every kind,
// level, pair rule, draw mode and a range of view sizes, checked at each step both ways: every
// listed move can be made with the pointer, and every change a handler makes is a listed move.
// For a long run, MUKUR3_PROP_DEALS=n plays n deals per configuration instead of one on each view.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/move.h"
#include "fixture.h"

namespace mukur3::test {
namespace {

TEST(MoveText, RoundTripsAndRejections) {
    const std::pair<Move, const char*> moves[] = {
        {Move::draw(), "draw"},         {Move::recycle(), "recycle"},        {Move::turnOver(33), "turn 33"},
        {Move::card(1, 2), "card 1 2"}, {Move::run(6, 12, 7), "run 6 12 7"}, {Move::pair(27, 0), "pair 27 0"},
    };
    for (const auto& [move, text] : moves) {
        EXPECT_EQ(moveText(move), text);
        EXPECT_EQ(parseMove(text), move) << text;
    }
    EXPECT_EQ(parseMove(" card  1 2 "), Move::card(1, 2));  // spaces only separate
    for (const char* text : {"card 1", "run 6 1 7", "run 6 49 7", "turn 34", "card -1 2", "card 1 2x",
                             "draw 1", "recycle 0", "pair 1", "move 1 2", "Draw", ""}) {
        EXPECT_EQ(parseMove(text), std::nullopt) << '"' << text << '"';
    }
}

// What a move decides: each pile's cards up to its count, the spread, the score and whether undo is
// offered.
bool samePosition(const Board& a, const Board& b) {
    if (a.pileCount != b.pileCount || a.fanCount != b.fanCount || a.score != b.score ||
        a.undoAvailable != b.undoAvailable) {
        return false;
    }
    for (int p = 0; p < kPiles; ++p) {
        for (int s = 0; s < a.count(p); ++s) {
            if (a.at(p, s) != b.at(p, s)) return false;
        }
    }
    return true;
}

std::string describe(const Board& b) {
    std::ostringstream out;
    for (int p = 0; p < kPiles; ++p) {
        if (b.empty(p)) continue;
        out << p << ':' << std::hex;
        for (int s = 0; s < b.count(p); ++s)
            out << ' ' << int{b.at(p, s)};
        out << std::dec << "; ";
    }
    out << "fan " << b.fanCount << ", score " << b.score << ", undo " << b.undoAvailable;
    return out.str();
}

struct View {
    int width, height;
};
// From the default window's table view up; 420 and 448 sit either side of where Game3's bottom
// row closes up (see isBlockedSpot).
constexpr View kViews[] = {{585, 372}, {620, 420}, {640, 448}, {760, 520}, {900, 700}};

class PointerPlay : public EngineTest {
  protected:
    std::mt19937 rng;
    std::string where;       // the configuration and step, for messages
    std::ostringstream did;  // the input of the last random action, for messages
    int failures = 0;
    int positions = 0;
    int madeByPointer = 0;
    std::vector<std::string> blockedSpots;  // the listed moves isBlockedSpot excuses
    int handlerChanges = 0;

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    Point anywhereIn(const Rect& r) { return {uniform(r.left, r.right - 1), uniform(r.top, r.bottom - 1)}; }
    // Somewhere on the table, or a little off it.
    Point anywhere() { return anywhereIn(engine.layout.viewRect.grown(20, 20)); }
    template <typename Range>
    auto pick(const Range& range) {
        return range[static_cast<std::size_t>(uniform(0, static_cast<int>(std::size(range)) - 1))];
    }
    int anyPile() { return pick(engine.kind().pileOrder()); }

    void fail(const std::string& what, const Board& position) {
        ADD_FAILURE() << where << ": " << what << "\n  position: " << describe(position);
        ++failures;
    }

    void press(Point p) {
        did << "press " << p.x << ',' << p.y << "; ";
        host.setPointer(p);
        engine.ViewMouseDown(MouseButton::Left, p.x, p.y);
        settle();
    }
    // The pointer's way from p to q while the button is down: a few moves, then the release.
    void queueDrag(Point p, Point q) {
        did << "drag to " << q.x << ',' << q.y << "; ";
        const int steps = uniform(0, 2);
        for (int i = 1; i <= steps; ++i)
            queueMove(p.x + (q.x - p.x) * i / (steps + 1), p.y + (q.y - p.y) * i / (steps + 1));
        queueUp(q.x, q.y);
    }
    // What no drag took: mouse moves reach the hover handler; keys meant for a drag are lost.
    void drainInput() {
        while (const auto event = host.take(InputFilter::MouseAndKeys)) {
            if (event->kind == InputEvent::Kind::MouseMove) engine.ViewMouseMove(event->pos.x, event->pos.y);
        }
    }

    // A point of `area` at which a press finds `pile`: a few random tries, then every pixel.
    std::optional<Point> pressPoint(int pile, const Rect& area) {
        for (int i = 0; i < 8; ++i) {
            const Point p = anywhereIn(area);
            if (engine.pileAt(p, Hit::Press) == pile) return p;
        }
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (engine.pileAt({x, y}, Hit::Press) == pile) return Point{x, y};
            }
        }
        return std::nullopt;
    }

    // How far the pointer must carry `drop` for the kind to choose `want`: a few random places over
    // `aim` first, then every place at which the two overlap. The card never stays where it was.
    std::optional<Point> dropShift(Card card, const Rect& drop, const Rect& aim, DropTarget want) {
        auto lands = [&](int ox, int oy) -> std::optional<Point> {
            const Point d{aim.left + ox - drop.left, aim.top + oy - drop.top};
            if (d == Point{} || engine.dropTarget(card, drop.moved(d.x, d.y)) != want) return std::nullopt;
            return d;
        };
        // Now and then the two overlap by a pixel only, where the lifted card's margin decides.
        auto across = [&](int dropSize, int aimSize) {
            switch (uniform(0, 3)) {
                case 0:
                    return 1 - dropSize;
                case 1:
                    return aimSize - 1;
                default:
                    return uniform(-dropSize / 2, aimSize / 2);
            }
        };
        for (int i = 0; i < 6; ++i) {
            if (auto d = lands(across(drop.width(), aim.width()), across(drop.height(), aim.height())))
                return d;
        }
        for (int oy = 1 - drop.height(); oy < aim.height(); ++oy) {
            for (int ox = 1 - drop.width(); ox < aim.width(); ++ox) {
                if (auto d = lands(ox, oy)) return d;
            }
        }
        return std::nullopt;
    }

    // Makes the move as a player does: a press on the stock or on the card to turn, or a press on
    // the card (or the run's strip) and a drag to where the drop lands on the target. False when no
    // such input exists.
    bool makeByPointer(const Move& m) {
        if (m.type == Move::Type::Draw || m.type == Move::Type::Recycle || m.type == Move::Type::TurnOver) {
            const int pile = m.type == Move::Type::TurnOver ? m.from : kStock;
            const auto p = pressPoint(pile, engine.CardRect(pile));
            if (p) press(*p);
            return p.has_value();
        }
        const bool run = m.type == Move::Type::Run;
        const Rect top = engine.CardRect(m.from);
        const int base = board.count(m.from) - m.count;
        const Rect bottom = engine.CardRect(m.from, base);
        // A run is held by its base card's strip, down to the next card; a single card is lifted 5 px
        // up-left.
        const Rect grip =
            run ? Rect{bottom.left, bottom.top, bottom.right, engine.CardRect(m.from, base + 1).top} : top;
        const Rect drop = run ? Rect{bottom.left, bottom.top, top.right, top.bottom}
                              : Rect{top.left - 5, top.top - 5, top.right, top.bottom};
        const DropTarget want = m.type == Move::Type::Pair ? DropTarget::pair(m.to) : DropTarget::place(m.to);
        const auto shift = dropShift(board.at(m.from, base), drop, engine.CardRect(m.to), want);
        if (!shift) return false;
        const auto p = pressPoint(m.from, grip);
        if (!p) return false;
        queueDrag(*p, {p->x + shift->x, p->y + shift->y});
        press(*p);
        return true;
    }

    // Below 448 px high, Game3's bottom row has its piles at most 62 px apart, and a dropped card's
    // 65 px wide rectangle over a spot always overlaps a neighbour too: a free spot whose neighbours
    // both come first in the drop order (an open spot to its left; a card either side that pairs
    // with the dragged one, the dragged card itself included) cannot be reached by any drop.
    bool isBlockedSpot(const Move& m) const {
        if (gameKind(settings) != GameKind::Game3 || m.type != Move::Type::Single || m.to < kFirstBottomRow ||
            engine.layout.viewRect.height() >= 448) {
            return false;
        }
        const Kind& kind = engine.kind();
        const Table t = engine.table();
        const Card card = board.top(m.from);
        auto comesFirst = [&](int spot, bool onTheLeft) {
            if (spot < kFirstBottomRow || spot > kLastPyramid) return false;
            return kind.canPair(t, card, spot) || (onTheLeft && kind.canPlace(t, card, spot));
        };
        return comesFirst(m.to - 1, true) && comesFirst(m.to + 1, false);
    }

    // Every listed move, each from the position as it is, made with the pointer.
    void checkEveryMoveByPointer() {
        ++positions;
        const Board before = board;
        const Point pointer = host.pointer();
        for (const Move& m : legalMoves(before, settings)) {
            Board expected = before;
            apply(expected, settings, m);
            if (!makeByPointer(m)) {
                if (isBlockedSpot(m)) {
                    blockedSpots.push_back(moveText(m));
                } else {
                    fail("no pointer input makes " + moveText(m), before);
                }
            } else if (host.queuedInput() > 0) {
                fail("the input for " + moveText(m) + " was not all read", before);
            } else if (!samePosition(board, expected)) {
                fail("the pointer's " + moveText(m) + " gives " + describe(board), before);
            } else {
                ++madeByPointer;
            }
            drainInput();
            board = before;
            host.setPointer(pointer);
        }
        host.takeEvents();
    }

    // One random thing a player does; true for an undo, which takes a move back rather than makes one.
    bool playAtRandom() {
        switch (uniform(0, 11)) {
            case 0:
            case 1: {  // a listed move, so that play gets on
                std::vector<Move> moves = legalMoves(board, settings);
                // Mostly a move on the table; the stock turns often enough by itself.
                if (moves.size() > 1 && moves.front().type <= Move::Type::Recycle && uniform(0, 4) > 0)
                    moves.erase(moves.begin());
                if (!moves.empty()) makeByPointer(pick(moves));
                break;
            }
            case 2:  // a click anywhere
                press(anywhere());
                break;
            case 3: {  // a drag from anywhere to anywhere
                const Point p = anywhere();
                queueDrag(p, anywhere());
                press(p);
                break;
            }
            case 4:
            case 5: {  // a pile's card dragged onto another pile's card or spot, or clicked
                const Point p = anywhereIn(engine.CardRect(anyPile()));
                queueDrag(p, uniform(0, 5) == 0 ? p : anywhereIn(engine.CardRect(anyPile())));
                press(p);
                break;
            }
            case 6: {  // the covered part of a pile, dragged onto a pile
                const int pile = anyPile();
                const Rect extent = engine.PileExtent(pile);
                const Rect top = engine.CardRect(pile);
                if (top.top <= extent.top) break;
                const Point p = anywhereIn({extent.left, extent.top, extent.right, top.top});
                queueDrag(p, anywhereIn(engine.CardRect(anyPile())));
                press(p);
                break;
            }
            case 7: {  // a double click
                const Point p = uniform(0, 1) ? anywhere() : anywhereIn(engine.CardRect(anyPile()));
                did << "double click " << p.x << ',' << p.y;
                host.setPointer(p);
                engine.ViewDblClick();
                settle();
                break;
            }
            case 8:
                press(anywhereIn(engine.CardRect(kStock)));
                break;
            case 9: {  // a key
                constexpr Key keys[] = {Key::Right, Key::Left,  Key::Up,   Key::Down, Key::Num6, Key::Num4,
                                        Key::Enter, Key::Space, Key::Num5, Key::Home, Key::End,  Key::Escape};
                const Key key = pick(keys);
                const bool shift = uniform(0, 1) == 1;
                did << "key " << static_cast<int>(key) << (shift ? " with shift" : "") << " at "
                    << host.pointer().x << ',' << host.pointer().y;
                engine.FormKeyDown(key, shift);
                settle();
                break;
            }
            case 10: {  // a drag by the keys: Enter on a pile, nudges, a drop or cancel key
                const Point p = anywhereIn(engine.CardRect(anyPile()));
                host.setPointer(p);
                did << "Enter at " << p.x << ',' << p.y << ", then keys";
                constexpr Key nudges[] = {Key::Left, Key::Right, Key::Up,   Key::Down, Key::Num1,
                                          Key::Num3, Key::Num7,  Key::Num9, Key::Num2, Key::Num8};
                constexpr Key drops[] = {Key::Enter, Key::Space, Key::Num5, Key::Escape, Key::End};
                for (int n = uniform(0, 8); n >= 0; --n) {
                    const Key key = n > 0 ? pick(nudges) : pick(drops);
                    did << ' ' << static_cast<int>(key);
                    queueKey(key);
                }
                engine.FormKeyDown(Key::Enter, false);
                settle();
                break;
            }
            default:
                if (uniform(0, 2) == 0) {
                    const Point p = anywhere();
                    engine.ViewMouseDown(MouseButton::Right, p.x, p.y);
                    settle();
                    break;
                }
                engine.FormKeyDown(Key::Backspace, false);
                settle();
                return true;
        }
        return false;
    }

    // A random action; whatever it changed must be a listed move of the position before.
    void playAndCheck() {
        const Board before = board;
        did.str("");
        const bool undo = playAtRandom();
        drainInput();
        host.takeEvents();
        if (undo || samePosition(before, board)) return;
        ++handlerChanges;
        for (const Move& m : legalMoves(before, settings)) {
            Board made = before;
            apply(made, settings, m);
            if (samePosition(made, board)) return;
        }
        fail("the input handlers made a change that is no listed move; input: " + did.str() +
                 "\n  after: " + describe(board),
             before);
    }
};

int dealsPerConfiguration() {
    const char* deals = std::getenv("MUKUR3_PROP_DEALS");
    return deals ? std::max(std::atoi(deals), 1) : static_cast<int>(std::size(kViews));
}

TEST_F(PointerPlay, EveryListedMoveIsMadeByThePointerAndEveryChangeIsAListedMove) {
    constexpr int kSteps = 300;
    const int deals = dealsPerConfiguration();
    int configuration = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int level = 0; level <= 6; ++level) {
            for (int pairRule = 0; pairRule <= 1; ++pairRule) {
                for (int draw = 0; draw <= 1; ++draw) {
                    for (int deal = 0; deal < deals; ++deal, ++configuration) {
                        const View view = kViews[static_cast<std::size_t>(configuration) % std::size(kViews)];
                        rng.seed(static_cast<std::uint32_t>(configuration));
                        startKind(kind, view.width, view.height);
                        settings.Level = level;
                        settings.SETCARD = static_cast<std::uint8_t>(pairRule);
                        settings.MEKURI = static_cast<std::uint8_t>(draw);
                        settings.YAMA = static_cast<std::uint8_t>(configuration % 6);
                        settings.bAnime = false;
                        host.setCalendarSeconds(1000 + configuration);
                        engine.newGame();
                        settle();
                        for (int step = 0; step < kSteps && failures < 20; ++step) {
                            std::ostringstream at;
                            at << "kind " << kind << " level " << level << " SETCARD " << pairRule
                               << " MEKURI " << draw << " YAMA " << int{settings.YAMA} << " view "
                               << view.width << 'x' << view.height << " deal " << 1000 + configuration
                               << " step " << step;
                            where = at.str();
                            checkEveryMoveByPointer();
                            playAndCheck();
                        }
                    }
                }
            }
        }
    }
    std::printf(
        "positions %d, moves made by the pointer %d, handler changes matched %d, blocked free spots %d\n",
        positions, madeByPointer, handlerChanges, static_cast<int>(blockedSpots.size()));
    EXPECT_GT(madeByPointer, positions);
    EXPECT_GT(handlerChanges, positions / 10);
}

// The one kind of listed move that no drop makes: with the bottom row's piles 60 px apart, a free
// spot between two cards that pair with the dragged card. 448 px high, they are 64 px apart.
TEST_F(PointerPlay, AFreeSpotBetweenTwoPartnersIsOutOfReachOnlyInALowView) {
    for (const View view : {View{585, 372}, View{640, 448}}) {
        where = "a free spot between partners, view " + std::to_string(view.width) + 'x' +
                std::to_string(view.height);
        startKind(2, view.width, view.height);
        settings.bAnime = false;
        settings.SETCARD = 0;
        clearTable();
        setPile(1, {up(4, 0)});
        setPile(27, {up(4, 1)});  // spot 28 is open: row 6 is empty
        setPile(29, {up(4, 2)});
        blockedSpots.clear();
        checkEveryMoveByPointer();
        EXPECT_EQ(failures, 0);
        // A bottom-row card pairs with itself under this rule, so it blocks its own side.
        const std::vector<std::string> blocked =
            view.height < 448 ? std::vector<std::string>{"card 1 28", "card 27 28", "card 29 28"}
                              : std::vector<std::string>{};
        EXPECT_EQ(blockedSpots, blocked) << where;
    }
}

}  // namespace
}  // namespace mukur3::test

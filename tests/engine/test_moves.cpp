#include <random>

#include "fixture.h"

namespace mukur3::test {
namespace {

class Game1Moves : public EngineTest {
  protected:
    void SetUp() override {
        startKind(0);
        clearTable();
    }
    DropTarget dropOn(Card card, int pileNumber) {
        return engine.dropTarget(card, engine.layout.pile(pileNumber));
    }
};

TEST_F(Game1Moves, DropTargetsBuildFoundationsUpAndColumnsDown) {
    setPile(3, {up(0, 1)});
    setPile(7, {up(5, 0)});
    setPile(8, {down(5, 1)});
    struct Case {
        Card card;
        int onto, expected;
    };
    const Case cases[] = {
        {up(0, 2), 2, 2},  {up(4, 2), 2, 0},   // an empty foundation starts with any January card
        {up(1, 1), 3, 3},  {up(1, 0), 3, 0},   // then the same card within the month, one month on
        {up(2, 1), 3, 0},                      // never skipping a month
        {up(11, 0), 6, 6}, {up(10, 1), 6, 0},  // an empty column takes only December
        {up(4, 1), 7, 7},  {up(4, 3), 7, 7},   // red on black, one month lower
        {up(4, 2), 7, 0},  {up(3, 1), 7, 0},   // same colour, or two months lower
        {up(4, 1), 8, 0},                      // a face-down top takes nothing
    };
    for (const Case& c : cases) {
        const DropTarget expected = c.expected ? DropTarget::place(c.expected) : DropTarget::none();
        EXPECT_EQ(dropOn(c.card, c.onto), expected) << "card " << int{c.card} << " onto " << c.onto;
    }
    // Touching edges do not overlap.
    const Rect spot = engine.layout.pile(2);
    EXPECT_EQ(engine.dropTarget(up(0, 0), spot.moved(spot.width(), 0)), DropTarget::none());
}

TEST_F(Game1Moves, DraggingToAFoundationScoresTheCard) {
    setPile(6, {up(0, 0)});  // the crane, 20 points
    dragTo(6, 2);
    EXPECT_EQ(pile(2), std::vector<Card>{up(0, 0)});
    EXPECT_TRUE(board.empty(6));
    EXPECT_EQ(board.score, 1404);  // 20 × 70.2 at the start of a level A game
    EXPECT_TRUE(board.undoAvailable);
    EXPECT_FALSE(host.captured);
}

TEST_F(Game1Moves, DraggingFromTheWasteToAFoundationScoresTheCard) {
    setPile(1, {up(3, 0), up(0, 3)});
    board.fanCount = 0;
    dragTo(1, 4);
    EXPECT_EQ(pile(4), std::vector<Card>{up(0, 3)});
    EXPECT_EQ(board.score, 70);  // a one-point card: trunc(70.2)
}

TEST_F(Game1Moves, DraggingOffAFoundationCostsAThousandTimesTheMultiplier) {
    setPile(2, {up(0, 0), up(1, 0)});
    setPile(6, {up(2, 1)});
    board.score = 100000;
    dragTo(2, 6);
    EXPECT_EQ(pile(6), (std::vector<Card>{up(2, 1), up(1, 0)}));
    EXPECT_EQ(board.score, 100000 - 70200);
    board.score = 5;
    dragTo(6, 2);  // back up: a column card to a foundation scores
    dragTo(2, 6);
    EXPECT_EQ(board.score, 0);  // the score stops at 0
}

TEST_F(Game1Moves, AClickMovesTheCardToAFoundationThatTakesIt) {
    setPile(2, {up(0, 1)});
    setPile(3, {up(0, 2)});
    setPile(9, {down(4, 0), up(1, 2)});
    click(9);
    EXPECT_EQ(pile(3), (std::vector<Card>{up(0, 2), up(1, 2)}));
    EXPECT_EQ(board.score, 70);
    const Events events = host.takeEvents();
    EXPECT_EQ(std::ranges::count(events, soundEvent(Sound::Fly)), 1);
    EXPECT_EQ(events.back(), soundEvent(Sound::Place));
    // A card that no foundation takes stays, silently.
    setPile(10, {up(5, 1)});
    click(10);
    EXPECT_EQ(pile(10), std::vector<Card>{up(5, 1)});
    EXPECT_TRUE(host.takeEvents().empty());
}

// A hand that clicks moves the pointer by a pixel or two: a release nearer the press than the
// platform's start-drag distance (along x plus along y) is still a click.
TEST_F(Game1Moves, AReleaseWithinTheStartDragDistanceIsAClick) {
    struct Case {
        int dx, dy;
        int distance;
        bool click;
    };
    const Case cases[] = {
        {0, 0, 10, true},  {1, 0, 10, true},  {2, -1, 10, true},  {-1, 2, 10, true},  {9, 0, 10, true},
        {0, -9, 10, true}, {5, 5, 10, false}, {10, 0, 10, false}, {-6, 4, 10, false}, {2, 1, 4, true},
        {3, 1, 4, false},  {0, 0, 1, true},   {1, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " within " << c.distance);
        clearTable();
        setPile(6, {up(0, 0)});
        host.dragDistance = c.distance;
        const Rect a = engine.CardRect(6);
        const Point press{a.left + 30, a.top + 50};
        queueMove(press.x + c.dx, press.y + c.dy);
        queueUp(press.x + c.dx, press.y + c.dy);
        host.setPointer(press);
        engine.ViewMouseDown(MouseButton::Left, press.x, press.y);
        settle();
        EXPECT_EQ(pile(2), c.click ? std::vector<Card>{up(0, 0)} : std::vector<Card>{});
        EXPECT_EQ(pile(6), c.click ? std::vector<Card>{} : std::vector<Card>{up(0, 0)});
        EXPECT_FALSE(host.captured);
    }
}

TEST_F(Game1Moves, AFoundationCardClickedStaysOnItsFoundation) {
    setPile(2, {up(0, 0)});
    click(2);
    EXPECT_EQ(pile(2), std::vector<Card>{up(0, 0)});
    EXPECT_EQ(board.score, 0);
}

TEST_F(Game1Moves, DoubleClickMovesFromTheWasteAndClearsTheLastFoundation) {
    for (int f = 0; f < 4; ++f) {
        setPile(2 + f, {});
        for (int m = 0; m < (f == 3 ? 11 : 12); ++m)
            board.push(2 + f, up(m, f));
    }
    setPile(1, {up(11, 3)});
    const Rect waste = engine.CardRect(1);
    host.setPointer({waste.left + 10, waste.top + 10});
    engine.ViewDblClick();
    settle();
    EXPECT_EQ(board.count(5), 12);
    const Events events = host.takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, EventKind::Clear);
}

TEST_F(Game1Moves, EscapeCancelsAndEnterDropsWhereTheCardIs) {
    setPile(6, {up(0, 0)});
    const Rect foundation = engine.layout.pile(2);
    queueMove(foundation.left + 30, foundation.top + 50);
    queueKey(Key::Escape);
    click(6);
    EXPECT_EQ(pile(6), std::vector<Card>{up(0, 0)});
    EXPECT_EQ(host.takeEvents(), (Events{{EventKind::Beep, 2}}));
    EXPECT_FALSE(host.captured);

    // Keys move the pointer 30 px (240 right and 150 up reach the first foundation); Enter drops.
    for (int i = 0; i < 8; ++i)
        queueKey(Key::Right);
    for (int i = 0; i < 5; ++i)
        queueKey(i % 2 ? Key::Up : Key::Num8);
    queueKey(Key::Enter);
    click(6);
    EXPECT_EQ(pile(2), std::vector<Card>{up(0, 0)});
}

TEST_F(Game1Moves, ARunMovesOntoAColumnButNeverOntoAFoundation) {
    setPile(7, {down(3, 0), up(8, 0), up(7, 1), up(6, 0)});
    setPile(8, {up(9, 1)});
    const Rect top = engine.CardRect(7);
    const Rect target = engine.CardRect(8);
    // Press on the visible strip of the September card, 40 px above the top card.
    const Point press{top.left + 30, top.top - 30};
    queueMove(press.x + (target.left - top.left), press.y + (target.bottom + 10 - top.top));
    queueUp(press.x + (target.left - top.left), press.y + (target.bottom + 10 - top.top));
    host.setPointer(press);
    engine.pressPile(7, press.x, press.y);
    settle();
    EXPECT_EQ(pile(8), (std::vector<Card>{up(9, 1), up(8, 0), up(7, 1), up(6, 0)}));
    EXPECT_EQ(pile(7), std::vector<Card>{down(3, 0)});
    EXPECT_EQ(board.score, 0);

    // A January-based run over an empty foundation is refused and flies home.
    setPile(9, {up(0, 0), up(11, 1)});
    const Rect run = engine.CardRect(9, 0);
    const Rect foundation = engine.layout.pile(2);
    const Point runPress{run.left + 30, run.top + 10};
    queueUp(runPress.x + foundation.left - run.left, runPress.y + foundation.top - run.top);
    host.setPointer(runPress);
    host.takeEvents();
    engine.pressPile(9, runPress.x, runPress.y);
    settle();
    EXPECT_EQ(pile(9), (std::vector<Card>{up(0, 0), up(11, 1)}));
    EXPECT_TRUE(board.empty(2));
    EXPECT_EQ(host.takeEvents(), Events{soundEvent(Sound::Fly)});
}

TEST_F(Game1Moves, ARunStartsOnlyFromFaceUpCards) {
    setPile(6, {down(3, 0), up(8, 0)});
    const Rect top = engine.CardRect(6);
    host.setPointer({top.left + 30, top.top - 1});  // the face-down card's strip
    engine.pressPile(6, top.left + 30, top.top - 1);
    settle();
    EXPECT_EQ(host.frames, 0);
    EXPECT_FALSE(host.captured);
}

TEST_F(Game1Moves, PressingAFaceDownTopTurnsItOverForGood) {
    setPile(7, {down(4, 1)});
    board.undoAvailable = true;
    click(7);
    EXPECT_EQ(pile(7), std::vector<Card>{up(4, 1)});
    EXPECT_FALSE(board.undoAvailable);
    EXPECT_EQ(host.takeEvents(),
              (Events{{EventKind::UndoEnabled, 0}, soundEvent(Sound::Turn), soundEvent(Sound::Place)}));
    EXPECT_EQ(host.frames, 20);
    settings.bAnime = false;
    setPile(8, {down(4, 2)});
    click(8);
    EXPECT_EQ(host.takeEvents(), (Events{{EventKind::UndoEnabled, 0}, soundEvent(Sound::Place)}));
    // The reserved bit keeps a card face down for good.
    setPile(9, {static_cast<Card>(down(4, 3) | kReservedBit)});
    click(9);
    EXPECT_FALSE(isFaceUp(board.top(9)));
}

class PairMoves : public EngineTest {};

TEST_F(PairMoves, Game2PairGoesToTheTwoPairPilesWithTheProductOfPoints) {
    startKind(1);
    clearTable();
    settings.SETCARD = 1;
    setPile(6, {down(1, 1), up(2, 0)});  // March curtain, 20 points
    setPile(10, {up(9, 0)});             // October deer, 10 points: 3 + 10 = 13
    dragTo(6, 10);
    EXPECT_EQ(pile(2), std::vector<Card>{up(2, 0)});
    EXPECT_EQ(pile(3), std::vector<Card>{up(9, 0)});
    EXPECT_EQ(board.score, 14040);  // 200 × 70.2
    EXPECT_EQ(host.takeEvents(), (Events{{EventKind::UndoEnabled, 1}, soundEvent(Sound::Place)}));
    // Two drag frames, then the pair: the first card's fraction-0 frame does not move, so 10 + 20.
    EXPECT_EQ(host.frames, 2 + 10 + 20);
}

TEST_F(PairMoves, Game2PairRuleFollowsTheSetting) {
    startKind(1);
    clearTable();
    setPile(6, {up(4, 0)});
    setPile(7, {up(4, 2)});
    setPile(8, {up(8, 1)});
    const Rect r7 = engine.CardRect(7);
    settings.SETCARD = 0;
    EXPECT_EQ(engine.dropTarget(up(4, 0), r7), DropTarget::pair(7));
    settings.SETCARD = 1;
    EXPECT_EQ(engine.dropTarget(up(4, 0), r7), DropTarget::none());
    EXPECT_EQ(engine.dropTarget(up(3, 0), engine.CardRect(8)), DropTarget::pair(8));
    // An empty column takes any card where its first card would lie.
    EXPECT_EQ(engine.dropTarget(up(3, 0), engine.layout.pile(9)), DropTarget::place(9));
    // A face-down column top ends the search.
    setPile(9, {down(7, 0)});
    EXPECT_EQ(engine.dropTarget(up(4, 0), unite(engine.CardRect(9), engine.CardRect(10, 0))),
              DropTarget::none());
}

TEST_F(PairMoves, Game2CardOnAnEmptyColumnBecomesItsOnlyCard) {
    startKind(1);
    clearTable();
    setPile(1, {up(0, 0), up(5, 1)});
    board.fanCount = 0;
    dragTo(1, 9);
    EXPECT_EQ(pile(9), std::vector<Card>{up(5, 1)});
    EXPECT_EQ(pile(1), std::vector<Card>{up(0, 0)});
    EXPECT_EQ(board.score, 0);
}

TEST_F(PairMoves, Game2PairPileTopPairsAgain) {
    startKind(1);
    clearTable();
    settings.SETCARD = 0;
    setPile(2, {up(3, 0)});
    setPile(3, {up(3, 1)});
    setPile(7, {up(3, 2)});
    dragTo(2, 7);
    EXPECT_EQ(pile(2), std::vector<Card>{up(3, 0)});
    EXPECT_EQ(pile(3), (std::vector<Card>{up(3, 1), up(3, 2)}));
    EXPECT_TRUE(board.empty(7));
}

TEST_F(PairMoves, RefusedCardFliesHome) {
    startKind(1);
    clearTable();
    setPile(6, {up(0, 0)});
    setPile(7, {up(5, 0)});
    dragTo(6, 7);
    EXPECT_EQ(pile(6), std::vector<Card>{up(0, 0)});
    EXPECT_EQ(host.takeEvents(), Events{soundEvent(Sound::Fly)});
    // Dropped on itself: no pair with itself.
    settings.SETCARD = 0;
    click(6);
    EXPECT_EQ(pile(6), std::vector<Card>{up(0, 0)});
}

TEST_F(PairMoves, Game3CoveredCardsNeitherMoveNorPair) {
    startKind(2);
    clearTable();
    settings.SETCARD = 0;
    setPile(21, {up(6, 0)});  // row 6, covered by 27 and 28
    setPile(27, {up(6, 1)});
    setPile(29, {up(6, 2)});
    // A rectangle that touches pile 21 and none of the pyramid cards around it.
    const Rect probe{160, 240, 180, 270};
    EXPECT_EQ(engine.dropTarget(up(6, 3), probe), DropTarget::none());
    click(21);  // a covered face-up card cannot be picked up
    EXPECT_EQ(host.frames, 0);
    // Two bottom-row cards pair: 27 with 29.
    dragTo(27, 29);
    EXPECT_EQ(pile(2), (std::vector<Card>{up(6, 1), up(6, 2)}));
    EXPECT_EQ(board.score, 351);  // 5 × 1 points × 70.2
    EXPECT_EQ(engine.dropTarget(up(6, 3), probe), DropTarget::pair(21));
    setPile(28, {up(9, 0)});
    EXPECT_EQ(engine.dropTarget(up(6, 3), probe), DropTarget::none());
}

TEST_F(PairMoves, Game3FreeSpotsOpenByLevel) {
    startKind(2);
    clearTable();
    struct Case {
        int level;
        std::vector<int> open;
    };
    // Rows 2..6 and the bottom row all cleared.
    const Case cases[] = {{0, {27, 28, 29, 30, 31, 32, 33}},
                          {1, {27, 28, 29, 30, 31}},
                          {2, {27, 28, 29, 30}},
                          {4, {27, 28}},
                          {6, {27}}};
    setPile(6, {up(0, 0)});
    for (const Case& c : cases) {
        settings.Level = c.level;
        std::vector<int> open;
        for (int spot = 27; spot <= 33; ++spot) {
            if (engine.dropTarget(up(1, 0), engine.layout.pile(spot)) == DropTarget::place(spot))
                open.push_back(spot);
        }
        EXPECT_EQ(open, c.open) << "level " << c.level;
    }
    // A card on the bottom row closes spot 27 and its own spot.
    settings.Level = 0;
    setPile(30, {up(2, 0)});
    EXPECT_EQ(engine.dropTarget(up(1, 0), engine.layout.pile(27)), DropTarget::none());
    EXPECT_EQ(engine.dropTarget(up(1, 0), engine.layout.pile(29)), DropTarget::place(29));
}

// Tab carries the held card to each place the rules take it, in the keys' order of piles; Enter
// then makes the move a drop there makes.
TEST_F(Game1Moves, TabCarriesTheHeldCardFromPlaceToPlace) {
    const auto lay = [&] {
        clearTable();
        setPile(1, {up(0, 2)});              // January: the empty foundations, or onto February
        setPile(2, {up(0, 1)});              //
        setPile(6, {down(7, 0), up(1, 1)});  // February: onto the foundation, or onto March in black

        setPile(7, {up(5, 0)});             // June: nowhere
        setPile(8, {up(2, 1)});             //
        setPile(9, {up(2, 0)});             //
        setPile(10, {up(3, 1), up(2, 0)});  // a run from April: onto May in black only
        setPile(11, {up(4, 0)});
        board.fanCount = 0;
    };
    struct Case {
        const char* what;
        int from;
        bool run;
        bool back;
        std::vector<int> stops;
    };
    const Case cases[] = {
        {"a column card to two columns and a foundation", 6, false, false, {9, 10, 2, 9}},
        {"the same backwards", 6, false, true, {2, 10, 9, 2}},
        {"the waste card round the empty foundations and a column", 1, false, false, {3, 4, 5, 6, 3}},
        {"the same backwards", 1, false, true, {6, 5, 4, 3, 6}},
        {"a run onto the only column that takes it", 10, true, false, {11, 11}},
        {"a card with no place", 7, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lay();
        const int count = c.run ? 2 : 1;
        const Move move = c.run ? Move::run(c.from, count, c.stops.empty() ? c.from : c.stops.back())
                                : Move::card(c.from, c.stops.empty() ? c.from : c.stops.back());
        Board expected = board;
        if (!c.stops.empty()) apply(expected, settings, move);
        Rect grip = engine.CardRect(c.from, c.run ? board.count(c.from) - count : -1);
        const Point start{grip.left + 30, grip.top + (c.run ? 10 : 50)};
        host.setPointer(start);
        engine.pressPile(c.from, start.x, start.y);
        ASSERT_TRUE(engine.dragging());
        for (int stop : c.stops) {
            engine.dragInput(keyEvent(Key::Tab, c.back));
            EXPECT_EQ(engine.pileUnder(host.pointer()), stop);
        }
        if (c.stops.empty()) {
            engine.dragInput(keyEvent(Key::Tab, c.back));
            EXPECT_EQ(host.pointer(), start);
        }
        engine.dragInput(keyEvent(Key::Enter));
        settle();
        EXPECT_FALSE(engine.dragging());
        EXPECT_TRUE(samePiles(board, expected));
    }
}

class TabCarry : public EngineTest {};

// In every kind, from positions of real play: Tab visits each place the rules let the held card go,
// in the keys' order from its own pile and round again, Shift+Tab the other way, and Enter after
// the k-th press makes the k-th of those moves.
TEST_F(TabCarry, ReachesEveryLegalPlaceInEveryKind) {
    std::mt19937 rng(20261214);
    for (int game = 0; game < 9; ++game) {
        SCOPED_TRACE(game);
        startKind(game % 3);
        settings.bAnime = false;
        settings.Level = game % 7;
        host.setCalendarSeconds(game * 7919);
        engine.newGame();
        settle();
        for (int step = 0; step < 30; ++step) {
            const std::vector<Move> legal = legalMoves(board, settings);
            for (int from : engine.kind().pileOrder()) {
                if (board.empty(from) || !isFaceUp(board.top(from))) continue;
                std::vector<Move> places;
                for (int to = engine.NextPile(from); to != from; to = engine.NextPile(to)) {
                    for (const Move& m : legal) {
                        if (m.from == from && m.to == to &&
                            (m.type == Move::Type::Single || m.type == Move::Type::Pair))
                            places.push_back(m);
                    }
                }
                const Board before = board;
                const int n = static_cast<int>(places.size());
                for (int presses = 1; presses <= 2 * (n + 1); ++presses) {
                    const bool back = presses > n + 1;
                    const int tabs = back ? presses - n - 1 : presses;
                    press(from);
                    if (!engine.dragging()) break;  // covered, or a stock card
                    for (int i = 0; i < tabs; ++i)
                        engine.dragInput(keyEvent(Key::Tab, back));
                    engine.dragInput(keyEvent(Key::Enter));
                    settle();
                    Board expected = before;
                    if (n > 0) {
                        const int k = (tabs - 1) % n;
                        apply(expected, settings, places[static_cast<std::size_t>(back ? n - 1 - k : k)]);
                    }
                    ASSERT_TRUE(samePiles(board, expected))
                        << "step " << step << " from " << from << ", " << tabs << (back ? " back" : "");
                    board = before;
                }
            }
            engine.playMove(legal[rng() % legal.size()]);
            settle();
        }
    }
}

}  // namespace
// A move shown as the demo shows it leaves the table and the score as the same move made at once,
// in every kind, for every move a few deals offer along the way.
TEST(ShownMoves, LeaveTheTableAsTheMoveMadeAtOnce) {
    for (const int kind : {0, 1, 2}) {
        Settings settings;
        settings.GAME = static_cast<std::uint8_t>(kind);
        settings.bAnime = true;
        HeadlessHost host;
        Engine engine{settings, host};
        InputController controller{engine, host};
        engine.board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints;
        engine.start();
        engine.resizeView(552, 406);
        for (const std::uint32_t deal : {11u, 222u}) {
            engine.newGame(deal);
            host.settle(controller);
            for (int step = 0; step < 25; ++step) {
                const std::vector<Move> moves = legalMoves(engine.board, settings);
                if (moves.empty()) break;
                const Board before = engine.board;
                for (const Move& move : moves) {
                    engine.board = before;
                    engine.playMove(move);
                    host.settle(controller);
                    const Board atOnce = engine.board;
                    engine.board = before;
                    engine.showMove(move);
                    host.settle(controller);
                    EXPECT_EQ(engine.board.pileCards, atOnce.pileCards) << kind << " " << deal << " " << step;
                    EXPECT_EQ(engine.board.score, atOnce.score) << kind << " " << deal << " " << step;
                }
                engine.board = before;
                engine.playMove(moves[static_cast<std::size_t>(step) % moves.size()]);
                host.settle(controller);
            }
        }
    }
}

}  // namespace mukur3::test

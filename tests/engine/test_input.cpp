#include <random>

#include "fixture.h"

namespace mukur3::test {
namespace {

class InputTest : public EngineTest {
  protected:
    Point centre(int p) const {
        const Rect r = engine.CardRect(p);
        return {r.left + 30, r.top + 50};
    }
};

TEST_F(InputTest, ShiftArrowsStepThroughEveryPileOfTheKindAndBack) {
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {0, 1, 2, 3, 6, 7, 8, 9, 10, 11},
        {0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
         19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33},
    };
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        startKind(kind);
        const auto& order = orders[static_cast<std::size_t>(kind)];
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(engine.NextPile(order[i]), order[(i + 1) % order.size()]);
            EXPECT_EQ(engine.PrevPile(order[(i + 1) % order.size()]), order[i]);
        }
        EXPECT_EQ(engine.NextPile(-1), 0);
        EXPECT_EQ(engine.PrevPile(-1), 0);
    }
    // Where spots do not overlap, the pointer steps through every pile by Shift and the arrows.
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        startKind(kind);
        const auto& order = orders[static_cast<std::size_t>(kind)];
        // Forward from the stock visits every pile once and wraps to the stock.
        host.setPointer(centre(0));
        for (std::size_t i = 1; i <= order.size(); ++i) {
            engine.FormKeyDown(Key::Right, true);
            settle();
            EXPECT_EQ(host.pointer(), centre(order[i % order.size()]));
        }
        // Backward mirrors it exactly.
        for (std::size_t i = order.size(); i-- > 0;) {
            engine.FormKeyDown(Key::Num4, true);
            settle();
            EXPECT_EQ(host.pointer(), centre(order[i]));
        }
    }
    // In the pyramid a card's centre lies under the row below it, and the step goes on from there.
    startKind(2);
    host.setPointer(centre(6));
    engine.FormKeyDown(Key::Right, true);
    settle();
    EXPECT_EQ(host.pointer(), centre(9));
}

TEST_F(InputTest, PileUnderThePointerIsTheOneDrawnOnTop) {
    startKind(2);
    // Row 7 is drawn over row 6 where they overlap.
    const Rect r27 = engine.layout.pile(27);
    EXPECT_EQ(engine.pileUnder({r27.left + 5, r27.top + 5}), 27);
    EXPECT_EQ(engine.pileUnder({r27.left + 35, r27.top - 5}), 21);
    EXPECT_EQ(engine.pileUnder({0, 0}), -1);  // the unused piles' spots at the origin do not count
    startKind(1);
    EXPECT_EQ(engine.pileUnder({10, 10}), -1);
}

TEST_F(InputTest, KeysWithThePointerOffTheTable) {
    startKind(0);
    settings.bAnime = false;
    clearTable();
    setPile(0, {up(0, 0), up(1, 0)});
    for (Key key : {Key::Left, Key::Up, Key::Right, Key::Down, Key::Enter}) {
        host.setPointer({-50, 500});
        engine.FormKeyDown(key, false);
        settle();
        EXPECT_EQ(host.pointer(), (Point{-50, 500}));
        EXPECT_EQ(board.count(0), 2);
    }
    engine.FormKeyDown(Key::Space, false);
    settle();  // still turns the stock
    EXPECT_EQ(board.count(0), 1);
    engine.FormKeyDown(Key::Left, true);
    settle();
    EXPECT_EQ(host.pointer(), centre(0));
}

TEST_F(InputTest, ArrowsNudgeThePointerWhileItIsOnTheTable) {
    startKind(0);
    const std::tuple<Key, bool, Point> cases[] = {
        {Key::Left, false, {-20, 0}}, {Key::Num6, false, {20, 0}}, {Key::Up, false, {0, -20}},
        {Key::Up, true, {0, -60}},    {Key::Num2, false, {0, 20}}, {Key::Down, true, {0, 60}},
    };
    for (const auto& [key, shift, d] : cases) {
        host.setPointer({300, 300});
        engine.FormKeyDown(key, shift);
        settle();
        EXPECT_EQ(host.pointer(), (Point{300 + d.x, 300 + d.y}));
    }
    // The test comes before the move: one step may leave the table, the next does nothing.
    host.setPointer({5, 5});
    engine.FormKeyDown(Key::Left, false);
    settle();
    engine.FormKeyDown(Key::Left, false);
    settle();
    EXPECT_EQ(host.pointer(), (Point{-15, 5}));
    host.setPointer({300, 300});
    engine.FormKeyDown(Key::Home, false);
    settle();
    EXPECT_EQ(host.pointer(), centre(0));
}

TEST_F(InputTest, EnterPressesThePileUnderThePointerEvenTheLastColumn) {
    startKind(0);
    clearTable();
    setPile(12, {down(3, 0)});
    host.setPointer(centre(12));
    engine.FormKeyDown(Key::Enter, false);
    settle();
    EXPECT_TRUE(isFaceUp(board.top(12)));
    // Backspace is the Undo command.
    setPile(0, {up(0, 0)});
    engine.FormKeyDown(Key::Space, false);
    settle();
    engine.FormKeyDown(Key::Backspace, false);
    settle();
    EXPECT_EQ(board.count(0), 1);
}

TEST_F(InputTest, MousePressesFindTheirPile) {
    startKind(0);
    clearTable();
    // An empty table: the stock spot answers with nothing to do; elsewhere nothing happens.
    engine.ViewMouseDown(MouseButton::Left, centre(0).x, centre(0).y);
    settle();
    EXPECT_TRUE(host.takeEvents().empty());
    host.setPointer({1, 1});
    engine.ViewMouseDown(MouseButton::Right, 200, 200);
    settle();
    EXPECT_EQ(host.pointer(), (Point{1, 1}));
    // With cards in the stock, the right button brings the pointer to it.
    setPile(0, {up(0, 0)});
    engine.ViewMouseDown(MouseButton::Right, 200, 200);
    settle();
    EXPECT_EQ(host.pointer(), centre(0));
    // A press anywhere on a column reaches it.
    setPile(7, {down(1, 0), down(1, 1), up(5, 0)});
    const Rect spot = engine.layout.pile(7);
    host.setPointer({spot.left + 5, spot.top + 1});
    engine.ViewMouseDown(MouseButton::Left, spot.left + 5, spot.top + 1);
    settle();
    EXPECT_EQ(pile(7).back(), up(5, 0));  // a press on the covered part, no run: nothing moves

    startKind(2);
    clearTable();
    setPile(21, {down(4, 0)});
    setPile(27, {down(5, 0)});
    const Rect r27 = engine.layout.pile(27);
    engine.ViewMouseDown(MouseButton::Left, r27.left + 5, r27.top + 5);
    settle();
    EXPECT_TRUE(isFaceUp(board.top(27)));  // the row 7 card, drawn on top, is the one pressed
    EXPECT_FALSE(isFaceUp(board.top(21)));
}

TEST_F(InputTest, HoverShowsTheHandAndOnePopupPerCard) {
    startKind(0);
    clearTable();
    setPile(6, {down(0, 0), up(3, 0), up(2, 1)});
    const Rect top = engine.CardRect(6);
    engine.ViewMouseMove(top.left + 5, top.top - 5);  // the covered part of the column
    EXPECT_EQ(host.cursor, Cursor::Hand);
    EXPECT_EQ(host.popupPile(), -1);
    engine.ViewMouseMove(top.left + 5, top.top + 5);
    EXPECT_EQ(host.popupPile(), 6);
    engine.ViewMouseMove(500, 5);  // the background
    EXPECT_EQ(host.cursor, Cursor::Arrow);
    EXPECT_EQ(host.popupPile(), -1);
    // The stock shows the hand but no popup.
    setPile(0, {up(0, 0)});
    engine.ViewMouseMove(centre(0).x, centre(0).y);
    EXPECT_EQ(host.cursor, Cursor::Hand);
    EXPECT_EQ(host.popupPile(), -1);
}

TEST_F(InputTest, DoubleClickOnAnEmptyColumnStillChecksForAClear) {
    startKind(0);
    clearTable();
    for (int f = 2; f <= 5; ++f)
        board.pileCount[static_cast<std::size_t>(f)] = 12;
    host.setPointer(centre(9));
    engine.ViewDblClick();
    settle();
    const Events events = host.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Clear);
}

// Random play through the real input handlers never loses or duplicates a card.
TEST_F(InputTest, RandomPlayKeepsEveryCardExactlyOnce) {
    std::mt19937 rng(20261212);
    for (int game = 0; game < 24; ++game) {
        startKind(game % 3);
        settings.Level = game % 7;
        settings.MEKURI = static_cast<std::uint8_t>(game / 3 % 2);
        settings.SETCARD = static_cast<std::uint8_t>(game / 6 % 2);
        settings.bAnime = game % 4 == 0;
        host.setCalendarSeconds(game * 7919);
        engine.newGame();
        settle();
        for (int step = 0; step < 400; ++step) {
            const int x = static_cast<int>(rng() % 560);
            const int y = static_cast<int>(rng() % 420);
            switch (rng() % 6) {
                case 0:
                    engine.clickStock();
                    settle();
                    break;
                case 1:
                    engine.MenuUndoClick();
                    settle();
                    break;
                case 2:
                    host.setPointer({x, y});
                    engine.ViewDblClick();
                    settle();
                    break;
                case 3:
                    host.setPointer({x, y});
                    engine.FormKeyDown(rng() % 2 ? Key::Enter : Key::Right, rng() % 2 == 0);
                    settle();
                    break;
                default: {
                    // Press a real card and drop it somewhere, often on another pile.
                    const int from = static_cast<int>(rng() % 34);
                    const int to = static_cast<int>(rng() % 34);
                    const Rect a = engine.CardRect(from);
                    const Rect b = engine.CardRect(to);
                    queueMove(b.left + 30, b.top + 40);
                    queueUp(b.left + 30, b.top + 40);
                    host.setPointer({a.left + 30, a.top + 50});
                    engine.ViewMouseDown(MouseButton::Left, a.left + 30, a.top + 50);
                    settle();
                    break;
                }
            }
            while (host.queuedInput() > 0)
                host.take(InputFilter::MouseAndKeys);
            std::array<int, 48> seen{};
            for (int p = 0; p < kPiles; ++p) {
                for (Card c : pile(p))
                    ++seen[static_cast<std::size_t>(cardIndex(c))];
            }
            ASSERT_EQ(board.totalCards(), 48) << "game " << game << " step " << step;
            ASSERT_TRUE(std::ranges::all_of(seen, [](int n) { return n == 1; }))
                << "game " << game << " step " << step;
            ASSERT_GE(board.score, 0);
            ASSERT_LE(board.fanCount, 3);
            ASSERT_GE(board.fanCount, 0);
        }
    }
}

}  // namespace
}  // namespace mukur3::test

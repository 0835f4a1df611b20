// Moves are made at once and drawn after: a call returns without waiting, the table already as
// the animation will leave it, and a drag leaves the table alone until its drop.
#include <functional>

#include "fixture.h"

namespace mukur3::test {
namespace {

// The fixture adds one snapshot of every pile, so a whole table can be compared before and after a
// call with a single equality check.
class TimeTest : public EngineTest {
  protected:
    // Piles are collected from 0 to kPiles - 1 in order. Two snapshots are equal only when every
    // pile holds the same cards in the same order.
    std::vector<std::vector<Card>> table() const {
        std::vector<std::vector<Card>> piles;
        for (int p = 0; p < kPiles; ++p)
            piles.push_back(pile(p));
        return piles;
    }
};

// A press picks the cards up and returns; they move only when the drag's input drops them.
TEST_F(TimeTest, ADragMovesNothingUntilItsDrop) {
    struct Case {
        const char* name;
        int kind;
        std::function<void()> lay;
        std::function<void()> press;
    };
    // These are the same drags as in StopTest, but pressTo and press return while the drag is
    // still open, so the state can be checked in the middle of the drag.
    const Case cases[] = {
        {"a card dragged to a foundation", 0, [&] { setPile(6, {up(0, 0)}); }, [&] { pressTo(6, 2); }},
        {"a card carried by the keys", 0, [&] { setPile(6, {up(0, 0)}); },
         [&] {
             // The keys only wait in the queue, and press(6) returns before they are read. They
             // move the card only once settle runs the drag.
             for (int i = 0; i < 8; ++i)
                 queueKey(Key::Right);
             for (int i = 0; i < 5; ++i)
                 queueKey(Key::Up);
             queueKey(Key::Enter);
             press(6);
         }},
        {"a run dragged to a column", 0,
         [&] {
             setPile(7, {down(3, 0), up(8, 0), up(7, 1), up(6, 0)});
             setPile(8, {up(9, 1)});
         },
         [&] {
             const Rect top = engine.CardRect(7);
             const Rect target = engine.CardRect(8);
             // The drop point is the press point moved by the offset from CardRect(7) to 10 pixels
             // below CardRect(8). For example, with top at left 100 and top 200, and target at
             // left 180 and bottom 300, the press is at (130, 170) and the drop at (210, 280).
             const Point at{top.left + 30, top.top - 30};
             queueMove(at.x + (target.left - top.left), at.y + (target.bottom + 10 - top.top));
             queueUp(at.x + (target.left - top.left), at.y + (target.bottom + 10 - top.top));
             host.setPointer(at);
             engine.pressPile(7, at.x, at.y);
         }},
        {"a pair made in Game2", 1,
         [&] {
             settings.SETCARD = 1;
             setPile(6, {down(1, 1), up(2, 0)});
             setPile(10, {up(9, 0)});
         },
         [&] { pressTo(6, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // clearTable and the score reset come before lay, and laid is taken after lay, so any
        // change comes from the drag itself.
        startKind(c.kind);
        clearTable();
        board.score = 0;
        c.lay();
        const auto laid = table();
        c.press();
        // Right after press the controller is still Dragging and holds the capture, while the
        // table and the score are as laid. This shows the press returned before the drop.
        EXPECT_EQ(controller.state(), InputController::State::Dragging);
        EXPECT_TRUE(host.captured);
        EXPECT_EQ(table(), laid);
        EXPECT_EQ(board.score, 0);
        // settle runs the queued drag input until the controller is Idle. Only then must the
        // capture be released and the table changed.
        settle();
        EXPECT_EQ(controller.state(), InputController::State::Idle);
        EXPECT_FALSE(host.captured);
        EXPECT_NE(table(), laid);
    }
}

// Each call leaves the table as its animation will, spending no time; the animation then plays
// on the clock and changes nothing more.
TEST_F(TimeTest, EveryCallReturnsWithTheTableItsAnimationLeaves) {
    struct Case {
        const char* name;
        int kind;
        std::function<void()> lay;
        std::function<void()> run;
    };
    // Cards are pushed onto kStock from i = n - 1 down to 0 with up(i % 12, i / 12). For n = 10
    // that pushes up(9, 0) first and up(0, 0) last.
    auto stock = [&](int n) {
        for (int i = n - 1; i >= 0; --i)
            board.push(kStock, up(i % 12, i / 12));
    };
    auto deal = [&] {
        // The calendar clock is fixed before newGame, so each deal starts from the same clock.
        host.setCalendarSeconds(1'700'000'000);
        engine.newGame();
    };
    const Case cases[] = {
        {"a Game1 deal", 0, [] {}, deal},
        {"a Game2 deal", 1, [] {}, deal},
        {"a Game3 deal", 2, [] {}, deal},
        {"one card drawn", 0, [&] { stock(10); }, [&] { engine.clickStock(); }},
        {"three cards drawn", 0,
         [&] {
             stock(10);
             settings.MEKURI = 1;
         },
         [&] { engine.clickStock(); }},
        {"a recycle", 0,
         [&] {
             // Twenty cards go to kWaste and nothing to kStock, so the click on the stock has only
             // waste cards to work with.
             for (int i = 0; i < 20; ++i)
                 board.push(kWaste, up(i % 12, i / 12));
         },
         [&] { engine.clickStock(); }},
        {"a card turned over", 0, [&] { setPile(7, {down(4, 1)}); }, [&] { press(7); }},
        {"a refused card flying home", 1,
         [&] {
             settings.SETCARD = 1;
             setPile(6, {up(2, 0)});
             setPile(7, {up(4, 0)});
         },
         [&] {
             pressTo(6, 7);
             // pressTo leaves the drag open, so one advance at the current tick is needed for the
             // drop. That drop is what starts the refused card's flight.
             controller.advance(host.tickCount());  // the drop
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startKind(c.kind);
        clearTable();
        // bAnime and MEKURI are reset before lay, so that the three-card case can set MEKURI to 1
        // and keep it.
        settings.bAnime = true;
        settings.MEKURI = 0;
        c.lay();
        const std::uint32_t before = host.tickCount();
        c.run();
        // The call must return without the host's tick count moving, with an animation pending and
        // already due.
        EXPECT_EQ(host.tickCount(), before);
        EXPECT_EQ(controller.state(), InputController::State::Animating);
        ASSERT_TRUE(controller.due());
        // left is taken before the animation plays, so it is the table the call itself produced.
        const auto left = table();
        settle();
        // settle plays the animation for more than 150 ticks, yet the table must stay exactly as
        // the call left it.
        EXPECT_GT(host.tickCount() - before, 150u);
        EXPECT_EQ(table(), left);
    }
}

}  // namespace
}  // namespace mukur3::test

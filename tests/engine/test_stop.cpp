// A closing window stops the engine's loops: a drag ends cancelled with its cards back home, and
// every animation runs to its end at once, leaving the table it would have left.
#include <functional>

#include "fixture.h"

namespace mukur3::test {
namespace {

// The fixture adds one snapshot of every pile, so a whole table can be compared before and after a
// run with a single equality check.
class StopTest : public EngineTest {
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

// Each press moves cards when it runs its course; stopped, it leaves the table as it was.
TEST_F(StopTest, ADragEndsCancelledWithTheCardsBackHome) {
    // kind is passed to startKind, and lay builds the piles after the table is cleared. press
    // starts the drag whose outcome is checked, once normally and once with the host stopping.
    struct Case {
        const char* name;
        int kind;
        std::function<void()> lay;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"a card dragged to a foundation", 0, [&] { setPile(6, {up(0, 0)}); }, [&] { dragTo(6, 2); }},
        {"a card carried by the keys", 0, [&] { setPile(6, {up(0, 0)}); },
         [&] {
             // The keys are queued before click(6), so the drag finds them waiting in the host's
             // input. In the normal run they must carry the card off pile 6, or the table would
             // not change.
             for (int i = 0; i < 8; ++i)
                 queueKey(Key::Right);
             for (int i = 0; i < 5; ++i)
                 queueKey(Key::Up);
             queueKey(Key::Enter);
             click(6);
         }},
        {"a run dragged to a column", 0,
         [&] {
             // Pile 7 holds a face-down card under three face-up cards, and pile 8 is the target.
             setPile(7, {down(3, 0), up(8, 0), up(7, 1), up(6, 0)});
             setPile(8, {up(9, 1)});
         },
         [&] {
             const Rect top = engine.CardRect(7);
             const Rect target = engine.CardRect(8);
             // The drop point is the press point moved by the offset from CardRect(7) to 10 pixels
             // below CardRect(8). For example, with top at left 100 and top 200, and target at
             // left 180 and bottom 300, the press is at (130, 170) and the drop at (130 + 80, 170
             // + 110) = (210, 280).
             const Point press{top.left + 30, top.top - 30};
             queueMove(press.x + (target.left - top.left), press.y + (target.bottom + 10 - top.top));
             queueUp(press.x + (target.left - top.left), press.y + (target.bottom + 10 - top.top));
             // The host pointer is put at the press point first, so it matches the coordinates
             // given to pressPile.
             host.setPointer(press);
             engine.pressPile(7, press.x, press.y);
         }},
        {"a pair made in Game2", 1,
         [&] {
             settings.SETCARD = 1;
             setPile(6, {down(1, 1), up(2, 0)});
             setPile(10, {up(9, 0)});
         },
         [&] { dragTo(6, 10); }},
    };
    // Each case runs twice: first as usual, to show the press really moves cards, then with
    // host.stopping set.
    for (const Case& c : cases) {
        for (const bool stopping : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (stopping ? ", stopped" : ""));
            startKind(c.kind);
            // clearTable and the score reset come before lay, so both runs start from the same
            // table, and laid is taken after lay.
            clearTable();
            board.score = 0;
            c.lay();
            const auto laid = table();
            host.stopping = stopping;
            c.press();
            // Stopping is set only while press runs. The empty loop then drains any input still
            // queued, so none of it leaks into the next run.
            host.stopping = false;
            while (host.pollInput(InputFilter::MouseAndKeys)) {
            }
            // In both runs the pointer capture must have been released by the end.
            EXPECT_FALSE(host.captured);
            // In the normal run the table must change. Without that, the equality checked in the
            // stopped run would prove nothing.
            if (!stopping) {
                EXPECT_NE(table(), laid);
                continue;
            }
            // In the stopped run the table, the score and the undo flag are all as they were
            // before the press.
            EXPECT_EQ(table(), laid);
            EXPECT_EQ(board.score, 0);
            EXPECT_FALSE(board.undoAvailable);
        }
    }
}

// The same work on the same table, once as usual and once with the host stopping: the stopped run
// leaves the same table and spends next to no time on the host's clock.
TEST_F(StopTest, AnimationsEndAtOnceWithTheSameTable) {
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
        // The calendar clock is fixed before each newGame, so the normal and stopped runs deal
        // alike and their tables can be compared.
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
        {"a card turned over", 0, [&] { setPile(7, {down(4, 1)}); }, [&] { click(7); }},
        {"a refused card flying home", 1,
         [&] {
             settings.SETCARD = 1;
             setPile(6, {up(2, 0)});
             setPile(7, {up(4, 0)});
         },
         [&] { dragTo(6, 7); }},
    };
    for (const Case& c : cases) {
        // Both arrays are indexed by the stopped flag: index 0 holds the normal run and index 1
        // the stopped run.
        std::uint32_t spent[2] = {};  // as usual, stopped
        std::vector<std::vector<Card>> left[2];
        for (const int stopped : {0, 1}) {
            const bool stopping = stopped == 1;
            SCOPED_TRACE(testing::Message() << c.name << (stopping ? ", stopped" : ""));
            startKind(c.kind);
            clearTable();
            // bAnime and MEKURI are reset before lay, so that the three-card case can set MEKURI
            // to 1 and keep it.
            settings.bAnime = true;
            settings.MEKURI = 0;
            c.lay();
            host.stopping = stopping;
            // The host's tick count is read just before run and just after, so only the work of
            // run is timed.
            const std::uint32_t before = host.tickCount();
            c.run();
            spent[stopped] = host.tickCount() - before;
            left[stopped] = table();
            host.stopping = false;
        }
        SCOPED_TRACE(c.name);
        // The normal run must take more than 150 ticks and the stopped run fewer than 50, and both
        // must leave the same table.
        EXPECT_GT(spent[0], 150u);
        EXPECT_LT(spent[1], 50u);
        EXPECT_EQ(left[1], left[0]);
    }
}

}  // namespace
}  // namespace mukur3::test

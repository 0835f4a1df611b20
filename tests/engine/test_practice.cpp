// Practice games: undo and redo without limit. With the option off, undo is one step as ever.
#include "fixture.h"

namespace mukur3::test {
namespace {

constexpr int kFoundation = kFirstFoundation;
constexpr int kColumn = 6;

class PracticeTest : public EngineTest {
  protected:
    struct Seen {
        PileCounts counts;
        std::vector<std::vector<Card>> piles;
        std::int32_t fan;
        std::int32_t score;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen seen() const {
        Seen s{board.pileCount, {}, board.fanCount, board.score};
        for (int p = 0; p < kPiles; ++p)
            s.piles.push_back(pile(p));
        return s;
    }

    // A January on a column over a face-down card, and three cards in the stock: a scoring move,
    // a turn-over, draws and a recycle.
    void SetUp() override {
        startKind(0);
        settings.bAnime = false;
        settings.Level = 2;
        clearTable();
        setPile(kStock, {up(3, 1), up(4, 1), up(5, 1)});
        setPile(kColumn, {down(6, 2), up(0, 0)});
        board.startTime = 0.0;
        board.currentTime = 0.0;
        board.score = 0;
    }

    // The first `moves` moves of the line (a scoring move, a turn-over, three draws, the recycle,
    // a draw again), and every position on the way, the first one included.
    std::vector<Seen> playLine(int moves = 7) {
        std::vector<Seen> line{seen()};
        for (int m = 1; m <= moves; ++m) {
            if (m == 1) {
                engine.commit(Move::card(kColumn, kFoundation));
            } else if (m == 2) {
                engine.turnOver(kColumn);
                settle();
            } else {
                engine.clickStock();
                settle();
            }
            line.push_back(seen());
        }
        return line;
    }
};

TEST_F(PracticeTest, UndoAndRedoWalkTheWholeLineBothWays) {
    engine.startPractice();
    const std::vector<Seen> line = playLine();
    ASSERT_GT(line[1].score, 0);
    ASSERT_TRUE(line[6].piles[kWaste].empty());  // the recycle is in the line
    host.takeEvents();
    for (std::size_t i = line.size() - 1; i > 0; --i) {
        ASSERT_TRUE(engine.canUndo());
        engine.MenuUndoClick();
        settle();
        EXPECT_EQ(seen(), line[i - 1]) << "undo to step " << i - 1;  // the score too: undo is free
    }
    EXPECT_FALSE(engine.canUndo());
    EXPECT_EQ(host.takeEvents().back(), (HeadlessHost::Event{EventKind::UndoEnabled, 0}));
    engine.MenuUndoClick();
    settle();
    EXPECT_EQ(seen(), line[0]);
    for (std::size_t i = 1; i < line.size(); ++i) {
        ASSERT_TRUE(engine.canRedo());
        engine.MenuRedoClick();
        settle();
        EXPECT_EQ(seen(), line[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(engine.canRedo());
    // A new move after undoing gives up what was undone.
    engine.MenuUndoClick();
    settle();
    engine.MenuUndoClick();
    settle();
    engine.clickStock();
    settle();
    EXPECT_FALSE(engine.canRedo());
    engine.MenuUndoClick();
    settle();
    EXPECT_EQ(seen(), line[line.size() - 3]);
}

// With the option off every undo is today's: one step, at half the score, never after a
// turn-over or a recycle, and no redo.
TEST_F(PracticeTest, OptionOffKeepsTheOneStepUndo) {
    const struct {
        int moves;      // played before the undo
        bool undoable;  // whether the last of them can be taken back
    } cases[] = {{1, true}, {2, false}, {3, true}, {6, false}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        SetUp();
        const std::vector<Seen> line = playLine(c.moves);
        const Seen& last = line.back();
        EXPECT_EQ(engine.canUndo(), c.undoable);
        engine.MenuRedoClick();
        settle();
        EXPECT_EQ(seen(), last);
        host.undoRefusals = 0;
        engine.MenuUndoClick();
        settle();
        if (!c.undoable) {
            EXPECT_EQ(seen(), last);
            EXPECT_EQ(host.undoRefusals, 1);  // the player is told that practice undoes every move
            continue;
        }
        EXPECT_EQ(host.undoRefusals, 0);
        const Seen& before = line[line.size() - 2];
        EXPECT_EQ(seen().piles, before.piles);
        EXPECT_EQ(seen().score, last.score / 2);
        EXPECT_FALSE(engine.canUndo());
        engine.MenuUndoClick();
        settle();  // one step only
        EXPECT_EQ(seen().piles, before.piles);
        EXPECT_EQ(host.undoRefusals, 1);
    }
}

TEST_F(PracticeTest, EachDealTakesTheOptionAndTheOptionOnMakesTheGameInPlayOne) {
    settings.bPractice = true;
    engine.newGame(7u);
    settle();
    EXPECT_TRUE(engine.practice);
    settings.bPractice = false;
    engine.newGame(7u);
    settle();
    EXPECT_FALSE(engine.practice);
    engine.commit(Move::draw());
    engine.startPractice();  // the one-step copy gives way to the history from here
    EXPECT_TRUE(engine.practice);
    EXPECT_FALSE(engine.canUndo());
    engine.commit(Move::draw());
    engine.commit(Move::draw());
    engine.MenuUndoClick();
    settle();
    engine.MenuUndoClick();
    settle();
    EXPECT_FALSE(engine.canUndo());
    engine.SelectGameKind(1);  // a new table forgets the history
    EXPECT_FALSE(engine.canRedo());
}

}  // namespace
}  // namespace mukur3::test

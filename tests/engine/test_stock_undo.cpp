/*
 * Tests the stock, the waste and undo. StockTest empties a kind-0 table and builds a stock of
 * face-up cards. Each test clicks the stock or calls MenuUndoClick and settles, then checks the
 * piles, fanCount, the undo flag, the host's events and its frame count. Draw one and draw three
 * (MEKURI 1) are both covered, along with recycling the waste and the undo's halving of the score.
 */
#include "fixture.h"

namespace mukur3::test {
namespace {

class StockTest : public EngineTest {
  protected:
    void SetUp() override {
        startKind(0);
        clearTable();
    }
    // A stock of n cards, the first listed on top.
    void stockOf(int n) {
        setPile(0, {});
        for (int i = n - 1; i >= 0; --i)
            board.push(0, up(i % 12, i / 12));
    }
};

TEST_F(StockTest, DrawOneTurnsTheTopCardFaceUp) {
    stockOf(3);
    // Slot 2 of a three-card stock is its top, the card drawn next.
    board.at(0, 2) = down(0, 0);  // stock bytes may carry the face-down bit; the waste never does
    engine.clickStock();
    settle();
    EXPECT_EQ(pile(1), std::vector<Card>{up(0, 0)});
    EXPECT_EQ(board.count(0), 2);
    EXPECT_TRUE(board.undoAvailable);
    EXPECT_EQ(host.takeEvents(),
              (Events{{EventKind::UndoEnabled, 1}, soundEvent(Sound::Turn), soundEvent(Sound::Place)}));
    EXPECT_EQ(host.frames, 9 + 5 + 5 + 10);
    settings.bAnime = false;
    // Without animation the Place sound is not sent, only the Turn.
    engine.clickStock();
    settle();
    EXPECT_EQ(host.takeEvents(), (Events{{EventKind::UndoEnabled, 1}, soundEvent(Sound::Turn)}));
}

TEST_F(StockTest, DrawThreeWithTwoLeftTurnsBothThenRecycles) {
    settings.MEKURI = 1;
    for (bool anime : {true, false}) {
        settings.bAnime = anime;
        clearTable();
        host.takeEvents();
        stockOf(2);
        // Two cards where three would be drawn: both go to the waste and fanCount is 2; the next
        // click on the empty stock recycles them, with up(0, 0) back on top.
        engine.clickStock();
        settle();
        EXPECT_EQ(pile(1), (std::vector<Card>{up(0, 0), up(1, 0)}));
        EXPECT_EQ(board.fanCount, 2);
        EXPECT_EQ(sounds(Sound::Turn), anime ? 2 : 1);
        engine.clickStock();
        settle();
        EXPECT_EQ(pile(0), (std::vector<Card>{up(1, 0), up(0, 0)}));
        EXPECT_TRUE(board.empty(1));
        EXPECT_EQ(board.fanCount, 0);
    }
}

TEST_F(StockTest, DrawThreeClosesThePreviousFanFirst) {
    settings.MEKURI = 1;
    stockOf(9);
    engine.clickStock();
    settle();
    EXPECT_EQ(board.fanCount, 3);
    // The waste keeps two fanned cards, so the next draw closes that fan before turning three
    // more: 2 + 3 = 5 cards on the waste, with card 5 on top.
    board.pop(1);  // the waste's top card played elsewhere
    board.fanCount = 2;
    const std::uint32_t before = host.tickCount();
    settings.bAnime = false;
    engine.clickStock();
    settle();
    EXPECT_GE(host.tickCount() - before, 21u);  // one closing step of one tick
    EXPECT_EQ(board.fanCount, 3);
    EXPECT_EQ(board.count(1), 5);
    EXPECT_EQ(board.top(1), up(5, 0));
}

TEST_F(StockTest, RecycleGivesBackTheSameStockOrder) {
    stockOf(48);
    const std::vector<Card> stock = pile(0);
    settings.bAnime = false;
    // Forty-eight draw-one clicks turn every card, so the click after them finds the stock empty
    // and recycles.
    for (int i = 0; i < 48; ++i) {
        engine.clickStock();
        settle();
    }
    EXPECT_TRUE(board.undoAvailable);
    // The pointer is moved away so its return to pointerHome after the recycle can be seen.
    host.setPointer({0, 0});
    host.takeEvents();
    engine.clickStock();
    settle();
    EXPECT_EQ(pile(0), stock);
    EXPECT_TRUE(board.empty(1));
    EXPECT_FALSE(board.undoAvailable);  // a recycle is final
    EXPECT_EQ(host.pointer(), engine.layout.pointerHome);
    EXPECT_EQ(host.takeEvents(),
              (Events{{EventKind::UndoEnabled, 0}, soundEvent(Sound::Turn), soundEvent(Sound::Turn)}));
    EXPECT_EQ(host.frames, 48 * 2);
}

TEST_F(StockTest, AClickTurnsTheRecycleAnimationOff) {
    stockOf(0);
    setPile(1, {up(0, 0), up(1, 0), up(2, 0), up(3, 0)});
    queueDown(0, 0);
    engine.clickStock();
    settle();
    // The first card's frames (its first lies on the waste itself), then two for each card after it.
    EXPECT_EQ(host.frames, 5 + 3 * 2);
    EXPECT_EQ(board.count(0), 4);
}

TEST_F(StockTest, EmptyStockAndWasteKeepTheUndoCopy) {
    // With stock and waste both empty, the click changes nothing, sends no event and leaves the
    // undo flag as it was set.
    board.undoAvailable = true;
    engine.clickStock();
    settle();
    EXPECT_TRUE(board.undoAvailable);
    EXPECT_TRUE(host.takeEvents().empty());
}

TEST_F(StockTest, DrawThreeToggleClosesTheFan) {
    settings.MEKURI = 1;
    stockOf(6);
    engine.clickStock();
    settle();
    // Toggling changes the draw mode and closes the open fan at once, without settle().
    engine.toggleDrawThree();
    EXPECT_EQ(settings.MEKURI, 0);
    EXPECT_EQ(board.fanCount, 0);
    engine.toggleDrawThree();
    EXPECT_EQ(settings.MEKURI, 1);
}

class UndoTest : public StockTest {};

TEST_F(UndoTest, UndoAfterADrawRestoresTheStockAndHalvesTheScore) {
    settings.MEKURI = 1;
    stockOf(7);
    engine.clickStock();
    settle();
    // Score 7 before the undo: the undo halves it and drops the fraction, giving 3.
    board.score = 7;
    engine.MenuUndoClick();
    settle();
    EXPECT_EQ(board.count(0), 7);
    EXPECT_TRUE(board.empty(1));
    EXPECT_EQ(board.fanCount, 0);
    EXPECT_EQ(board.score, 3);
    EXPECT_FALSE(board.undoAvailable);
    engine.MenuUndoClick();
    settle();  // the second undo does nothing
    EXPECT_EQ(board.score, 3);
}

TEST_F(UndoTest, UndoAfterAPairRestoresBothCards) {
    // Kind 1 with SETCARD 0: dragging a month-4 card onto the other month-4 card pairs them,
    // moving both off the columns into piles 2 and 3 and scoring points.
    startKind(1);
    clearTable();
    settings.SETCARD = 0;
    setPile(6, {up(4, 0)});
    setPile(7, {up(4, 1)});
    dragTo(6, 7);
    const int after = board.score;
    ASSERT_GT(after, 0);
    engine.MenuUndoClick();
    settle();
    EXPECT_EQ(pile(6), std::vector<Card>{up(4, 0)});
    EXPECT_EQ(pile(7), std::vector<Card>{up(4, 1)});
    EXPECT_TRUE(board.empty(2));
    EXPECT_TRUE(board.empty(3));
    EXPECT_EQ(board.score, after / 2);
}

TEST_F(UndoTest, TurningACardMakesTheMoveBeforeItFinal) {
    stockOf(3);
    setPile(6, {down(2, 0)});
    engine.clickStock();
    settle();
    ASSERT_TRUE(board.undoAvailable);
    // Clicking the face-down column card turns it and clears the undo copy, so the undo that
    // follows leaves the stock at two cards.
    click(6);
    EXPECT_FALSE(board.undoAvailable);
    engine.MenuUndoClick();
    settle();
    EXPECT_EQ(board.count(0), 2);
}

TEST_F(UndoTest, TheClockRunsOnAcrossAnUndo) {
    stockOf(3);
    board.startTime = 0.25;
    engine.clickStock();
    settle();
    engine.MenuUndoClick();
    settle();
    // Undo restores the piles and score but not the start time, so the clock keeps its origin.
    EXPECT_EQ(board.startTime, 0.25);
}

}  // namespace
}  // namespace mukur3::test

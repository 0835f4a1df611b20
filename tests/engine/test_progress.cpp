// Telling a position that can still get somewhere from one that only turns the stock and moves
// cards to and fro.
#include "engine/progress.h"

#include "engine/move.h"
#include "fixture.h"

namespace mukur3::test {
namespace {

class Progress : public EngineTest {
  protected:
    void SetUp() override {
        startKind(0);
        clearTable();
    }
    bool canProgress() const { return mukur3::canProgress(board, settings); }
};

TEST_F(Progress, StockTurnsAloneGetNowhere) {
    setPile(kStock, {up(7, 0), up(8, 2), up(9, 1)});
    setPile(6, {up(5, 0)});
    EXPECT_FALSE(legalMoves(board, settings).empty());  // the stock still turns
    EXPECT_FALSE(canProgress());
    // A January card deep in the stock goes up after enough turns.
    setPile(kStock, {up(0, 3), up(7, 0), up(8, 2), up(9, 1)});
    EXPECT_TRUE(canProgress());
}

TEST_F(Progress, CardsMovedToAndFroGetNowhere) {
    // The red May card can move between the two black Junes for ever.
    setPile(6, {up(5, 0), up(4, 1)});
    setPile(7, {up(5, 2)});
    EXPECT_FALSE(legalMoves(board, settings).empty());
    EXPECT_FALSE(canProgress());
    // Unless moving it away uncovers a card that can be turned.
    setPile(6, {down(3, 0), up(4, 1)});
    EXPECT_TRUE(canProgress());
}

TEST_F(Progress, TakingACardBackDownIsNoProgress) {
    setPile(2, {up(0, 0), up(1, 0)});
    setPile(6, {up(2, 1)});  // the February card may come back down onto it, and go up again
    EXPECT_FALSE(canProgress());
}

TEST_F(Progress, APairIsProgressAndRunningOutOfBudgetIsNeverStuck) {
    startKind(1);
    clearTable();
    setPile(6, {up(3, 0)});
    setPile(7, {up(3, 1)});
    settings.SETCARD = 0;
    EXPECT_TRUE(canProgress());
    // Too many positions to look at is never called stuck.
    startKind(0);
    engine.newGame();
    settle();
    EXPECT_TRUE(mukur3::canProgress(board, settings, 1));
}

}  // namespace
}  // namespace mukur3::test

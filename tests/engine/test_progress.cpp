// Telling a position that can still get somewhere from one that only turns the stock and moves
// cards to and fro.
#include "engine/progress.h"

#include "engine/move.h"

#include <algorithm>
#include <functional>
#include <optional>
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

// Ten months home on each foundation and the last two in four columns, every card face up.
class FinishingByItself : public Progress {
  protected:
    void SetUp() override {
        Progress::SetUp();
        settings.bAnime = false;
        for (int k = 0; k < 4; ++k) {
            for (int m = 0; m < 10; ++m)
                board.push(kFirstFoundation + k, up(m, k));
        }
        setPile(6, {up(11, 0), up(10, 1)});
        setPile(7, {up(11, 1), up(10, 0)});
        setPile(8, {up(11, 2), up(10, 3)});
        setPile(9, {up(11, 3), up(10, 2)});
    }
};

TEST_F(FinishingByItself, OnlyWithTheStockAndWasteEmptyAndEveryCardUp) {
    EXPECT_TRUE(finishesByItself(board, settings));
    const struct {
        const char* what;
        std::function<void(Board&, Settings&)> change;
    } cases[] = {
        {"a card face down", [](Board& b, Settings&) { b.at(6, 0) = down(11, 0); }},
        {"a card in the stock", [](Board& b, Settings&) { b.push(kStock, b.pop(9)); }},
        {"a card in the waste", [](Board& b, Settings&) { b.push(kWaste, b.pop(9)); }},
        {"another game", [](Board&, Settings& s) { s.GAME = 1; }},
    };
    for (const auto& c : cases) {
        Board changed = board;
        Settings other = settings;
        c.change(changed, other);
        EXPECT_FALSE(finishesByItself(changed, other)) << c.what;
    }
}

// The cards go home as double clicks would send them, the lowest month first, to the clear.
TEST_F(FinishingByItself, SendsEveryCardHomeToTheClear) {
    const std::optional<int> first = nextCardHome(board, settings);
    ASSERT_TRUE(first);
    EXPECT_EQ(cardMonth(board.top(*first)), 10);
    board.score = 0;
    engine.finishByItself();
    settle();
    EXPECT_TRUE(engine.kind().isCleared(board));
    EXPECT_GT(board.score, 0);  // scored as moves by hand are
    const Events events = host.takeEvents();
    EXPECT_TRUE(std::ranges::any_of(events, [](const auto& e) { return e.kind == EventKind::Clear; }));
}

}  // namespace
}  // namespace mukur3::test

// The game on the table as plain state: no host, no window, no clock but the one handed in.
#include <gtest/gtest.h>

#include "engine/deal.h"
#include "engine/game.h"

namespace mukur3 {
namespace {

Game dealtGame(const Settings& settings, bool practice) {
    Game game;
    game.board = dealt(settings, 7);
    game.dealNumber = 7;
    game.practice = practice;
    return game;
}

// A game counts from its first move and gives its result once; the undo copy goes back one step
// at half the score.
TEST(Game, CountsFromItsFirstMoveAndGivesItsResultOnce) {
    Settings settings;
    Game game = dealtGame(settings, false);
    EXPECT_FALSE(game.finish(false, 0.5));  // a deal without a move is no game
    const Board dealtBoard = game.board;
    game.board.startTime = 0.25;
    game.commit(settings, Move::draw());
    game.board.score = 40;
    EXPECT_TRUE(game.canUndo());
    game.takeBackOneStep();
    EXPECT_TRUE(samePiles(game.board, dealtBoard));
    EXPECT_EQ(game.board.score, 20);
    EXPECT_FALSE(game.canUndo());
    const auto result = game.finish(false, 0.25 + 90.0 / 86400);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->key, StatisticsKey::of(settings));
    EXPECT_EQ(result->seconds, 90u);
    EXPECT_EQ(result->score, 20);
    EXPECT_FALSE(game.finish(false, 0.5));
}

// Practice goes back and forth through every position, and counts for nothing.
TEST(Game, PracticeUndoesAndRedoesAndCountsForNothing) {
    Settings settings;
    Game game = dealtGame(settings, true);
    const Board dealtBoard = game.board;
    game.commit(settings, Move::draw());
    const Board drawn = game.board;
    game.commit(settings, Move::draw());
    EXPECT_TRUE(game.undo());
    EXPECT_TRUE(samePiles(game.board, drawn));
    EXPECT_TRUE(game.undo());
    EXPECT_TRUE(samePiles(game.board, dealtBoard));
    EXPECT_FALSE(game.undo());
    EXPECT_TRUE(game.redo());
    EXPECT_TRUE(samePiles(game.board, drawn));
    EXPECT_TRUE(game.canRedo());
    game.commit(settings, Move::draw());  // a new move drops what could be made again
    EXPECT_FALSE(game.canRedo());
    EXPECT_FALSE(game.finish(true, 0.5));
}

// A kept game comes back as it was left, the clock going on from the time played.
TEST(Game, AKeptGameComesBackAsItWasLeft) {
    Settings settings;
    settings.GAME = 2;
    Game game = dealtGame(settings, false);
    game.board.startTime = 0.9;
    game.commit(settings, Move::draw());
    const SavedGame kept = game.saved(settings, 0.95);
    Game back;
    back.resume(kept, 0.02);  // after midnight
    EXPECT_TRUE(samePiles(back.board, game.board));
    EXPECT_EQ(back.saved(settings, 0.02), kept);
    EXPECT_NEAR(back.board.startTime, 0.97, 1e-12);
    EXPECT_EQ(back.dealNumber, 7u);
}

}  // namespace
}  // namespace mukur3

// Hints and winnable deals: the move suggested is the start of a line that clears, a player who
// follows the line gets the next move without a search, the guess prefers what helps, and a deal
// chosen as winnable is one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "deals.h"
#include "engine/engine.h"
#include "engine/headless_host.h"
#include "engine/kinds/kind.h"
#include "solver/hint.h"

namespace mukur3 {
namespace {

using test::dealSettings;

SolveLimits positions(std::uint64_t n) {
    SolveLimits limits;
    limits.maxPositions = n;
    return limits;
}

TEST(Hint, FollowsAProvenLineToTheClear) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        const Settings settings = dealSettings(kind, 3);
        Board board = dealFor(settings, 7);
        const Hint first = findHint(board, settings, positions(200'000));
        ASSERT_EQ(first.verdict, Verdict::Winnable);
        ASSERT_FALSE(first.guessed);
        ASSERT_EQ(first.move, first.line.front());
        const KnownLine known(board, settings, first.line);
        // Each position of the line names its own next move; taken, they clear the table.
        for (const Move& move : first.line) {
            ASSERT_EQ(known.nextFrom(board, settings), move);
            ASSERT_TRUE(isLegal(board, settings, move)) << moveText(move);
            apply(board, settings, move);
        }
        EXPECT_TRUE(kindOf(settings).isCleared(board));
        EXPECT_EQ(known.nextFrom(board, settings), std::nullopt);  // the clear itself has no next move
    }
}

TEST(Hint, AKnownLineKnowsOnlyItsOwnPositions) {
    const Settings settings = dealSettings(0, 0);
    const Board start = dealFor(settings, 7);
    const Hint hint = findHint(start, settings, positions(200'000));
    ASSERT_EQ(hint.verdict, Verdict::Winnable);
    const KnownLine known(start, settings, hint.line);
    Settings otherLevel = settings;
    otherLevel.Level = 1;
    EXPECT_EQ(known.nextFrom(start, otherLevel), std::nullopt);
    EXPECT_EQ(known.nextFrom(dealFor(settings, 8), settings), std::nullopt);
    // A move off the line (one the line never makes first) leaves it.
    for (const Move& move : legalMoves(start, settings)) {
        if (move == hint.line.front()) continue;
        Board off = start;
        apply(off, settings, move);
        const auto next = known.nextFrom(off, settings);
        if (next) {
            EXPECT_TRUE(isLegal(off, settings, *next));  // a transposition back onto the line
        }
    }
}

TEST(Hint, AnUnknownVerdictGivesALikelyMoveSaidToBeAGuess) {
    const Settings settings = dealSettings(0, 6);
    const Board board = dealFor(settings, 7);
    const Hint hint = findHint(board, settings, positions(1));
    ASSERT_EQ(hint.verdict, Verdict::Unknown);
    EXPECT_TRUE(hint.guessed);
    ASSERT_TRUE(hint.move);
    EXPECT_TRUE(isLegal(board, settings, *hint.move));
    EXPECT_TRUE(hint.line.empty());
}

TEST(Hint, TheLikelyMovePrefersWhatHelps) {
    // Game1 at level A deals every column face up: the first foundation card wins over all else.
    const Settings settings = dealSettings(0, 0);
    for (std::int64_t seed = 1; seed <= 20; ++seed) {
        const Board board = dealFor(settings, seed);
        const auto move = likelyMove(board, settings);
        ASSERT_TRUE(move);
        const auto moves = legalMoves(board, settings);
        const bool foundationMove = std::ranges::any_of(moves, [&](const Move& m) {
            return kindOf(settings).is(m.to, PileRole::Foundation) && m.type == Move::Type::Single;
        });
        if (foundationMove) {
            EXPECT_TRUE(kindOf(settings).is(move->to, PileRole::Foundation))
                << seed << ": " << moveText(*move);
        } else {
            EXPECT_NE(move->type, Move::Type::Recycle) << seed;
        }
    }
    EXPECT_EQ(likelyMove(Board{}, settings), std::nullopt);  // an empty table has no move
}

TEST(WinnableDeal, IsProvenOrSaysSo) {
    const Settings settings = dealSettings(0, 6);
    // Deal 1003 of Game1 at level G cannot be cleared; the next ones are tried until one can.
    const DealChoice choice = findWinnableDeal(settings, 1003, 20, positions(300'000));
    EXPECT_TRUE(choice.proven);
    EXPECT_GT(choice.tries, 1);
    EXPECT_EQ(choice.deal, 1003u + static_cast<std::uint32_t>(choice.tries - 1));
    EXPECT_EQ(solve(dealFor(settings, choice.deal), settings, positions(300'000)).verdict, Verdict::Winnable);
    const DealChoice capped = findWinnableDeal(settings, 1003, 1, positions(300'000));
    EXPECT_FALSE(capped.proven);
    EXPECT_EQ(capped.deal, 1003u);
    EXPECT_EQ(capped.tries, 1);
}

// A deal no one asked a number for is the clock's; the winnable one found from there is played
// by its number.
TEST(WinnableDeal, ADealWithoutANumberIsTheClocksAndAWinnableOneIsPlayedByNumber) {
    Settings settings = dealSettings(0, 6);
    HeadlessHost host;
    host.setCalendarSeconds(1003);
    Engine engine(settings, host);
    engine.start();
    engine.newGame();
    EXPECT_EQ(engine.dealNumber, 1003u);
    const std::uint32_t winnable = findWinnableDeal(settings, 1003, 20, positions(300'000)).deal;
    EXPECT_GT(winnable, 1003u);
    engine.newGame(winnable);
    EXPECT_EQ(engine.dealNumber, winnable);
    EXPECT_EQ(solve(engine.board, settings, positions(300'000)).verdict, Verdict::Winnable);
}

}  // namespace
}  // namespace mukur3

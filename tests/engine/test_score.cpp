/*
 * Tests scoring. ScoreTest starts kind 0 and drives engine.addPoints with chosen times, level and
 * draw mode, and checks elapsedDays across midnight and formatScore's digit grouping. It also
 * checks that checkCleared on given pile counts sends a Clear event whose finale number comes from
 * the engine's random generator.
 */
#include "engine/score.h"

#include "fixture.h"

namespace mukur3::test {
namespace {

class ScoreTest : public EngineTest {
  protected:
    void SetUp() override { startKind(0); }
};

TEST_F(ScoreTest, MultiplierFallsWithTimeAndRisesWithLevelAndDrawThree) {
    struct Case {
        int level, mekuri;
        double start, now;
        int delta, expected;
    };
    // The score multiplier in the cases below counts time in these units.
    const double unit = 1.0 / 100000;  // 0.864 s
    // Read with the formula in the third case: 702 is 300 × 0.234 × 10 at no elapsed time, and the
    // level-6 draw-three case is 21 times that. Two units early gives 302 × 0.234 × 10 = 706.68,
    // kept as 706. From 0.9995 to 0.0005 is 0.001 day, the same 100 units as the third case.
    const Case cases[] = {
        {0, 0, 0.5, 0.5, 10, 702},
        {6, 1, 0.5, 0.5, 10, 14742},
        {0, 0, 0.5, 0.5 + 100 * unit, 3, 140},  // (300 − 100) × 0.234 = 46.8
        {0, 0, 0.5, 0.5 + 0.0035, 10, 10},      // after five minutes: the floor of 1
        {0, 1, 0.5, 0.5 + 0.0035, 10, 30},
        {0, 0, 0.5, 0.5 - 2 * unit, 10, 706},  // a move scored before the game's first tick
        {0, 0, 0.9995, 0.0005, 3, 140},        // past midnight: 100 units, not a day back
        {0, 0, 0.5, 0.5, -1000, 0},            // never below 0
    };
    for (const Case& c : cases) {
        settings.Level = c.level;
        settings.MEKURI = static_cast<std::uint8_t>(c.mekuri);
        board.startTime = c.start;
        board.currentTime = c.now;
        // The score is reset each time, so every case checks one addPoints alone.
        board.score = 0;
        engine.addPoints(c.delta);
        EXPECT_EQ(board.score, c.expected) << "level " << c.level << " now " << c.now;
    }
}

TEST_F(ScoreTest, ElapsedTimeCountsOnPastMidnight) {
    EXPECT_DOUBLE_EQ(elapsedDays(0.25, 0.5), 0.25);
    EXPECT_NEAR(elapsedDays(0.999, 0.001), 0.002, 1e-12);
    // Only a small step back stays negative; 0.999 to 0.001 is taken as 0.002 forward.
    EXPECT_NEAR(elapsedDays(0.5, 0.4999), -0.0001, 1e-12);  // a tick from before the game stays
    EXPECT_DOUBLE_EQ(elapsedDays(0.0, 0.75), 0.75);         // before the first game: the time of day
}

TEST_F(ScoreTest, ScoreTextGroupsDigitsByThree) {
    // Zero gives the unit alone, with no digits.
    const std::pair<int, const char*> cases[] = {
        {0, "点"},
        {7, "7点"},
        {999, "999点"},
        {1000, "1,000点"},
        {1234567, "1,234,567点"},
        {1000000, "1,000,000点"},
    };
    for (const auto& [score, text] : cases)
        EXPECT_EQ(formatScore(score), text);
    EXPECT_EQ(formatScore(1234, "."), "1.234点");
}

TEST_F(ScoreTest, ClearedTableStartsTheClearSequenceWithARandomFinale) {
    struct Case {
        int kind;
        std::vector<std::pair<int, int>> counts;
        bool cleared;
    };
    const Case cases[] = {
        {0, {{2, 12}, {3, 12}, {4, 12}, {5, 12}}, true},
        {0, {{2, 12}, {3, 12}, {4, 12}, {5, 11}, {1, 1}}, false},
        {1, {{2, 24}, {3, 24}}, true},
        {1, {{2, 24}, {3, 22}, {6, 2}}, false},
        {2, {{2, 48}}, true},
        {2, {{2, 46}, {27, 1}, {28, 1}}, false},
    };
    for (const Case& c : cases) {
        startKind(c.kind);
        // Counts are set on an emptied table; the cleared cases hold every card of the kind in the
        // piles from 2 on: four piles of 12, two of 24, or one of 48.
        clearTable();
        for (const auto& [p, n] : c.counts)
            board.pileCount[static_cast<std::size_t>(p)] = n;
        // A copy of the generator made before checkCleared, so its next() is the draw the engine
        // makes for the finale; the Clear event carries that value modulo 6.
        Random reference = engine.random;
        EXPECT_EQ(engine.checkCleared(), c.cleared);
        const Events events = host.takeEvents();
        if (c.cleared) {
            EXPECT_EQ(events, (Events{{EventKind::Clear, reference.next() % 6}}));
        } else {
            EXPECT_TRUE(events.empty());
        }
    }
}

}  // namespace
}  // namespace mukur3::test

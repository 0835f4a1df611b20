// The end of a cleared game, run by the engine on the headless host.
#include <algorithm>

#include "fixture.h"

namespace mukur3::test {
namespace {

class EndOfGame : public EngineTest {
  protected:
    void SetUp() override {
        startKind(0);
        settings.bAnime = false;
        host.setCalendarSeconds(1'700'000'000);
        engine.newGame();
        settle();
        board.startTime = 0.0;
        board.currentTime = 0.5;
        board.score = 1000;
        host.takeEvents();
        host.breakHints.clear();  // the deal's
    }
    int cardsInPlay() const { return board.totalCards(); }
    bool clearSoundPlayed() {
        const Events events = host.takeEvents();
        return std::ranges::find(events, soundEvent(Sound::Clear)) != events.end();
    }
};

TEST_F(EndOfGame, NoLeavesAnEmptyTableAndTheScoreInTheHighScores) {
    engine.endClearedGame(std::nullopt);
    settle();
    EXPECT_EQ(cardsInPlay(), 0);
    EXPECT_EQ(engine.highScores.hiScore[0], 1000);
    EXPECT_EQ(engine.highScores.hiDate[0], host.calendar().localDateTime);
    EXPECT_EQ(host.highScoreSaves, 1);
    EXPECT_EQ(host.breakHints, (std::vector<int>{1, 0}));  // shown while the finale plays
    EXPECT_TRUE(clearSoundPlayed());
    EXPECT_EQ(board.startTime, 0.0);
}

TEST_F(EndOfGame, YesDealsANewGameAndQuietMeansNoClearSound) {
    settings.bWave = false;
    engine.endClearedGame(0);
    settle();
    engine.newGame();
    settle();
    EXPECT_EQ(cardsInPlay(), kDeckSize);
    EXPECT_EQ(board.score, 0);
    EXPECT_FALSE(clearSoundPlayed());
}

TEST_F(EndOfGame, APracticeGameNeverEntersTheHighScores) {
    engine.startPractice();
    engine.endClearedGame(2);
    settle();
    EXPECT_EQ(engine.highScores.hiScore[0], 0);
    EXPECT_EQ(host.highScoreSaves, 0);
    EXPECT_EQ(board.startTime, 0.0);  // the clock back to the time of day, as for any score left out
}

TEST_F(EndOfGame, AScoreThatDoesNotQualifyResetsTheClock) {
    engine.highScores.hiScore.fill(1'000'000);
    board.startTime = 0.25;
    engine.endClearedGame(std::nullopt);
    settle();
    EXPECT_EQ(board.startTime, 0.0);
    EXPECT_EQ(host.highScoreSaves, 0);
    EXPECT_EQ(board.score, 1000);
}

// The clock panel shows the time taken while a game is on the table, and the time of day once a
// game has ended without a high score.
TEST_F(EndOfGame, TheClockShowsTheTimeTakenOnlyDuringAGame) {
    using Clock = HeadlessHost::Clock;
    engine.highScores.hiScore.fill(1'000'000);
    host.setTimeOfDay(0.5);
    board.startTime = 0.25;
    engine.timerTick();
    EXPECT_EQ(host.clock, (Clock{0.25, false}));
    engine.endClearedGame(std::nullopt);
    settle();
    host.setTimeOfDay(0.75);
    engine.timerTick();
    EXPECT_EQ(host.clock, (Clock{0.75, true}));
}

// Closed while the finale plays, the game ends with the bonus added so far, in the high scores,
// and nothing more is drawn or added.
TEST_F(EndOfGame, AClosingWindowEndsTheGameWithTheBonusSoFar) {
    engine.endClearedGame(1);
    EXPECT_EQ(cardsInPlay(), 0);  // emptied at once, the finale still to play
    for (std::uint32_t now = host.tickCount(); board.score < 1600; now += 21)
        engine.player().advance(now);  // into the third month
    const std::int32_t score = board.score;
    engine.stop();
    EXPECT_FALSE(engine.animating());
    EXPECT_EQ(engine.highScores.hiScore[0], score);
    EXPECT_EQ(host.highScoreSaves, 1);
    settle();
    EXPECT_EQ(board.score, score);
}

TEST_F(EndOfGame, TheLastCardUpClearsTheTable) {
    // Every Game1 foundation full but one card short, which lies on a column.
    clearTable();
    for (int f = 0; f < 4; ++f) {
        for (int m = 0; m < kMonths; ++m) {
            if (f < 3 || m < kMonths - 1) board.push(kFirstFoundation + f, up(m, f));
        }
    }
    setPile(6, {up(11, 3)});
    click(6);  // a click sends it up
    const Events events = host.takeEvents();
    EXPECT_EQ(std::ranges::count_if(events, [](const auto& e) { return e.kind == EventKind::Clear; }), 1);
}

}  // namespace
}  // namespace mukur3::test

// The statistics: how results update a record, the stored text, and which games the engine counts.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/statistics.h"
#include "fixture.h"

namespace mukur3::test {
namespace {

GameResult win(std::int32_t score, std::uint32_t seconds) {
    return {{}, true, score, seconds};
}
GameResult loss(std::int32_t score = 0, std::uint32_t seconds = 0) {
    return {{}, false, score, seconds};
}

StatisticsRecord after(const std::vector<GameResult>& results) {
    StatisticsRecord record;
    for (const GameResult& r : results)
        record.add(r);
    return record;
}

TEST(StatisticsRecord, ResultsUpdateCountsStreaksBestAndFastest) {
    struct Case {
        const char* what;
        std::vector<GameResult> results;
        StatisticsRecord expected;
    };
    const Case cases[] = {
        {"nothing yet", {}, {}},
        {"one loss", {loss(300, 50)}, {1, 0, 0, 0, 0, std::nullopt, "L"}},
        {"one win", {win(1200, 95)}, {1, 1, 1, 1, 1200, 95, "W"}},
        // A loss's score and time count for neither best nor fastest, however good.
        {"a loss ends the streak",
         {win(500, 300), win(900, 200), loss(5000, 10), win(700, 250)},
         {4, 3, 1, 2, 900, 200, "WWLW"}},
        {"the longest streak stays after a loss",
         {win(1, 9), win(2, 8), win(3, 7), loss(), win(4, 6), win(5, 5)},
         {6, 5, 2, 3, 5, 5, "WWWLWW"}},
        {"a streak grows past the longest",
         {win(10, 60), loss(), win(20, 70), win(5, 40)},
         {4, 3, 2, 2, 20, 40, "WLWW"}},
        {"lost games only", {loss(), loss(), loss()}, {3, 0, 0, 0, 0, std::nullopt, "LLL"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(after(c.results), c.expected) << c.what;

    EXPECT_DOUBLE_EQ(after(cases[3].results).winPercent(), 75.0);
    EXPECT_DOUBLE_EQ(StatisticsRecord{}.winPercent(), 0.0);
}

TEST(StatisticsRecord, KeepsTheLastTwentyResults) {
    std::vector<GameResult> results(5, loss());
    results.insert(results.end(), 20, win(100, 60));
    const StatisticsRecord record = after(results);
    EXPECT_EQ(record.recent, std::string(20, 'W'));  // the five losses went out first
    EXPECT_EQ(record.played, 25u);
    EXPECT_EQ(record.currentStreak, 20u);
    EXPECT_EQ(after({loss(), win(1, 1)}).recent, "LW");  // oldest first
}

TEST(StatisticsRecord, AFullRecordCountsNoMore) {
    StatisticsRecord full{2147483647, 0, 0, 0, 0, std::nullopt, std::string(20, 'L')};
    const StatisticsRecord before = full;
    full.add(win(100, 60));
    EXPECT_EQ(full, before);
    EXPECT_EQ(parseRecord(recordText(full)), full);
}

TEST(StatisticsText, ReadsBackWhatItWrites) {
    const StatisticsRecord records[] = {
        {},
        after({loss()}),
        after({win(0, 0)}),  // a clear scored nothing within the second
        after({win(500, 300), win(900, 200), loss(5000, 10), win(700, 250)}),
        after(std::vector<GameResult>(30, win(2147483647, 86399))),
        after({win(1, 4294967295u)}),  // a time beyond the store's integers is cut to them
        {2147483647, 2147483647, 100, 2147483647, 2147483647, 4294967295u / 2, std::string(20, 'W')},
    };
    for (const StatisticsRecord& r : records) {
        const std::string text = recordText(r);
        EXPECT_EQ(parseRecord(text), r) << text;
    }
    EXPECT_EQ(recordText(records[0]), "0 0 0 0 0 - -");
    EXPECT_EQ(recordText(records[3]), "4 3 1 2 900 200 WWLW");
}

// Anything but a record add() could have made reads as nothing, never as a record half read.
TEST(StatisticsText, DamagedTextIsRefused) {
    const std::string damaged[] = {
        "",
        "garbage",
        "4 3 1 2 900 200",                              // a field short
        "4 3 1 2 900 200 WWLW 7",                       // one too many
        "4 3 1 2 900 2OO WWLW",                         // not a number
        "-4 3 1 2 900 200 WWLW",                        // negative
        "4 3 1 2 -900 200 WWLW",                        //
        "99999999999 3 1 2 900 200 WWLW",               // beyond the store's integers
        "3 4 1 2 900 200 WWLW",                         // more won than played
        "4 3 1 4 900 200 WWLW",                         // a streak longer than the wins
        "4 3 2 1 900 200 WWLW",                         // the current streak longer than the longest
        "4 3 1 2 900 - WWLW",                           // wins without a fastest clear
        "4 0 0 0 0 200 LLLL",                           // a fastest clear without a win
        "4 0 0 0 900 - LLLL",                           // a best score without a win
        "4 3 1 2 900 200 WWXW",                         // not a result
        "4 3 1 2 900 200 WWL",                          // fewer results than games, under twenty
        "4 3 1 2 900 200 WWLWW",                        // more results than games
        "25 21 21 21 900 200 " + std::string(21, 'W'),  // twenty-one kept
        "4 1 1 1 900 200 WWLW",                         // more wins kept than won
        "4 3 0 2 900 200 WWLW",                         // the last result a win, but no streak
        "5 3 2 2 900 200 WWWLL",                        // ends on a loss with a streak running
        "4 3 1 2 900 200 -",                            // games without results
    };
    for (const std::string& text : damaged)
        EXPECT_EQ(parseRecord(text), std::nullopt) << text;
    // Blanks around the fields do no harm: the store may keep them.
    EXPECT_EQ(parseRecord("  4 3  1 2 900 200 WWLW "),
              after({win(500, 300), win(900, 200), loss(), win(700, 250)}));
}

TEST(StatisticsKey, EveryKindLevelAndDrawModeHasARecordAndAName) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < kStatisticsRecords; ++i) {
        const StatisticsKey key = StatisticsKey::at(i);
        EXPECT_EQ(key.index(), i);
        names.insert(key.name());
    }
    EXPECT_EQ(names.size(), kStatisticsRecords);
    EXPECT_EQ((StatisticsKey{GameKind::Game1, 0, false}).name(), "Game1-A-1");
    EXPECT_EQ((StatisticsKey{GameKind::Game3, 6, true}).name(), "Game3-G-3");

    Settings s;
    s.GAME = 2;
    s.Level = 4;
    s.MEKURI = 1;
    EXPECT_EQ(StatisticsKey::of(s), (StatisticsKey{GameKind::Game3, 4, true}));
    s.GAME = 7;  // plays as Game1
    s.Level = 99;
    s.MEKURI = 2;
    EXPECT_EQ(StatisticsKey::of(s), (StatisticsKey{GameKind::Game1, 6, false}));
}

// Which games the engine hands to the host, and when.
class CountedGames : public EngineTest {
  protected:
    void SetUp() override {
        startKind(0);
        settings.bAnime = false;
        settings.Level = 2;
        host.setTimeOfDay(0.25);
        engine.newGame();
        settle();
    }
    // A move: a card turned from the stock.
    void move() {
        engine.clickStock();
        settle();
    }
    const std::vector<GameResult>& finished() const { return host.finishedGames; }
};

TEST_F(CountedGames, ADealLeftWithoutAMoveIsNoGame) {
    engine.newGame();
    settle();
    engine.SelectGameKind(1);
    engine.newGame();
    settle();
    engine.abandonGame();
    EXPECT_TRUE(finished().empty());
}

TEST_F(CountedGames, LeavingAGameCountsItLostOnce) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> leave;
    };
    const Case cases[] = {
        {"a new deal", [](Engine& e) { e.newGame(); }},
        {"the same deal again", [](Engine& e) { e.newGame(e.dealNumber); }},
        {"another kind", [](Engine& e) { e.SelectGameKind(2); }},
        {"quitting", [](Engine& e) { e.abandonGame(); }},
    };
    for (const Case& c : cases) {
        settings.GAME = 0;
        settings.Level = 2;
        engine.SelectGameKind(0);
        engine.newGame();
        settle();
        host.finishedGames.clear();
        move();
        move();
        const std::int32_t score = board.score;
        c.leave(engine);
        engine.abandonGame();  // nothing left to count
        ASSERT_EQ(finished().size(), 1u) << c.what;
        EXPECT_FALSE(finished()[0].cleared) << c.what;
        EXPECT_EQ(finished()[0].key, (StatisticsKey{GameKind::Game1, 2, false})) << c.what;
        EXPECT_EQ(finished()[0].score, score) << c.what;
    }
}

// The options dialog changes the settings before the deal that follows: the game counts where it
// was played.
TEST_F(CountedGames, AGameCountsUnderTheSettingsOfItsFirstMove) {
    settings.MEKURI = 1;  // switched before playing
    move();
    settings.MEKURI = 0;  // and back during the game
    settings.Level = 5;
    engine.SelectGameKind(2);
    ASSERT_EQ(finished().size(), 1u);
    EXPECT_EQ(finished()[0].key, (StatisticsKey{GameKind::Game1, 2, true}));
}

TEST_F(CountedGames, AClearCountsWonWithTheFinalScoreAndTheTimeToTheClear) {
    clearTable();
    for (int f = 0; f < 4; ++f) {
        for (int m = 0; m < kMonths; ++m) {
            if (f < 3 || m < kMonths - 1) board.push(kFirstFoundation + f, up(m, f));
        }
    }
    setPile(6, {up(11, 3)});
    board.startTime = 0.25;
    host.setTimeOfDay(0.25 + 125.4 / 86400);
    click(6);  // the last card up: the window would run the end of the game now
    ASSERT_TRUE(engine.kind().isCleared(board));
    board.score = 4321;
    engine.endClearedGame(std::nullopt);
    settle();
    engine.newGame();  // played again: the next deal counts nothing more
    settle();
    ASSERT_EQ(finished().size(), 1u);
    EXPECT_TRUE(finished()[0].cleared);
    EXPECT_EQ(finished()[0].score, 4321);
    EXPECT_EQ(finished()[0].seconds, 125u);
    EXPECT_EQ(finished()[0].key, (StatisticsKey{GameKind::Game1, 2, false}));
}

// The developer's Clear button plays the end of a game that is not cleared: a loss.
TEST_F(CountedGames, TheDevelopersClearOfAnUnclearedTableIsALoss) {
    move();
    engine.endClearedGame(3);
    settle();
    ASSERT_EQ(finished().size(), 1u);
    EXPECT_FALSE(finished()[0].cleared);
}

}  // namespace
}  // namespace mukur3::test

/*
 * Drives a Sim with scripts of text lines and checks the JSON lines it writes back: one line per
 * reporting command, an error line for each bad line while the run goes on, and a run status the
 * tests expect to be 1 when any line failed and 0 otherwise. runScript feeds a whole script to
 * runAll and splits what it wrote into lines. The settings tests instead call run one line at a
 * time and read the result back through the stored values' text. Each test builds its own Sim, so
 * no state carries between tests.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "sim.h"

namespace mukur3 {
namespace {

// The status runAll returned, and its output split at newlines with the newlines dropped.
struct SimRun {
    int status;
    std::vector<std::string> lines;
};

// A fresh Sim for every script. The lines are kept in output order, so a test indexes them by
// which reporting command wrote them.
SimRun runScript(const std::string& script) {
    Sim sim;
    std::istringstream in(script);
    std::ostringstream out;
    SimRun run;
    run.status = sim.runAll(in, out);
    std::istringstream split(out.str());
    for (std::string line; std::getline(split, line);)
        run.lines.push_back(line);
    return run;
}

TEST(Sim, BadLinesReportAnErrorAndTheRunGoesOn) {
    const SimRun run = runScript(
        "# a comment\n\nbogus\nset NOPE 1\nset Level x\nrect 34 -1 -1\ndrop 256 0 0 1 1\nkey F1\n"
        "input key Insert\ninput key Tab sideways\nview 1\nrand\n");
    // Of the twelve script lines, the comment and the blank line write nothing, the nine bad lines
    // write one error each and rand writes its value: ten lines.
    ASSERT_EQ(run.lines.size(), 10u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_TRUE(run.lines[i].starts_with("{\"error\": ")) << run.lines[i];
    EXPECT_TRUE(run.lines[9].starts_with("{\"rand\": "));
    EXPECT_EQ(run.status, 1);
    // A script with no bad line ends with status 0.
    EXPECT_EQ(runScript("rand\nstate\n").status, 0);
}

TEST(Sim, StartsLikeTheWindowWithAnEmptyTable) {
    // Each of the three commands writes exactly one line.
    const SimRun run = runScript("state\nevents\nlayout\n");
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(run.lines[0].starts_with("{\"piles\": [[], [], []"));
    EXPECT_NE(run.lines[0].find("\"foundationEnd\": 6, \"tableauEnd\": 13"), std::string::npos);
    EXPECT_EQ(run.lines[1], "{\"events\": [{\"undoEnabled\": false}]}");
    EXPECT_NE(run.lines[2].find("\"pointerHome\": [210,70], \"viewRect\": [0,0,0,0]"), std::string::npos)
        << run.lines[2];
}

TEST(Sim, ScriptsAGameThroughTheEngine) {
    // Game1 on the worked example's view: the start, the deal of calendar second 5 (its clear and its
    // gather each disable Undo), then the stock.
    const SimRun run = runScript(
        "view 552 406\nset bAnime 0\nclock 5\nnewgame\nevents\nstock\nevents\nundo\nevents\n"
        "set Level 6\nset MEKURI 1\npoints 10\nstate\nrect 0 -1 -1\nextent 6\n");
    // Of the fifteen commands, only the three events, state, rect and extent lines write anything,
    // giving six lines.
    ASSERT_EQ(run.lines.size(), 6u);
    EXPECT_EQ(run.lines[0],
              "{\"events\": [{\"undoEnabled\": false}, {\"undoEnabled\": false}, {\"undoEnabled\": false}, "
              "{\"sound\": 10002}, "
              "{\"sound\": 10002}, {\"sound\": 10002}, {\"sound\": 10002}, {\"sound\": 10002}, {\"sound\": "
              "10002}, {\"sound\": 10002}]}");
    // After the stock command, Undo becomes enabled and one sound is reported. The undo that
    // follows disables it again.
    EXPECT_EQ(run.lines[1], "{\"events\": [{\"undoEnabled\": true}, {\"sound\": 10001}]}");
    EXPECT_EQ(run.lines[2], "{\"events\": [{\"undoEnabled\": false}]}");
    EXPECT_NE(run.lines[3].find("\"score\": 14742"), std::string::npos) << run.lines[3];
    EXPECT_EQ(run.lines[4], "{\"rect\": [20,20,80,120]}");
    EXPECT_EQ(run.lines[5], "{\"rect\": [20,162,80,262]}");
    EXPECT_EQ(run.status, 0);
}

TEST(Sim, QueuedInputDrivesADrag) {
    // Column 6's only card is picked up, carried off and put back with Escape; then a real drop.
    const SimRun run = runScript(
        "view 552 406\nclock 11\nset bAnime 0\nnewgame\nevents\ninput move 300 300\ninput key Escape\n"
        "press 6 50 200\nevents\ndrop 1 0 0 552 406\n");
    // The newgame's events line is written but not checked here. Only the second events line and
    // the drop are checked.
    ASSERT_EQ(run.lines.size(), 3u);
    // Carrying the card off and putting it back with Escape shows up as the single beep event.
    EXPECT_EQ(run.lines[1], "{\"events\": [{\"beep\": 2}]}");
    EXPECT_EQ(run.lines[2], "{\"target\": 2}");  // a January card over the whole table: the first foundation
}

// `set` takes every stored value that lives in Settings, read by its format, within its range; the
// window and the high scores are not settings.
TEST(Sim, SetTakesEverySettingOfTheTableWithinItsRange) {
    // Each stored value is set to the highest value in its range, or to $FF for a colour, on a
    // fresh Sim.
    for (const StoredValue& value : kStoredValues) {
        const std::string name(value.name);
        const bool colour = value.format == TextFormat::Colour;
        const std::string highest = colour ? "$FF" : floatText(value.range.high);
        Sim sim;
        std::ostringstream out;
        const bool taken = sim.run("set " + name + " " + highest, out);
        // Values stored outside Settings are refused as unknown settings and write exactly one
        // error line.
        if (value.home() != StoredIn::Settings) {
            EXPECT_FALSE(taken) << name;
            EXPECT_EQ(out.str(), "{\"error\": \"unknown setting: " + name + "\"}\n");
            continue;
        }
        EXPECT_TRUE(taken) << name << ": " << out.str();
        // The colour $FF reads back as clRed, and a boolean reads back as 1 whatever its highest
        // value's text is.
        const std::string expected = colour ? "clRed" : value.format == TextFormat::Boolean ? "1" : highest;
        EXPECT_EQ(value.text(StoredState{sim.settings, {}, {}}), expected) << name;
    }
}

TEST(Sim, SetReadsNumbersLikeTheOtherCommandsAndRefusesOutOfRange) {
    struct Case {
        const char* line;
        const char* name;
        const char* text;  // the value's text afterwards, or the error
    };
    // Numbers take hex and a sign, so -0x10 is reported as -16. A nonzero boolean such as -5 is
    // stored as 1. Colour names are matched without regard to case and read back as clGreen. A
    // range error quotes the range and the value read, while 2147483648 fails before any range
    // check.
    const Case cases[] = {
        {"set Level 0x6", "Level", "6"},
        {"set bAnime 0", "bAnime", "0"},
        {"set bAnime -5", "bAnime", "1"},
        {"set BkColor 0x00123456", "BkColor", "0x00123456"},
        {"set BkColor clgreen", "BkColor", "clGreen"},
        {"set Level x", "Level", "{\"error\": \"bad value: x\"}"},
        {"set BkColor greenish", "BkColor", "{\"error\": \"bad value: greenish\"}"},
        {"set bWave", "bWave", "{\"error\": \"missing value\"}"},
        {"set Level 7", "Level", "{\"error\": \"Level out of range 0..6: 7\"}"},
        {"set Level -0x10", "Level", "{\"error\": \"Level out of range 0..6: -16\"}"},
        {"set GAME 255", "GAME", "{\"error\": \"GAME out of range 0..2: 255\"}"},
        {"set YAMA 255", "YAMA", "{\"error\": \"YAMA out of range 0..5: 255\"}"},
        {"set YAMA -1", "YAMA", "{\"error\": \"YAMA out of range 0..5: -1\"}"},
        {"set TableScale 100000", "TableScale", "{\"error\": \"TableScale out of range 0..300: 100000\"}"},
        {"set Language 200", "Language", "{\"error\": \"Language out of range 0..2: 200\"}"},
        {"set AnimeSpeed 3", "AnimeSpeed", "{\"error\": \"AnimeSpeed out of range 0..2: 3\"}"},
        {"set bWave 2147483648", "bWave", "{\"error\": \"value out of range: 2147483648\"}"},
    };
    for (const Case& c : cases) {
        Sim sim;
        const Settings before = sim.settings;
        std::ostringstream out;
        // run returns false on a refusal, and then its output is exactly the error line.
        if (sim.run(c.line, out)) {
            EXPECT_EQ(findStoredValue(c.name)->text(StoredState{sim.settings, {}, {}}), c.text) << c.line;
        } else {
            EXPECT_EQ(out.str(), std::string(c.text) + "\n") << c.line;
            EXPECT_EQ(findStoredValue(c.name)->text(StoredState{sim.settings, {}, {}}),
                      findStoredValue(c.name)->text(StoredState{before, {}, {}}))
                << c.line << ": a refused value leaves the setting as it was";
        }
    }
}

TEST(Sim, SolvesHintsAndDealsOnlyWinnableGamesWhenAsked) {
    // Game1 at level G: the clock's deal 1003 cannot be cleared; with winnable deals only, a later one is
    // dealt.
    const SimRun run = runScript(
        "set bAnime 0\nset Level 6\nclock 1003\nnewgame\ndeal\nsolve\nhint\nset bWinnable 1\nnewgame\ndeal\n"
        "hint 1\nhint\nsolve x\nkind 2\nsolve\n");
    // Eight of the fifteen commands write a line: the two deals, four solves or hints, the bad
    // solve x and the solve after kind 2.
    ASSERT_EQ(run.lines.size(), 8u);
    EXPECT_EQ(run.lines[0], "{\"deal\": 1003}");
    EXPECT_EQ(run.lines[1], "{\"verdict\": \"unwinnable\", \"line\": []}");
    EXPECT_EQ(run.lines[2], "{\"verdict\": \"unwinnable\", \"move\": null, \"guessed\": false}");
    EXPECT_NE(run.lines[3], "{\"deal\": 1003}");
    // hint 1 answers unknown with a guessed move, while the plain hint that follows finds the deal
    // winnable.
    EXPECT_TRUE(run.lines[4].starts_with("{\"verdict\": \"unknown\", \"move\": \"")) << run.lines[4];
    EXPECT_TRUE(run.lines[4].ends_with("\"guessed\": true}")) << run.lines[4];
    EXPECT_TRUE(run.lines[5].starts_with("{\"verdict\": \"winnable\", \"move\": \"")) << run.lines[5];
    EXPECT_TRUE(run.lines[6].starts_with("{\"error\": ")) << run.lines[6];
    // The empty table of a new kind is no position: an error, and the driver goes on.
    EXPECT_EQ(run.lines[7], "{\"error\": \"not a position of play: a card missing\"}");
    // The two error lines make the run's status 1.
    EXPECT_EQ(run.status, 1);
}

}  // namespace
}  // namespace mukur3

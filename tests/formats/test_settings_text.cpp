/*
 * Tests the settings text routines: reading integers, colours and floats from text and writing
 * them back, placing the window within screen free areas, the ten-place high-score table, and
 * loading each stored value. Each test builds a table of cases and compares each result with its
 * expected value. Window placement has one fallback rectangle, {347, 302, 585, 420}, used whenever
 * a stored position cannot be kept. High-score sort, insert and merge all move a score and its
 * date as a pair. A StoredValue is checked through two calls: load reports how its text was read,
 * and text shows what it then holds.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "engine/settings.h"
#include "formats/settings_text.h"

namespace mukur3 {
namespace {

// Leading spaces are skipped but trailing ones are not. "0x" or "0X" marks hexadecimal. Eight hex
// digits wrap into the signed 32-bit range, so "0xFFFFFFFF" is -1. A decimal beyond that range,
// such as "99999999999", gives nullopt rather than a clipped number, and so do "0x" with no digits
// and "1.5".
TEST(SettingsText, IntegersReadAsDecimalOrHexadecimal) {
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"  42", 42},
        {"0x1", 1},
        {"0X1f", 31},
        {"0xFFFFFFFF", -1},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"0x", std::nullopt},
        {"12 ", std::nullopt},
        {"99999999999", std::nullopt},
        {"0x1G", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.expected) << c.text;
}

// Names match without regard to case (clGreen and CLGREEN). "$", "x" and "0x" all mark
// hexadecimal, and a bare number like "255" is decimal.
TEST(SettingsText, ColoursByNameOrNumber) {
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"clGreen", 0x008000},
        {"CLGREEN", 0x008000},
        {"clNone", 0x1FFFFFFF},
        {"clBtnFace", 0x8000000F},
        {"clInfoBk", 0x80000018},
        {"0x00123456", 0x123456},
        {"$FF", 0xFF},
        {"x10", 0x10},
        {"255", 255},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(parseColour(text), colour) << text;
    // A name needs its "cl" prefix, so "green" fails, and "$" with no digits fails too.
    EXPECT_FALSE(parseColour("green"));
    EXPECT_FALSE(parseColour("$"));
    // A colour is written as its name when it has one, else as eight hexadecimal digits.
    for (const std::uint32_t colour : {0x008000u, 0x80000018u, 0x00123456u, 0x1FFFFFFFu, 0xFFFFFFu}) {
        EXPECT_EQ(parseColour(colourText(colour)), colour);
    }
    EXPECT_EQ(colourText(0x00123456), "0x00123456");
    // 0x0000FF has a name, so it is written as clRed. This is also why the BkColor case for "$FF"
    // below writes clRed.
    EXPECT_EQ(colourText(0x0000FF), "clRed");
}

// floatText writes whole numbers with no decimal point and keeps a fraction only when there is
// one.
TEST(SettingsText, FloatsInTheGeneralFormat) {
    EXPECT_EQ(floatText(1234), "1234");
    EXPECT_EQ(floatText(0), "0");
    EXPECT_EQ(floatText(-5), "-5");
    EXPECT_EQ(floatText(46000.5), "46000.5");
    EXPECT_EQ(parseFloat("1234.9"), 1234.9);
    EXPECT_EQ(parseFloat("-0.5"), -0.5);
    // Only a point separates the fraction, and "nan" is refused.
    EXPECT_FALSE(parseFloat("1,5"));
    EXPECT_FALSE(parseFloat("nan"));
    const double date = 46367.7291666667;
    // A date with a long fraction must read back equal to itself after being written.
    EXPECT_EQ(parseFloat(floatText(date)), date);
}

// On a 1280 by 1024 screen the fallback is centred: (1280 - 585) / 2 = 347.5 becomes 347, and
// (1024 - 420) / 2 = 302. A stored width of 584, one below 585, is refused. A maximised save, {-4,
// -4, 1288, 1032}, becomes {10, 10, 1260, 1004}, which is 1280 - 20 wide and 1024 - 20 high.
// Moving its top to 20 makes it fall back to centred.
TEST(SettingsText, WindowPlacement) {
    struct Case {
        WindowBounds stored, expected;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {347, 302, 585, 420}},          // a first run: centred
        {{100, 50, 700, 500}, {100, 50, 700, 500}},    // fits: as stored
        {{100, 50, 584, 500}, {347, 302, 585, 420}},   // narrower than the least size
        {{1000, 50, 700, 500}, {347, 302, 585, 420}},  // off the screen
        {{-4, -4, 1288, 1032}, {10, 10, 1260, 1004}},  // saved maximised
        {{-4, 20, 1288, 1032}, {347, 302, 585, 420}},
    };
    // The single free area here covers the whole screen, so only the size and the screen edges
    // decide.
    const WindowBounds wholeScreen[] = {{0, 0, 1280, 1024}};
    for (const Case& c : cases)
        EXPECT_EQ(placeWindow(c.stored, 1280, 1024, wholeScreen), c.expected) << c.stored.x;
}

// The top-left corner must lie in the free area of a screen that exists, or the window opens
// centred; sums near the limits of int must not wrap round onto the screen.
TEST(SettingsText, WindowPlacementKeepsTheTitleBarReachable) {
    // The kMax and kMin cases check that adding size to corner does not wrap round into a position
    // that looks valid.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const WindowBounds centred{347, 302, 585, 420};
    // The free area starts at y = 28, so a corner at y = 0 lies under the panel and is refused,
    // while y = 28 is kept. The monitor on the left spans x from -1024 to 0, so x = -900 lies on
    // it and x = -1100 does not.
    const std::vector<WindowBounds> panelOnTop = {{0, 28, 1280, 996}};
    const std::vector<WindowBounds> monitorOnTheLeft = {{0, 28, 1280, 996}, {-1024, 0, 1024, 768}};
    struct Case {
        const char* what;
        WindowBounds stored;
        std::vector<WindowBounds> freeAreas;
        WindowBounds expected;
    };
    // For "touching the right and bottom edges", 580 + 700 = 1280 and 524 + 500 = 1024: a window
    // that ends exactly at the free area's edge is still kept.
    const Case cases[] = {
        {"far up and left", {-5000, -3000, 700, 500}, panelOnTop, centred},
        {"on the monitor on the left", {-900, 100, 700, 500}, monitorOnTheLeft, {-900, 100, 700, 500}},
        {"on a monitor on the left that is gone", {-900, 100, 700, 500}, panelOnTop, centred},
        {"on a monitor on the right that is gone", {2000, 100, 700, 500}, monitorOnTheLeft, centred},
        {"under the panel", {0, 0, 700, 500}, panelOnTop, centred},
        {"just below the panel", {0, 28, 700, 500}, panelOnTop, {0, 28, 700, 500}},
        {"touching the right and bottom edges", {580, 524, 700, 500}, panelOnTop, {580, 524, 700, 500}},
        {"left of every screen", {-1100, 100, 700, 500}, monitorOnTheLeft, centred},
        {"saved maximised, the panel on top", {-4, -4, 1288, 1032}, panelOnTop, centred},
        {"corner at the largest int", {kMax, kMax, 700, 500}, panelOnTop, centred},
        {"size at the largest int", {100, 100, kMax, kMax}, panelOnTop, centred},
        {"corner at the smallest int", {kMin, kMin, 700, 500}, panelOnTop, centred},
        {"no screen at all", {100, 50, 700, 500}, {}, centred},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeWindow(c.stored, 1280, 1024, c.freeAreas), c.expected) << c.what;
}

// Scores sort in descending order and each date moves with its score. The two 9s, dated 2 and 3,
// stay in their order, and so do ten equal scores.
TEST(SettingsText, HighScoresSortWithTheirDates) {
    HighScores scores;
    scores.hiScore = {5, 9, 9, 0, 0, 0, 0, 0, 0, 0};
    scores.hiDate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    sortHighScores(scores);
    EXPECT_EQ(scores.hiScore, (std::array<std::int32_t, 10>{9, 9, 5, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scores.hiDate[0], 2);
    EXPECT_EQ(scores.hiDate[1], 3);
    EXPECT_EQ(scores.hiDate[2], 1);
    HighScores equal;
    equal.hiDate = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    sortHighScores(equal);  // ten equal scores keep their order
    EXPECT_EQ(equal.hiDate, (std::array<double, 10>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// A new score goes in below any equal scores. It enters only if it is greater than place 10, so a
// score equal to place 10 is refused. When it enters, every lower entry shifts down one place and
// the old place 10 drops out. For example, 800 ties with place 2 and lands in place 3, and 100,
// dated 9, falls off the end. insertHighScore returns whether the score was entered.
TEST(SettingsText, HighScoresTakeANewScoreBelowEqualOnes) {
    using Scores = std::array<std::int32_t, 10>;
    using Dates = std::array<double, 10>;
    const Scores descending = {900, 800, 700, 600, 500, 400, 300, 200, 100, 0};
    const Dates dated = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* what;
        Scores scores;
        Dates dates;
        std::int32_t score;
        bool entered;
        Scores expectedScores;
        Dates expectedDates;  // the new entry is dated 99
    };
    // A wiped table holds ten zeros, so 0 is not entered and 1 takes place 1. Negative scores
    // compare as signed: -2 goes above the run of -3s.
    const Case cases[] = {
        {"equal to place 2: goes to place 3",
         descending,
         dated,
         800,
         true,
         {900, 800, 800, 700, 600, 500, 400, 300, 200, 100},
         {1, 2, 99, 3, 4, 5, 6, 7, 8, 9}},
        {"above all: place 1",
         descending,
         dated,
         901,
         true,
         {901, 900, 800, 700, 600, 500, 400, 300, 200, 100},
         {99, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"just above place 10: replaces it",
         descending,
         dated,
         1,
         true,
         {900, 800, 700, 600, 500, 400, 300, 200, 100, 1},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 99}},
        {"equal to place 10", descending, dated, 0, false, descending, dated},
        {"below place 10",
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 5},
         dated,
         4,
         false,
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 5},
         dated},
        {"ten equal scores, the same again", Scores{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, dated, 7, false,
         Scores{7, 7, 7, 7, 7, 7, 7, 7, 7, 7}, dated},
        {"wiped table: 1 takes place 1",
         Scores{},
         Dates{},
         1,
         true,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {99, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"wiped table: 0 is not entered", Scores{}, Dates{}, 0, false, Scores{}, Dates{}},
        {"negative scores in the table",
         Scores{5, -3, -3, -3, -3, -3, -3, -3, -3, -3},
         dated,
         -2,
         true,
         {5, -2, -3, -3, -3, -3, -3, -3, -3, -3},
         {1, 99, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        // HighScores is aggregate-initialised with the scores first and the dates second.
        HighScores scores{c.scores, c.dates};
        EXPECT_EQ(insertHighScore(scores, c.score, 99), c.entered) << c.what;
        EXPECT_EQ(scores.hiScore, c.expectedScores) << c.what;
        EXPECT_EQ(scores.hiDate, c.expectedDates) << c.what;
    }
}

// Each stored value loads its text by its format and keeps it only within its range; what it holds
// afterwards is seen in the text it writes back.
TEST(SettingsText, StoredValuesLoadByTheirFormatWithinTheirRange) {
    // A nullopt text stands for a key that is missing. The expected value is the text the value
    // writes back after load.
    struct Case {
        const char* name;
        std::optional<std::string_view> text;
        Reading reading;
        const char* expected;
    };
    // In the BkColor case "0x100000000", nine hex digits do not fit in 32 bits, so it is
    // Unreadable, not OutOfRange. hiDate10 accepts -693593 through 2958465, and 2958466 is
    // refused.
    const Case cases[] = {
        {"GAME", "0x2", Reading::Read, "2"},
        {"SETCARD", std::nullopt, Reading::Missing, "1"},  // missing: the default
        {"POPUP", "lots", Reading::Unreadable, "2"},
        {"POPUP", "", Reading::Unreadable, "2"},
        // 8-bit values are judged before they keep their low byte: 257 is not 1.
        {"MEKURI", "257", Reading::OutOfRange, "0"},
        {"POPUP", "258", Reading::OutOfRange, "2"},
        {"YAMA", "5", Reading::Read, "5"},
        {"YAMA", "6", Reading::OutOfRange, "0"},
        {"YAMA", "-1", Reading::OutOfRange, "0"},
        {"SETCARD", "2", Reading::OutOfRange, "1"},
        {"GAME", "3", Reading::OutOfRange, "0"},
        {"Level", "6", Reading::Read, "6"},
        {"Level", "7", Reading::OutOfRange, "0"},
        {"Level", "2147483647", Reading::OutOfRange, "0"},
        {"Level", "-0x1", Reading::Unreadable, "0"},
        {"Level", "0xFFFFFFFF", Reading::OutOfRange, "0"},  // -1
        {"X", "-100000", Reading::Read, "-100000"},
        {"X", "-100001", Reading::OutOfRange, "0"},
        {"Y", "-2147483648", Reading::OutOfRange, "0"},
        {"W", "100000", Reading::Read, "100000"},
        {"W", "100001", Reading::OutOfRange, "0"},
        {"H", "-1", Reading::OutOfRange, "0"},
        {"H", " 420", Reading::Read, "420"},
        // Any integer is a boolean, true when not 0.
        {"bNoBack", "2", Reading::Read, "1"},
        {"bNoBack", "-2147483648", Reading::Read, "1"},
        {"bAnime", "x", Reading::Unreadable, "1"},
        {"bAnime", "99999999999", Reading::Unreadable, "1"},
        // Any 32-bit value is a colour.
        {"BkColor", "$FF", Reading::Read, "clRed"},
        {"BkColor", "8421376", Reading::Read, "clTeal"},
        {"BkColor", "-1", Reading::Read, "0xffffffff"},
        {"BkColor", "greenish", Reading::Unreadable, "clGreen"},
        {"BkColor", "0x100000000", Reading::Unreadable, "clGreen"},
        // A score drops its fraction, and the range applies to what is left.
        {"hiScore1", "1234.9", Reading::Read, "1234"},
        {"hiScore2", "-0.5", Reading::Read, "0"},
        {"hiScore2", "-1", Reading::OutOfRange, "0"},
        {"hiScore3", "2147483647.9", Reading::Read, "2147483647"},
        {"hiScore3", "2147483648", Reading::OutOfRange, "0"},
        {"hiScore3", "1e12", Reading::OutOfRange, "0"},
        {"hiScore4", "lots", Reading::Unreadable, "0"},
        {"hiDate10", "46000.25", Reading::Read, "46000.25"},
        {"hiDate10", "-693593", Reading::Read, "-693593"},
        {"hiDate10", "-693594", Reading::OutOfRange, "0"},
        {"hiDate10", "2958466", Reading::OutOfRange, "0"},
        {"hiDate10", "1e300", Reading::OutOfRange, "0"},
        {"hiDate10", "yesterday", Reading::Unreadable, "0"},
    };
    // Where the cases show it, a text that is refused leaves the same written value as a missing
    // key. For example, SETCARD writes 1 both when missing and after reading "2", and POPUP writes
    // 2 whether its text is unreadable or out of range.
    for (const Case& c : cases) {
        const StoredValue* value = findStoredValue(c.name);
        ASSERT_NE(value, nullptr) << c.name;
        // A fresh StoredState for each case keeps one load from affecting the next case's check.
        StoredState state;
        EXPECT_EQ(value->load(state, c.text), c.reading) << c.name << " " << c.text.value_or("(missing)");
        EXPECT_EQ(value->text(state), c.expected) << c.name << " " << c.text.value_or("(missing)");
    }
    // The high-score names stop at 10, so an eleventh name is not found.
    EXPECT_EQ(findStoredValue("hiScore11"), nullptr);
}

// Two tables of one settings file, as two running games hold them, merge into one: every entry of
// either, the same score and date once, the top ten as the sort orders them.
TEST(SettingsText, HighScoresMerge) {
    using Scores = std::array<std::int32_t, 10>;
    using Dates = std::array<double, 10>;
    // 46000.123456789012 is written as 46000.1234567890: read back, it is still the same entry.
    const double precise = 46000.123456789012;
    // Writing loses digits, so readBack differs from precise, and ASSERT_NE stops the test if it
    // does not. The merge case below then shows that the two still count as the same entry.
    const double readBack = *parseFloat(floatText(precise));
    ASSERT_NE(precise, readBack);
    // Tables given in braces are partial: places not listed are 0, for both scores and dates. The
    // expected scores and dates describe the whole merged table.
    struct Case {
        const char* what;
        HighScores stored, kept;
        Scores scores;
        Dates dates;
    };
    const Case cases[] = {
        {"each game entered one",
         {{900, 500, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
         {{700, 500, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
         {900, 700, 500, 0, 0, 0, 0, 0, 0, 0},
         {1, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"the same table", {{900, 500}, {1, 2}}, {{900, 500}, {1, 2}}, {900, 500}, {1, 2}},
        {"a date read back with 15 digits", {{900}, {readBack}}, {{900}, {precise}}, {900}, {readBack}},
        {"equal scores of other dates: the stored first",
         {{800, 800}, {1, 2}},
         {{800, 800, 800}, {1, 2, 3}},
         {800, 800, 800},
         {1, 2, 3}},
        {"more than ten: the lowest drop out",
         {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
         {{95, 85, 75, 65, 55, 45, 35, 25, 15, 5}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55},
         {1, 11, 2, 12, 3, 13, 4, 14, 5, 15}},
        {"a wiped table and a new score", {}, {{300}, {7}}, {300}, {7}},
        {"a score of 0 with a date goes before the empty places", {}, {{0, 0}, {0, 7}}, {}, {7}},
        {"two games' entries of equal score",
         {{50, 50, 40}, {1, 2, 3}},
         {{60, 50, 50}, {4, 1, 5}},
         {60, 50, 50, 50, 40},
         {4, 2, 1, 5, 3}},  // the selection sort moves 50 (1) behind 50 (2)
    };
    // The merge keeps each distinct score-and-date pair once, sorts the pairs, and keeps the top
    // ten. The last case shows the sort can reorder equal scores, so the expected dates follow its
    // order, not the order in the input.
    for (const Case& c : cases) {
        const HighScores merged = mergeHighScores(c.stored, c.kept);
        EXPECT_EQ(merged.hiScore, c.scores) << c.what;
        EXPECT_EQ(merged.hiDate, c.dates) << c.what;
    }
}

}  // namespace
}  // namespace mukur3

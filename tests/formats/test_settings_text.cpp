#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/settings.h"
#include "formats/settings_text.h"

namespace mukur3 {
namespace {

TEST(SettingsText, IntegersReadAsDecimalOrHexadecimal) {
    struct Case {
        std::optional<std::string_view> text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"12", 12},         {"-7", -7},          {"  42", 42}, {"0x1", 1},         {"0X1f", 31},
        {"0xFFFFFFFF", -1}, {"abc", 99},         {"", 99},     {std::nullopt, 99}, {"0x", 99},
        {"12 ", 99},        {"99999999999", 99}, {"0x1G", 99}, {"1.5", 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readInteger(c.text, 99), c.expected) << c.text.value_or("(missing)");
    EXPECT_TRUE(readBoolean("2", false));
    EXPECT_FALSE(readBoolean("0", true));
    EXPECT_TRUE(readBoolean("x", true));  // unreadable: the default
}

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
    EXPECT_FALSE(parseColour("green"));
    EXPECT_FALSE(parseColour("$"));
    // A colour is written as its name when it has one, else as eight hexadecimal digits.
    for (const std::uint32_t colour : {0x008000u, 0x80000018u, 0x00123456u, 0x1FFFFFFFu, 0xFFFFFFu}) {
        EXPECT_EQ(parseColour(colourText(colour)), colour);
    }
    EXPECT_EQ(colourText(0x00123456), "0x00123456");
    EXPECT_EQ(colourText(0x0000FF), "clRed");
}

TEST(SettingsText, FloatsInTheGeneralFormat) {
    EXPECT_EQ(floatText(1234), "1234");
    EXPECT_EQ(floatText(0), "0");
    EXPECT_EQ(floatText(-5), "-5");
    EXPECT_EQ(floatText(46000.5), "46000.5");
    EXPECT_EQ(parseFloat("1234.9"), 1234.9);
    EXPECT_EQ(parseFloat("-0.5"), -0.5);
    EXPECT_FALSE(parseFloat("1,5"));
    EXPECT_FALSE(parseFloat("nan"));
    const double date = 46367.7291666667;
    EXPECT_EQ(parseFloat(floatText(date)), date);
}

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
    const WindowBounds wholeScreen[] = {{0, 0, 1280, 1024}};
    for (const Case& c : cases)
        EXPECT_EQ(placeWindow(c.stored, 1280, 1024, wholeScreen), c.expected) << c.stored.x;
}

// The top-left corner must lie in the free area of a screen that exists, or the window opens
// centred; sums near the limits of int must not wrap round onto the screen.
TEST(SettingsText, WindowPlacementKeepsTheTitleBarReachable) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const WindowBounds centred{347, 302, 585, 420};
    const std::vector<WindowBounds> panelOnTop = {{0, 28, 1280, 996}};
    const std::vector<WindowBounds> monitorOnTheLeft = {{0, 28, 1280, 996}, {-1024, 0, 1024, 768}};
    struct Case {
        const char* what;
        WindowBounds stored;
        std::vector<WindowBounds> freeAreas;
        WindowBounds expected;
    };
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
        HighScores scores{c.scores, c.dates};
        EXPECT_EQ(insertHighScore(scores, c.score, 99), c.entered) << c.what;
        EXPECT_EQ(scores.hiScore, c.expectedScores) << c.what;
        EXPECT_EQ(scores.hiDate, c.expectedDates) << c.what;
    }
}

// Each stored value reads its text by its format; what it reads is seen in the text it writes back.
TEST(SettingsText, StoredValuesReadByTheirFormat) {
    struct Case {
        const char* name;
        std::optional<std::string_view> text;
        const char* expected;
        bool readable;
    };
    const Case cases[] = {
        {"POPUP", "257", "1", true},  // the low byte
        {"YAMA", "-1", "255", true},
        {"GAME", "0x2", "2", true},
        {"SETCARD", std::nullopt, "1", true},  // missing: the default
        {"POPUP", "lots", "2", true},          // unreadable integers quietly take the default
        {"Level", "-0x1", "0", true},
        {"Level", "0xFFFFFFFF", "-1", true},
        {"H", " 420", "420", true},
        {"bNoBack", "2", "1", true},
        {"bAnime", "x", "1", true},
        {"BkColor", "$FF", "clRed", true},
        {"BkColor", "8421376", "clTeal", true},
        {"BkColor", "greenish", "clGreen", false},
        {"hiScore1", "1234.9", "1234", true},  // a score drops its fraction
        {"hiScore2", "-0.5", "0", true},
        {"hiScore3", "1e12", "2147483647", true},
        {"hiScore4", "lots", "0", false},
        {"hiDate10", "46000.25", "46000.25", true},
        {"hiDate10", "yesterday", "0", false},
    };
    for (const Case& c : cases) {
        const StoredValue* value = findStoredValue(c.name);
        ASSERT_NE(value, nullptr) << c.name;
        StoredState state;
        EXPECT_EQ(value->read(state, c.text), c.readable) << c.name << " " << c.text.value_or("(missing)");
        EXPECT_EQ(value->text(state), c.expected) << c.name << " " << c.text.value_or("(missing)");
    }
    EXPECT_EQ(findStoredValue("hiScore11"), nullptr);
}

}  // namespace
}  // namespace mukur3

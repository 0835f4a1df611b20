#include <gtest/gtest.h>

#include "shell/window_sizing.h"

namespace mukur3 {
namespace {

// Only the offered percentages are fixed scales; any other stored value fits the table.
TEST(WindowSizing, FixedScalesAndTheFittedOne) {
    EXPECT_EQ(fixedScale(150), 1.5);
    for (int other : {0, 1, 99, 250, 301, -100})
        EXPECT_EQ(fixedScale(other), std::nullopt) << other;
    const struct {
        Extent view;
        double scale;
    } fitted[] = {
        {{580, 330}, 1.0},   {{400, 200}, 1.0},   // never below 1
        {{1160, 660}, 2.0},  {{1160, 400}, 1.2},  // the tighter side counts
        {{1000, 1000}, 1.7},                      // 1.724…, in steps of 5%
        {{1920, 1000}, 3.0},                      // 3.03…
    };
    for (const auto& c : fitted) {
        EXPECT_DOUBLE_EQ(tableScale(0, c.view), c.scale) << c.view.width << "x" << c.view.height;
        EXPECT_DOUBLE_EQ(tableScale(77, c.view), c.scale);
    }
    EXPECT_DOUBLE_EQ(tableScale(200, {580, 330}), 2.0);
}

// The window's limits: fitted, none above the smallest window; at a fixed scale, the table as in the
// smallest window and at most the largest table, both with the bars, the smallest never beyond the
// screen.
TEST(WindowSizing, SizeLimitsFollowTheScaleAndTheScreen) {
    const Extent frame{10, 30};
    const Extent chrome{0, 80};
    const struct {
        const char* what;
        int percent;
        std::optional<Extent> screen;
        SizeLimits limits;
    } cases[] = {
        {"fitted", 0, Extent{1920, 1080}, {{575, 390}, std::nullopt}},
        {"100%", 100, Extent{1920, 1080}, {{580, 410}, Extent{900, 820}}},
        {"200%", 200, Extent{1920, 1080}, {{1160, 740}, Extent{1800, 1560}}},
        {"300% on a small screen", 300, Extent{1366, 738}, {{1356, 708}, Extent{2700, 2300}}},
        {"150% on no known screen", 150, std::nullopt, {{870, 575}, Extent{1350, 1190}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizeLimits(c.percent, frame, chrome, c.screen), c.limits) << c.what;
}

// The View menu offers a scale only when its smallest window fits the screen.
TEST(WindowSizing, ScalesOfferedFitTheScreen) {
    const Extent frame{10, 30};
    const Extent chrome{0, 80};
    const Extent fullHd{1920, 1080};
    for (int percent : {0, 100, 150, 200, 300}) {
        EXPECT_EQ(scaleFits(percent, frame, chrome, fullHd), percent != 300) << percent;
        EXPECT_TRUE(scaleFits(percent, frame, chrome, std::nullopt)) << percent;  // nothing known
    }
    EXPECT_TRUE(scaleFits(300, frame, chrome, Extent{1750, 1100}));
}

}  // namespace
}  // namespace mukur3

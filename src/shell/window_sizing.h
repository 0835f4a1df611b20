// How large the window and its table are: the table's scale and the window's size limits, as plain
// arithmetic on sizes in the screen's device-independent pixels, tested without a window.
#pragma once

#include <array>
#include <optional>

namespace mukur3 {

struct Extent {
    int width = 0;
    int height = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

// The scales the View menu offers, in percent; 0 fits the table to the window.
inline constexpr std::array kTableScales{0, 100, 150, 200, 300};

// The fixed scale a stored percentage names; any other value fits the table to the window.
std::optional<double> fixedScale(int percent);

// View points per table unit for a view of `view`: the fixed scale, or the largest at which the
// table as laid out in the smallest window fits, in steps of 5% and never below 1.
double tableScale(int percent, Extent view);

// The window's inside at its smallest and, at a fixed scale, its largest. `frame` is what the window
// manager adds around the inside, `chrome` the menu, tool and status bars, `screen` the screen's free
// area where known.
struct SizeLimits {
    Extent smallest;
    std::optional<Extent> largest;  // none: as large as the player likes
    friend bool operator==(const SizeLimits&, const SizeLimits&) = default;
};
SizeLimits sizeLimits(int percent, Extent frame, Extent chrome, std::optional<Extent> screen);

// Whether the View menu may offer a scale: its smallest window fits the screen's free area (where
// known) with the frame and the bars around it.
bool scaleFits(int percent, Extent frame, Extent chrome, std::optional<Extent> screen);

}  // namespace mukur3

#include "shell/window_sizing.h"

#include <algorithm>
#include <cmath>

namespace mukur3 {

namespace {

// The table as laid out in the smallest window: fitted to the window, at least this much shows.
constexpr Extent kFitTable{580, 330};
// The most of the table a window at a fixed scale shows.
constexpr Extent kLargestTable{900, 740};
// The smallest window of all, frame included.
constexpr Extent kSmallestWindow{585, 420};

Extent scaled(Extent size, double scale) {
    return {static_cast<int>(std::ceil(size.width * scale)),
            static_cast<int>(std::ceil(size.height * scale))};
}

Extent plus(Extent a, Extent b) {
    return {a.width + b.width, a.height + b.height};
}

Extent minus(Extent a, Extent b) {
    return {a.width - b.width, a.height - b.height};
}

}  // namespace

std::optional<double> fixedScale(int percent) {
    if (percent == 0 || std::ranges::find(kTableScales, percent) == kTableScales.end()) return std::nullopt;
    return percent / 100.0;
}

double tableScale(int percent, Extent view) {
    if (const std::optional<double> fixed = fixedScale(percent)) return *fixed;
    // Steps of 5%, so that a card is whole pixels wide and high.
    const double fit = std::min(view.width / double(kFitTable.width), view.height / double(kFitTable.height));
    return std::max(1.0, std::floor(fit * 20.0) / 20.0);
}

SizeLimits sizeLimits(int percent, Extent frame, Extent chrome, std::optional<Extent> screen) {
    const std::optional<double> fixed = fixedScale(percent);
    // At a fixed scale the smallest window shows the table laid out as in the smallest window at
    // 100%, unless the screen is smaller.
    Extent smallest = minus(kSmallestWindow, frame);
    if (!fixed) return {smallest, std::nullopt};
    const Extent table = plus(chrome, scaled(kFitTable, *fixed));
    smallest = {std::max(smallest.width, table.width), std::max(smallest.height, table.height)};
    if (screen) {
        const Extent room = minus(*screen, frame);
        smallest = {std::min(smallest.width, room.width), std::min(smallest.height, room.height)};
    }
    return {smallest, plus(chrome, scaled(kLargestTable, *fixed))};
}

bool scaleFits(int percent, Extent frame, Extent chrome, std::optional<Extent> screen) {
    if (percent == 0 || !screen) return true;
    const Extent room = minus(minus(*screen, frame), chrome);
    if (room.width <= 0 || room.height <= 0) return true;  // nothing known to fit in
    const Extent smallest = scaled(kFitTable, percent / 100.0);
    return smallest.width <= room.width && smallest.height <= room.height;
}

}  // namespace mukur3

/*
 * Looks up the painter for a zero-based month, 0 for January through 11 for December, and passes
 * card k through unchanged.
 */
#include "cards.h"

namespace artgen {

void paintCard(Canvas& card, int month, int k) {
    using Painter = void (*)(Canvas&, int);
    static constexpr Painter kMonths[12] = {
        paintJanuary, paintFebruary, paintMarch,     paintApril,   paintMay,      paintJune,
        paintJuly,    paintAugust,   paintSeptember, paintOctober, paintNovember, paintDecember,
    };
    kMonths[month](card, k);
}

}  // namespace artgen

// April to June: wisteria, iris and peony.
#include <QPainterPath>
#include <QPointF>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "cards.h"

namespace artgen {
namespace {

QPainterPath curve(QPointF from, QPointF c1, QPointF c2, QPointF to) {
    QPainterPath p(from);
    p.cubicTo(c1, c2, to);
    return p;
}

// A pointed leaf or petal from `base` to `tip`, `width` at its widest, bowed sideways by `bend`.
QPainterPath lobe(QPointF base, QPointF tip, double width, double bend) {
    const QPointF d = tip - base;
    const double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    const QPointF mid = base + d * 0.5 + n * bend;
    QPainterPath p(base);
    p.quadTo(mid + n * width, tip);
    p.quadTo(mid - n * width, base);
    p.closeSubpath();
    return p;
}

// The unit vector at `angle` radians (y down). A short series rather than std::cos and std::sin,
// whose last bit may differ between machines' maths libraries and flip a pixel of the sheet.
QPointF turn(double angle) {
    const double x = angle - 2 * std::numbers::pi * std::round(angle / (2 * std::numbers::pi));
    const auto series = [x](double term, int first) {
        double sum = term;
        for (int n = first; n < first + 40; n += 2) {
            term *= -x * x / (n * (n + 1));
            sum += term;
        }
        return sum;
    };
    return {series(1.0, 1), series(x, 2)};
}

}  // namespace

// ---- April: wisteria -------------------------------------------------------------------------

namespace {

// A hanging raceme: a long cone of small florets, widest under the vine and narrowing to a point,
// swaying a little as it falls. Open flowers are purple with pink lips and dark undersides, shaded
// on the left; the buds at the tip are pink.
void raceme(Canvas& card, int x, int y, int length, int width, int sway) {
    card.rect(x, y - 4, 1, 4, Black);
    const int most = width / 2;
    for (int r = 0; r < length; ++r) {
        int half = (most * (length - r) + length / 2) / length;
        if (r % 4 == 3 && half > 2) --half;
        const int cx = x + (sway * r * r) / (length * length);
        const bool bud = r >= length - 6;
        const int shift = (r / 2) % 2;
        for (int dx = -half; dx <= half; ++dx) {
            const int u = (dx + shift + 30) % 3;
            Colour c = Purple;
            if (bud) {
                c = (u == 1) == (r % 2 == 0) ? Fuchsia : Purple;
            } else if (r % 2 == 0) {
                c = u == 1 ? Fuchsia : Purple;
                if (u == 1 && (dx + r / 2 + 30) % 3 == 0) c = White;
            } else {
                c = u == 2 ? Navy : Purple;
            }
            if (!bud && dx == -half) c = Navy;
            card.pixel(cx + dx, y + r, c);
        }
    }
}

// A pinnate wisteria leaf hanging from the vine: leaflets paired down an olive stalk.
void leafSpray(Canvas& card, int x, int y, int dir) {
    drawPixelMap(card, dir > 0 ? x : x - 10, y,
                 {
                     "OO.........",
                     "..O........",
                     ".GGO.GG....",
                     "GGGGOGGG...",
                     ".GG..O.....",
                     "..GGG.O.GG.",
                     ".GGGG.OGGGG",
                     "..GG...O...",
                     "....GGGO.GG",
                     "...GGGG.OGG",
                     "....GG..O..",
                     "......GGGO.",
                     ".......GGG.",
                     "........G..",
                 },
                 paletteLetter, {.mirror = dir < 0});
}

// The thick vine the racemes hang from, across the top of the card.
void wisteriaVine(Canvas& card, bool fromLeft) {
    const auto fx = [fromLeft](double x) { return fromLeft ? x : 60.0 - x; };
    card.strokePath(curve({fx(-2), 8}, {fx(15), 12}, {fx(40), 5}, {fx(62), 9}), Black, 3);
    card.strokePath(curve({fx(-2), 3}, {fx(8), 2}, {fx(16), 5}, {fx(24), 8}), Black, 1);
}

struct Raceme {
    int x, y, length, width, sway;
};

void wisteria(Canvas& card, bool fromLeft, std::initializer_list<Raceme> racemes) {
    wisteriaVine(card, fromLeft);
    for (const Raceme& r : racemes)
        raceme(card, r.x, r.y, r.length, r.width, r.sway);
}

// The cuckoo flies left across the moon: a dark bird, far wing raised, near wing swept down, its
// long tail streaming behind, barred pale underneath.
void cuckoo(Canvas& card, int x, int y) {
    // clang-format off
    drawPixelMap(card, x, y, {
        "......................KKK.......",
        ".....................KKgK.......",
        "....................KKgKK.......",
        "...................KKgKKK.......",
        "..................KKgKKK........",
        ".................KKgKKKK........",
        "................KKgKKKK.........",
        "..............KKKgKKKK..........",
        "....KKK.....KKKKKKKKK...........",
        "..KKKKKK..KKKKKKKKK.............",
        ".KKYKKKKKKKKKKKKKKKKK...........",
        "YRKKKKKKKKKKKKKKKKKKKKKK........",
        "..YKKKKKKKKKKKKKKKKKKKKKKKKK....",
        "....KKSKSKSKKKKKKKKKKKKKKKKKKKK.",
        ".....KKSKSKSKKKKKK...KKKKKKKKKKK",
        "......KKKKKKKKKKKK......KKKKKK..",
        "........KKKKgKKKKK..............",
        ".........KKKKgKKKKK.............",
        "..........KKKKgKKKKK............",
        "...........KKKKgKKKK............",
        "............KKKKgKKK............",
        ".............KKKKgKK............",
        "..............KKKKK.............",
        "...............KKK..............",
    }, paletteLetter);
    // clang-format on
}

// The vine's twisting stem rising from the ground and curling at its end, `top`.
void tendril(Canvas& card, bool right, int top) {
    const double scale = (102.0 - top) / 38.0;
    const auto at = [right, scale](double x, double y) {
        return QPointF(right ? x : 60.0 - x, 102.0 - (102.0 - y) * scale);
    };
    card.strokePath(curve(at(46, 102), at(30, 94), at(56, 84), at(44, 76)), Black, 3);
    card.strokePath(curve(at(44, 76), at(36, 70), at(40, 64), at(46, 68)), Black, 2);
    card.strokePath(curve(at(42, 90), at(50, 88), at(54, 94), at(50, 97)), Black, 1);
    const QPointF leaf = at(40, 80);
    leafSpray(card, static_cast<int>(leaf.x()), static_cast<int>(leaf.y()), right ? -1 : 1);
}

}  // namespace

void paintApril(Canvas& card, int k) {
    card.fill(White);
    switch (k) {
        case 0:
            // Red crescent below the flowers, carved from a disc, and the bird across it.
            card.ellipse(18, 54, 36, 36, Red);
            card.ellipse(24, 48, 34, 34, White);
            wisteria(card, true,
                     {{7, 12, 28, 10, 1},
                      {18, 12, 40, 10, 2},
                      {30, 12, 30, 10, 1},
                      {41, 12, 36, 10, -1},
                      {52, 12, 22, 8, 0}});
            leafSpray(card, 11, 12, 1);
            leafSpray(card, 45, 7, 1);
            cuckoo(card, 13, 61);
            break;
        case 1:
            wisteria(card, false,
                     {{6, 12, 44, 10, 1},
                      {16, 12, 58, 10, 2},
                      {33, 12, 58, 10, 2},
                      {46, 12, 50, 10, -1},
                      {54, 12, 30, 6, 0}});
            leafSpray(card, 32, 10, 1);
            tendril(card, false, 74);
            drawRibbon(card, 26, 16, Red, false);
            break;
        case 2:
            wisteria(card, true,
                     {{7, 12, 40, 10, 1},
                      {18, 12, 46, 10, 1},
                      {29, 12, 36, 10, 1},
                      {40, 12, 62, 10, -1},
                      {51, 12, 44, 10, 0}});
            leafSpray(card, 14, 11, 1);
            leafSpray(card, 42, 6, 1);
            tendril(card, false, 64);
            break;
        default:
            wisteria(card, false,
                     {{8, 12, 46, 10, 1},
                      {19, 12, 62, 10, -1},
                      {30, 12, 50, 10, 1},
                      {41, 12, 44, 10, -2},
                      {52, 12, 32, 10, 0}});
            leafSpray(card, 18, 8, -1);
            leafSpray(card, 36, 7, 1);
            tendril(card, true, 64);
            break;
    }
}

// ---- May: iris -------------------------------------------------------------------------------

namespace {

// A sword leaf rising from the bottom edge to a point at (x + lean, top), outlined in black;
// `bend` bows it sideways.
void irisLeaf(Canvas& card, int x, int top, int lean, int width, int bend = 0) {
    const QPointF base(x + width / 2.0, 104.0);
    const QPointF tip(x + lean + width / 2.0, top);
    const QPainterPath p = lobe(base, tip, width * 0.75, lean * 0.4 + bend);
    card.path(p, Green);
    card.strokePath(p, Black, 1);
}

// A clump of leaves fanning up from the ground without crossing; `seed` varies their heights.
void irisClump(Canvas& card, int x, int top, int seed) {
    static constexpr int kHeights[] = {16, 2, 8, 0, 20, 6};
    const int leaves[][3] = {
        // x offset, lean, bend
        {-9, -9, -3},
        {-4, -4, -1},
        {1, 1, 1},
        {6, 7, 3},
    };
    int i = seed;
    for (const auto& l : leaves)
        irisLeaf(card, x + l[0] - 3, top + kHeights[i++ % 6], l[1], 7, l[2]);
}

// A kakitsubata flower on its stem: three standards rising, the two broad falls arching out and
// drooping, each fall with its white and yellow signal.
void irisFlower(Canvas& card, int cx, int cy) {
    card.rect(cx, cy + 10, 2, 94 - cy, Green);
    drawPixelMap(card, cx - 10, cy,
                 {
                     "..........N..........",
                     ".........NPN.........",
                     "....N....NPN....N....",
                     "...NPN..NPFPN..NPN...",
                     "...NPPN.NPFPN.NPPN...",
                     "....NPPNNPFPNNPPN....",
                     ".....NPPNPPPNPPN.....",
                     "..NNNNNPPNPNPPNNNNN..",
                     ".NPPPPPNPPNPPNPPPPPN.",
                     "NPPPPPPPNPPPNPPPPPPPN",
                     "NPPWWWWPPPNPPPWWWWPPN",
                     "NPPPPYWWPPPPPWWYPPPPN",
                     ".NPPPPPPPPGPPPPPPPPN.",
                     "..NPPPPPPNGNPPPPPPN..",
                     "...NPPPPN.G.NPPPPN...",
                     "....NPPN..G..NPPN....",
                     ".....NN...G...NN.....",
                 },
                 paletteLetter);
}

// A bud: a furled purple spike on its stem.
void irisBud(Canvas& card, int cx, int cy) {
    card.rect(cx, cy + 8, 2, 96 - cy, Green);
    drawPixelMap(card, cx - 2, cy,
                 {"..N..", ".NPN.", ".NPN.", "NPFPN", "NPFPN", "NPPPN", ".NPN.", ".GNG.", "GG.GG"},
                 paletteLetter);
}

// One span of the zig-zag bridge: boards laid lengthwise from (x0, y0) to (x1, y1), seen from
// above, black-edged, on posts at both ends.
void bridgeSpan(Canvas& card, int x0, int y0, int x1, int y1, int width) {
    for (int px : {x0 + 2, x1 - 3}) {
        const int py = y0 + ((y1 - y0) * (px - x0)) / (x1 - x0);
        card.rect(px, py + width, 3, 8, Black);
    }
    // The boards' edge in shadow under the walking surface.
    card.polygon({{x0, y0 + width - 1}, {x1, y1 + width - 1}, {x1, y1 + width + 2}, {x0, y0 + width + 2}},
                 Black);
    card.polygon(
        {{x0 + 1, y0 + width}, {x1 - 1, y1 + width}, {x1 - 1, y1 + width + 1}, {x0 + 1, y0 + width + 1}},
        Maroon);
    card.polygon({{x0, y0}, {x1, y1}, {x1, y1 + width}, {x0, y0 + width}}, Black);
    card.polygon({{x0 + 1, y0 + 1}, {x1 - 1, y1 + 1}, {x1 - 1, y1 + width - 1}, {x0 + 1, y0 + width - 1}},
                 Olive);
    for (int b = 1; b < width - 1; b += 4)
        card.line(x0 + 1, y0 + b, x1 - 1, y1 + b, Yellow);
    for (int b = 4; b < width - 1; b += 4)
        card.line(x0 + 1, y0 + b, x1 - 1, y1 + b, Black);
}

}  // namespace

void paintMay(Canvas& card, int k) {
    card.fill(White);
    switch (k) {
        case 0:
            // Two spans of the bridge meet at a post, the second set off from the first.
            irisClump(card, 14, 36, 0);
            irisClump(card, 46, 30, 2);
            irisFlower(card, 15, 12);
            irisFlower(card, 43, 6);
            bridgeSpan(card, -2, 56, 34, 72, 11);
            bridgeSpan(card, 27, 76, 62, 60, 11);
            irisLeaf(card, 6, 68, 4, 6);
            irisLeaf(card, 44, 80, 6, 6);
            irisLeaf(card, 24, 86, -4, 6);
            break;
        case 1:
            irisClump(card, 14, 30, 1);
            irisClump(card, 46, 44, 3);
            irisFlower(card, 14, 14);
            irisFlower(card, 44, 36);
            drawRibbon(card, 22, 20, Red, false);
            break;
        case 2:
            irisClump(card, 18, 30, 4);
            irisClump(card, 44, 40, 0);
            irisFlower(card, 20, 10);
            irisBud(card, 50, 22);
            irisFlower(card, 38, 38);
            break;
        default:
            irisClump(card, 14, 42, 2);
            irisClump(card, 38, 28, 1);
            irisFlower(card, 14, 28);
            irisFlower(card, 36, 8);
            irisBud(card, 50, 44);
            break;
    }
}

// ---- June: peony -----------------------------------------------------------------------------

namespace {

// One rounded petal: red with a maroon rim so that overlapping petals stay apart, and a pink lip
// where the light catches its edge.
void petal(Canvas& card, int x, int y, int w, int h) {
    card.ellipse(x, y, w, h, Maroon);
    card.ellipse(x + 1, y + 1, w - 2, h - 2, Red);
    card.line(x + w / 4, y + 2, x + (w * 3) / 4 - 1, y + 2, Fuchsia);
}

// A full peony in three-quarter view: a ring of broad outer petals, a smaller inner ring, the
// golden stamens, and the front petals folding over them. Petals are placed round an ellipse,
// flattened because the flower is seen from the side.
void peony(Canvas& card, int cx, int cy, int r) {
    const auto ring = [&](std::initializer_list<int> angles, double dist, double w, double h) {
        for (int deg : angles) {
            const QPointF u = turn(deg * std::numbers::pi / 180.0);
            const int px = static_cast<int>(std::lround(cx + u.x() * dist * r - w * r / 2));
            const int py = static_cast<int>(std::lround(cy - u.y() * dist * r * 0.8 - h * r / 2));
            petal(card, px, py, static_cast<int>(w * r), static_cast<int>(h * r));
        }
    };
    ring({45, 135}, 0.7, 0.9, 0.8);
    ring({70, 110}, 0.62, 0.9, 0.85);
    ring({0, 180, 20, 160}, 0.7, 0.9, 0.85);
    ring({120, 60, 90}, 0.3, 0.7, 0.6);
    const int sw = r;
    card.ellipse(cx - sw / 2, cy - r / 4, sw, r / 2, Maroon);
    card.ellipse(cx - sw / 2 + 1, cy - r / 4 + 1, sw - 2, r / 2 - 2, Yellow);
    for (int i = 1; i < sw - 2; i += 2)
        card.pixel(cx - sw / 2 + i, cy - r / 4 + 1 + (i / 2) % 2, Olive);
    ring({200, 340}, 0.62, 0.9, 0.75);
    ring({270}, 0.5, 1.1, 0.8);
}

// A small closed bud with its green sepals.
void peonyBud(Canvas& card, int x, int y) {
    card.ellipse(x, y, 9, 10, Maroon);
    card.ellipse(x + 1, y + 1, 7, 8, Red);
    card.pixel(x + 3, y + 2, Fuchsia);
    card.polygon({{x - 1, y + 5}, {x + 4, y + 10}, {x + 9, y + 5}, {x + 6, y + 12}, {x + 3, y + 12}}, Green);
}

// A peony leaf on its stalk: three broad pointed leaflets, green with black edges and veins.
void peonyLeaf(Canvas& card, double x, double y, double angle, double size) {
    const QPointF base(x, y);
    for (double a : {-0.7, 0.7, 0.0}) {
        const double t = angle + a;
        const double len = a == 0.0 ? size : size * 0.8;
        const QPointF tip = base + turn(t) * len;
        const QPainterPath p = lobe(base, tip, len * 0.42, a * 1.5);
        card.path(p, Green);
        card.strokePath(p, Black, 1);
        card.strokePath(
            curve(base, base + (tip - base) * 0.3, base + (tip - base) * 0.6, base + (tip - base) * 0.8),
            Black, 1);
    }
}

// A butterfly seen from above, wings spread: blue forewings with white spots, yellow hindwings,
// black veins and edges.
void butterflyOpen(Canvas& card, int x, int y) {
    drawPixelMap(card, x, y,
                 {
                     "........K......K........",
                     ".........K....K.........",
                     "..KKKK....K..K....KKKK..",
                     ".KBBBBKK...KK...KKBBBBK.",
                     "KBBWBBBBKK.KK.KKBBBBWBBK",
                     "KBWWBBKBBBKKKKBBBKBBWWBK",
                     "KBBBBBBKBBBKKBBBKBBBBBBK",
                     ".KBBBBBBKBBKKBBKBBBBBBK.",
                     "..KKBBBBBBBKKBBBBBBBKK..",
                     "....KKKKKKKKKKKKKKKK....",
                     "....KYYYYYYKKYYYYYYK....",
                     "...KYYKKYYYKKYYYKKYYK...",
                     "...KYYKKYYYKKYYYKKYYK...",
                     "....KYYYYYK..KYYYYYK....",
                     ".....KYYYKK..KKYYYK.....",
                     "......KKYK....KYKK......",
                     ".......KK......KK.......",
                 },
                 paletteLetter);
}

// A butterfly banking as it turns: the far wings foreshortened.
void butterflyTurning(Canvas& card, int x, int y) {
    drawPixelMap(card, x, y,
                 {
                     ".......K.....K....",
                     "........K...K.....",
                     ".KKKK....K.K.KKK..",
                     "KBBBBKK...K.KBBBK.",
                     "KBWWBBBKK.KKBBWBK.",
                     "KBWBBBKBBKKBBKBBK.",
                     "KBBBBBBKBBKBKBBBK.",
                     ".KBBBBBBKBKBBBBK..",
                     "..KKBBBBBBKBBBKK..",
                     "....KKKKKKKKKKK...",
                     "....KYYYYYKYYYYK..",
                     "...KYYKKYYKYKYYK..",
                     "...KYYKKYYKYKYYK..",
                     "....KYYYYKK.KYYK..",
                     ".....KYYKK..KYK...",
                     "......KK.....K....",
                 },
                 paletteLetter);
}

}  // namespace

void paintJune(Canvas& card, int k) {
    card.fill(White);
    switch (k) {
        case 0:
            peonyLeaf(card, 30, 84, 1.6, 15);
            peonyLeaf(card, 22, 74, 2.75, 19);
            peonyLeaf(card, 38, 74, 0.4, 19);
            peony(card, 30, 66, 18);
            butterflyOpen(card, 6, 10);
            butterflyTurning(card, 34, 30);
            break;
        case 1:
            peonyLeaf(card, 30, 88, 1.6, 13);
            peonyLeaf(card, 22, 78, 2.75, 19);
            peonyLeaf(card, 38, 78, 0.4, 19);
            card.line(45, 42, 42, 58, Green);
            peonyLeaf(card, 44, 48, 0.1, 12);
            peony(card, 30, 70, 18);
            peonyBud(card, 41, 32);
            drawRibbon(card, 12, 8, Blue, true);
            break;
        case 2:
            card.rect(29, 56, 2, 44, Green);
            peonyLeaf(card, 30, 86, 1.3, 14);
            peonyLeaf(card, 28, 68, 2.7, 20);
            peonyLeaf(card, 32, 70, 0.45, 20);
            card.strokePath(curve({47, 22}, {50, 28}, {48, 34}, {42, 40}), Green, 2);
            peonyLeaf(card, 47, 30, -0.1, 8);
            peony(card, 28, 46, 20);
            peonyBud(card, 42, 12);
            break;
        default:
            peonyLeaf(card, 16, 84, 2.5, 17);
            peonyLeaf(card, 26, 80, 0.9, 15);
            peonyLeaf(card, 44, 46, 0.2, 16);
            peonyLeaf(card, 36, 48, 2.2, 12);
            peony(card, 20, 70, 15);
            peony(card, 40, 34, 14);
            card.strokePath(curve({12, 36}, {10, 44}, {12, 52}, {16, 58}), Green, 2);
            peonyLeaf(card, 12, 46, 3.6, 10);
            peonyBud(card, 8, 26);
            break;
    }
}

}  // namespace artgen

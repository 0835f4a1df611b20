#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "cards.h"

namespace artgen {
namespace {

// Shapes are placed with integer arithmetic only, so the pixels cannot depend on the machine's
// floating point. Points in half pixels ("2x") let shapes centre between pixels as well as on them.

// Filled ellipse centred at (cx2, cy2) in half pixels, its long axis along the integer vector
// (ux, uy), semi-axes a2 (along) and b2 (across) in half pixels.
void blob(Canvas& card, int cx2, int cy2, int ux, int uy, int a2, int b2, Colour c) {
    const std::int64_t len2 = std::int64_t{ux} * ux + std::int64_t{uy} * uy;
    const std::int64_t aa = std::int64_t{a2} * a2;
    const std::int64_t bb = std::int64_t{b2} * b2;
    const int reach = std::max(a2, b2) / 2 + 1;
    for (int y = cy2 / 2 - reach; y <= cy2 / 2 + reach; ++y) {
        for (int x = cx2 / 2 - reach; x <= cx2 / 2 + reach; ++x) {
            const std::int64_t px = 2 * x + 1 - cx2;
            const std::int64_t py = 2 * y + 1 - cy2;
            const std::int64_t du = px * ux + py * uy;
            const std::int64_t dv = py * ux - px * uy;
            if (du * du * bb + dv * dv * aa <= len2 * aa * bb) card.pixel(x, y, c);
        }
    }
}

// Upright ellipse filling the w × h box at (x, y), symmetric on the pixel grid.
void oval(Canvas& card, int x, int y, int w, int h, Colour c) {
    blob(card, 2 * x + w, 2 * y + h, 1, 0, w, h, c);
}

// Disc of radius r2 (half pixels) centred at (cx2, cy2) (half pixels).
void disc(Canvas& card, int cx2, int cy2, int r2, Colour c) {
    blob(card, cx2, cy2, 1, 0, r2, r2, c);
}

int divRound(std::int64_t num, std::int64_t den) {
    // Rounds half away from zero; den > 0.
    return static_cast<int>(num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den)));
}

// Integer square root, rounded down.
int isqrt(std::int64_t v) {
    std::int64_t r = 0;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return static_cast<int>(r);
}

// A quadratic curve through integer control points, sampled at i / n.
struct Curve {
    QPoint a, b, c;
    QPoint at(int i, int n) const {
        const std::int64_t u = n - i;
        const std::int64_t n2 = std::int64_t{n} * n;
        return {divRound(u * u * a.x() + 2 * u * i * b.x() + std::int64_t{i} * i * c.x(), n2),
                divRound(u * u * a.y() + 2 * u * i * b.y() + std::int64_t{i} * i * c.y(), n2)};
    }
    // Direction of travel at i / n, unnormalised.
    QPoint tangent(int i, int n) const {
        return {(n - i) * (b.x() - a.x()) + i * (c.x() - b.x()),
                (n - i) * (b.y() - a.y()) + i * (c.y() - b.y())};
    }
};

// A leaf or petal: an ellipse whose base sits at (x, y) and which points along (dx, dy).
void leaf(Canvas& card, int x, int y, int dx, int dy, int len2, int wid2, Colour c) {
    const int n = std::max(1, isqrt(std::int64_t{dx} * dx + std::int64_t{dy} * dy));
    const int cx2 = 2 * x + 1 + divRound(std::int64_t{dx} * len2, n);
    const int cy2 = 2 * y + 1 + divRound(std::int64_t{dy} * len2, n);
    blob(card, cx2, cy2, dx, dy, len2, wid2, c);
}

// A 1-px line from (x0, y0) to (x1, y1), every pixel handed to plot(x, y).
template <typename Plot>
void trace(int x0, int y0, int x1, int y1, Plot&& plot) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

template <typename Plot>
void traceCurve(const Curve& curve, int segments, Plot&& plot) {
    QPoint from = curve.at(0, segments);
    for (int i = 1; i <= segments; ++i) {
        const QPoint to = curve.at(i, segments);
        trace(from.x(), from.y(), to.x(), to.y(), plot);
        from = to;
    }
}

void strokeCurve(Canvas& card, const Curve& curve, Colour c, int segments = 16) {
    traceCurve(curve, segments, [&](int x, int y) { card.pixel(x, y, c); });
}

// ---------------------------------------------------------------------------------------------
// July: bush clover. Thin black stems arch over, thick with little red leaves.

struct Spray {
    Curve stem;
    int nodes;  // leaves along the stem
};

void drawSpray(Canvas& card, const Spray& s, int shade) {
    strokeCurve(card, s.stem, Black, 24);
    const int n = s.nodes;
    for (int i = 2; i <= n; ++i) {
        const QPoint p = s.stem.at(i, n);
        const QPoint t = s.stem.tangent(i, n);
        const int side = (i % 2 == 0) ? 1 : -1;
        // Leaves lean forward along the stem, alternately to either side; the last one caps the tip.
        const bool tip = i == n;
        const int dx = tip ? t.x() : t.x() - side * 2 * t.y();
        const int dy = tip ? t.y() : t.y() + side * 2 * t.x();
        const Colour c = ((i + shade) % 3 == 0) ? Maroon : Red;
        leaf(card, p.x(), p.y(), dx, dy, (i > n - 3) ? 5 : 7, 4, c);
    }
}

void drawSprays(Canvas& card, std::initializer_list<Spray> sprays) {
    int shade = 0;
    for (const Spray& s : sprays)
        drawSpray(card, s, shade++);
}

void drawBoar(Canvas& card, int x, int y) {
    // Charging to the left, head down, legs thrown out fore and aft.
    drawPixelMap(card, x, y,
                 {
                     ".....................K..K.......................",
                     "..............K...KKKKKKK..K..K..K..............",
                     ".............KMK.KKKKKKKKKKKKKKKKKKKK...........",
                     ".............KMMKKKKKKKKKKKKKKKKKKKKKK.K........",
                     ".............KMMMKKKKKKKKKKKKKKKKKKKKKKK........",
                     "............KMMMMKKMMMMMMKKKKMMMMMMMMMKKKK.....K",
                     "...........KMMMMMMMMMMMMMMMMMMMMMMMMMMMMKKK...K.",
                     ".........KKMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMK..K..",
                     ".......KKMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMK....",
                     ".....KKMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMK...",
                     "....KMMWKMMMMMMMMMMMMMMMMMMKKMMMMMMMMMMKKMMMK...",
                     "..KKMMMMMMMMMMMMMMMMMMMMMMKMMMMMMMMMMMKMMMMMK...",
                     "KKMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMK...",
                     "KMMMMMMMMMMMMMMMMMMMMKKMMMMMMMMMMKKMMMMMMMMMK...",
                     "KKMMMMMMMMMMMMMMMMMMKMMMMMMMMMMMKMMMMMMMMMMMK...",
                     "KKMMMWMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMK...",
                     "KKMMMWMMMMMMMMMMMMMMMMMMMKKMMMMMMMMMMMMMMMMKK...",
                     "KMMMWMMMMMMMMMMMMMMMMMMMKMMMMMMMMMMMKKMMMMMKKK..",
                     "KKKKKMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMKMMMMKKKKKKK.",
                     "..KKKKKKKKMMMMMMMMMMMMMMMMMMMMMMMMMMMMKK..KKKKK.",
                     "..........KMMMMMMKKKMKMMMMMMMMMMMMMMMK.....KKKKK",
                     ".........KMMMMMMKKKKK.KKKKKKKKKKKKKMMMK....KKKKK",
                     ".........KMMMMKKKKKK...............KMMMK....KKKK",
                     "........KMMMMK.KKKK.................KMMMK....KKK",
                     ".......KMMMMK.KKKKK.................KMMMMK....KK",
                     ".......KMMMK.KKKKK...................KMMMMK.....",
                     "......KMMMK..KKKK.....................KMMMMK....",
                     ".....KMMMK..KKKK.......................KMMMK....",
                     "....KKKMK..KKKK.........................KMMKK...",
                     "....KKKK...KKK...........................KKKKK..",
                 },
                 paletteLetter);
}

void julyCard(Canvas& card, int k) {
    card.fill(White);
    switch (k) {
        case 0:
            drawSprays(card, {{{{2, 6}, {40, -2}, {54, 44}}, 16},
                              {{{2, 18}, {24, 14}, {32, 50}}, 12},
                              {{{2, 34}, {12, 36}, {14, 58}}, 7},
                              {{{58, 22}, {50, 24}, {44, 52}}, 8},
                              {{{57, 97}, {58, 70}, {46, 58}}, 8}});
            drawBoar(card, 6, 63);
            break;
        case 1:
            drawSprays(card, {{{{8, 96}, {10, 20}, {50, 12}}, 22},
                              {{{10, 96}, {28, 44}, {54, 46}}, 16},
                              {{{6, 96}, {4, 44}, {14, 6}}, 18},
                              {{{12, 96}, {36, 74}, {54, 76}}, 10}});
            // A rim of white keeps the red ribbon apart from the red leaves behind it.
            card.polygon({{21, 17}, {35, 17}, {41, 65}, {27, 65}}, White);
            drawRibbon(card, 22, 18, Red, false);
            break;
        case 2:
            drawSprays(card, {{{{6, 96}, {8, 16}, {50, 8}}, 24},
                              {{{8, 96}, {26, 38}, {54, 44}}, 18},
                              {{{8, 96}, {36, 68}, {54, 72}}, 12},
                              {{{4, 96}, {2, 50}, {20, 30}}, 12}});
            break;
        default:
            drawSprays(card, {{{{54, 96}, {52, 16}, {10, 8}}, 24},
                              {{{52, 96}, {34, 40}, {6, 40}}, 18},
                              {{{52, 96}, {26, 70}, {6, 78}}, 12}});
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// August: pampas grass on a black hill under a red sky.

// The hill: a round dome rising to y = top in the middle of the card.
struct Hill {
    int top;
    int cy2() const { return 2 * top + h(); }
    int h() const { return 2 * (100 - top) + 20; }
    static constexpr int kW = 74;
    bool contains(int x, int y) const {
        const std::int64_t px = 2 * x + 1 - 60;
        const std::int64_t py = 2 * y + 1 - cy2();
        const std::int64_t aa = std::int64_t{kW} * kW;
        const std::int64_t bb = std::int64_t{h()} * h();
        return px * px * bb + py * py * aa <= aa * bb;
    }
    void draw(Canvas& card) const { oval(card, 30 - kW / 2, top, kW, h(), Black); }
};

// A grass blade rising from the foot of the card: white where it crosses the hill, black against the sky.
void drawBlade(Canvas& card, const Hill& hill, const Curve& blade, Colour onHill) {
    traceCurve(blade, 24, [&](int x, int y) { card.pixel(x, y, hill.contains(x, y) ? onHill : Black); });
}

// The first row of the hill in column x.
int rimAt(const Hill& hill, int x) {
    int y = hill.top;
    while (y < 100 && !hill.contains(x, y))
        ++y;
    return y;
}

// Grass combed one way by the wind: long blades rise from the foot of the card across the hill
// (white on black) and their tips stand out past the rim (black on the sky). Each blade is
// {foot x, tip x, how far the tip rises above the rim}.
void drawGrass(Canvas& card, const Hill& hill, std::initializer_list<std::array<int, 3>> blades,
               bool mirrored) {
    const auto fx = [&](int x) { return mirrored ? 59 - x : x; };
    int i = 0;
    for (const auto& b : blades) {
        const int tipY = rimAt(hill, fx(b[1])) - b[2];
        const int ctrlX = b[0] + (b[1] - b[0]) / 4;
        const int ctrlY = tipY + (100 - tipY) / 3;
        drawBlade(card, hill, {{fx(b[0]), 100}, {fx(ctrlX), ctrlY}, {fx(b[1]), tipY}},
                  (i % 3 == 1) ? Silver : White);
        ++i;
    }
}

// A pampas plume: a slim stalk nodding over into a silky head, seen only against the sky.
void drawPlume(Canvas& card, const Hill& hill, const Curve& stalk) {
    // On the hill the stalk would cut across the white grass.
    traceCurve(stalk, 24, [&](int x, int y) {
        if (!hill.contains(x, y)) card.pixel(x, y, Black);
    });
    const int n = 20;
    for (int i = 11; i <= n; ++i) {
        const QPoint p = stalk.at(i, n);
        const QPoint t = stalk.tangent(i, n);
        // The head thickens to the middle and tapers to the tip; loose strands fray out behind.
        leaf(card, p.x(), p.y(), -t.x(), -t.y(), 3, (i <= 12 || i >= n - 1) ? 2 : 3, Black);
        if (i % 2 == 1 && i < n - 1) {
            for (int side : {-1, 1}) {
                const int dx = -2 * t.x() + side * t.y();
                const int dy = -2 * t.y() - side * t.x();
                const int m = std::max(1, isqrt(std::int64_t{dx} * dx + std::int64_t{dy} * dy));
                card.pixel(p.x() + divRound(std::int64_t{dx} * 3, m),
                           p.y() + divRound(std::int64_t{dy} * 3, m), Black);
            }
        }
    }
}

void drawGoose(Canvas& card, int x, int y, bool wingHigh) {
    // Flying left, neck stretched out.
    if (wingHigh) {
        drawPixelMap(card, x, y,
                     {
                         "..............KK....",
                         ".............KKK....",
                         "............KKK.....",
                         "...........KKKK.....",
                         "..........KKKK......",
                         ".........KKKKK......",
                         "K.......KKKKK.......",
                         ".KKK...KKKKKK.......",
                         "...KKKKKKKKKKKKK....",
                         "....KKKKKKKKKKKKKKKK",
                         ".....KKKKKKKKKKKKK..",
                         ".......KKKKK........",
                     },
                     paletteLetter);
    } else {
        drawPixelMap(card, x, y,
                     {
                         ".............KKK....",
                         "..........KKKKK.....",
                         "........KKKKKK......",
                         "K......KKKKKK.......",
                         ".KKK..KKKKKKK.......",
                         "...KKKKKKKKKKKKK....",
                         "....KKKKKKKKKKKKKKKK",
                         ".....KKKKKKKKKKKKK..",
                         ".......KKKKK........",
                     },
                     paletteLetter);
    }
}

void augustCard(Canvas& card, int k) {
    card.fill(Red);
    const Hill hill{(k < 2) ? 62 : (k == 2 ? 50 : 54)};
    if (k == 0) {
        disc(card, 60, 58, 42, White);
    } else if (k == 1) {
        drawGoose(card, 4, 24, true);
        drawGoose(card, 22, 8, false);
        drawGoose(card, 34, 28, true);
    }
    hill.draw(card);
    const bool mirrored = k == 3;
    drawGrass(card, hill,
              {{-14, 0, 3},
               {-8, 6, 5},
               {-2, 12, 3},
               {4, 18, 6},
               {10, 24, 4},
               {16, 30, 7},
               {22, 36, 3},
               {28, 42, 6},
               {34, 48, 4},
               {40, 54, 6},
               {46, 60, 3},
               {52, 66, 0}},
              mirrored);
    const auto fx = [&](int x) { return mirrored ? 59 - x : x; };
    const int rise = (k == 0) ? 12 : (k == 1 ? 16 : 28);
    const auto plume = [&](int foot, int x, int lean, int height) {
        const int top = rimAt(hill, fx(x)) - height;
        drawPlume(card, hill, {{fx(foot), 100}, {fx(x), top + 6}, {fx(x + lean), top}});
    };
    plume(8, 16, 4, rise - 6);
    plume(14, 28, 6, rise + 6);
    plume(30, 40, 8, rise);
    if (k >= 2) plume(36, 50, 4, rise / 2);
}

// ---------------------------------------------------------------------------------------------
// September: chrysanthemums, many-petalled round blossoms on leafy stems.

struct BloomColours {
    Colour petal;
    Colour line;
    Colour heart;
};

constexpr BloomColours kYellowBloom{Yellow, Olive, Olive};
constexpr BloomColours kRedBloom{Red, Maroon, Yellow};
constexpr BloomColours kWhiteBloom{White, Silver, Yellow};

// Blooms are drawn from fixed pictures: K is the outline, P the petals, L the lines between
// them and H the heart, so every flower has crisp, even petals at card size.
void drawBloomRows(Canvas& card, int x, int y, std::initializer_list<std::string_view> rows,
                   const BloomColours& col) {
    drawPixelMap(card, x, y, rows, [&](char ch) {
        return ch == 'P' ? col.petal : ch == 'L' ? col.line : ch == 'H' ? col.heart : Black;
    });
}

enum class BloomSize { Large, Medium, Small };

// Blooms are placed by their centre.
void drawBloom(Canvas& card, int cx, int cy, BloomSize size, const BloomColours& col) {
    switch (size) {
        case BloomSize::Large:
            drawBloomRows(card, cx - 13, cy - 13,
                          {
                              "............KKK............", "........KK..KPK..KK........",
                              ".......KPPKKPPPKKPPK.......", ".......KPPPLPPPLPPPK.......",
                              "....KKKLPPPLPPPLPPPLKKK....", "....KPPPLPPLPPPLPPLPPPK....",
                              "....KPPPLPPPLPLPPPLPPPK....", "..KKLPPPPLPPLPLPPLPPPPLKK..",
                              ".KPPPLLPPLPPLLLPPLPPLLPPPK.", ".KPPPPPLLPLLLPLLLPLLPPPPPK.",
                              "..KPPPPPPLLPPPPPLLPPPPPPK..", "..KLLLPPPLPPHHHPPLPPPLLLK..",
                              "KKPPPPLLLLPHHHHHPLLLLPPPPKK", "KPPPPPPPLPPHHHHHPPLPPPPPPPK",
                              "KKPPPPLLLLPHHHHHPLLLLPPPPKK", "..KLLLPPPLPPHHHPPLPPPLLLK..",
                              "..KPPPPPPLLPPPPPLLPPPPPPK..", ".KPPPPPLLPLLLPLLLPLLPPPPPK.",
                              ".KPPPLLPPLPPLLLPPLPPLLPPPK.", "..KKLPPPPLPPLPLPPLPPPPLKK..",
                              "....KPPPLPPPLPLPPPLPPPK....", "....KPPPLPPLPPPLPPLPPPK....",
                              "....KKKLPPPLPPPLPPPLKKK....", ".......KPPPLPPPLPPPK.......",
                              ".......KPPKKPPPKKPPK.......", "........KK..KPK..KK........",
                              "............KKK............",
                          },
                          col);
            break;
        case BloomSize::Medium:
            drawBloomRows(card, cx - 11, cy - 11,
                          {
                              "...........K...........", ".......KK.KPK.KK.......", "......KPPKPPPKPPK......",
                              "...KKKPPPLPPPLPPPKKK...", "...KPPLPPLPPPLPPLPPK...", "...KPPPLPPLPLPPLPPPK...",
                              "..KPLPPLPPLLLPPLPPLPK..", ".KPPPLLPLLLPLLLPLLPPPK.", ".KPPPPPLLPPPPPLLPPPPPK.",
                              "..KLLPPLPPPHPPPLPPLLK..", ".KPPPLLLPPHHHPPLLLPPPK.", "KPPPPPLPPHHHHHPPLPPPPPK",
                              ".KPPPLLLPPHHHPPLLLPPPK.", "..KLLPPLPPPHPPPLPPLLK..", ".KPPPPPLLPPPPPLLPPPPPK.",
                              ".KPPPLLPLLLPLLLPLLPPPK.", "..KPLPPLPPLLLPPLPPLPK..", "...KPPPLPPLPLPPLPPPK...",
                              "...KPPLPPLPPPLPPLPPK...", "...KKKPPPLPPPLPPPKKK...", "......KPPKPPPKPPK......",
                              ".......KK.KPK.KK.......", "...........K...........",
                          },
                          col);
            break;
        case BloomSize::Small:
            drawBloomRows(card, cx - 9, cy - 9,
                          {
                              "........KKK........", ".....KK.KPK.KK.....", "....KPPKPPPKPPK....",
                              "....KPPLPPPLPPK....", "..KKLPPLPPPLPPLKK..", ".KPPPLPPLPLPPLPPPK.",
                              ".KPPPPLLLLLLLPPPPK.", "..KLLPLPPPPPLPLLK..", "KKPPPLLPHHHPLLPPPKK",
                              "KPPPPPLPHHHPLPPPPPK", "KKPPPLLPHHHPLLPPPKK", "..KLLPLPPPPPLPLLK..",
                              ".KPPPPLLLLLLLPPPPK.", ".KPPPLPPLPLPPLPPPK.", "..KKLPPLPPPLPPLKK..",
                              "....KPPLPPPLPPK....", "....KPPKPPPKPPK....", ".....KK.KPK.KK.....",
                              "........KKK........",
                          },
                          col);
            break;
    }
}

// A lobed leaf lying sideways, its stalk end at (x, y), pointing right or left; `droop` bends its
// tip down (or up, if negative) by that many pixels.
void drawKikuLeaf(Canvas& card, int x, int y, bool right, int droop = 0) {
    static constexpr std::string_view kRows[] = {
        ".......KK...KK.....", "...KK.KGGK.KGGK....", "..KGGKGGGGKGGGGKK..",
        ".KGGGGGGGGGGGGGGGK.", "KKKKKKKKKKKKKKKKKKK", ".KGGGGGGGGGGGGGGGK.",
        "..KGGKGGGGKGGGGKK..", "...KK.KGGK.KGGK....", ".......KK...KK.....",
    };
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 19; ++col) {
            const std::optional<Colour> c = paletteLetter(kRows[row][static_cast<std::size_t>(col)]);
            if (!c) continue;
            const int bend = divRound(std::int64_t{droop} * col * col, 18 * 18);
            card.pixel(right ? x + col : x - col, y - 4 + row + bend, *c);
        }
    }
}

void drawStem(Canvas& card, const Curve& stem) {
    strokeCurve(card, stem, Black);
    strokeCurve(card, {stem.a + QPoint(1, 0), stem.b + QPoint(1, 0), stem.c + QPoint(1, 0)}, Green);
}

void drawSakeCup(Canvas& card) {
    // A shallow red cup tipped towards us, its inside showing the lucky character in yellow.
    card.polygon({{21, 83}, {39, 83}, {41, 91}, {19, 91}}, Black);
    card.polygon({{22, 84}, {38, 84}, {40, 90}, {20, 90}}, Red);
    card.rect(21, 87, 19, 1, Yellow);
    oval(card, 6, 62, 48, 25, Black);
    oval(card, 7, 63, 46, 23, Red);
    oval(card, 6, 56, 48, 26, Black);
    oval(card, 7, 57, 46, 24, Yellow);
    // The far inside wall in shadow.
    oval(card, 9, 59, 42, 20, Maroon);
    oval(card, 9, 61, 42, 19, Red);
    drawPixelMap(card, 24, 62,
                 {
                     "......Y......",
                     "..YYYYYYYYY..",
                     "......Y......",
                     "...YYYYYYY...",
                     "......Y......",
                     "YYYYYYYYYYYYY",
                     ".....Y.......",
                     "....Y...Y....",
                     "...YYYYYYYYY.",
                     "..Y.....Y....",
                     ".Y...Y..Y....",
                     "Y.....Y.Y....",
                     ".......YY....",
                 },
                 paletteLetter);
}

void septemberCard(Canvas& card, int k) {
    card.fill(White);
    switch (k) {
        case 0:
            drawStem(card, {{28, 72}, {24, 44}, {17, 20}});
            drawStem(card, {{30, 72}, {38, 50}, {43, 30}});
            drawStem(card, {{30, 72}, {44, 62}, {48, 50}});
            drawKikuLeaf(card, 24, 42, false, -2);
            drawKikuLeaf(card, 38, 48, true, 2);
            drawKikuLeaf(card, 23, 52, false, 3);
            drawBloom(card, 17, 19, BloomSize::Large, kYellowBloom);
            drawBloom(card, 43, 30, BloomSize::Medium, kRedBloom);
            drawSakeCup(card);
            break;
        case 1:
            drawStem(card, {{30, 97}, {28, 50}, {15, 20}});
            drawStem(card, {{30, 97}, {36, 76}, {43, 64}});
            drawKikuLeaf(card, 28, 50, false, -3);
            drawKikuLeaf(card, 29, 70, false, 2);
            drawKikuLeaf(card, 31, 86, true, -2);
            drawBloom(card, 15, 20, BloomSize::Medium, kYellowBloom);
            drawBloom(card, 16, 76, BloomSize::Small, kWhiteBloom);
            drawBloom(card, 43, 64, BloomSize::Large, kRedBloom);
            drawRibbon(card, 24, 8, Blue, true);
            break;
        case 2:
            drawStem(card, {{30, 97}, {26, 56}, {19, 22}});
            drawStem(card, {{30, 97}, {38, 70}, {42, 48}});
            drawStem(card, {{29, 97}, {22, 80}, {14, 66}});
            drawKikuLeaf(card, 25, 46, false, -3);
            drawKikuLeaf(card, 38, 68, true, 3);
            drawKikuLeaf(card, 27, 82, false, 2);
            drawKikuLeaf(card, 32, 88, true, -3);
            drawBloom(card, 19, 22, BloomSize::Large, kYellowBloom);
            drawBloom(card, 42, 46, BloomSize::Medium, kRedBloom);
            drawBloom(card, 14, 64, BloomSize::Small, kWhiteBloom);
            break;
        default:
            drawStem(card, {{30, 97}, {34, 56}, {41, 22}});
            drawStem(card, {{30, 97}, {22, 70}, {18, 48}});
            drawStem(card, {{31, 97}, {38, 82}, {45, 70}});
            drawKikuLeaf(card, 35, 44, true, -3);
            drawKikuLeaf(card, 21, 66, false, 3);
            drawKikuLeaf(card, 33, 80, true, 2);
            drawKikuLeaf(card, 28, 88, false, -2);
            drawBloom(card, 41, 22, BloomSize::Large, kRedBloom);
            drawBloom(card, 18, 46, BloomSize::Medium, kYellowBloom);
            drawBloom(card, 45, 68, BloomSize::Small, kYellowBloom);
            break;
    }
}

}  // namespace

void paintJuly(Canvas& card, int k) {
    julyCard(card, k);
}
void paintAugust(Canvas& card, int k) {
    augustCard(card, k);
}
void paintSeptember(Canvas& card, int k) {
    septemberCard(card, k);
}

}  // namespace artgen

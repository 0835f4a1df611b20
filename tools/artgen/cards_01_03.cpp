// January to March: pine, plum and cherry.
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <vector>

#include "cards.h"

namespace artgen {
namespace {

// ---------------------------------------------------------------------------------------------
// Shared drawing helpers.

// A branch through `pts`, tapering from w0 to w1 pixels wide, filled as one outline so the
// joints stay smooth. Only +, -, ×, ÷ and sqrt, which round the same on every machine.
void taper(Canvas& c, const std::vector<QPoint>& p, double w0, double w1, Colour col) {
    const std::size_t n = p.size();
    QPolygonF left, right;
    for (std::size_t i = 0; i < n; ++i) {
        const QPoint a = p[i > 0 ? i - 1 : 0];
        const QPoint b = p[i + 1 < n ? i + 1 : n - 1];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double len = std::sqrt(dx * dx + dy * dy);
        const double t = static_cast<double>(i) / static_cast<double>(n - 1);
        const double h = (w0 + (w1 - w0) * t) / 2.0;
        const QPointF normal(-dy / len * h, dx / len * h);
        const QPointF centre(p[i].x() + 0.5, p[i].y() + 0.5);
        left << centre + normal;
        right.prepend(centre - normal);
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    c.path(path, col);
}

// The second plain card of a month may show its tree mirrored left to right.
int mirrorX(int x, bool flip) {
    return flip ? kCardW - 1 - x : x;
}

std::vector<QPoint> mirrored(std::initializer_list<QPoint> pts, bool flip) {
    std::vector<QPoint> out;
    for (const QPoint& p : pts)
        out.emplace_back(mirrorX(p.x(), flip), p.y());
    return out;
}

// Coloured mist (sky) drawn as a band of rounded bars, each {x, y, w, h}; bars at different
// heights overlap into the stepped clouds of the old cards.
struct Bar {
    int x, y, w, h;
};
void mist(Canvas& c, std::initializer_list<Bar> bars, Colour col, bool mirror = false) {
    for (const Bar& b : bars) {
        QPainterPath p;
        p.addRoundedRect(QRectF(mirror ? kCardW - b.x - b.w : b.x, b.y, b.w, b.h), b.h / 2.0, b.h / 2.0);
        c.path(p, col);
    }
}

// ---------------------------------------------------------------------------------------------
// January: pine.

// Needle directions fanning from 36° to 144° in steps of 18°, ×64, integer so every machine
// draws the same pixels.
constexpr int kNeedleCos[7] = {52, 38, 20, 0, -20, -38, -52};
constexpr int kNeedleSin[7] = {38, 52, 61, 64, 61, 52, 38};

// A dome of pine needles standing on (cx, cy), rx wide and ry high each side: dark green with
// black needle lines fanning from the base and pricking through the outline.
void pineFan(Canvas& c, int cx, int cy, int rx, int ry) {
    c.pie(cx - rx - 1, cy - ry - 1, 2 * rx + 3, 2 * ry + 3, 0, 180, Black);
    c.pie(cx - rx, cy - ry, 2 * rx + 1, 2 * ry + 1, 0, 180, Green);
    // Small domes keep every other line, or the needles blur into noise.
    for (int i = rx < 9 ? 1 : 0; i < 7; i += rx < 9 ? 2 : 1) {
        const int x0 = cx + (rx * kNeedleCos[i] * 3) / (64 * 10);
        const int y0 = cy - (ry * kNeedleSin[i] * 3) / (64 * 10);
        const int x1 = cx + ((rx + 1) * kNeedleCos[i]) / 64;
        const int y1 = cy - ((ry + 1) * kNeedleSin[i]) / 64;
        c.line(x0, y0, x1, y1, Black);
    }
    c.rect(cx - rx - 1, cy, 2 * rx + 3, 1, Black);
}

// A clump of needles: a broad dome with two lower ones in front.
void pineClump(Canvas& c, int cx, int cy, int r) {
    pineFan(c, cx, cy, r, r * 3 / 4);
    c.rect(cx - r / 2, cy, r, r / 2, Black);  // the shaded underside between the front domes
    pineFan(c, cx - r / 2, cy + r / 2, r * 3 / 5, r * 2 / 5);
    pineFan(c, cx + r / 2, cy + r / 2, r * 3 / 5, r * 2 / 5);
}

// Pine bark: black with a maroon heart where the limb is broad enough to show it.
void pineLimb(Canvas& c, std::initializer_list<QPoint> pts, double w0, double w1) {
    taper(c, pts, w0, w1, Black);
    if (w0 >= 6) taper(c, pts, w0 - 4, w1 > 5 ? w1 - 4 : 1, Maroon);
}

void crane(Canvas& c) {
    // Tail plumes, black, drooping behind the body.
    c.polygon({{38, 51},
               {47, 53},
               {53, 60},
               {56, 70},
               {53, 68},
               {53, 74},
               {50, 70},
               {48, 76},
               {46, 70},
               {43, 73},
               {42, 66},
               {37, 63}},
              Black);
    QPainterPath body;
    body.moveTo(17, 60);
    body.cubicTo(19, 50, 36, 45, 47, 55);
    body.cubicTo(46, 63, 40, 69, 29, 70);
    body.cubicTo(22, 70, 17, 66, 17, 60);
    c.path(body, White);
    c.strokePath(body, Black, 1);
    // The folded wing: layered feathers, the lower ones first, tips sweeping back to the tail.
    for (int i = 2; i >= 0; --i) {
        QPainterPath f;
        f.moveTo(24 + 3 * i, 54 + 3 * i);
        f.quadTo(36, 49 + 3 * i, 47, 56 + 2 * i);
        f.quadTo(37, 58 + 3 * i, 24 + 3 * i, 58 + 3 * i);
        f.closeSubpath();
        c.path(f, White);
        c.strokePath(f, Grey, 1);
    }
    c.line(20, 64, 26, 67, Silver);
    // Neck rising in an S to the head, thick at the breast.
    QPainterPath neck;
    neck.moveTo(21, 57);
    neck.cubicTo(16, 48, 22, 42, 21, 36);
    c.strokePath(neck, Black, 5);
    QPainterPath upper;
    upper.moveTo(21, 36);
    upper.cubicTo(20, 31, 16, 29, 16, 26);
    c.strokePath(upper, Black, 4);
    // Head: red crown, black face, white behind the eye, a long olive beak raised to the left.
    static constexpr std::string_view kHead[] = {
        "..........RRRR....", "OO.......RRRRRR...", ".OOO....KRRRRRRK..", "...OOO.KKKKKKKKWK.",
        ".....OOKWKKKKKWWK.", "......OKKKKKKKWWK.", ".......KKKKKKKWWK.", ".......KKKKKKKKWK.",
        "........KKKKKKKK..", ".........KKKKKK...",
    };
    drawPixelMap(c, 3, 17, kHead, paletteLetter);
    // Legs and toes.
    c.line(29, 69, 28, 90, Black, 2);
    c.line(36, 69, 38, 90, Black, 2);
    c.line(24, 91, 32, 91, Black);
    c.line(35, 91, 43, 91, Black);
}

void paintPine(Canvas& c, int k) {
    if (k == 0) {
        c.ellipse(21, 4, 36, 36, Red);
        mist(c, {{-10, 92, 80, 20}, {16, 88, 60, 20}, {-8, 82, 26, 4}}, Red);
        pineLimb(c, {{0, 98}, {6, 90}, {12, 84}}, 6, 3);
        pineClump(c, 12, 84, 10);
        pineClump(c, 48, 93, 8);
        crane(c);
        return;
    }
    if (k == 3) {
        // The tree leans in from the right; red dawn above and red mist along the foot.
        mist(c, {{-10, -10, 80, 16}, {24, 0, 46, 15}, {-6, 12, 26, 5}}, Red);
        mist(c, {{-10, 90, 80, 20}, {-10, 84, 40, 20}, {30, 79, 36, 5}}, Red);
        pineLimb(c, {{50, 100}, {46, 84}, {38, 70}, {38, 56}, {30, 42}, {26, 30}}, 9, 3);
        pineLimb(c, {{38, 62}, {28, 58}, {18, 54}, {12, 50}}, 4, 2);
        pineLimb(c, {{39, 72}, {46, 68}, {50, 64}}, 3, 2);
        pineLimb(c, {{45, 88}, {36, 84}, {28, 82}, {21, 80}}, 4, 2);
        pineLimb(c, {{31, 40}, {38, 36}, {44, 34}}, 3, 2);
        pineClump(c, 45, 34, 7);
        pineClump(c, 26, 30, 13);
        pineClump(c, 12, 52, 9);
        pineClump(c, 47, 64, 9);
        pineClump(c, 20, 80, 8);
        return;
    }
    mist(c, {{-10, -10, 80, 14}, {-10, 0, 40, 15}, {34, 10, 34, 6}, {4, 17, 18, 4}}, Red);
    pineLimb(c, {{10, 100}, {14, 88}, {22, 72}, {22, 60}, {26, 46}, {32, 32}}, 9, 3);
    pineLimb(c, {{22, 64}, {30, 60}, {40, 56}, {46, 52}}, 4, 2);
    pineLimb(c, {{21, 70}, {16, 66}, {12, 62}}, 3, 2);
    pineLimb(c, {{25, 48}, {18, 44}, {12, 40}}, 3, 2);
    pineLimb(c, {{15, 86}, {26, 84}, {36, 82}, {42, 80}}, 4, 2);
    pineClump(c, 12, 40, 7);
    pineClump(c, 32, 32, 13);
    pineClump(c, 46, 54, 10);
    pineClump(c, 13, 62, 9);
    pineClump(c, 42, 80, 9);
    if (k == 1) drawRibbon(c, 17, 30, Red, true);
}

// ---------------------------------------------------------------------------------------------
// February: plum. Blossoms and cups stand clear of the red sky on a 1-px ring of white.

void plumBlossom(Canvas& c, int x, int y) {
    static constexpr std::string_view kRows[] = {
        "...RRR...", "..RRRRR..", "RR.RRR.RR", "RRRRRRRRR", "RRRRWRRRR",
        ".RRWYWRR.", ".RRRWRRR.", ".RRR.RRR.", "..R...R..",
    };
    drawPixelMap(c, x - 4, y - 4, kRows, paletteLetter, {.outline = White, .outlineOver = Red});
}

// A blossom seen from the side, its cup of petals on a dark calyx.
void plumCup(Canvas& c, int x, int y) {
    static constexpr std::string_view kRows[] = {".R.R.R.", "RRRRRRR", "RRRWRRR",
                                                 ".RRRRR.", "..MKM..", "...K..."};
    drawPixelMap(c, x - 3, y - 3, kRows, paletteLetter, {.outline = White, .outlineOver = Red});
}

// A bud: a red bead with a dark calyx, half open ones a little larger.
void plumBud(Canvas& c, int x, int y, bool large) {
    if (large) {
        c.rect(x - 1, y - 1, 3, 3, Red);
        c.pixel(x, y - 2, Red);
        c.pixel(x, y + 2, Maroon);
    } else {
        c.rect(x - 1, y - 1, 2, 2, Red);
        c.pixel(x - 1, y + 1, Maroon);
    }
}

// The bush warbler, facing left; its feet sit on the row y + 14.
void warbler(Canvas& c, int x, int y) {
    static constexpr std::string_view kRows[] = {
        "......KKKK..................", "....KKOOOOKK................", "...KOOOOOOOOK...............",
        "..KOOOWOOOOOOK..............", "KKKOWKWOOOOOOOK.............", "..KKOOOOOOOOOOOKK...........",
        "...KYYOOOOOOKKKKOOKK........", "...KYYYOOOOKGGGGKKOOKK......", "....KYYYYOKGGGGGGGKKOOKK....",
        ".....KYYYYOKGGKKKGGGGKKOKKK.", "......KYYYYOKGGGGKKKGGGGGGKK", ".......KKYYYOKKGGGGGKKKKKKK.",
        ".........KKKKKKKKKKKKKK.....", "...........K...K............", "..........KKK.KKK...........",
    };
    drawPixelMap(c, x, y, kRows, paletteLetter);
}

// The plum tree; `flip` mirrors it left to right for the second plain card.
void paintPlum(Canvas& c, int k) {
    const bool flip = k == 3;
    auto X = [flip](int x) { return mirrorX(x, flip); };
    auto P = [flip](std::initializer_list<QPoint> pts) { return mirrored(pts, flip); };
    mist(c, {{-10, -10, 80, 19}, {-10, 0, 34, 15}, {36, 12, 30, 5}, {-6, 18, 20, 4}}, Red, flip);
    // Straight young shoots, then the zig-zag limbs.
    c.line(X(26), 34, X(28), 20, Black);
    c.line(X(20), 60, X(21), 46, Black);
    c.line(X(44), 38, X(46), 24, Black);
    taper(c, P({{2, 100}, {10, 86}, {6, 72}, {18, 60}, {14, 46}, {26, 34}, {24, 24}, {32, 17}}), 7, 2, Black);
    taper(c, P({{14, 46}, {30, 44}, {44, 38}, {54, 28}}), 3, 1.5, Black);
    if (k == 0) {
        taper(c, P({{10, 86}, {24, 80}, {38, 74}, {56, 72}}), 4, 2, Black);
    } else {
        taper(c, P({{10, 86}, {26, 82}, {40, 76}, {52, 70}}), 4, 2, Black);
    }
    const int blossoms[][2] = {{24, 22}, {14, 46}, {26, 34}, {30, 44}, {44, 38},
                               {18, 60}, {6, 72},  {24, 80}, {10, 88}};
    for (const auto& b : blossoms)
        plumBlossom(c, X(b[0]), b[1]);
    plumCup(c, X(33), 16);
    plumCup(c, X(54), 28);
    plumBud(c, X(28), 19, false);
    plumBud(c, X(21), 45, true);
    plumBud(c, X(46), 23, false);
    plumBud(c, X(10), 67, false);
    plumBud(c, X(36), 42, false);
    if (k == 0) {
        warbler(c, 28, 58);
        plumBud(c, X(55), 71, false);
    } else {
        plumBlossom(c, X(40), 76);
        plumCup(c, X(52), 69);
    }
    if (k == 1) drawRibbon(c, 30, 16, Red, true);
}

// ---------------------------------------------------------------------------------------------
// March: cherry.

// One cherry blossom: five notched white petals edged in red round a pink heart.
void cherryBlossom(Canvas& c, int x, int y) {
    static constexpr std::string_view kRows[] = {
        "..RR.RR..", ".RWWRWWR.", "RRWWWWWRR", "RWWWWWWWR", "RWWWFWWWR",
        ".RWWWWWR.", "RWWRWRWWR", "RWWR.RWWR", ".RR...RR.",
    };
    drawPixelMap(c, x - 4, y - 4, kRows, paletteLetter);
}

// A cloud of blossoms over the ellipse centred on (cx, cy), drawn back to front so the edges
// of the nearer blossoms lie over the farther ones; a fixed little sequence nudges each one so
// no two clouds look alike.
void cherryCloud(Canvas& c, int cx, int cy, int rx, int ry, unsigned seed) {
    unsigned s = seed;
    auto next = [&s](int n) {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<unsigned>(n));
    };
    for (int y = cy - ry; y <= cy + ry; y += 4) {
        const int row = (y - (cy - ry)) / 4;
        for (int x = cx - rx + (row % 2) * 3; x <= cx + rx; x += 6) {
            const long dx = x - cx;
            const long dy = y - cy;
            if (dx * dx * ry * ry + dy * dy * rx * rx > static_cast<long>(rx) * rx * ry * ry) continue;
            const int nx = next(3) - 1;
            cherryBlossom(c, x + nx, y + next(3) - 1);
        }
    }
}

// The crest dyed into the curtain: a cherry blossom of five notched petals in a ring.
void crest(Canvas& c, int cx, int cy) {
    static constexpr std::string_view kRows[] = {
        "........KKKKK........", ".....KKKKKKKKKKK.....", "....KKKKWWWWWKKKK....", "...KKKWWWKWKWWWKKK...",
        "..KKWWWWKKKKKWWWWKK..", ".KKKWWWWKKKKKWWWWKKK.", ".KKWWWWWKKKKKWWWWWKK.", ".KKWKKKKWKKKWKKKKWKK.",
        "KKWWKKKKKWKWKKKKKWWKK", "KKWKKKKKKWWWKKKKKKWKK", "KKWWKKKKKWWWKKKKKWWKK", "KKWWWWWWWWWWWWWWWWWKK",
        "KKWWWWKKKKWKKKKWWWWKK", ".KKWWKKKKKWKKKKKWWKK.", ".KKWWKKKKKWKKKKKWWKK.", ".KKKWKKKKKWKKKKKWKKK.",
        "..KKWWWKKWWWKKWWWKK..", "...KKKWWWWWWWWWKKK...", "....KKKKWWWWWKKKK....", ".....KKKKKKKKKKK.....",
        "........KKKKK........",
    };
    drawPixelMap(c, cx - 10, cy - 10, kRows, paletteLetter);
}

// The cherry-viewing curtain across the lower half: red and white panels under a black hem that
// swags between the ties, red tassels at the ties and the crest in the middle.
void curtain(Canvas& c) {
    const int top = 50;
    for (int x = 0; x < kCardW; ++x) {
        const int t = ((x - 5) % 20 + 20) % 20;
        const int y = top + (t * (20 - t)) / 30;
        c.rect(x, y, 1, 100 - y, (x / 10) % 2 ? Red : White);
        c.rect(x, y, 1, 4, Black);
    }
    for (int x = 5; x < kCardW; x += 20) {
        c.rect(x - 1, top - 1, 3, 2, Black);
        c.rect(x - 1, top + 4, 3, 2, Black);
        c.rect(x - 1, top + 6, 3, 5, Red);
        c.pixel(x - 1, top + 11, Red);
        c.pixel(x + 1, top + 11, Red);
    }
    crest(c, 30, 77);
}

// Cherry bark: dark red-brown in a black outline, ringed by the short dark bands of the bark.
void cherryLimb(Canvas& c, const std::vector<QPoint>& pts, double w0, double w1, bool bands) {
    taper(c, pts, w0, w1, Black);
    if (w0 < 5) return;
    taper(c, pts, w0 - 2, w1 > 3 ? w1 - 2 : 1, Maroon);
    if (!bands) return;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const double dx = pts[i + 1].x() - pts[i].x();
        const double dy = pts[i + 1].y() - pts[i].y();
        const double len = std::sqrt(dx * dx + dy * dy);
        for (int step = 3; step < static_cast<int>(len); step += 6) {
            const double t = step / len;
            const double px = pts[i].x() + dx * t + 0.5;
            const double py = pts[i].y() + dy * t + 0.5;
            const double nx = -dy / len * 1.5;
            const double ny = dx / len * 1.5;
            c.line(static_cast<int>(px - nx), static_cast<int>(py - ny), static_cast<int>(px + nx),
                   static_cast<int>(py + ny), Black);
        }
    }
}

// The cherry tree; `flip` mirrors its limbs left to right for the second plain card.
void paintCherry(Canvas& c, int k) {
    const bool flip = k == 3;
    auto X = [flip](int x) { return mirrorX(x, flip); };
    auto P = [flip](std::initializer_list<QPoint> pts) { return mirrored(pts, flip); };
    if (flip) {
        mist(c, {{-10, -10, 80, 36}, {30, 20, 40, 20}, {-10, 24, 44, 14}, {26, 43, 24, 5}}, Red);
        mist(c, {{-10, 92, 80, 20}, {-10, 86, 30, 20}, {24, 84, 30, 4}}, Red);
    } else {
        mist(c, {{-10, -10, 80, 36}, {-10, 20, 36, 20}, {26, 24, 44, 14}, {10, 43, 22, 5}}, Red);
        if (k != 0) mist(c, {{-10, 92, 80, 20}, {30, 86, 40, 20}, {8, 84, 26, 4}}, Red);
    }
    if (k == 0) {
        cherryLimb(c, P({{2, 56}, {12, 46}, {22, 38}, {30, 32}}), 7, 3, true);
    } else {
        cherryLimb(c, P({{4, 100}, {8, 84}, {14, 66}, {22, 50}, {30, 34}}), 9, 3, true);
        cherryLimb(c, P({{14, 66}, {26, 62}, {38, 62}, {46, 58}}), 4, 2, false);
        cherryLimb(c, P({{21, 52}, {32, 46}, {38, 36}, {40, 28}}), 4, 2, false);
    }
    cherryCloud(c, X(16), 13, 13, 9, 1);
    cherryCloud(c, X(43), 12, 13, 9, 2);
    cherryCloud(c, X(30), 30, 13, 8, 3);
    if (k != 0) {
        mist(c, {{30, 51, 40, 17}}, Red, flip);
        cherryCloud(c, X(45), 59, 11, 6, 4);
    }
    if (k == 0) curtain(c);
    if (k == 1) drawRibbon(c, 19, 30, Red, true);
}

}  // namespace

void paintJanuary(Canvas& card, int k) {
    card.fill(White);
    paintPine(card, k);
}

void paintFebruary(Canvas& card, int k) {
    card.fill(White);
    paintPlum(card, k);
}

void paintMarch(Canvas& card, int k) {
    card.fill(White);
    paintCherry(card, k);
}

}  // namespace artgen

// Every picture besides the card faces. Shapes that must agree pixel for pixel between pictures (the
// popup masks and faces, the marks) come from integer tests rather than the painter, so they cannot
// drift apart.
#include "pictures.h"

#include <QPainterPath>
#include <QRect>
#include <QTransform>
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include "canvas.h"

namespace artgen {
namespace {

// In the variant palette the two neutral entries trade places; these name the colour that shows.
constexpr Colour kShowsGrey = Silver;  // (128, 128, 128)
constexpr Colour kShowsSilver = Grey;  // (192, 192, 192)

// Whether pixel (x, y) lies inside the w × h rectangle with corners rounded to radius r, judged at
// the pixel's centre in half-pixel units so that the shape is exactly symmetric.
bool inRoundRect(int x, int y, int w, int h, int r) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    const int rr = 2 * r;
    const int dx = std::max({rr - px, px - (2 * w - rr), 0});
    const int dy = std::max({rr - py, py - (2 * h - rr), 0});
    return dx * dx + dy * dy <= rr * rr;
}

// A filled disc tested at pixel centres, so that discs centred on pixel corners are symmetric.
void disc(Canvas& c, double cx, double cy, double r, Colour colour) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y) {
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) c.pixel(x, y, colour);
        }
    }
}

QRgb nearestColour(QRgb c, const Palette& palette) {
    QRgb best = palette[0];
    int bestDistance = INT_MAX;
    for (QRgb p : palette) {
        const int dr = qRed(c) - qRed(p);
        const int dg = qGreen(c) - qGreen(p);
        const int db = qBlue(c) - qBlue(p);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = p;
        }
    }
    return best;
}

// ---------------------------------------------------------------------------------------------
// Miniature cards for the previews.

// The face shrunk into a w × h card with a 1 px border. Each small pixel takes the commonest colour
// of the block it stands for, so the flat colours of the art survive instead of blending to mud;
// the card's ground counts half, so that birds, ribbons and blossoms are not swallowed by it.
void miniFace(Canvas& c, int x, int y, int w, int h, const QImage& face, Colour border) {
    c.frame(x, y, w, h, border);
    const int iw = w - 2;
    const int ih = h - 2;
    // The face without the 2 px frame the program draws over it.
    const int fx = 2;
    const int fy = 2;
    const int fw = face.width() - 4;
    const int fh = face.height() - 4;
    std::vector<std::pair<QRgb, int>> counts;
    const auto tally = [&counts](QRgb p, int weight) {
        auto it = std::find_if(counts.begin(), counts.end(), [p](const auto& e) { return e.first == p; });
        if (it == counts.end()) {
            counts.emplace_back(p, weight);
        } else {
            it->second += weight;
        }
    };
    const auto commonest = [&counts]() {
        QRgb pick = counts.front().first;
        int most = 0;
        for (const auto& [colour, n] : counts) {
            if (n > most) {
                most = n;
                pick = colour;
            }
        }
        return pick;
    };
    counts.clear();
    for (int sy = fy; sy < fy + fh; ++sy) {
        for (int sx = fx; sx < fx + fw; ++sx) {
            tally(face.pixel(sx, sy) | 0xFF000000u, 1);
        }
    }
    const QRgb ground = commonest();
    for (int oy = 0; oy < ih; ++oy) {
        const int y0 = fy + oy * fh / ih;
        const int y1 = std::max(y0 + 1, fy + (oy + 1) * fh / ih);
        for (int ox = 0; ox < iw; ++ox) {
            const int x0 = fx + ox * fw / iw;
            const int x1 = std::max(x0 + 1, fx + (ox + 1) * fw / iw);
            counts.clear();
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const QRgb p = face.pixel(sx, sy) | 0xFF000000u;
                    tally(p, p == ground ? 1 : 2);
                }
            }
            const int px = x + 1 + ox;
            const int py = y + 1 + oy;
            if (px >= 0 && py >= 0 && px < c.width() && py < c.height()) {
                c.image().setPixel(px, py, nearestColour(commonest(), c.palette()));
            }
        }
    }
}

// A face-down card in miniature: the black card with its grey edge.
void miniBack(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, Black);
    c.frame(x, y, w, h, kShowsGrey);
    if (w >= 18) c.frame(x + 3, y + 3, w - 6, h - 6, kShowsGrey);
}

// A card seen only by its edge under others: white with a black border.
void miniBlank(Canvas& c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, White);
    c.frame(x, y, w, h, Black);
}

// An empty pile's spot: white outline over a diagonal cross-hatch.
void miniSpot(Canvas& c, int x, int y, int w, int h, Colour hatch) {
    for (int sy = 1; sy < h - 1; ++sy) {
        for (int sx = 1; sx < w - 1; ++sx) {
            if ((sx + sy) % 4 == 0 || ((sx - sy) % 4 + 4) % 4 == 0) c.pixel(x + sx, y + sy, hatch);
        }
    }
    c.frame(x, y, w, h, White);
}

// The green table with its white border and the rounded white frame just inside it.
void miniTable(Canvas& c) {
    c.fill(Green);
    c.frame(0, 0, c.width(), c.height(), White);
    const int w = c.width() - 6;
    const int h = c.height() - 6;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (inRoundRect(x, y, w, h, 5) && !inRoundRect(x - 1, y - 1, w - 2, h - 2, 4)) {
                c.pixel(x + 3, y + 3, White);
            }
        }
    }
}

const QImage& face(const Faces& faces, int month, int k) {
    return faces[static_cast<std::size_t>(month * 4 + k)];
}

// ---------------------------------------------------------------------------------------------
// The label marks: a star and a diamond, filled or open, from polygons tested at pixel centres.

struct Shape {
    std::array<bool, 256> on{};
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < 16 && y < 16 && on[static_cast<std::size_t>(y * 16 + x)];
    }
};

// Even-odd test of the pixel centres of a 16 × 16 cell against a polygon in hundredths of a pixel.
Shape polygonShape(const std::vector<QPoint>& points) {
    Shape s;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int px = x * 100 + 50;
            const int py = y * 100 + 50;
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const QPoint a = points[i];
                const QPoint b = points[j];
                if ((a.y() > py) != (b.y() > py)) {
                    const long long lhs = static_cast<long long>(px - a.x()) * (b.y() - a.y());
                    const long long rhs = static_cast<long long>(b.x() - a.x()) * (py - a.y());
                    if ((b.y() > a.y()) ? lhs < rhs : lhs > rhs) inside = !inside;
                }
            }
            s.on[static_cast<std::size_t>(y * 16 + x)] = inside;
        }
    }
    return s;
}

Shape starShape() {
    // Five points about (8, 8.6), outer radius 8, inner 3.4: symmetric about the cell's middle.
    return polygonShape({{800, 60},
                         {1000, 585},
                         {1561, 613},
                         {1123, 965},
                         {1270, 1507},
                         {800, 1200},
                         {330, 1507},
                         {477, 965},
                         {39, 613},
                         {600, 585}});
}

Shape diamondShape() {
    return polygonShape({{800, 40}, {1450, 800}, {800, 1560}, {150, 800}});
}

// The pixels of the shape that touch its outside, 8-neighbourhood: a line about 1.5 px thick.
Shape rim(const Shape& s) {
    Shape r;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (!s.at(x, y)) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    edge = edge || !s.at(x + dx, y + dy);
                }
            }
            r.on[static_cast<std::size_t>(y * 16 + x)] = edge;
        }
    }
    return r;
}

// One 16 × 16 mark on white: a filled mark with its own edge colour, or an open one drawn as its rim.
void paintMark(Canvas& c, int x, int y, const Shape& shape, bool filled, Colour colour, Colour edge) {
    c.rect(x, y, 16, 16, White);
    const Shape border = rim(shape);
    for (int sy = 0; sy < 16; ++sy) {
        for (int sx = 0; sx < 16; ++sx) {
            if (border.at(sx, sy)) {
                c.pixel(x + sx, y + sy, filled ? edge : colour);
            } else if (filled && shape.at(sx, sy)) {
                c.pixel(x + sx, y + sy, colour);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The title lettering, as brush strokes in a 100 × 100 box.

QPainterPath glyphMu() {
    QPainterPath p;
    p.moveTo(6, 28);
    p.lineTo(58, 25);
    // The upright curls into a loop on its left, then swings along the bottom and up.
    p.moveTo(34, 6);
    p.lineTo(34, 48);
    p.cubicTo(34, 66, 8, 70, 8, 54);
    p.cubicTo(8, 40, 36, 40, 36, 58);
    p.cubicTo(36, 76, 34, 92, 54, 92);
    p.cubicTo(70, 92, 78, 84, 78, 66);
    p.moveTo(76, 26);
    p.lineTo(88, 40);
    return p;
}

QPainterPath glyphKu() {
    QPainterPath p;
    p.moveTo(66, 8);
    p.lineTo(30, 48);
    p.lineTo(68, 90);
    return p;
}

QPainterPath glyphRu() {
    QPainterPath p;
    p.moveTo(20, 12);
    p.lineTo(64, 10);
    p.lineTo(22, 58);
    // The big bowl, ending in a small loop inside its lower left.
    p.cubicTo(40, 40, 86, 40, 86, 68);
    p.cubicTo(86, 92, 56, 98, 40, 90);
    p.cubicTo(22, 80, 32, 62, 46, 70);
    p.cubicTo(56, 76, 54, 90, 44, 92);
    return p;
}

QPainterPath glyphThree() {
    QPainterPath p;
    p.moveTo(22, 16);
    p.cubicTo(40, 4, 76, 8, 72, 28);
    p.cubicTo(70, 42, 54, 46, 44, 46);
    p.cubicTo(62, 46, 80, 54, 78, 72);
    p.cubicTo(76, 92, 40, 96, 20, 82);
    return p;
}

QPainterPath placed(const QPainterPath& glyph, double x, double y, double size) {
    QTransform t;
    t.translate(x, y);
    t.scale(size / 100.0, size / 100.0);
    return t.map(glyph);
}

}  // namespace

// =============================================================================================

QImage drawCardBack() {
    Canvas c(60, 100, Black, kVariantPalette);
    // The edge: grey, a silver highlight, grey again.
    c.frame(0, 0, 60, 100, kShowsGrey);
    c.frame(1, 1, 58, 98, kShowsSilver);
    c.frame(2, 2, 56, 96, kShowsGrey);
    // Inside a fine rule, a sparse sprinkle of grey dots around a plum crest: enough to give the
    // black some depth without making it anything but a black card.
    c.frame(5, 5, 50, 90, kShowsGrey);
    for (int y = 8; y <= 91; ++y) {
        for (int x = 8; x <= 51; ++x) {
            const int u = x - 30;
            const int v = y - 50;
            if (u * u + v * v <= 16 * 16) continue;
            if ((u % 4 + 4) % 4 == 0 && (v % 4 + 4) % 4 == 0 && ((u + v) / 4) % 2 == 0) {
                c.pixel(x, y, kShowsGrey);
            }
        }
    }
    disc(c, 30, 50, 13.5, kShowsGrey);
    disc(c, 30, 50, 12.5, Black);
    // Five round petals about a small centre: the plum crest.
    const double petals[5][2] = {{0, -6.8}, {6.5, -2.1}, {4.0, 5.5}, {-4.0, 5.5}, {-6.5, -2.1}};
    for (const auto& p : petals) {
        disc(c, 30 + p[0], 50 + p[1], 3.3, kShowsGrey);
    }
    disc(c, 30, 50, 2.6, Black);
    disc(c, 30, 50, 1.0, kShowsGrey);
    return c.image().copy();
}

QImage drawPopupSprites() {
    Canvas c(375, 60, Aqua);

    // The detailed label: a 123 × 38 panel with rounded ends and a 2 px shadow to its lower right.
    const auto panel = [](int x, int y) { return inRoundRect(x, y, 123, 38, 12); };
    const auto inside = [](int x, int y) { return inRoundRect(x - 2, y - 2, 119, 34, 10); };
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 125; ++x) {
            const bool shape = panel(x, y) || panel(x - 2, y - 2);
            const Colour face = !panel(x, y) ? Black : inside(x, y) ? White : Navy;
            c.pixel(x, y, shape ? face : Aqua);
            c.pixel(125 + x, y, shape ? Black : White);
            c.pixel(250 + x, y, face);
        }
    }

    // The month label: 49 × 19 with a 1 px rim and a 1 px shadow; blue for even cards, magenta odd.
    const auto box = [](int x, int y) { return inRoundRect(x, y, 49, 19, 3); };
    const auto boxInside = [](int x, int y) { return inRoundRect(x - 1, y - 1, 47, 17, 2); };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 50; ++x) {
            const bool shape = box(x, y) || box(x - 1, y - 1);
            c.pixel(x, 40 + y, shape ? Black : White);
            const bool rimPixel = box(x, y) && !boxInside(x, y);
            c.pixel(50 + x, 40 + y, !box(x, y) ? Black : rimPixel ? Blue : White);
            c.pixel(100 + x, 40 + y, !box(x, y) ? Black : rimPixel ? Fuchsia : White);
        }
    }

    // The marks for cards 0..3 of a month: ★ ☆ ◆ ◇. The first strip is the one the labels use, in
    // the colour of the label's text (blue for even cards, red for odd); two spare colourings follow.
    const Shape star = starShape();
    const Shape diamond = diamondShape();
    struct Scheme {
        Colour colour[4];
        Colour edge[4];
    };
    const Scheme schemes[3] = {
        {{Blue, Red, Blue, Red}, {Blue, Red, Blue, Red}},
        {{Red, Red, Red, Red}, {Maroon, Maroon, Maroon, Maroon}},
        {{Yellow, Olive, Yellow, Olive}, {Olive, Olive, Olive, Olive}},
    };
    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 4; ++k) {
            const int x = 150 + s * 64 + k * 16;
            paintMark(c, x, 40, k < 2 ? star : diamond, k % 2 == 0, schemes[s].colour[k], schemes[s].edge[k]);
        }
    }
    return c.image().copy();
}

QImage drawStockPreview(int yama, const Faces& faces) {
    Canvas c(100, 60, Green, kVariantPalette);
    miniTable(c);
    constexpr int w = 22;
    constexpr int h = 36;
    const QImage& top = face(faces, 0, 0);
    if (yama == 0 || yama == 1) {
        const int sx = yama == 0 ? 15 : 20;
        const int wx = yama == 0 ? 55 : 58;
        const int y = 12;
        if (yama == 0) {
            // The pile's thickness as a black block beside each card.
            for (const int x : {sx, wx}) {
                c.rect(x + w, y + 2, 6, h - 4, Black);
                c.frame(x + w - 1, y + 2, 7, h - 4, kShowsGrey);
            }
        }
        miniBack(c, sx, y, w, h);
        miniFace(c, wx, y, w, h, top, Black);
        return c.image().copy();
    }
    // Styles 2..5: the pile climbs 1 px a card in its direction; every second card is drawn.
    const int dx = (yama == 3 || yama == 5) ? 1 : -1;
    const int dy = (yama == 4 || yama == 5) ? 1 : -1;
    constexpr int drawn = 5;
    const int sx = dx < 0 ? 24 : 15;
    const int wx = dx < 0 ? 66 : 57;
    const int sy = dy < 0 ? 18 : 7;
    for (const int x : {sx, wx}) {
        miniSpot(c, x, sy, w, h, Blue);
    }
    for (int i = 1; i <= drawn; ++i) {
        const int ox = dx * 2 * i;
        const int oy = dy * 2 * i;
        miniBack(c, sx + ox, sy + oy, w, h);
        if (i < drawn) {
            miniBlank(c, wx + ox, sy + oy, w, h);
        } else {
            miniFace(c, wx + ox, sy + oy, w, h, top, Black);
        }
    }
    return c.image().copy();
}

QImage drawGameSample(int kind, const Faces& faces) {
    Canvas c(160, 100, Green, kVariantPalette);
    miniTable(c);
    if (kind == 1) {
        // Stock and waste over two pair piles, then two rows of three neat stacks.
        constexpr int w = 18;
        constexpr int h = 30;
        const auto col = [](int i) { return 6 + i * 26; };
        const int rows[2] = {10, 54};
        miniBack(c, col(0), rows[0], w, h);
        miniFace(c, col(1), rows[0], w, h, face(faces, 5, 0), Black);
        miniFace(c, col(0), rows[1], w, h, face(faces, 7, 0), Black);
        miniSpot(c, col(1), rows[1], w, h, kShowsSilver);
        const int heights[6] = {4, 2, 5, 3, 5, 2};
        const int tops[6][2] = {{0, 0}, {6, 0}, {8, 0}, {3, 1}, {10, 1}, {4, 0}};
        for (int s = 0; s < 6; ++s) {
            const int x = col(3 + s % 3);
            const int y = rows[s / 3];
            for (int i = 0; i < heights[s] - 1; ++i) {
                miniBlank(c, x, y + 2 * i, w, h);
            }
            miniFace(c, x, y + 2 * (heights[s] - 1), w, h, face(faces, tops[s][0], tops[s][1]), Black);
        }
    } else if (kind == 2) {
        // Stock and waste, the pair pile below them, and the pyramid hanging at the right.
        constexpr int w = 14;
        constexpr int h = 23;
        constexpr int pitch = 15;
        miniBack(c, 8, 7, w, h);
        miniFace(c, 26, 7, w, h, face(faces, 11, 0), Black);
        miniFace(c, 8, 68, w, h, face(faces, 4, 1), Black);
        int n = 0;
        for (int r = 1; r <= 7; ++r) {
            for (int k = 0; k < r; ++k) {
                const int x = 50 + (7 - r) * pitch / 2 + k * pitch;
                const int y = 5 + (r - 1) * 11;
                const int card = (n * 17 + 5) % 48;
                miniFace(c, x, y, w, h, faces[static_cast<std::size_t>(card)], Black);
                ++n;
            }
        }
    } else {
        // Stock, waste, a gap and four foundations; seven columns fanned below, face-down cards
        // close together and the face-up run spread out.
        constexpr int w = 16;
        constexpr int h = 26;
        const auto col = [](int i) { return 6 + i * 22; };
        // Odd cards wear red frames in this game.
        const auto frameOf = [](int k) { return k % 2 == 1 ? Red : Black; };
        const auto card = [&](int x, int y, QPoint mk) {
            miniFace(c, x, y, w, h, face(faces, mk.x(), mk.y()), frameOf(mk.y()));
        };
        const int top = 6;
        miniBack(c, col(0), top, w, h);
        card(col(1), top, {7, 0});
        card(col(3), top, {11, 0});
        card(col(4), top, {5, 2});
        miniSpot(c, col(5), top, w, h, kShowsSilver);
        miniSpot(c, col(6), top, w, h, kShowsSilver);
        // Each column: its face-down count, then its face-up cards (month, card) from the bottom.
        const std::vector<QPoint> runs[7] = {
            {{8, 0}, {6, 2}, {10, 3}},  {{4, 1}, {7, 1}}, {{5, 0}}, {{8, 2}, {3, 0}}, {{6, 0}},
            {{11, 1}, {10, 0}, {9, 1}}, {{4, 0}},
        };
        const int down[7] = {0, 1, 2, 3, 4, 5, 6};
        for (int i = 0; i < 7; ++i) {
            int y = 38;
            for (int d = 0; d < down[i]; ++d, y += 2) {
                miniBack(c, col(i), y, w, h);
            }
            for (const QPoint& mk : runs[i]) {
                card(col(i), y, mk);
                y += 6;
            }
        }
    }
    return c.image().copy();
}

QImage drawSplashLogo(const Faces& faces) {
    Canvas c(151, 136, Blue);
    // Three famous cards fanned from the top left: crane, curtain, full moon, each filling its
    // part of the window's shape. The shape is a pixel wider than a card (and the last card a pixel
    // taller); the spare edge stays black, like the card's thickness.
    const QRect spots[3] = {{0, 0, 61, 100}, {44, 16, 61, 100}, {89, 33, 61, 101}};
    const int card[3] = {0, 8, 28};
    for (int i = 0; i < 3; ++i) {
        const QRect& r = spots[i];
        c.rect(r.x(), r.y(), r.width(), r.height(), Black);
        c.painter().drawImage(r.x(), r.y(), faces[static_cast<std::size_t>(card[i])]);
        c.frame(r.x(), r.y(), 60, 100, Black);
        c.frame(r.x() + 1, r.y() + 1, 58, 98, Black);
    }

    // The title across the fan: yellow brush strokes with a black outline and a navy shadow, which
    // read on the white, red and black of the cards alike.
    struct Letter {
        QPainterPath (*glyph)();
        double x;
        double y;
        double size;
    };
    const Letter letters[4] = {
        {glyphMu, 2, 52, 38},
        {glyphKu, 34, 54, 36},
        {glyphRu, 58, 54, 38},
        {glyphThree, 101, 51, 44},
    };
    constexpr int stroke = 6;
    for (const Letter& l : letters) {
        c.strokePath(placed(l.glyph(), l.x + 2, l.y + 2, l.size), Navy, stroke + 4);
    }
    for (const Letter& l : letters) {
        c.strokePath(placed(l.glyph(), l.x, l.y, l.size), Black, stroke + 4);
    }
    // The yellow is lit from the upper left: a white edge there and an olive one opposite.
    Canvas fill(c.width(), c.height(), Black);
    for (const Letter& l : letters) {
        fill.strokePath(placed(l.glyph(), l.x, l.y, l.size), White, stroke);
    }
    const auto inFill = [&fill](int x, int y) {
        return x >= 0 && y >= 0 && x < fill.width() && y < fill.height() &&
               fill.image().pixel(x, y) == fill.colour(White).rgb();
    };
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (!inFill(x, y)) continue;
            const bool lit = !inFill(x - 1, y - 1);
            const bool shaded = !inFill(x + 1, y + 1);
            c.pixel(x, y, lit && !shaded ? White : shaded && !lit ? Olive : Yellow);
        }
    }
    return c.image().copy();
}

CursorPicture drawHandCursor() {
    // X black, o white, anything else transparent. The tip of the index finger is the hot spot.
    static const char* const kRows[] = {
        "           XXX                  ",  // y 8
        "          XoooX                 ",  // y 9
        "          XoooX                 ",  // y 10
        "          XoooX                 ",  // y 11
        "          XoooX                 ",  // y 12
        "          XoooXXXX              ",  // y 13
        "          XoooXoooXXXX          ",  // y 14
        "          XoooXoooXoooX         ",  // y 15
        "          XoooXoooXoooXXX       ",  // y 16
        "      XXX XoooXoooXoooXooX      ",  // y 17
        "     XoooXXoooXoooXoooXooX      ",  // y 18
        "     XooooXooooooooooooooX      ",  // y 19
        "     XoooooooooooooooooooX      ",  // y 20
        "      XooooooooooooooooooX      ",  // y 21
        "       XoooooooooooooooooX      ",  // y 22
        "        XooooooooooooooooX      ",  // y 23
        "         XoooooooooooooooX      ",  // y 24
        "          XooooooooooooooX      ",  // y 25
        "           XooooooooooooX       ",  // y 26
        "           XooooooooooooX       ",  // y 27
        "            XooooooooooX        ",  // y 28
        "            XooooooooooX        ",  // y 29
        "            XXXXXXXXXXXX        ",  // y 30
    };
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    int y = 8;
    for (const char* row : kRows) {
        for (int x = 0; x < 32 && row[x] != '\0'; ++x) {
            if (row[x] == 'X') image.setPixel(x, y, qRgb(0, 0, 0));
            if (row[x] == 'o') image.setPixel(x, y, qRgb(255, 255, 255));
        }
        ++y;
    }
    return {image, {12, 8}};
}

}  // namespace artgen

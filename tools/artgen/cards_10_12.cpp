/*
 * Paints the October, November and December cards onto a Canvas, with one painter per month that
 * picks among its card layouts by index k. Each painter fills the background and then draws
 * scenery and figures from back to front. Figures are pixel maps drawn through drawPixelMap;
 * branches, strands and shapes use Canvas calls or helpers built from them. Shapes that need a
 * single outline round their union are first drawn on a Layer, an off-card canvas filled with a
 * marker colour, and then stamped onto the card. Rain positions and leaf rotation use only integer
 * arithmetic with fixed seeds and tables, so the result does not depend on the machine's floating
 * point.
 */
#include <QPainterPath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "cards.h"

namespace artgen {
namespace {

// ---------------------------------------------------------------------------------------------
// Shared drawing helpers.

// Figures are painted on a layer of their own first, so that the finished silhouette can be
// stamped onto the card with one clean outline round it.
constexpr QRgb kClear = 0xFF010203;

// Holds one card-sized canvas: draw on canvas(), then call stamp to transfer it. A pixel counts as
// drawn only while it differs from kClear, so any palette colour equal to kClear would vanish when
// stamped.
class Layer {
  public:
    // Every pixel starts at kClear, which is what lets covered() tell drawn pixels from untouched
    // ones.
    Layer() : canvas_(kCardW, kCardH) { canvas_.image().fill(kClear); }
    Canvas& canvas() { return canvas_; }
    bool covered(int x, int y) {
        // Points off the card count as empty, so stamp can probe the neighbours of border pixels
        // without its own range checks.
        if (x < 0 || y < 0 || x >= kCardW || y >= kCardH) return false;
        return canvas_.image().pixel(x, y) != kClear;
    }
    // Copies the layer onto the card, with a 1 px outline in `edge` round every shape on it.
    void stamp(Canvas& card, std::optional<Colour> edge = Black) {
        const Palette& pal = card.palette();
        for (int y = 0; y < kCardH; ++y) {
            for (int x = 0; x < kCardW; ++x) {
                if (covered(x, y)) {
                    const QRgb rgb = canvas_.image().pixel(x, y);
                    // Drawn pixels are mapped back to a palette index by exact colour match. A
                    // colour found nowhere in the palette is dropped, and if several entries
                    // match, the last one wins.
                    for (std::size_t i = 0; i < pal.size(); ++i) {
                        if (pal[i] == rgb) card.pixel(x, y, static_cast<Colour>(i));
                    }
                } else if (edge && (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) ||
                                    covered(x, y + 1))) {
                    // An empty pixel with a drawn pixel directly left, right, above or below
                    // becomes outline. A diagonal neighbour alone does not count, so the outline
                    // is 1 px wide. With edge empty, no outline is drawn at all.
                    card.pixel(x, y, *edge);
                }
            }
        }
    }

  private:
    Canvas canvas_;
};

// A small fixed-seed generator for scatter (rain), the same on every machine.
class Scatter {
  public:
    // The same seed always yields the same sequence.
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    int next(int range) {
        // Unsigned arithmetic wraps modulo 2^32 by the language rules, so the sequence is the same
        // on every platform.
        state_ = state_ * 1664525u + 1013904223u;
        // Takes the upper bits, since the low bits of this kind of generator repeat with short
        // periods. range must be positive, because zero would divide by zero.
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(range));
    }

  private:
    std::uint32_t state_;
};

// A single cubic Bézier segment from a to b, pulled towards c1 and c2. It is used for the thick
// willow branches.
QPainterPath curve(QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath p(a);
    p.cubicTo(c1, c2, b);
    return p;
}

// ---------------------------------------------------------------------------------------------
// October: maple.

// A seven-lobed maple leaf, point up, stalk down: 'A' the leaf, 'B' its veins, in colours that
// differ from leaf to leaf.
constexpr std::string_view kMapleLeaf[] = {
    ".......A.......",  //
    "......AAA......",  //
    ".A....AAA....A.",  //
    ".AA...ABA...AA.",  //
    "..ABA.ABA.ABA..",  //
    "..AABAABAABAA..",  //
    "...AABABABAA...",  //
    "A...AABBBAA...A",  //
    ".AAAAAABAAAAAA.",  //
    "..AAAAABAAAAA..",  //
    "...AAAAAAAAA...",  //
    "....AAABAAA....",  //
    "...AA..B..AA...",  //
    "..A....B....A..",  //
    ".......B.......",  //
};

// The direction the leaf tip points; the stalk is at the opposite end.
enum class Toward { Up, Down, Left, Right };

// A maple leaf whose stalk ends at (x, y), pointing `toward`.
void mapleLeaf(Canvas& card, int x, int y, Toward toward, bool yellow) {
    const Colour leaf = yellow ? Yellow : Red;
    const Colour vein = yellow ? Red : Maroon;
    // Only 'A' maps to the leaf colour; every other letter in the map, here 'B', gets the vein
    // colour.
    const auto legend = [leaf, vein](char ch) { return ch == 'A' ? leaf : vein; };
    // Yellow leaves are outlined in olive; red leaves are drawn with no outline.
    const std::optional<Colour> outline = yellow ? std::optional<Colour>(Olive) : std::nullopt;
    // The map is 15 px square, with the stalk tip at column 7 of its last row. Each case shifts
    // the top-left corner by 7 across and by 0 or 14 along, so the tip lands on (x, y) after flip
    // and swapAxes. Example: Up at (49, 40) draws from (42, 26).
    switch (toward) {
        case Toward::Up:
            drawPixelMap(card, x - 7, y - 14, kMapleLeaf, legend, {.outline = outline});
            break;
        case Toward::Down:
            drawPixelMap(card, x - 7, y, kMapleLeaf, legend, {.flip = true, .outline = outline});
            break;
        case Toward::Left:
            drawPixelMap(card, x - 14, y - 7, kMapleLeaf, legend, {.swapAxes = true, .outline = outline});
            break;
        case Toward::Right:
            drawPixelMap(card, x, y - 7, kMapleLeaf, legend,
                         {.flip = true, .swapAxes = true, .outline = outline});
            break;
    }
}

// One leaf placement as passed to mapleLeaf: the stalk tip, its direction, and whether it is
// yellow or red.
struct MapleLeaf {
    int x, y;
    Toward toward;
    bool yellow;
};

void mapleLeaves(Canvas& card, std::span<const MapleLeaf> leaves) {
    for (const MapleLeaf& leaf : leaves)
        mapleLeaf(card, leaf.x, leaf.y, leaf.toward, leaf.yellow);
}

// Every branch is a black polyline; width is passed to polyline as the stroke width.
void branch(Canvas& card, std::initializer_list<QPoint> points, int width) {
    card.polyline(points, Black, width);
}

// The deer stands facing right and turns its head back over its shoulder.
constexpr std::string_view kDeer[] = {
    "........................O.............",  //
    "..................O.....O...O.........",  //
    "...................O...O....O...O.....",  //
    "...................O...O....O..O......",  //
    "....................O.O.....O.O.......",  //
    ".................O...OO.....OO........",  //
    "..................O..O......O.........",  //
    "...................O.O.....O..........",  //
    "....................OO....O...........",  //
    "....................O....O............",  //
    "....................O..OO..MM.........",  //
    "...................MMMMMM.MMMM........",  //
    ".................MMMMMMMMMMMMM........",  //
    "...............MMMMMKMMMMMMM..........",  //
    ".............MMMMMMMMMMMMMM...........",  //
    "...........KMMMMMMMMMMMMMM............",  //
    "............MMMMMMMMMMMMMM............",  //
    "..............OOOOMMMMMMMMM...........",  //
    ".................MMMMMMMMMMM..........",  //
    "..................MMMMMMMMMMM.........",  //
    "...................MMMMMMMMMMM........",  //
    "....................MMMMMMMMMMM.......",  //
    ".....................MMMMMMMMMMM......",  //
    "..WW.................MMMMMMMMMMMM.....",  //
    ".WW....MMMM.....MMMMMMMMMMMMMMMMMMM...",  //
    ".W...MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM..",  //
    "....MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM.",  //
    "...MMMMMMMMMMMWMMMMMMMMMWMMMMMMMMMMMM.",  //
    "...MMMMMMWMMMMMMMMMWMMMMMMMMMMMMMMMMMM",  //
    "..MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",  //
    "..MMMMMMMMMMMMMMMWMMMMMMMMMWMMMMMMMMMM",  //
    "..MMMMMMMMMMWMMMMMMMMMWMMMMMMMMMMMMMMM",  //
    "...MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM",  //
    "...MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM.",  //
    "....MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM.",  //
    ".....MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM..",  //
    ".......MMMM.....MMMMMMMMM......MMMM...",  //
    ".....MMMMMMMMMMMM...........MM..MMM...",  //
    ".....MMMMMMMMMMM............MM..MMM...",  //
    ".....MMMMMMMMMM.............MM..MMM...",  //
    "....MMMMMMMMMM..............MM..MM....",  //
    "....MMMMMMMMM...............MM..MM....",  //
    "....MMMMM.MMM...............MM..MM....",  //
    "....MMMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....MMM..MM................MM..MM....",  //
    ".....KKK..KK................KK..KK....",  //
    ".....KKK..KK................KK..KK....",  //
    "......................................",  //
};

// (x, y) is the top-left corner of the map, and the map's letters are resolved through
// paletteLetter.
void deer(Canvas& card, int x, int y) {
    drawPixelMap(card, x, y, kDeer, paletteLetter, {.outline = Black});
}

// k picks the card: 0, 1 and 2 each have a layout, and any other value gets the last one. Leaf
// stalk tips are placed on branch points. For example, the twig from (46, 22) to (49, 40) ends in
// the down-pointing yellow leaf at (49, 40).
void paintMaple(Canvas& card, int k) {
    constexpr Toward U = Toward::Up, D = Toward::Down, L = Toward::Left, R = Toward::Right;
    // Filling with white first means nothing from an earlier use of the canvas shows through.
    card.fill(White);
    if (k == 0) {
        branch(card, {{60, 20}, {46, 22}, {30, 18}, {14, 22}, {0, 19}}, 3);
        branch(card, {{46, 22}, {49, 40}}, 1);
        const MapleLeaf leaves[] = {
            {10, 21, U, false}, {26, 18, U, true},  {44, 21, U, false}, {18, 22, D, false},
            {36, 19, D, true},  {50, 21, D, false}, {49, 40, D, true},
        };
        mapleLeaves(card, leaves);
        // The deer is drawn last, after branches and leaves, with its map's top-left corner at (9,
        // 40).
        deer(card, 9, 40);
    } else if (k == 1) {
        branch(card, {{60, 14}, {46, 18}, {38, 32}, {36, 60}, {40, 98}}, 3);
        branch(card, {{38, 32}, {50, 40}}, 2);
        branch(card, {{36, 54}, {18, 66}}, 2);
        branch(card, {{37, 76}, {50, 82}}, 2);
        branch(card, {{37, 46}, {12, 44}}, 1);
        branch(card, {{46, 18}, {28, 16}, {12, 18}}, 1);
        const MapleLeaf leaves[] = {
            {50, 16, U, false}, {40, 20, U, true}, {50, 40, D, false}, {12, 45, D, true},
            {18, 66, L, false}, {24, 62, U, true}, {16, 67, D, false}, {50, 82, D, false},
            {37, 76, L, false}, {39, 90, L, true}, {12, 18, D, false}, {20, 17, U, false},
        };
        mapleLeaves(card, leaves);
        drawRibbon(card, 22, 10, Blue, true);
    } else if (k == 2) {
        branch(card, {{0, 26}, {14, 28}, {28, 42}, {34, 66}, {42, 98}}, 3);
        branch(card, {{14, 28}, {30, 18}}, 2);
        branch(card, {{30, 50}, {48, 42}}, 2);
        branch(card, {{33, 62}, {14, 72}}, 2);
        branch(card, {{38, 82}, {50, 78}}, 1);
        const MapleLeaf leaves[] = {
            {30, 18, U, false}, {30, 19, R, true},  {10, 27, U, false}, {10, 28, D, true}, {22, 34, L, false},
            {48, 42, U, true},  {48, 43, D, false}, {14, 72, L, false}, {14, 73, D, true}, {24, 66, U, false},
            {50, 78, U, false}, {50, 79, D, true},  {38, 84, L, false},
        };
        mapleLeaves(card, leaves);
    } else {
        branch(card, {{60, 30}, {44, 34}, {28, 46}, {22, 70}, {18, 98}}, 3);
        branch(card, {{44, 34}, {34, 16}}, 2);
        branch(card, {{26, 56}, {46, 62}}, 2);
        branch(card, {{28, 46}, {10, 40}}, 2);
        branch(card, {{21, 80}, {10, 86}}, 1);
        const MapleLeaf leaves[] = {
            {34, 16, U, true},  {34, 17, L, false}, {34, 17, R, false}, {50, 31, U, false},
            {50, 33, D, true},  {10, 40, U, false}, {10, 41, D, false}, {46, 62, U, false},
            {46, 63, D, true},  {30, 48, D, false}, {10, 86, U, true},  {20, 78, R, false},
            {22, 96, U, false},
        };
        mapleLeaves(card, leaves);
    }
}

// ---------------------------------------------------------------------------------------------
// November: willow.

// One hanging willow strand from (x, y), `len` px long, drifting `drift` px sideways as it falls
// and hanging straight by the end: a chain of narrow leaves, each a little aside from the last.
// `phase` staggers the leaves so that neighbouring strands do not line up.
void willowStrand(Canvas& card, int x, int y, int len, int drift, int phase, Colour dark, Colour light) {
    // The sideways offset follows drift·(1 − ((len−i)/len)²), which grows fastest near the top and
    // levels off. Example with len 10, drift 2: offset 0 at i 0, 1 at i 5 (150/100) and still 1 at
    // i 9 (198/100). Division truncates toward zero, so a negative drift mirrors this. With len 0
    // the loop never runs, so it never divides by zero.
    const int l2 = len * len;
    for (int i = 0; i < len; ++i) {
        const int px = x + drift * (l2 - (len - i) * (len - i)) / l2;
        // Each leaf spans 5 rows, and phase shifts where the first leaf boundary falls. Odd leaves
        // lean right in the light colour; even leaves lean left in the dark one.
        const int leaf = (i + phase) / 5;
        const int step = (i + phase) % 5;
        const int side = leaf % 2 ? 1 : -1;
        const Colour c = leaf % 2 ? light : dark;
        card.pixel(px, y + i, c);
        // Steps 1 to 3 of each leaf get a second pixel to the side, so a leaf is 2 px wide in the
        // middle and 1 px at its ends.
        if (step >= 1 && step <= 3) card.pixel(px + side, y + i, c);
    }
}

// Strands hang every `gap` px from an arched branch running from (x0, y0) to (x1, y1), rising
// `arch` px in the middle; `lengths` are used in turn, and each strand sways by `drift` px or a
// little more.
struct Spray {
    int x0, y0, x1, y1, arch, gap, drift;
};

// s.gap must be nonzero and lengths must not be empty, since both are used as divisors.
void willowSpray(Canvas& card, const Spray& s, std::span<const int> lengths) {
    static constexpr int kSway[] = {0, 1, 0, 2, 1, 0, 2};
    const int steps = (s.x1 - s.x0) / s.gap;
    // n equals steps except when steps is 0, which keeps the divisions below defined for a
    // one-strand spray. If x1 lies a whole gap or more left of x0, steps is negative and no strand
    // is drawn.
    const int n = steps == 0 ? 1 : steps;
    for (int i = 0; i <= steps; ++i) {
        const int x = s.x0 + i * s.gap;
        // y runs linearly from y0 to y1, minus a parabola that is 0 at both ends:
        // 4·i·(steps−i)/steps² reaches 1 at i = steps/2, giving a rise of arch. Example {3, 13,
        // 23, 13, 4, 4, 1}: steps is 5, and strand 2 at x 11 hangs from y = 13 − 96/25 = 10.
        const int y = s.y0 + (s.y1 - s.y0) * i / n - s.arch * 4 * i * (steps - i) / (n * n);
        const int len = lengths[static_cast<std::size_t>(i) % lengths.size()];
        const int sway = kSway[static_cast<std::size_t>(i) % std::size(kSway)];
        // The extra sway is added away from zero in the direction of drift, so it never reverses a
        // strand's lean; a drift of 0 counts as rightward.
        const int drift = s.drift + (s.drift < 0 ? -sway : sway);
        // Phase advances by 3 rows mod 5 between neighbours. The dark colour alternates Olive and
        // Green and the light one is Green on every third strand, so strands 0, 6, 12 and so on
        // come out all Green.
        willowStrand(card, x, y, len, drift, (i * 3) % 5, i % 2 ? Olive : Green, i % 3 ? Lime : Green);
    }
}

struct Strand {
    int x, y, len, drift;
};

// Draws free-standing strands, each with its own start. n*2 staggers the leaves, and colours are
// chosen with the same scheme as willowSpray.
void willow(Canvas& card, std::span<const Strand> strands) {
    int n = 0;
    for (const Strand& s : strands) {
        willowStrand(card, s.x, s.y, s.len, s.drift, n * 2, n % 2 ? Olive : Green, n % 3 ? Lime : Green);
        ++n;
    }
}

// Streak tops fall in x −4 to 59 and y 2 to 91, and each streak slants 1 px right over 5 px down.
// A given seed always produces the same rain.
void rain(Canvas& card, std::uint32_t seed, int count, Colour c) {
    Scatter scatter(seed);
    for (int i = 0; i < count; ++i) {
        const int x = scatter.next(64) - 4;
        const int y = scatter.next(90) + 2;
        card.line(x, y, x + 1, y + 5, c);
    }
}

// The poet under his umbrella, walking left with his eyes on the frog.
constexpr std::string_view kPoet[] = {
    "..................................",  //
    ".............YYYYYYOYYYYY.........",  //
    "...........YYYYYYOOOOOYYYYY.......",  //
    "........YYYYYYYYOOYOOYOOYYYYY.....",  //
    "......YYYYYYYYOOOYOYYOYYOOYYYY....",  //
    ".....YYYYYYYOOYOYYOYYYOYYYOOYYY...",  //
    "....YYYYYYYOYYOYYYOYYYOYYYYYOOYY..",  //
    "...YYYYYYOOYYOYYYYOYYYYOYYYYYYOOY.",  //
    "..YYYYYYOYYYOYYYYYOYYYYYOYYYYYOOOO",  //
    ".YYYYYOOYYYOYYYYYOYYYYYYOOOOOOY...",  //
    ".YYYOOYYYYOYYYYYYOOOOOOO.O........",  //
    ".YYOYYYYYOOOOOOOOO..K.............",  //
    "YOOYOOOOOOKKKKKK....K.............",  //
    "OOOO.....KKKKKKKK...K.............",  //
    "..........KKKKKK....K.............",  //
    ".........WWWWWK.....K.............",  //
    "........WWWWWWK.....K.............",  //
    "........WKWWWWK.....K.............",  //
    ".......WWWWWWW......K.............",  //
    "........WWWWWW......K.............",  //
    ".........WWWWW......K.............",  //
    "..........WWW.......K.............",  //
    "...........RRRRRR...K.............",  //
    "........RWRRRWRRRR..K.............",  //
    ".......RRRWRWRRRRRR.K.............",  //
    "....RRRRRRRWRRRRRRRRWW............",  //
    "...RRRRRRRRRRRRRRMRRWW............",  //
    "...RRMRRRRRRRRRRRRMRR.............",  //
    "...RRMRRRRRRRRRRRRRMRR............",  //
    "..RRRMRRRMRRRRRRRRRMRR............",  //
    "..RRRMRRRMRRRRRRRRRRM.............",  //
    "..RRMRRRRMRRRRMRRRRR..............",  //
    ".RRRMRRRRMRRRRMRRRRR..............",  //
    ".RRRMRRRRMRRRRMRRRRR..............",  //
    ".RRRMRRRRRMRRRMRRRRR..............",  //
    ".RRRMRRRRRMRRRRMRRRRR.............",  //
    ".RRRMRRRRRMRRRRMRRRRR.............",  //
    ".RRMRRRRRRMRRRRMRRRRR.............",  //
    ".RRMRRRRRRMRRRRMRRRRR.............",  //
    ".RRMRRRRRRRRRRRMRRRRR.............",  //
    ".RRM.RRRRRRRRRRMRRRRR.............",  //
    ".....RRRRRRRRRRMRRRRRR............",  //
    "....RRRRMRRRRRRMRRRRRR............",  //
    "....RRRRMRRRRRRRMRRRRR............",  //
    "....RRRRMRRRRRRRMRRRRR............",  //
    "....RRRMRRRRRRRRMRRRRRR...........",  //
    "....RWWWWSWWWWSWWWWSWWW...........",  //
    "...RWWWWWSWWWWSWWWWSWWWW..........",  //
    "...RWWWWWSWWWWSWWWWSWWWWW.........",  //
    "..................................",  //
    "......KKKK.....KKKK...............",  //
    "......KKKK.....KKKK...............",  //
};

// A frog leaping up to the right, its back legs trailing.
constexpr std::string_view kFrog[] = {
    "............GG...",  //
    "...........GGWK..",  //
    "..........GGGGGG.",  //
    ".........GGGGGGGG",  //
    "........GGGGGGGG.",  //
    ".......GGGGGGGGL.",  //
    "......GGGGGGGGL.G",  //
    ".....GGGGGGGLL..G",  //
    "....GGGGGGLLG....",  //
    "...GG.GGGLGG.....",  //
    "..GG....GG.......",  //
    ".GG......GG......",  //
    "GG........GG.....",  //
    "G..........GG....",  //
};

// A swallow seen from above, diving to the left, wings swept back and tail forked.
constexpr std::string_view kSwallow[] = {
    "...............N.............",  //
    "..............NN.............",  //
    "..............N..............",  //
    ".............NN..............",  //
    "............NNN..............",  //
    "............NNN..............",  //
    "............NNN.........N....",  //
    "...........NNNN........N.....",  //
    "...........NNNN.......NN.....",  //
    "...........NNNN.......N......",  //
    "..........NNNNN......NN......",  //
    "..........NNNNN....NNN.......",  //
    "..........NNNNN...NNN........",  //
    "..........NNNNNNNNNNNNNN.....",  //
    ".........NNNNNNNNNNNNNNNNN...",  //
    ".......NNNNNNNNNNN........NNN",  //
    ".....NNNNNNNNNNN.............",  //
    ".....RRNNNNNNNNNN............",  //
    "....RRRNNNNNNNNNNN...........",  //
    ".....RRNN...NNNNNNN..........",  //
    ".............NNNNNNN.........",  //
    "..............NNNNNN.........",  //
    "................NNNNN........",  //
    "..................NNNNN......",  //
    "...................NNNNN.....",  //
    "......................NNN....",  //
};

// The face of a thunder drum: three commas swirling round the middle.
constexpr std::string_view kDrumFace[] = {
    ".......YYYY.......",  //
    "....YYYYYYYYYY....",  //
    "...YYYYYYYYYYYY...",  //
    "..YYYYYRRRRYYYYY..",  //
    ".YYYYYYYYYRRRYYYY.",  //
    ".YYYRRRRYYRRRRYYY.",  //
    ".YYRRRRRYYRRRRRYY.",  //
    "YYYRRRRRYYRRRRRYYY",  //
    "YYYRRRRRYYRRRRYYYY",  //
    "YYYRRRRYYYYRRYYYYY",  //
    "YYYRYYYYRRYYYYRYYY",  //
    ".YYYRYYRRRRYYRYYY.",  //
    ".YYYRYYRRRRYRRYYY.",  //
    ".YYYYRYRRRRRRYYYY.",  //
    "..YYYYYRRRRYYYYY..",  //
    "...YYYYYYYYYYYY...",  //
    "....YYYYYYYYYY....",  //
    ".......YYYY.......",  //
};

// Fills navy from row top to the bottom of the card with a black top edge, then adds a row of
// ripples every 4 rows from top + 3 while the row stays below kCardH − 3.
void stream(Canvas& card, int top) {
    card.rect(0, top, kCardW, kCardH - top, Navy);
    card.rect(0, top, kCardW, 1, Black);
    for (int row = top + 3, n = 0; row < kCardH - 3; row += 4, ++n) {
        // Odd rows start 7 px further right than even ones, half the 14-px spacing, so the ripples
        // stagger. Starting at −4 lets the first ripple of a row enter from the left edge.
        for (int x = (n % 2) * 7 - 4; x < kCardW; x += 14) {
            // Each ripple is an aqua stroke rising to the right followed by a white stroke falling
            // back, 7 px wide in all.
            card.line(x, row + 1, x + 3, row, Aqua);
            card.line(x + 4, row, x + 6, row + 1, White);
        }
    }
}

// The lightning card: a red thunder drum high up, bolts striking down through the willow.
void lightning(Canvas& card) {
    // The whole card is drawn over black; paintWillow returns before its grey fill for this card.
    card.fill(Black);
    const Strand strands[] = {{5, 2, 70, 1},  {9, 2, 86, -2}, {14, 2, 50, -1},
                              {50, 2, 60, 2}, {54, 2, 84, 1}, {46, 2, 40, 1}};
    // The strands are drawn first, so the drum and bolts painted later overwrite them.
    willow(card, strands);
    // The drum body goes on a layer so the black outline runs round the combined barrel and face
    // rather than round each ellipse.
    Layer drum;
    Canvas& d = drum.canvas();
    d.ellipse(20, 5, 30, 30, Maroon);  // the barrel, seen past the rim
    d.rect(40, 12, 1, 16, Black);
    // The red face is the same size as the maroon barrel but 6 px further left, so only a crescent
    // of barrel remains beside it.
    d.ellipse(14, 5, 30, 30, Red);
    drum.stamp(card);
    // The face pattern and the tacks go straight onto the card after stamping, so they lie on top
    // of the drum body.
    drawPixelMap(card, 20, 11, kDrumFace, paletteLetter, {.outline = Black});
    // Eight 2×2 yellow tacks placed round the rim of the face.
    static constexpr QPoint kTacks[] = {{28, 7},  {38, 10}, {41, 19}, {38, 28},
                                        {28, 32}, {19, 28}, {16, 19}, {19, 10}};
    for (const QPoint& t : kTacks)
        card.rect(t.x(), t.y(), 2, 2, Yellow);
    // Both bolts share one layer so they get a single red outline. They are stamped last, over the
    // drum and strands.
    Layer bolt;
    Canvas& b = bolt.canvas();
    b.polygon({{18, 38}, {26, 38}, {22, 50}, {30, 50}, {12, 90}, {17, 60}, {9, 60}}, Yellow);
    b.polygon({{38, 38}, {46, 38}, {42, 48}, {50, 48}, {36, 76}, {39, 56}, {32, 56}}, Yellow);
    bolt.stamp(card, Red);
}

// k 3 is the lightning card, k 0 and 1 have their own layouts, and any other value gets the last
// one.
void paintWillow(Canvas& card, int k) {
    if (k == 3) {
        lightning(card);
        return;
    }
    card.fill(Grey);
    if (k == 0) {
        // Rain goes down first, so the willow, branch and figures drawn afterwards lie over it.
        rain(card, 11, 36, Silver);
        static constexpr int kLengths[] = {60, 74, 52, 66, 40, 30};
        willowSpray(card, {3, 13, 23, 13, 4, 4, 1}, kLengths);
        // The thick branch is stroked after the spray, over the tops of the strands, and starts
        // just off the left edge at x −2.
        card.strokePath(curve({-2, 16}, {6, 7}, {16, 7}, {27, 13}), Black, 4);
        stream(card, 88);
        drawPixelMap(card, 22, 32, kPoet, paletteLetter, {.outline = Black});
        drawPixelMap(card, 3, 73, kFrog, paletteLetter, {.outline = Black});
    } else if (k == 1) {
        static constexpr int kLengths[] = {84, 60, 90, 44, 72, 56, 88, 50, 66, 80, 40};
        // A negative drift makes every strand in this spray swing left.
        willowSpray(card, {4, 22, 56, 9, 2, 5, -1}, kLengths);
        card.strokePath(curve({62, 6}, {42, 8}, {20, 14}, {-2, 26}), Black, 4);
        drawPixelMap(card, 14, 36, kSwallow, paletteLetter, {.outline = Black});
    } else {
        static constexpr int kLengths[] = {70, 52, 84, 60, 90, 46, 76, 64, 88, 56, 80, 68, 40};
        willowSpray(card, {4, 9, 56, 24, 2, 4, 1}, kLengths);
        card.strokePath(curve({-2, 6}, {18, 8}, {40, 14}, {62, 28}), Black, 4);
        drawRibbon(card, 20, 16, Red, false);
    }
}

// ---------------------------------------------------------------------------------------------
// December: paulownia.

// Integer rotation in steps of 15 degrees (clockwise, y pointing down), so the leaves come out
// the same on every machine.
QPoint turn(QPoint p, int steps) {
    static constexpr int kCos[] = {60, 58, 52, 42, 30, 16, 0};  // × 1/60
    static constexpr int kSin[] = {0, 16, 30, 42, 52, 58, 60};
    // steps must lie in −6 to 6 (up to 90 degrees either way), since it indexes the 7-entry
    // tables. A negative step reuses the tables with sin negated, because cos is even and sin is
    // odd.
    const auto i = static_cast<std::size_t>(steps < 0 ? -steps : steps);
    const int c = kCos[i];
    const int s = steps < 0 ? -kSin[i] : kSin[i];
    // Rounds to nearest with halves away from zero, symmetrically for negative values, so a leaf
    // turned −n steps is the exact mirror of one turned +n.
    auto div = [](int v) { return v >= 0 ? (v + 30) / 60 : -((-v + 30) / 60); };
    // Example: turning the tip (0, −32) by 4 steps gives x = 32·52 = 1664 → 28 and y = −32·30 =
    // −960 → −16, so the tip leans right to (28, −16).
    return {div(p.x() * c - p.y() * s), div(p.x() * s + p.y() * c)};
}

// A broad paulownia leaf, its stalk at (x, y), leaning `steps` × 15 degrees from upright; `size`
// scales it in tenths. Each leaf is stamped on its own so that overlapping leaves stay apart.
void paulowniaLeaf(Canvas& card, int x, int y, int steps, int size) {
    // The outline runs from the stalk at (0, 0) up the left side to the tip at index 8, (0, −32),
    // and back down the right. It is symmetric about x = 0.
    static constexpr QPoint kOutline[] = {{0, 0},    {-5, 1},   {-11, -1}, {-15, -6}, {-16, -12}, {-13, -19},
                                          {-8, -24}, {-3, -28}, {0, -32},  {3, -28},  {8, -24},   {13, -19},
                                          {16, -12}, {15, -6},  {11, -1},  {5, 1}};
    auto at = [&](QPoint p) {
        // Scaling happens before turning, and it truncates toward zero. With size 7, (−16, −12)
        // becomes (−11, −8) before rotation.
        const QPoint q = turn({p.x() * size / 10, p.y() * size / 10}, steps);
        return QPoint(x + q.x(), y + q.y());
    };
    Layer layer;
    Canvas& c = layer.canvas();
    QPolygon outline;
    for (QPoint p : kOutline)
        outline << at(p);
    c.polygon(outline, Green);
    // The half away from the light.
    QPolygon shade;
    // Indices 8 onward are the tip and the right half; closing through the stalk shades that whole
    // right half olive.
    for (std::size_t i = 8; i < std::size(kOutline); ++i)
        shade << at(kOutline[i]);
    shade << at({0, 0});
    c.polygon(shade, Olive);
    // Veins go through the same scale and turn as the outline, so they follow the leaf at every
    // angle.
    auto vein = [&](QPoint a, QPoint b) {
        const QPoint p = at(a);
        const QPoint q = at(b);
        c.line(p.x(), p.y(), q.x(), q.y(), Black);
    };
    vein({0, -1}, {0, -29});
    // Side veins come in mirrored pairs off the midrib.
    for (int side : {-1, 1}) {
        vein({0, -4}, {side * 12, -10});
        vein({0, -12}, {side * 11, -20});
        vein({0, -20}, {side * 6, -25});
    }
    // The leaf reaches the card only here: its pixels overwrite what was there, with the black
    // outline drawn round its silhouette.
    layer.stamp(card);
}

// One bud of a flower spike: purple, lit at the top.
constexpr std::string_view kBud[] = {
    ".PP.",  //
    "PWFP",  //
    "PPPP",  //
    ".PP.",  //
};

// An upright spike of paulownia flowers, its tip at (x, y): `rows` rows of buds widening
// downwards, every other row a little aside, on a stalk that runs down to (sx, sy).
void paulowniaFlower(Canvas& card, int x, int y, int rows, int sx, int sy) {
    // The stalk starts at the second pixel row of the lowest buds, so the buds drawn afterwards
    // cover its top end. It then runs to (sx, sy).
    card.line(x, y + rows * 3 - 2, sx, sy, Black, 1);
    // Rows are 3 px apart while buds are 4 px tall, so each row overlaps the one above by one
    // pixel.
    for (int r = 0; r < rows; ++r) {
        // The bud count grows by one every two rows (1, 1, 2, 2, 3 and so on), with the last row
        // one short. With rows set to 1, no bud is drawn.
        const int n = 1 + r / 2 - (r == rows - 1 ? 1 : 0);  // the last row tucks in
        // Even rows stay centred. Odd rows shift −1 when r % 4 is 1 and +1 when it is 3, so the
        // offset zigzags down the spike.
        const int shift = r % 2 ? ((r % 4) / 2) * 2 - 1 : 0;
        for (int i = 0; i < n; ++i) {
            // Buds sit 4 px apart and are centred on x. With n = 3 the offsets are −4, 0 and 4;
            // the −2 centres each 4-px bud, giving left edges x − 6, x − 2 and x + 2.
            const int bx = x - 2 + (i * 4 - (n - 1) * 2) + shift;
            drawPixelMap(card, bx, y + r * 3, kBud, paletteLetter, {.outline = Black});
        }
    }
}

// The phoenix rises with its wings raised behind it and its tail plumes trailing.
constexpr std::string_view kPhoenix[] = {
    "..........KYK..KYYK...................K.................",  //
    ".........KYYYKKYYYYK.KK..............KGK.....K..........",  //
    ".........KYYYK.KYYK.KYYK............KGGK....KBK.........",  //
    "..........KYKGKKKKKKYYYYK......KK..KGGGGK..KBBK.........",  //
    "...........KGGKGGKKKKYYK......KBBK.KGGGK..KBBBK.........",  //
    "............KGGGGKGGGKK......KBBBKKGGGGK.KBBBBK.........",  //
    "........KKK.KKGGGGGKK........KBBBKKGGGGKKBBBBK..........",  //
    ".......KOOOKYYKKGGK..........KBBBKGGGGGKYKBBBK....K.....",  //
    "......KOOOOYYRRRKKYK.........KBBBKKKGGKYRKBBK..KKKGK....",  //
    ".....KOOOOOYYRKRYYYK........KBBBBKRYKKYRRKBBK.KGGGGK....",  //
    ".....KOOOOOYYYRYYYYK........KBBBKRRYKYRRYKBBKKGGGGK.....",  //
    "......KKKKKKYYYYYYYK........KBBKYRRYKRRRYKBKKKGGGGK.....",  //
    "..........KRKYYYYYK.........KBBKRRRKYYRRKBKKYRKGGK......",  //
    "..........KRRKYYYK.........KBBBKYYKYYYYYKKKRRYKGK.......",  //
    "...........KRKYYYK.........KBBKYYYKYYYYYKYRRRKGGK.......",  //
    "............KKYYGK.........KBBKYYKYYKYYKYRRRYKGK........",  //
    ".............KYYYK.........KBKYYKYYKGKKYYYRRKGK..KKKKK..",  //
    ".............KYYYK.........KBKYYKYKGGKYYYYYRKK.KKBBBBBK.",  //
    ".............KYYYGK........KBKYYKKGGGKYYYYYKKKKBBBBBBK..",  //
    ".............KYYYYK........KBKYKKGGGGKKKKYKKKKKKBBBBK...",  //
    "..............KYYYK........KBKYKGGGGGKGGGKKYYRRRKBBK....",  //
    "..............KYYYYK.......KBKYKGGGKKGGGGKYRRRRKBBK.....",  //
    "..............KYYYYGK......KBKKGGGKGGGGGKYYRRRYKBK......",  //
    "...............KYYYYK.......KYKGGKGGGGGGKYYYRKKKK.......",  //
    "...............KYYYYYK......KYKGKGGGKKKKKYYYKBK.........",  //
    "................KYYYYGK.....KKGKGGKKGGGGGKYKGKKKKKKKK...",  //
    "................KYYYYYK....KKKGKKKGGGGGGGGKGGGGGGGGGGK..",  //
    ".................KYYYYYKKKKGKKKKGGGGGGGGGKGGGGGGGGGGGK..",  //
    "..................KYYYGYKGGGGGGGKKGGGGGGKGGGGGGGGGGGK...",  //
    "..................KYYYYYYKGGGGGGGGKGGGKKGGGGGGGGGKKK....",  //
    "...................KYYYYYKGGGGGGGGGKKKGGGGGGGGKKK.......",  //
    "..................KGKYYYYYKYYGGGGGGGKKKKKKKKKK..........",  //
    "..................KGGKYYYKYYYYGGGGGGK...................",  //
    "..................KGGYKYKYYYYYGGGGGGK...................",  //
    "..................KGYYYKYYYYYYYGGGGGK...................",  //
    "..................KGGYYYYRYYYYGGGGGGK...................",  //
    "...................KGYYYYYYYRYGGGGGK....................",  //
    "....................KGYYYYYYYGGGGGK.....................",  //
    "...................KAKKGGYGGGGGGKKBK....................",  //
    "...................KAAAKKKKGKKKKBBBK...............K....",  //
    "..................KAAAAAKYYKGGGKBBBBK............KKYKK..",  //
    "..................KAAAAKYYYKGGGKBBBBBK..........KYYYYYK.",  //
    ".................KAAAAKYYYYKGGGGKBBBBBK.........KYYRYYK.",  //
    "................KAAAAAKYYYYKGGGGKBBBBBKK.......KYYRRRYYK",  //
    "................KAAAAKKYYYYKGGGGKKBBBBBBK.......KYYRYYK.",  //
    "...............KAAAAK.KYYYYKGGGGGKKBBBBBBK......KYYYYYK.",  //
    "...............KAAAAK.KYYYYKKGGGGK.KBBBBBBKK....KBBYKK..",  //
    "...............KAAAK..KYYYYKKGGGGK..KBBBBBBBKKKKKBBBK...",  //
    "...............KAAAK.KYYYYYKKGGGGGK..KKBBBBBBBBBBBBK....",  //
    "..............KAAAAK..KYYYYK.KGGGGGK...KBBBBBBBBBBBK....",  //
    "..............KAAAAK..KYYYYYK.KGGGGK....KKBBBBBBBBBK....",  //
    "..............KAAAAK...KYYYYK.KGGGGGK.....KKKKKKKKK.....",  //
    "..............KAAAAK...KYYYYYK.KGGGGGK..................",  //
    "..............KAAAK.....KYYYYK..KGGGGGK...........KKK...",  //
    "..............KAAAK.....KYYYYK...KGGGGK..........KYYYK..",  //
    "..............KAAAK......KYYYYKK..KGGGGKK.......KYYYYYK.",  //
    "..............KAAAAK......KYYYYYK.KGGGGGGKK.....KYRRRYK.",  //
    "...............KAAAAK.....KYYYYYYKKKGGGGGGGKKK.KKYRRRYK.",  //
    "................KAAAK......KYYYYYYYKKGGGGGGGGGKGGYYYYYK.",  //
    "................KAAAAK......KKYYYYYYKKKKGGGKKKKGGGYYYK..",  //
    ".................KAAAAK.......KKYYYYYYYYKKKGGGGKGKKKK...",  //
    "..................KAAAAKKKK.KKKKKKYYYYYYYYGGRRGGK.......",  //
    "...................KAAAAAAAKYYYYK.KYYYYYYYGGRRGGK.......",  //
    "...................KAAAAAAAYYRRYYK.KKKKKKKGGRRGGK.......",  //
    "....................KKKKAAAYYRRYYK........KGGGGK........",  //
    "........................KKKYYRRYYK.........KKKK.........",  //
    "...........................KYYYYK.......................",  //
    "............................KKKK........................",  //
};

// k 0 and 2 have their own layouts; any other k, including 1 and 3, gets the three-spike layout.
void paintPaulownia(Canvas& card, int k) {
    card.fill(White);
    // Only card 0 gets a red sky, filling the rows above the ground band.
    if (k == 0) card.rect(0, 0, kCardW, 82, Red);
    // The ground band spans 18 rows from row 82: red on card 3 and yellow otherwise, with a black
    // line along its top row.
    card.rect(0, 82, kCardW, 18, k == 3 ? Red : Yellow);
    card.rect(0, 82, kCardW, 1, Black);
    if (k == 0) {
        // The outer leaves use opposite steps at x 15 and 45, mirrored about the centre leaf at x
        // 30.
        paulowniaLeaf(card, 15, 90, -4, 7);
        paulowniaLeaf(card, 45, 90, 4, 7);
        paulowniaLeaf(card, 30, 92, 0, 8);
        // The phoenix is drawn after the leaves, and the return skips the flower layouts below.
        drawPixelMap(card, 1, 4, kPhoenix, paletteLetter, {.outline = Black});
        return;
    }
    if (k == 2) {
        paulowniaFlower(card, 20, 8, 12, 25, 68);
        paulowniaFlower(card, 43, 26, 9, 33, 68);
        // Leaves are stamped after the spikes, so where they overlap the stalks, the leaf pixels
        // win.
        paulowniaLeaf(card, 18, 88, -3, 8);
        paulowniaLeaf(card, 41, 89, 2, 8);
    } else {
        paulowniaFlower(card, 14, 26, 9, 28, 68);
        paulowniaFlower(card, 46, 26, 9, 32, 68);
        paulowniaFlower(card, 30, 8, 12, 30, 68);
        paulowniaLeaf(card, 14, 86, -4, 7);
        paulowniaLeaf(card, 46, 86, 4, 7);
        paulowniaLeaf(card, 30, 88, 0, 8);
    }
}

}  // namespace

// The public entry points; each passes k unchanged to its month's painter, which uses it as the
// card index within that month.
void paintOctober(Canvas& card, int k) {
    paintMaple(card, k);
}
void paintNovember(Canvas& card, int k) {
    paintWillow(card, k);
}
void paintDecember(Canvas& card, int k) {
    paintPaulownia(card, k);
}

}  // namespace artgen

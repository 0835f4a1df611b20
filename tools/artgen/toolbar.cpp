// Toolbar pictures, drawn pixel by pixel: at 16 × 16 a hand-placed pixel reads better than any shape
// the painter could round, and a map of letters cannot differ between machines.
#include "toolbar.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "canvas.h"

namespace artgen {
namespace {

using Rows = std::initializer_list<std::string_view>;

// A toggle that is off shows its picture without colour: black stays, light colours turn white and
// the rest grey.
std::optional<Colour> greyedLetter(char ch) {
    // Colours come from paletteLetter first, so a greyed map uses the same letters as a coloured
    // one. A letter that paletteLetter gives no colour returns that empty result unchanged, so a
    // greyed map leaves exactly the cells the coloured map leaves.
    const std::optional<Colour> c = paletteLetter(ch);
    if (!c) return c;
    // Only the colours listed here are kept or lightened; every other palette colour takes the
    // default. A Red card back, for instance, falls through to Grey, while a Yellow part turns
    // White, so the two still differ in the greyed picture.
    switch (*c) {
        case Black:
            return Black;
        case White:
        case Yellow:
        case Lime:
        case Aqua:
            return White;
        default:
            return Grey;
    }
}

// A fresh deal: a card's red back behind a bright card (red sun over green), and a green spark.
void paintNew(Canvas& c) {
    // One map and one call with no outline option, so every edge, the card borders included, is
    // spelt out in the map itself. Each of the 16 strings is one row of 16 cells, matching the 16
    // × 16 canvas that drawToolbarIcon makes.
    drawPixelMap(c, 0, 0,
                 Rows{
                     ".............G..",
                     ".KKKKKKK....GLG.",
                     ".KRRRRRK...GLWLG",
                     ".KRMMMRK....GLG.",
                     ".KRMRKKKKKKK.G..",
                     ".KRMRKWWWWWK....",
                     ".KRMRKWWWWWK....",
                     ".KRMRKWRRRWK....",
                     ".KRMRKWRRRWK....",
                     ".KRMRKWRRRWK....",
                     ".KRRRKWWWWWK....",
                     ".KKKKKWWWWWK....",
                     ".....KWGWGWK....",
                     ".....KGGGGGK....",
                     ".....KGGGGGK....",
                     ".....KKKKKKK....",
                 },
                 paletteLetter);
}

// A bold arrow turning back to the left.
void paintUndo(Canvas& c) {
    // Black is passed as the outline option, so the map holds only the arrow's body in a single
    // letter. The arrow's cells stop one cell short of the canvas edge on every side.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     ".....B..........",
                     "....BB..........",
                     "...BBB..........",
                     "..BBBBBBBBBB....",
                     ".BBBBBBBBBBBB...",
                     "..BBBBBBBBBBBB..",
                     "...BBB.....BBBB.",
                     "....BB......BBB.",
                     ".....B......BBB.",
                     "............BBB.",
                     "...........BBBB.",
                     "......BBBBBBBB..",
                     "......BBBBBBB...",
                     "......BBBBBB....",
                     "................",
                 },
                 paletteLetter, {.outline = Black});
}

// A gear; its hub stays open, so the button shows through.
void paintOption(Canvas& c) {
    // The hub is the block of '.' cells, widest at columns 5 to 10 on rows 6 to 9; giving any of
    // those cells the gear's letter would close it. Every gear cell uses the same letter, with
    // Black passed as the outline option.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "......gggg......",
                     "..gg..gggg..gg..",
                     "..gggggggggggg..",
                     "...gggggggggg...",
                     "...ggg....ggg...",
                     ".gggg......gggg.",
                     ".gggg......gggg.",
                     ".gggg......gggg.",
                     ".gggg......gggg.",
                     "...ggg....ggg...",
                     "...gggggggggg...",
                     "..gggggggggggg..",
                     "..gg..gggg..gg..",
                     "......gggg......",
                     "................",
                 },
                 paletteLetter, {.outline = Black});
}

// A card flying to the right, leaning into its motion, with speed lines behind; when off, the same
// card stands still and grey.
void paintAnim(Canvas& c, bool on) {
    // The two states are separate maps rather than one map with a swapped legend, because the
    // moving card leans and trails speed lines while the still one stands upright. Only the still
    // map goes through greyedLetter.
    if (on) {
        drawPixelMap(c, 0, 0,
                     Rows{
                         "................",
                         "................",
                         "........KKKKKKK.",
                         "........KWWWWWK.",
                         "..gKKKK.KWRRRWK.",
                         "........KWRRRWK.",
                         ".......KWRRRWK..",
                         "gKKKKK.KWWWWWK..",
                         ".......KWWWWWK..",
                         ".......KWGWGWK..",
                         "..gKK.KGGGGGK...",
                         "......KGGGGGK...",
                         "......KGGGGGK...",
                         "......KKKKKKK...",
                         "................",
                         "................",
                     },
                     paletteLetter);
        // Returning here keeps the still, grey card from being painted over the flying one.
        return;
    }
    // The still card sits in columns 7 to 13, roughly where the flying card's body is, so the
    // picture does not seem to jump sideways when the toggle changes.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "................",
                     ".......KKKKKKK..",
                     ".......KWWWWWK..",
                     ".......KWRRRWK..",
                     ".......KWRRRWK..",
                     ".......KWRRRWK..",
                     ".......KWWWWWK..",
                     ".......KWWWWWK..",
                     ".......KWGWGWK..",
                     ".......KGGGGGK..",
                     ".......KGGGGGK..",
                     ".......KGGGGGK..",
                     ".......KKKKKKK..",
                     "................",
                     "................",
                 },
                 greyedLetter);
}

// Three cards turned from the stock and spread, as the table lays them; grey when off.
void paintDeal3(Canvas& c, bool on) {
    // One map serves both states and only the legend changes, so the off picture keeps every cell
    // of the on picture. Each branch is built into a Legend so that the conditional has a single
    // type.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "KKKKKKK.........",
                     "KWWWWWK.........",
                     "KWRRKKKKKKK.....",
                     "KWRRKWWWWWK.....",
                     "KWWWKWBBKKKKKKK.",
                     "KWWWKWBBKWWWWWK.",
                     "KGGGKWBBKWRRRWK.",
                     "KGGGKWBBKWRRRWK.",
                     "KGGGKWWWKWRRRWK.",
                     "KKKKKGGGKWWWWWK.",
                     "....KGGGKWGWGWK.",
                     "....KKKKKGGGGGK.",
                     "........KGGGGGK.",
                     "........KKKKKKK.",
                     "................",
                 },
                 on ? Legend(paletteLetter) : Legend(greyedLetter));
}

// A speaker sounding; silent, with a red cross, when off.
void paintSound(Canvas& c, bool on) {
    // The speaker is drawn first in both states and then overlaid. It uses only columns 0 to 7, so
    // on and off differ only in the columns to its right.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     ".......K........",
                     "......KK........",
                     ".....KWK........",
                     "....KWWK........",
                     "KKKKWWWK........",
                     "KggKWWWK........",
                     "KggKWWWK........",
                     "KggKWWWK........",
                     "KggKWWWK........",
                     "KKKKWWWK........",
                     "....KWWK........",
                     ".....KWK........",
                     "......KK........",
                     ".......K........",
                     "................",
                 },
                 paletteLetter);
    if (on) {
        // Three arcs of sound. The nearest sits in columns 9 and 10 on rows 5 to 10, and the
        // farthest reaches column 15 on rows 1 to 14; each arc spans more rows than the one inside
        // it.
        drawPixelMap(c, 0, 0,
                     Rows{
                         "................",
                         ".............N..",
                         "..............N.",
                         "...........N..N.",
                         "............N..N",
                         ".........N..N..N",
                         "..........N..N.N",
                         "..........N..N.N",
                         "..........N..N.N",
                         "..........N..N.N",
                         ".........N..N..N",
                         "............N..N",
                         "...........N..N.",
                         "..............N.",
                         ".............N..",
                         "................",
                     },
                     paletteLetter);
    } else {
        // The cross map has only 11 rows, so it touches rows 0 to 10. Its cells fill rows 5 to 10
        // and columns 10 to 15, so its middle is row 7.5, the same as that of the speaker, which
        // spans rows 1 to 14.
        drawPixelMap(c, 0, 0,
                     Rows{
                         "................",
                         "................",
                         "................",
                         "................",
                         "................",
                         "..........RR..RR",
                         "...........RRRR.",
                         "............RR..",
                         "............RR..",
                         "...........RRRR.",
                         "..........RR..RR",
                     },
                     paletteLetter);
    }
}

// A firework bursting.
void paintClear(Canvas& c) {
    // The burst is drawn with Red as its outline option, and the sparks follow in a separate call
    // with no options, so the first call's outline setting does not reach them.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     ".......YY.......",
                     ".......YY.......",
                     "...Y...YY...Y...",
                     "....YY.YY.YY....",
                     "....YYYYYYYY....",
                     ".....YYYYYY.....",
                     ".YYYYYYWWYYYYYY.",
                     ".YYYYYYWWYYYYYY.",
                     ".....YYYYYY.....",
                     "....YYYYYYYY....",
                     "....YY.YY.YY....",
                     "...Y...YY...Y...",
                     ".......YY.......",
                     ".......YY.......",
                     "................",
                 },
                 paletteLetter, {.outline = Red});
    // Sparks flying off.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "..............R.",
                     ".............RYR",
                     "..............R.",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     ".R..............",
                     "RYR.............",
                     ".R..............",
                 },
                 paletteLetter);
}

// A door with an arrow leading out.
void paintClose(Canvas& c) {
    // The door comes first and the arrow second. The arrow's shaft starts at column 5, inside the
    // door's columns 1 to 9, so this order puts the arrow in front of the door.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     ".KKKKKKKKK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KYMMMMMMK......",
                     ".KYMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KMMMMMMMK......",
                     ".KKKKKKKKK......",
                     "................",
                 },
                 paletteLetter);
    // Only the arrow gets Black as its outline option, since the door's black frame is part of its
    // own map. This map's 14 rows cover canvas rows 0 to 13, with the arrow itself on rows 3 to
    // 12.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "................",
                     "................",
                     "..........G.....",
                     "..........GG....",
                     "..........GGG...",
                     ".....GGGGGGGGG..",
                     ".....GGGGGGGGGG.",
                     ".....GGGGGGGGGG.",
                     ".....GGGGGGGGG..",
                     "..........GGG...",
                     "..........GG....",
                     "..........G.....",
                     "................",
                 },
                 paletteLetter, {.outline = Black});
}

// A card of the program icon, 15 × 23 with a grey shadow; its face is a 13 × 21 map.
void paintSmallCard(Canvas& c, int x, int y, Rows face) {
    // The shadow goes down first, one pixel right and below, and the black card goes over it. Only
    // a one-pixel Grey strip then shows along the right and bottom, making the card 16 × 24 on the
    // canvas.
    c.rect(x + 1, y + 1, 15, 23, Grey);
    c.rect(x, y, 15, 23, Black);
    // The face sits one pixel inside the black rectangle: 1 + 13 + 1 = 15 wide and 1 + 21 + 1 = 23
    // high, which leaves a one-pixel black border on every side.
    drawPixelMap(c, x + 1, y + 1, face, paletteLetter);
}

}  // namespace

// Each call builds a fresh 16 × 16 Silver canvas, so no picture inherits another's pixels, and
// each toggle paints from that blank state whichever way `on` is set.
QImage drawToolbarIcon(int index, bool on) {
    Canvas c(16, 16, Silver);
    switch (index) {
        case 0:
            paintNew(c);
            break;
        case 1:
            paintUndo(c);
            break;
        case 2:
            paintOption(c);
            break;
        case 3:
            paintAnim(c, on);
            break;
        case 4:
            paintDeal3(c, on);
            break;
        case 5:
            paintSound(c, on);
            break;
        case 6:
            paintClear(c);
            break;
        case 7:
            paintClose(c);
            break;
        // An index outside 0..7 throws std::out_of_range naming the index, for example "no toolbar
        // picture 8", rather than returning a blank Silver picture.
        default:
            throw std::out_of_range("no toolbar picture " + std::to_string(index));
    }
    // QImage::copy() with no arguments returns a deep copy, so the returned picture shares no
    // pixel data with the canvas, which ends here.
    return c.image().copy();
}

QImage drawProgramIcon() {
    Canvas c(32, 32, Silver);
    // Fanned from the top left like the splash: only the edges of the first two show.
    paintSmallCard(c, 0, 0,
                   Rows{
                       "MMMMMMMMMMMMM", "MRRRRRRRRRRRM", "MRMMMMMMMMMRM", "MRMRRRRRRRMRM", "MRMRMMMMMRMRM",
                       "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM",
                       "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRMMMMMRMRM",
                       "MRMRMMMMMRMRM", "MRMRMMMMMRMRM", "MRMRRRRRRRMRM", "MRMMMMMMMMMRM", "MRRRRRRRRRRRM",
                       "MMMMMMMMMMMMM",
                   });
    // The third card later hides all of this one except columns 8 to 15 and rows 4 to 7.
    paintSmallCard(c, 8, 4,
                   Rows{
                       "WFWWWFFWWWFWW", "FYFWWFYFWFYFW", "WFWWFFFFWWFWW", "WWWFFWFFWWWWF", "WFWWWWWWFWWFY",
                       "FYFWWWWFYFWWF", "WFWWFWWWFWWWW", "WWWFYFWWWWFWW", "WWWWFWWWWFYFW", "RRRRRRRRRRRRR",
                       "RRKRRRKRRRKRR", "RRKRRRKRRRKRR", "RRKRRRKRRRKRR", "RRKRRRKRRRKRR", "RRKRRRKRRRKRR",
                       "RRKRRRKRRRKRR", "RRRRRRRRRRRRR", "WWFWWWWWFWWWW", "WFYFWWWFYFWWW", "WWFWWWWWFWWWW",
                       "WWWWWWWWWWWWW",
                   });
    // Drawn last, this is the only card nothing is painted over.
    paintSmallCard(c, 16, 8,
                   Rows{
                       "RRRRRRRRRRRRR", "RRRRRRRRRRRRR", "RRRRWWWWWRRRR", "RRRWWWWWWWRRR", "RRWWWWWWWWWRR",
                       "RRWWWWWWWWWRR", "RRWWWWWWWWWRR", "RRWWWWWWWWWRR", "RRWWWWWWWWWRR", "RRRWWWWWWWRRR",
                       "RRRRWWWWWRRRR", "RRRRRRRRRRRRR", "RRRRRRRRRRRKK", "RRRRRRRRKKKKK", "KRRRRKKKKKKKK",
                       "KKKKKKKKKKKKK", "KKWKKKKWKKKWK", "KWKKKKWKKKWKK", "KKKWKKKKWKKKW", "KKWKKKKWKKKWK",
                       "KKKKKKKKKKKKK",
                   });
    return c.image().copy();
}

QImage drawRetryPicture() {
    Canvas c(32, 32, Silver);
    // The same three steps as paintSmallCard at 18 × 29. First a Grey shadow one pixel down and
    // right. Then the Black card at (7, 1), spanning x 7 to 24 and y 1 to 29. Last, a White face
    // one pixel inside it, spanning x 8 to 23 and y 2 to 28.
    c.rect(8, 2, 18, 29, Grey);
    c.rect(7, 1, 18, 29, Black);
    c.rect(8, 2, 16, 27, White);
    // The 10 × 16 question mark at (11, 7) spans x 11 to 20 and y 7 to 22, inside the White face
    // with three columns spare on each side. Its outline option is Maroon rather than Black.
    drawPixelMap(c, 11, 7,
                 Rows{
                     "..RRRRRR..",
                     ".RRRRRRRR.",
                     "RRRR..RRRR",
                     "RRR....RRR",
                     "RRR....RRR",
                     ".......RRR",
                     "......RRRR",
                     ".....RRRR.",
                     "....RRRR..",
                     "....RRR...",
                     "....RRR...",
                     "..........",
                     "..........",
                     "....RRR...",
                     "....RRR...",
                     "....RRR...",
                 },
                 paletteLetter, {.outline = Maroon});
    return c.image().copy();
}

QImage drawHiScoreClearGlyph() {
    Canvas c(16, 16, Silver);
    // An eraser leaning to the right, with the smudge it leaves behind.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "..........K.....",
                     ".........KBK....",
                     "........KBBBK...",
                     ".......KBBBBBK..",
                     "......KWKBBBBBK.",
                     ".....KWWWKBBBK..",
                     "....KWWWWWKBK...",
                     "...KWWWWWWWK....",
                     "..KWWWWWWWK.....",
                     "...KWWWWWK......",
                     "....KWWWK.......",
                     ".....KWK........",
                     "......K.........",
                     ".gggg.g.gg......",
                     "................",
                 },
                 paletteLetter);
    return c.image().copy();
}

QImage drawHiScoreCloseGlyph() {
    Canvas c(16, 16, Silver);
    // A doorway with the light beyond it, its door swung open towards us.
    drawPixelMap(c, 0, 0,
                 Rows{
                     "................",
                     "....KKKKKKKKK...",
                     "KK..KYYYYYYYK...",
                     "KMKKKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMYMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMMMKYYYYYYYK...",
                     "KMKKKYYYYYYYK...",
                     "KK..KKKKKKKKK...",
                     "................",
                 },
                 paletteLetter);
    return c.image().copy();
}

}  // namespace artgen

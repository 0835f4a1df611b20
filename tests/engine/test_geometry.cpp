#include <gtest/gtest.h>

#include "../engine/fixture.h"

namespace mukur3::test {
namespace {

class GeometryTest : public EngineTest {
  protected:
    // A Game1 column: face-down cards, then a run of face-up ones from December down.
    void setColumn(int pile, int faceDown, int faceUp) {
        setPile(pile, {});
        for (int i = 0; i < faceDown; ++i)
            board.push(pile, down(i % kMonths, 2));
        for (int i = 0; i < faceUp; ++i)
            board.push(pile, up(kMonths - 1 - i % kMonths, i % 2));
    }
};

Rect at(int x, int y) {
    return cardAt(x, y);
}

TEST_F(GeometryTest, WorkedExampleGame1) {
    startKind(0);
    const Layout& l = engine.layout;
    EXPECT_EQ(l.pile(0), at(20, 20));
    EXPECT_EQ(l.pile(1), at(100, 20));
    const int foundationX[] = {260, 340, 420, 500};
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(l.pile(2 + f), at(foundationX[f], 20));
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(l.pile(6 + c), at(20 + 80 * c, 162));
    for (int p = 13; p < kPiles; ++p)
        EXPECT_EQ(l.pile(p), Rect{});
    EXPECT_EQ(l.pointerHome, (Point{210, 70}));
    EXPECT_EQ(l.stockArea, (Rect{0, 0, 180, 140}));
    EXPECT_EQ(l.stockAreaWide, (Rect{0, 0, 240, 140}));
}

TEST_F(GeometryTest, WorkedExampleGame2) {
    startKind(1);
    const Layout& l = engine.layout;
    EXPECT_EQ(l.pile(0), at(27, 68));
    EXPECT_EQ(l.pile(1), at(114, 68));
    EXPECT_EQ(l.pile(2), at(27, 236));
    EXPECT_EQ(l.pile(3), at(114, 236));
    const int x[] = {288, 375, 462};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.pile(6 + i), at(x[i], 68));
        EXPECT_EQ(l.pile(9 + i), at(x[i], 236));
    }
    // Piles the kind leaves empty keep a card-sized spot at the origin.
    for (int p : {4, 5, 12, 20, 33})
        EXPECT_EQ(l.pile(p), at(0, 0));
    EXPECT_EQ(l.pointerHome, (Point{114 + 87 + 30, 118}));
}

TEST_F(GeometryTest, WorkedExampleGame3) {
    startKind(2);
    const Layout& l = engine.layout;
    EXPECT_EQ(l.pile(0), at(10, 26));
    EXPECT_EQ(l.pile(1), at(90, 26));
    EXPECT_EQ(l.pile(2), at(10, 256));
    EXPECT_EQ(l.pile(6), at(307, 21));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(l.pile(27 + k), at(127 + 60 * k, 279));
    EXPECT_EQ(l.pile(7), at(277, 64));  // each row centred over the one below
    for (int p : {3, 4, 5})
        EXPECT_EQ(l.pile(p), at(0, 0));
    EXPECT_EQ(l.pointerHome, (Point{180, 76}));
    EXPECT_EQ(l.stockArea, (Rect{-10, 6, 170, 146}));  // may run off the view
}

TEST_F(GeometryTest, SpacingFollowsTheViewSize) {
    struct Case {
        int kind, width, height;
        int pile;
        Rect expected;
    };
    const Case cases[] = {
        // Game1: row1 is 20 below 400, H / 20 up to 819, 40 beyond; gaps never below 20.
        {0, 300, 399, 0, at(20, 20)},
        {0, 600, 500, 0, at(22, 25)},
        {0, 900, 900, 6, at(60, 182)},
        {0, 300, 300, 12, at(500, 162)},
        // Game2: gaps never below 20.
        {1, 300, 200, 11, at(420, 140)},
        {1, 900, 740, 11, at(77 + 5 * 137, 2 * 180 + 100)},
        // Game3: cards touch below H 434, the row pitch tops out at 80 and bottoms out at 20.
        {2, 552, 433, 7, at(277, 23 + 47)},
        {2, 900, 740, 33, at(900 - 5 - 22 - 60, 40 + 6 * 80)},
        {2, 552, 200, 27, at(127, 10 + 6 * 20)},
        {2, 300, 406, 1, at(90, 26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " " << c.width << "x" << c.height);
        startKind(c.kind, c.width, c.height);
        EXPECT_EQ(engine.layout.pile(c.pile), c.expected);
    }
}

TEST_F(GeometryTest, StockAndWasteCardsFollowTheStyle) {
    startKind(0);
    clearTable();
    setPile(0, {down(0, 0), down(1, 0), down(2, 0)});
    setPile(1, {up(3, 0), up(4, 0), up(5, 0)});
    const Rect stock = engine.layout.pile(0);
    const Rect waste = engine.layout.pile(1);
    const Point step[] = {{0, 0}, {0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int yama = 0; yama < 6; ++yama) {
        settings.YAMA = static_cast<std::uint8_t>(yama);
        const Point s = step[yama];
        EXPECT_EQ(engine.CardRect(0), stock.moved(3 * s.x, 3 * s.y)) << "YAMA " << yama;
        EXPECT_EQ(engine.CardRect(0, 0), stock.moved(s.x, s.y)) << "YAMA " << yama;
        EXPECT_EQ(engine.CardRect(1), waste.moved(3 * s.x, 3 * s.y)) << "YAMA " << yama;
    }
    // In three-card play the stock lies on its spot and the waste spreads by the fan.
    settings.YAMA = 5;
    settings.MEKURI = 1;
    EXPECT_EQ(engine.CardRect(0), stock);
    const int fanShift[] = {0, 0, 20, 40};
    for (int fan = 0; fan <= 3; ++fan) {
        board.fanCount = fan;
        EXPECT_EQ(engine.CardRect(1), waste.moved(fanShift[fan], 0)) << "fan " << fan;
    }
    EXPECT_EQ(engine.CardRect(1, 0, 3), waste);  // a slot beyond the card's position
    // An empty stock is the plain spot, so it can still be pressed.
    settings.MEKURI = 0;
    setPile(0, {});
    EXPECT_EQ(engine.CardRect(0), stock);
}

TEST_F(GeometryTest, ColumnCardsStepByTheirFace) {
    startKind(0, 900, 740);  // room for the longest column
    clearTable();
    std::initializer_list<Card> column = {down(0, 0), down(0, 1), down(0, 2), down(0, 3), down(1, 0),
                                          down(1, 1), up(11, 0),  up(10, 1),  up(9, 0),   up(8, 1),
                                          up(7, 0),   up(6, 1),   up(5, 0),   up(4, 1),   up(3, 0),
                                          up(2, 1),   up(1, 2),   up(0, 3)};
    setPile(6, column);
    const Rect spot = engine.layout.pile(6);
    EXPECT_EQ(engine.CardRect(6), spot.moved(0, 6 * 2 + 11 * 20));
    EXPECT_EQ(engine.CardRect(6, 6), spot.moved(0, 12));
    EXPECT_EQ(engine.PileExtent(6), (Rect{spot.left, spot.top, spot.right, spot.bottom + 232}));
    // A foundation stacks on its spot.
    setPile(2, {up(0, 0), up(1, 0)});
    EXPECT_EQ(engine.CardRect(2), engine.layout.pile(2));

    startKind(1);
    clearTable();
    setPile(7, {down(0, 0), down(1, 0), up(2, 0)});
    EXPECT_EQ(engine.CardRect(7), engine.layout.pile(7).moved(0, 4));
    EXPECT_EQ(engine.CardRect(8, 0), engine.layout.pile(8));  // where an empty column's card would lie

    startKind(2);
    clearTable();
    setPile(20, {up(2, 0)});
    EXPECT_EQ(engine.CardRect(20), engine.layout.pile(20));
    EXPECT_EQ(engine.PileExtent(20), engine.layout.pile(20));
}

TEST_F(GeometryTest, LongGame1ColumnsCloseUpToKeepTheirTopCardInTheView) {
    struct Case {
        int height;  // of a 585 px wide view; the columns' spots end at 262 below 420
        int faceDown, faceUp;
        int step;       // between the face-up cards
        int topOffset;  // of the top card below the spot
        bool inView;
    };
    const Case cases[] = {
        {358, 6, 5, 20, 92, true},    // fits: the full step
        {354, 6, 5, 20, 92, true},    // fits to the pixel
        {353, 6, 5, 19, 88, true},    // a pixel short: the largest step that fits
        {358, 6, 6, 16, 92, true},    // 84 px for five steps
        {358, 1, 12, 8, 90, true},    // the least step still fits
        {358, 6, 12, 8, 100, false},  // not even the least step fits: the column runs past
        {740, 6, 12, 20, 232, true},  // the tallest window fits the longest column
        {200, 6, 1, 20, 12, false},   // face-down cards never close up
        {200, 0, 2, 8, 8, false},     // nor does a step go below the least one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "view height " << c.height << ", " << c.faceDown << " down, " << c.faceUp << " up");
        startKind(0, 585, c.height);
        clearTable();
        setColumn(6, c.faceDown, c.faceUp);
        const Rect spot = engine.layout.pile(6);
        EXPECT_EQ(engine.CardRect(6), spot.moved(0, c.topOffset));
        EXPECT_EQ(engine.CardRect(6).bottom <= c.height, c.inView);
        EXPECT_EQ(engine.PileExtent(6), (Rect{spot.left, spot.top, spot.right, spot.bottom + c.topOffset}));
        for (int k = 0; k <= c.faceDown && k < c.faceDown + c.faceUp; ++k)
            EXPECT_EQ(engine.CardRect(6, k), spot.moved(0, 2 * k)) << "card " << k;
        if (c.faceUp >= 2) {
            EXPECT_EQ(engine.CardRect(6, c.faceDown + 1).top - engine.CardRect(6, c.faceDown).top, c.step);
        }
    }
}

TEST_F(GeometryTest, AClosedUpColumnAnswersThePointerOnEveryCard) {
    startKind(0, 585, 358);  // the view of the smallest window
    settings.bAnime = false;
    clearTable();
    setColumn(6, 1, 12);  // 8 px apart
    setColumn(8, 0, 3);   // fits: 20 px apart beside it
    EXPECT_EQ(engine.CardRect(8), engine.layout.pile(8).moved(0, 40));
    // The top card's lowest row is in the view, and a press, a hover and the keys find it there.
    const Rect top = engine.CardRect(6);
    const Point low{top.left + 30, top.bottom - 1};
    ASSERT_LT(low.y, engine.layout.viewRect.bottom);
    EXPECT_EQ(engine.pileAt(low, Hit::Press), 6);
    EXPECT_EQ(engine.pileAt(low, Hit::Hover), 6);
    EXPECT_EQ(engine.pileUnder(low), 6);
    engine.PointerToPile(6);
    EXPECT_TRUE(engine.layout.viewRect.contains(host.pointer()));
    EXPECT_EQ(engine.pileUnder(host.pointer()), 6);
    // The December card's 8 px strip lifts the whole run, which an empty column takes.
    const Rect december = engine.CardRect(6, 1);
    const Point press{december.left + 30, december.top + 7};
    const Rect spot = engine.layout.pile(7);
    queueMove(press.x + spot.left - december.left, press.y + spot.top - december.top);
    queueUp(press.x + spot.left - december.left, press.y + spot.top - december.top);
    host.setPointer(press);
    engine.pressPile(6, press.x, press.y);
    settle();
    EXPECT_EQ(board.count(6), 1);
    EXPECT_EQ(board.count(7), 12);
    EXPECT_EQ(board.at(7, 0), up(11, 0));
    EXPECT_EQ(engine.CardRect(7), spot.moved(0, 11 * 8));  // 88 px left under the spot: 8 again
}

}  // namespace
}  // namespace mukur3::test

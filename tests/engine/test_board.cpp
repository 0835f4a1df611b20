#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/kinds/kind.h"
#include "engine/random.h"
#include "formats/card_names.h"

namespace mukur3 {
namespace {

TEST(CardByte, DecodesMonthCardAndFace) {
    struct Case {
        Card byte;
        int month, inMonth;
        bool faceUp;
    };
    const Case cases[] = {
        {0x00, 0, 0, true},  {0x05, 0, 1, false},  // bit 2 set: January card 1, face down
        {0xB3, 11, 3, true}, {0xFF, 3, 3, false},  // the empty marker reads as a face-down card
        {0x08, 0, 0, false},                       // the reserved bit counts as face down
        {0xC0, 0, 0, true},                        // months wrap modulo 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.byte});
        EXPECT_EQ(cardMonth(c.byte), c.month);
        EXPECT_EQ(cardInMonth(c.byte), c.inMonth);
        EXPECT_EQ(isFaceUp(c.byte), c.faceUp);
    }
    EXPECT_EQ(makeCard(0, 1, true) - 4, makeCard(0, 1));
}

TEST(CardByte, OddCardsBuildRed) {
    for (int m = 0; m < kMonths; ++m) {
        EXPECT_FALSE(isRedCard(makeCard(m, 0)));
        EXPECT_TRUE(isRedCard(makeCard(m, 1)));
        EXPECT_FALSE(isRedCard(makeCard(m, 2)));
        EXPECT_TRUE(isRedCard(makeCard(m, 3)));
    }
}

TEST(CardPoints, ComeFromTheCardNameTable) {
    Board board;
    EXPECT_EQ(board.points(makeCard(0, 0)), 1);  // until the table is loaded
    board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints;
    EXPECT_EQ(board.points(makeCard(0, 0)), 20);  // crane
    EXPECT_EQ(board.points(makeCard(7, 1)), 10);  // geese
    EXPECT_EQ(board.points(makeCard(10, 2)), 5);  // November's red ribbon
    const int december[] = {20, 1, 1, 1};
    const int november[] = {20, 10, 5, 1};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(board.points(makeCard(11, k)), december[k]);
        EXPECT_EQ(board.points(makeCard(10, k)), november[k]);
    }
}

TEST(Random, IsTheSixtyFourBitCongruentialGenerator) {
    Random random;
    random.seed(0);
    EXPECT_EQ(random.next(), 0);
    EXPECT_EQ(random.next(), 346);
    EXPECT_EQ(random.next(), 13854878);
    random.seed(12345);
    EXPECT_EQ(random.next(), 4271370);
    EXPECT_EQ(random.next(), 1382990846);
    EXPECT_EQ(random.next(), 2021515706);
    // The seed fills the low half only.
    random.seed(0xFFFFFFFFu);
    EXPECT_EQ(random.state(), 0xFFFFFFFFull);
}

TEST(Pyramid, PileIsUncoveredWhenBothPilesBelowAreEmpty) {
    Board board;
    EXPECT_EQ(pyramidRow(6), 1);
    EXPECT_EQ(pyramidRow(9), 3);
    EXPECT_EQ(pyramidRow(26), 6);
    EXPECT_EQ(pyramidRow(27), 7);
    EXPECT_EQ(pyramidRow(2), 0);
    board.push(12, makeCard(0, 0));
    board.push(13, makeCard(1, 0));
    EXPECT_FALSE(isPyramidUncovered(board, 9));  // pile 9 lies on 12 and 13
    board.pop(12);
    EXPECT_FALSE(isPyramidUncovered(board, 9));
    board.pop(13);
    EXPECT_TRUE(isPyramidUncovered(board, 9));
    EXPECT_TRUE(isPyramidUncovered(board, 30));  // the bottom row is never covered
}

}  // namespace
}  // namespace mukur3

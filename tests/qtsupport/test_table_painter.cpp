#include <gtest/gtest.h>

#include "engine/headless_host.h"
#include "formats/card_names.h"
#include "qtsupport/table_painter.h"
#include "qtsupport/table_picture.h"

namespace mukur3 {
namespace {

class TablePainterTest : public ::testing::Test {
  protected:
    Settings settings;
    HeadlessHost host;
    Engine engine{settings, host};
    CardFaces faces = LoadCardSheet();
    QImage back = loadBitmap(kCardBackBitmap).convertToFormat(QImage::Format_RGB32);
    TablePainter painter{engine, faces, back};
    QImage buffer{700, 500, QImage::Format_RGB32};

    void SetUp() override {
        settings.bAnime = false;
        engine.start();
        engine.resizeView(585, 358);
    }
    QImage paint(QPoint origin = {0, 0}, bool stockOnly = false) {
        buffer.fill(Qt::magenta);
        painter.PaintTable(buffer, origin, engine.board, stockOnly);
        return buffer;
    }
    static bool sameCard(const QImage& painted, const Rect& at, const QImage& card) {
        return painted.copy(at.left, at.top, 60, 100) == card.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(TablePainterTest, EmptyTableIsTheBackgroundInsideAWhiteBorder) {
    const QImage table = paint({20, 30});
    EXPECT_EQ(table.pixel(20, 30), qRgb(255, 255, 255));  // the border, at the view's origin
    EXPECT_EQ(table.pixel(300, 250), qRgb(0, 128, 0));    // the default table colour
    EXPECT_EQ(table.pixel(19, 30), qRgb(255, 0, 255));    // nothing outside the view
    settings.BkColor = 0x00123456;
    EXPECT_EQ(paint().pixel(300, 250), qRgb(0x56, 0x34, 0x12));
}

TEST_F(TablePainterTest, DealtCardsLieWhereTheLayoutPutsThem) {
    engine.newGame();
    const QImage table = paint();
    // Every column's top card, its face framed for Game1; the stock as a back on its spot.
    for (int pile = 6; pile <= 12; ++pile) {
        const Card top = engine.board.top(pile);
        EXPECT_TRUE(sameCard(table, engine.CardRect(pile), faces[static_cast<std::size_t>(cardIndex(top))]))
            << pile;
    }
    EXPECT_TRUE(sameCard(table, engine.layout.pile(kStock), back));
    // Only the stock and waste are painted with stockOnly: the columns show their spots.
    const QImage stockOnly = paint({0, 0}, true);
    EXPECT_FALSE(sameCard(stockOnly, engine.CardRect(6),
                          faces[static_cast<std::size_t>(cardIndex(engine.board.top(6)))]));
    EXPECT_TRUE(sameCard(stockOnly, engine.layout.pile(kStock), back));
}

TEST_F(TablePainterTest, DrawCardShowsTheBackForAnyOtherCard) {
    QImage canvas(60, 100, QImage::Format_RGB32);
    QPainter p(&canvas);
    for (const auto& [k, m] : {std::pair{-1, -1}, {4, 0}, {0, 12}}) {
        painter.DrawCard(p, QRect(0, 0, 60, 100), k, m);
        EXPECT_EQ(canvas, back);
    }
    painter.DrawCard(p, QRect(0, 0, 60, 100), 1, 7);
    EXPECT_EQ(canvas, faces[7 * 4 + 1]);
}

// Scaled, a card is its picture's pixels as whole blocks of screen pixels.
TEST_F(TablePainterTest, AScaledTableShowsCardsAsPixelArt) {
    engine.newGame();
    for (const double ratio : {2.0, 3.0}) {
        QImage table = tablePicture(QSize(585, 358) * ratio, ratio);
        painter.PaintTable(table, {0, 0}, engine.board, false);
        const Rect at = engine.CardRect(6);
        const QImage card = faces[static_cast<std::size_t>(cardIndex(engine.board.top(6)))];
        const QImage shown = table.copy(scaledPixels(QRectF(at.left, at.top, 60, 100), ratio));
        EXPECT_EQ(shown, card.scaled(card.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation))
            << ratio;
    }
}

// Between whole scales every art pixel of a card comes out the same width: a face of one-pixel
// stripes shows as an even grey, not as stripes of two screen pixels and of one.
TEST_F(TablePainterTest, AtAScaleBetweenWholeOnesEveryArtPixelIsAsWide) {
    QImage& stripes = faces[0];
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    for (const double ratio : {1.5, 2.5, 1.25}) {
        QImage table = tablePicture(QSize(60, 100) * ratio, ratio);
        {
            QPainter p(&table);
            painter.DrawCard(p, QRect(0, 0, 60, 100), 0, 0);
        }
        double light = 0;
        const int row = table.height() / 2;
        for (int x = 0; x < table.width(); ++x)
            light += qGray(table.pixel(x, row)) / 255.0;
        EXPECT_NEAR(light / table.width(), 0.5, 0.03) << ratio;
    }
}

// Copies between pictures of a fractional ratio take exactly the pixels that show the area, so
// an animation's frames leave no seams and nothing beside them.
TEST(TablePicture, CopiesTakeTheWholePixelsOfAnAreaAtAnyRatio) {
    for (const double ratio : {1.0, 1.5, 2.75}) {
        QImage from = tablePicture(QSize(100, 80) * ratio, ratio);
        QImage to = tablePicture(from.size(), ratio);
        from.fill(Qt::red);
        to.fill(Qt::blue);
        const QRect area(7, 9, 13, 11);
        copyArea(to, from, area);
        const QRect pixels = scaledPixels(QRectF(area), ratio);
        for (int y = 0; y < to.height(); ++y) {
            for (int x = 0; x < to.width(); ++x) {
                ASSERT_EQ(to.pixel(x, y), pixels.contains(x, y) ? qRgb(255, 0, 0) : qRgb(0, 0, 255))
                    << ratio << " at " << x << "," << y;
            }
        }
        // An area beyond the picture copies what lies inside it.
        copyArea(to, from, QRect(95, 75, 20, 20));
        EXPECT_EQ(to.pixel(to.width() - 1, to.height() - 1), qRgb(255, 0, 0)) << ratio;
    }
}

}  // namespace
}  // namespace mukur3

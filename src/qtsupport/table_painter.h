// Draws the table from the board: background, spot marks and cards, into the off-screen picture.
// Painting only reads the engine; it never changes it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <array>
#include <span>

#include "engine/engine.h"
#include "qtsupport/resources.h"

namespace mukur3 {

class TablePainter {
  public:
    TablePainter(const Engine& engine, const CardFaces& faces, const QImage& back);

    // Repaints the table with `board`'s cards into `buffer`, table point (x, y) at buffer point
    // origin + (x, y). With `stockOnly`, only the background, the stock and waste spots and their cards.
    void PaintTable(QImage& buffer, QPoint origin, const Board& board, bool stockOnly) const;

    // One animation frame in `frame`: the table picture's `area` with the sprites over it.
    void paintFrame(QImage& frame, const QImage& table, const QRect& area,
                    std::span<const Sprite> sprites) const;
    // One step of an animation's frame on the view's picture and the off-screen table's; returns
    // the area of the view that changed.
    QRect draw(QImage& view, QImage& table, const Step& step, const Board* scene) const;

    // One card stretched into `rect`: its face for a month 0..11 and card 0..3, else its back.
    void DrawCard(QPainter& painter, const QRect& rect, int cardInMonth, int month) const;
    void drawCard(QPainter& painter, const QRect& rect, Card card) const;

    // The table's colour for a stored 0x00BBGGRR value (system colours from the palette).
    static QColor tableColour(std::uint32_t colour);

  private:
    const Engine& engine_;
    const CardFaces& faces_;
    const QImage& back_;
    // The pictures scaled to the pictures painted on, made when first drawn at a ratio: scaling a
    // card once and copying it is many times faster than scaling it at every repaint.
    struct Scaled {
        qint64 source = 0;  // the cache key of the picture scaled; it changes when the picture does
        double ratio = 0;
        QImage picture;
    };
    mutable std::array<Scaled, kDeckSize + 1> scaled_;

    // `picture` (slot 0..47 a face, 48 the back) whole pixels for each of its pixels at `ratio`,
    // or a null image when a card does not come out in whole pixels there.
    const QImage& scaledPicture(std::size_t slot, const QImage& picture, double ratio) const;

    void drawSprite(QPainter& p, const Sprite& sprite) const;
    void paintBackground(QPainter& p, const Board& board, const QRect& view, bool stockOnly) const;
    void paintStockAndWaste(QPainter& p, const Board& board) const;
    void paintSideBlock(QPainter& p, const Rect& spot, int c) const;
};

QRect toQRect(const Rect& r);

}  // namespace mukur3

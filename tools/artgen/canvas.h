// Drawing for the pixel grid: every shape is filled or stroked in one of the 16 sheet colours,
// without antialiasing, so each picture converts to its palette exactly.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <initializer_list>

#include "palette.h"

namespace artgen {

class Canvas {
  public:
    // Draws in the colours of `palette`; the picture is stored with the same palette.
    explicit Canvas(int width, int height, Colour ground = White, const Palette& palette = kSheetPalette);

    QImage& image() { return image_; }
    const Palette& palette() const { return palette_; }
    QColor colour(Colour c) const { return QColor::fromRgb(palette_[c]); }
    QPainter& painter() { return painter_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    void fill(Colour c);
    void pixel(int x, int y, Colour c);
    // Filled rectangle of w × h pixels with its top-left at (x, y).
    void rect(int x, int y, int w, int h, Colour c);
    // Outline of the w × h rectangle, 1 px wide, inside it.
    void frame(int x, int y, int w, int h, Colour c);
    // Filled ellipse inside the w × h box at (x, y).
    void ellipse(int x, int y, int w, int h, Colour c);
    void ellipseOutline(int x, int y, int w, int h, Colour c);
    void polygon(std::initializer_list<QPoint> points, Colour c);
    void polygon(const QPolygon& points, Colour c);
    void line(int x0, int y0, int x1, int y1, Colour c, int width = 1);
    void polyline(std::initializer_list<QPoint> points, Colour c, int width = 1);
    void path(const QPainterPath& path, Colour c);                   // filled
    void strokePath(const QPainterPath& path, Colour c, int width);  // outlined
    // Filled pie/chord of an ellipse, angles in degrees counter-clockwise from 3 o'clock.
    void pie(int x, int y, int w, int h, int startDegrees, int spanDegrees, Colour c);

  private:
    Palette palette_;
    QImage image_;
    QPainter painter_;
};

// Ribbons (tanzaku) hang across the plant on the ribbon cards: red or blue, with poetry marks or
// plain. `x`, `y` is the top-left of the ribbon; it slants gently to the right as it falls.
void drawRibbon(Canvas& canvas, int x, int y, Colour colour, bool poetry);

}  // namespace artgen

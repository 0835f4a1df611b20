// Drawing for the pixel grid: every shape is filled or stroked in one of the 16 sheet colours,
// without antialiasing, so each picture converts to its palette exactly.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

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

// Small subjects are drawn from pixel maps: one string per row, one character per pixel. A legend
// gives each character's colour, or none to leave the pixel alone; '.' always leaves it alone.
using Legend = std::function<std::optional<Colour>(char)>;

// The common legend: one letter per palette colour, in palette order, "KMGONPTgSRLYBFAW"
// (g grey, S silver, B blue, A aqua); any other character leaves the pixel alone.
std::optional<Colour> paletteLetter(char ch);

struct PixelMapOptions {
    // Applied in this order: mirror left to right, flip top to bottom, then swap the axes (with
    // flip, a quarter turn clockwise).
    bool mirror = false;
    bool flip = false;
    bool swapAxes = false;
    // A 1-px ring in this colour round the shape (every pixel outside it that touches it 4-way),
    // drawn before the shape.
    std::optional<Colour> outline = std::nullopt;
    // If set, the ring only replaces pixels of this colour, parting the shape from that ground
    // without covering anything else.
    std::optional<Colour> outlineOver = std::nullopt;
};

// Draws the map with its top-left at (x, y) (after the options have turned it).
void drawPixelMap(Canvas& canvas, int x, int y, std::span<const std::string_view> rows, const Legend& legend,
                  const PixelMapOptions& options = {});
void drawPixelMap(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows,
                  const Legend& legend, const PixelMapOptions& options = {});

// Ribbons (tanzaku) hang across the plant on the ribbon cards: red or blue, with poetry marks or
// plain. `x`, `y` is the top-left of the ribbon; it slants gently to the right as it falls.
void drawRibbon(Canvas& canvas, int x, int y, Colour colour, bool poetry);

}  // namespace artgen

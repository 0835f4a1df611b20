/*
 * Draws on an RGB32 image through a QPainter bound to it for the canvas's life, with antialiasing
 * off so shapes keep exact palette colours; each call turns its Colour into the palette's QColor.
 * The painter keeps whatever pen and brush the last call left, so ellipse, polygon, path and pie
 * set no pen, and the stroked outlines set no brush. drawPixelMap renders character rows through a
 * legend, optionally turned and ringed. drawRibbon builds a ribbon from polygons, a line and small
 * rects.
 */
#include "canvas.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace artgen {

// painter_ is built on &image_, which needs image_ declared before painter_; the fill then
// replaces the new image's unset pixels.
Canvas::Canvas(int width, int height, Colour ground, const Palette& palette)
    : palette_(palette), image_(width, height, QImage::Format_RGB32), painter_(&image_) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    fill(ground);
}

void Canvas::fill(Colour c) {
    image_.fill(colour(c));
}

void Canvas::pixel(int x, int y, Colour c) {
    // Points off the image are dropped, so maps and rings may run over the edge.
    if (x >= 0 && y >= 0 && x < width() && y < height()) image_.setPixel(x, y, colour(c).rgb());
}

void Canvas::rect(int x, int y, int w, int h, Colour c) {
    painter_.fillRect(x, y, w, h, colour(c));
}

void Canvas::frame(int x, int y, int w, int h, Colour c) {
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    rect(x, y, 1, h, c);
    rect(x + w - 1, y, 1, h, c);
}

void Canvas::ellipse(int x, int y, int w, int h, Colour c) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour(c));
    painter_.drawEllipse(x, y, w, h);
}

void Canvas::ellipseOutline(int x, int y, int w, int h, Colour c) {
    painter_.setPen(QPen(colour(c), 1));
    painter_.setBrush(Qt::NoBrush);
    // One less each way because a 1-px stroke reaches one pixel past the box's width and height;
    // this keeps the outline inside w × h.
    painter_.drawEllipse(x, y, w - 1, h - 1);
}

void Canvas::polygon(std::initializer_list<QPoint> points, Colour c) {
    polygon(QPolygon(points), c);
}

void Canvas::polygon(const QPolygon& points, Colour c) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour(c));
    painter_.drawPolygon(points);
}

void Canvas::line(int x0, int y0, int x1, int y1, Colour c, int width) {
    painter_.setPen(QPen(colour(c), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.drawLine(x0, y0, x1, y1);
}

void Canvas::polyline(std::initializer_list<QPoint> points, Colour c, int width) {
    painter_.setPen(QPen(colour(c), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(QPolygon(points));
}

void Canvas::path(const QPainterPath& p, Colour c) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour(c));
    painter_.drawPath(p);
}

void Canvas::strokePath(const QPainterPath& p, Colour c, int width) {
    painter_.setPen(QPen(colour(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(p);
}

void Canvas::pie(int x, int y, int w, int h, int startDegrees, int spanDegrees, Colour c) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(colour(c));
    // Qt takes sixteenths of a degree: start 0 and span 180 become 0 and 2880, the upper half.
    painter_.drawPie(x, y, w, h, startDegrees * 16, spanDegrees * 16);
}

std::optional<Colour> paletteLetter(char ch) {
    // A letter's position is its Colour value, 'K' giving 0 and 'W' giving 15, so Colour must
    // follow palette order.
    constexpr std::string_view kLetters = "KMGONPTgSRLYBFAW";
    const std::size_t i = kLetters.find(ch);
    if (i == std::string_view::npos) return std::nullopt;
    return static_cast<Colour>(i);
}

void drawPixelMap(Canvas& canvas, int x, int y, std::span<const std::string_view> rows, const Legend& legend,
                  const PixelMapOptions& options) {
    const int h = static_cast<int>(rows.size());
    int w = 0;
    // Width is the longest row; shorter rows read as clear past their end.
    for (const std::string_view row : rows)
        w = std::max(w, static_cast<int>(row.size()));
    // The colour at (col, row) of the map; none where it is clear, and all round it.
    auto ink = [&](int col, int row) -> std::optional<Colour> {
        // Returning none outside the map lets the ring pass probe one cell beyond each edge.
        if (row < 0 || row >= h || col < 0) return std::nullopt;
        const std::string_view line = rows[static_cast<std::size_t>(row)];
        if (col >= static_cast<int>(line.size())) return std::nullopt;
        const char ch = line[static_cast<std::size_t>(col)];
        if (ch == '.') return std::nullopt;
        return legend(ch);
    };
    auto place = [&](int col, int row) {
        // Mirror and flip use the whole map size: with w = 9, column 0 lands at u = 8.
        int u = options.mirror ? w - 1 - col : col;
        int v = options.flip ? h - 1 - row : row;
        if (options.swapAxes) std::swap(u, v);
        return QPoint(x + u, y + v);
    };
    auto shows = [&](QPoint p, Colour c) {
        return p.x() >= 0 && p.y() >= 0 && p.x() < canvas.width() && p.y() < canvas.height() &&
               canvas.image().pixel(p) == canvas.colour(c).rgb();
    };
    if (options.outline) {
        // Runs from -1 to h and w so edge cells get neighbours outside the map; it reads the
        // canvas before the shape is drawn, so outlineOver tests the ground.
        for (int row = -1; row <= h; ++row) {
            for (int col = -1; col <= w; ++col) {
                if (ink(col, row)) continue;
                // Only 4-way neighbours count: a cell that touches the shape only diagonally gets
                // no ring.
                if (!ink(col - 1, row) && !ink(col + 1, row) && !ink(col, row - 1) && !ink(col, row + 1))
                    continue;
                const QPoint p = place(col, row);
                if (!options.outlineOver || shows(p, *options.outlineOver))
                    canvas.pixel(p.x(), p.y(), *options.outline);
            }
        }
    }
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            if (const std::optional<Colour> c = ink(col, row)) {
                const QPoint p = place(col, row);
                canvas.pixel(p.x(), p.y(), *c);
            }
        }
    }
}

void drawPixelMap(Canvas& canvas, int x, int y, std::initializer_list<std::string_view> rows,
                  const Legend& legend, const PixelMapOptions& options) {
    drawPixelMap(canvas, x, y, std::span<const std::string_view>(rows.begin(), rows.size()), legend, options);
}

void drawRibbon(Canvas& canvas, int x, int y, Colour colour, bool poetry) {
    // A 12 px wide strip, 46 px long, sheared 6 px to the right over its length, with a fold.
    const int w = 12;
    const int h = 46;
    // A black quadrilateral first, then the colour inset by one pixel, leaving a 1-px black
    // border.
    canvas.polygon({{x, y}, {x + w, y}, {x + w + 6, y + h}, {x + 6, y + h}}, Black);
    canvas.polygon({{x + 1, y + 1}, {x + w - 1, y + 1}, {x + w + 5, y + h - 1}, {x + 7, y + h - 1}}, colour);
    // The fold near the top.
    canvas.line(x + 1, y + 8, x + w, y + 8, Black);
    if (poetry) {
        // Brush-stroke marks in a column down the middle, standing in for the poem.
        const int marks[][3] = {{14, 3, 1}, {19, 4, 0}, {25, 3, 1}, {30, 4, 0}, {36, 3, 1}};
        for (const auto& m : marks) {
            const int my = y + m[0];
            // Each mark follows the shear at its height: at 25 that is 4 + 150 / 46 = 7, plus the
            // third value 1, so 8 px in.
            const int mx = x + 4 + (m[0] * 6) / h + m[2];
            canvas.rect(mx, my, m[1], 2, Black);
            canvas.pixel(mx + m[1] / 2, my + 2, Black);
        }
    }
}

}  // namespace artgen

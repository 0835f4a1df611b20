// The table's off-screen pictures. The engine works in table units (a card is 60 x 100); the view
// shows them at a scale. A picture has as many pixels as the screen shows and a device pixel ratio
// of scale x screen ratio, so a painter on it draws in table units and every line and text comes
// out at the screen's own resolution; copies between pictures go pixel for pixel.
#pragma once

#include <QImage>
#include <QRect>

namespace mukur3 {

// A picture for the view at `ratio` device pixels per table unit.
QImage tablePicture(QSize devicePixels, double ratio);
// Makes `picture` a new table picture of that size and ratio, unless it is one already.
void fitPicture(QImage& picture, QSize devicePixels, double ratio);
// The device pixels that show `area` (table units) of a picture of that ratio, within the picture.
QRect devicePixels(const QImage& picture, const QRect& area);
// Copies `area` (table units) of `from` onto the same place of `to`, pixel for pixel: both are
// pictures of the same size and ratio.
void copyArea(QImage& to, const QImage& from, const QRect& area);
// Copies the device pixels `pixels` of `from` to `at` in `to`, as far as both reach; both 32-bit.
void copyPixels(QImage& to, QPoint at, const QImage& from, const QRect& pixels);

// The smallest whole-pixel rectangle that holds `area` scaled by `ratio`.
QRect scaledPixels(const QRectF& area, double ratio);

}  // namespace mukur3

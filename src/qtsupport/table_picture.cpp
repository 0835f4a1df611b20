/*
 * Helpers for the table's off-screen pictures. They make a picture at a given size and device
 * pixel ratio, map areas in table units to device pixels, and copy 32-bit pixels row by row.
 * copyArea maps the area through the destination's ratio; copyPixels then clips it to both
 * pictures and copies each row with memcpy.
 */
#include "qtsupport/table_picture.h"

#include <cmath>
#include <cstring>

namespace mukur3 {

namespace {

const QColor kEmptyTable = Qt::darkGreen;

}  // namespace

QRect scaledPixels(const QRectF& area, double ratio) {
    const auto left = static_cast<int>(std::floor(area.left() * ratio));
    const auto top = static_cast<int>(std::floor(area.top() * ratio));
    const auto right = static_cast<int>(std::ceil((area.left() + area.width()) * ratio));
    const auto bottom = static_cast<int>(std::ceil((area.top() + area.height()) * ratio));
    // The start is floored and the end ceiled, so every pixel the area partly covers is included.
    // For example, area (1,1,3,3) at ratio 1.5 gives pixels 1..5 on each axis.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage tablePicture(QSize devicePixels, double ratio) {
    // A picture is at least 1 x 1, so an empty size still gives a picture that can be painted.
    QImage picture(devicePixels.expandedTo({1, 1}), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(kEmptyTable);
    return picture;
}

void fitPicture(QImage& picture, QSize devicePixels, double ratio) {
    if (picture.size() != devicePixels || picture.devicePixelRatio() != ratio)
        picture = tablePicture(devicePixels, ratio);
}

QRect devicePixels(const QImage& picture, const QRect& area) {
    return scaledPixels(area, picture.devicePixelRatio()) & picture.rect();
}

void copyArea(QImage& to, const QImage& from, const QRect& area) {
    const QRect pixels = devicePixels(to, area);
    copyPixels(to, pixels.topLeft(), from, pixels);
}

void copyPixels(QImage& to, QPoint at, const QImage& from, const QRect& pixels) {
    const QPoint shift = at - pixels.topLeft();
    // The source is clipped to from, and to the destination shifted back, so both reads and writes
    // stay inside their images.
    const QRect source = pixels & from.rect() & to.rect().translated(-shift);
    if (source.isEmpty()) return;
    // Copying rows byte by byte relies on 4 bytes per pixel in both pictures.
    constexpr int kBytes = sizeof(QRgb);
    const auto rowBytes = static_cast<std::size_t>(source.width() * kBytes);
    for (int y = source.top(); y <= source.bottom(); ++y) {
        std::memcpy(to.scanLine(y + shift.y()) + (source.left() + shift.x()) * kBytes,
                    from.constScanLine(y) + source.left() * kBytes, rowBytes);
    }
}

}  // namespace mukur3

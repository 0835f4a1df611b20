#include "pictures.h"

#include "canvas.h"

namespace artgen {

QImage drawCardBack() {
    Canvas c(60, 100, Black, kVariantPalette);
    c.frame(0, 0, 60, 100, Grey);
    return c.image().copy();
}

QImage drawPopupSprites() {
    Canvas c(375, 60, Aqua);
    return c.image().copy();
}

QImage drawStockPreview(int, const Faces&) {
    Canvas c(100, 60, Green, kVariantPalette);
    return c.image().copy();
}

QImage drawGameSample(int, const Faces&) {
    Canvas c(160, 100, Green, kVariantPalette);
    return c.image().copy();
}

QImage drawSplashLogo(const Faces&) {
    Canvas c(151, 136, Blue);
    return c.image().copy();
}

CursorPicture drawHandCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int i = 8; i < 24; ++i) image.setPixel(12, i, qRgb(0, 0, 0));
    return {image, {12, 8}};
}

}  // namespace artgen

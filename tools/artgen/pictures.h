// Every picture besides the card faces: the back, the popup sprites, the option previews, the
// splash logo and the hand cursor.
#pragma once

#include <QImage>
#include <QPoint>
#include <array>

namespace artgen {

// The 48 faces as the program shows them in Game1 (framed), index month × 4 + card, for the
// pictures that show cards.
using Faces = std::array<QImage, 48>;

QImage drawCardBack();                                  // 60 × 100, variant palette
QImage drawPopupSprites();                              // 375 × 60, sheet palette
QImage drawStockPreview(int yama, const Faces& faces);  // 100 × 60, variant palette, yama 0..5
QImage drawGameSample(int kind, const Faces& faces);    // 160 × 100, variant palette, kind 0..2
QImage drawSplashLogo(const Faces& faces);              // 151 × 136, sheet palette

// 32 × 32: opaque black or white pixels on a transparent ground.
struct CursorPicture {
    QImage image;
    QPoint hotSpot;
};
CursorPicture drawHandCursor();

}  // namespace artgen

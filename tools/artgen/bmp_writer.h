// Writes pictures as the 4-bit, 16-colour BMP files the program carries.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "palette.h"

namespace artgen {

// The palette index of every pixel, row by row from the top; a colour outside the palette is an error.
std::vector<std::uint8_t> paletteIndexes(const QImage& picture, const Palette& palette);

// A complete BMP file: headers, the palette (blue, green, red, 0), rows bottom first, two pixels a byte.
std::vector<std::uint8_t> bmp4(const QImage& picture, const Palette& palette);

}  // namespace artgen

namespace artgen {

// Each pixel moved to the nearest colour of the palette (for pictures that reuse sheet art).
QImage nearestInPalette(const QImage& picture, const Palette& palette);

// A Windows cursor file holding one 32 × 32 monochrome cursor: opaque black and white pixels of
// `picture`, transparent elsewhere, with its hot spot.
std::vector<std::uint8_t> monochromeCursor(const QImage& picture, int hotX, int hotY);

}  // namespace artgen

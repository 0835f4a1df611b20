/*
 * Turns pictures into file bytes: a 4-bit BMP whose pixels must each match a palette entry, a
 * picture snapped to a palette's nearest colours, and a cursor file with one 32 × 32 monochrome
 * image. bmp4 first maps the picture through paletteIndexes, then writes the headers, the palette
 * and the packed rows. Running nearestInPalette beforehand makes every pixel pass that lookup.
 */
#include "bmp_writer.h"

#include "little_endian.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace artgen {

std::vector<std::uint8_t> paletteIndexes(const QImage& picture, const Palette& palette) {
    std::vector<std::uint8_t> indexes;
    indexes.reserve(static_cast<std::size_t>(picture.width() * picture.height()));
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is forced to full, so only red, green and blue decide the match.
            const QRgb rgb = picture.pixel(x, y) | 0xFF000000u;
            std::size_t i = 0;
            // With duplicate palette entries, the first index wins.
            while (i < palette.size() && palette[i] != rgb)
                ++i;
            if (i == palette.size()) {
                throw std::runtime_error("colour outside the palette at " + std::to_string(x) + "," +
                                         std::to_string(y));
            }
            indexes.push_back(static_cast<std::uint8_t>(i));
        }
    }
    return indexes;
}

std::vector<std::uint8_t> bmp4(const QImage& picture, const Palette& palette) {
    const auto indexes = paletteIndexes(picture, palette);
    const auto width = static_cast<std::uint32_t>(picture.width());
    const auto height = static_cast<std::uint32_t>(picture.height());
    // Two pixels a byte, rounded up, then padded to a multiple of 4: width 5 needs 3 bytes, padded
    // to 4; width 9 needs 5, padded to 8.
    const std::uint32_t rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
    const std::uint32_t imageSize = rowBytes * height;
    // Headers of 14 and 40 bytes come first, then 64 palette bytes at four per colour, so the
    // palette must hold exactly 16 entries for this offset to reach the pixels.
    const std::uint32_t pixelOffset = 14 + 40 + 64;
    std::vector<std::uint8_t> out;
    out.reserve(pixelOffset + imageSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, pixelOffset + imageSize);
    put32(out, 0);
    put32(out, pixelOffset);
    put32(out, 40);
    put32(out, width);
    put32(out, height);  // positive: the bottom row first
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // no compression
    put32(out, imageSize);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 16);
    for (QRgb c : palette) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(0);
    }
    // Bottom row first, to match the positive height; the post-decrement test stops after row 0
    // without wrapping.
    for (std::uint32_t row = height; row-- > 0;) {
        const std::size_t start = out.size();
        for (std::uint32_t x = 0; x < width; x += 2) {
            const std::uint8_t left = indexes[row * width + x];
            const std::uint8_t right = x + 1 < width ? indexes[row * width + x + 1] : 0;
            // The left pixel goes in the high nibble, so each index must be below 16; an odd width
            // leaves 0 in the last low nibble.
            out.push_back(static_cast<std::uint8_t>(left << 4 | right));
        }
        out.resize(start + rowBytes, 0);
    }
    return out;
}

}  // namespace artgen

namespace artgen {

QImage nearestInPalette(const QImage& picture, const Palette& palette) {
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            // Needs a non-empty palette; the strict < below keeps the earlier entry on ties.
            QRgb best = palette[0];
            int bestDistance = INT32_MAX;
            for (QRgb p : palette) {
                const int dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
                // Squared RGB distance: from (200, 0, 0), the colour (255, 0, 0) is 3025 away and
                // (128, 0, 0) is 5184, so the first wins.
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
            out.setPixel(x, y, best);
        }
    }
    return out;
}

std::vector<std::uint8_t> monochromeCursor(const QImage& picture, int hotX, int hotY) {
    if (picture.width() != 32 || picture.height() != 32) throw std::runtime_error("a cursor is 32 x 32");
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    // Colour bits (1 = white) and mask bits (1 = transparent), bottom row first, 4 bytes a row.
    std::vector<std::uint8_t> colourBits, maskBits;
    // The leftmost pixel goes in the high bit, 4 bytes a row, so each plane is 128 bytes.
    for (int y = 31; y >= 0; --y) {
        for (int byte = 0; byte < 4; ++byte) {
            std::uint8_t c = 0, m = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const QRgb p = argb.pixel(byte * 8 + bit, y);
                const bool transparent = qAlpha(p) < 128;
                // A transparent pixel gets colour 0 and mask 1; an opaque one has mask 0 and is
                // white when its grey is 128 or more.
                const bool white = !transparent && qGray(p) >= 128;
                c = static_cast<std::uint8_t>(c << 1 | (white ? 1 : 0));
                m = static_cast<std::uint8_t>(m << 1 | (transparent ? 1 : 0));
            }
            colourBits.push_back(c);
            maskBits.push_back(m);
        }
    }
    std::vector<std::uint8_t> out;
    const std::uint32_t imageBytes = 40 + 8 + 128 + 128;
    put16(out, 0);  // reserved
    put16(out, 2);  // a cursor
    put16(out, 1);  // one image
    out.push_back(32);
    out.push_back(32);
    out.push_back(2);  // colours
    out.push_back(0);
    put16(out, static_cast<std::uint32_t>(hotX));
    put16(out, static_cast<std::uint32_t>(hotY));
    put32(out, imageBytes);
    // The image starts after the 6-byte file header and one 16-byte directory entry.
    put32(out, 6 + 16);
    put32(out, 40);
    put32(out, 32);
    put32(out, 64);  // colour and mask rows together
    put16(out, 1);
    put16(out, 1);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    put32(out, 0x00000000);  // black
    put32(out, 0x00FFFFFF);  // white
    out.insert(out.end(), colourBits.begin(), colourBits.end());
    out.insert(out.end(), maskBits.begin(), maskBits.end());
    return out;
}

}  // namespace artgen

/*
 * Checks that a cursor file holds a 32 × 32 one-bit image and reads the hot spot from its first
 * directory entry. It then combines the image's colour and mask planes, stored bottom row first,
 * into the top-down pixel grid. The header field reads go through readLE16 and readLE32, which
 * throw instead of reading past the end.
 */
#include "formats/cursor_file.h"

#include "formats/little_endian.h"
#include "formats/resource_error.h"

namespace mukur3 {

MonochromeCursor parseMonochromeCursor(std::span<const std::uint8_t> file) {
    if (readLE16(file, 0) != 0 || readLE16(file, 2) != 2 || readLE16(file, 4) < 1) {
        throw ResourceError("cursor: not a cursor file");
    }
    // Width and height are single bytes at offsets 6 and 7, so one 16-bit read of 0x2020 checks
    // both.
    if (readLE16(file, 6) != (32 | 32 << 8)) throw ResourceError("cursor: not 32 x 32");  // width, height
    MonochromeCursor cursor;
    cursor.hotX = static_cast<int>(readLE16(file, 10));
    cursor.hotY = static_cast<int>(readLE16(file, 12));
    const std::size_t image = readLE32(file, 18);
    const std::size_t headerSize = readLE32(file, image);
    // The bitmap height is 64 because it counts the colour plane and the mask plane stacked.
    if (readLE32(file, image + 4) != 32 || readLE32(file, image + 8) != 64 ||
        readLE16(file, image + 14) != 1) {
        throw ResourceError("cursor: not a 32 x 32 monochrome image");
    }
    const std::size_t colours = image + headerSize + 8;  // after the two palette entries
    // Each row is 32 bits, or 4 bytes, so each plane is 128 bytes.
    const std::size_t mask = colours + 32 * 4;
    if (mask + 32 * 4 > file.size()) throw ResourceError("cursor: file cut off");
    // The palette's second entry is white; rows are stored bottom first.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Row y from the top is stored as row 31 - y. For example, y = 0 and x = 9 read byte
            // 124 + 1 = 125, bit 6.
            const std::size_t byte = static_cast<std::size_t>((31 - y) * 4 + x / 8);
            const int bit = 7 - x % 8;
            const bool colour = (file[colours + byte] >> bit & 1) != 0;
            const bool transparent = (file[mask + byte] >> bit & 1) != 0;
            // A set mask bit with a set colour bit gives Inverted, and a set mask bit with a clear
            // colour bit gives Transparent.
            cursor.pixels[static_cast<std::size_t>(y * 32 + x)] =
                transparent ? (colour ? MonochromeCursor::Inverted : MonochromeCursor::Transparent)
                            : (colour ? MonochromeCursor::White : MonochromeCursor::Black);
        }
    }
    return cursor;
}

}  // namespace mukur3

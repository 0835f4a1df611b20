/*
 * Reads a Windows cursor file holding one 32 x 32 two-colour image into a MonochromeCursor, and
 * throws ResourceError on any header it does not accept. The directory header gives the hot spot
 * and the image's offset. The image's own header must give 32 wide, 64 high (the colour bitmap and
 * the mask stacked) and one bit per pixel. The pixel bits are then read from after the palette.
 */
#include "shell/cursor_file.h"

#include "shell/resource_error.h"

namespace mukur3 {

namespace {

std::uint32_t read16(std::span<const std::uint8_t> data, std::size_t at) {
    // Every multi-byte read is bounds-checked here, so a short header fails as "cut off" and is
    // not read past the span.
    if (at + 2 > data.size()) throw ResourceError("cursor: file cut off");
    return data[at] | static_cast<std::uint32_t>(data[at + 1]) << 8;
}

std::uint32_t read32(std::span<const std::uint8_t> data, std::size_t at) {
    // The low half comes first, as in the file: the bytes 01 02 03 04 give 0x04030201.
    return read16(data, at) | read16(data, at + 2) << 16;
}

}  // namespace

MonochromeCursor parseMonochromeCursor(std::span<const std::uint8_t> file) {
    if (read16(file, 0) != 0 || read16(file, 2) != 2 || read16(file, 4) < 1) {
        throw ResourceError("cursor: not a cursor file");
    }
    if (file[6] != 32 || file[7] != 32) throw ResourceError("cursor: not 32 x 32");
    MonochromeCursor cursor;
    cursor.hotX = static_cast<int>(read16(file, 10));
    cursor.hotY = static_cast<int>(read16(file, 12));
    const std::size_t image = read32(file, 18);
    const std::size_t headerSize = read32(file, image);
    if (read32(file, image + 4) != 32 || read32(file, image + 8) != 64 || read16(file, image + 14) != 1) {
        throw ResourceError("cursor: not a 32 x 32 monochrome image");
    }
    // Each row is 32 one-bit pixels, 4 bytes, so the colour bits take 128 bytes and the mask
    // follows right after them.
    const std::size_t colours = image + headerSize + 8;  // after the two palette entries
    const std::size_t mask = colours + 32 * 4;
    if (mask + 32 * 4 > file.size()) throw ResourceError("cursor: file cut off");
    // The palette's second entry is white; rows are stored bottom first.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The rows are bottom first, with the leftmost pixel in the high bit: x = 10, y = 0 is
            // byte 31 * 4 + 1 = 125, bit 7 - 2 = 5.
            const std::size_t byte = static_cast<std::size_t>((31 - y) * 4 + x / 8);
            const int bit = 7 - x % 8;
            const bool colour = (file[colours + byte] >> bit & 1) != 0;
            const bool transparent = (file[mask + byte] >> bit & 1) != 0;
            // A set mask bit lets the screen through, and inverts it where the colour bit is also
            // set. A clear mask bit paints the colour.
            cursor.pixels[static_cast<std::size_t>(y * 32 + x)] =
                transparent ? (colour ? MonochromeCursor::Inverted : MonochromeCursor::Transparent)
                            : (colour ? MonochromeCursor::White : MonochromeCursor::Black);
        }
    }
    return cursor;
}

}  // namespace mukur3

// A Windows cursor file with one 32 × 32 monochrome image: its hot spot and, for each pixel,
// transparent, black or white.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace mukur3 {

struct MonochromeCursor {
    enum Pixel : std::uint8_t { Transparent, Black, White, Inverted };
    int hotX = 0;
    int hotY = 0;
    std::array<Pixel, 32 * 32> pixels{};  // row by row from the top

    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y * 32 + x)]; }
};

// Throws ResourceError for anything but a 32 × 32, 1-bit cursor.
MonochromeCursor parseMonochromeCursor(std::span<const std::uint8_t> file);

}  // namespace mukur3

// The card sheet is a BMP file stored through a byte-level run encoding: 0x00, 0x88, 0x99 and 0xFF
// are each followed by a repeat count; every other byte stands for itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mukur3 {

inline constexpr std::size_t kCardSheetFileSize = 144118;  // 720 × 400 pixels, 4 bits each

// Decodes into at most four times the input's length. Throws ResourceError when the output would
// grow past that or the input ends after an escape byte without its count.
std::vector<std::uint8_t> decodeCardSheet(std::span<const std::uint8_t> encoded);

}  // namespace mukur3

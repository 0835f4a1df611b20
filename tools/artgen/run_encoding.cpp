/*
 * Rewrites a byte string so each run of 0x00, 0x88, 0x99 or 0xFF becomes byte-and-count pairs,
 * while every other byte is copied as it is.
 */
#include "run_encoding.h"

#include <algorithm>

namespace artgen {

namespace {

bool isEscape(std::uint8_t b) {
    return b == 0x00 || b == 0x88 || b == 0x99 || b == 0xFF;
}

}  // namespace

std::vector<std::uint8_t> runEncode(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::uint8_t b = bytes[i];
        if (!isEscape(b)) {
            out.push_back(b);
            ++i;
            continue;
        }
        // A maximal run, as pairs of 255 and one pair with the rest.
        std::size_t run = 1;
        while (i + run < bytes.size() && bytes[i + run] == b)
            ++run;
        i += run;
        while (run > 0) {
            // Counts stop at 255, so 300 zero bytes give 00 FF 00 2D, and a lone escape byte still
            // takes two bytes, as b 01.
            const std::size_t n = std::min<std::size_t>(run, 255);
            out.push_back(b);
            out.push_back(static_cast<std::uint8_t>(n));
            run -= n;
        }
    }
    return out;
}

}  // namespace artgen

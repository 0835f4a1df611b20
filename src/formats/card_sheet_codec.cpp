/*
 * Expands the run-encoded card sheet. Each escape byte and the count after it become that many
 * copies of the escape byte, and every other byte is copied once, with the output capped at four
 * times the input's length.
 */
#include "formats/card_sheet_codec.h"

#include "formats/resource_error.h"

namespace mukur3 {

std::vector<std::uint8_t> decodeCardSheet(std::span<const std::uint8_t> encoded) {
    const std::size_t capacity = 4 * encoded.size();
    std::vector<std::uint8_t> out;
    out.reserve(capacity);
    for (std::size_t i = 0; i < encoded.size();) {
        const std::uint8_t b = encoded[i];
        const bool escape = b == 0x00 || b == 0x88 || b == 0x99 || b == 0xFF;
        if (!escape) {
            if (out.size() >= capacity) throw ResourceError("card sheet: decoded data too long");
            out.push_back(b);
            ++i;
            continue;
        }
        // An escape byte as the last input byte has no count to read.
        if (i + 1 >= encoded.size()) throw ResourceError("card sheet: escape byte without a count");
        const std::size_t count = encoded[i + 1];
        if (out.size() + count > capacity) throw ResourceError("card sheet: decoded data too long");
        // For example, 0xFF 0x05 gives five 0xFF bytes, and a count of 0 writes nothing.
        out.insert(out.end(), count, b);
        i += 2;
    }
    return out;
}

}  // namespace mukur3

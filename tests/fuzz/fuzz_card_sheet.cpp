// The card-sheet decoder on any bytes, and against the generator's encoder.
#include <cstdint>
#include <span>
#include <vector>

#include "check.h"
#include "formats/card_sheet_codec.h"
#include "formats/resource_error.h"
#include "run_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // As encoded data: decoded, or refused, within four times its length.
    try {
        const std::vector<std::uint8_t> decoded = mukur3::decodeCardSheet(bytes);
        FUZZ_CHECK(decoded.size() <= 4 * size);
    } catch (const mukur3::ResourceError&) {
    }
    // As a picture: what the generator encodes decodes to it, unless it is too long for its encoding.
    const std::vector<std::uint8_t> encoded = artgen::runEncode(bytes);
    if (size <= 4 * encoded.size()) {
        FUZZ_CHECK(mukur3::decodeCardSheet(encoded) == std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    } else {
        bool refused = false;
        try {
            mukur3::decodeCardSheet(encoded);
        } catch (const mukur3::ResourceError&) {
            refused = true;
        }
        FUZZ_CHECK(refused);
    }
    return 0;
}

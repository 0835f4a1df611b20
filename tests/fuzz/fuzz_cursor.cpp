// The cursor reader on any bytes: a cursor or a ResourceError, never a read past the data.
#include <cstdint>
#include <span>

#include "check.h"
#include "formats/cursor_file.h"
#include "formats/resource_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const mukur3::MonochromeCursor cursor =
            mukur3::parseMonochromeCursor(std::span<const std::uint8_t>(data, size));
        // The hot spot is two 16-bit fields; every pixel one of the four kinds.
        FUZZ_CHECK(cursor.hotX >= 0 && cursor.hotX <= 0xFFFF && cursor.hotY >= 0 && cursor.hotY <= 0xFFFF);
        for (const auto pixel : cursor.pixels)
            FUZZ_CHECK(pixel <= mukur3::MonochromeCursor::Inverted);
    } catch (const mukur3::ResourceError&) {
    }
    return 0;
}

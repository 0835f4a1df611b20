// Reading little-endian fields of the resource formats, never past the data's end.
#pragma once

#include <cstdint>
#include <span>

#include "formats/resource_error.h"

namespace mukur3 {

inline std::uint32_t readLE16(std::span<const std::uint8_t> data, std::size_t at) {
    if (at > data.size() || data.size() - at < 2) throw ResourceError("resource cut off");
    return data[at] | static_cast<std::uint32_t>(data[at + 1]) << 8;
}

inline std::uint32_t readLE32(std::span<const std::uint8_t> data, std::size_t at) {
    return readLE16(data, at) | readLE16(data, at + 2) << 16;
}

}  // namespace mukur3

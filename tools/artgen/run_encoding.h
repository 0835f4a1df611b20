// The card sheet's byte-level run encoding: 0x00, 0x88, 0x99 and 0xFF (pairs of black, silver, red
// and white pixels) are always stored as the byte and a repeat count; every other byte as itself.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace artgen {

std::vector<std::uint8_t> runEncode(std::span<const std::uint8_t> bytes);

}  // namespace artgen

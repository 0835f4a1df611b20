/*
 * Multiplies the 64-bit state and adds one; next returns bits 32 to 62, never negative.
 */
#include "engine/random.h"

namespace mukur3 {

std::int32_t Random::next() {
    constexpr std::uint64_t kMultiplier = 0x0000015A00004E35ULL;
    state_ = state_ * kMultiplier + 1;
    return static_cast<std::int32_t>((state_ >> 32) & 0x7FFFFFFF);
}

}  // namespace mukur3

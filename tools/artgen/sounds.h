// The four sound effects, synthesised: complete RIFF WAVE files, PCM mono 11025 Hz 8-bit.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

// id 10000 a card flying (~0.30 s), 10001 a card turning (~0.14 s), 10002 a card placed (~0.02 s),
// 10003 the clear fanfare (~1.12 s).
std::vector<std::uint8_t> synthesiseSound(int id);

}  // namespace artgen

// The format and sample bytes of a RIFF WAVE file, read without copying.
#pragma once

#include <cstdint>
#include <span>

namespace mukur3 {

struct WaveFile {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::span<const std::uint8_t> samples;  // inside the file's bytes
};

// Throws ResourceError when the file is not uncompressed PCM or its chunks run past its end.
WaveFile parseWaveFile(std::span<const std::uint8_t> file);

}  // namespace mukur3

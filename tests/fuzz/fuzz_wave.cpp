// The wave reader on any bytes: a format and samples inside the file, or a ResourceError.
#include <cstdint>
#include <span>

#include "check.h"
#include "formats/resource_error.h"
#include "formats/wave_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const mukur3::WaveFile wave = mukur3::parseWaveFile(std::span<const std::uint8_t>(data, size));
        FUZZ_CHECK(wave.samples.data() >= data + 12 &&
                   wave.samples.data() + wave.samples.size() <= data + size);
        FUZZ_CHECK(wave.channels >= 0 && wave.channels <= 0xFFFF && wave.bitsPerSample >= 0 &&
                   wave.bitsPerSample <= 0xFFFF);
    } catch (const mukur3::ResourceError&) {
    }
    return 0;
}

/*
 * Checks the RIFF and WAVE tags, then walks the chunks. It reads the channels, sample rate and
 * bits per sample from the PCM format chunk and takes the data chunk as a view into the file. Both
 * chunks must be present, and a later chunk with the same tag replaces an earlier one.
 */
#include "formats/wave_file.h"

#include <cstring>

#include "formats/little_endian.h"
#include "formats/resource_error.h"

namespace mukur3 {

namespace {

// Needs four bytes at `at`: the header check and the loop's at + 8 bound provide them.
bool tagIs(std::span<const std::uint8_t> d, std::size_t at, const char* tag) {
    return std::memcmp(d.data() + at, tag, 4) == 0;
}

}  // namespace

WaveFile parseWaveFile(std::span<const std::uint8_t> file) {
    if (file.size() < 12 || !tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE")) {
        throw ResourceError("sound: not a WAVE file");
    }
    WaveFile wave;
    bool haveFormat = false;
    bool haveData = false;
    // Chunks follow one another, each padded to an even length; other chunks are skipped.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = readLE32(file, at + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes remaining rather than computing body + size, so a huge size
        // cannot overflow the sum.
        if (size > file.size() - body) throw ResourceError("sound: chunk runs past the end");
        if (tagIs(file, at, "fmt ")) {
            if (size < 16 || readLE16(file, body) != 1) throw ResourceError("sound: not PCM");
            wave.channels = static_cast<int>(readLE16(file, body + 2));
            wave.sampleRate = static_cast<int>(readLE32(file, body + 4));
            wave.bitsPerSample = static_cast<int>(readLE16(file, body + 14));
            haveFormat = true;
        } else if (tagIs(file, at, "data")) {
            // A subspan of `file`, so the file's bytes must outlive the returned WaveFile.
            wave.samples = file.subspan(body, size);
            haveData = true;
        }
        // Odd sizes skip one pad byte, so a 5-byte chunk at 12 puts the next header at 26. Fewer
        // than 8 trailing bytes end the walk.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) throw ResourceError("sound: no format or no data");
    return wave;
}

}  // namespace mukur3

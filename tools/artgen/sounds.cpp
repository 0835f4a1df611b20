#include "sounds.h"

#include <cmath>

namespace artgen {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::vector<std::uint8_t> waveFile(const std::vector<std::uint8_t>& samples) {
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    put32(out, static_cast<std::uint32_t>(36 + samples.size()));
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, 11025);
    put32(out, 11025);
    put16(out, 1);
    put16(out, 8);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, static_cast<std::uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

}  // namespace

std::vector<std::uint8_t> synthesiseSound(int id) {
    const double seconds = id == 10000 ? 0.30 : id == 10001 ? 0.14 : id == 10002 ? 0.02 : 1.12;
    const auto n = static_cast<std::size_t>(seconds * 11025);
    std::vector<std::uint8_t> samples(n, 128);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / 11025;
        const double v = std::sin(2 * M_PI * 440 * t) * (1.0 - static_cast<double>(i) / static_cast<double>(n));
        samples[i] = static_cast<std::uint8_t>(128 + std::lround(v * 60));
    }
    return waveFile(samples);
}

}  // namespace artgen

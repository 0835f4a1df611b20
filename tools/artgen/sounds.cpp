#include "sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "little_endian.h"

namespace artgen {

namespace {

constexpr double kRate = 11025.0;
constexpr double kPi = 3.14159265358979323846;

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

// Fixed-seed noise so every machine writes the same bytes.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in [-1, 1).
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>((state_ >> 8) & 0xFFFF) / 32768.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

// Trapezoidal state-variable filter: stays stable at any cutoff, and the cutoff may move every
// sample for sweeps. damping is 1/Q.
class Svf {
  public:
    explicit Svf(double damping) : damping_(damping) {}
    void run(double in, double cutoffHz) {
        const double g = std::tan(kPi * std::min(cutoffHz, 5000.0) / kRate);
        high_ = (in - (damping_ + g) * s1_ - s2_) / (1.0 + g * (g + damping_));
        band_ = g * high_ + s1_;
        s1_ = g * high_ + band_;
        low_ = g * band_ + s2_;
        s2_ = g * band_ + low_;
    }
    double low() const { return low_; }
    double band() const { return band_; }
    double high() const { return high_; }

  private:
    double damping_;
    double s1_ = 0.0;
    double s2_ = 0.0;
    double low_ = 0.0;
    double band_ = 0.0;
    double high_ = 0.0;
};

// Scales to the given peak (in 8-bit steps around 128) and quantises.
std::vector<std::uint8_t> quantise(const std::vector<double>& signal, double peak) {
    double largest = 1e-9;
    for (double v : signal)
        largest = std::max(largest, std::abs(v));
    std::vector<std::uint8_t> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const long v = 128 + std::lround(signal[i] / largest * peak);
        out[i] = static_cast<std::uint8_t>(std::clamp(v, 16L, 240L));
    }
    return out;
}

double position(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

// Short raised-cosine fades so nothing starts or stops with a step.
void fadeEnds(std::vector<double>& signal, std::size_t in, std::size_t out) {
    const std::size_t n = signal.size();
    for (std::size_t i = 0; i < in && i < n; ++i) {
        signal[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    }
    for (std::size_t i = 0; i < out && i < n; ++i) {
        signal[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
    }
}

// A soft whoosh: band-passed noise whose band rises and falls with the loudness, as a card
// passing close by.
std::vector<std::uint8_t> whoosh() {
    constexpr std::size_t n = 3300;
    Noise noise(0x5EED0001u);
    Svf first(1.1);
    Svf second(1.3);
    std::vector<double> signal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(n);
        // Swells to its peak at 40 %, then dies away more slowly.
        const double shape = x < 0.4 ? std::sin(0.5 * kPi * x / 0.4) : std::cos(0.5 * kPi * (x - 0.4) / 0.6);
        const double envelope = shape * shape;
        // The band also drifts down a little, as a passing sound does.
        const double cutoff = (300.0 + 1100.0 * envelope) * (1.15 - 0.3 * x);
        first.run(noise.next(), cutoff);
        second.run(first.band(), cutoff);
        signal[i] = envelope * (second.band() + 0.35 * second.low());
    }
    fadeEnds(signal, 40, 120);
    return quantise(signal, 70.0);
}

// A paper flip: a brushing swish that rises in pitch and ends in a snap, then a faint second
// tick as the card settles.
std::vector<std::uint8_t> flip() {
    constexpr std::size_t n = 1578;
    Noise noise(0x5EED0002u);
    Svf filter(0.9);
    Svf body(0.25);
    std::vector<double> signal(n);
    const double start = 0.004;
    const double snap = 0.070;
    const double settle = 0.108;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = position(i);
        const double white = noise.next();
        double brush = 0.0;
        if (t > start && t < snap) {
            const double x = (t - start) / (snap - start);
            brush = 0.25 * x * x;
        }
        double transient = 0.0;
        // A millisecond of attack keeps the snap crisp without a single-sample spike.
        if (t >= snap) transient += std::min(1.0, (t - snap) / 0.001) * std::exp(-(t - snap) / 0.0055);
        if (t >= settle)
            transient += 0.4 * std::min(1.0, (t - settle) / 0.001) * std::exp(-(t - settle) / 0.0045);
        const double cutoff = t < snap ? 1000.0 + 1400.0 * t / snap : 2400.0;
        filter.run(white, cutoff);
        // A little low resonance gives the snap some paper body rather than pure hiss.
        body.run(white * transient, 520.0);
        signal[i] = (brush + transient) * (filter.band() + 0.4 * filter.high()) + 0.5 * body.band();
    }
    fadeEnds(signal, 20, 60);
    return quantise(signal, 92.0);
}

// A card put down: a crisp click of bright noise over a short, dull knock.
std::vector<std::uint8_t> tap() {
    constexpr std::size_t n = 232;
    Noise noise(0x5EED0003u);
    Svf filter(0.8);
    std::vector<double> signal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = position(i);
        const double attack = std::min(1.0, t / 0.0005);
        filter.run(noise.next(), 3000.0);
        const double click = std::exp(-t / 0.0012) * (filter.band() + 0.4 * filter.high());
        const double knock = 0.7 * std::exp(-t / 0.0022) * std::sin(2.0 * kPi * 1150.0 * t) +
                             0.5 * std::exp(-t / 0.0040) * std::sin(2.0 * kPi * 300.0 * t);
        signal[i] = attack * (click + knock);
    }
    fadeEnds(signal, 0, 40);
    return quantise(signal, 96.0);
}

// One bell-like note: a few harmonics under Nyquist, the upper ones fading sooner. ring is the
// time constant of the fundamental in seconds.
double note(double frequency, double ring, double t) {
    if (t < 0.0) return 0.0;
    const double attack = std::min(1.0, t / 0.010);
    const double weights[] = {1.0, 0.5, 0.3, 0.15, 0.08};
    double sum = 0.0;
    for (int h = 1; h <= 5; ++h) {
        const double f = frequency * h;
        if (f > 4800.0) break;
        const double decay = std::exp(-t * (1.0 / ring + 2.5 * (h - 1)));
        sum += weights[h - 1] * decay * std::sin(2.0 * kPi * f * t);
    }
    return attack * sum;
}

// The clear: G4 C5 E5 G5 climbing quickly, then a held C major chord crowned by C6.
std::vector<std::uint8_t> fanfare() {
    constexpr std::size_t n = 12384;
    struct Tone {
        double frequency;
        double start;
        double gain;
        double ring;
    };
    const Tone tones[] = {
        {392.00, 0.000, 0.9, 0.16},
        {523.25, 0.090, 0.9, 0.16},
        {659.26, 0.180, 0.9, 0.16},
        {783.99, 0.270, 0.9, 0.16},
        {523.25, 0.400, 0.45, 0.55},
        {659.26, 0.400, 0.45, 0.55},
        {783.99, 0.400, 0.45, 0.55},
        {1046.50, 0.400, 0.8, 0.50},
        // A slightly sharp double of the top note makes the held chord shimmer.
        {1047.70, 0.400, 0.3, 0.50},
    };
    std::vector<double> signal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = position(i);
        double sum = 0.0;
        for (const Tone& tone : tones)
            sum += tone.gain * note(tone.frequency, tone.ring, t - tone.start);
        signal[i] = sum;
    }
    fadeEnds(signal, 0, 1600);
    return quantise(signal, 100.0);
}

}  // namespace

std::vector<std::uint8_t> synthesiseSound(int id) {
    switch (id) {
        case 10000:
            return waveFile(whoosh());
        case 10001:
            return waveFile(flip());
        case 10002:
            return waveFile(tap());
        default:
            return waveFile(fanfare());
    }
}

}  // namespace artgen

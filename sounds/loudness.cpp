#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "biquad.h"

namespace bj::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kBlock = kRate * 4 / 10;  // 400 ms
constexpr std::size_t kHop = kBlock / 4;        // 75 % overlap
constexpr double kAbsoluteGate = -70.0;         // LUFS
constexpr double kRelativeGate = -10.0;         // LU under the absolute-gated mean

using Biquad = BiquadSection;

// The two stages of the K weighting (a head-shaped high shelf and a low cut),
// designed for this sample rate from their analogue prototypes.
Biquad Shelf() {
    const double gain_db = 3.999843853973347;
    const double q = 0.7071752369554196;
    const double k = std::tan(kPi * 1681.974450955533 / kRate);
    const double vh = std::pow(10.0, gain_db / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad HighPass(double freq, double q) {
    const double k = std::tan(kPi * freq / kRate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The K-weighted sound, at least one block long: a shorter sound is followed
// by the silence it is heard with.
std::vector<double> Weighted(const std::vector<double>& samples, bool small_speaker) {
    Biquad shelf = Shelf();
    Biquad low_cut = HighPass(38.13547087602444, 0.5003270373238773);
    // Fourth-order Butterworth at 250 Hz: two sections.
    Biquad speaker1 = HighPass(250.0, 0.5411961);
    Biquad speaker2 = HighPass(250.0, 1.3065630);
    std::vector<double> out(std::max(samples.size(), kBlock), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double v = low_cut.Step(shelf.Step(i < samples.size() ? samples[i] : 0.0));
        if (small_speaker) v = speaker2.Step(speaker1.Step(v));
        out[i] = v;
    }
    return out;
}

double Lufs(double mean_square) {
    if (mean_square <= 0.0) return -std::numeric_limits<double>::infinity();
    return -0.691 + 10.0 * std::log10(mean_square);
}

// Running sums of the squares, so that any stretch's energy is one difference.
std::vector<double> SquareSums(const std::vector<double>& weighted) {
    std::vector<double> sums(weighted.size() + 1, 0.0);
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        sums[i + 1] = sums[i] + weighted[i] * weighted[i];
    }
    return sums;
}

double Gated(const std::vector<double>& weighted) {
    const std::vector<double> sums = SquareSums(weighted);
    std::vector<double> blocks;  // mean squares
    for (std::size_t start = 0; start + kBlock <= weighted.size(); start += kHop) {
        blocks.push_back((sums[start + kBlock] - sums[start]) / static_cast<double>(kBlock));
    }
    const auto mean_above = [&](double gate) {
        double total = 0.0;
        int count = 0;
        for (double z : blocks) {
            if (Lufs(z) > gate) {
                total += z;
                ++count;
            }
        }
        return count ? total / count : 0.0;
    };
    const double absolute = mean_above(kAbsoluteGate);
    if (absolute <= 0.0) return -std::numeric_limits<double>::infinity();
    const double relative = Lufs(absolute) + kRelativeGate;
    return Lufs(mean_above(std::max(kAbsoluteGate, relative)));
}

}  // namespace

double IntegratedLoudness(const std::vector<double>& samples) {
    return Gated(Weighted(samples, false));
}

double SmallSpeakerLoudness(const std::vector<double>& samples) {
    return Gated(Weighted(samples, true));
}

double LoudestMomentary(const std::vector<double>& samples) {
    const std::vector<double> sums = SquareSums(Weighted(samples, false));
    double best = 0.0;
    for (std::size_t end = kBlock; end < sums.size(); ++end) {
        best = std::max(best, sums[end] - sums[end - kBlock]);
    }
    return Lufs(best / static_cast<double>(kBlock));
}

double Peak(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// By Parseval, the energy below `freq` is that of the DFT bins under it (each
// counted twice for its mirror above half the rate, but for the DC bin). Only
// those few bins are worked out, each by a rotating phasor.
double EnergyShareBelow(const std::vector<double>& samples, double freq) {
    const std::size_t n = samples.size();
    double total = 0.0;
    for (double s : samples) total += s * s;
    if (total <= 0.0) return 0.0;
    double low = 0.0;
    for (std::size_t k = 0;
         2 * k < n && static_cast<double>(k) * kRate < freq * static_cast<double>(n); ++k) {
        const double w = -2.0 * kPi * static_cast<double>(k) / static_cast<double>(n);
        const std::complex<double> step(std::cos(w), std::sin(w));
        std::complex<double> phasor(1.0, 0.0), bin(0.0, 0.0);
        for (double s : samples) {
            bin += s * phasor;
            phasor *= step;
        }
        low += (k == 0 ? 1.0 : 2.0) * std::norm(bin);
    }
    return std::min(1.0, low / static_cast<double>(n) / total);
}

std::vector<double> Opening(const std::vector<double>& samples, double seconds) {
    const auto count = static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
    return {samples.begin(),
            samples.begin() + static_cast<std::ptrdiff_t>(std::min(count, samples.size()))};
}

Levels Measure(const std::vector<double>& samples) {
    Levels l;
    l.seconds = static_cast<double>(samples.size()) / kRate;
    l.integrated = IntegratedLoudness(samples);
    l.loudest = LoudestMomentary(samples);
    l.first_second = IntegratedLoudness(Opening(samples, 1.0));
    l.small_speaker = SmallSpeakerLoudness(samples);
    l.peak = Peak(samples);
    l.lows = EnergyShareBelow(samples, 150.0);
    return l;
}

}  // namespace bj::sound

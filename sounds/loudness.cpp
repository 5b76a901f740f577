#include "loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "biquad.h"

namespace bj::sound {
namespace {

constexpr double kPi = 3.14159265358979323846;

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

double LoudestWindow(const std::vector<double>& weighted) {
    const std::size_t window = std::min<std::size_t>(weighted.size(), kRate * 4 / 10);
    if (window == 0) return -std::numeric_limits<double>::infinity();
    std::vector<double> sums(weighted.size() + 1, 0.0);
    for (std::size_t i = 0; i < weighted.size(); ++i) {
        sums[i + 1] = sums[i] + weighted[i] * weighted[i];
    }
    double best = 0.0;
    for (std::size_t end = window; end <= weighted.size(); ++end) {
        best = std::max(best, sums[end] - sums[end - window]);
    }
    const double mean_square = best / static_cast<double>(window);
    if (mean_square <= 0.0) return -std::numeric_limits<double>::infinity();
    return -0.691 + 10.0 * std::log10(mean_square);
}

double Weighted(const std::vector<double>& samples, bool small_speaker) {
    Biquad shelf = Shelf();
    Biquad low_cut = HighPass(38.13547087602444, 0.5003270373238773);
    // Fourth-order Butterworth at 250 Hz: two sections.
    Biquad speaker1 = HighPass(250.0, 0.5411961);
    Biquad speaker2 = HighPass(250.0, 1.3065630);
    std::vector<double> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = low_cut.Step(shelf.Step(samples[i]));
        if (small_speaker) v = speaker2.Step(speaker1.Step(v));
        out[i] = v;
    }
    return LoudestWindow(out);
}

}  // namespace

double Loudness(const std::vector<double>& samples) {
    return Weighted(samples, false);
}

double SmallSpeakerLoudness(const std::vector<double>& samples) {
    return Weighted(samples, true);
}

double Peak(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

}  // namespace bj::sound

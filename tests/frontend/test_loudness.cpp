// The loudness measure the generator levels by and the sound-set test checks,
// against what ITU-R BS.1770 gives for plain signals.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loudness.h"

namespace {

using bj::sound::kRate;

std::vector<double> Sine(double freq, double amplitude, double seconds) {
    std::vector<double> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.0 * M_PI * freq * static_cast<double>(i) / kRate);
    return s;
}

std::vector<double> Then(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A full-scale 997 Hz sine in one channel reads -3.01 LUFS.
TEST(Loudness, AFullScaleSineIsTheReference) {
    EXPECT_NEAR(bj::sound::IntegratedLoudness(Sine(997.0, 1.0, 5.0)), -3.01, 0.05);
    EXPECT_NEAR(bj::sound::LoudestMomentary(Sine(997.0, 1.0, 5.0)), -3.01, 0.05);
    EXPECT_NEAR(bj::sound::IntegratedLoudness(Sine(997.0, 0.1, 5.0)), -23.01, 0.05);
}

// A sound shorter than a block is one 400 ms block with the silence after it:
// 100 ms of the sine reads a quarter of the energy, 6 dB down.
TEST(Loudness, AShortSoundIsHeardFollowedBySilence) {
    EXPECT_NEAR(bj::sound::IntegratedLoudness(Sine(997.0, 1.0, 0.1)), -9.03, 0.1);
    EXPECT_NEAR(bj::sound::LoudestMomentary(Sine(997.0, 1.0, 0.1)), -9.03, 0.1);
}

// Integrated loudness is the mean over the whole sound, not its loudest part:
// two seconds at full scale and two 6 dB down read as their mean energy.
TEST(Loudness, IntegratedIsTheMeanOverTheSound) {
    const auto loud_then_softer = Then(Sine(997.0, 1.0, 2.0), Sine(997.0, 0.5, 2.0));
    EXPECT_NEAR(bj::sound::IntegratedLoudness(loud_then_softer), 10.0 * std::log10(0.3125), 0.1);
    EXPECT_NEAR(bj::sound::LoudestMomentary(loud_then_softer), -3.01, 0.05);
}

// Quiet stretches more than 10 LU under the rest are gated out, as is
// everything under -70 LUFS; the ungated mean would read near -10.7.
TEST(Loudness, QuietStretchesAreGatedOut) {
    const auto loud_then_quiet = Then(Sine(997.0, 1.0, 2.0), Sine(997.0, 0.03, 8.0));
    EXPECT_NEAR(bj::sound::IntegratedLoudness(loud_then_quiet), -3.01, 0.4);
    EXPECT_NEAR(bj::sound::LoudestMomentary(loud_then_quiet), -3.01, 0.05);
    EXPECT_TRUE(std::isinf(bj::sound::IntegratedLoudness(Sine(997.0, 1e-4, 1.0))));
    EXPECT_TRUE(std::isinf(bj::sound::IntegratedLoudness(std::vector<double>(kRate, 0.0))));
}

TEST(Loudness, EnergyShareBelowAFrequency) {
    std::vector<double> both = Sine(80.0, 0.5, 0.5);
    const auto high = Sine(1000.0, 0.5, 0.5);
    for (std::size_t i = 0; i < both.size(); ++i) both[i] += high[i];
    EXPECT_NEAR(bj::sound::EnergyShareBelow(both, 150.0), 0.5, 0.02);
    EXPECT_NEAR(bj::sound::EnergyShareBelow(high, 150.0), 0.0, 0.02);
    EXPECT_NEAR(bj::sound::EnergyShareBelow(high, 2000.0), 1.0, 0.02);
}

}  // namespace

#pragma once
// Loudness and peak of a mono sound, as the generator levels it and the tests
// check it.
#include <vector>

namespace bj::sound {

constexpr int kRate = 44100;

// K-weighted loudness (LU relative to full scale) over the loudest 400 ms of the
// sound, or over the whole sound when it is shorter. -inf for silence.
double Loudness(const std::vector<double>& samples);

// The same after a steep 250 Hz high-pass: roughly what a laptop's small speakers
// make of the sound, which have next to nothing below that.
double SmallSpeakerLoudness(const std::vector<double>& samples);

// The largest absolute sample.
double Peak(const std::vector<double>& samples);

}  // namespace bj::sound

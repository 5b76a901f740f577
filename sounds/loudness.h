#pragma once
// Loudness, peak and spectrum figures of a mono sound, as the generator levels
// it, the sound_levels tool reports it and the tests check it.
//
// Loudness follows ITU-R BS.1770-4: the sound is K-weighted, cut into 400 ms
// blocks overlapping by 75 %, and the blocks above the absolute gate (-70 LUFS)
// and the relative gate (10 LU under the mean of those) are averaged. A sound
// shorter than one block is measured as one 400 ms block, padded with the
// silence that follows it when it is played.
#include <vector>

namespace bj::sound {

constexpr int kRate = 44100;

// Integrated loudness in LUFS; -inf for silence.
double IntegratedLoudness(const std::vector<double>& samples);

// The loudest 400 ms of the sound (its momentary loudness at its loudest), in
// LUFS; a sound shorter than that is one padded block, as above.
double LoudestMomentary(const std::vector<double>& samples);

// The integrated loudness after a steep 250 Hz high-pass: roughly what a
// laptop's small speakers make of the sound, which have next to nothing below
// that.
double SmallSpeakerLoudness(const std::vector<double>& samples);

// The largest absolute sample.
double Peak(const std::vector<double>& samples);

// The share (0..1) of the sound's energy below `freq` Hz.
double EnergyShareBelow(const std::vector<double>& samples, double freq);

// The first `seconds` of a sound: what is heard when it is cut then.
std::vector<double> Opening(const std::vector<double>& samples, double seconds);

// Every figure above that the sound set is judged by.
struct Levels {
    double seconds = 0;
    double integrated = 0;     // LUFS
    double loudest = 0;        // LUFS, loudest 400 ms
    double first_second = 0;   // LUFS, integrated over the first second
    double small_speaker = 0;  // LUFS
    double peak = 0;           // linear
    double lows = 0;           // share of the energy below 150 Hz
};
Levels Measure(const std::vector<double>& samples);

}  // namespace bj::sound

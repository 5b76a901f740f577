#pragma once
// The building blocks every sound is made of: sine partials, band-limited waves,
// filtered noise and envelopes, and the finishing pass that levels a sound to
// its loudness category. Everything is deterministic (seeded generator, no clock).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "biquad.h"
#include "loudness.h"
#include "runtime/sound_catalogue.h"

namespace bj::sound {

constexpr double kPi = 3.14159265358979323846;

class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t Next();
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 8) / 16777216.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // In [-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }

private:
    std::uint32_t state_;
};

// The pitch of a MIDI note number (69 = A 440 Hz).
double Midi(double note);
std::size_t ToSamples(double seconds);

struct Sound {
    explicit Sound(double seconds) : samples(ToSamples(seconds), 0.0) {}
    std::vector<double> samples;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Amplitude envelope: a raised-cosine attack, an optional exponential decay
// (time constant `decay`; 0 keeps the level) and a raised-cosine release that
// ends exactly at the note's length.
struct Envelope {
    double attack = 0.004;
    double decay = 0.0;
    double release = 0.02;
    double At(double t, double length) const;
};

struct Note {
    double start = 0.0;     // seconds into the sound
    double length = 0.1;    // seconds
    double freq = 440.0;    // Hz
    double freq_end = 0.0;  // exponential glide to this pitch; 0 = steady
    Wave wave = Wave::kSine;
    int harmonics = 1;  // highest harmonic used by the non-sine waves
    double gain = 0.5;
    Envelope env;
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // fraction of the pitch
    double tremolo_rate = 0.0;   // Hz
    double tremolo_depth = 0.0;  // 0..1
};

void Add(Sound& sound, const Note& note);

// A struck metal bar or bell: inharmonic sine partials, the higher ones dying
// away faster. `decay` is the fundamental's time constant; the bell is cut
// (with a short release) at `length`, or at five time constants when 0.
struct Bell {
    double start = 0.0;
    double freq = 1000.0;
    double gain = 0.3;
    double decay = 0.1;
    double length = 0.0;
};
void AddBell(Sound& sound, const Bell& bell);

// Second-order filter (RBJ cookbook forms).
class Biquad : public BiquadSection {
public:
    enum class Kind { kLowPass, kHighPass, kBandPass };
    Biquad(Kind kind, double freq, double q);
};

struct Noise {
    double start = 0.0;
    double length = 0.05;
    double gain = 0.5;
    Envelope env;
    Biquad::Kind filter = Biquad::Kind::kBandPass;
    double filter_freq = 1000.0;
    double filter_q = 1.0;
    double tremolo_rate = 0.0;
    double tremolo_depth = 0.0;
};
void AddNoise(Sound& sound, Rng& rng, const Noise& noise);

void Filter(Sound& sound, Biquad::Kind kind, double freq, double q = 0.707);

// A run of notes of one timbre: each step is {midi note, start, length}.
struct Step {
    double note, start, length;
};
void AddTune(Sound& sound, const std::vector<Step>& steps, const Note& timbre);

// Timbres for AddTune.
Note Chip(int harmonics = 5, double gain = 0.3, double decay = 0.0);
Note Brass(double gain = 0.3);

// A short percussive tick: a click of band-passed noise over a tiny ring.
void AddTick(Sound& sound, Rng& rng, double start, double freq, double gain);

// A coin landing: a bright metallic clink, `length` seconds at most.
void AddCoin(Sound& sound, Rng& rng, double start, double freq, double gain, double length = 0.12);

// Final touches shared by every file: strip any DC, fade the very ends so the
// file can start and be cut anywhere without a click, then level the sound to
// its category's loudness with the peaks held under the ceiling.
void Finish(Sound& sound, SoundCategory category);

}  // namespace bj::sound

// bj_soundgen: synthesises every sound the machine plays and writes each as a
// 16-bit mono PCM WAV file.
//
//   bj_soundgen OUT_DIR     write all the files into OUT_DIR
//   bj_soundgen --list      print the file names, one a line
//
// Everything is made from sine partials, band-limited waves, filtered noise and
// envelopes; the output is the same on every run (seeded generator, no clock).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Building blocks

class Rng {
  public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 8) / 16777216.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // In [-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }

  private:
    std::uint32_t state_;
};

double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

struct Sound {
    explicit Sound(double seconds) : samples(ToSamples(seconds), 0.0) {}
    std::vector<double> samples;
};

enum class Wave { kSine, kTriangle, kSquare, kSaw };

// Amplitude envelope: a raised-cosine attack, an optional exponential decay
// (time constant `decay`; 0 keeps the level) and a raised-cosine release that
// ends exactly at `length`.
struct Envelope {
    double attack = 0.004;
    double decay = 0.0;
    double release = 0.02;

    double At(double t, double length) const {
        double a = 1.0;
        if (t < attack) a = 0.5 - 0.5 * std::cos(kPi * t / attack);
        if (decay > 0.0) a *= std::exp(-t / decay);
        const double left = length - t;
        if (left < release) a *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / release);
        return a;
    }
};

struct Note {
    double start = 0.0;   // seconds into the sound
    double length = 0.1;  // seconds
    double freq = 440.0;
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

// Harmonic weights of a band-limited wave, up to the highest harmonic that
// stays below the Nyquist limit at the highest pitch of the note.
std::vector<double> HarmonicWeights(Wave wave, int harmonics, double top_freq) {
    const int nyquist_limit = static_cast<int>(0.45 * kRate / top_freq);
    const int count = std::max(1, std::min(harmonics, nyquist_limit));
    std::vector<double> weights(static_cast<std::size_t>(count) + 1, 0.0);
    weights[1] = 1.0;
    if (wave == Wave::kSine) return weights;
    for (int h = 2; h <= count; ++h) {
        const double hd = h;
        double w = 0.0;
        switch (wave) {
            case Wave::kSquare:
                w = (h % 2) ? 1.0 / hd : 0.0;
                break;
            case Wave::kTriangle:
                w = (h % 2) ? (((h / 2) % 2) ? -1.0 : 1.0) / (hd * hd) : 0.0;
                break;
            case Wave::kSaw:
                w = 1.0 / hd;
                break;
            case Wave::kSine:
                break;
        }
        weights[static_cast<std::size_t>(h)] = w;
    }
    return weights;
}

void Add(Sound& sound, const Note& n) {
    const std::size_t first = ToSamples(n.start);
    const std::size_t count = ToSamples(n.length);
    const double end_freq = n.freq_end > 0.0 ? n.freq_end : n.freq;
    const std::vector<double> weights =
        HarmonicWeights(n.wave, n.harmonics, std::max(n.freq, end_freq) * (1.0 + n.vibrato_depth));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double progress = t / n.length;
        double f = n.freq * std::pow(end_freq / n.freq, progress);
        if (n.vibrato_depth > 0.0) {
            // Vibrato eases in so held notes open steady, then sing.
            const double ease = std::min(1.0, t / 0.15);
            f *= 1.0 + ease * n.vibrato_depth * std::sin(2.0 * kPi * n.vibrato_rate * t);
        }
        double v = 0.0;
        for (std::size_t h = 1; h < weights.size(); ++h) {
            if (weights[h] != 0.0) v += weights[h] * std::sin(static_cast<double>(h) * phase);
        }
        phase += 2.0 * kPi * f / kRate;
        if (phase > 2.0 * kPi * 1000.0) phase -= 2.0 * kPi * 1000.0;
        double amp = n.gain * n.env.At(t, n.length);
        if (n.tremolo_depth > 0.0) {
            amp *= 1.0 - n.tremolo_depth * (0.5 - 0.5 * std::cos(2.0 * kPi * n.tremolo_rate * t));
        }
        sound.samples[first + i] += amp * v;
    }
}

// A struck metal bar or bell: inharmonic sine partials, the higher ones dying
// away faster.
void AddBell(Sound& sound, double start, double freq, double gain, double decay,
             double length = 0.0) {
    struct Partial {
        double ratio, gain, decay;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.76, 0.35, 0.45}, {5.4, 0.18, 0.25}, {8.93, 0.08, 0.15},
    };
    if (length <= 0.0) length = decay * 5.0;
    for (const Partial& p : kPartials) {
        if (freq * p.ratio > 0.45 * kRate) continue;
        Note n;
        n.start = start;
        n.length = length;
        n.freq = freq * p.ratio;
        n.gain = gain * p.gain;
        n.env = {0.0015, decay * p.decay, std::min(0.03, length * 0.3)};
        Add(sound, n);
    }
}

// Second-order filter (RBJ cookbook forms).
class Biquad {
  public:
    enum class Kind { kLowPass, kHighPass, kBandPass };
    Biquad(Kind kind, double freq, double q) {
        const double w = 2.0 * kPi * freq / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
            case Kind::kLowPass:
                b0 = (1.0 - c) / 2.0;
                b1 = 1.0 - c;
                b2 = b0;
                break;
            case Kind::kHighPass:
                b0 = (1.0 + c) / 2.0;
                b1 = -(1.0 + c);
                b2 = b0;
                break;
            case Kind::kBandPass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double Step(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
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

void AddNoise(Sound& sound, Rng& rng, const Noise& n) {
    Biquad filter(n.filter, n.filter_freq, n.filter_q);
    const std::size_t first = ToSamples(n.start);
    const std::size_t count = ToSamples(n.length);
    for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double amp = n.gain * n.env.At(t, n.length);
        if (n.tremolo_depth > 0.0) {
            amp *= 1.0 - n.tremolo_depth * (0.5 - 0.5 * std::cos(2.0 * kPi * n.tremolo_rate * t));
        }
        sound.samples[first + i] += amp * filter.Step(rng.Signed());
    }
}

void Filter(Sound& sound, Biquad::Kind kind, double freq, double q = 0.707) {
    Biquad f(kind, freq, q);
    for (double& s : sound.samples) s = f.Step(s);
}

// Final touches shared by every file: strip any DC, fade the very ends so the
// file can start and be cut anywhere without a click, and set the peak level.
void Finish(Sound& sound, double peak) {
    Filter(sound, Biquad::Kind::kHighPass, 25.0);
    const std::size_t size = sound.samples.size();
    const std::size_t fade_in = std::min(size / 4, ToSamples(0.001));
    const std::size_t fade_out = std::min(size / 4, ToSamples(0.008));
    for (std::size_t i = 0; i < fade_in; ++i) {
        sound.samples[i] *= static_cast<double>(i) / static_cast<double>(fade_in);
    }
    for (std::size_t i = 0; i < fade_out; ++i) {
        sound.samples[size - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade_out);
    }
    double max = 0.0;
    for (double s : sound.samples) max = std::max(max, std::abs(s));
    if (max > 0.0) {
        for (double& s : sound.samples) s *= peak / max;
    }
}

// A run of notes of one timbre: each entry is {midi note, start, length}.
struct Step {
    double note, start, length;
};

void AddTune(Sound& sound, const std::vector<Step>& steps, const Note& timbre) {
    for (const Step& s : steps) {
        Note n = timbre;
        n.freq = Midi(s.note);
        n.start = s.start;
        n.length = s.length;
        Add(sound, n);
    }
}

Note Chip(int harmonics = 5, double gain = 0.3, double decay = 0.0) {
    Note n;
    n.wave = Wave::kSquare;
    n.harmonics = harmonics;
    n.gain = gain;
    n.env = {0.004, decay, 0.02};
    return n;
}

Note Brass(double gain = 0.3) {
    Note n;
    n.wave = Wave::kSaw;
    n.harmonics = 8;
    n.gain = gain;
    n.env = {0.02, 0.0, 0.06};
    return n;
}

// A short percussive tick: a click of band-passed noise over a tiny ring.
void AddTick(Sound& sound, Rng& rng, double start, double freq, double gain) {
    Noise click;
    click.start = start;
    click.length = 0.02;
    click.gain = gain;
    click.env = {0.0005, 0.003, 0.004};
    click.filter_freq = freq * 1.4;
    click.filter_q = 2.0;
    AddNoise(sound, rng, click);
    Note ring;
    ring.start = start;
    ring.length = 0.04;
    ring.freq = freq;
    ring.gain = gain * 0.4;
    ring.env = {0.001, 0.008, 0.01};
    Add(sound, ring);
}

// A coin landing: a bright metallic clink.
void AddCoin(Sound& sound, Rng& rng, double start, double freq, double gain) {
    AddBell(sound, start, freq, gain, 0.04, 0.12);
    AddBell(sound, start, freq * 1.37, gain * 0.5, 0.03, 0.1);
    Noise scrape;
    scrape.start = start;
    scrape.length = 0.01;
    scrape.gain = gain * 0.6;
    scrape.env = {0.0005, 0.002, 0.004};
    scrape.filter = Biquad::Kind::kHighPass;
    scrape.filter_freq = 4000.0;
    AddNoise(sound, rng, scrape);
}

// ---------------------------------------------------------------------------
// The sounds

Sound Sparkle() {
    Sound s(0.9);
    Rng rng(11);
    static constexpr double kScale[] = {0, 2, 4, 7, 9};  // major pentatonic
    for (int i = 0; i < 30; ++i) {
        const double rise = i / 30.0;
        const int degree = static_cast<int>(rng.Range(0.0, 5.0)) % 5;
        const double octave = 84.0 + 12.0 * std::floor(rise * 2.0 + rng.Range(0.0, 0.6));
        Note n;
        n.start = i * 0.022 + rng.Range(0.0, 0.01);
        n.length = 0.22;
        n.freq = Midi(octave + kScale[degree]);
        n.gain = 0.18 * (0.5 + 0.5 * std::sin(kPi * rise));
        n.env = {0.002, 0.06, 0.03};
        Add(s, n);
    }
    Finish(s, 0.6);
    return s;
}

Sound Start() {
    Sound s(0.25);
    Rng rng(12);
    AddCoin(s, rng, 0.0, 2637.0, 0.5);
    AddCoin(s, rng, 0.075, 2637.0, 0.25);
    AddCoin(s, rng, 0.12, 2637.0, 0.12);
    Note thunk;
    thunk.length = 0.08;
    thunk.freq = 220.0;
    thunk.freq_end = 140.0;
    thunk.gain = 0.4;
    thunk.env = {0.001, 0.02, 0.02};
    Add(s, thunk);
    Finish(s, 0.7);
    return s;
}

Sound LikeIt() {
    Sound s(0.65);
    Note timbre = Chip(5, 0.3);
    AddTune(s, {{79, 0.0, 0.12}, {83, 0.12, 0.12}, {86, 0.24, 0.38}}, timbre);
    Note sparkle;
    sparkle.gain = 0.12;
    sparkle.env = {0.004, 0.15, 0.05};
    AddTune(s, {{91, 0.0, 0.12}, {95, 0.12, 0.12}, {98, 0.24, 0.38}}, sparkle);
    Finish(s, 0.55);
    return s;
}

Sound ReelStop() {
    Sound s(0.16);
    Rng rng(13);
    Note body;
    body.length = 0.15;
    body.freq = 150.0;
    body.freq_end = 60.0;
    body.gain = 0.7;
    body.env = {0.002, 0.035, 0.03};
    Add(s, body);
    Noise knock;
    knock.length = 0.04;
    knock.gain = 0.5;
    knock.env = {0.001, 0.008, 0.01};
    knock.filter = Biquad::Kind::kLowPass;
    knock.filter_freq = 900.0;
    AddNoise(s, rng, knock);
    Noise clack = knock;
    clack.gain = 0.25;
    clack.env = {0.0005, 0.004, 0.006};
    clack.filter = Biquad::Kind::kBandPass;
    clack.filter_freq = 1600.0;
    clack.filter_q = 2.0;
    AddNoise(s, rng, clack);
    Finish(s, 0.75);
    return s;
}

Sound Hold() {
    Sound s(0.08);
    AddTune(s, {{84, 0.0, 0.075}}, Chip(5, 0.4));
    Finish(s, 0.45);
    return s;
}

Sound BadHold() {
    Sound s(0.32);
    Note buzz;
    buzz.wave = Wave::kSaw;
    buzz.harmonics = 14;
    buzz.length = 0.3;
    buzz.gain = 0.3;
    buzz.env = {0.006, 0.0, 0.05};
    buzz.freq = 98.0;
    Add(s, buzz);
    buzz.freq = 103.6;  // beats against the first for a rough, unhappy edge
    Add(s, buzz);
    Filter(s, Biquad::Kind::kLowPass, 1800.0);
    Finish(s, 0.6);
    return s;
}

Sound OkeyDoke() {
    Sound s(0.32);
    AddTune(s, {{81, 0.0, 0.1}, {88, 0.11, 0.2}}, Chip(5, 0.3));
    Finish(s, 0.45);
    return s;
}

Sound Cancel() {
    Sound s(0.2);
    Note n;
    n.wave = Wave::kTriangle;
    n.harmonics = 7;
    n.length = 0.19;
    n.freq = 1400.0;
    n.freq_end = 350.0;
    n.gain = 0.5;
    n.env = {0.003, 0.12, 0.03};
    Add(s, n);
    Finish(s, 0.6);
    return s;
}

Sound Wand() {
    Sound s(1.0);
    static constexpr double kScale[] = {0, 2, 4, 7, 9};
    Note harp;
    harp.wave = Wave::kTriangle;
    harp.harmonics = 5;
    harp.gain = 0.22;
    harp.env = {0.002, 0.1, 0.04};
    for (int i = 0; i < 18; ++i) {
        Note n = harp;
        n.freq = Midi(72.0 + 12.0 * (i / 5) + kScale[i % 5]);
        n.start = 0.55 * (1.0 - std::pow(1.0 - i / 18.0, 1.4));
        n.length = 0.35;
        Add(s, n);
    }
    Note sweep;
    sweep.length = 0.7;
    sweep.freq = 600.0;
    sweep.freq_end = 2400.0;
    sweep.gain = 0.08;
    sweep.env = {0.2, 0.0, 0.3};
    Add(s, sweep);
    AddBell(s, 0.6, Midi(108), 0.08, 0.12, 0.38);
    Finish(s, 0.6);
    return s;
}

Sound AddNudge() {
    Sound s(0.09);
    Note n;
    n.length = 0.085;
    n.freq = 784.0;
    n.gain = 0.5;
    n.env = {0.005, 0.05, 0.02};
    Add(s, n);
    n.freq = 1568.0;
    n.gain = 0.12;
    Add(s, n);
    Finish(s, 0.45);
    return s;
}

Sound NudgeNow() {
    Sound s(0.5);
    AddTune(s, {{86, 0.0, 0.11}, {81, 0.12, 0.11}, {86, 0.24, 0.11}, {81, 0.36, 0.13}},
            Chip(5, 0.3));
    Finish(s, 0.45);
    return s;
}

Sound Ping() {
    Sound s(0.3);
    AddBell(s, 0.0, 2093.0, 0.5, 0.08, 0.3);
    Finish(s, 0.55);
    return s;
}

Sound None() {
    Sound s(0.28);
    Note n;
    n.wave = Wave::kTriangle;
    n.harmonics = 5;
    n.length = 0.27;
    n.freq = 165.0;
    n.freq_end = 150.0;
    n.gain = 0.5;
    n.env = {0.006, 0.15, 0.05};
    Add(s, n);
    Finish(s, 0.6);
    return s;
}

Sound Win() {
    Sound s(0.85);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, i * 0.07, Midi(notes[i]), 0.35, 0.25, 0.85 - i * 0.07);
    }
    Note chip = Chip(3, 0.12, 0.1);
    AddTune(s, {{72, 0.0, 0.07}, {76, 0.07, 0.07}, {79, 0.14, 0.07}, {84, 0.21, 0.3}}, chip);
    Finish(s, 0.7);
    return s;
}

Sound Win2Bank() {
    Sound s(0.08);
    Rng rng(14);
    AddCoin(s, rng, 0.0, 3520.0, 0.5);
    Finish(s, 0.55);
    return s;
}

Sound Winner() {
    Sound s(1.3);
    Note brass = Brass(0.3);
    AddTune(s, {{67, 0.0, 0.12}, {67, 0.14, 0.12}, {67, 0.28, 0.12}}, brass);
    brass.vibrato_rate = 5.5;
    brass.vibrato_depth = 0.008;
    brass.env.release = 0.25;
    AddTune(s, {{72, 0.42, 0.86}}, brass);
    brass.gain = 0.15;
    AddTune(s, {{76, 0.42, 0.86}, {79, 0.42, 0.86}}, brass);
    Filter(s, Biquad::Kind::kLowPass, 3000.0);
    Finish(s, 0.75);
    return s;
}

Sound Jackpot() {
    Sound s(2.3);
    Note brass = Brass(0.28);
    const double roots[] = {60, 62, 64};
    for (int phrase = 0; phrase < 3; ++phrase) {
        const double r = roots[phrase];
        const double t0 = phrase * 0.4;
        const bool last = phrase == 2;
        AddTune(s,
                {{r, t0, 0.09},
                 {r + 4, t0 + 0.1, 0.09},
                 {r + 7, t0 + 0.2, 0.09},
                 {r + 12, t0 + 0.3, last ? 0.1 : 0.09}},
                brass);
    }
    Note held = brass;
    held.vibrato_rate = 5.5;
    held.vibrato_depth = 0.008;
    held.env.release = 0.4;
    held.gain = 0.22;
    AddTune(s, {{76, 1.2, 1.08}, {80, 1.2, 1.08}, {83, 1.2, 1.08}, {88, 1.2, 1.08}}, held);
    Filter(s, Biquad::Kind::kLowPass, 3500.0);
    for (int i = 0; i < 8; ++i) {
        AddBell(s, 1.2 + i * 0.06, Midi(88.0 + (i % 4) * 4.0 - (i % 4 == 3 ? 1.0 : 0.0)), 0.1, 0.2,
                0.5);
    }
    Finish(s, 0.8);
    return s;
}

Sound HiLo() {
    Sound s(0.5);
    AddBell(s, 0.0, Midi(88), 0.4, 0.18, 0.5);
    AddBell(s, 0.06, Midi(95), 0.3, 0.16, 0.44);
    Finish(s, 0.6);
    return s;
}

Sound Select() {
    Sound s(0.28);
    Rng rng(15);
    AddTick(s, rng, 0.0, 2200.0, 0.4);
    AddBell(s, 0.01, 1568.0, 0.35, 0.07, 0.27);
    Finish(s, 0.55);
    return s;
}

Sound FastCash() {
    Sound s(0.5);
    Note n = Chip(5, 0.35);
    n.length = 0.48;
    n.freq = 220.0;
    n.freq_end = 1760.0;
    n.tremolo_rate = 28.0;
    n.tremolo_depth = 0.6;
    n.env.release = 0.06;
    Add(s, n);
    Finish(s, 0.5);
    return s;
}

Sound Repeat() {
    Sound s(0.65);
    AddTune(
        s,
        {{88, 0.0, 0.07}, {91, 0.075, 0.07}, {88, 0.15, 0.07}, {91, 0.225, 0.07}, {96, 0.3, 0.33}},
        Chip(4, 0.3));
    Finish(s, 0.45);
    return s;
}

Sound Pick() {
    Sound s(0.06);
    Rng rng(16);
    AddTick(s, rng, 0.0, 1800.0, 0.5);
    Finish(s, 0.6);
    return s;
}

Sound Bonus() {
    Sound s(0.95);
    const double notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, i * 0.09, Midi(notes[i]), 0.3, 0.3, 0.95 - i * 0.09);
    }
    Note pad;
    pad.wave = Wave::kTriangle;
    pad.harmonics = 5;
    pad.gain = 0.1;
    pad.env = {0.05, 0.3, 0.2};
    AddTune(s, {{67, 0.27, 0.68}, {71, 0.27, 0.68}, {74, 0.27, 0.68}}, pad);
    Finish(s, 0.7);
    return s;
}

Sound BonusWin() {
    Sound s(0.75);
    Note run = Chip(4, 0.25);
    run.env.release = 0.01;
    AddTune(s,
            {{84, 0.0, 0.035},
             {86, 0.035, 0.035},
             {88, 0.07, 0.035},
             {89, 0.105, 0.035},
             {91, 0.14, 0.035}},
            run);
    Note stab = Chip(5, 0.18, 0.2);
    stab.env.release = 0.1;
    AddTune(s, {{84, 0.18, 0.55}, {88, 0.18, 0.55}, {91, 0.18, 0.55}, {96, 0.18, 0.55}}, stab);
    Finish(s, 0.7);
    return s;
}

Sound ReelSpin() {
    Sound s(0.6);
    Rng rng(17);
    Noise whirr;
    whirr.length = 0.6;
    whirr.gain = 0.5;
    whirr.env = {0.06, 0.0, 0.12};
    whirr.filter = Biquad::Kind::kLowPass;
    whirr.filter_freq = 1200.0;
    whirr.tremolo_rate = 24.0;
    whirr.tremolo_depth = 0.7;
    AddNoise(s, rng, whirr);
    Note motor;
    motor.wave = Wave::kSaw;
    motor.harmonics = 6;
    motor.length = 0.6;
    motor.freq = 75.0;
    motor.freq_end = 95.0;
    motor.gain = 0.25;
    motor.env = {0.06, 0.0, 0.12};
    Add(s, motor);
    Finish(s, 0.55);
    return s;
}

// The lose phrases: three ways of letting the player down gently.
Sound GameOver() {
    Sound s(1.9);
    Note brass = Brass(0.3);
    AddTune(s, {{67, 0.0, 0.32}, {66, 0.36, 0.32}, {65, 0.72, 0.32}}, brass);
    Note last = brass;
    last.start = 1.08;
    last.length = 0.8;
    last.freq = Midi(64);
    last.freq_end = Midi(63.3);
    last.vibrato_rate = 5.0;
    last.vibrato_depth = 0.02;
    last.env.release = 0.35;
    Add(s, last);
    Filter(s, Biquad::Kind::kLowPass, 1600.0);
    Finish(s, 0.55);
    return s;
}

Sound GameOver1() {
    Sound s(1.6);
    Note chip = Chip(4, 0.3);
    AddTune(s, {{81, 0.0, 0.17}, {76, 0.19, 0.17}, {72, 0.38, 0.17}}, chip);
    chip.start = 0.57;
    chip.length = 1.0;
    chip.freq = Midi(69);
    chip.freq_end = Midi(67);
    chip.env = {0.004, 0.5, 0.3};
    Add(s, chip);
    Finish(s, 0.5);
    return s;
}

Sound GameOver2() {
    Sound s(1.5);
    Note n;
    n.wave = Wave::kTriangle;
    n.harmonics = 7;
    n.gain = 0.45;
    n.env = {0.01, 0.0, 0.04};
    n.length = 0.18;
    n.freq = Midi(72);
    Add(s, n);
    n.start = 0.2;
    n.freq = Midi(67);
    Add(s, n);
    n.start = 0.42;
    n.length = 1.05;
    n.freq = Midi(64);
    n.freq_end = Midi(52);
    n.vibrato_rate = 6.0;
    n.vibrato_depth = 0.015;
    n.env = {0.01, 0.6, 0.3};
    Add(s, n);
    Finish(s, 0.65);
    return s;
}

Sound Collect() {
    Sound s(1.4);
    Rng rng(18);
    double t = 0.0;
    while (t < 1.15) {
        AddCoin(s, rng, t, rng.Range(2900.0, 4200.0), rng.Range(0.18, 0.32));
        // Coins pour quickly in the middle and trickle at both ends.
        const double middle = 1.0 - std::abs(t - 0.55) / 0.6;
        t += rng.Range(0.02, 0.05) + 0.05 * (1.0 - middle);
    }
    Finish(s, 0.7);
    return s;
}

Sound Dong() {
    Sound s(1.5);
    struct Partial {
        double ratio, gain, decay;
    };
    // A tuned bell: hum, prime, minor third, fifth, nominal and above.
    static constexpr Partial kPartials[] = {
        {0.5, 0.5, 0.7},  {1.0, 1.0, 0.5},   {1.2, 0.45, 0.35}, {1.5, 0.3, 0.3},
        {2.0, 0.4, 0.25}, {2.5, 0.15, 0.15}, {3.0, 0.12, 0.12},
    };
    for (const Partial& p : kPartials) {
        Note n;
        n.length = 1.5;
        n.freq = 330.0 * p.ratio;
        n.gain = 0.3 * p.gain;
        n.env = {0.002, p.decay, 0.2};
        Add(s, n);
    }
    Finish(s, 0.7);
    return s;
}

Sound Lucky() {
    Sound s(1.0);
    Note chip = Chip(4, 0.28);
    AddTune(s,
            {{79, 0.0, 0.09},
             {84, 0.1, 0.09},
             {88, 0.2, 0.09},
             {91, 0.3, 0.14},
             {88, 0.45, 0.09},
             {91, 0.55, 0.42}},
            chip);
    Note bell;
    bell.gain = 0.1;
    bell.env = {0.003, 0.2, 0.1};
    AddTune(s, {{103, 0.55, 0.42}}, bell);
    Finish(s, 0.5);
    return s;
}

Sound Lucky2() {
    Sound s(1.0);
    Note n;
    n.wave = Wave::kTriangle;
    n.harmonics = 7;
    n.gain = 0.4;
    n.env = {0.003, 0.25, 0.03};
    AddTune(
        s, {{81, 0.0, 0.14}, {77, 0.15, 0.07}, {81, 0.225, 0.07}, {84, 0.3, 0.14}, {89, 0.45, 0.5}},
        n);
    AddBell(s, 0.45, Midi(93), 0.15, 0.2, 0.5);
    Finish(s, 0.65);
    return s;
}

Sound Clap() {
    Sound s(1.6);
    Rng rng(19);
    for (int i = 0; i < 70; ++i) {
        const double t = rng.Range(0.0, 1.45);
        // The crowd swells in and dies away.
        const double level = std::min(1.0, t / 0.15) * std::min(1.0, (1.55 - t) / 0.7);
        const double centre = rng.Range(900.0, 1900.0);
        for (int burst = 0; burst < 3; ++burst) {
            Noise n;
            n.start = t + burst * 0.009;
            n.length = burst == 2 ? 0.05 : 0.012;
            n.gain = 0.35 * level * (burst == 2 ? 1.0 : 0.6);
            n.env = {0.0008, burst == 2 ? 0.012 : 0.003, 0.005};
            n.filter_freq = centre;
            n.filter_q = 1.3;
            AddNoise(s, rng, n);
        }
    }
    Finish(s, 0.7);
    return s;
}

// ---------------------------------------------------------------------------
// Output

struct Entry {
    const char* file;
    Sound (*make)();
};

constexpr Entry kSounds[] = {
    {"sparkle.wav", Sparkle},     {"start.wav", Start},       {"like-it.wav", LikeIt},
    {"reelstop.wav", ReelStop},   {"hold.wav", Hold},         {"badhold.wav", BadHold},
    {"okeydoke.wav", OkeyDoke},   {"cancel.wav", Cancel},     {"wand.wav", Wand},
    {"addnudge.wav", AddNudge},   {"nudgenow.wav", NudgeNow}, {"ping.wav", Ping},
    {"none.wav", None},           {"win.wav", Win},           {"win2bank.wav", Win2Bank},
    {"winner.wav", Winner},       {"jackpot.wav", Jackpot},   {"hilo.wav", HiLo},
    {"select.wav", Select},       {"fastcash.wav", FastCash}, {"repeat.wav", Repeat},
    {"pick.wav", Pick},           {"bonus.wav", Bonus},       {"bonuswin.wav", BonusWin},
    {"reelspin.wav", ReelSpin},   {"gameover.wav", GameOver}, {"gameover1.wav", GameOver1},
    {"gameover2.wav", GameOver2}, {"collect.wav", Collect},   {"dong.wav", Dong},
    {"lucky.wav", Lucky},         {"lucky2.wav", Lucky2},     {"clap.wav", Clap},
};

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

bool WriteWav(const std::string& path, const Sound& sound) {
    const auto frames = static_cast<std::uint32_t>(sound.samples.size());
    const std::uint32_t data_bytes = frames * 2u;
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    PutLe(out, 36u + data_bytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16u, 4);         // fmt chunk size
    PutLe(out, 1u, 2);          // PCM
    PutLe(out, 1u, 2);          // mono
    PutLe(out, kRate, 4);       // sample rate
    PutLe(out, kRate * 2u, 4);  // byte rate
    PutLe(out, 2u, 2);          // block align
    PutLe(out, 16u, 2);         // bits per sample
    out += "data";
    PutLe(out, data_bytes, 4);
    for (double v : sound.samples) {
        const double clamped = std::clamp(v, -1.0, 1.0);
        const auto sample = static_cast<std::int16_t>(std::lround(clamped * 32767.0));
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bj_soundgen OUT_DIR | --list\n");
        return 2;
    }
    const std::string arg = argv[1];
    if (arg == "--list") {
        for (const Entry& e : kSounds) std::printf("%s\n", e.file);
        return 0;
    }
    int failures = 0;
    for (const Entry& e : kSounds) {
        const std::string path = arg + "/" + e.file;
        if (!WriteWav(path, e.make())) {
            std::fprintf(stderr, "bj_soundgen: cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

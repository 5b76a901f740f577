/*
 * Builds sounds by mixing into a Sound's sample buffer. Add renders one note as a sum of weighted
 * sine harmonics with glide, vibrato, envelope and tremolo. AddBell, AddTune, AddTick and AddCoin
 * are made of calls to Add and AddNoise, and AddNoise passes Rng noise through a Biquad whose
 * coefficients come from Design. Every adder mixes with += and stops at the end of the buffer, so
 * calls can come in any order and may overlap. Finish must run last: it high-passes, fades the
 * ends, then repeatedly applies gain and Limit to reach the category's loudness.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace bj::sound {

// Xorshift with shifts 13, 17 and 5. A state of 0 would stay 0 for ever, which is why the
// constructor turns seed 0 into 1.
std::uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Each 12 notes doubles the pitch, so note 81 gives 880 Hz and note 57 gives 220 Hz. Fractional
// notes land between semitones.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::size_t ToSamples(double seconds) {
    // Negative times count as 0, and adding 0.5 before truncating rounds to the nearest sample.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

double Envelope::At(double t, double length) const {
    double a = 1.0;
    // The raised cosine rises from 0 at t = 0 to 1 at t = attack. With attack 0 this test is never
    // true, so the note starts at full level.
    if (t < attack) a = 0.5 - 0.5 * std::cos(kPi * t / attack);
    // At t = decay the level has fallen to about 0.37 of its start.
    if (decay > 0.0) a *= std::exp(-t / decay);
    const double left = length - t;
    // This reaches 0 exactly at t = length. The max keeps any t past the length at 0 instead of
    // letting the cosine rise again.
    if (left < release) a *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / release);
    return a;
}

namespace {

// Harmonic weights of a band-limited wave, up to the highest harmonic that
// stays below the Nyquist limit at the highest pitch of the note.
std::vector<double> HarmonicWeights(Wave wave, int harmonics, double top_freq) {
    // The highest harmonic that stays under 0.45 of the sample rate. For example, a top_freq of
    // kRate/100 allows 45 harmonics.
    const int nyquist_limit = static_cast<int>(0.45 * kRate / top_freq);
    // At least 1, so the fundamental is kept even above the limit. Index 0 stays unused, which is
    // why the vector has count + 1 entries.
    const int count = std::max(1, std::min(harmonics, nyquist_limit));
    std::vector<double> weights(static_cast<std::size_t>(count) + 1, 0.0);
    weights[1] = 1.0;
    if (wave == Wave::kSine) return weights;
    for (int h = 2; h <= count; ++h) {
        const double hd = h;
        double w = 0.0;
        switch (wave) {
            case Wave::kSquare:
                // A square wave uses odd harmonics at 1/h. A triangle uses odd harmonics at 1/h²
                // with alternating sign: h = 3 gives -1/9 and h = 5 gives +1/25. A saw uses every
                // harmonic at 1/h.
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

double Tremolo(double rate, double depth, double t) {
    if (depth <= 0.0) return 1.0;
    // This returns 1 at t = 0 and dips to 1 - depth halfway through each cycle, so tremolo only
    // ever lowers the level.
    return 1.0 - depth * (0.5 - 0.5 * std::cos(2.0 * kPi * rate * t));
}

}  // namespace

void Add(Sound& sound, const Note& n) {
    const std::size_t first = ToSamples(n.start);
    const std::size_t count = ToSamples(n.length);
    const double end_freq = n.freq_end > 0.0 ? n.freq_end : n.freq;
    const std::vector<double> weights =
        HarmonicWeights(n.wave, n.harmonics, std::max(n.freq, end_freq) * (1.0 + n.vibrato_depth));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // This is an exponential glide: 440 to 880 Hz over 0.2 s gives about 622 Hz at t = 0.1.
        // With no freq_end the ratio is 1 and the pitch stays steady.
        double f = n.freq * std::pow(end_freq / n.freq, t / n.length);
        if (n.vibrato_depth > 0.0) {
            // Vibrato eases in so held notes open steady, then sing.
            const double ease = std::min(1.0, t / 0.15);
            // Vibrato reaches half depth at 0.075 s and full depth from 0.15 s.
            f *= 1.0 + ease * n.vibrato_depth * std::sin(2.0 * kPi * n.vibrato_rate * t);
        }
        double v = 0.0;
        for (std::size_t h = 1; h < weights.size(); ++h) {
            // Each harmonic is taken as h times one shared phase. Because the phase is accumulated
            // rather than worked out from t, the wave stays continuous while the pitch changes.
            if (weights[h] != 0.0) v += weights[h] * std::sin(static_cast<double>(h) * phase);
        }
        // The phase advances after it is used, so every note starts at phase 0, where every sine
        // is 0.
        phase += 2.0 * kPi * f / kRate;
        // Taking away a whole number of turns leaves sin(h·phase) unchanged for every integer h,
        // while keeping the phase small enough to stay precise.
        if (phase > 2.0 * kPi * 1000.0) phase -= 2.0 * kPi * 1000.0;
        const double amp =
            n.gain * n.env.At(t, n.length) * Tremolo(n.tremolo_rate, n.tremolo_depth, t);
        sound.samples[first + i] += amp * v;
    }
}

void AddBell(Sound& sound, const Bell& b) {
    struct Partial {
        double ratio, gain, decay;
    };
    static constexpr Partial kPartials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.5, 0.6}, {2.76, 0.35, 0.45}, {5.4, 0.18, 0.25}, {8.93, 0.08, 0.15},
    };
    // With no length, the bell lasts five fundamental time constants: decay 0.1 gives 0.5 s.
    const double length = b.length > 0.0 ? b.length : b.decay * 5.0;
    for (const Partial& p : kPartials) {
        // Partials above 0.45 of the sample rate are dropped instead of aliasing.
        if (b.freq * p.ratio > 0.45 * kRate) continue;
        Add(sound, {.start = b.start,
                    .length = length,
                    .freq = b.freq * p.ratio,
                    .gain = b.gain * p.gain,
                    .env = {0.0015, b.decay * p.decay, std::min(0.03, length * 0.3)}});
    }
}

namespace {

BiquadSection Design(Biquad::Kind kind, double freq, double q) {
    using Kind = Biquad::Kind;
    // Normalised angular frequency. The band-pass form puts its peak gain at 1 at freq.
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
    // Every coefficient is divided by a0, so the filter's leading feedback term becomes 1.
    return {b0 / a0, b1 / a0, b2 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

}  // namespace

Biquad::Biquad(Kind kind, double freq, double q) : BiquadSection(Design(kind, freq, q)) {}

void AddNoise(Sound& sound, Rng& rng, const Noise& n) {
    // A new filter is made for each call, so each burst starts with the filter at rest. One Rng
    // value is taken per sample, so the noise of later calls depends on the lengths of earlier
    // ones, but a fixed sequence of calls always repeats.
    Biquad filter(n.filter, n.filter_freq, n.filter_q);
    const std::size_t first = ToSamples(n.start);
    const std::size_t count = ToSamples(n.length);
    for (std::size_t i = 0; i < count && first + i < sound.samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double amp =
            n.gain * n.env.At(t, n.length) * Tremolo(n.tremolo_rate, n.tremolo_depth, t);
        sound.samples[first + i] += amp * filter.Step(rng.Signed());
    }
}

void Filter(Sound& sound, Biquad::Kind kind, double freq, double q) {
    Biquad f(kind, freq, q);
    // The filter works in place, with its state carried from one sample to the next across the
    // whole sound.
    for (double& s : sound.samples) s = f.Step(s);
}

void AddTune(Sound& sound, const std::vector<Step>& steps, const Note& timbre) {
    for (const Step& s : steps) {
        // Only pitch, start and length are replaced. The rest comes from the timbre, including
        // freq_end, so a timbre with a glide would make every step glide to the same end pitch.
        Note n = timbre;
        n.freq = Midi(s.note);
        n.start = s.start;
        n.length = s.length;
        Add(sound, n);
    }
}

Note Chip(int harmonics, double gain, double decay) {
    // A square wave with a 4 ms attack. A decay of 0 holds the level.
    return {
        .wave = Wave::kSquare, .harmonics = harmonics, .gain = gain, .env = {0.004, decay, 0.02}};
}

Note Brass(double gain) {
    // An 8-harmonic saw with a slower 20 ms attack and no decay.
    return {.wave = Wave::kSaw, .harmonics = 8, .gain = gain, .env = {0.02, 0.0, 0.06}};
}

void AddTick(Sound& sound, Rng& rng, double start, double freq, double gain) {
    // A 20 ms burst of noise, band-passed by Noise's default filter kind at 1.4 times the pitch,
    // over a 40 ms sine at that pitch and 40% of the gain.
    AddNoise(sound, rng,
             {.start = start,
              .length = 0.02,
              .gain = gain,
              .env = {0.0005, 0.003, 0.004},
              .filter_freq = freq * 1.4,
              .filter_q = 2.0});
    Add(sound, {.start = start,
                .length = 0.04,
                .freq = freq,
                .gain = gain * 0.4,
                .env = {0.001, 0.008, 0.01}});
}

void AddCoin(Sound& sound, Rng& rng, double start, double freq, double gain, double length) {
    AddBell(sound, {.start = start, .freq = freq, .gain = gain, .decay = 0.04, .length = length});
    // A second bell at 1.37 times the pitch, with half the gain and a shorter decay and length.
    AddBell(sound, {.start = start,
                    .freq = freq * 1.37,
                    .gain = gain * 0.5,
                    .decay = 0.03,
                    .length = length * 0.83});
    // A 10 ms high-passed noise burst above 4 kHz adds the sharp edge of the strike.
    AddNoise(sound, rng,
             {.start = start,
              .length = 0.01,
              .gain = gain * 0.6,
              .env = {0.0005, 0.002, 0.004},
              .filter = Biquad::Kind::kHighPass,
              .filter_freq = 4000.0});
}

namespace {

// Holds every sample under `ceiling` with a smooth gain: the gain each sample
// needs, lowered to the least needed within `reach` on either side, then
// averaged over the same reach, which can only lower it further. No sample is
// clipped and the gain never jumps.
void Limit(std::vector<double>& samples, double ceiling) {
    const std::size_t n = samples.size();
    // About 3 ms on either side. The minimum pass scans a window of 2·reach + 1 needs for every
    // sample.
    const std::size_t reach = ToSamples(0.003);
    std::vector<double> need(n, 1.0);
    bool any = false;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::abs(samples[i]);
        if (a > ceiling) {
            need[i] = ceiling / a;
            any = true;
        }
    }
    // When no sample exceeds the ceiling, the sound is left exactly as it was.
    if (!any) return;
    std::vector<double> low(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(n - 1, i + reach);
        // Spreading the minimum over the same reach as the average makes sure that every window
        // around a peak holds only values at or below that peak's need. A lone peak at twice the
        // ceiling therefore gets exactly 0.5.
        low[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                   need.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i > reach ? i - reach : 0;
        const std::size_t to = std::min(n - 1, i + reach);
        double sum = 0.0;
        for (std::size_t k = from; k <= to; ++k) sum += low[k];
        // Beyond the ends the gain counts as that of the end sample.
        sum += static_cast<double>(2 * reach + 1 - (to - from + 1)) * low[i];
        samples[i] *= sum / static_cast<double>(2 * reach + 1);
    }
}

}  // namespace

void Finish(Sound& sound, SoundCategory category) {
    // DC is removed first so the fades and the loudness are measured on the centred signal. The q
    // is the default 0.707.
    Filter(sound, Biquad::Kind::kHighPass, 25.0);
    std::vector<double>& s = sound.samples;
    const std::size_t size = s.size();
    // Each fade is capped at a quarter of the sound so short sounds keep a middle. An empty sound
    // skips both loops.
    const std::size_t fade_in = std::min(size / 4, ToSamples(0.001));
    const std::size_t fade_out = std::min(size / 4, ToSamples(0.008));
    for (std::size_t i = 0; i < fade_in; ++i) {
        s[i] *= static_cast<double>(i) / static_cast<double>(fade_in);
    }
    for (std::size_t i = 0; i < fade_out; ++i) {
        // The last sample is scaled by 0 and the first by 0 as well, so both ends meet silence.
        s[size - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade_out);
    }
    // Level by integrated loudness (a short sound as heard, followed by
    // silence); limiting takes a little off, so measure again and make up the
    // difference a few times.
    const double target = TargetLoudness(category);
    const double ceiling = kSoundPeakCeiling * 0.995;  // room for the 16-bit rounding
    for (int round = 0; round < 6; ++round) {
        const double loudness = IntegratedLoudness(s);
        // The loop stops once the loudness is within 0.05 of the target, or when it cannot be
        // measured, for example for silence. It runs for at most six rounds.
        if (!std::isfinite(loudness) || std::abs(loudness - target) < 0.05) break;
        // The gap is in decibels: being 3 dB short gives a gain of about 1.41.
        const double gain = std::pow(10.0, (target - loudness) / 20.0);
        for (double& v : s) v *= gain;
        Limit(s, ceiling);
    }
    // This final pass holds the ceiling even when the loop ended on its first check without
    // limiting anything.
    Limit(s, ceiling);
}

}  // namespace bj::sound

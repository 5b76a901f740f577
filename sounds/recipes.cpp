// The recipe of every sound. Lengths follow the catalogue's intervals: a sound
// that the game repeats, or follows with the next sound of its sequence, ends
// before that next sound starts.
#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bj::sound {
namespace {

using Kind = Biquad::Kind;

Sound Sparkle() {
    Sound s(0.9);
    Rng rng(11);
    static constexpr double kScale[] = {0, 2, 4, 7, 9};  // major pentatonic
    for (int i = 0; i < 30; ++i) {
        const double rise = i / 30.0;
        const int degree = static_cast<int>(rng.Range(0.0, 5.0)) % 5;
        const double octave = 84.0 + 12.0 * std::floor(rise * 2.0 + rng.Range(0.0, 0.6));
        const double start = i * 0.022 + rng.Range(0.0, 0.01);
        Add(s, {.start = start,
                .length = 0.22,
                .freq = Midi(octave + kScale[degree]),
                .gain = 0.18 * (0.5 + 0.5 * std::sin(kPi * rise)),
                .env = {0.002, 0.06, 0.03}});
    }
    return s;
}

// A coin dropping into the machine, over before the first reel stops.
Sound Start() {
    Sound s(0.15);
    Rng rng(12);
    AddCoin(s, rng, 0.0, 2637.0, 0.5, 0.1);
    AddCoin(s, rng, 0.045, 2637.0, 0.25, 0.08);
    AddCoin(s, rng, 0.075, 2637.0, 0.12, 0.07);
    Add(s, {.length = 0.08,
            .freq = 220.0,
            .freq_end = 140.0,
            .gain = 0.4,
            .env = {0.001, 0.02, 0.02}});
    Add(s, {.length = 0.05,
            .freq = 660.0,
            .freq_end = 520.0,
            .gain = 0.15,
            .env = {0.001, 0.012, 0.015}});
    return s;
}

Sound LikeIt() {
    Sound s(0.65);
    AddTune(s, {{79, 0.0, 0.12}, {83, 0.12, 0.12}, {86, 0.24, 0.38}}, Chip(5, 0.3));
    const Note sparkle{.gain = 0.12, .env = {0.004, 0.15, 0.05}};
    AddTune(s, {{91, 0.0, 0.12}, {95, 0.12, 0.12}, {98, 0.24, 0.38}}, sparkle);
    return s;
}

// The reel landing on its stop: a damped knock of a wooden block, its body in
// the low midrange that small speakers carry, over a short low thump. Over
// before the pay-out that may follow the last reel.
Sound ReelStop() {
    Sound s(0.095);
    Rng rng(13);
    // The thump, gliding down and gone within a few tens of ms.
    Add(s, {.length = 0.09,
            .freq = 150.0,
            .freq_end = 75.0,
            .gain = 0.36,
            .env = {0.002, 0.022, 0.03}});
    // The block's body and its two higher modes, struck a hair apart so that
    // their first peaks do not all meet.
    Add(s, {.length = 0.09,
            .freq = 300.0,
            .freq_end = 250.0,
            .gain = 0.26,
            .env = {0.002, 0.03, 0.03}});
    Add(s, {.start = 0.0007,
            .length = 0.09,
            .freq = 470.0,
            .freq_end = 440.0,
            .gain = 0.3,
            .env = {0.001, 0.035, 0.03}});
    Add(s, {.start = 0.0015,
            .length = 0.085,
            .freq = 760.0,
            .freq_end = 720.0,
            .gain = 0.18,
            .env = {0.001, 0.02, 0.025}});
    Add(s, {.start = 0.002,
            .length = 0.06,
            .freq = 1230.0,
            .gain = 0.08,
            .env = {0.001, 0.01, 0.015}});
    AddNoise(s, rng,
             {.length = 0.03,
              .gain = 0.35,
              .env = {0.001, 0.006, 0.01},
              .filter = Kind::kBandPass,
              .filter_freq = 1000.0,
              .filter_q = 1.2});
    return s;
}

Sound Hold() {
    Sound s(0.08);
    AddTune(s, {{84, 0.0, 0.075}}, Chip(5, 0.4));
    return s;
}

// A rough, unhappy buzz; the upper harmonics carry it on small speakers.
Sound BadHold() {
    Sound s(0.32);
    const Note buzz{.length = 0.3,
                    .freq = 98.0,
                    .wave = Wave::kSaw,
                    .harmonics = 40,
                    .gain = 0.3,
                    .env = {0.006, 0.0, 0.05}};
    Add(s, buzz);
    Note beat = buzz;
    beat.freq = 103.6;  // beats against the first
    Add(s, beat);
    Filter(s, Kind::kLowPass, 3500.0);
    Filter(s, Kind::kHighPass, 180.0);
    return s;
}

Sound OkeyDoke() {
    Sound s(0.32);
    AddTune(s, {{81, 0.0, 0.1}, {88, 0.11, 0.2}}, Chip(5, 0.3));
    return s;
}

Sound Cancel() {
    Sound s(0.2);
    Add(s, {.length = 0.19,
            .freq = 1400.0,
            .freq_end = 350.0,
            .wave = Wave::kTriangle,
            .harmonics = 7,
            .gain = 0.5,
            .env = {0.003, 0.12, 0.03}});
    return s;
}

Sound Wand() {
    Sound s(1.0);
    static constexpr double kScale[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 18; ++i) {
        Add(s, {.start = 0.55 * (1.0 - std::pow(1.0 - i / 18.0, 1.4)),
                .length = 0.35,
                .freq = Midi(72.0 + 12.0 * (i / 5) + kScale[i % 5]),
                .wave = Wave::kTriangle,
                .harmonics = 5,
                .gain = 0.22,
                .env = {0.002, 0.1, 0.04}});
    }
    Add(s,
        {.length = 0.7, .freq = 600.0, .freq_end = 2400.0, .gain = 0.08, .env = {0.2, 0.0, 0.3}});
    AddBell(s, {.start = 0.6, .freq = Midi(108), .gain = 0.08, .decay = 0.12, .length = 0.38});
    return s;
}

Sound AddNudge() {
    Sound s(0.09);
    Add(s, {.length = 0.085, .freq = 784.0, .gain = 0.5, .env = {0.005, 0.05, 0.02}});
    Add(s, {.length = 0.085, .freq = 1568.0, .gain = 0.12, .env = {0.005, 0.05, 0.02}});
    return s;
}

Sound NudgeNow() {
    Sound s(0.5);
    AddTune(s, {{86, 0.0, 0.11}, {81, 0.12, 0.11}, {86, 0.24, 0.11}, {81, 0.36, 0.13}},
            Chip(5, 0.3));
    return s;
}

// One short bell strike per gamble step: over before the next step.
Sound Ping() {
    Sound s(0.095);
    AddBell(s, {.freq = 2093.0, .gain = 0.5, .decay = 0.035, .length = 0.095});
    return s;
}

// No nudges: a low, dull falling tone with enough overtones to be heard on
// small speakers.
Sound None() {
    Sound s(0.28);
    Add(s, {.length = 0.27,
            .freq = 165.0,
            .freq_end = 150.0,
            .wave = Wave::kSquare,
            .harmonics = 21,
            .gain = 0.4,
            .env = {0.006, 0.15, 0.05}});
    Add(s, {.length = 0.27,
            .freq = 330.0,
            .freq_end = 300.0,
            .wave = Wave::kTriangle,
            .harmonics = 9,
            .gain = 0.2,
            .env = {0.006, 0.12, 0.05}});
    Filter(s, Kind::kLowPass, 2400.0);
    return s;
}

// Four bells up the major chord over a chip arpeggio; done before the next
// win sound of the board's round-up.
Sound Win() {
    Sound s(0.58);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, {.start = i * 0.06,
                    .freq = Midi(notes[i]),
                    .gain = 0.35,
                    .decay = 0.16,
                    .length = 0.58 - i * 0.06});
    }
    AddTune(s, {{72, 0.0, 0.06}, {76, 0.06, 0.06}, {79, 0.12, 0.06}, {84, 0.18, 0.3}},
            Chip(3, 0.12, 0.1));
    return s;
}

Sound Win2Bank() {
    Sound s(0.08);
    Rng rng(14);
    AddCoin(s, rng, 0.0, 3520.0, 0.5, 0.08);
    return s;
}

// A short brass fanfare, over before the exit's round-up or pay-out.
Sound Winner() {
    Sound s(0.64);
    Note brass = Brass(0.3);
    AddTune(s, {{67, 0.0, 0.09}, {67, 0.1, 0.09}, {67, 0.2, 0.09}}, brass);
    brass.vibrato_rate = 5.5;
    brass.vibrato_depth = 0.008;
    brass.env.release = 0.15;
    AddTune(s, {{72, 0.3, 0.34}}, brass);
    brass.gain = 0.15;
    AddTune(s, {{76, 0.3, 0.34}, {79, 0.3, 0.34}}, brass);
    Filter(s, Kind::kLowPass, 3000.0);
    return s;
}

// The jackpot: a full chord struck with bells at once, so that the moment is
// heard even when the next sound cuts it early, then three rising brass calls
// and a held chord with a peal over it.
Sound Jackpot() {
    Sound s(2.3);
    // The section comes in a few ms apart, as players do, which also keeps
    // the chord's first peaks from all landing together.
    Note brass = Brass(0.19);
    brass.env = {0.01, 0.0, 0.08};
    AddTune(
        s, {{48, 0.0, 0.3}, {60, 0.006, 0.3}, {64, 0.012, 0.3}, {67, 0.018, 0.3}, {72, 0.024, 0.3}},
        brass);
    brass = Brass(0.42);
    const double roots[] = {60, 62, 64};
    for (int phrase = 0; phrase < 3; ++phrase) {
        const double r = roots[phrase];
        const double t0 = 0.32 + phrase * 0.34;
        const std::vector<Step> call = {{r, t0, 0.08},
                                        {r + 4, t0 + 0.085, 0.08},
                                        {r + 7, t0 + 0.17, 0.08},
                                        {r + 12, t0 + 0.255, 0.08}};
        AddTune(s, call, brass);
        std::vector<Step> below = call;
        for (Step& step : below) step.note -= 12;
        Note low = brass;
        low.gain = 0.24;
        AddTune(s, below, low);
    }
    Note held = Brass(0.12);
    held.vibrato_rate = 5.5;
    held.vibrato_depth = 0.008;
    held.env.release = 0.35;
    AddTune(
        s,
        {{64, 1.36, 0.94}, {76, 1.36, 0.94}, {80, 1.36, 0.94}, {83, 1.36, 0.94}, {88, 1.36, 0.94}},
        held);
    Filter(s, Kind::kLowPass, 3500.0);
    const double opening[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, {.start = i * 0.035,
                    .freq = Midi(opening[i]),
                    .gain = 0.16,
                    .decay = 0.2,
                    .length = 0.55 - i * 0.035});
    }
    for (int i = 0; i < 8; ++i) {
        const double note = 88.0 + (i % 4) * 4.0 - (i % 4 == 3 ? 1.0 : 0.0);
        AddBell(s, {.start = 1.36 + i * 0.06,
                    .freq = Midi(note),
                    .gain = 0.1,
                    .decay = 0.2,
                    .length = 0.5});
    }
    return s;
}

Sound HiLo() {
    Sound s(0.5);
    AddBell(s, {.freq = Midi(88), .gain = 0.4, .decay = 0.18, .length = 0.5});
    AddBell(s, {.start = 0.06, .freq = Midi(95), .gain = 0.3, .decay = 0.16, .length = 0.44});
    return s;
}

Sound Select() {
    Sound s(0.28);
    Rng rng(15);
    AddTick(s, rng, 0.0, 2200.0, 0.4);
    AddBell(s, {.start = 0.01, .freq = 1568.0, .gain = 0.35, .decay = 0.07, .length = 0.27});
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
    return s;
}

Sound Repeat() {
    Sound s(0.65);
    AddTune(
        s,
        {{88, 0.0, 0.07}, {91, 0.075, 0.07}, {88, 0.15, 0.07}, {91, 0.225, 0.07}, {96, 0.3, 0.33}},
        Chip(4, 0.3));
    return s;
}

// A tick with a short ring: loud enough among the board's sounds without a
// sharp peak, and over well before the next step.
Sound Pick() {
    Sound s(0.1);
    Rng rng(16);
    AddTick(s, rng, 0.0, 1800.0, 0.35);
    AddBell(s, {.start = 0.002, .freq = 1800.0, .gain = 0.2, .decay = 0.035, .length = 0.098});
    return s;
}

Sound Bonus() {
    Sound s(0.95);
    const double notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
        AddBell(s, {.start = i * 0.09,
                    .freq = Midi(notes[i]),
                    .gain = 0.3,
                    .decay = 0.3,
                    .length = 0.95 - i * 0.09});
    }
    const Note pad{.wave = Wave::kTriangle, .harmonics = 5, .gain = 0.1, .env = {0.05, 0.3, 0.2}};
    AddTune(s, {{67, 0.27, 0.68}, {71, 0.27, 0.68}, {74, 0.27, 0.68}}, pad);
    return s;
}

// A run up and a bright chord, done before the round-up's win sound.
Sound BonusWin() {
    Sound s(0.58);
    Note run = Chip(4, 0.25);
    run.env.release = 0.01;
    AddTune(s,
            {{84, 0.0, 0.035},
             {86, 0.035, 0.035},
             {88, 0.07, 0.035},
             {89, 0.105, 0.035},
             {91, 0.14, 0.035}},
            run);
    Note stab = Chip(5, 0.18, 0.15);
    stab.env.release = 0.1;
    AddTune(s, {{84, 0.18, 0.4}, {88, 0.18, 0.4}, {91, 0.18, 0.4}, {96, 0.18, 0.4}}, stab);
    return s;
}

// The number reels whirring round: a motor and a ratchet, over when they land.
Sound ReelSpin() {
    Sound s(0.43);
    Rng rng(17);
    AddNoise(s, rng,
             {.length = 0.43,
              .gain = 0.5,
              .env = {0.04, 0.0, 0.08},
              .filter = Kind::kBandPass,
              .filter_freq = 1400.0,
              .filter_q = 0.8,
              .tremolo_rate = 24.0,
              .tremolo_depth = 0.7});
    Add(s, {.length = 0.43,
            .freq = 75.0,
            .freq_end = 95.0,
            .wave = Wave::kSaw,
            .harmonics = 30,
            .gain = 0.25,
            .env = {0.04, 0.0, 0.08}});
    Filter(s, Kind::kHighPass, 150.0);
    return s;
}

// The lose phrases: three ways of letting the player down gently, each over
// by the time START comes back.
Sound GameOver() {
    Sound s(0.72);
    const Note brass = Brass(0.3);
    AddTune(s, {{67, 0.0, 0.13}, {66, 0.14, 0.13}, {65, 0.28, 0.13}}, brass);
    Note last = brass;
    last.start = 0.42;
    last.length = 0.3;
    last.freq = Midi(64);
    last.freq_end = Midi(63.3);
    last.vibrato_rate = 7.0;
    last.vibrato_depth = 0.02;
    last.env.release = 0.15;
    Add(s, last);
    Filter(s, Kind::kLowPass, 1600.0);
    return s;
}

Sound GameOver1() {
    Sound s(0.72);
    Note chip = Chip(4, 0.3);
    AddTune(s, {{81, 0.0, 0.1}, {76, 0.11, 0.1}, {72, 0.22, 0.1}}, chip);
    chip.start = 0.33;
    chip.length = 0.39;
    chip.freq = Midi(69);
    chip.freq_end = Midi(67);
    chip.env = {0.004, 0.25, 0.15};
    Add(s, chip);
    return s;
}

Sound GameOver2() {
    Sound s(0.72);
    const Note tone{.length = 0.1,
                    .wave = Wave::kTriangle,
                    .harmonics = 7,
                    .gain = 0.45,
                    .env = {0.01, 0.0, 0.03}};
    AddTune(s, {{72, 0.0, 0.1}, {67, 0.11, 0.1}}, tone);
    Note fall = tone;
    fall.start = 0.23;
    fall.length = 0.49;
    fall.freq = Midi(64);
    fall.freq_end = Midi(55);
    fall.vibrato_rate = 7.0;
    fall.vibrato_depth = 0.015;
    fall.env = {0.01, 0.3, 0.15};
    Add(s, fall);
    return s;
}

// A handful of coins poured out, over by the pay-out's first tick. Many coins
// ringing together carry a win's loudness in so short a sound without one
// sharp peak.
Sound Collect() {
    Sound s(0.095);
    Rng rng(18);
    for (double t : {0.0, 0.009, 0.02, 0.028, 0.039, 0.048, 0.06, 0.069}) {
        AddCoin(s, rng, t, rng.Range(2900.0, 4200.0), rng.Range(0.16, 0.24), 0.095 - t);
    }
    // So many coins at a win's loudness would hiss: keep the top soft.
    Filter(s, Kind::kLowPass, 9000.0);
    return s;
}

// One short bell strike a step of the reel skill: over before the next.
Sound Dong() {
    Sound s(0.145);
    struct Partial {
        double ratio, gain, decay;
    };
    // A tuned bell: hum, prime, minor third, fifth, nominal and above.
    static constexpr Partial kPartials[] = {
        {0.5, 0.35, 0.09}, {1.0, 1.0, 0.07}, {1.2, 0.45, 0.05},  {1.5, 0.3, 0.045},
        {2.0, 0.45, 0.04}, {2.5, 0.2, 0.03}, {3.0, 0.15, 0.025},
    };
    for (const Partial& p : kPartials) {
        Add(s, {.length = 0.145,
                .freq = 330.0 * p.ratio,
                .gain = 0.3 * p.gain,
                .env = {0.002, p.decay, 0.04}});
    }
    return s;
}

Sound Lucky() {
    Sound s(1.0);
    AddTune(s,
            {{79, 0.0, 0.09},
             {84, 0.1, 0.09},
             {88, 0.2, 0.09},
             {91, 0.3, 0.14},
             {88, 0.45, 0.09},
             {91, 0.55, 0.42}},
            Chip(4, 0.28));
    AddTune(s, {{103, 0.55, 0.42}}, {.gain = 0.1, .env = {0.003, 0.2, 0.1}});
    return s;
}

// Over before the repeat chance's offer sound.
Sound Lucky2() {
    Sound s(0.95);
    const Note tone{
        .wave = Wave::kTriangle, .harmonics = 7, .gain = 0.4, .env = {0.003, 0.25, 0.03}};
    AddTune(
        s,
        {{81, 0.0, 0.14}, {77, 0.15, 0.07}, {81, 0.225, 0.07}, {84, 0.3, 0.14}, {89, 0.45, 0.48}},
        tone);
    AddBell(s, {.start = 0.45, .freq = Midi(93), .gain = 0.15, .decay = 0.2, .length = 0.48});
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
            const bool last = burst == 2;
            AddNoise(s, rng,
                     {.start = t + burst * 0.009,
                      .length = last ? 0.05 : 0.012,
                      .gain = 0.35 * level * (last ? 1.0 : 0.6),
                      .env = {0.0008, last ? 0.012 : 0.003, 0.005},
                      .filter_freq = centre,
                      .filter_q = 1.3});
        }
    }
    return s;
}

Sound Recipe(SoundId id) {
    switch (id) {
        case SoundId::kSparkle:
            return Sparkle();
        case SoundId::kStart:
            return Start();
        case SoundId::kLikeIt:
            return LikeIt();
        case SoundId::kReelStop:
            return ReelStop();
        case SoundId::kHold:
            return Hold();
        case SoundId::kBadHold:
            return BadHold();
        case SoundId::kOkeyDoke:
            return OkeyDoke();
        case SoundId::kCancel:
            return Cancel();
        case SoundId::kWand:
            return Wand();
        case SoundId::kAddNudge:
            return AddNudge();
        case SoundId::kNudgeNow:
            return NudgeNow();
        case SoundId::kPing:
            return Ping();
        case SoundId::kNone:
            return None();
        case SoundId::kWin:
            return Win();
        case SoundId::kWin2Bank:
            return Win2Bank();
        case SoundId::kWinner:
            return Winner();
        case SoundId::kJackpot:
            return Jackpot();
        case SoundId::kHiLo:
            return HiLo();
        case SoundId::kSelect:
            return Select();
        case SoundId::kFastCash:
            return FastCash();
        case SoundId::kRepeat:
            return Repeat();
        case SoundId::kPick:
            return Pick();
        case SoundId::kBonus:
            return Bonus();
        case SoundId::kBonusWin:
            return BonusWin();
        case SoundId::kReelSpin:
            return ReelSpin();
        case SoundId::kGameOver:
            return GameOver();
        case SoundId::kGameOver1:
            return GameOver1();
        case SoundId::kGameOver2:
            return GameOver2();
        case SoundId::kCollect:
            return Collect();
        case SoundId::kDong:
            return Dong();
        case SoundId::kLucky:
            return Lucky();
        case SoundId::kLucky2:
            return Lucky2();
        case SoundId::kClap:
            return Clap();
    }
    return Sound(0.0);
}

}  // namespace

Sound MakeSound(SoundId id) {
    Sound s = Recipe(id);
    Finish(s, Info(id).category);
    return s;
}

}  // namespace bj::sound

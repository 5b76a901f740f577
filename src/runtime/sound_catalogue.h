#pragma once
// Every sound the machine plays, once. The engine plays sounds by id, the
// generator (sounds/) synthesises one file per entry and the build reads the
// file names from the list below, so a sound renamed or dropped here fails the
// build or a test at once.
//
// Loudness categories. Each sound is levelled to its category's loudness
// (K-weighted, over its loudest 400 ms; shorter sounds over their whole length)
// with a peak ceiling of -1 dBFS, so the ones heard all the time never shout and
// the rare big moments stand out:
//   kTick    -20 LU  ticks and clicks heard at every spin, step and press
//   kPrompt  -17 LU  prompts and jingles: offers, intros, answers
//   kLose    -18 LU  the lose phrases: a letdown, never louder than a win
//   kWin     -14 LU  wins and pay-outs
//   kJackpot -11 LU  the jackpot, the loudest sound of the machine
//
// `interval_ms` is the shortest time after which the game plays the next sound
// of the same sequence (a timer tick, the end of a spin, the start button coming
// back); the sound ends within it so it is never cut while loud. 0: no fixed
// interval.

#include <array>
#include <cstddef>
#include <string>

namespace bj {

enum class SoundCategory { kTick, kPrompt, kLose, kWin, kJackpot };

// X(id, file stem, category, interval_ms)
#define BJ_SOUND_LIST(X)                                                                    \
    X(kSparkle, "sparkle", kPrompt, 0)   /* start-up */                                     \
    X(kStart, "start", kTick, 160)       /* START; first reel stops 4 ticks of 40 ms on */  \
    X(kLikeIt, "like-it", kPrompt, 0)    /* free spin-in */                                 \
    X(kReelStop, "reelstop", kTick, 160) /* each reel stop; fast reels stop 160 ms apart */ \
    X(kHold, "hold", kTick, 0)                                                              \
    X(kBadHold, "badhold", kPrompt, 0)                                                      \
    X(kOkeyDoke, "okeydoke", kPrompt, 0)                                                    \
    X(kCancel, "cancel", kPrompt, 0)                                                        \
    X(kWand, "wand", kPrompt, 0)                                                            \
    X(kAddNudge, "addnudge", kTick, 400) /* nudge lamp count-up, 400 ms a step */           \
    X(kNudgeNow, "nudgenow", kPrompt, 0)                                                    \
    X(kPing, "ping", kTick, 100) /* nudge gambles, 100 ms a step */                         \
    X(kNone, "none", kPrompt, 0)                                                            \
    X(kWin, "win", kWin, 600)            /* board round-up: win 600 ms after win */         \
    X(kWin2Bank, "win2bank", kTick, 100) /* one 20p or 25p step a 100 ms tick */            \
    X(kWinner, "winner", kWin, 850)      /* ladder pay: exit flash, then win.wav */         \
    X(kJackpot, "jackpot", kJackpot, 0)                                                     \
    X(kHiLo, "hilo", kPrompt, 0)                                                            \
    X(kSelect, "select", kTick, 0)                                                          \
    X(kFastCash, "fastcash", kPrompt, 0)                                                    \
    X(kRepeat, "repeat", kPrompt, 0)                                                        \
    X(kPick, "pick", kTick, 200) /* bonus pick, 200 ms a step */                            \
    X(kBonus, "bonus", kPrompt, 0)                                                          \
    X(kBonusWin, "bonuswin", kWin, 600)  /* board round-up: win.wav 600 ms later */         \
    X(kReelSpin, "reelspin", kTick, 450) /* number-reel spin, nine 50 ms ticks */           \
    X(kGameOver, "gameover", kLose, 750) /* START comes back after the 750 ms exit */       \
    X(kGameOver1, "gameover1", kLose, 750)                                                  \
    X(kGameOver2, "gameover2", kLose, 750)                                                  \
    X(kCollect, "collect", kWin, 100) /* the pay-out's win.wav one tick later */            \
    X(kDong, "dong", kTick, 150)      /* reel skill, 150 ms a step */                       \
    X(kLucky, "lucky", kPrompt, 0)                                                          \
    X(kLucky2, "lucky2", kPrompt, 1000) /* repeat chance: repeat.wav ten ticks later */     \
    X(kClap, "clap", kPrompt, 0)

enum class SoundId {
#define BJ_SOUND_ID(id, stem, category, interval) id,
    BJ_SOUND_LIST(BJ_SOUND_ID)
#undef BJ_SOUND_ID
};

struct SoundInfo {
    SoundId id;
    const char* stem;  // the file is stem + ".wav"
    SoundCategory category;
    int interval_ms;
};

inline constexpr std::array kSoundCatalogue = {
#define BJ_SOUND_INFO(id, stem, category, interval) \
    SoundInfo{SoundId::id, stem, SoundCategory::category, interval},
    BJ_SOUND_LIST(BJ_SOUND_INFO)
#undef BJ_SOUND_INFO
};

inline constexpr std::size_t kSoundCount = kSoundCatalogue.size();

constexpr const SoundInfo& Info(SoundId id) {
    return kSoundCatalogue[static_cast<std::size_t>(id)];
}

// The file name in the "sounds" folder, such as "ping.wav".
inline std::string SoundFile(SoundId id) {
    return std::string(Info(id).stem) + ".wav";
}

// The loudness every sound of a category is levelled to (LU, K-weighted).
constexpr double TargetLoudness(SoundCategory c) {
    switch (c) {
        case SoundCategory::kTick:
            return -20.0;
        case SoundCategory::kPrompt:
            return -17.0;
        case SoundCategory::kLose:
            return -18.0;
        case SoundCategory::kWin:
            return -14.0;
        case SoundCategory::kJackpot:
            return -11.0;
    }
    return -20.0;
}

inline constexpr double kSoundPeakCeiling = 0.89;  // -1 dBFS

}  // namespace bj

#pragma once
// Every sound the machine plays, once. The engine plays sounds by id, the
// generator (sounds/) synthesises one file per entry and the build reads the
// file names from the list below, so a sound renamed or dropped here fails the
// build or a test at once.
//
// Loudness categories. Each sound is levelled to its category's integrated
// loudness by ITU-R BS.1770 (K-weighted, gated 400 ms blocks; a sound shorter
// than a block counts as one block followed by silence, as it is heard), with a
// peak ceiling of -1 dBFS, so the ones heard all the time never shout and the
// rare big moments stand out:
//   kTick    -20 LUFS  ticks and clicks heard at every spin, step and press
//   kPrompt  -17 LUFS  prompts and jingles: offers, intros, answers
//   kLose    -18 LUFS  the lose phrases: a letdown, never louder than a win
//   kWin     -14 LUFS  wins and pay-outs
//   kJackpot -11 LUFS  the jackpot, the loudest sound of the machine, and loud
//                      from its start: the next sound often cuts it early
// From the loudest category to the quietest, none reaches more than 1 LU into
// the next and each spans at most 4 LU. sounds/loudness.h is the one measure:
// the generator levels by it, tools/sound_levels reports it and the sound-set
// test checks it.
//
// `interval_ms` is the shortest time after which the game plays the next sound
// of the same sequence (a timer tick, the end of a spin, the start button coming
// back); the sound ends within it so it is never cut while loud. 0: no fixed
// interval. Each is worked out from the timers that pace its sequences
// (runtime/sound_pacing.h), never copied from them.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "runtime/sound_pacing.h"

namespace bj {

enum class SoundCategory { kTick, kPrompt, kLose, kWin, kJackpot };

// The gaps that several sounds share.
namespace gap {
using namespace pacing;
// A reel's timer starts at frame 1 and a fast reel stops at its fourth frame:
// from START to the first stop, and from one stop to the next.
inline constexpr int kReelStop = kFastStopFrame * kReelSpinMs;
// The round-up plays its bonus win and its two wins a few steps apart.
inline constexpr int kRoundUp = kRoundUpSoundSteps * kRoundUpMs;
// The exit's flash, then START comes back (a loss) or the pay-out starts,
// whose first tick plays its sound one tick later still.
inline constexpr int kExitFlash = kExitSteps * kExitMs;
// A win with odd pence: the exit's first tick starts the round-up.
inline constexpr int kExitToRoundUp = kExitMs + kRoundUp;
// The number reels' spin, then its result.
inline constexpr int kNumberReelSpin = kNumberReelFrames * kNumberReelMs;
// The repeat chance's intro, then its offer.
inline constexpr int kRepeatChanceIntro = kRepeatChanceSteps * kRepeatChanceMs;
}  // namespace gap

// X(id, file stem, category, interval_ms)
#define BJ_SOUND_LIST(X)                                                                      \
    X(kSparkle, "sparkle", kPrompt, 0) /* start-up */                                         \
    X(kStart, "start", kTick, gap::kReelStop)                                                 \
    X(kLikeIt, "like-it", kPrompt, 0) /* free spin-in */                                      \
    /* The next reel stops; after a feature spin's last, the pay-out plays its win. */        \
    X(kReelStop, "reelstop", kTick, std::min(gap::kReelStop, pacing::kPayOutMs))              \
    X(kHold, "hold", kTick, 0)                                                                \
    X(kBadHold, "badhold", kPrompt, 0)                                                        \
    X(kOkeyDoke, "okeydoke", kPrompt, 0)                                                      \
    X(kCancel, "cancel", kPrompt, 0)                                                          \
    X(kWand, "wand", kPrompt, 0)                                                              \
    X(kAddNudge, "addnudge", kTick, pacing::kAddNudgesMs) /* nudge lamp count-up */           \
    X(kNudgeNow, "nudgenow", kPrompt, 0)                                                      \
    X(kPing, "ping", kTick, pacing::kNudgeGambleMs) /* nudge gambles */                       \
    X(kNone, "none", kPrompt, 0)                                                              \
    X(kWin, "win", kWin, gap::kRoundUp) /* the round-up: win after win */                     \
    /* One coin of a pay-out or a transfer a tick. */                                         \
    X(kWin2Bank, "win2bank", kTick, std::min(pacing::kPayOutMs, pacing::kTransferMs))         \
    /* A ladder prize, then the exit. */                                                      \
    X(kWinner, "winner", kWin, std::min(gap::kExitFlash, gap::kExitToRoundUp))                \
    X(kJackpot, "jackpot", kJackpot, 0)                                                       \
    X(kHiLo, "hilo", kPrompt, 0)                                                              \
    X(kSelect, "select", kTick, 0)                                                            \
    X(kFastCash, "fastcash", kPrompt, 0)                                                      \
    X(kRepeat, "repeat", kPrompt, 0)                                                          \
    X(kPick, "pick", kTick, pacing::kBonusPickMs) /* bonus pick, a step a tick */             \
    X(kBonus, "bonus", kPrompt, 0)                                                            \
    X(kBonusWin, "bonuswin", kWin, gap::kRoundUp) /* the round-up's first wins */             \
    X(kReelSpin, "reelspin", kTick, gap::kNumberReelSpin)                                     \
    X(kGameOver, "gameover", kLose, gap::kExitFlash) /* START comes back after the exit */    \
    X(kGameOver1, "gameover1", kLose, gap::kExitFlash)                                        \
    X(kGameOver2, "gameover2", kLose, gap::kExitFlash)                                        \
    X(kCollect, "collect", kWin, pacing::kPayOutMs) /* the pay-out's win one tick later */    \
    /* The reel skill's and the super hold's steps. */                                        \
    X(kDong, "dong", kTick,                                                                   \
      std::min({pacing::kReelSkillReel3Ms, pacing::kReelSkillReel2Ms, pacing::kSuperHoldMs})) \
    X(kLucky, "lucky", kPrompt, 0)                                                            \
    X(kLucky2, "lucky2", kPrompt, gap::kRepeatChanceIntro)                                    \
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

// The integrated loudness every sound of a category is levelled to (LUFS).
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

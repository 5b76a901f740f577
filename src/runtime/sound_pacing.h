#pragma once
// The timer periods and step counts that decide how soon a sequence plays its
// next sound. Each concern creates its timers and counts its steps with these,
// and the sound catalogue works out from them the gap each sound must end
// within: a changed period changes the gap, and a sound then too long for it
// fails the sound-set test instead of being cut while loud.

namespace bj::pacing {

// The main spin (main_game/spin.cpp): each reel's timer shows a blur frame a
// tick; a fast reel stops at its fourth frame, a slow one at its eighth, and
// the next reel then starts from frame 1.
inline constexpr int kReelSpinMs = 40;
inline constexpr int kFastStopFrame = 4;
inline constexpr int kSlowStopFrame = 8;

// The nudges (main_game/nudges.cpp): the nudge lamp counts up a step a tick;
// the skill and pseudo nudge gambles change the count a tick.
inline constexpr int kAddNudgesMs = 400;
inline constexpr int kNudgeGambleMs = 100;

// The pay-out and the transfer (main_game/payout.cpp): one coin a tick. The
// pay-out's first tick plays its win (or, for a win too small to pay, its
// winner) sound.
inline constexpr int kPayOutMs = 100;
inline constexpr int kTransferMs = 100;

// The board's exit (feature_board/board_exit.cpp): the win or loser flash runs
// its steps a tick, then gives START back or begins the pay-out. A win with
// odd pence first goes to the round-up, started by the exit's first tick,
// which plays a sound every few steps: the bonus win, then two wins.
inline constexpr int kExitMs = 50;
inline constexpr int kExitSteps = 15;
inline constexpr int kRoundUpMs = 150;
inline constexpr int kRoundUpSoundSteps = 4;

// The bonus pick's waiting alternation (feature_board/bonus_pick.cpp).
inline constexpr int kBonusPickMs = 200;

// The number reels' spin (feature_board/number_reels.cpp): its frames a tick,
// the result sound at the last.
inline constexpr int kNumberReelMs = 50;
inline constexpr int kNumberReelFrames = 9;

// The reel skill (reel_features/reel_skill.cpp) steps reel 3, then reel 2, a
// tick each; the super hold (reel_features/super_hold.cpp) moves the reels a
// tick.
inline constexpr int kReelSkillReel3Ms = 150;
inline constexpr int kReelSkillReel2Ms = 200;
inline constexpr int kSuperHoldMs = 1000;

// The repeat chance's intro (reel_features/repeat_chance.cpp): its opening
// sound at step 0, the offer's at the last step.
inline constexpr int kRepeatChanceMs = 100;
inline constexpr int kRepeatChanceSteps = 10;

}  // namespace bj::pacing

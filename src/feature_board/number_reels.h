#pragma once
#include <cstdint>
#include <string>

#include "runtime/sound_pacing.h"

namespace bj {

class FeatureForm;
class Timer;

// The three number reels with their HI and LO bets and the STEP button, and the
// WINNER and LOSER spinners that other board games reuse.
class NumberReels {
public:
    explicit NumberReels(FeatureForm& f) : f_(f) {}

    // Creates the reels' spin timer and the WINNER and LOSER spinners, in that order.
    void CreateTimers();
    void StartWinner();
    void StopWinner();
    bool WinnerRunning() const;
    // The LOSER spinner of a lost hi/lo cash bet.
    void StartLoser();

    void stepbutton_Click();
    // Takes a STEP that is waiting off the board (a prize or CASH SHOTS starts).
    void WithdrawStep();
    void StepNumberReels();
    // A bet on row 1 (RED), 2 (BLUE) or 3 (GREEN).
    void hi_Click(int row) { Bet(row, true); }
    void lo_Click(int row) { Bet(row, false); }
    void StartHiLoSpin();
    void SpinNumberReels();
    void JudgeHiLo();
    void PlayGameOverSound();

    // The number shown at strip position p (1..16; wraps).
    static int StripAt(int p);

    // The strip position the red row shows (1..16; the rows below are 2 and
    // 4 further on).
    std::int16_t stripPos() const { return stripPos_; }
    // The spin's frame (1 after a whole spin).
    std::int16_t spinFrame() const { return spinFrame_; }

    static constexpr int kSpinFrames = pacing::kNumberReelFrames;
    static constexpr int kResultTicks = 25;

private:
    void dicespinner_Timer();
    void winner_Timer();
    void loser_Timer();

    void Bet(int row, bool higher);
    void DrawReels(int p);
    // HI and LO of the rows still in play, by the 12 and 1 rule.
    void RearmLiveRows();
    // Ticks 1..24 of a spinner: the turning bar around the word.
    void SpinnerFrame(const std::string& lead, const std::string& word);

    FeatureForm& f_;
    std::int16_t stripPos_ = 0;
    std::int16_t spinFrame_ = 0;
    std::int16_t dice1Previous_ = 0, dice2Previous_ = 0, dice3Previous_ = 0;
    std::string hiLoChoice_;
    Timer* dicespinner_ = nullptr;
    Timer* winner_ = nullptr;
    Timer* loser_ = nullptr;
};

}  // namespace bj

#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;
class Timer;

// Fast cash, skill cash and hi/lo cash, and the board's STOP button, which
// serves them and the other games that wait for STOP.
class CashGames {
public:
    explicit CashGames(FeatureForm& f) : f_(f) {}

    // Creates the three cash games' timers at load.
    void CreateTimers();
    // The number reels pause a cash game for a bet and resume it after.
    void ResumeSkillCash();
    void PauseHiLoCash();
    void ResumeHiLoCash();
    // The hi/lo cash game's flash (its bets are its own).
    const Timer* hiLoCashTimer() const { return hilocash_; }

    void stopfeature_Click();

    void StartFastCash();
    void fastcash_Timer();
    void StartSkillCash();
    void skillcash_Timer();
    void StartHiLoCash();
    void hilocash_Timer();

    std::int16_t fastCashStep = 0;
    std::int16_t fastCashStride = 0;
    std::int16_t skillTick = 0;

    static constexpr int kFastCashSteps = 89;

private:
    void FastCashStop();
    void SkillCashStop();

    FeatureForm& f_;
    Timer* fastcash_ = nullptr;
    Timer* skillcash_ = nullptr;
    Timer* hilocash_ = nullptr;
};

}  // namespace bj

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
    // True while a game, show or intro other than the hi/lo cash game's flash
    // owns the board (that game's bets are its own).
    bool GameRunningBesideHiLoCash() const;

    void stopfeature_Click();

    void StartFastCash();
    void StartSkillCash();
    void StartHiLoCash();

    // The skill-cash letters' tick; 10 and 11 show the whole word.
    std::int16_t skillTick() const { return skillTick_; }

    static constexpr int kFastCashSteps = 89;

private:
    void fastcash_Timer();
    void skillcash_Timer();
    void hilocash_Timer();

    void FastCashStop();
    void SkillCashStop();

    FeatureForm& f_;
    std::int16_t fastCashStep_ = 0;
    std::int16_t fastCashStride_ = 0;
    std::int16_t skillTick_ = 0;
    Timer* fastcash_ = nullptr;
    Timer* skillcash_ = nullptr;
    Timer* hilocash_ = nullptr;
};

}  // namespace bj

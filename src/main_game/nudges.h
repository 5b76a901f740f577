#pragma once
#include <cstdint>

namespace bj {

class MainForm;
class Timer;

// Nudges: the award after a losing game, the two nudge gambles, the lamp
// count-up, nudging with the hold buttons and what follows the last nudge.
class Nudges {
public:
    // Creates the nudges' four timers at load.
    void CreateTimers();
    // True while a nudge gamble (skill or pseudo) runs.
    bool Gambling() const;
    // Ends the nudges of a spin, their timers included (the board's entry).
    void EndAll();
    explicit Nudges(MainForm& m) : m_(m) {}

    void AwardNudges();
    // The hold buttons nudge: the count flashes until the nudges are used.
    void BeginNudging();
    void NudgeReel(int reel);  // NudgeReel1 … NudgeReel3
    void AfterNudges();
    void ClearNudgeLamps();
    // The stop button ends a running gamble: the count shown is the nudges won.
    // False when no gamble runs.
    bool StopGamble();

private:
    void skill_nudges_Timer();
    void pseudo_nudges_Timer();
    void addnudges_Timer();
    void nudgetimer_Timer();

    void ShowCountLamp();

    MainForm& m_;
    Timer* addnudges_ = nullptr;
    Timer* nudgetimer_ = nullptr;
    Timer* pseudo_nudges_ = nullptr;
    Timer* skill_nudges_ = nullptr;
    std::int16_t nudgeRoll_ = 0;
    std::int16_t nudgeTextStep_ = 0;
};

}  // namespace bj

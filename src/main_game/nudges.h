#pragma once
#include <cstdint>

namespace bj {

class MainForm;

// Nudges: the award after a losing game, the two nudge gambles, the lamp
// count-up, nudging with the hold buttons and what follows the last nudge.
class Nudges {
public:
    explicit Nudges(MainForm& m) : m_(m) {}

    void AwardNudges();
    void skill_nudges_Timer();
    void pseudo_nudges_Timer();
    void addnudges_Timer();
    void nudgetimer_Timer();
    void NudgeReel(int reel);  // NudgeReel1 … NudgeReel3
    void AfterNudges();
    void ClearNudgeLamps();
    // The stop button ends a running gamble: the count shown is the nudges won.
    // False when no gamble runs.
    bool StopGamble();

private:
    void ShowCountLamp();

    MainForm& m_;
    std::int16_t nudgeRoll_ = 0;
    std::int16_t nudgeTextStep_ = 0;
};

}  // namespace bj

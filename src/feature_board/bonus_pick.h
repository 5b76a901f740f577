#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;
class Timer;

// The bonus: the lamp column's show, the pick that STOP makes from it, and the
// colour match, one of its outcomes.
class BonusPick {
public:
    explicit BonusPick(FeatureForm& f) : f_(f) {}

    // Creates the show's timer and the colour match's, in that order.
    void CreateTimers();
    bool ShowWaiting() const;
    // The colours start cycling from RED.
    void StartColourMatch();
    bool ColourMatchRunning() const;

    void StartBonus();
    void LightBonusLamp();
    // STOP while the show waits: draws the outcome and starts it.
    void Pick();

    // STOP while the colours cycle: every held shot keeps the colour showing.
    void ColourMatchStop();

    // The show's step (0: a fresh show, nothing on its first tick).
    std::int16_t bonusStep() const { return bonusStep_; }

private:
    void bonus_timer_Timer();
    void colourmatch_Timer();

    FeatureForm& f_;
    std::int16_t bonusStep_ = 0;
    std::int16_t bonusPick_ = 0;
    std::int16_t colourMatchStep_ = 0;
    Timer* bonus_timer_ = nullptr;
    Timer* colourmatch_ = nullptr;
};

}  // namespace bj

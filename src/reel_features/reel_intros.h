#pragma once
#include <string>

namespace bj {

class MainForm;
class Timer;

// The intros of the features played on the reels, handed over by the board, and
// the machine's stop button, which ends those features, answers the repeat
// chance and stops the two nudge gambles.
class ReelFeatureIntros {
public:
    explicit ReelFeatureIntros(MainForm& m) : m_(m) {}

    void start_cashshot_Timer();
    void start_moneybelt_Timer();
    void start_reelskill_Timer();
    void start_superhold_Timer();
    void start_turbowin_Timer();
    void start_winspins_Timer();
    void start_winstreak_Timer();
    void start_barspinner_Timer();
    void start_pickawin_Timer();

    void stopper_Click();

    // The intros' last step: the feature begins there.
    static constexpr int kLastStep = 8;

private:
    // One tick of an intro with a title: the title flashes on steps 1..7.
    // True at the last step, where the caller starts the feature.
    bool TitledTick(const std::string& title);
    // One tick of an intro that writes nothing; true at the last step.
    bool SilentTick();
    void StartOfTick();

    MainForm& m_;
};

}  // namespace bj

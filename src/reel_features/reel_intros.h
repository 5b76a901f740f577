#pragma once
#include <cstdint>
#include <string>

namespace bj {

class MainForm;
class Timer;

// The machine window's intros of the features the board hands over, one timer
// each, in the order the window creates them.
enum class ReelIntro : std::uint8_t {
    BarSpinner,
    CashShot,
    MoneyBelt,
    PickAWin,
    ReelSkill,
    SuperHold,
    TurboWin,
    WinSpins,
    WinStreak,
};
inline constexpr int kReelIntroCount = 9;

// The intros of the features played on the reels, handed over by the board, and
// the machine's stop button, which ends those features, answers the repeat
// chance and stops the two nudge gambles. One table (reel_intros.cpp) gives each
// intro its timer, title and the feature it starts.
class ReelFeatureIntros {
public:
    explicit ReelFeatureIntros(MainForm& m) : m_(m) {}

    // Creates the intro timers (start_barspinner .. start_winstreak) at load.
    void CreateTimers();
    void Begin(ReelIntro intro);
    // Ends an intro before its feature begins.
    void Stop(ReelIntro intro);
    bool Running(ReelIntro intro) const;

    void stopper_Click();

    // The intros' last step: the feature begins there.
    static constexpr int kLastStep = 8;

private:
    void Tick(ReelIntro intro);
    // One tick of an intro with a title: the title flashes on steps 1..7.
    // True at the last step, where the caller starts the feature.
    bool TitledTick(const std::string& title);
    // One tick of an intro that writes nothing; true at the last step.
    bool SilentTick();
    // One tick of the pick a win, an empty award that ends at its first tick.
    bool EmptyTick();
    void StartOfTick();

    MainForm& m_;
    Timer* timers_[kReelIntroCount] = {};
};

}  // namespace bj

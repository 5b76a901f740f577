#pragma once
#include <cstdint>
#include <string>

#include "runtime/sound_pacing.h"

namespace bj {

class MainForm;
class Timer;

// The repeat chance after a jackpot or a win-streak pay-out: YES and NO flash
// until the stop button is pressed, and the machine's rule picks the side.
class RepeatChance {
public:
    // Creates the repeat chance's two timers at load; Begin starts it (after a
    // jackpot or a win streak is paid).
    void CreateTimers();
    void Begin();
    // True while the YES/NO question waits for the stop button.
    bool Asking() const;
    // The end of the intro: YES and NO flash and the stop button is offered.
    void Ask();
    // Takes the offer back unanswered: the intro or the flasher stops where it
    // stands.
    void End();
    explicit RepeatChance(MainForm& m) : m_(m) {}

    // The stop button while the question waits: the flasher stops on the side
    // the rule wants.
    void Press();
    void AnswerFeatureOffer();

    // The side the flasher stops on: 1 NO, 2 YES, 0 the side showing.
    int WantedSide() const;

    // The intro's step, 0..10 (0 again once the flasher has started).
    int IntroStep() const { return repeatChanceStep_; }
    // "no" or "yes", the side last shown ("" before the first).
    const std::string& Answer() const { return repeatAnswer_; }
    // True from a press until the flasher has stopped on its answer.
    bool Pressed() const { return repeatPressed_ == "yes"; }
    // Jackpot repeats taken in a row.
    int RepeatsTaken() const { return repeatCount_; }

    static constexpr int kIntroLastStep = pacing::kRepeatChanceSteps;

private:
    void start_repeatchance_Timer();
    void yes_no_Timer();

    MainForm& m_;
    std::int16_t repeatChanceStep_ = 0;
    std::string repeatAnswer_;   // "no" or "yes", set with each side shown
    std::string repeatPressed_;  // "yes" once the stop button was pressed
    std::int16_t repeatCount_ = 0;
    Timer* start_repeatchance_ = nullptr;
    Timer* yes_no_ = nullptr;
};

}  // namespace bj

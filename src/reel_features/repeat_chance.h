#pragma once
#include <cstdint>
#include <string>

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
    explicit RepeatChance(MainForm& m) : m_(m) {}

    void start_repeatchance_Timer();
    void yes_no_Timer();
    void AnswerFeatureOffer();

    // The side the flasher stops on: 1 NO, 2 YES, 0 the side showing.
    int WantedSide() const;

    std::int16_t repeatChanceStep = 0;  // the intro's step, 0..10
    std::string repeatAnswer;           // "no" or "yes", set with each side shown
    std::string repeatPressed;          // "yes" once the stop button was pressed
    std::int16_t repeatCount = 0;       // jackpot repeats taken in a row

    static constexpr int kIntroLastStep = 10;

private:
    MainForm& m_;
    Timer* start_repeatchance_ = nullptr;
    Timer* yes_no_ = nullptr;
};

}  // namespace bj

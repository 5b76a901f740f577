#pragma once
#include <string>
#include <vector>

namespace bj {

class MainForm;
class Timer;

// The three display animations of a lined-up or starting spin-in: DONT HOLD
// ANY, LET 'EM SPIN and I LIKE IT. They share one step counter.
class DisplayTexts {
public:
    // Creates the three text timers at load (they run beside play).
    void CreateTimers();
    // Types "DON'T HOLD ANY" / "LET 'EM SPIN" on the display line.
    void ShowDontHoldAny();
    void ShowLetEmSpin();
    // Ends both typed texts, their speed back to the start.
    void StopTyping();
    // Flashes "I LIKE IT" (a spin-in starts).
    void ShowILikeIt();
    explicit DisplayTexts(MainForm& m) : m_(m) {}

    // The typed texts of steps 1.. of the two typing animations.
    static const std::vector<std::string>& DontHoldAnyTyping();
    static const std::vector<std::string>& LetEmSpinTyping();

private:
    void dontholdany_Timer();
    void letemspin_Timer();
    void ilikeit_Timer();

    struct Typing {
        Timer* timer;
        const std::vector<std::string>& typed;  // steps 1..; the last is the whole text
        int blink_first;                        // eight blinks from this step
        int end;                                // the counter value that ends it
    };
    void TypingTick(const Typing& t);

    MainForm& m_;
    Timer* dontholdany_ = nullptr;
    Timer* letemspin_ = nullptr;
    Timer* ilikeit_ = nullptr;
};

}  // namespace bj

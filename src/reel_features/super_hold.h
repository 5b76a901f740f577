#pragma once

namespace bj {

class MainForm;
class Timer;

// Super hold: the unheld reels rock one stop back and forth around their stops,
// a move a second, while the holds are offered; START plays the next game.
class SuperHold {
public:
    // Creates the super hold's timer at load; Begin offers the holds, End
    // takes the offer back (START pressed).
    void CreateTimers();
    void Begin();
    void End();
    bool Running() const;
    explicit SuperHold(MainForm& m) : m_(m) {}

private:
    void superhold_Timer();

    MainForm& m_;
    Timer* superhold_ = nullptr;
};

}  // namespace bj

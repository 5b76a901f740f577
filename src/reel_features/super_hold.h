#pragma once

namespace bj {

class MainForm;

// Super hold: the unheld reels rock one stop back and forth around their stops,
// a move a second, while the holds are offered; START plays the next game.
class SuperHold {
public:
    explicit SuperHold(MainForm& m) : m_(m) {}

    void superhold_Timer();

private:
    MainForm& m_;
};

}  // namespace bj

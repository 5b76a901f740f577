#pragma once
#include "main_game/reel_strip.h"

namespace bj {

class MainForm;

// Draws the three reel windows at their stops in one of three looks.
class Reels {
public:
    explicit Reels(MainForm& m) : m_(m) {}

    // Gives reel window `reel` (1..3) the picture of its stop in `look`; a stop
    // outside the strip leaves the window as it is.
    void Draw(int reel, strip::Look look);
    void DrawReel1() { Draw(1, strip::Look::Plain); }
    void DrawReel2() { Draw(2, strip::Look::Plain); }
    void DrawReel3() { Draw(3, strip::Look::Plain); }
    void DrawReel1Dark() { Draw(1, strip::Look::Dark); }
    void DrawReel2Dark() { Draw(2, strip::Look::Dark); }
    void DrawReel3Dark() { Draw(3, strip::Look::Dark); }
    void DrawReel1AllDark() { Draw(1, strip::Look::AllDark); }
    void DrawReel2AllDark() { Draw(2, strip::Look::AllDark); }
    void DrawReel3AllDark() { Draw(3, strip::Look::AllDark); }
    void DrawAll() {
        DrawReel1();
        DrawReel2();
        DrawReel3();
    }

    // Draws every reel lit at its stop and sets the symbol names from the stops.
    void ShowReels();

    // Puts a reel on a stop: the stop, the lit picture and the symbol name.
    void SetStop(int reel, int stop);

private:
    MainForm& m_;
};

}  // namespace bj

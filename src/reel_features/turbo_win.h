#pragma once
#include <cstdint>
#include <string>

namespace bj {

class MainForm;
class Timer;

// Turbo win: a higher/lower gamble on the win, one pound at a time, played on
// the display line with the stop button until the third lower pick.
class TurboWin {
public:
    // Creates the turbo win's timer at load; Begin starts the feature.
    void CreateTimers();
    void Begin();
    bool Running() const;
    explicit TurboWin(MainForm& m) : m_(m) {}

    void turbowin_Timer();

    // The offer texts of a win: the lower side (1) and the higher side (2).
    static std::string SideText(int side, double win);
    // The offer interval for a win.
    static int TargetInterval(double win);

    std::string turboText;           // the side last shown, and the text scrolled
    std::int16_t turboStrikes = 0;   // lower picks so far
    std::int16_t turboInterval = 0;  // the offer interval, kept while scrolling

    static constexpr int kScrollTicks = 10;
    static constexpr int kDesignInterval = 250;

private:
    MainForm& m_;
    Timer* turbowin_ = nullptr;
};

}  // namespace bj

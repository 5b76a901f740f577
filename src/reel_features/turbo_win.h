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
    // Ends the gamble where it stands, without a pay-out.
    void End();
    explicit TurboWin(MainForm& m) : m_(m) {}

    // The offer texts of a win: the lower side (1) and the higher side (2).
    static std::string SideText(int side, double win);
    // The offer interval for a win.
    static int TargetInterval(double win);

    // Lower picks so far.
    int Strikes() const { return turboStrikes_; }

    static constexpr int kScrollTicks = 10;
    static constexpr int kDesignInterval = 250;

private:
    void turbowin_Timer();

    MainForm& m_;
    Timer* turbowin_ = nullptr;
    std::string turboText_;           // the side last shown, and the text scrolled
    std::int16_t turboStrikes_ = 0;   // lower picks so far
    std::int16_t turboInterval_ = 0;  // the offer interval, kept while scrolling
};

}  // namespace bj

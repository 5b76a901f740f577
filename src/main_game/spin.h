#pragma once

namespace bj {

class MainForm;

// One game: the start button, the three spin timers, the random stops with their
// re-draw rules and the end of a paid spin.
class Spin {
public:
    explicit Spin(MainForm& m) : m_(m) {}

    void start_Click();
    void StartGame();
    void StartReelSpin();
    void reelspin1_Timer();
    void reelspin2_Timer();
    void reelspin3_Timer();
    void StopReel1();
    void StopReel2();
    void StopReel3();
    void EndOfSpin();

    // True while a sequence owns the reels or the meters, so that a start press
    // must change nothing.
    bool ReelsOrMetersBusy() const;
    // True from a start until its reels have landed, spin-in delay included:
    // holds and cancel must leave the reels alone.
    bool ReelsInPlay() const;

private:
    // Shared frame logic of the three spin timers; `reel` is the timer's own reel.
    void SpinTick(int reel);
    int DrawStop() const;

    MainForm& m_;
    // The running spin is a free spin-in: it takes no stake and its end is not
    // the end of a paid game.
    bool spinningIn_ = false;
};

}  // namespace bj

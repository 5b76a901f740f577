#pragma once

namespace bj {

class MainForm;
class Timer;

// One game: the start button, the three spin timers, the random stops with their
// re-draw rules and the end of a paid spin.
class Spin {
public:
    explicit Spin(MainForm& m) : m_(m) {}

    // Creates reelspin1..reelspin3, in that order.
    void CreateTimers();

    void start_Click();
    void StartGame();
    void StartReelSpin() { StartReel(1); }
    // Sets reel 1..3 turning; it stops by itself and hands on to the next reel.
    void StartReel(int reel);
    // True while reel 1..3 turns, and while any of the three does.
    bool ReelTurning(int reel) const;
    bool AnyReelTurning() const;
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
    // A new game took the lined-up win away before the reels turned.
    void ForgetSpinIn() { spinningIn_ = false; }

private:
    void reelspin1_Timer() { SpinTick(1); }
    void reelspin2_Timer() { SpinTick(2); }
    void reelspin3_Timer() { SpinTick(3); }
    // Shared frame logic of the three spin timers; `reel` is the timer's own reel.
    void SpinTick(int reel);
    int DrawStop() const;

    MainForm& m_;
    Timer* reelspin_[4] = {};  // reelspin_[1]..reelspin_[3]
    // The running spin is a free spin-in: it takes no stake and its end is not
    // the end of a paid game.
    bool spinningIn_ = false;
};

}  // namespace bj

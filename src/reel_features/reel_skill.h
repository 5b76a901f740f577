#pragma once

namespace bj {

class MainForm;
class Timer;

// Reel skill: reel 1 runs backwards until hold 1 stops it; reel 3 steps
// backwards until hold 3 stops it; a match makes reel 2 step on to the same
// symbol and the win check takes the line.
class ReelSkill {
public:
    // Creates the three reel-skill timers at load; Begin starts reel 1.
    void CreateTimers();
    void Begin();
    // True while the hold button under `reel` stops a turning reel (1 or 3).
    bool StopsReel(int reel) const;
    // Stops the turning reels where they stand, without a win check.
    void End();
    explicit ReelSkill(MainForm& m) : m_(m) {}

    // Hold 1 during stage 1 and hold 3 during stage 2.
    void StopReel1();
    void StopReel3();

private:
    void reelskill_Timer();
    void reelskill2_Timer();
    void reelskill3_Timer();

    // One stop back, 1 wrapping round to 16.
    static int StepBack(int stop) { return stop - 1 < 1 ? 16 : stop - 1; }

    MainForm& m_;
    Timer* reelskill_ = nullptr;
    Timer* reelskill2_ = nullptr;
    Timer* reelskill3_ = nullptr;
};

}  // namespace bj

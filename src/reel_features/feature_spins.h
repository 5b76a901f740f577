#pragma once
#include <cstdint>

namespace bj {

class MainForm;
class Timer;

// Win spins, win streak and bar spinner: spins of the three reels whose line is
// drawn before they move, then stopped reel by reel on that line.
class FeatureSpins {
public:
    explicit FeatureSpins(MainForm& m) : m_(m) {}

    // Creates spinreel1..spinreel3, in that order.
    void CreateTimers();

    void SetupWinSpins();
    void SetupWinStreak();
    void SetupBarSpinner();
    // True while a reel of a feature spin turns.
    bool Turning() const;
    // Stops a feature spin where it stands; its line is kept.
    void Stop();

    // The line of the current feature spin, 1..7 (0 before the first one); kept
    // from one spin to the next where a percentage band draws nothing.
    int Line() const { return featureSymbol_; }

    // The spin's frame at which a reel stops.
    static constexpr int kStopFrame = 9;

private:
    void spinreel1_Timer() { SpinTick(1); }
    void spinreel2_Timer() { SpinTick(2); }
    void spinreel3_Timer() { SpinTick(3); }
    void SpinTick(int reel);
    void StopReel(int reel);
    // Puts the symbol of the feature's line on a reel; false when the line is
    // not in the feature's table.
    bool ShowLineSymbol(int reel, bool bar_spinner_table);
    void StopWinSpinsReel3();
    void StopWinStreakReel3();
    void StopBarSpinnerReel3();
    void StopPickAWinReel3();
    void Draw(int n);

    MainForm& m_;
    Timer* spinreel_[4] = {};  // spinreel_[1]..spinreel_[3]
    std::int16_t featureSymbol_ = 0;
    // Whole pounds won so far in a run of win spins.
    std::int16_t winSpinTotal_ = 0;
};

}  // namespace bj

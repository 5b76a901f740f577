#pragma once
#include <string>

namespace bj {

class MainForm;
class Timer;

// The free spin-in that completes a lined-up pair.
class SpinIn {
public:
    explicit SpinIn(MainForm& m) : m_(m) {}

    // Creates start_spin_in at load.
    void CreateTimers();
    // The short wait of a pressed spin-in before its reels turn.
    void Begin();
    bool Waiting() const;
    // A new game during the wait: the lined-up win belonged to the old game, so
    // the reels stay where they are.
    void Cancel();
    void SpinInPair();
    // The landing of a spun-in reel (1..3) on its symbol's first stop.
    void SetReelToSymbol(int reel);

    // Two names pair when their last three characters are equal.
    static bool Pair(const std::string& a, const std::string& b);

    // The win check after the last landing.
    void FinishSpinIn();
    // A spin-in that completes no win ends like a losing game.
    void EndWithoutWin();

private:
    void start_spin_in_Timer();
    void GiveStartBack();

    MainForm& m_;
    Timer* start_spin_in_ = nullptr;
};

}  // namespace bj

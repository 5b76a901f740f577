#pragma once

namespace bj {

class FeatureForm;
class Timer;

// The running light that adds a shot: along the track boxes t1..t13, then down
// the shot ladder to the first empty box; at its end the jackpot repeater, the
// bonus, or play again.
class RunningLight {
public:
    explicit RunningLight(FeatureForm& f) : f_(f) {}

    // Creates the track's timer and the ladder's, in that order.
    void CreateTimers();
    // Sets the light running along the track.
    void Begin();

    static constexpr int kTrackEnd = 14;  // the tick that clears t13
    static constexpr int kLadderTop = 12;

private:
    void trailadd_Timer();
    void ladderadd_Timer();

    FeatureForm& f_;
    Timer* trailadd_ = nullptr;
    Timer* ladderadd_ = nullptr;
};

}  // namespace bj

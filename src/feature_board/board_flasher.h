#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;
class Timer;

// The button flasher that runs while the board waits for the player, and the
// two procedures that open and close the player's choices.
class BoardFlasher {
public:
    explicit BoardFlasher(FeatureForm& f) : f_(f) {}

    // Creates the flasher's timer at load, already running: a fresh board
    // waits for the player.
    void CreateTimers();
    // The board waits for the player again / a game takes the board over.
    void Start();
    void Stop();
    bool Running() const;

    void EnableBoardButtons();
    void DisableBoardButtons();

    std::int16_t flashPhase() const { return flashPhase_; }

private:
    void hitimer_Timer();

    void LitHalf();
    void DarkHalf();

    FeatureForm& f_;
    Timer* hitimer_ = nullptr;
    std::int16_t flashPhase_ = 0;
};

}  // namespace bj

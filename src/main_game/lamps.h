#pragma once
#include <cstdint>

namespace bj {

class MainForm;
class Timer;

// The always-running lamp flasher of the machine's picture buttons.
class Lamps {
public:
    explicit Lamps(MainForm& m) : m_(m) {}

    // Creates the lamp flasher, running from the start.
    void CreateTimers();
    // Sets the flasher going again (after a reset of the machine).
    void StartFlashing();
    // Quiets the flasher: the buttons keep the lamps they show.
    void StopFlashing();
    std::int16_t flashPhase() const { return flashPhase_; }

private:
    void butflash_Timer();

    // The hold buttons flash the reels that would make a pair.
    void FlashHolds(int phase);

    MainForm& m_;
    Timer* butflash_ = nullptr;
    std::int16_t flashPhase_ = 0;
};

}  // namespace bj

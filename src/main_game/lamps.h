#pragma once
#include <cstdint>

namespace bj {

class MainForm;

// The always-running lamp flasher of the machine's picture buttons.
class Lamps {
public:
    explicit Lamps(MainForm& m) : m_(m) {}

    void butflash_Timer();
    std::int16_t flashPhase() const { return flashPhase_; }

private:
    // The hold buttons flash the reels that would make a pair.
    void FlashHolds(int phase);

    MainForm& m_;
    std::int16_t flashPhase_ = 0;
};

}  // namespace bj

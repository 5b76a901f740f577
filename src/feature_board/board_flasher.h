#pragma once
#include <cstdint>

namespace bj {

class FeatureForm;

// The button flasher that runs while the board waits for the player, and the
// two procedures that open and close the player's choices.
class BoardFlasher {
public:
    explicit BoardFlasher(FeatureForm& f) : f_(f) {}

    void hitimer_Timer();
    void EnableBoardButtons();
    void DisableBoardButtons();

    std::int16_t flashPhase() const { return flashPhase_; }

private:
    void LitHalf();
    void DarkHalf();

    FeatureForm& f_;
    std::int16_t flashPhase_ = 0;
};

}  // namespace bj

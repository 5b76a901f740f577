#pragma once
#include <cstdint>

namespace bj {

class MainForm;

// Hold offers, the three hold buttons, the cancel button and the hold lamps.
class Holds {
public:
    explicit Holds(MainForm& m) : m_(m) {}

    void OfferHolds();
    void hold_Click(int reel);  // hold1_Click … hold3_Click
    void CheckHeldPair();
    void cancelbutton_Click();
    void ResetHolds();
    void DimCancelAndHolds();

    // The hidden six-press sequence (buttons 1..3) that starts a new game when
    // the credits are exactly 0.
    static constexpr int kSequence[6] = {3, 1, 1, 2, 1, 2};

private:
    void BadHold();
    void CountInSequence(int button);

    MainForm& m_;
    std::int16_t holdSequence_ = 0;
};

}  // namespace bj

#pragma once
#include "runtime/images.h"
#include "state/money.h"

namespace bj {

class FeatureForm;

// The eleven cash lamps along the bottom of the board.
class MoneyLadder {
public:
    explicit MoneyLadder(FeatureForm& f) : f_(f) {}

    static constexpr int kRungs = 11;
    // Rung values 1..11 (1.00 … 25.00).
    static Money Value(int rung);
    static const char* LampName(int rung);
    static ImageId Lit(int rung);
    static ImageId Unlit(int rung);
    // The rung whose value equals the amount exactly; 0 for none.
    static int RungOf(Money amount);

    void DimMoneyLadder();
    void LightMoneyLadder();
    void DisableMoneyRung();
    void ShowLoadedAmount();
    void LightLadderForWin();
    void PayLadderValue();

private:
    FeatureForm& f_;
};

}  // namespace bj

#pragma once

#include "state/money.h"

namespace bj {

class MainForm;

// The machine's accounting: the stake split of a paid game, money in, the
// payout percentage, and the two resets.
class Accounting {
public:
    explicit Accounting(MainForm& m) : m_(m) {}

    // Money paid out as a percentage of money taken in; money_in must not be 0.
    static float PayoutPercent(Money money_out, Money money_in);

    // Takes 25p from the credits and books it into the funds and the hopper.
    void StakeSplit();
    void CountStake();
    void UpdatePercentage();
    void NewGame();
    void ResetRound();

private:
    MainForm& m_;
};

}  // namespace bj

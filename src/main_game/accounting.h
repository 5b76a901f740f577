#pragma once

#include "state/money.h"

namespace bj {

class MainForm;
struct General;

// The machine's accounting: the stake split of a paid game, money in, the
// payout percentage, and the two resets.
class Accounting {
public:
    explicit Accounting(MainForm& m) : m_(m) {}

    // Takes 25p from the credits and books it into the funds and the hopper.
    void StakeSplit();
    void CountStake();
    void UpdatePercentage();
    void NewGame();
    void ResetRound();

    // payoutPercent := moneyOut / moneyIn x 100 while moneyIn is above 0 and the
    // quotient fits a 32-bit float; otherwise it keeps its value (only a damaged
    // file's totals can get there).
    static void RecomputePercentage(General& g);

private:
    MainForm& m_;
};

}  // namespace bj

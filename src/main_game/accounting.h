#pragma once

namespace bj {

class MainForm;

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

private:
    MainForm& m_;
};

}  // namespace bj

#include "main_game/accounting.h"

#include "main_game/main_form.h"

namespace bj {

float Accounting::PayoutPercent(Money money_out, Money money_in) {
    return static_cast<float>(static_cast<double>(money_out) / static_cast<double>(money_in) *
                              100.0);
}

void Accounting::StakeSplit() {
    General& g = m_.g();
    g.credits = Sub(g.credits, 0.25);
    m_.meters.ShowMeters();
    g.reserveFund = Add(g.reserveFund, 0.04);
    g.winFund = Add(g.winFund, 0.16);
    g.retainedShare = Add(g.retainedShare, 0.05);
    if (g.hopperFloat < 125)
        g.hopperFloat = Add(g.hopperFloat, 0.25);
    else
        g.cashBox = Add(g.cashBox, 0.25);
}

void Accounting::CountStake() {
    General& g = m_.g();
    g.moneyIn = Add(g.moneyIn, 0.25);
    g.payoutPercent = PayoutPercent(g.moneyOut, g.moneyIn);
}

void Accounting::UpdatePercentage() {
    General& g = m_.g();
    if (g.moneyIn > 0 && g.moneyOut > 0) g.payoutPercent = PayoutPercent(g.moneyOut, g.moneyIn);
}

void Accounting::NewGame() {
    General& g = m_.g();
    // A transfer still on its way would carry the old bank into the new game.
    m_.payout.EndTransfer();
    g.bank = 0;
    g.winAmount = 0;
    g.credits = 10.00f;
    m_.spinInReady = "false";
    m_.meters.ShowMeters();
    m_.holds.DimCancelAndHolds();
    m_.nudges.ClearNudgeLamps();
    m_.butflash->SetEnabled(true);
    g.nudges = 0;
    m_.heldReel1 = m_.heldReel2 = m_.heldReel3 = "no";
    m_.holds.OfferHolds();
    m_.start->SetEnabled(true);
}

void Accounting::ResetRound() {
    General& g = m_.g();
    g.winAmount = 0;
    m_.nudgeDisplayOff = "no";
    g.awardKind.clear();
    m_.holdsOffered = "no";
    m_.streakTotal = 0;
}

}  // namespace bj

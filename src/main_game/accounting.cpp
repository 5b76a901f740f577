#include "main_game/accounting.h"

#include <cmath>
#include <limits>

#include "main_game/main_form.h"

namespace bj {

void Accounting::RecomputePercentage(General& g) {
    if (!(g.moneyIn > 0)) return;
    const double p = static_cast<double>(g.moneyOut) / static_cast<double>(g.moneyIn) * 100.0;
    if (std::isfinite(p) && std::fabs(p) <= std::numeric_limits<float>::max())
        g.payoutPercent = static_cast<float>(p);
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
    // moneyIn is above 0 now unless a damaged file held a negative total.
    RecomputePercentage(g);
}

void Accounting::UpdatePercentage() {
    General& g = m_.g();
    if (g.moneyOut > 0) RecomputePercentage(g);
}

void Accounting::NewGame() {
    General& g = m_.g();
    // A transfer still on its way would carry the old bank into the new game.
    m_.payout.EndTransfer();
    // A spin-in still waiting to turn would land at random in the new game
    // and pay whatever it happened to line up.
    m_.spinIn.Cancel();
    g.bank = 0;
    g.winAmount = 0;
    g.credits = 10.00f;
    m_.spinInReady = "false";
    m_.meters.ShowMeters();
    m_.holds.DimCancelAndHolds();
    m_.nudges.ClearNudgeLamps();
    m_.lamps.StartFlashing();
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

/*
 * Moves money between the meters on two timers. InsertCoin starts banktocredits, which carries a
 * pound from the bank to the credits in four 25p ticks. BeginWinToBank starts wintobank, whose
 * ticks flash the win, pay it into the bank 20p at a time through PayStep, then flash the meters
 * and give back the start button. payStep_ and payEndStep_ count those ticks, EndWinToBank resets
 * both, and PayRestAtOnce pays the remainder without the timer.
 */
#include "main_game/payout.h"

#include "main_game/main_form.h"
#include "runtime/sound_pacing.h"

namespace bj {

void Payout::CreateTimers() {
    // wintobank is a Sequence timer, so a running pay-out makes Spin::ReelsOrMetersBusy true and
    // blocks a new game; the Ambient transfer does not.
    banktocredits_ = &m_.AddTimer("banktocredits", pacing::kTransferMs, TimerRole::Ambient,
                                  [this] { banktocredits_Timer(); });
    wintobank_ = &m_.AddTimer("wintobank", pacing::kPayOutMs, TimerRole::Sequence,
                              [this] { wintobank_Timer(); });
}

bool Payout::TransferRunning() const {
    return banktocredits_->enabled();
}

void Payout::BeginWinToBank() {
    wintobank_->SetEnabled(true);
}

bool Payout::PayingWin() const {
    return wintobank_->enabled();
}

void Payout::EndWinToBank() {
    wintobank_->SetEnabled(false);
    payStep_ = 1;
    payEndStep_ = 0;
}

void Payout::InsertCoin() {
    General& g = m_.g();
    // Once the player has left the game no pound comes back to the credits.
    if (g.exiting == 1) return;
    if (g.bank >= 0.90f) {
        m_.transfer->SetEnabled(false);
        banktocredits_->SetEnabled(true);
        m_.start->SetEnabled(true);
    } else if (g.credits == 0) {
        m_.host().MessageBox("You have no credits to insert!  Start a new game!", "Bramblejack",
                             MsgButtons::Ok, MsgIcon::Exclamation);
    } else if (g.credits > 0) {
        m_.host().MessageBox("You have no credits to insert!  Continue your game!", "Bramblejack",
                             MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

void Payout::banktocredits_Timer() {
    General& g = m_.g();
    transferStep_ = static_cast<std::int16_t>(transferStep_ + 1);
    if (transferStep_ >= 1 && transferStep_ <= 4) {
        // Always a whole pound in four quarters: a transfer may start from
        // 0.90, so the bank can end up to 0.10 below 0, the machine's gift.
        m_.PlaySound(SoundId::kWin2Bank);
        g.bank = Sub(g.bank, 0.25);
        g.credits = Add(g.credits, 0.25);
        m_.meters.ShowMeters();
    } else if (transferStep_ == 5) {
        banktocredits_->SetEnabled(false);
        transferStep_ = 0;
        m_.transfer->SetEnabled(true);
    }
}

// A transfer stopped here keeps the quarters already moved: after two ticks 0.50 has gone across
// and the rest stays in the bank.
void Payout::EndTransfer() {
    if (!banktocredits_->enabled()) return;
    banktocredits_->SetEnabled(false);
    transferStep_ = 0;
    m_.transfer->SetEnabled(true);
}

void Payout::PayRestAtOnce() {
    if (!wintobank_->enabled()) return;
    General& g = m_.g();
    // A payStep_ of 1 or less means PayingTick has not yet recorded lastWin for this pay-out, so
    // it is taken here from the full win.
    if (payStep_ <= 1) g.lastWin = g.winAmount;
    // Bounded: a win can never need more than a few hundred steps.
    for (int step = 0; step < 100000 && g.winAmount > 0.15f; ++step) PayStep(false);
    EndWinToBank();
    m_.meters.ShowMeters();
}

void Payout::PayStep(bool with_sound) {
    General& g = m_.g();
    if (with_sound) m_.PlaySound(SoundId::kWin2Bank);
    g.winAmount = Sub(g.winAmount, 0.20);
    g.bank = Add(g.bank, 0.20);
    g.hopperFloat = Sub(g.hopperFloat, 0.20);
    g.moneyOut = Add(g.moneyOut, 0.20);
    // The 20p comes out of winFund while that is positive, else out of reserveFund while that is
    // positive, else winFund goes below zero; with winFund 0 and reserveFund 0.50, reserveFund
    // drops to 0.30.
    if (g.winFund > 0)
        g.winFund = Sub(g.winFund, 0.20);
    else if (g.reserveFund > 0)
        g.reserveFund = Sub(g.reserveFund, 0.20);
    else
        g.winFund = Sub(g.winFund, 0.20);
    m_.meters.ShowMetersWithWin();
    Accounting::RecomputePercentage(g);
}

void Payout::wintobank_Timer() {
    General& g = m_.g();
    const std::string win_text = "          " + Fixed(g.winAmount);
    m_.displayline->SetText(win_text);
    // Uses the same 0.15 test as PayRestAtOnce: a 1.00 win pays five 20p steps, then the ticks
    // move on to PaidTick.
    if (g.winAmount > 0.15f) {
        PayingTick(win_text);
        return;
    }
    PaidTick();
}

void Payout::PayingTick(const std::string& win_text) {
    General& g = m_.g();
    // Ticks 1 to 9 record and sound the win and flash it four times; from tick 10 the step stays
    // at 10, so every later tick pays 20p. Before the first EndWinToBank the step is 0, which only
    // advances to 1.
    switch (payStep_) {
        case 1:
            g.lastWin = g.winAmount;
            m_.PlaySound(SoundId::kWin);
            break;
        case 2:
        case 4:
        case 6:
        case 8:
            m_.displayline->SetText(win_text);
            break;
        case 3:
        case 5:
        case 7:
        case 9:
            m_.displayline->SetText("");
            break;
        case 10:
            PayStep();
            break;
        default:
            break;
    }
    if (payStep_ < 10) payStep_ = static_cast<std::int16_t>(payStep_ + 1);
    m_.accounting.UpdatePercentage();
}

void Payout::PaidTick() {
    General& g = m_.g();
    payEndStep_ = static_cast<std::int16_t>(payEndStep_ + 1);
    switch (payEndStep_) {
        case 1:
            m_.PlaySound(SoundId::kWinner);
            break;
        case 2:
        case 4:
        case 6:
        case 8:
            m_.displayline->SetText("");
            break;
        case 3:
        case 5:
        case 7:
        case 9:
            m_.meters.ShowMeters();
            break;
        // The last tick closes the pay-out and resets both steps; a jackpot or win streak goes on
        // to the repeat chance, which takes the start button back.
        case 10:
            EndWinToBank();
            m_.meters.ShowMeters();
            if (g.credits > 0.10f) m_.start->SetEnabled(true);
            m_.reels.DrawAll();
            if (g.awardKind == "jackpot" || g.awardKind == "winstreak") {
                m_.repeatChance.Begin();
                m_.start->SetEnabled(false);
            }
            break;
        default:
            break;
    }
}

}  // namespace bj

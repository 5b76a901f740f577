#include "feature_board/cash_shots.h"

#include <string>

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {

void CashShots::CreateTimers() {
    cashshot_timer_ = &f_.AddTimer("cashshot_timer", 100, TimerRole::Sequence,
                                   [this] { cashshot_timer_Timer(); });
    cashshot_buttons_ = &f_.AddTimer("cashshot_buttons", 130, TimerRole::Sequence,
                                     [this] { cashshot_buttons_Timer(); });
}

void CashShots::shotbox_Click() {
    if (f_.GameRunning()) return;
    f_.flasher.DisableBoardButtons();
    f_.flasher.Stop();
    f_.PlaySound(SoundId::kWinner);
    f_.g().awardKind = "cashshots";
    f_.stopfeature->SetEnabled(false);
    f_.shotbox->SetEnabled(false);
    f_.ladder.DimMoneyLadder();
    f_.collect->SetEnabled(false);
    // A prize taken while the cash shots run would start a second game on the
    // board's shared counters: the prize buttons close as well.
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    f_.numberReels.WithdrawStep();
    f_.cashShotState = "stop";
    f_.intros.Begin(BoardIntro::CashShots);
}

void CashShots::StartRun() {
    f_.g().awardKind = "cashshots";
    f_.introTick = 0;
    f_.cashShotState = "start";
    f_.displayline->SetText("     YOU HAVE " + std::to_string(f_.cashShots) + " SHOTS");
    rungsInPlay_ = static_cast<std::int16_t>(f_.cashShots > 9 ? 11 : f_.cashShots + 2);
    f_.stopfeature->SetEnabled(true);
    f_.intros.Stop(BoardIntro::CashShots);
    f_.PlaySound(SoundId::kFastCash);
    cashshot_timer_->SetEnabled(true);
    cashshot_buttons_->SetEnabled(true);
}

void CashShots::cashshot_timer_Timer() {
    if (cashShotFlashPhase_ == 1 || cashShotFlashPhase_ == 2) {
        const bool odd_lit = cashShotFlashPhase_ == 1;
        f_.displayline->SetText(
            odd_lit ? "  YOU HAVE " + std::to_string(f_.cashShots) + " SHOTS LEFT" : "");
        for (int r = 1; r <= MoneyLadder::kRungs; ++r) {
            if (!f_.money[r]->enabled()) continue;
            const bool lit = (r % 2 == 1) == odd_lit;
            f_.money[r]->Show(lit ? MoneyLadder::Lit(r) : MoneyLadder::Unlit(r));
        }
    }
    cashShotFlashPhase_ = static_cast<std::int16_t>(cashShotFlashPhase_ + 1);
    if (cashShotFlashPhase_ >= 3) cashShotFlashPhase_ = 1;
}

void CashShots::cashshot_buttons_Timer() {
    if (cashShotButtonsPhase_ == 1) {
        f_.stopfeature->Show(img::kFStopDark);
        f_.collect->Show(img::kFCollectDark);
    } else if (cashShotButtonsPhase_ == 2) {
        f_.stopfeature->Show(img::kFStopLight);
        if (f_.collect->enabled()) f_.collect->Show(img::kFCollectLight);
    }
    cashShotButtonsPhase_ = static_cast<std::int16_t>(cashShotButtonsPhase_ + 1);
    if (cashShotButtonsPhase_ >= 3) cashShotButtonsPhase_ = 1;
}

void CashShots::PickCashShotAmount() {
    Host& host = f_.host();
    const int range = rungsInPlay_ >= 1 && rungsInPlay_ <= MoneyLadder::kRungs
                          ? rungsInPlay_
                          : MoneyLadder::kRungs;
    // Shots saved over several visits can outnumber the rungs: once every rung
    // in play has been refused, they all come back into play.
    bool any_left = false;
    for (int r = 1; r <= range; ++r) any_left = any_left || f_.money[r]->enabled();
    if (!any_left)
        for (int r = 1; r <= range; ++r) f_.money[r]->SetEnabled(true);
    do {
        f_.pickedRung = static_cast<std::int16_t>(host.Random(range));
    } while (!f_.money[f_.pickedRung]->enabled());
    f_.money[f_.pickedRung]->Show(MoneyLadder::Lit(f_.pickedRung));
    f_.g().winAmount = MoneyLadder::Value(f_.pickedRung);
}

void CashShots::ShowShotCount() {
    f_.shotdisplay->SetText("0" + std::to_string(f_.cashShots));
}

void CashShots::Stop() {
    if (f_.cashShotState == "stop")
        TryAgain();
    else
        Pick();
}

void CashShots::Pick() {
    f_.cashShotState = "stop";
    cashshot_timer_->SetEnabled(false);
    f_.collect->SetEnabled(true);
    f_.cashShots = static_cast<std::int16_t>(f_.cashShots - 1);
    ShowShotCount();
    f_.ladder.DimMoneyLadder();
    PickCashShotAmount();
    f_.displayline->SetText("  TAKE " + Fixed(f_.g().winAmount) + " OR TRY AGAIN");
    EndTest();
}

void CashShots::TryAgain() {
    f_.cashShotState = "start";
    f_.ladder.DimMoneyLadder();
    cashshot_timer_->SetEnabled(true);
    f_.PlaySound(SoundId::kFastCash);
    f_.displayline->SetText("   YOU HAVE " + std::to_string(f_.cashShots) + " SHOTS LEFT");
    f_.collect->SetEnabled(false);
    f_.ladder.DisableMoneyRung();
    EndTest();
}

void CashShots::EndTest() {
    General& g = f_.g();
    // No shots left (none, or fewer after a run cut across by another) ends the
    // run: a count below 0 would never come back to 0.
    if (f_.cashShots > 0) {
        f_.stopfeature->SetEnabled(true);
        return;
    }
    if (g.winAmount == 25.00f) {
        f_.exit.StartJackpotRepeater();
        return;
    }
    cashshot_buttons_->SetEnabled(false);
    f_.cashShotState.clear();
    f_.stopfeature->SetEnabled(false);
    f_.collect->SetEnabled(false);
    f_.displayline->SetText("    YOU HAVE WON " + Fixed(g.winAmount));
    f_.exit.Begin();
}

void CashShots::collect_Click() {
    General& g = f_.g();
    // COLLECT belongs to the waiting board and to the cash shots' offers; while
    // any other game, show or spin runs it takes nothing (a hi/lo spin that
    // then lost would take the collected win with it).
    if (f_.GameRunning({cashshot_timer_, cashshot_buttons_})) return;
    f_.PlaySound(SoundId::kSelect);
    f_.stopfeature->SetEnabled(false);
    f_.collect->SetEnabled(false);
    f_.flasher.DisableBoardButtons();
    // Taking the win also closes the prize buttons, so that none can start a
    // second game while the exit runs.
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    if (g.awardKind == "cashshots") {
        g.awardKind = "cash";
        cashshot_timer_->SetEnabled(false);
        cashshot_buttons_->SetEnabled(false);
        f_.cashShotState.clear();
        if (g.winAmount == 25.00f)
            f_.exit.StartJackpotRepeater();
        else
            f_.exit.Begin();
        return;
    }
    f_.flasher.Stop();
    f_.exit.Begin();
}

}  // namespace bj

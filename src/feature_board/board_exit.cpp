/*
 * Runs the end of the feature board with three sequence timers. exittimer flashes the win or
 * LOSER, then hands control back to the main window. When the win has stray pence, it first passes
 * to bonus_win, which rounds the win up and turns exittimer back on. jackpottimer plays the
 * jackpot repeater show instead. exitTick_ is shared by the exit and jackpot sequences and is
 * reset to 1 when either one unloads the form.
 */
#include "feature_board/board_exit.h"

#include <cstdlib>
#include <string>

#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {

void BoardExit::CreateTimers() {
    // The jackpot show ticks every 100 ms; the other two timers follow the pacing constants.
    jackpottimer_ =
        &f_.AddTimer("jackpottimer", 100, TimerRole::Sequence, [this] { jackpottimer_Timer(); });
    exittimer_ = &f_.AddTimer("exittimer", pacing::kExitMs, TimerRole::Sequence,
                              [this] { exittimer_Timer(); });
    bonus_win_ = &f_.AddTimer("bonus_win", pacing::kRoundUpMs, TimerRole::Sequence,
                              [this] { bonus_win_Timer(); });
}

void BoardExit::Begin() {
    // Only the exit sequence starts here; the jackpot show starts through StartJackpotRepeater.
    exittimer_->SetEnabled(true);
}
void BoardExit::StartJackpotRepeater() {
    General& g = f_.g();
    f_.flasher.DisableBoardButtons();
    f_.flasher.Stop();
    // No prize button may start a second game during the show.
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    f_.hi[1]->Show(img::kHiDark);
    f_.lo[1]->Show(img::kLoDark);
    // The jackpot pays a fixed 25.00 and is marked with the award kind "jackpot".
    g.winAmount = 25.00f;
    g.awardKind = "jackpot";
    f_.displayline->SetText("   * JACKPOT REPEATER *");
    f_.trails.DarkenRedTrail();
    f_.trails.DarkenBlueTrail();
    f_.trails.DarkenGreenTrail();
    f_.PlaySound(SoundId::kJackpot);
    jackpottimer_->SetEnabled(true);
}

// Pattern A lights the odd track boxes, the even shot boxes, the HI/LO
// buttons, the trails, the bonus lamps and the money ladder; pattern B is its
// opposite. Only images and colours change.
void BoardExit::Pattern(bool a) {
    for (int k = 1; k <= 13; ++k)
        f_.track[k]->SetBackColour((k % 2 == 1) == a ? FeatureForm::kRed : kWindowColour);
    for (int k = 1; k <= 12; ++k)
        f_.shot[k]->SetBackColour((k % 2 == 0) == a ? FeatureForm::kRed : kWindowColour);
    for (int i = 1; i <= 3; ++i) {
        f_.hi[i]->Show(a ? img::kHiLight : img::kHiDark);
        f_.lo[i]->Show(a ? img::kLoLight : img::kLoDark);
    }
    f_.stopfeature->Show(a ? img::kFStopDark : img::kFStopLight);
    f_.shoot->Show(a ? img::kShootDark : img::kShootLight);
    f_.stepbutton->Show(a ? img::kStepDark : img::kStepLight);
    f_.collect->Show(a ? img::kFCollectDark : img::kFCollectLight);
    f_.shotbox->Show(a ? img::kShotsDark : img::kShotsLight);
    if (a) {
        f_.trails.LightRedTrail();
        f_.trails.LightGreenTrail();
        f_.trails.LightBlueTrail();
        f_.trails.LightBonusLamps();
        f_.ladder.LightMoneyLadder();
    } else {
        f_.trails.DarkenRedTrail();
        f_.trails.DarkenGreenTrail();
        f_.trails.DarkenBlueTrail();
        f_.trails.DimBonusLamps();
        f_.ladder.DimMoneyLadder();
    }
}

void BoardExit::jackpottimer_Timer() {
    // The phase cycles from 1 to 4, with A on phase 1 and B on phase 3. Each pattern therefore
    // holds for two 100 ms ticks.
    if (jackpotPhase_ == 1) Pattern(true);
    if (jackpotPhase_ == 3) Pattern(false);
    jackpotPhase_ = static_cast<std::int16_t>(jackpotPhase_ + 1);
    if (jackpotPhase_ >= 5 || jackpotPhase_ < 1) jackpotPhase_ = 1;

    // A counter left out of range by a show that was cut short starts again.
    if (exitTick_ < 0 || exitTick_ > kJackpotTicks) exitTick_ = 0;
    const int tick = exitTick_;
    if (tick >= 1 && tick <= 71) {
        // The number of leading spaces repeats every 14 ticks: tick 1 gives 3 spaces, tick 12
        // gives 0 and tick 15 gives 3 again, so the text sways.
        static const int kSpaces[14] = {3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2};
        f_.displayline->SetText(
            std::string(static_cast<std::size_t>(kSpaces[(tick - 1) % 14]), ' ') +
            "* JACKPOT REPEATER *");
    } else if (tick >= 72 && tick <= 109) {
        // Between ticks 72 and 109 the text colour alternates, dim on even ticks. Ticks outside
        // the listed ranges only count.
        f_.displayline->SetLitColour(tick % 2 == 0 ? FeatureForm::kDim : FeatureForm::kBright);
    } else if (tick == kJackpotTicks) {
        // The jackpot is handed to the main window to be banked, and exitTick_ is left at 1 for
        // the next show.
        f_.main().payout.BeginWinToBank();
        exitTick_ = 1;
        f_.Unload();
        return;
    }
    exitTick_ = static_cast<std::int16_t>(exitTick_ + 1);
}

void BoardExit::AddRoundUp(int pence) {
    if (pence % 5 == 0) {
        // A multiple of 5 climbs 5p at a time up to the pound: 85 pence gives three steps, which
        // is 0.15.
        for (int p = pence; p < 100; p += 5) roundUpBonus_ = Add(roundUpBonus_, 0.05);
    } else {
        // Pence the 5p steps can never reach: up to the next pound in one step.
        roundUpBonus_ = Add(roundUpBonus_, (100 - pence) / 100.0);
    }
}

void BoardExit::exittimer_Timer() {
    General& g = f_.g();
    const std::string fixed = Fixed(g.winAmount);
    // The last two characters of the fixed-point text are the pence, so "12.40" gives 40.
    const int pence = std::atoi(fixed.substr(fixed.size() - 2).c_str());
    // A win of 0 or below gets no round-up: the flash says LOSER.
    if (pence != 0 && g.winAmount > 0) {
        // The win is rounded up first. After bonus_win adds the round-up the pence are 0, so the
        // flash runs when this timer comes back on. For example, 12.40 plus 0.60 gives 13.00.
        exittimer_->SetEnabled(false);
        exitTick_ = 1;
        AddRoundUp(pence);
        bonus_win_->SetEnabled(true);
        return;
    }
    if (exitTick_ < 0 || exitTick_ > kExitSteps) exitTick_ = 0;
    const int step = exitTick_;
    // Odd steps from 1 to 13 blank the line and even steps from 2 to 14 show it, which makes seven
    // flashes.
    if (step >= 1 && step <= 13 && step % 2 == 1) {
        f_.displayline->SetText("");
    } else if (step >= 2 && step <= 14 && step % 2 == 0) {
        f_.displayline->SetText(g.winAmount > 0 ? "     YOU HAVE WON " + Fixed(g.winAmount)
                                                : "      * L O S E R *");
    } else if (step == kExitSteps) {
        MainForm& m = f_.main();
        // A small win or none re-enables the main Start button; a larger win starts banking
        // instead.
        if (g.winAmount <= 0.10f)
            m.start->SetEnabled(true);
        else
            m.payout.BeginWinToBank();
        exitTick_ = 1;
        f_.Unload();
        return;
    }
    exitTick_ = static_cast<std::int16_t>(exitTick_ + 1);
}

void BoardExit::bonus_win_Timer() {
    General& g = f_.g();
    // Step 1 shows the win. Multiples of kRoundUpSoundSteps show the bonus, the amount and the
    // sum, each with a sound.
    if (bonusWinStep_ < 0 || bonusWinStep_ > kBonusSteps) bonusWinStep_ = 0;
    const Money x = g.winAmount;
    const Money b = roundUpBonus_;
    switch (bonusWinStep_) {
        case 1:
            f_.displayline->SetText("    YOU HAVE WON " + Fixed(x));
            break;
        case pacing::kRoundUpSoundSteps:
            f_.displayline->SetText("      * BONUS WIN *");
            f_.PlaySound(SoundId::kBonusWin);
            break;
        case 2 * pacing::kRoundUpSoundSteps:
            f_.displayline->SetText("         * " + Fixed(b) + " *");
            f_.PlaySound(SoundId::kWin);
            break;
        case 3 * pacing::kRoundUpSoundSteps:
            f_.PlaySound(SoundId::kWin);
            f_.displayline->SetText("    " + Fixed(x) + " + " + Fixed(b) + " IS " +
                                    Fixed(static_cast<double>(x) + static_cast<double>(b)));
            break;
        case kBonusSteps:
            // The bonus is added into the win and reset, and exittimer takes over again with the
            // pence now at 0.
            g.winAmount = Add(x, b);
            roundUpBonus_ = 0;
            bonusWinStep_ = 1;
            exittimer_->SetEnabled(true);
            bonus_win_->SetEnabled(false);
            return;
        default:
            break;
    }
    bonusWinStep_ = static_cast<std::int16_t>(bonusWinStep_ + 1);
}

}  // namespace bj

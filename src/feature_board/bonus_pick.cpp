/*
 * Runs the bonus: a lamp-column show, a draw among seven outcomes made by STOP, and the colour
 * match that one outcome starts. StartBonus enables the show, which flashes for sixteen steps and
 * then waits, alternating the lamps with STOP lit. Pick ends the show and resets its step, so the
 * next show plays in full. The colour match cycles RED, BLUE and GREEN until ColourMatchStop hands
 * the board back to the flasher.
 */
#include "feature_board/bonus_pick.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {

// Both timers start idle; StartBonus and StartColourMatch enable them.
void BonusPick::CreateTimers() {
    bonus_timer_ = &f_.AddTimer("bonus_timer", pacing::kBonusPickMs, TimerRole::Sequence,
                                [this] { bonus_timer_Timer(); });
    colourmatch_ =
        &f_.AddTimer("colourmatch", 300, TimerRole::Sequence, [this] { colourmatch_Timer(); });
}

bool BonusPick::ShowWaiting() const {
    return bonus_timer_->enabled();
}

void BonusPick::StartColourMatch() {
    colourMatchStep_ = 1;
    colourmatch_->SetEnabled(true);
}

bool BonusPick::ColourMatchRunning() const {
    return colourmatch_->enabled();
}
void BonusPick::StartBonus() {
    f_.displayline->SetText("      *  B O N U S  *");
    f_.PlaySound(SoundId::kBonus);
    bonus_timer_->SetEnabled(true);
}

void BonusPick::bonus_timer_Timer() {
    const int step = bonusStep_;
    // Steps 1 to 16 make eight flashes: odd steps dim the display line and light the lamps, and
    // even steps do the reverse.
    if (step >= 1 && step <= 16) {
        const bool odd = step % 2 == 1;
        f_.displayline->SetLitColour(odd ? FeatureForm::kDim : FeatureForm::kBright);
        if (odd)
            f_.trails.LightBonusLamps();
        else
            f_.trails.DimBonusLamps();
    } else if (step == 17 || step == 18) {
        // The waiting alternation: odd lamps against even lamps, STOP blinking.
        const bool first = step == 17;
        f_.PlaySound(SoundId::kPick);
        if (first) f_.stopfeature->SetEnabled(true);
        f_.stopfeature->Show(first ? img::kFStopLight : img::kFStopDark);
        for (int k = 1; k <= 7; ++k) {
            // Step 17 lights lamps 1, 3, 5 and 7; step 18 lights 2, 4 and 6.
            const bool lit = (k % 2 == 1) == first;
            f_.bonus[k]->Show(img::BonusLamp(k, lit));
        }
    }
    bonusStep_ = static_cast<std::int16_t>(bonusStep_ + 1);
    // After step 18 the show loops on 17 and 18 until Pick stops the timer.
    if (bonusStep_ >= 19) bonusStep_ = 17;
}

void BonusPick::LightBonusLamp() {
    if (bonusPick_ < 1 || bonusPick_ > 7) return;
    f_.bonus[bonusPick_]->Show(img::BonusLamp(bonusPick_, true));
}

void BonusPick::Pick() {
    General& g = f_.g();
    Host& host = f_.host();
    bonus_timer_->SetEnabled(false);
    bonusStep_ = 0;
    f_.trails.DimBonusLamps();
    f_.stopfeature->SetEnabled(false);
    f_.stopfeature->Show(img::kFStopDark);
    // Above ladder level 8 the draw uses 3 in place of 7. The switch maps 1, 4 and 7 to STEP, 3
    // and 5 to ADD SHOTS, 6 to COLOUR MATCH and 2 to the loser. Any other value starts nothing.
    bonusPick_ = static_cast<std::int16_t>(host.Random(7));
    if (f_.ladderLevel > 8) bonusPick_ = static_cast<std::int16_t>(host.Random(3));
    LightBonusLamp();
    f_.displayline->SetLitColour(FeatureForm::kBright);
    switch (bonusPick_) {
        case 1:
        case 4:
        case 7:
            f_.displayline->SetText("         * STEP *");
            f_.intros.Begin(BoardIntro::Step);
            break;
        case 3:
        case 5:
            f_.displayline->SetText("       * ADD SHOTS *");
            f_.intros.Begin(BoardIntro::AddShots);
            break;
        case 6:
            f_.displayline->SetText("     * COLOUR MATCH *");
            f_.intros.Begin(BoardIntro::ColourMatch);
            break;
        // The loser zeroes the win before the exit begins, so the visit pays nothing.
        case 2:
            f_.flasher.Stop();
            f_.ladderLevel = 10;
            f_.numberReels.PlayGameOverSound();
            f_.displayline->SetText("      * L O S E R *");
            g.winAmount = 0;
            f_.exit.Begin();
            break;
        default:
            break;
    }
}

void BonusPick::colourmatch_Timer() {
    // STOP blinks on odd steps. Steps 1, 3 and 5 pick shade step/2 (step 3 gives index 1, BLUE),
    // so each colour holds for two 300 ms ticks.
    const int step = colourMatchStep_;
    f_.stopfeature->Show(step % 2 == 1 ? img::kFStopLight : img::kFStopDark);
    struct Shade {
        Colour code;
        const char* name;
    };
    static const Shade kShades[3] = {
        {FeatureForm::kRed, "RED"}, {FeatureForm::kBlue, "BLUE"}, {FeatureForm::kGreen, "GREEN"}};
    if (step == 1 || step == 3 || step == 5) {
        const Shade& s = kShades[step / 2];
        f_.colourCode = s.code;
        f_.colourName = s.name;
        f_.PlaySound(SoundId::kSelect);
    }
    // Each tick repaints the shots numbered up to ladderLevel in the current colour.
    for (int k = 1; k <= 11; ++k)
        if (f_.ladderLevel >= k) f_.shot[k]->SetBackColour(static_cast<Colour>(f_.colourCode));
    colourMatchStep_ = static_cast<std::int16_t>(colourMatchStep_ + 1);
    if (colourMatchStep_ >= 7) colourMatchStep_ = 1;
}

void BonusPick::ColourMatchStop() {
    f_.stopfeature->SetEnabled(false);
    colourmatch_->SetEnabled(false);
    f_.flasher.EnableBoardButtons();
    f_.flasher.Start();
    f_.PlaySound(SoundId::kHiLo);
    // Only the colour showing at the stop gets 7 picks; the other counts are unchanged.
    if (f_.colourName == "RED") f_.redPicks = 7;
    if (f_.colourName == "BLUE") f_.bluePicks = 7;
    if (f_.colourName == "GREEN") f_.greenPicks = 7;
}

}  // namespace bj

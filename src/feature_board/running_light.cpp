/*
 * Moves a light of the colour in colourCode one box per tick along track boxes 1..13, then down
 * the shot ladder to the box just above the shots held. Both timers keep the light's position in
 * f_.chaseStep, and only the track timer's kTrackEnd tick hands over to the ladder timer. At the
 * stop the ladder gains a shot, and the code then picks the jackpot repeater, the bonus or a new
 * turn of the board.
 */
#include "feature_board/running_light.h"

#include "feature_board/feature_form.h"

namespace bj {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

}  // namespace

void RunningLight::CreateTimers() {
    trailadd_ = &f_.AddTimer("trailadd", 50, TimerRole::Sequence, [this] { trailadd_Timer(); });
    ladderadd_ = &f_.AddTimer("ladderadd", 50, TimerRole::Sequence, [this] { ladderadd_Timer(); });
}

void RunningLight::Begin() {
    trailadd_->SetEnabled(true);
}

void RunningLight::trailadd_Timer() {
    // A position left beyond the track starts again.
    if (f_.chaseStep < 0 || f_.chaseStep > kTrackEnd) f_.chaseStep = 0;
    const int k = f_.chaseStep;
    const Colour light = static_cast<Colour>(f_.colourCode);
    // Step 0 matches no branch and only advances, so the first tick after a restart shows nothing.
    if (k == 1) {
        f_.track[1]->SetBackColour(light);
    } else if (k >= 2 && k <= 13) {
        f_.track[k - 1]->SetBackColour(kWhite);
        f_.track[k]->SetBackColour(light);
    } else if (k == kTrackEnd) {
        f_.track[13]->SetBackColour(kWhite);
        f_.chaseStep = kLadderTop;
        trailadd_->SetEnabled(false);
        ladderadd_->SetEnabled(true);
        return;
    }
    f_.chaseStep = static_cast<std::int16_t>(k + 1);
}

void RunningLight::ladderadd_Timer() {
    const int k = f_.chaseStep;
    const Colour light = static_cast<Colour>(f_.colourCode);
    if (k == kLadderTop) {
        f_.shot[12]->SetBackColour(light);
    } else if (k >= 1 && k <= 11) {
        f_.shot[k + 1]->SetBackColour(kWhite);
        f_.shot[k]->SetBackColour(light);
    }
    // The light stops above the shots held: on shot1 for an empty (or
    // less than empty) ladder, on shot12 for a full one.
    int held = f_.ladderLevel;
    if (held < 0) held = 0;
    if (held > kLadderTop - 1) held = kLadderTop - 1;
    // Example: with ladderLevel 3 the light stops on shot4 on its ninth tick and leaves
    // ladderLevel 4; a level of 12 or more stops it on shot12 at once and then starts the jackpot
    // repeater.
    if (k != held + 1) {
        f_.chaseStep = static_cast<std::int16_t>(k - 1);
        return;
    }
    f_.ladderLevel = static_cast<std::int16_t>(held + 1);
    f_.chaseStep = 1;
    ladderadd_->SetEnabled(false);
    if (f_.ladderLevel == kLadderTop) {
        f_.exit.StartJackpotRepeater();
        return;
    }
    f_.numberReels.StopWinner();
    f_.displayline->SetText("");
    f_.resultTick = 1;
    f_.displayline->SetLitColour(FeatureForm::kBright);

    General& g = f_.g();
    const int value = f_.colourName == "RED"     ? f_.dice1Value
                      : f_.colourName == "BLUE"  ? f_.dice2Value
                      : f_.colourName == "GREEN" ? f_.dice3Value
                                                 : 0;
    // An 11 counts only outside an "addshots" award.
    if (value == 7 || (value == 11 && g.awardKind != "addshots")) {
        f_.bonusGame.StartBonus();
        return;
    }
    g.awardKind = "";
    f_.flasher.EnableBoardButtons();
    f_.flasher.Start();
}

}  // namespace bj

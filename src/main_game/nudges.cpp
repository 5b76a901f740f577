/*
 * Runs the nudge feature that may follow a spin with no win. AwardNudges rolls for it and either
 * grants a count directly (mode 1) or starts a gamble timer (mode 2 or 3). The stopper freezes a
 * gamble through StopGamble. Both routes end in addnudges_Timer, which counts the nudges up on the
 * lamps. BeginNudging then starts nudgetimer_Timer, which flashes lamps and texts while each hold
 * press spends a nudge in NudgeReel. At 0 nudges it restores the machine, and without a win
 * AfterNudges rolls for a hold offer or an all-reels spin-in.
 */
#include "main_game/nudges.h"

#include <string>

#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {

void Nudges::CreateTimers() {
    addnudges_ = &m_.AddTimer("addnudges", pacing::kAddNudgesMs, TimerRole::Sequence,
                              [this] { addnudges_Timer(); });
    nudgetimer_ =
        &m_.AddTimer("nudgetimer", 100, TimerRole::Sequence, [this] { nudgetimer_Timer(); });
    pseudo_nudges_ = &m_.AddTimer("pseudo_nudges", pacing::kNudgeGambleMs, TimerRole::Sequence,
                                  [this] { pseudo_nudges_Timer(); });
    skill_nudges_ = &m_.AddTimer("skill_nudges", pacing::kNudgeGambleMs, TimerRole::Sequence,
                                 [this] { skill_nudges_Timer(); });
}

bool Nudges::Gambling() const {
    return skill_nudges_->enabled() || pseudo_nudges_->enabled();
}

void Nudges::EndAll() {
    for (Timer* t : {addnudges_, nudgetimer_, pseudo_nudges_, skill_nudges_}) t->SetEnabled(false);
}
namespace {

struct NudgeImages {
    ImageId nudge0 = img::kNudge0;
    // Index 0 of each table is unused, so a count n picks its own lamp directly.
    ImageId single[5] = {kNoImage, img::kNudge1, img::kNudge2, img::kNudge3, img::kNudge4};
    ImageId count[5] = {kNoImage, img::kNudge1, img::kNudge12, img::kNudge123, img::kNudge1234};
    ImageId hold_light = img::kHoldLight;
    ImageId hold_dark = img::kHoldDark;
};

const NudgeImages& Images() {
    // Built on the first call and shared afterwards.
    static const NudgeImages images;
    return images;
}

}  // namespace

// The percentage bands leave small gaps between them (above 85 and below 86,
// for instance); a percentage in a gap joins the band above it.
void Nudges::AwardNudges() {
    General& g = m_.g();
    Host& host = m_.host();
    nudgeRoll_ = static_cast<std::int16_t>(host.Random(6));
    // Nudges come only with no win, more than 0.25 in credit, no hold offer and a roll of 3; any
    // other case zeroes the count.
    if (!(g.winAmount == 0 && nudgeRoll_ == 3 && g.credits > 0.25f && m_.holdsOffered == "no")) {
        g.nudges = 0;
        return;
    }
    m_.holds.ResetHolds();
    const float p = g.payoutPercent;
    // Up to 75 percent gives skill nudges, up to 85 a random mode, and higher percentages mode 1.
    if (p <= 75.0f)
        m_.nudgeMode = 3;
    else if (p <= 85.0f)
        m_.nudgeMode = static_cast<std::int16_t>(host.Random(3));
    else if (p <= 100000000.0f)
        m_.nudgeMode = 1;
    // Beyond the last band the mode keeps the value the field holds.

    switch (m_.nudgeMode) {
        case 1: {
            // The cap falls as the percentage rises: 92 percent gives Random(3), and above 100
            // exactly one nudge.
            const int most = p <= 90.0f ? 4 : p <= 95.0f ? 3 : p <= 100.0f ? 2 : 1;
            g.nudges = static_cast<std::int16_t>(most == 1 ? 1 : host.Random(most));
            for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(Images().hold_light);
            m_.start->SetEnabled(false);
            if (g.nudges > 0) addnudges_->SetEnabled(true);
            break;
        }
        case 2:
        case 3:
            m_.displayline->SetText(m_.nudgeMode == 2 ? "      PSEUDO NUDGES"
                                                      : "       SKILL NUDGES");
            // The stopper is enabled to freeze the gamble, while the hold buttons and start are
            // disabled.
            m_.stopper->SetEnabled(true);
            for (int r = 1; r <= 3; ++r) m_.hold[r]->SetEnabled(false);
            (m_.nudgeMode == 2 ? pseudo_nudges_ : skill_nudges_)->SetEnabled(true);
            m_.start->SetEnabled(false);
            break;
        default:
            break;
    }
}

void Nudges::skill_nudges_Timer() {
    General& g = m_.g();
    m_.start->SetEnabled(false);
    g.nudges = static_cast<std::int16_t>(g.nudges + 1);
    // The count steps 1, 2, 3, 4 and back to 1; a count outside that range restarts at 1.
    if (g.nudges >= 5 || g.nudges < 1) g.nudges = 1;
    m_.Picture1->Show(Images().single[g.nudges]);
    m_.PlaySound(SoundId::kPing);
}

void Nudges::pseudo_nudges_Timer() {
    General& g = m_.g();
    m_.start->SetEnabled(false);
    m_.Picture1->Show(Images().nudge0);
    // nudgeMode is reused to keep the last count, and the draw repeats until it differs, so the
    // lamp changes on every tick.
    m_.nudgeMode = g.nudges;
    do {
        g.nudges = static_cast<std::int16_t>(m_.host().Random(4));
    } while (g.nudges == m_.nudgeMode);
    m_.Picture1->Show(Images().single[g.nudges]);
    m_.PlaySound(SoundId::kPing);
}

bool Nudges::StopGamble() {
    // The skill gamble is checked first; with neither running, nothing changes and false is
    // returned.
    Timer* gamble = skill_nudges_->enabled()    ? skill_nudges_
                    : pseudo_nudges_->enabled() ? pseudo_nudges_
                                                : nullptr;
    if (!gamble) return false;
    gamble->SetEnabled(false);
    m_.stopper->SetEnabled(false);
    for (int r = 1; r <= 3; ++r) {
        m_.hold[r]->Show(Images().hold_light);
        m_.hold[r]->SetEnabled(true);
    }
    // The count showing when the gamble stopped is the one counted up and used.
    addnudges_->SetEnabled(true);
    return true;
}

void Nudges::addnudges_Timer() {
    General& g = m_.g();
    m_.start->SetEnabled(false);
    m_.stopper->SetEnabled(false);
    // With 2 nudges: tick 1 lights lamp 1; tick 2 lights 1 and 2 and jumps the step to 5; tick 3
    // resets the step to 1 and starts nudging. With 4 nudges the step reaches 5 on its own.
    if (m_.nudgeLampStep >= 1 && m_.nudgeLampStep <= 4) {
        m_.Picture1->Show(Images().count[m_.nudgeLampStep]);
        m_.PlaySound(SoundId::kAddNudge);
        m_.nudgeLampStep = static_cast<std::int16_t>(m_.nudgeLampStep + 1);
        if (m_.nudgeLampStep == g.nudges + 1) m_.nudgeLampStep = 5;
    } else {
        m_.nudgeLampStep = 1;
        addnudges_->SetEnabled(false);
        BeginNudging();
        m_.PlaySound(SoundId::kNudgeNow);
    }
}

void Nudges::BeginNudging() {
    nudgetimer_->SetEnabled(true);
}

void Nudges::ShowCountLamp() {
    const int n = m_.g().nudges;
    // Alternates between the blank lamp and the count lamp, so the count blinks.
    if (m_.Picture1->Shows(Images().nudge0)) {
        if (n >= 1 && n <= 4) m_.Picture1->Show(Images().count[n]);
    } else {
        m_.Picture1->Show(Images().nudge0);
    }
}

void Nudges::nudgetimer_Timer() {
    General& g = m_.g();
    m_.start->SetEnabled(false);
    ShowCountLamp();
    // All three hold lamps follow hold 1's image and toggle together.
    if (m_.hold[1]->Shows(Images().hold_dark)) {
        for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(Images().hold_light);
    } else if (m_.hold[1]->Shows(Images().hold_light)) {
        for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(Images().hold_dark);
    }
    // The text cycles over eight ticks: the count on step 1 and NUDGE NOW on step 5, each standing
    // about 400 ms at the 100 ms rate.
    if (nudgeTextStep_ == 1) {
        m_.displayline->SetText(g.nudges > 1
                                    ? "    YOU HAVE " + std::to_string(g.nudges) + " NUDGES"
                                    : "     YOU HAVE 1 NUDGE");
    } else if (nudgeTextStep_ == 5) {
        m_.displayline->SetText("       * NUDGE NOW *");
    }
    nudgeTextStep_ = static_cast<std::int16_t>(nudgeTextStep_ + 1);
    if (nudgeTextStep_ >= 9 || nudgeTextStep_ < 1) nudgeTextStep_ = 1;
    if (g.nudges == 0) {
        m_.meters.ShowMeters();
        m_.start->SetEnabled(true);
        m_.PlaySound(SoundId::kNone);
        m_.Picture1->Show(Images().nudge0);
        for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(Images().hold_dark);
        nudgetimer_->SetEnabled(false);
        // When a win stands after the last nudge, the hold-offer roll is skipped.
        if (g.winAmount == 0) AfterNudges();
    }
}

void Nudges::NudgeReel(int reel) {
    General& g = m_.g();
    std::int16_t& pos = g.reelPos(reel);
    pos = static_cast<std::int16_t>(pos - 1);
    // Positions run 1 to 16; a nudge moves the position down one, so 1 wraps to 16.
    if (pos == 0) pos = 16;
    m_.reels.Draw(reel, strip::Look::Plain);
    g.reelSymbol(reel) = strip::SymbolAt(pos);
    g.nudges = static_cast<std::int16_t>(g.nudges - 1);
    m_.payTable.CheckWin();
}

void Nudges::AfterNudges() {
    General& g = m_.g();
    const int n = m_.host().Random(6);
    const float p = g.payoutPercent;
    // Above the last band (9999) there is no roll: the offer stands as it was
    // and the pair test runs.
    if (p <= 9999.0f) {
        // The offer chance falls as the percentage rises; from above 95 up to 9999 no offer is
        // made and the pair test is skipped.
        const bool offered = p <= 75.0f   ? n <= 3
                             : p <= 85.0f ? n <= 2
                             : p <= 95.0f ? n == 1
                                          : false;
        if (!offered) {
            m_.holdsOffered = "no";
            return;
        }
        m_.holdsOffered = "yes";
    }
    // Any pair on the three reels turns the offer into an all-reels spin-in and cancels any
    // remaining nudges.
    if (SpinIn::Pair(g.reelSymbol1, g.reelSymbol2) || SpinIn::Pair(g.reelSymbol2, g.reelSymbol3) ||
        SpinIn::Pair(g.reelSymbol1, g.reelSymbol3)) {
        m_.spinInAll = "true";
        m_.holdsOffered = "yes";
        g.nudges = 0;
        m_.texts.ShowDontHoldAny();
        m_.PlaySound(SoundId::kWand);
        m_.spinInReady = "true";
    }
}

void Nudges::ClearNudgeLamps() {
    m_.nudgenow->Show(img::kNudgeNowDark);
    m_.Picture1->Show(Images().nudge0);
}

}  // namespace bj

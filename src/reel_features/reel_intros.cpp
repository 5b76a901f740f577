#include "reel_features/reel_intros.h"

#include "main_game/main_form.h"
#include "runtime/image_ids.h"

namespace bj {

void ReelFeatureIntros::StartOfTick() {
    m_.start->SetEnabled(false);
    // The step counter is shared with the board entry; a value it cannot have
    // left starts the intro again from the beginning.
    if (m_.introStep < 0 || m_.introStep > kLastStep) m_.introStep = 0;
}

bool ReelFeatureIntros::TitledTick(const std::string& title) {
    StartOfTick();
    const int step = m_.introStep;
    if (step == kLastStep) return true;
    if (step == 1 || step == 3 || step == 5 || step == 7) {
        if (!title.empty()) m_.displayline->SetText(title);
    } else if (step == 2 || step == 4 || step == 6) {
        m_.displayline->SetText("");
    }
    m_.introStep = static_cast<std::int16_t>(m_.introStep + 1);
    return false;
}

bool ReelFeatureIntros::SilentTick() {
    StartOfTick();
    if (m_.introStep == kLastStep) return true;
    m_.introStep = static_cast<std::int16_t>(m_.introStep + 1);
    return false;
}

void ReelFeatureIntros::start_cashshot_Timer() {
    if (!TitledTick("       * CASH SHOT *")) return;
    m_.PlaySound(SoundId::kHiLo);
    m_.introStep = 1;
    m_.start_cashshot->SetEnabled(false);
    m_.cashshot->SetEnabled(true);
    m_.stopper->SetEnabled(true);
}

void ReelFeatureIntros::start_moneybelt_Timer() {
    const std::string& kind = m_.g().awardKind;
    const std::string title = kind == "moneybelt"        ? "      * MONEY BELT *"
                              : kind == "supermoneybelt" ? "   * SUPER MONEY BELT *"
                                                         : "";
    if (!TitledTick(title)) return;
    if (MoneyBelt::IsBelt(kind)) m_.beltText = MoneyBelt::BeltText(kind);
    m_.scrollPos = 0;
    m_.PlaySound(SoundId::kHiLo);
    m_.introStep = 1;
    m_.start_moneybelt->SetEnabled(false);
    m_.moneybelttimer->SetEnabled(true);
    m_.stopper->SetEnabled(true);
}

void ReelFeatureIntros::start_reelskill_Timer() {
    if (!TitledTick("      * REEL SKILL *")) return;
    m_.PlaySound(SoundId::kHiLo);
    m_.introStep = 1;
    m_.start_reelskill->SetEnabled(false);
    m_.reelskill->SetEnabled(true);
    m_.stopper->SetEnabled(false);
}

void ReelFeatureIntros::start_superhold_Timer() {
    if (!TitledTick("      * SUPER HOLD *")) return;
    General& g = m_.g();
    m_.introStep = 1;
    m_.start_superhold->SetEnabled(false);
    m_.savedReelPos1 = g.reelPos1;
    m_.savedReelPos2 = g.reelPos2;
    m_.savedReelPos3 = g.reelPos3;
    m_.superHoldStep = 0;
    m_.holdsOffered = "yes";
    m_.superhold->SetEnabled(true);
    m_.start->SetEnabled(true);
}

void ReelFeatureIntros::start_turbowin_Timer() {
    if (!TitledTick("       * TURBO WIN *")) return;
    General& g = m_.g();
    m_.PlaySound(SoundId::kHiLo);
    m_.introStep = 1;
    if (g.winAmount == 0) g.winAmount = static_cast<Money>(m_.host().Random(4));
    m_.turboChoice = 1;
    m_.scrollPos = 1;
    m_.start_turbowin->SetEnabled(false);
    m_.turbowin->SetEnabled(true);
    m_.stopper->SetEnabled(true);
}

void ReelFeatureIntros::start_winspins_Timer() {
    if (!SilentTick()) return;
    m_.introStep = 1;
    m_.start_winspins->SetEnabled(false);
    m_.featureSpins.SetupWinSpins();
    m_.stopper->SetEnabled(false);
}

void ReelFeatureIntros::start_winstreak_Timer() {
    if (!SilentTick()) return;
    m_.introStep = 1;
    m_.start_winstreak->SetEnabled(false);
    m_.featureSpins.SetupWinStreak();
    m_.stopper->SetEnabled(false);
}

void ReelFeatureIntros::start_barspinner_Timer() {
    if (!SilentTick()) return;
    m_.introStep = 1;
    m_.start_barspinner->SetEnabled(false);
    m_.featureSpins.SetupBarSpinner();
    m_.stopper->SetEnabled(false);
}

void ReelFeatureIntros::start_pickawin_Timer() {
    // Pick a win is an empty award: it ends at its first tick with nothing won
    // and pays the 0 the board left.
    m_.start->SetEnabled(false);
    if (m_.introStep < 0 || m_.introStep > 7) m_.introStep = 0;
    if (m_.introStep >= 1) {
        m_.start->SetEnabled(true);
        m_.stopper->SetEnabled(false);
        m_.wintobank->SetEnabled(true);
        m_.start_pickawin->SetEnabled(false);
        m_.introStep = 1;
    }
    m_.introStep = static_cast<std::int16_t>(m_.introStep + 1);
}

void ReelFeatureIntros::stopper_Click() {
    General& g = m_.g();
    if (g.awardKind == "cashshot") {
        m_.stopper->SetEnabled(false);
        m_.cashshot->SetEnabled(false);
        m_.wintobank->SetEnabled(true);
        return;
    }
    if (g.awardKind == "turbowin") {
        // The turbo win's next tick sees the button disabled and plays the pick.
        m_.stopper->SetEnabled(false);
        m_.PlaySound(m_.turboChoice == 2 ? SoundId::kLucky : SoundId::kWinner);
    }
    if (m_.yes_no->enabled()) {
        m_.repeatChance.repeatPressed = "yes";
        m_.stopper->Show(img::kStopDark);
        m_.stopper->SetEnabled(false);
        return;
    }
    if (MoneyBelt::IsBelt(g.awardKind)) {
        m_.stopper->SetEnabled(false);
        m_.moneyBelt.StopMoneyBelt();
        m_.PlaySound(SoundId::kCollect);
    }
    // The two nudge gambles: the count shown is the nudges won.
    m_.nudges.StopGamble();
    // A press while a pick a win is being handed over plays nothing.
}

}  // namespace bj

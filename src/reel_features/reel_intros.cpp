/*
 * Runs the short intro before each reel feature. Each ReelIntro has a 200 ms timer and a row in
 * kIntros that gives its shape and the action that starts the feature. Tick sends each timer tick
 * to the step function of the row's shape. When that function reports the last step, Tick stops
 * the timer and runs the row's action. The step count is the form's introStep, which Titled and
 * Silent intros leave at 1 and the empty one leaves at 2. stopper_Click sends a press of the stop
 * button to whichever feature is running.
 */
#include "reel_features/reel_intros.h"

#include <iterator>

#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "runtime/table_rows.h"

namespace bj {
namespace {

// Tick calls the title of every Titled row without checking it, so a Titled row needs a non-null
// title.
enum class Shape { Titled, Silent, Empty };

using Title = std::string (*)(const General&);
using Action = void (*)(MainForm&);

struct IntroEntry {
    ReelIntro id;
    const char* timer;
    Shape shape;
    Title title;    // Titled: the title that flashes
    Action action;  // at the last step, after the intro's timer stopped
};

constexpr IntroEntry kIntros[] = {
    {ReelIntro::BarSpinner, "start_barspinner", Shape::Silent, nullptr,
     [](MainForm& m) {
         m.featureSpins.SetupBarSpinner();
         m.stopper->SetEnabled(false);
     }},
    {ReelIntro::CashShot, "start_cashshot", Shape::Titled,
     [](const General&) -> std::string { return "       * CASH SHOT *"; },
     [](MainForm& m) {
         m.PlaySound(SoundId::kHiLo);
         m.cashShot.Begin();
         m.stopper->SetEnabled(true);
     }},
    {ReelIntro::MoneyBelt, "start_moneybelt", Shape::Titled,
     [](const General& g) -> std::string {
         // Any other award kind gives an empty title, and TitledTick then leaves the display line
         // as it is.
         return g.awardKind == "moneybelt"        ? "      * MONEY BELT *"
                : g.awardKind == "supermoneybelt" ? "   * SUPER MONEY BELT *"
                                                  : "";
     },
     [](MainForm& m) {
         // The belt text is rebuilt only for a belt kind; scrolling always restarts at offset 0.
         if (MoneyBelt::IsBelt(m.g().awardKind)) m.beltText = MoneyBelt::BeltText(m.g().awardKind);
         m.scrollPos = 0;
         m.PlaySound(SoundId::kHiLo);
         m.moneyBelt.Begin();
         m.stopper->SetEnabled(true);
     }},
    {ReelIntro::PickAWin, "start_pickawin", Shape::Empty, nullptr,
     [](MainForm& m) {
         // Nothing won: the 0 the board left is paid.
         m.start->SetEnabled(true);
         m.stopper->SetEnabled(false);
         m.payout.BeginWinToBank();
     }},
    {ReelIntro::ReelSkill, "start_reelskill", Shape::Titled,
     [](const General&) -> std::string { return "      * REEL SKILL *"; },
     [](MainForm& m) {
         m.PlaySound(SoundId::kHiLo);
         m.reelSkill.Begin();
         m.stopper->SetEnabled(false);
     }},
    {ReelIntro::SuperHold, "start_superhold", Shape::Titled,
     [](const General&) -> std::string { return "      * SUPER HOLD *"; },
     [](MainForm& m) {
         const General& g = m.g();
         m.savedReelPos1 = g.reelPos1;
         m.savedReelPos2 = g.reelPos2;
         m.savedReelPos3 = g.reelPos3;
         m.superHoldStep = 0;
         m.holdsOffered = "yes";
         m.superHold.Begin();
         m.start->SetEnabled(true);
     }},
    {ReelIntro::TurboWin, "start_turbowin", Shape::Titled,
     [](const General&) -> std::string { return "       * TURBO WIN *"; },
     [](MainForm& m) {
         General& g = m.g();
         m.PlaySound(SoundId::kHiLo);
         // A turbo win that arrives with no win gets an amount drawn by host().Random(4).
         if (g.winAmount == 0) g.winAmount = static_cast<Money>(m.host().Random(4));
         m.turboChoice = 1;
         m.scrollPos = 1;
         m.turboWin.Begin();
         m.stopper->SetEnabled(true);
     }},
    {ReelIntro::WinSpins, "start_winspins", Shape::Silent, nullptr,
     [](MainForm& m) {
         m.featureSpins.SetupWinSpins();
         m.stopper->SetEnabled(false);
     }},
    {ReelIntro::WinStreak, "start_winstreak", Shape::Silent, nullptr,
     [](MainForm& m) {
         m.featureSpins.SetupWinStreak();
         m.stopper->SetEnabled(false);
     }},
};
// The intros are looked up by their id: each row sits at its id's index.
static_assert(std::size(kIntros) == kReelIntroCount);
static_assert(RowsFollowTheirIds(kIntros), "an intro row is out of its ReelIntro place");

}  // namespace

void ReelFeatureIntros::CreateTimers() {
    for (const IntroEntry& e : kIntros) {
        const ReelIntro id = e.id;
        // Timers are stored at their id's index so Begin, Stop and Running can reach them by a
        // cast. The id is captured by value so each timer ticks its own intro.
        timers_[static_cast<int>(id)] =
            &m_.AddTimer(e.timer, 200, TimerRole::Sequence, [this, id] { Tick(id); });
    }
}

void ReelFeatureIntros::Begin(ReelIntro intro) {
    timers_[static_cast<int>(intro)]->SetEnabled(true);
}

void ReelFeatureIntros::Stop(ReelIntro intro) {
    timers_[static_cast<int>(intro)]->SetEnabled(false);
}

bool ReelFeatureIntros::Running(ReelIntro intro) const {
    return timers_[static_cast<int>(intro)]->enabled();
}

void ReelFeatureIntros::Tick(ReelIntro intro) {
    const IntroEntry& e = kIntros[static_cast<int>(intro)];
    // The title is computed on every tick, so a belt title follows the award kind as it stands at
    // that tick.
    const bool last = e.shape == Shape::Titled   ? TitledTick(e.title(m_.g()))
                      : e.shape == Shape::Silent ? SilentTick()
                                                 : EmptyTick();
    if (!last) return;
    // The timer is disabled before the action runs, so during the action this intro already reads
    // as not running.
    timers_[static_cast<int>(intro)]->SetEnabled(false);
    e.action(m_);
}

void ReelFeatureIntros::StartOfTick() {
    m_.start->SetEnabled(false);
    // The step counter is shared with the board entry; a value it cannot have
    // left starts the intro again from the beginning.
    if (m_.introStep < 0 || m_.introStep > kLastStep) m_.introStep = 0;
}

// Traced from step 0: step 0 only advances; odd steps 1 to 7 show the title and even steps 2 to 6
// blank the line, so the title flashes four times. At kLastStep the count resets to 1 and the
// intro ends. Starting from 1 skips the silent first tick.
bool ReelFeatureIntros::TitledTick(const std::string& title) {
    StartOfTick();
    const int step = m_.introStep;
    if (step == kLastStep) {
        m_.introStep = 1;
        return true;
    }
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
    if (m_.introStep == kLastStep) {
        m_.introStep = 1;
        return true;
    }
    m_.introStep = static_cast<std::int16_t>(m_.introStep + 1);
    return false;
}

bool ReelFeatureIntros::EmptyTick() {
    m_.start->SetEnabled(false);
    if (m_.introStep < 0 || m_.introStep > 7) m_.introStep = 0;
    // From 0, the first tick moves to 1 and the second tick ends the intro. From 1 or more it ends
    // at once, and always leaves the count at 2.
    const bool last = m_.introStep >= 1;
    m_.introStep = static_cast<std::int16_t>(last ? 2 : m_.introStep + 1);
    return last;
}

// The order matters: a cash shot returns early, while a turbo win goes on to the later checks. A
// repeat-chance question takes the press and returns. Every press that reaches the end, including
// belt presses, also calls nudges.StopGamble.
void ReelFeatureIntros::stopper_Click() {
    General& g = m_.g();
    if (g.awardKind == "cashshot") {
        m_.stopper->SetEnabled(false);
        m_.cashShot.Stop();
        m_.payout.BeginWinToBank();
        return;
    }
    if (g.awardKind == "turbowin") {
        // The turbo win's next tick sees the button disabled and plays the pick.
        m_.stopper->SetEnabled(false);
        // A turbo choice of 2 plays the lucky sound; any other choice plays the winner sound.
        m_.PlaySound(m_.turboChoice == 2 ? SoundId::kLucky : SoundId::kWinner);
    }
    if (m_.repeatChance.Asking()) {
        m_.repeatChance.Press();
        m_.stopper->Show(img::kStopDark);
        m_.stopper->SetEnabled(false);
        return;
    }
    if (MoneyBelt::IsBelt(g.awardKind)) {
        m_.stopper->SetEnabled(false);
        // StopMoneyBelt pays at the current scrollPos, after disabling the button so a second
        // press cannot stop the belt again.
        m_.moneyBelt.StopMoneyBelt();
        m_.PlaySound(SoundId::kCollect);
    }
    // The two nudge gambles: the count shown is the nudges won.
    m_.nudges.StopGamble();
    // A press while a pick a win is being handed over plays nothing.
}

}  // namespace bj

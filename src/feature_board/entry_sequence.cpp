#include "feature_board/entry_sequence.h"

#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"

namespace bj {

void EntrySequence::CreateTimers() {
    feature_start_ =
        &m_.AddTimer("feature_start", 100, TimerRole::Sequence, [this] { feature_start_Timer(); });
}

void EntrySequence::Begin() {
    feature_start_->SetEnabled(true);
}

void EntrySequence::End() {
    feature_start_->SetEnabled(false);
}

bool EntrySequence::Running() const {
    return feature_start_->enabled();
}

void EntrySequence::feature_start_Timer() {
    General& g = m_.g();
    // A counter left out of range by a sequence that was cut short starts again.
    if (m_.introStep < 0 || m_.introStep > 9999) m_.introStep = 0;
    const int tick = m_.introStep;

    m_.start->SetEnabled(false);
    m_.start->Show(img::kStartDark);

    g.nudges = 0;
    // THREE IN A ROW pays nothing itself, so the same spin may have awarded
    // nudges: the entry ends them, timers included, or a nudge gamble would run
    // on through the board with no way to stop it.
    if (m_.nudges.Gambling()) {
        // As the stop button would: the gamble's stop goes, the holds come back.
        m_.stopper->SetEnabled(false);
        for (int r = 1; r <= 3; ++r) m_.hold[r]->SetEnabled(true);
    }
    m_.nudges.EndAll();
    m_.nudges.ClearNudgeLamps();
    m_.holds.DimCancelAndHolds();
    m_.pairStreak = 0;
    m_.spinInReady = "false";
    // A nudge that made a winning line and a pair may have armed the all-reels
    // spin-in; the board's win ends it.
    m_.spinInAll = "false";
    m_.badHold = "false";
    m_.holds.ResetHolds();

    const bool jackpot = g.winAmount == 25.00f;
    if (tick == 2) {
        m_.PlaySound(SoundId::kJackpot);
        if (g.winAmount >= 1.00f)
            m_.displayline->SetText("    YOU HAVE WON " + Fixed(g.winAmount));
        else
            m_.displayline->SetText("    * THREE IN A ROW *");
        if (jackpot) m_.displayline->SetText("       J A C K P O T");
    }
    if (tick == 15) {
        m_.displayline->SetText(jackpot ? "      R E P E A T E R" : "   STARTING BRAMBLEJACK");
    }
    if (tick >= kHandOverTick) {
        FeatureForm& board = m_.feature();
        board.Load();
        board.Show();
        m_.introStep = 1;
        End();
        m_.meters.ShowMeters();
        return;
    }
    if (tick >= 1 && tick <= 40) {
        for (int r = 1; r <= 3; ++r)
            m_.reels.Draw(r, tick % 2 == 1 ? strip::Look::AllDark : strip::Look::Dark);
    }
    if (tick >= 1 && tick <= 46) ChaseLamps(tick);
    m_.introStep = static_cast<std::int16_t>(m_.introStep + 1);
}

void EntrySequence::ChaseLamps(int tick) {
    char pair;
    if (tick <= 28)
        pair = "ABCB"[(tick - 1) % 4];
    else
        pair = "CBABCB"[(tick - 29) % 6];
    // Step 2 of the tick has left start, cancel and the holds unlit.
    switch (pair) {
        case 'A':
            m_.start->Show(img::kStartLight);
            m_.cancelbutton->Show(img::kCancelLight);
            m_.stopper->Show(img::kStopDark);
            break;
        case 'B':
            m_.hold[1]->Show(img::kHoldLight);
            m_.stopper->Show(img::kStopLight);
            break;
        default:
            m_.hold[2]->Show(img::kHoldLight);
            m_.hold[3]->Show(img::kHoldLight);
            m_.stopper->Show(img::kStopDark);
            break;
    }
}

}  // namespace bj

/*
 * Runs the repeat chance in two timed stages. The intro flashes the title for kIntroLastStep ticks
 * and then hands over to the flasher, which shows NO and YES in turn on the display line. A
 * stop-button press only sets a flag; the flasher keeps turning until the side WantedSide picks is
 * showing, then AnswerFeatureOffer acts on that side. For a jackpot, YES takes 0.25 from the
 * credits and banks a new 25.00 win; for a win streak it starts the win-streak intro again. NO
 * shows the meters and offers START.
 */
#include "reel_features/repeat_chance.h"

#include "main_game/main_form.h"

namespace bj {

void RepeatChance::CreateTimers() {
    start_repeatchance_ = &m_.AddTimer("start_repeatchance", pacing::kRepeatChanceMs,
                                       TimerRole::Sequence, [this] { start_repeatchance_Timer(); });
    yes_no_ = &m_.AddTimer("yes_no", 100, TimerRole::Sequence, [this] { yes_no_Timer(); });
}

void RepeatChance::Begin() {
    start_repeatchance_->SetEnabled(true);
}

bool RepeatChance::Asking() const {
    return yes_no_->enabled();
}

void RepeatChance::Ask() {
    yes_no_->SetEnabled(true);
    m_.stopper->SetEnabled(true);
}

void RepeatChance::End() {
    start_repeatchance_->SetEnabled(false);
    yes_no_->SetEnabled(false);
}

void RepeatChance::start_repeatchance_Timer() {
    // A step outside the intro's range starts the intro again from its first step.
    if (repeatChanceStep_ < 0 || repeatChanceStep_ > kIntroLastStep) repeatChanceStep_ = 0;
    const int step = repeatChanceStep_;
    // On the last step the intro hands over to the flasher and resets its counter, so the next
    // Begin starts from step 0.
    if (step == kIntroLastStep) {
        m_.PlaySound(SoundId::kRepeat);
        Ask();
        start_repeatchance_->SetEnabled(false);
        repeatChanceStep_ = 0;
        return;
    }
    if (step == 0) m_.PlaySound(SoundId::kLucky2);
    // Step 0 and the odd steps show the title and the even steps blank it: steps 0,1 show it, 2
    // blanks it, 3 shows it, 4 blanks it.
    m_.displayline->SetText(step % 2 == 0 && step != 0 ? "" : "       REPEAT CHANCE");
    repeatChanceStep_ = static_cast<std::int16_t>(repeatChanceStep_ + 1);
}

void RepeatChance::Press() {
    repeatPressed_ = "yes";
}

int RepeatChance::WantedSide() const {
    const General& g = m_.g();
    constexpr int kNo = 1, kYes = 2, kShowing = 0;
    // In a win streak, a total of 10.00 gives YES and 10.01 gives NO.
    if (g.awardKind == "winstreak") return m_.streakTotal <= 10.00f ? kYes : kNo;
    const float p = g.payoutPercent;
    // From 0 to 75 percent, YES is given for the first three repeats in a row (counts 0, 1 and 2)
    // and NO after that; above 75 and up to 100, the flasher stops on whatever side is showing.
    if (p >= 0.0f && p <= 75.0f) return repeatCount_ < 3 ? kYes : kNo;
    if (p > 75.0f && p <= 100.0f) return kShowing;
    // Above 100, and any percentage the accounting cannot produce: no repeat.
    return kNo;
}

void RepeatChance::yes_no_Timer() {
    // A side counts once it has been shown: a press before the first side of
    // the run has nothing showing to stop on.
    const bool side_shown = repeatAnswer_ == "yes" || repeatAnswer_ == "no";
    if (repeatPressed_ == "yes" && side_shown) {
        const int wanted = WantedSide();
        // When the wanted side is not showing, the flasher turns once more and tries again on the
        // next tick, so the stop comes at most one tick late.
        if (wanted == 0 || wanted == m_.yesNoSide) {
            yes_no_->SetEnabled(false);
            AnswerFeatureOffer();
            return;
        }
    }
    m_.yesNoSide = static_cast<std::int16_t>(m_.yesNoSide + 1);
    // The side counter steps 1 to 2 and 2 to 3, which wraps to 1; any value outside 1..2 also
    // becomes 1.
    if (m_.yesNoSide < 1 || m_.yesNoSide > 2) m_.yesNoSide = 1;
    if (m_.yesNoSide == 1) {
        repeatAnswer_ = "no";
        m_.displayline->SetText("       REPEAT CHANCE     NO");
    } else {
        repeatAnswer_ = "yes";
        m_.displayline->SetText("YES    REPEAT CHANCE");
    }
}

void RepeatChance::AnswerFeatureOffer() {
    General& g = m_.g();
    const bool yes = repeatAnswer_ == "yes";
    const bool no = repeatAnswer_ == "no";
    if (g.awardKind == "jackpot") {
        if (yes) {
            g.credits = Sub(g.credits, 0.25);
            g.winAmount = 25.00f;
            m_.payout.BeginWinToBank();
            // Only jackpot YES answers are counted, and a NO resets the count; WantedSide reads it
            // for its three-repeat limit.
            repeatCount_ = static_cast<std::int16_t>(repeatCount_ + 1);
        } else if (no) {
            m_.PlaySound(SoundId::kBadHold);
            m_.meters.ShowMeters();
            m_.stopper->SetEnabled(false);
            m_.start->SetEnabled(true);
            repeatCount_ = 0;
        }
    } else if (g.awardKind == "winstreak") {
        if (yes) {
            m_.intros.Begin(ReelIntro::WinStreak);
        } else if (no) {
            m_.PlaySound(SoundId::kBadHold);
            m_.meters.ShowMeters();
            m_.stopper->SetEnabled(false);
            m_.start->SetEnabled(true);
        }
    }
    // The pause and the cleared flag apply to every answer and every award kind, so the next
    // question waits for a new press.
    m_.Pause();
    repeatPressed_ = "no";
}

}  // namespace bj

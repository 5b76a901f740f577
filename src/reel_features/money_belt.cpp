/*
 * Scrolls a belt of amounts along the display line on a 150 ms timer and turns the position at
 * which it stops into a win. Each tick shows the belt text from the current offset onward and then
 * advances the form's shared scrollPos. A press of the stop button, or reaching kLastPosition,
 * calls StopMoneyBelt. StopMoneyBelt looks up the position in the kind's row table, sets the win,
 * stops the timer and starts paying the win to the bank. The belt intro fills beltText and sets
 * scrollPos to 0 before Begin.
 */
#include "reel_features/money_belt.h"

#include "main_game/main_form.h"

namespace bj {

void MoneyBelt::CreateTimers() {
    moneybelttimer_ = &m_.AddTimer("moneybelttimer", 150, TimerRole::Sequence,
                                   [this] { moneybelttimer_Timer(); });
}

void MoneyBelt::Begin() {
    moneybelttimer_->SetEnabled(true);
}

bool MoneyBelt::Running() const {
    return moneybelttimer_->enabled();
}

void MoneyBelt::End() {
    moneybelttimer_->SetEnabled(false);
}

namespace {

struct Row {
    int last;  // the row runs from the previous row's last + 1 to this
    float win;
};

// A belt stopped before position 80 has no row, so BeltWin leaves the win as it was.
constexpr int kFirstPosition = 80;

// Rows are searched in order, and the first whose last is at or above the position wins. For
// example, position 150 passes 110 and 140 and lands in the 170 row: 2.00 here, 3.60 on the super
// belt. Both tables end at 580, so every position from 80 to kLastPosition finds a row.
constexpr Row kMoneyBelt[] = {{110, 1.80f}, {140, 1.40f}, {170, 2.00f}, {200, 1.80f},
                              {235, 2.00f}, {270, 1.90f}, {310, 1.90f}, {340, 2.60f},
                              {370, 2.00f}, {400, 1.60f}, {435, 0.60f}, {465, 0.80f},
                              {500, 1.40f}, {535, 1.50f}, {565, 1.70f}, {580, 1.50f}};
constexpr Row kSuperMoneyBelt[] = {{115, 4.60f}, {143, 4.50f}, {175, 3.60f}, {210, 3.20f},
                                   {242, 3.50f}, {270, 5.10f}, {300, 4.50f}, {335, 4.20f},
                                   {370, 4.30f}, {400, 5.90f}, {435, 5.40f}, {468, 5.10f},
                                   {500, 4.90f}, {533, 4.30f}, {560, 4.10f}, {580, 2.50f}};

}  // namespace

// The amounts are the same for both kinds and are joined with six spaces. They are only shown; the
// win comes from the position through BeltWin.
std::string MoneyBelt::BeltText(const std::string& kind) {
    static const char* const amounts[] = {"60p", "40p",  "80p",  "20p", "1.00", "60p", "40p",
                                          "90p", "60p",  "1.10", "30p", "20p",  "10p", "50p",
                                          "80p", "20p",  "70p",  "60p", "60p",  "40p", "20p",
                                          "30p", "2.00", "20p",  "80p", "30p",  "1.00"};
    std::string text =
        kind == "supermoneybelt" ? "   * SUPER MONEY BELT *    " : "      * MONEY BELT *       ";
    bool first = true;
    for (const char* a : amounts) {
        if (!first) text += "      ";
        text += a;
        first = false;
    }
    return text;
}

bool MoneyBelt::BeltWin(const std::string& kind, int position, float& win) {
    // Returns false for any other kind, below position 80, or above the last row, and win is then
    // left untouched.
    if (!IsBelt(kind) || position < kFirstPosition) return false;
    const bool super = kind == "supermoneybelt";
    for (const Row& row : super ? kSuperMoneyBelt : kMoneyBelt) {
        if (position <= row.last) {
            win = row.win;
            return true;
        }
    }
    return false;
}

void MoneyBelt::moneybelttimer_Timer() {
    // The position is shared with the turbo win; one the belt cannot have left
    // starts it from the head.
    if (m_.scrollPos < 0 || m_.scrollPos > kLastPosition) m_.scrollPos = 0;
    const auto off = static_cast<std::size_t>(m_.scrollPos);
    // An offset past the end of the text shows an empty line instead of calling substr there.
    m_.displayline->SetText(off < m_.beltText.size() ? m_.beltText.substr(off) : "");
    m_.scrollPos = static_cast<std::int16_t>(m_.scrollPos + 1);
    // The automatic stop happens at exactly 580, the last row of both tables.
    if (m_.scrollPos == kLastPosition) {
        // The belt is over: its button cannot stop it a second time.
        m_.stopper->SetEnabled(false);
        StopMoneyBelt();
        m_.PlaySound(SoundId::kCollect);
    }
}

void MoneyBelt::StopMoneyBelt() {
    General& g = m_.g();
    m_.PlaySound(SoundId::kSelect);
    float win = 0;
    // scrollPos has already been advanced past the last offset shown, so a press wins for the
    // position one beyond what was on screen.
    if (BeltWin(g.awardKind, m_.scrollPos, win)) g.winAmount = win;
    moneybelttimer_->SetEnabled(false);
    m_.payout.BeginWinToBank();
}

}  // namespace bj

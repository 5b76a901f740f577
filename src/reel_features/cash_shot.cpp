/*
 * Runs the cash shot from a 100 ms sequence timer. Each tick writes the next amount of a fixed
 * 30-step cycle to the display line and sets the game's win to that step's whole-pound value, so
 * the last tick before Stop decides the win. Begin and Stop only switch the timer; the position
 * stays in the object, so the next cash shot goes on from there. CreateTimers must run before
 * Begin, Running or Stop, because they use the timer pointer it sets.
 */
#include "reel_features/cash_shot.h"

#include "main_game/main_form.h"

namespace bj {

void CashShot::CreateTimers() {
    cashshot_ = &m_.AddTimer("cashshot", 100, TimerRole::Sequence, [this] { cashshot_Timer(); });
}

void CashShot::Begin() {
    cashshot_->SetEnabled(true);
}

bool CashShot::Running() const {
    return cashshot_->enabled();
}

void CashShot::Stop() {
    cashshot_->SetEnabled(false);
}

namespace {

// One step of the cycle: the text is already padded with spaces to sit on the display line as it
// is.
struct Amount {
    const char* text;
    float win;
};

// By position 1..30: the amount shown and the whole pounds it wins.
const Amount kCycle[CashShot::kPositions + 1] = {{"", 0},
                                                 {"           0.20", 1.00f},
                                                 {"           0.80", 1.00f},
                                                 {"           1.00", 1.00f},
                                                 {"           1.20", 2.00f},
                                                 {"           1.60", 2.00f},
                                                 {"           3.00", 3.00f},
                                                 {"           3.60", 4.00f},
                                                 {"           4.00", 4.00f},
                                                 {"           6.00", 6.00f},
                                                 {"           7.00", 7.00f},
                                                 {"           7.20", 8.00f},
                                                 {"           8.00", 8.00f},
                                                 {"           9.10", 10.00f},
                                                 {"           9.30", 10.00f},
                                                 {"           9.80", 10.00f},
                                                 {"           0.20", 1.00f},
                                                 {"           0.80", 1.00f},
                                                 {"           1.00", 1.00f},
                                                 {"           1.20", 2.00f},
                                                 {"           1.80", 2.00f},
                                                 {"           1.40", 2.00f},
                                                 {"           1.30", 2.00f},
                                                 {"           1.20", 2.00f},
                                                 {"           1.20", 2.00f},
                                                 {"           0.40", 1.00f},
                                                 {"           0.80", 1.00f},
                                                 {"           0.40", 1.00f},
                                                 {"           0.20", 1.00f},
                                                 {"           0.40", 1.00f},
                                                 {"           0.50", 1.00f}};

}  // namespace

void CashShot::cashshot_Timer() {
    // Position 0, the value before the first cash shot, shows nothing and leaves the win alone.
    // The range check also keeps other out-of-range values from indexing the table.
    if (cashShotPos_ >= 1 && cashShotPos_ <= kPositions) {
        // For example, position 7 shows "3.60" and sets the win to 4.00.
        m_.displayline->SetText(kCycle[cashShotPos_].text);
        m_.g().winAmount = kCycle[cashShotPos_].win;
    }
    // Advancing after showing means the next tick shows the following step. At 30 the tick shows
    // "0.50" with a win of 1.00; the position then becomes 31 and wraps to 1.
    cashShotPos_ = static_cast<std::int16_t>(cashShotPos_ + 1);
    if (cashShotPos_ == kPositions + 1) cashShotPos_ = 1;
}

}  // namespace bj

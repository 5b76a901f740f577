/*
 * Rocks each unheld reel around its stop on one timer while the holds are offered. The step
 * counter lives on the main form; it rises 1..5 and then loops 2..5. From a stop p, the reel goes
 * p-1 at step 1, back to p at step 2, p+1 at step 3, p at step 4, p-1 at step 5, and then repeats
 * from step 2.
 */
#include "reel_features/super_hold.h"

#include "main_game/main_form.h"
#include "runtime/sound_pacing.h"

namespace bj {

void SuperHold::CreateTimers() {
    superhold_ = &m_.AddTimer("superhold", pacing::kSuperHoldMs, TimerRole::Offer,
                              [this] { superhold_Timer(); });
}

void SuperHold::Begin() {
    superhold_->SetEnabled(true);
}

bool SuperHold::Running() const {
    return superhold_->enabled();
}

void SuperHold::End() {
    superhold_->SetEnabled(false);
}

void SuperHold::superhold_Timer() {
    General& g = m_.g();
    // The dong sounds on every tick unless all three reels are held.
    if (m_.heldReel1 != "yes" || m_.heldReel2 != "yes" || m_.heldReel3 != "yes")
        m_.PlaySound(SoundId::kDong);
    m_.superHoldStep = static_cast<std::int16_t>(m_.superHoldStep + 1);
    if (m_.superHoldStep == 6) m_.superHoldStep = 2;
    const int step = m_.superHoldStep;
    // Steps 1, 4 and 5 move back, 2 and 3 move on.
    const bool back = step == 1 || step == 4 || step == 5;
    const bool on = step == 2 || step == 3;
    for (int r = 1; r <= 3; ++r) {
        if (m_.heldReel(r) == "yes") continue;
        int stop = g.reelPos(r);
        // Stops wrap: back from 1 goes to 16, and on from 16 goes to 1.
        if (back) stop = stop - 1 < 1 ? 16 : stop - 1;
        if (on) stop = stop + 1 > 16 ? 1 : stop + 1;
        m_.reels.SetStop(r, stop);
    }
}

}  // namespace bj

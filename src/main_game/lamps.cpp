/*
 * Drives one 150 ms timer that sets the picture-button lamps through a six-step phase cycle. Most
 * buttons show a lit lamp on step 1 and a dark one on step 4, so a full flash lasts about 900 ms.
 * Each tick reads the shared game, hold, nudge and reel-skill state to choose each button's lamp.
 */
#include "main_game/lamps.h"

#include "main_game/main_form.h"
#include "runtime/image_ids.h"

namespace bj {

void Lamps::CreateTimers() {
    butflash_ = &m_.AddTimer("butflash", 150, TimerRole::Ambient, [this] { butflash_Timer(); });
    butflash_->SetEnabled(true);
}

void Lamps::StartFlashing() {
    butflash_->SetEnabled(true);
}

void Lamps::StopFlashing() {
    butflash_->SetEnabled(false);
}

void Lamps::FlashHolds(int phase) {
    General& g = m_.g();
    for (int r = 1; r <= 3; ++r) {
        // Phase 0 comes only on the first tick, because the counter later cycles 1 to 6; on that
        // tick every hold lamp is lit.
        if (phase == 0) {
            m_.hold[r]->Show(img::kHoldLight);
            continue;
        }
        // Reels not marked "no" are left alone. An unheld reel whose symbol matches another reel
        // flickers (dark on 1, 3 and 5, lit on 2 and 4); one with no match just goes dark at phase
        // 3.
        if (m_.heldReel(r) != "no") continue;
        const std::string& s = g.reelSymbol(r);
        bool matches = false;
        for (int o = 1; o <= 3; ++o)
            if (o != r && g.reelSymbol(o) == s) matches = true;
        if (matches) {
            if (phase == 1 || phase == 3 || phase == 5) m_.hold[r]->Show(img::kHoldDark);
            if (phase == 2 || phase == 4) m_.hold[r]->Show(img::kHoldLight);
        } else if (phase == 3) {
            m_.hold[r]->Show(img::kHoldDark);
        }
    }
}

void Lamps::butflash_Timer() {
    General& g = m_.g();
    const int phase = flashPhase_;

    // 1. Start button.
    if (g.nudges == 0 && !m_.payout.PayingWin() && !m_.stopper->enabled()) {
        if (phase == 1 && m_.start->enabled()) m_.start->Show(img::kStartLight);
        if (phase == 4) m_.start->Show(img::kStartDark);
    } else if (!m_.start->Shows(img::kStartDark)) {
        m_.start->Show(img::kStartDark);
    }

    // 2. Hold buttons while holds are offered.
    if (m_.holdsOffered == "yes" && g.nudges == 0) FlashHolds(phase);

    // 3. Cancel button while a hold can be cancelled.
    if (m_.holdsOffered == "yes" &&
        (m_.heldReel1 == "yes" || m_.heldReel2 == "yes" || m_.heldReel3 == "yes")) {
        if (phase == 1) m_.cancelbutton->Show(img::kCancelLight);
        if (phase == 4) m_.cancelbutton->Show(img::kCancelDark);
    }

    // 4. Stop button.
    if (m_.stopper->enabled()) {
        if (phase == 1) m_.stopper->Show(img::kStopLight);
        if (phase == 4) m_.stopper->Show(img::kStopDark);
    } else if (!m_.stopper->Shows(img::kStopDark)) {
        m_.stopper->Show(img::kStopDark);
    }

    // 5. The hold buttons that stop the reel-skill reels.
    if (m_.reelSkill.StopsReel(1)) {
        if (phase == 1) m_.hold[1]->Show(img::kStopLight);
        if (phase == 4) m_.hold[1]->Show(img::kStopDark);
    }
    if (m_.reelSkill.StopsReel(3)) {
        if (phase == 1) m_.hold[3]->Show(img::kStopLight);
        if (phase == 4) m_.hold[3]->Show(img::kStopDark);
    }

    flashPhase_ = static_cast<std::int16_t>(flashPhase_ + 1);
    // The counter wraps from 6 to 1, never back to 0.
    if (flashPhase_ == 7) flashPhase_ = 1;
}

}  // namespace bj

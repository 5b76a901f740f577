#include "main_game/spin_in.h"

#include "main_game/main_form.h"
#include "main_game/reel_strip.h"
#include "runtime/image_ids.h"

namespace bj {

bool SpinIn::Pair(const std::string& a, const std::string& b) {
    auto tail = [](const std::string& s) { return s.size() >= 3 ? s.substr(s.size() - 3) : s; };
    return tail(a) == tail(b);
}

void SpinIn::CreateTimers() {
    start_spin_in_ =
        &m_.AddTimer("start_spin_in", 200, TimerRole::ReelSpin, [this] { start_spin_in_Timer(); });
}

void SpinIn::Begin() {
    start_spin_in_->SetEnabled(true);
}

bool SpinIn::Waiting() const {
    return start_spin_in_->enabled();
}

void SpinIn::Cancel() {
    if (!Waiting()) return;
    start_spin_in_->SetEnabled(false);
    m_.nudgeMode = 1;
    m_.spin.ForgetSpinIn();
}

void SpinIn::start_spin_in_Timer() {
    if (m_.nudgeMode == 7) {
        m_.nudgeMode = 1;
        start_spin_in_->SetEnabled(false);
        SpinInPair();
    } else {
        m_.nudgeMode = static_cast<std::int16_t>(m_.nudgeMode + 1);
    }
}

void SpinIn::SpinInPair() {
    General& g = m_.g();
    if (m_.spinInAll == "true") {
        m_.heldReel1 = m_.heldReel2 = m_.heldReel3 = "no";
        if (Pair(g.reelSymbol2, g.reelSymbol3))
            g.reelSymbol1 = g.reelSymbol2;
        else if (Pair(g.reelSymbol1, g.reelSymbol3))
            g.reelSymbol2 = g.reelSymbol1;
        else if (Pair(g.reelSymbol1, g.reelSymbol2))
            g.reelSymbol3 = g.reelSymbol1;
        m_.spin.StartReel(1);
        return;
    }
    if (m_.heldReel1 == "no" && Pair(g.reelSymbol2, g.reelSymbol3)) {
        g.reelSymbol1 = g.reelSymbol2;
        m_.spin.StartReel(1);
    } else if (m_.heldReel2 == "no" && Pair(g.reelSymbol1, g.reelSymbol3)) {
        g.reelSymbol2 = g.reelSymbol1;
        m_.spin.StartReel(2);
    } else if (m_.heldReel3 == "no" && Pair(g.reelSymbol1, g.reelSymbol2)) {
        g.reelSymbol3 = g.reelSymbol1;
        m_.spin.StartReel(3);
    } else {
        // No reel is left to spin in; nothing would then ever give START back.
        EndWithoutWin();
    }
}

void SpinIn::SetReelToSymbol(int reel) {
    General& g = m_.g();
    const int stop = strip::FirstStopOf(g.reelSymbol(reel));
    if (stop != 0) {
        g.reelPos(reel) = static_cast<std::int16_t>(stop);
        m_.reels.Draw(reel, strip::Look::Plain);
    }
    if (reel == 3) {
        m_.spinInAll = "false";
        FinishSpinIn();
    } else if (m_.spinInAll == "true") {
        m_.spin.StartReel(reel + 1);
    } else {
        FinishSpinIn();
    }
}

void SpinIn::FinishSpinIn() {
    m_.payTable.CheckWin();
    // A cherry and a strawberry pair by their last letters, but the line they
    // complete pays nothing: end like a losing game instead of leaving the
    // machine waiting for a board that never comes.
    if (!m_.entry.Running()) EndWithoutWin();
}

void SpinIn::EndWithoutWin() {
    // The holds that lined the spin-in up are spent: release them and show
    // them released, so the next paid game starts with no holds it was never
    // offered, and the streak starts again.
    m_.holds.ResetHolds();
    m_.reels.DrawAll();
    m_.pairStreak = 0;
    GiveStartBack();
}

void SpinIn::GiveStartBack() {
    if (m_.g().credits > 0.10f) {
        m_.start->SetEnabled(true);
    } else {
        m_.start->Show(img::kStartDark);
    }
}

}  // namespace bj

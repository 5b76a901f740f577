#include "main_game/spin_in.h"

#include "main_game/main_form.h"
#include "main_game/reel_strip.h"
#include "runtime/image_ids.h"

namespace bj {

bool SpinIn::Pair(const std::string& a, const std::string& b) {
    auto tail = [](const std::string& s) { return s.size() >= 3 ? s.substr(s.size() - 3) : s; };
    return tail(a) == tail(b);
}

void SpinIn::start_spin_in_Timer() {
    if (m_.nudgeMode == 7) {
        m_.nudgeMode = 1;
        m_.start_spin_in->SetEnabled(false);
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
        m_.reelspin[1]->SetEnabled(true);
        return;
    }
    if (m_.heldReel1 == "no" && Pair(g.reelSymbol2, g.reelSymbol3)) {
        g.reelSymbol1 = g.reelSymbol2;
        m_.reelspin[1]->SetEnabled(true);
    } else if (m_.heldReel2 == "no" && Pair(g.reelSymbol1, g.reelSymbol3)) {
        g.reelSymbol2 = g.reelSymbol1;
        m_.reelspin[2]->SetEnabled(true);
    } else if (m_.heldReel3 == "no" && Pair(g.reelSymbol1, g.reelSymbol2)) {
        g.reelSymbol3 = g.reelSymbol1;
        m_.reelspin[3]->SetEnabled(true);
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
        m_.reelspin[reel + 1]->SetEnabled(true);
    } else {
        FinishSpinIn();
    }
}

void SpinIn::FinishSpinIn() {
    m_.payTable.CheckWin();
    // A cherry and a strawberry pair by their last letters, but the line they
    // complete pays nothing: end like a losing game instead of leaving the
    // machine waiting for a board that never comes.
    if (!m_.feature_start->enabled()) EndWithoutWin();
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

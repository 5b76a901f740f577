/*
 * Handles the hold, cancel and hidden-sequence presses, and the offer of holds after a spin.
 * hold_Click routes each press: ignored while reels are in play, else a bad hold, a nudge, a
 * reel-skill stop or a plain hold, and then passes it to CountInSequence. Each plain hold goes
 * through CheckHeldPair, which counts held pairs in pairStreak until a spin-in is ready. All of
 * this state lives in MainForm's string flags ("yes"/"no", "true"/"false"), and cancelbutton_Click
 * winds it back.
 */
#include "main_game/holds.h"

#include "main_game/main_form.h"
#include "main_game/spin_in.h"
#include "runtime/image_ids.h"

namespace bj {

void Holds::OfferHolds() {
    General& g = m_.g();
    // No offer comes after a win or with 0.25 or less in credit. Above 90 percent payout only one
    // roll value offers; otherwise values up to 3 do. The pair-streak checks below can offer as
    // well.
    if (g.winAmount != 0 || g.credits <= 0.25f) return;
    auto offer = [this] {
        m_.holdsOffered = "yes";
        m_.PlaySound(SoundId::kHold);
    };
    const int n = m_.host().Random(6);
    if (g.payoutPercent > 90.0f ? n == 1 : n <= 3) offer();
    auto count = [&g](const char* s) {
        // Each comparison adds 0 or 1, so cherry, cherry, bell gives 2 for "cherry".
        return (g.reelSymbol1 == s) + (g.reelSymbol2 == s) + (g.reelSymbol3 == s);
    };
    if ((m_.pairStreak == 1 || m_.pairStreak == 2) && count("cherry") >= 2) offer();
    if (m_.pairStreak == 1) {
        if (count("melon") >= 2) offer();
        if (count("impulse") >= 2) offer();
        if (count("bell") >= 2) offer();
    }
}

void Holds::ResetHolds() {
    m_.holdsOffered = "no";
    m_.heldReel1 = m_.heldReel2 = m_.heldReel3 = "no";
    for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(img::kHoldDark);
}

void Holds::DimCancelAndHolds() {
    m_.cancelbutton->Show(img::kCancelDark);
    for (int r = 1; r <= 3; ++r)
        if (m_.heldReel(r) != "yes") m_.hold[r]->Show(img::kHoldDark);
}

}  // namespace bj

namespace bj {

void Holds::BadHold() {
    m_.displayline->SetText("     *** BAD HOLD ***");
    m_.PlaySound(SoundId::kBadHold);
    m_.spinInReady = "false";
}

void Holds::hold_Click(int reel) {
    General& g = m_.g();
    // From a start until its reels have landed (the spin-in's delay included)
    // a hold would take the lined-up win away or stop a turning reel.
    if (m_.spin.ReelsInPlay()) return;
    // With nudges left a hold button nudges. A BAD HOLD state left over from an
    // all-reels spin-in would otherwise turn every press into a BAD HOLD, and
    // the nudges could never be used up.
    if (g.nudges < 1 && (m_.spinInAll == "true" || m_.badHold == "true")) {
        // The pressed reel is marked held and lit, an all-reels spin-in becomes the badHold state,
        // and that state sends every later press without nudges here until cancel turns it back.
        m_.heldReel(reel) = "yes";
        m_.hold[reel]->Show(img::kHoldLight);
        m_.spinInAll = "false";
        m_.badHold = "true";
        BadHold();
        return;
    }
    if (g.nudges >= 1) {
        m_.nudges.NudgeReel(reel);
        return;
    }
    if (reel == 1 && m_.reelSkill.StopsReel(1)) {
        m_.reelSkill.StopReel1();
    } else if (reel == 3 && m_.reelSkill.StopsReel(3)) {
        m_.reelSkill.StopReel3();
    } else if (m_.holdsOffered == "yes" && m_.heldReel(reel) != "yes") {
        m_.reels.Draw(reel, strip::Look::Dark);
        m_.PlaySound(SoundId::kHold);
        m_.heldReel(reel) = "yes";
        m_.hold[reel]->Show(img::kHoldLight);
        CheckHeldPair();
    }
    // Every press that gets past the early returns counts toward the hidden sequence, including a
    // reel-skill stop or a press on a reel already held.
    CountInSequence(reel);
}

void Holds::CountInSequence(int button) {
    const int opening = kSequence[0];
    const int closing = kSequence[5];
    // With credit left, button 2 (the closing button) is ignored altogether, so the count never
    // passes 3, 1, 1. With 0 credits, presses 3, 1, 1, 2, 1 raise holdSequence_ to 5, and a final
    // 2 starts a new game.
    if (button == closing && m_.g().credits != 0) return;
    if (holdSequence_ < 5 && button == kSequence[holdSequence_]) {
        ++holdSequence_;
        return;
    }
    if (holdSequence_ == 5 && button == closing) {
        m_.accounting.NewGame();
        return;
    }
    // A wrong 3 restarts at step 1, since 3 also opens the sequence; a wrong 1 resets to 0; a
    // wrong 2 leaves the count as it was.
    if (button == opening)
        holdSequence_ = 1;
    else if (button != closing)
        holdSequence_ = 0;
}

void Holds::CheckHeldPair() {
    General& g = m_.g();
    // A hold during an all-reels spin-in, or once the streak has reached 3, is a bad hold.
    if (m_.spinInAll == "true" || m_.pairStreak == 3) {
        BadHold();
        return;
    }
    const std::string& h1 = m_.heldReel1;
    const std::string& h2 = m_.heldReel2;
    const std::string& h3 = m_.heldReel3;
    // Exactly two reels held on a pair, with the third exactly "no", raise the streak by one. For
    // instance, reels 1 and 3 held on a pair with reel 2 free go from 0 to 1.
    if ((h1 == "yes" && h2 == "yes" && h3 == "no" && SpinIn::Pair(g.reelSymbol1, g.reelSymbol2)) ||
        (h1 == "yes" && h3 == "yes" && h2 == "no" && SpinIn::Pair(g.reelSymbol1, g.reelSymbol3)) ||
        (h2 == "yes" && h3 == "yes" && h1 == "no" && SpinIn::Pair(g.reelSymbol2, g.reelSymbol3)))
        m_.pairStreak = static_cast<std::int16_t>(m_.pairStreak + 1);
    if (m_.pairStreak == 3) {
        m_.spinInReady = "true";
        m_.texts.ShowLetEmSpin();
        m_.holdsOffered = "yes";
        m_.PlaySound(SoundId::kOkeyDoke);
        m_.spinInAll = "false";
    }
}

void Holds::cancelbutton_Click() {
    // A reel released while the reels turn would spin after all, and a spin-in
    // waiting in its delay would lose its win: cancel waits for the landing.
    if (m_.spin.ReelsInPlay()) return;
    if (m_.heldReel1 == "yes" || m_.heldReel2 == "yes" || m_.heldReel3 == "yes") {
        m_.reels.DrawAll();
        m_.cancelbutton->Show(img::kCancelDark);
        m_.PlaySound(SoundId::kCancel);
        // The streak drops by one but never below 0, and the spin-in is no longer ready.
        if (m_.pairStreak > 0) {
            m_.pairStreak = static_cast<std::int16_t>(m_.pairStreak - 1);
            m_.spinInReady = "false";
        }
        // A cancelled bad hold turns back into the all-reels spin-in with its DON'T HOLD ANY text.
        if (m_.badHold == "true") {
            m_.spinInAll = "true";
            m_.spinInReady = "true";
            m_.badHold = "false";
            m_.texts.ShowDontHoldAny();
            m_.PlaySound(SoundId::kWand);
        }
        m_.heldReel1 = m_.heldReel2 = m_.heldReel3 = "no";
    }
    if (m_.superHold.Running()) {
        General& g = m_.g();
        g.reelPos1 = m_.savedReelPos1;
        g.reelPos2 = m_.savedReelPos2;
        g.reelPos3 = m_.savedReelPos3;
        m_.reels.ShowReels();
    }
}

}  // namespace bj

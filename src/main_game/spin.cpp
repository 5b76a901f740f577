#include "main_game/spin.h"

#include <iterator>

#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {
namespace {

// Blur frames, by frame 1..8, for the reels a spin timer draws (from its own
// reel to reel 3).
constexpr int kFrames1[9][3] = {{0, 0, 0}, {1, 2, 3}, {4, 1, 2}, {3, 4, 1}, {2, 3, 4},
                                {1, 2, 3}, {4, 1, 2}, {3, 4, 1}, {3, 4, 1}};
constexpr int kFrames2[9][2] = {{0, 0}, {1, 2}, {3, 4}, {2, 3}, {4, 1},
                                {1, 2}, {3, 4}, {2, 3}, {3, 4}};
constexpr int kFrames3[9] = {0, 1, 2, 3, 4, 1, 2, 3, 1};
static_assert(std::size(kFrames3) == pacing::kSlowStopFrame + 1, "a blur frame for every frame");

ImageId Effect(int n) {
    return img::Effect(n);
}

}  // namespace

void Spin::CreateTimers() {
    reelspin_[1] = &m_.AddTimer("reelspin1", pacing::kReelSpinMs, TimerRole::ReelSpin,
                                [this] { reelspin1_Timer(); });
    reelspin_[2] = &m_.AddTimer("reelspin2", pacing::kReelSpinMs, TimerRole::ReelSpin,
                                [this] { reelspin2_Timer(); });
    reelspin_[3] = &m_.AddTimer("reelspin3", pacing::kReelSpinMs, TimerRole::ReelSpin,
                                [this] { reelspin3_Timer(); });
}

void Spin::StartReel(int reel) {
    reelspin_[reel]->SetEnabled(true);
}

bool Spin::ReelTurning(int reel) const {
    return reelspin_[reel]->enabled();
}

bool Spin::AnyReelTurning() const {
    return ReelTurning(1) || ReelTurning(2) || ReelTurning(3);
}

bool Spin::ReelsOrMetersBusy() const {
    return ReelsInPlay() || m_.AnyRunning(TimerRole::Sequence);
}

bool Spin::ReelsInPlay() const {
    return m_.AnyRunning(TimerRole::ReelSpin);
}

void Spin::start_Click() {
    StartGame();
}

void Spin::StartGame() {
    General& g = m_.g();
    // A press while another sequence still owns the reels or the meters would
    // stake, clear the win and run a second spin: it changes nothing.
    if (ReelsOrMetersBusy()) return;
    // Once the player has left the game nothing more is played.
    if (g.exiting == 1) return;
    const bool spin_in = m_.spinInReady == "true" && g.credits > 0;
    // A stake is 25p: credits below it play nothing rather than go negative
    // (a float leftover just under 0.25 still counts as a whole stake).
    const bool paid = !spin_in && WholePence(g.credits) >= 0.25;
    // With no credits yet while a transfer is on its way, keep the button for
    // when the first 25p arrives.
    if (!spin_in && !paid && m_.payout.TransferRunning()) return;

    m_.start->SetEnabled(false);
    m_.start->Show(img::kStartLight);
    m_.superHold.End();

    const int held = (m_.heldReel1 == "yes") + (m_.heldReel2 == "yes") + (m_.heldReel3 == "yes");
    if (held != 2) m_.pairStreak = 0;

    if (spin_in) {
        m_.holdsOffered = "no";
        m_.texts.StopTyping();
        m_.messageStep = 0;
        m_.PlaySound(SoundId::kLikeIt);
        m_.texts.ShowILikeIt();
        m_.nudgeMode = 1;
        spinningIn_ = true;
        m_.spinIn.Begin();
        return;
    }
    if (paid) {
        m_.badHold = "false";
        m_.spinInAll = "false";
        m_.PlaySound(SoundId::kStart);
        m_.spinInReady = "false";
        spinningIn_ = false;
        m_.accounting.StakeSplit();
        m_.accounting.ResetRound();
        m_.holds.DimCancelAndHolds();
        StartReelSpin();
    }
}

void Spin::SpinTick(int reel) {
    Timer* timer = reelspin_[reel];
    if (reel == 1 && m_.heldReel1 == "yes") {
        timer->SetEnabled(false);
        m_.spinFrame = 1;
        StopReel1();
        return;
    }
    const int frame =
        m_.spinFrame >= 1 && m_.spinFrame <= pacing::kSlowStopFrame ? m_.spinFrame : 1;
    for (int r = reel; r <= 3; ++r) {
        if (m_.heldReel(r) == "yes") continue;
        int effect = reel == 1   ? kFrames1[frame][r - 1]
                     : reel == 2 ? kFrames2[frame][r - 2]
                                 : kFrames3[frame];
        m_.reel[r]->Show(Effect(effect));
    }
    if (reel == 2 && m_.heldReel2 == "yes") {
        StopReel2();
        timer->SetEnabled(false);
        return;
    }
    if (frame != pacing::kFastStopFrame && frame != pacing::kSlowStopFrame) {
        m_.spinFrame = static_cast<std::int16_t>(frame + 1);
        return;
    }
    if (frame == pacing::kFastStopFrame) {
        bool fast = m_.g().reelSpeed == 1;
        if (m_.g().reelSpeed == 3) {
            // Each reel's timer draws its own speed, once, at its frame 4.
            fast = m_.host().Random(3) == 3;
        }
        if (!fast) {
            m_.spinFrame = pacing::kFastStopFrame + 1;
            return;
        }
    }
    // The last frame (or a fast reel's): the reel stops.
    timer->SetEnabled(false);
    m_.PlaySound(SoundId::kReelStop);
    m_.spinFrame = 1;
    if (m_.spinInReady == "false") {
        if (reel == 1) StopReel1();
        if (reel == 2) StopReel2();
        if (reel == 3) StopReel3();
        return;
    }
    if (reel == 3 || m_.spinInAll == "false") m_.spinInReady = "false";
    if (reel == 3 || m_.spinInAll == "false") spinningIn_ = false;
    m_.spinIn.SetReelToSymbol(reel);
}

int Spin::DrawStop() const {
    return m_.host().Random(16);
}

void Spin::StopReel1() {
    General& g = m_.g();
    if (m_.heldReel1 == "no") {
        int stop = DrawStop();
        while (m_.heldReel2 == "yes" && m_.heldReel3 == "yes" && g.reelSymbol2 == g.reelSymbol3 &&
               strip::SymbolAt(stop) == g.reelSymbol2)
            stop = DrawStop();
        m_.reels.SetStop(1, stop);
    }
    StartReel(2);
}

void Spin::StopReel2() {
    if (m_.heldReel2 == "no") m_.reels.SetStop(2, DrawStop());
    if (m_.heldReel3 == "no")
        StartReel(3);
    else
        StopReel3();
}

void Spin::StopReel3() {
    General& g = m_.g();
    if (m_.heldReel3 == "no") {
        const bool none_held = m_.heldReel1 != "yes" && m_.heldReel2 != "yes";
        int stop = DrawStop();
        while (true) {
            const std::string& s = strip::SymbolAt(stop);
            const bool pair_completed =
                g.reelSymbol1 == g.reelSymbol2 && m_.pairStreak != 3 && s == g.reelSymbol1;
            const bool three_unheld =
                none_held && g.reelSymbol1 == g.reelSymbol2 && s == g.reelSymbol1;
            if (!pair_completed && !three_unheld) break;
            stop = DrawStop();
        }
        m_.reels.SetStop(3, stop);
    }
    EndOfSpin();
}

void Spin::EndOfSpin() {
    General& g = m_.g();
    if (spinningIn_) {
        // A spin-in whose lined-up win was taken away while its reels turned
        // (a new game) landed at random: it was free, so it books no stake,
        // pays nothing and offers nothing; it ends like a spin-in that won
        // nothing.
        spinningIn_ = false;
        m_.spinIn.EndWithoutWin();
        return;
    }
    m_.reels.DrawAll();
    m_.payTable.CheckWin();
    m_.accounting.CountStake();
    m_.holds.ResetHolds();
    // A win that starts the board entry leaves the next game's offers to the
    // board: no holds and no nudges now.
    if (g.credits > 0 && !m_.entry.Running()) {
        m_.holds.OfferHolds();
        m_.nudges.AwardNudges();
    }
    if (g.credits > 0) {
        m_.start->SetEnabled(true);
    } else {
        m_.start->Show(img::kStartDark);
    }
}

}  // namespace bj

/*
 * Runs the reel skill feature as three timers that hand over one to the next. The first turns reel
 * 1 backwards through blur frames until StopReel1 sets its stop and starts the second. The second
 * steps reel 3 back one stop a tick until StopReel3. If reel 3 then shows reel 1's symbol, the
 * third timer steps reel 2 back until it shows that symbol too, and then runs the win check;
 * otherwise START is offered again. All state lives on the main form: the reel positions and
 * symbols, the shared frame counter and the display line.
 */
#include "reel_features/reel_skill.h"

#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {

void ReelSkill::CreateTimers() {
    // All three come from the role overload of AddTimer, so they start disabled; the first runs at
    // a fixed 100 ms and the two stepping timers take their paces from the pacing table.
    reelskill_ = &m_.AddTimer("reelskill", 100, TimerRole::Sequence, [this] { reelskill_Timer(); });
    reelskill2_ = &m_.AddTimer("reelskill2", pacing::kReelSkillReel3Ms, TimerRole::Sequence,
                               [this] { reelskill2_Timer(); });
    reelskill3_ = &m_.AddTimer("reelskill3", pacing::kReelSkillReel2Ms, TimerRole::Sequence,
                               [this] { reelskill3_Timer(); });
}

void ReelSkill::Begin() {
    reelskill_->SetEnabled(true);
}

bool ReelSkill::StopsReel(int reel) const {
    // Only one stage's timer runs at a time, so hold 1 counts only in stage 1 and hold 3 only in
    // stage 2; reel 2 is never stopped by a hold.
    return (reel == 1 && reelskill_->enabled()) || (reel == 3 && reelskill2_->enabled());
}

void ReelSkill::End() {
    for (Timer* t : {reelskill_, reelskill2_, reelskill3_}) t->SetEnabled(false);
}

void ReelSkill::reelskill_Timer() {
    General& g = m_.g();
    // Both buttons are switched off on every tick, so nothing can start a game or use the stop
    // button while reel 1 turns.
    m_.start->SetEnabled(false);
    m_.stopper->SetEnabled(false);
    // The frame counter is shared with the spins; a value outside the blur's
    // four frames starts it again.
    if (m_.spinFrame < 0 || m_.spinFrame > 4) m_.spinFrame = 0;
    const int f = m_.spinFrame;
    // The frames cycle 1,2,3,4,1 after the first tick, so frame 0 and its blank image are seen
    // only after a reset; the title is written once a cycle, at frame 1.
    if (f >= 1) m_.reel[1]->Show(img::Effect(f));
    if (f == 1) m_.displayline->SetText("      * REEL SKILL *");
    g.reelPos1 = static_cast<std::int16_t>(StepBack(g.reelPos1));
    m_.spinFrame = static_cast<std::int16_t>(f + 1 == 5 ? 1 : f + 1);
}

void ReelSkill::StopReel1() {
    m_.hold[1]->Show(img::kHoldDark);
    // The blur only moved the position without drawing it, so the reel is set to the stop the
    // position reached on the last tick.
    m_.reels.SetStop(1, m_.g().reelPos1);
    reelskill_->SetEnabled(false);
    reelskill2_->SetEnabled(true);
}

void ReelSkill::reelskill2_Timer() {
    General& g = m_.g();
    m_.PlaySound(SoundId::kDong);
    const int stop = StepBack(g.reelPos3);
    // The title flashes with the stop's parity: stepping 5 to 4 writes nothing, and 4 to 3 writes
    // it again.
    if (stop % 2 == 1) m_.displayline->SetText("    * MATCH 1ST REEL *");
    m_.reels.SetStop(3, stop);
}

void ReelSkill::StopReel3() {
    General& g = m_.g();
    reelskill2_->SetEnabled(false);
    m_.hold[3]->Show(img::kHoldDark);
    if (g.reelSymbol3 == g.reelSymbol1) {
        reelskill3_->SetEnabled(true);
    } else {
        m_.displayline->SetText("       * UNLUCKY *");
        m_.start->SetEnabled(true);
    }
}

void ReelSkill::reelskill3_Timer() {
    General& g = m_.g();
    m_.PlaySound(SoundId::kDong);
    const int stop = StepBack(g.reelPos2);
    if (stop % 2 == 1) m_.displayline->SetText("    * NUDGING REEL 2 *");
    m_.reels.SetStop(2, stop);
    // The symbols are compared after this tick's step; until they match, this timer keeps stepping
    // reel 2 on every tick.
    if (g.reelSymbol2 == g.reelSymbol3) {
        m_.payTable.CheckWin();
        reelskill3_->SetEnabled(false);
    }
}

}  // namespace bj

/*
 * SHOOT spends the top ladder shot. A 16-tick flight flashes two interleaved halves of the current
 * colour's unretired trail lamps, then draws one lamp within a reach, lights and retires it, pops
 * the shot and restarts the flasher. Trails are named by the codes 'r', 'g' and 'b', which select
 * the form's lamp arrays, positions and pick counts. A drawn cash-shot position starts a slower
 * timer that adds its cash shots one per tick.
 */
#include "feature_board/shots.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {

void Shots::CreateTimers() {
    shots_timer_ =
        &f_.AddTimer("shots_timer", 50, TimerRole::Sequence, [this] { shots_timer_Timer(); });
    add_cashshots_ =
        &f_.AddTimer("add_cashshots", 500, TimerRole::Ambient, [this] { add_cashshots_Timer(); });
}

bool Shots::GameRunningBesideFlight() const {
    return f_.GameRunning({shots_timer_});
}

char Shots::TrailOf(const std::string& colour_name) {
    if (colour_name == "RED") return 'r';
    if (colour_name == "GREEN") return 'g';
    if (colour_name == "BLUE") return 'b';
    return 0;
}

int Shots::CashShotsAt(char trail, int pos) {
    switch (trail) {
        case 'r':
            return pos == 2 ? 1 : pos == 7 ? 2 : 0;
        case 'g':
        case 'b':
            return pos == 4 ? 2 : pos == 8 ? 1 : 0;
        default:
            return 0;
    }
}

bool Shots::Claimable(char trail, int pos) {
    // Cash-shot positions are left out because the draw that reaches them adds their shots
    // instead.
    return pos >= 1 && pos <= 15 && CashShotsAt(trail, pos) == 0;
}

Control** Shots::Lamps(char trail) {
    // Any code but 'r' or 'g' selects blue, so callers reject TrailOf's 0 first.
    return trail == 'r' ? f_.red : trail == 'g' ? f_.green : f_.blue;
}

std::int16_t& Shots::TrailPos(char trail) {
    return trail == 'r' ? f_.redTrailPos : trail == 'g' ? f_.greenTrailPos : f_.blueTrailPos;
}

std::int16_t Shots::Picks(char trail) {
    return trail == 'r' ? f_.redPicks : trail == 'g' ? f_.greenPicks : f_.bluePicks;
}

void Shots::Darken(char trail) {
    if (trail == 'r') f_.trails.DarkenRedTrail();
    if (trail == 'g') f_.trails.DarkenGreenTrail();
    if (trail == 'b') f_.trails.DarkenBlueTrail();
}

bool Shots::AllRetired(char trail, int range) {
    Control** lamps = Lamps(trail);
    for (int k = 1; k <= range; ++k)
        if (lamps[k]->enabled()) return false;
    return true;
}

void Shots::shoot_Click() {
    // Needs at least one shot on the ladder and no game on the board.
    if (f_.ladderLevel < 1 || f_.GameRunning()) return;
    f_.flasher.DisableBoardButtons();
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    f_.flasher.Stop();
    shots_timer_->SetEnabled(true);
    f_.PlaySound(SoundId::kFastCash);
}

void Shots::shots_timer_Timer() {
    const char trail = TrailOf(f_.colourName);
    if (trail != 0) {
        Darken(trail);
        // The two frames split lamps 1..13 between them, and pickedRung alternates 1 and 2. With
        // the whole trail darkened at the start of each tick, the halves flash in turn and retired
        // lamps stay dark.
        static const int kFrameOne[] = {1, 4, 5, 8, 9, 12, 13};
        static const int kFrameTwo[] = {2, 3, 6, 7, 10, 11};
        Control** lamps = Lamps(trail);
        auto light = [&](int k) {
            if (lamps[k]->enabled()) lamps[k]->Show(img::TrailLamp(trail, k, true));
        };
        if (f_.pickedRung == 1)
            for (int k : kFrameOne) light(k);
        if (f_.pickedRung == 2)
            for (int k : kFrameTwo) light(k);
    }
    if (f_.pickedRung == 1) f_.displayline->SetText("     * SHOOTING " + f_.colourName + " *");
    if (f_.pickedRung == 2) f_.displayline->SetText("");
    f_.pickedRung = static_cast<std::int16_t>(f_.pickedRung + 1);
    if (f_.pickedRung >= 3) f_.pickedRung = 1;

    // A count left beyond the shot's last tick starts again.
    if (shootTick_ < 0 || shootTick_ >= kShotTicks) shootTick_ = 0;
    shootTick_ = static_cast<std::int16_t>(shootTick_ + 1);
    if (shootTick_ != kShotTicks) return;

    shots_timer_->SetEnabled(false);
    Darken(trail);
    DrawTrailPosition();
    // A win of exactly 25.00 ends the flight after the draw, leaving the lamp unretired and the
    // shot on the ladder, without restarting the flasher or the board buttons.
    if (f_.g().winAmount == 25.00f) {
        shootTick_ = 0;
        return;
    }
    RetireDrawnLamp();
    f_.flasher.EnableBoardButtons();
    PopColourShot();
    // PopColourShot runs before this decrement, so it reads the level of the shot being spent.
    f_.ladderLevel = static_cast<std::int16_t>(f_.ladderLevel - 1);
    shootTick_ = 0;
    f_.flasher.Start();
    f_.PlaySound(SoundId::kHiLo);
    f_.shoot->SetEnabled(f_.ladderLevel >= 1);
}

void Shots::DrawTrailPosition() {
    const char trail = TrailOf(f_.colourName);
    if (trail != 0) {
        int range = 13;
        // Example: a payout above 80% with 2 red picks gives a reach of lamps 1..8; 7 picks or
        // more reach all 13.
        if (f_.g().payoutPercent > 80.0f) range = Picks(trail) + 6;
        if (range > 13) range = 13;
        // Every lamp in reach already drawn this visit: the draw reaches up the
        // whole trail, and a trail with no lamp left gives nothing.
        if (AllRetired(trail, range)) range = 13;
        drawRange_ = static_cast<std::int16_t>(range);
        if (!AllRetired(trail, range)) {
            Control** lamps = Lamps(trail);
            do {
                // Each draw is also stored as the trail's position, so the last one, an enabled
                // lamp, stands.
                drawnPos_ = static_cast<std::int16_t>(f_.host().Random(drawRange_));
                TrailPos(trail) = drawnPos_;
            } while (!lamps[drawnPos_]->enabled());
            lamps[drawnPos_]->Show(img::TrailLamp(trail, drawnPos_, true));
            const int due = CashShotsAt(trail, drawnPos_);
            if (due > 0) {
                cashShotsDue_ = static_cast<std::int16_t>(due);
                add_cashshots_->SetEnabled(true);
            }
        }
    }
    // Every trail whose stored position is claimable gets its button back, not only the colour
    // just shot.
    if (Claimable('r', f_.redTrailPos)) f_.redbutton->SetEnabled(true);
    if (Claimable('g', f_.greenTrailPos)) f_.greenbutton->SetEnabled(true);
    if (Claimable('b', f_.blueTrailPos)) f_.bluebutton->SetEnabled(true);
}

void Shots::RetireDrawnLamp() {
    const char trail = TrailOf(f_.colourName);
    if (trail == 0 || drawnPos_ < 1 || drawnPos_ > 13) return;
    Lamps(trail)[drawnPos_]->SetEnabled(false);
}

void Shots::PopColourShot() {
    const int level = f_.ladderLevel;
    // Example: level 5 clears shot5 and takes the current colour from shot4's box. Level 1 only
    // clears shot1, and levels above 11 change nothing.
    if (level == 1) {
        f_.shot[1]->SetBackColour(kWindowColour);
        return;
    }
    if (level < 2 || level > 11) return;
    f_.shot[level]->SetBackColour(kWindowColour);
    const Colour below = f_.shot[level - 1]->backColour();
    if (below == FeatureForm::kRed) f_.colourName = "RED";
    if (below == FeatureForm::kBlue) f_.colourName = "BLUE";
    if (below == FeatureForm::kGreen) f_.colourName = "GREEN";
}

void Shots::add_cashshots_Timer() {
    f_.cashShots = static_cast<std::int16_t>(f_.cashShots + 1);
    cashShotsDue_ = static_cast<std::int16_t>(cashShotsDue_ - 1);
    // Counts with a leading 0: 3 shows "03" and 12 shows "012".
    f_.shotdisplay->SetText("0" + std::to_string(f_.cashShots));
    if (cashShotsDue_ <= 0) add_cashshots_->SetEnabled(false);
    f_.shotbox->SetEnabled(true);
}

}  // namespace bj

/*
 * Runs the three hi/lo number rows, each showing a value from a 16-entry strip, with row r reading
 * position p + 2(r - 1). STEP moves the strip one place. A hi or lo bet runs the dicespinner
 * animation, redraws the rows at a random position that changes all three values, and JudgeHiLo
 * compares the chosen row with its value from before the spin. A win runs the winner spinner and a
 * hi/lo cash loss runs the loser spinner; any other loss ends the board. For hi/lo cash, wins
 * climb the money ladder and losses retire rows until none is left.
 */
#include "feature_board/number_reels.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"
#include "runtime/sound_pacing.h"

namespace bj {
namespace {

// Strip values run from 1 to 12 with repeats, and the hi and lo buttons treat 12 and 1 as the
// ends.
constexpr int kStrip[16] = {1, 5, 7, 11, 4, 6, 2, 5, 3, 12, 9, 3, 7, 8, 10, 9};

const char* const kColourNames[4] = {"", "RED", "BLUE", "GREEN"};
// Index 0 is empty so row r maps to its colour; the codes are the shot-ladder colours, stored as
// double in colourCode.
constexpr double kColourCodes[4] = {0, FeatureForm::kRed, FeatureForm::kBlue, FeatureForm::kGreen};

}  // namespace

void NumberReels::CreateTimers() {
    dicespinner_ = &f_.AddTimer("dicespinner", pacing::kNumberReelMs, TimerRole::Sequence,
                                [this] { dicespinner_Timer(); });
    winner_ = &f_.AddTimer("winner", 20, TimerRole::Sequence, [this] { winner_Timer(); });
    loser_ = &f_.AddTimer("loser", 100, TimerRole::Sequence, [this] { loser_Timer(); });
}

void NumberReels::StartWinner() {
    winner_->SetEnabled(true);
}

void NumberReels::StopWinner() {
    winner_->SetEnabled(false);
}

void NumberReels::StartLoser() {
    loser_->SetEnabled(true);
}

bool NumberReels::WinnerRunning() const {
    return winner_->enabled();
}

int NumberReels::StripAt(int p) {
    // Positions are 1-based and wrap every 16. C++ % keeps the sign, so a negative remainder is
    // moved up: p = 1 and p = 17 give 1, and p = 0 gives kStrip[15] = 9.
    int i = (p - 1) % 16;
    if (i < 0) i += 16;
    return kStrip[i];
}

void NumberReels::DrawReels(int p) {
    std::int16_t* values[4] = {nullptr, &f_.dice1Value, &f_.dice2Value, &f_.dice3Value};
    for (int row = 1; row <= 3; ++row) {
        // Rows read two places apart, so p = 1 shows 1, 7, 4 and p = 15 shows 10, 1, 7.
        const int n = StripAt(p + 2 * (row - 1));
        f_.dice[row]->Show(img::Dice(n));
        *values[row] = static_cast<std::int16_t>(n);
    }
}

void NumberReels::stepbutton_Click() {
    // STEP reopens the board's choices: while another game, show, spin or
    // intro runs it changes nothing.
    if (f_.GameRunning()) return;
    StepNumberReels();
}

void NumberReels::WithdrawStep() {
    f_.stepbutton->SetEnabled(false);
    f_.stepbutton->Show(img::kStepDark);
}

void NumberReels::StepNumberReels() {
    f_.stepbutton->SetEnabled(false);
    f_.PlaySound(SoundId::kHiLo);
    // The position steps from 1 to 16 and then back to 1.
    stripPos_ = static_cast<std::int16_t>(stripPos_ + 1);
    if (stripPos_ == 17) stripPos_ = 1;
    DrawReels(stripPos_);
    f_.flasher.EnableBoardButtons();
}

void NumberReels::Bet(int row, bool higher) {
    // The hi/lo cash game bets while its own flash runs; no other game may.
    if (f_.cashGames.GameRunningBesideHiLoCash()) return;
    General& g = f_.g();
    // The row sets the shared colour that JudgeHiLo reads back to find the row, and counts one
    // more pick for that colour.
    f_.colourCode = kColourCodes[row];
    f_.colourName = kColourNames[row];
    std::int16_t& picks = row == 1 ? f_.redPicks : row == 2 ? f_.bluePicks : f_.greenPicks;
    picks = static_cast<std::int16_t>(picks + 1);
    f_.flasher.Stop();
    (higher ? f_.hi : f_.lo)[row]->Show(higher ? img::kHiLight : img::kLoLight);
    (higher ? f_.lo : f_.hi)[row]->Show(higher ? img::kLoDark : img::kHiDark);
    const int shown = row == 1 ? f_.dice1Value : row == 2 ? f_.dice2Value : f_.dice3Value;
    // A hi bet on 12 or a lo bet on 1 starts no spin; the buttons are still redrawn and the pick
    // still counted.
    if (shown != (higher ? 12 : 1)) {
        hiLoChoice_ = higher ? "hi" : "lo";
        StartHiLoSpin();
    }
    // In hi/lo cash the game's own flash is paused and the display held bright while the spin
    // runs.
    if (g.awardKind == "hilocash") {
        f_.cashGames.PauseHiLoCash();
        f_.displayline->SetLitColour(FeatureForm::kBright);
    }
}

void NumberReels::StartHiLoSpin() {
    f_.flasher.DisableBoardButtons();
    if (hiLoChoice_ == "hi") f_.displayline->SetText("     * GOING HIGHER *");
    if (hiLoChoice_ == "lo") f_.displayline->SetText("      * GOING LOWER *");
    // SpinNumberReels redraws until every row differs from these saved values, and JudgeHiLo
    // compares against them.
    dice1Previous_ = f_.dice1Value;
    dice2Previous_ = f_.dice2Value;
    dice3Previous_ = f_.dice3Value;
    f_.PlaySound(SoundId::kReelSpin);
    dicespinner_->SetEnabled(true);
}

void NumberReels::dicespinner_Timer() {
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    // A frame left beyond the spin starts again.
    if (spinFrame_ < 0 || spinFrame_ > kSpinFrames) spinFrame_ = 0;
    // Frames 1 to 8 show blur images, with each row shifting one image per frame: frame 1 gives 1,
    // 2, 3 and frame 2 gives 4, 1, 2.
    if (spinFrame_ >= 1 && spinFrame_ <= 8) {
        static const int kBlur[4][3] = {{1, 2, 3}, {4, 1, 2}, {3, 4, 1}, {2, 3, 4}};
        const int* blur = kBlur[(spinFrame_ - 1) % 4];
        for (int row = 1; row <= 3; ++row) f_.dice[row]->Show(img::SpinEffect(blur[row - 1]));
    }
    if (spinFrame_ == kSpinFrames) {
        dicespinner_->SetEnabled(false);
        // The frame is left at 1, so the next spin shows blur on its first tick.
        spinFrame_ = 1;
        SpinNumberReels();
        return;
    }
    spinFrame_ = static_cast<std::int16_t>(spinFrame_ + 1);
}

void NumberReels::SpinNumberReels() {
    // The loop repeats until all three rows change, so the bet row can't tie and ends strictly
    // higher or lower.
    do {
        stripPos_ = static_cast<std::int16_t>(f_.host().Random(16));
        DrawReels(stripPos_);
    } while (f_.dice1Value == dice1Previous_ || f_.dice2Value == dice2Previous_ ||
             f_.dice3Value == dice3Previous_);
    JudgeHiLo();
}

void NumberReels::JudgeHiLo() {
    General& g = f_.g();
    const int row = f_.colourName == "RED"     ? 1
                    : f_.colourName == "BLUE"  ? 2
                    : f_.colourName == "GREEN" ? 3
                                               : 0;
    const int now[4] = {0, f_.dice1Value, f_.dice2Value, f_.dice3Value};
    const int before[4] = {0, dice1Previous_, dice2Previous_, dice3Previous_};
    // row is 0 when colourName matches none of the three names, and that always counts as a loss.
    const bool won = row != 0 && ((hiLoChoice_ == "hi" && now[row] > before[row]) ||
                                  (hiLoChoice_ == "lo" && now[row] < before[row]));
    if (won) {
        f_.PlaySound(SoundId::kHiLo);
        StartWinner();
        // chaseStep becomes 1, 3 or 5 for red, blue or green.
        f_.chaseStep = static_cast<std::int16_t>(2 * row - 1);
        if (g.awardKind != "hilocash") f_.light.Begin();
        return;
    }
    if (g.awardKind == "hilocash") {
        // Disabling the losing row's dice picture marks the row as spent; RearmLiveRows and the
        // loser timer's end check both read it.
        if (row != 0) f_.dice[row]->SetEnabled(false);
        f_.PlaySound(SoundId::kBadHold);
        StartLoser();
        return;
    }
    // Outside hi/lo cash a loss ends the board: the win is cleared and the exit starts.
    f_.flasher.Stop();
    f_.ladderLevel = 10;
    PlayGameOverSound();
    f_.displayline->SetText("      * L O S E R *");
    g.winAmount = 0;
    f_.exit.Begin();
}

void NumberReels::SpinnerFrame(const std::string& lead, const std::string& word) {
    static const char kBar[4] = {'/', '-', '\\', '|'};
    // For example, resultTick 5 gives r = 1, a '-' bar on the dim colour; even r is bright.
    const int r = f_.resultTick % 4;
    const std::string bar(1, kBar[r]);
    f_.displayline->SetText(lead + bar + "  " + word + "  " + bar);
    f_.displayline->SetLitColour(r % 2 == 1 ? FeatureForm::kDim : FeatureForm::kBright);
}

void NumberReels::RearmLiveRows() {
    const int values[4] = {0, f_.dice1Value, f_.dice2Value, f_.dice3Value};
    for (int row = 1; row <= 3; ++row) {
        if (!f_.dice[row]->enabled()) continue;
        // Only live rows are rearmed, and never the button that can't win: hi on 12 or lo on 1.
        if (values[row] != 12) f_.hi[row]->SetEnabled(true);
        if (values[row] != 1) f_.lo[row]->SetEnabled(true);
    }
}

void NumberReels::winner_Timer() {
    // A count left beyond the spinner's last tick starts again.
    if (f_.resultTick < 0 || f_.resultTick > kResultTicks) f_.resultTick = 0;
    // Starting from 1, frames are drawn on ticks 1 to kResultTicks - 1, and the next tick ends the
    // spinner with resultTick reset to 1.
    if (f_.resultTick < kResultTicks) {
        if (f_.resultTick >= 1) SpinnerFrame("     ", "W I N N E R");
        f_.resultTick = static_cast<std::int16_t>(f_.resultTick + 1);
        return;
    }
    f_.displayline->SetLitColour(FeatureForm::kBright);
    f_.displayline->SetText("");
    winner_->SetEnabled(false);
    f_.resultTick = 1;
    General& g = f_.g();
    if (g.awardKind == "cash") {
        f_.exit.Begin();
    } else if (g.awardKind == "skillcash") {
        f_.cashGames.ResumeSkillCash();
    } else if (g.awardKind == "hilocash") {
        f_.ladder.DimMoneyLadder();
        // Each hi/lo cash win climbs one rung. From level 3 the level becomes 4 and pays Value(4)
        // = 2.40, lit alone after the dimming. A win from level 10 makes 11, pays 25.00 and goes
        // to the jackpot repeater instead of resuming.
        const int level = f_.ladderLevel;
        f_.ladderLevel = static_cast<std::int16_t>(level + 1);
        if (level >= 0 && level <= 9) g.winAmount = MoneyLadder::Value(level + 1);
        if (level == 10) {
            g.winAmount = 25.00f;
            f_.exit.StartJackpotRepeater();
            return;
        }
        f_.ladder.LightLadderForWin();
        RearmLiveRows();
        f_.cashGames.ResumeHiLoCash();
        f_.displayline->SetText("      * HI/LO CASH *");
        f_.flasher.Start();
    }
}

void NumberReels::loser_Timer() {
    if (f_.resultTick < 0 || f_.resultTick > kResultTicks) f_.resultTick = 0;
    if (f_.resultTick < kResultTicks) {
        if (f_.resultTick >= 1) SpinnerFrame("      ", "L O S E R");
        f_.resultTick = static_cast<std::int16_t>(f_.resultTick + 1);
        return;
    }
    f_.displayline->SetLitColour(FeatureForm::kBright);
    f_.displayline->SetText("");
    loser_->SetEnabled(false);
    f_.resultTick = 1;
    General& g = f_.g();
    // Only hi/lo cash continues after a loss; every other award kind stops here.
    if (g.awardKind != "hilocash") return;
    RearmLiveRows();
    // When every row's dice picture is disabled, the exit starts with winAmount as it stands and
    // awardKind cleared.
    if (!f_.dice[1]->enabled() && !f_.dice[2]->enabled() && !f_.dice[3]->enabled()) {
        f_.PlaySound(SoundId::kWin);
        f_.exit.Begin();
        g.awardKind = "";
        return;
    }
    f_.cashGames.ResumeHiLoCash();
    f_.displayline->SetText("      * HI/LO CASH *");
    f_.flasher.Start();
    f_.PlaySound(SoundId::kHiLo);
}

void NumberReels::PlayGameOverSound() {
    static constexpr SoundId kSounds[3] = {SoundId::kGameOver, SoundId::kGameOver1,
                                           SoundId::kGameOver2};
    const int n = f_.host().Random(3);
    // Results outside 1 to 3 play no sound.
    if (n >= 1 && n <= 3) f_.PlaySound(kSounds[n - 1]);
}

}  // namespace bj

/*
 * Runs fast cash, skill cash and hi/lo cash on the money ladder, and routes the board's STOP
 * button to whichever game is waiting for it. Fast cash moves the ladder on a fixed 89-step script
 * until STOP pays the rung reached. In skill cash the word is spelled letter by letter: a STOP
 * while the whole word shows climbs one rung through the WINNER spinner, and any other STOP ends
 * the visit. Hi/lo cash only blinks the display while the hi/lo buttons play. The games share
 * introTick, ladderLevel, awardKind and winAmount.
 */
#include "feature_board/cash_games.h"

#include <string>

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {

void CashGames::CreateTimers() {
    fastcash_ = &f_.AddTimer("fastcash", 50, TimerRole::Sequence, [this] { fastcash_Timer(); });
    skillcash_ = &f_.AddTimer("skillcash", 150, TimerRole::Sequence, [this] { skillcash_Timer(); });
    hilocash_ = &f_.AddTimer("hilocash", 150, TimerRole::Sequence, [this] { hilocash_Timer(); });
}

// Only re-enables the timer; skillTick_ keeps its place in the word.
void CashGames::ResumeSkillCash() {
    skillcash_->SetEnabled(true);
}

void CashGames::PauseHiLoCash() {
    hilocash_->SetEnabled(false);
}

void CashGames::ResumeHiLoCash() {
    hilocash_->SetEnabled(true);
}

bool CashGames::GameRunningBesideHiLoCash() const {
    return f_.GameRunning({hilocash_});
}

namespace {

// The fast-cash script: the last step of each run of moves and its direction.
struct Leg {
    int last;
    int direction;
};
// Traced from level 0, the script goes up to 5, down to 2, up to 4, down to 1, and on to a peak of
// 11 after step 51 under stride 2. It ends on 0 at step 89, so every loop restarts from the
// bottom.
constexpr Leg kScript[] = {{5, 1},  {8, -1},  {10, 1}, {13, -1}, {17, 1}, {21, -1},
                           {28, 1}, {35, -1}, {38, 1}, {40, -1}, {44, 1}, {47, -1},
                           {51, 1}, {56, -1}, {59, 1}, {63, -1}, {66, 1}, {69, -1},
                           {74, 1}, {79, -1}, {84, 1}, {89, -1}};

// Takes the first leg whose last step reaches step: step 6 falls in {8, -1} and moves down. Steps
// below 1 or above 89 move nothing.
int Direction(int step) {
    if (step < 1) return 0;
    for (const Leg& leg : kScript)
        if (step <= leg.last) return leg.direction;
    return 0;
}

// Indexed by tick 1 to 18, with the whole word at 9 and 10. Entry 0 is never drawn.
const char* const kSkillText[19] = {"",
                                    "     S",
                                    "     S K",
                                    "     S K I",
                                    "     S K I L",
                                    "     S K I L L",
                                    "     S K I L L C",
                                    "     S K I L L C A",
                                    "     S K I L L C A S",
                                    "     S K I L L C A S H",
                                    "     S K I L L C A S H",
                                    "     S K I L L C A S",
                                    "     S K I L L C A",
                                    "     S K I L L C",
                                    "     S K I L L",
                                    "     S K I L",
                                    "     S K I",
                                    "     S K",
                                    "     S"};

}  // namespace

// A running colour match takes STOP first, without the select sound. After it come cash shots, a
// waiting bonus show, fast cash and skill cash, in that order. A STOP that matches none of them
// only plays the sound.
void CashGames::stopfeature_Click() {
    if (f_.bonusGame.ColourMatchRunning()) {
        f_.bonusGame.ColourMatchStop();
        return;
    }
    f_.PlaySound(SoundId::kSelect);
    const std::string& kind = f_.g().awardKind;
    if (kind == "cashshots")
        f_.cashShotsGame.Stop();
    else if (f_.bonusGame.ShowWaiting())
        f_.bonusGame.Pick();
    else if (kind == "fastcash")
        FastCashStop();
    else if (kind == "skillcash")
        SkillCashStop();
}

void CashGames::StartFastCash() {
    f_.ladder.DimMoneyLadder();
    f_.g().awardKind = "fastcash";
    f_.stopfeature->SetEnabled(true);
    f_.g().winAmount = 0;
    fastCashStride_ = 1;
    fastCashStep_ = 1;
    // introTick is shared with the other intros, so it is reset here to start the banner from its
    // first frame.
    f_.introTick = 0;
    f_.ladderLevel = 0;
    f_.ladder.DimMoneyLadder();
    fastcash_->SetEnabled(true);
    f_.PlaySound(SoundId::kFastCash);
    f_.intros.Stop(BoardIntro::FastCash);
}

void CashGames::fastcash_Timer() {
    if (f_.introTick == 1) {
        f_.stopfeature->Show(img::kFStopLight);
        f_.displayline->SetText("      * FAST CASH *");
    } else if (f_.introTick == 5) {
        f_.stopfeature->Show(img::kFStopDark);
        f_.displayline->SetText("   * F A S T   C A S H *");
    }
    f_.introTick = static_cast<std::int16_t>(f_.introTick + 1);
    if (f_.introTick >= 11) f_.introTick = 1;

    const int step = fastCashStep_;
    // Stride 2 covers steps 48 to 56 and ends at step 57. The resets at 64, 70 and 80 find it
    // already at 1.
    if (step >= 48 && step <= 56) fastCashStride_ = 2;
    if (step == 57 || step == 64 || step == 70 || step == 80) fastCashStride_ = 1;
    f_.ladderLevel = static_cast<std::int16_t>(f_.ladderLevel + Direction(step) * fastCashStride_);

    const int rung = f_.ladderLevel;
    // At level 0 the ladder is not redrawn and keeps its last picture.
    if (rung >= 1 && rung <= MoneyLadder::kRungs)
        for (int r = 1; r <= MoneyLadder::kRungs; ++r)
            f_.money[r]->Show(r <= rung ? MoneyLadder::Lit(r) : MoneyLadder::Unlit(r));

    fastCashStep_ = static_cast<std::int16_t>(fastCashStep_ + 1);
    if (fastCashStep_ > kFastCashSteps) fastCashStep_ = 1;
}

void CashGames::FastCashStop() {
    fastcash_->SetEnabled(false);
    f_.stopfeature->SetEnabled(false);
    // Above rung 5 the stop pays one rung below the one lit, so a stop on 8 pays rung 7.
    if (f_.ladderLevel > 5) f_.ladderLevel = static_cast<std::int16_t>(f_.ladderLevel - 1);
    f_.stopfeature->SetEnabled(false);
    f_.ladder.PayLadderValue();
    f_.ladder.DimMoneyLadder();
    f_.ladder.LightLadderForWin();
}

void CashGames::StartSkillCash() {
    f_.ladder.DimMoneyLadder();
    f_.g().awardKind = "skillcash";
    f_.stopfeature->SetEnabled(true);
    f_.g().winAmount = 1.00f;
    f_.ladderLevel = 1;
    f_.ladder.DimMoneyLadder();
    f_.ladder.LightLadderForWin();
    f_.introTick = 0;
    f_.flasher.Stop();
    f_.PlaySound(SoundId::kFastCash);
    skillcash_->SetEnabled(true);
    f_.intros.Stop(BoardIntro::SkillCash);
}

void CashGames::skillcash_Timer() {
    const int tick = skillTick_;
    if (tick >= 1 && tick <= 18) f_.displayline->SetText(kSkillText[tick]);
    if (tick == 3 || tick == 9 || tick == 15) f_.stopfeature->Show(img::kFStopLight);
    if (tick == 6 || tick == 12 || tick == 18) f_.stopfeature->Show(img::kFStopDark);
    skillTick_ = static_cast<std::int16_t>(skillTick_ + 1);
    // Wraps from 18 to 2, so the blank tick 0 and the lone S of tick 1 come only after a start or
    // a hit.
    if (skillTick_ >= 19) skillTick_ = 2;
}

void CashGames::SkillCashStop() {
    General& g = f_.g();
    // skillTick_ already points one past the tick last drawn, so 10 or 11 means entry 9 or 10, the
    // whole word, is showing. A hit resets the counter to 1 and pauses this timer while the WINNER
    // spinner runs. It also raises the win to the next rung's value when that rung exists.
    if (skillTick_ == 10 || skillTick_ == 11) {
        skillTick_ = 1;
        skillcash_->SetEnabled(false);
        f_.numberReels.StartWinner();
        f_.ladder.DimMoneyLadder();
        f_.ladderLevel = static_cast<std::int16_t>(f_.ladderLevel + 1);
        f_.PlaySound(SoundId::kFastCash);
        if (f_.ladderLevel <= MoneyLadder::kRungs) g.winAmount = MoneyLadder::Value(f_.ladderLevel);
        f_.ladder.LightLadderForWin();
        return;
    }
    // A miss ends the game with the win reached so far, which is 1.00 if no hit came first.
    skillcash_->SetEnabled(false);
    f_.exit.Begin();
    // A miss during the WINNER spinner ends the game too: the spinner stops
    // here, so that its end cannot start skill cash again while the exit runs.
    if (f_.numberReels.WinnerRunning()) {
        f_.numberReels.StopWinner();
        f_.resultTick = 1;
        f_.displayline->SetLitColour(FeatureForm::kBright);
    }
}

void CashGames::StartHiLoCash() {
    f_.displayline->SetScroll(false);
    f_.displayline->SetText("      * HI/LO CASH *");
    f_.g().awardKind = "hilocash";
    f_.intros.Stop(BoardIntro::HiLoCash);
    f_.ladderLevel = 1;
    f_.g().winAmount = 1.00f;
    f_.ladder.DimMoneyLadder();
    f_.ladder.LightLadderForWin();
    // values[0] pads the array so the indices match the 1-based buttons. Unlike
    // EnableBoardButtons, this sets each button both ways.
    const std::int16_t values[4] = {0, f_.dice1Value, f_.dice2Value, f_.dice3Value};
    for (int i = 1; i <= 3; ++i) {
        f_.hi[i]->SetEnabled(values[i] != 12);
        f_.lo[i]->SetEnabled(values[i] != 1);
    }
    hilocash_->SetEnabled(true);
    // The flasher runs alongside but skips its prompts, because awardKind is hilocash.
    f_.flasher.Start();
    f_.PlaySound(SoundId::kHiLo);
}

void CashGames::hilocash_Timer() {
    // Alternates bright and dim on each 150 ms tick. An introTick left at 0 gives one idle tick
    // first.
    if (f_.introTick == 1) f_.displayline->SetLitColour(FeatureForm::kBright);
    if (f_.introTick == 2) f_.displayline->SetLitColour(FeatureForm::kDim);
    f_.introTick = static_cast<std::int16_t>(f_.introTick + 1);
    if (f_.introTick >= 3) f_.introTick = 1;
}

}  // namespace bj

/*
 * Runs the board's sixteen award intros from one table. Each row names a timer, a shape that
 * drives the display line, a fixed or award-dependent title, and the action run when the intro
 * ends. CreateTimers adds one sequence-role timer per row, and Begin enables one. Each tick looks
 * the row up by id and advances the shared introTick through a GET READY, colour-flash or hi/lo
 * cash animation. On the last tick the timer stops, and the action either sets up a board game or
 * hands the award to the machine window and unloads the board.
 */
#include "feature_board/feature_intros.h"

#include <iterator>

#include "feature_board/feature_form.h"
#include "main_game/main_form.h"
#include "runtime/table_rows.h"

namespace bj {
namespace {

// Four frames of the GET READY banner, with the arrows closing in one column per frame.
const char* const kGetReady[4] = {"    >    GET READY    <", "     >   GET READY   <",
                                  "      >  GET READY  <", "       > GET READY <"};

// The GET READY frames run on ticks 10 to 21.
void ShowGetReadyFrame(Control* display, int tick) {
    // Ticks 10 to 21 cycle the four frames three times: tick 10 shows frame 0, tick 13 frame 3 and
    // tick 14 frame 0 again. Other ticks leave the display as it is.
    if (tick >= 10 && tick <= 21) display->SetText(kGetReady[(tick - 10) % 4]);
}

enum class Shape { GetReady, ColourFlash, HiLoCash };

using Title = std::optional<std::string> (*)(const General&);
using Action = void (*)(FeatureForm&);

// No row in the table sets both title and title_of.
struct IntroEntry {
    BoardIntro id;
    const char* timer;
    Shape shape;
    const char* title;  // nullptr: none, or `title_of` when given
    Title title_of;     // a title that depends on the award
    Action action;      // on the last tick, after the intro's timer stopped
};

// A feature of the main reels: the machine window's intro of the same name takes
// over and the board closes.
void HandOver(FeatureForm& f, ReelIntro intro) {
    // The machine window's intro starts before the board unloads, and OnUnload then re-enables and
    // activates that window.
    f.main().intros.Begin(intro);
    f.Unload();
}

// The title stays on the display line while the reels take over.
void KeepTitle(FeatureForm& f, const char* title) {
    // Run just before the hand-over, this leaves the title showing instead of the last GET READY
    // frame.
    f.displayline->SetText(title);
}

// Rows that hand over set awardKind first, and some also zero or replace winAmount, so the machine
// window's intro finds them already set.
constexpr IntroEntry kIntros[] = {
    {BoardIntro::AddShots, "start_addshots", Shape::ColourFlash, "       * ADD SHOTS *", nullptr,
     [](FeatureForm& f) {
         f.PlaySound(SoundId::kHiLo);
         f.chaseStep = 1;
         // chaseStep 1 is the same value a red hi/lo win sets before the running light begins.
         f.light.Begin();
         f.g().awardKind = "addshots";
     }},
    {BoardIntro::BarSpinner, "start_barspinner", Shape::GetReady, "      * BAR SPINNER *", nullptr,
     [](FeatureForm& f) {
         f.g().awardKind = "barspinner";
         HandOver(f, ReelIntro::BarSpinner);
     }},
    {BoardIntro::CashShot, "start_cashshot", Shape::GetReady, "       * CASH SHOT *", nullptr,
     [](FeatureForm& f) {
         f.g().awardKind = "cashshot";
         HandOver(f, ReelIntro::CashShot);
     }},
    {BoardIntro::CashShots, "start_cashshots", Shape::GetReady, "      * CASH SHOTS *", nullptr,
     [](FeatureForm& f) { f.cashShotsGame.StartRun(); }},
    {BoardIntro::ColourMatch, "start_colourmatch", Shape::ColourFlash, nullptr, nullptr,
     [](FeatureForm& f) {
         f.bonusGame.StartColourMatch();
         f.stopfeature->SetEnabled(true);
         f.trails.DimBonusLamps();
     }},
    {BoardIntro::FastCash, "start_fastcash", Shape::GetReady, "       * FAST CASH *", nullptr,
     [](FeatureForm& f) { f.cashGames.StartFastCash(); }},
    {BoardIntro::HiLoCash, "start_hilocash", Shape::HiLoCash, nullptr, nullptr,
     [](FeatureForm& f) { f.cashGames.StartHiLoCash(); }},
    {BoardIntro::MoneyBelt, "start_moneybelt", Shape::GetReady, nullptr,
     [](const General& g) -> std::optional<std::string> {
         // Only these two award kinds give a title; any other leaves the display unchanged until
         // the GET READY frames.
         if (g.awardKind == "moneybelt") return "      * MONEY BELT *";
         if (g.awardKind == "supermoneybelt") return "   * SUPER MONEY BELT *";
         return std::nullopt;
     },
     [](FeatureForm& f) { HandOver(f, ReelIntro::MoneyBelt); }},
    {BoardIntro::PickAWin, "start_pickawin", Shape::GetReady, "     * CHOOSE A WIN *", nullptr,
     [](FeatureForm& f) {
         KeepTitle(f, "     * CHOOSE A WIN *");
         f.g().winAmount = 0;
         f.g().awardKind = "pickawin";
         f.main().stopper->SetEnabled(true);
         HandOver(f, ReelIntro::PickAWin);
     }},
    {BoardIntro::ReelSkill, "start_reelskill", Shape::GetReady, "      * REEL SKILL *", nullptr,
     [](FeatureForm& f) {
         KeepTitle(f, "      * REEL SKILL *");
         f.g().winAmount = 0;
         HandOver(f, ReelIntro::ReelSkill);
     }},
    {BoardIntro::SkillCash, "start_skillcash", Shape::GetReady, "       * SKILL CASH *", nullptr,
     [](FeatureForm& f) { f.cashGames.StartSkillCash(); }},
    {BoardIntro::Step, "start_step", Shape::ColourFlash, "         * STEP *", nullptr,
     [](FeatureForm& f) {
         f.stepbutton->SetEnabled(true);
         f.flasher.EnableBoardButtons();
         f.flasher.Start();
         f.PlaySound(SoundId::kHiLo);
         f.trails.DimBonusLamps();
     }},
    {BoardIntro::SuperHold, "start_superhold", Shape::GetReady, "      * SUPER HOLD *", nullptr,
     [](FeatureForm& f) {
         KeepTitle(f, "      * SUPER HOLD *");
         f.g().winAmount = 0;
         f.g().awardKind = "superhold";
         HandOver(f, ReelIntro::SuperHold);
     }},
    {BoardIntro::TurboWin, "start_turbowin", Shape::GetReady, "       * TURBO WIN *", nullptr,
     [](FeatureForm& f) {
         KeepTitle(f, "       * TURBO WIN *");
         f.g().awardKind = "turbowin";
         f.g().winAmount = static_cast<Money>(f.host().Random(4));
         HandOver(f, ReelIntro::TurboWin);
     }},
    {BoardIntro::WinSpins, "start_winspins", Shape::GetReady, nullptr,
     [](const General& g) -> std::optional<std::string> {
         // The title counts the win spins held in General; KeepTitle replaces it with the plain
         // WINSPINS banner at hand-over.
         return "     TAKEN " + std::to_string(g.winSpinCount) + " WIN SPINS";
     },
     [](FeatureForm& f) {
         KeepTitle(f, "       * WINSPINS *");
         f.g().winAmount = 0;
         f.g().awardKind = "winspins";
         HandOver(f, ReelIntro::WinSpins);
     }},
    {BoardIntro::WinStreak, "start_winstreak", Shape::GetReady, "     TAKEN WIN STREAK", nullptr,
     [](FeatureForm& f) {
         f.g().winAmount = 0;
         f.g().awardKind = "winstreak";
         HandOver(f, ReelIntro::WinStreak);
     }},
};
// The intros are looked up by their id: each row sits at its id's index.
static_assert(std::size(kIntros) == kBoardIntroCount);
static_assert(RowsFollowTheirIds(kIntros), "an intro row is out of its BoardIntro place");

const IntroEntry& Entry(BoardIntro intro) {
    return kIntros[static_cast<int>(intro)];
}

}  // namespace

void FeatureIntros::CreateTimers() {
    for (const IntroEntry& e : kIntros) {
        const BoardIntro id = e.id;
        // Every intro timer has the sequence role, so GameRunning sees each intro; capturing the
        // id lets one Tick serve all sixteen.
        timers_[static_cast<int>(id)] =
            &f_.AddTimer(e.timer, 150, TimerRole::Sequence, [this, id] { Tick(id); });
    }
}

void FeatureIntros::Begin(BoardIntro intro) {
    timers_[static_cast<int>(intro)]->SetEnabled(true);
}

void FeatureIntros::Stop(BoardIntro intro) {
    timers_[static_cast<int>(intro)]->SetEnabled(false);
}

bool FeatureIntros::Running(BoardIntro intro) const {
    return timers_[static_cast<int>(intro)]->enabled();
}

void FeatureIntros::Tick(BoardIntro intro) {
    const IntroEntry& e = Entry(intro);
    std::optional<std::string> title;
    if (e.title) title = e.title;
    if (e.title_of) title = e.title_of(f_.g());
    // Any shape other than GetReady and ColourFlash is run as the hi/lo cash animation.
    const bool last = e.shape == Shape::GetReady      ? GetReadyTick(title)
                      : e.shape == Shape::ColourFlash ? ColourFlashTick(title)
                                                      : HiLoCashTick();
    if (!last) return;
    // The timer stops before the action, so GameRunning no longer counts this intro while the
    // action runs or unloads the board.
    Stop(intro);
    e.action(f_);
}

bool FeatureIntros::GetReadyTick(const std::optional<std::string>& title) {
    std::int16_t& tick = f_.introTick;
    // A count left beyond the last tick (or below 0) starts the intro afresh.
    if (tick < 0 || tick > kGetReadyTicks) tick = 0;
    // With kGetReadyTicks at 22, a fresh intro takes 23 ticks. Tick 0 draws nothing, tick 1 shows
    // the title and ticks 10 to 21 show the frames; the call at 22 resets the count to 0 and
    // reports the end.
    if (tick == kGetReadyTicks) {
        tick = 0;
        return true;
    }
    if (tick == 1 && title) f_.displayline->SetText(*title);
    ShowGetReadyFrame(f_.displayline, tick);
    tick = static_cast<std::int16_t>(tick + 1);
    return false;
}

bool FeatureIntros::ColourFlashTick(const std::optional<std::string>& title) {
    std::int16_t& tick = f_.introTick;
    // The title is rewritten on every tick, and ticks 1 to 22 alternate between bright on odd
    // ticks and dim on even ones.
    if (title) f_.displayline->SetText(*title);
    if (tick < 0 || tick > kColourFlashTicks) tick = 0;
    if (tick == kColourFlashTicks) {
        f_.displayline->SetLitColour(FeatureForm::kBright);
        // The count is left at 1, not 0, so the next intro using introTick skips its idle first
        // tick. A colour flash started from 1 lasts 23 ticks; started from 0 it lasts 24.
        tick = 1;
        return true;
    }
    if (tick >= 1)
        f_.displayline->SetLitColour(tick % 2 == 1 ? FeatureForm::kBright : FeatureForm::kDim);
    tick = static_cast<std::int16_t>(tick + 1);
    return false;
}

bool FeatureIntros::HiLoCashTick() {
    std::int16_t& tick = f_.introTick;
    // Out of 70 ticks: tick 1 shows the title and tick 3 plays the repeat sound. Ticks 10 to 21
    // show the GET READY frames, and from tick 22 the rules scroll with 27 spaces of padding each
    // side. Tick 70 stops the scroll and ends the intro.
    if (tick < 0 || tick > kHiLoCashTicks) tick = 0;
    if (tick == kHiLoCashTicks) {
        f_.displayline->SetScroll(false);
        tick = 0;
        return true;
    }
    if (tick == 1) f_.displayline->SetText("      * HI/LO CASH *");
    if (tick == 3) f_.PlaySound(SoundId::kRepeat);
    ShowGetReadyFrame(f_.displayline, tick);
    if (tick == 22) {
        const std::string pad(27, ' ');
        f_.displayline->SetText(pad + "BEAT THE NUMBERS TO ADVANCE UP THE TRAIL" + pad);
        f_.displayline->SetScroll(true);
    }
    tick = static_cast<std::int16_t>(tick + 1);
    return false;
}

}  // namespace bj

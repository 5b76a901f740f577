#include "feature_board/feature_intros.h"

#include "feature_board/feature_form.h"
#include "main_game/main_form.h"

namespace bj {
namespace {

const char* const kGetReady[4] = {"    >    GET READY    <", "     >   GET READY   <",
                                  "      >  GET READY  <", "       > GET READY <"};

// The GET READY frames run on ticks 10 to 21.
void ShowGetReadyFrame(Control* display, int tick) {
    if (tick >= 10 && tick <= 21) display->SetText(kGetReady[(tick - 10) % 4]);
}

}  // namespace

bool FeatureIntros::GetReadyTick(const std::optional<std::string>& title) {
    std::int16_t& tick = f_.introTick;
    // A count left beyond the last tick (or below 0) starts the intro afresh.
    if (tick < 0 || tick > kGetReadyTicks) tick = 0;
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
    if (title) f_.displayline->SetText(*title);
    if (tick < 0 || tick > kColourFlashTicks) tick = 0;
    if (tick == kColourFlashTicks) {
        f_.displayline->SetLitColour(FeatureForm::kBright);
        tick = 1;
        return true;
    }
    if (tick >= 1)
        f_.displayline->SetLitColour(tick % 2 == 1 ? FeatureForm::kBright : FeatureForm::kDim);
    tick = static_cast<std::int16_t>(tick + 1);
    return false;
}

// Board games.

void FeatureIntros::start_addshots_Timer() {
    if (!ColourFlashTick("       * ADD SHOTS *")) return;
    f_.PlaySound(SoundId::kHiLo);
    f_.chaseStep = 1;
    f_.T("trailadd").SetEnabled(true);
    f_.T("start_addshots").SetEnabled(false);
    f_.g().awardKind = "addshots";
}

void FeatureIntros::start_colourmatch_Timer() {
    if (!ColourFlashTick(std::nullopt)) return;
    f_.bonusGame.colourMatchStep = 1;
    f_.colourmatch->SetEnabled(true);
    f_.T("start_colourmatch").SetEnabled(false);
    f_.stopfeature->SetEnabled(true);
    f_.trails.DimBonusLamps();
}

void FeatureIntros::start_step_Timer() {
    if (!ColourFlashTick("         * STEP *")) return;
    f_.T("start_step").SetEnabled(false);
    f_.stepbutton->SetEnabled(true);
    f_.flasher.EnableBoardButtons();
    f_.hitimer->SetEnabled(true);
    f_.PlaySound(SoundId::kHiLo);
    f_.trails.DimBonusLamps();
}

void FeatureIntros::start_cashshots_Timer() {
    if (GetReadyTick("      * CASH SHOTS *")) f_.cashShotsGame.StartRun();
}

void FeatureIntros::start_fastcash_Timer() {
    if (GetReadyTick("       * FAST CASH *")) f_.cashGames.StartFastCash();
}

void FeatureIntros::start_skillcash_Timer() {
    if (GetReadyTick("       * SKILL CASH *")) f_.cashGames.StartSkillCash();
}

void FeatureIntros::start_hilocash_Timer() {
    std::int16_t& tick = f_.introTick;
    if (tick < 0 || tick > kHiLoCashTicks) tick = 0;
    if (tick == kHiLoCashTicks) {
        f_.displayline->SetScroll(false);
        tick = 0;
        f_.cashGames.StartHiLoCash();
        return;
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
}

// Features of the main reels: the intro sets up the award, switches the
// machine window's intro of the same name on and closes the board.

void FeatureIntros::start_barspinner_Timer() {
    if (!GetReadyTick("      * BAR SPINNER *")) return;
    f_.g().awardKind = "barspinner";
    f_.T("start_barspinner").SetEnabled(false);
    f_.main().start_barspinner->SetEnabled(true);
    f_.Unload();
}

void FeatureIntros::start_cashshot_Timer() {
    if (!GetReadyTick("       * CASH SHOT *")) return;
    f_.g().awardKind = "cashshot";
    f_.T("start_cashshot").SetEnabled(false);
    f_.main().start_cashshot->SetEnabled(true);
    f_.Unload();
}

void FeatureIntros::start_moneybelt_Timer() {
    const std::string& kind = f_.g().awardKind;
    std::optional<std::string> title;
    if (kind == "moneybelt") title = "      * MONEY BELT *";
    if (kind == "supermoneybelt") title = "   * SUPER MONEY BELT *";
    if (!GetReadyTick(title)) return;
    f_.T("start_moneybelt").SetEnabled(false);
    f_.main().start_moneybelt->SetEnabled(true);
    f_.Unload();
}

void FeatureIntros::start_pickawin_Timer() {
    const std::string title = "     * CHOOSE A WIN *";
    if (!GetReadyTick(title)) return;
    f_.displayline->SetText(title);
    f_.g().winAmount = 0;
    f_.g().awardKind = "pickawin";
    MainForm& m = f_.main();
    m.stopper->SetEnabled(true);
    m.start_pickawin->SetEnabled(true);
    f_.T("start_pickawin").SetEnabled(false);
    f_.Unload();
}

void FeatureIntros::start_reelskill_Timer() {
    const std::string title = "      * REEL SKILL *";
    if (!GetReadyTick(title)) return;
    f_.displayline->SetText(title);
    f_.g().winAmount = 0;
    f_.main().start_reelskill->SetEnabled(true);
    f_.T("start_reelskill").SetEnabled(false);
    f_.Unload();
}

void FeatureIntros::start_superhold_Timer() {
    const std::string title = "      * SUPER HOLD *";
    if (!GetReadyTick(title)) return;
    f_.displayline->SetText(title);
    f_.g().winAmount = 0;
    f_.g().awardKind = "superhold";
    f_.main().start_superhold->SetEnabled(true);
    f_.T("start_superhold").SetEnabled(false);
    f_.Unload();
}

void FeatureIntros::start_turbowin_Timer() {
    const std::string title = "       * TURBO WIN *";
    if (!GetReadyTick(title)) return;
    f_.displayline->SetText(title);
    f_.g().awardKind = "turbowin";
    f_.g().winAmount = static_cast<Money>(f_.host().Random(4));
    f_.main().start_turbowin->SetEnabled(true);
    f_.T("start_turbowin").SetEnabled(false);
    f_.Unload();
}

void FeatureIntros::start_winspins_Timer() {
    if (!GetReadyTick("     TAKEN " + std::to_string(f_.g().winSpinCount) + " WIN SPINS")) return;
    f_.displayline->SetText("       * WINSPINS *");
    f_.g().winAmount = 0;
    f_.g().awardKind = "winspins";
    f_.main().start_winspins->SetEnabled(true);
    f_.T("start_winspins").SetEnabled(false);
    f_.Unload();
}

void FeatureIntros::start_winstreak_Timer() {
    if (!GetReadyTick("     TAKEN WIN STREAK")) return;
    f_.g().winAmount = 0;
    f_.main().start_winstreak->SetEnabled(true);
    f_.g().awardKind = "winstreak";
    f_.T("start_winstreak").SetEnabled(false);
    f_.Unload();
}

}  // namespace bj

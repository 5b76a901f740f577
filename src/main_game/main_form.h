#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "feature_board/entry_sequence.h"
#include "main_game/accounting.h"
#include "main_game/display_texts.h"
#include "main_game/holds.h"
#include "main_game/lamps.h"
#include "main_game/meters.h"
#include "main_game/nudges.h"
#include "main_game/pay_table.h"
#include "main_game/payout.h"
#include "main_game/reels.h"
#include "main_game/settings.h"
#include "main_game/spin.h"
#include "main_game/spin_in.h"
#include "reel_features/cash_shot.h"
#include "reel_features/feature_spins.h"
#include "reel_features/money_belt.h"
#include "reel_features/reel_intros.h"
#include "reel_features/reel_skill.h"
#include "reel_features/repeat_chance.h"
#include "reel_features/super_hold.h"
#include "reel_features/turbo_win.h"
#include "runtime/form.h"
#include "runtime/sound_catalogue.h"
#include "state/general.h"

namespace bj {

class FeatureForm;
class Game;

// The machine window: the cabinet, its reels, buttons, lamps, display line and
// menus. It lives for the whole run. Fields that several concerns share sit here;
// each concern keeps its own.
class MainForm : public Form {
public:
    explicit MainForm(Game& game);

    Game& game() { return game_; }
    General& g() { return g_; }
    // The feature board window.
    FeatureForm& feature();
    void PlaySound(SoundId sound);

    // Start-up, exit and the "&New" item.
    void ExitGame();
    void newgame_Click();
    // Waits until the clock's next whole second, handling nothing meanwhile.
    void Pause();
    // The machine's stop button (the reel features and the nudge gambles).
    void stopper_Click() { intros.stopper_Click(); }

    // Shared fields.
    std::string heldReel1, heldReel2, heldReel3;
    std::string holdsOffered;
    std::string spinInReady;
    std::string spinInAll;
    std::string badHold;
    std::int16_t pairStreak = 0;
    std::int16_t nudgeMode = 0;
    std::string nudgeDisplayOff;
    std::int16_t nudgeLampStep = 0;
    std::int16_t messageStep = 0;
    Money streakTotal = 0;
    std::int16_t spinFrame = 0;
    std::int16_t introStep = 0;
    std::int16_t savedReelPos1 = 0, savedReelPos2 = 0, savedReelPos3 = 0;
    std::int16_t yesNoSide = 0;
    std::string beltText;
    std::int16_t superHoldStep = 0;
    std::int16_t scrollPos = 0;
    std::int16_t turboChoice = 0;

    std::string& heldReel(int which) {
        return which == 1 ? heldReel1 : which == 2 ? heldReel2 : heldReel3;
    }

    // Controls (created at load; the window is never unloaded).
    Control* reel[4] = {};  // reel[1]..reel[3]
    Control* cancelbutton = nullptr;
    Control* hold[4] = {};  // hold[1]..hold[3]
    Control* stopper = nullptr;
    Control* start = nullptr;
    Control* transfer = nullptr;
    Control* Picture1 = nullptr;
    Control* nudgenow = nullptr;
    Control* displayline = nullptr;

    // One object per concern.
    Meters meters;
    Accounting accounting;
    Reels reels;
    Spin spin;
    SpinIn spinIn;
    PayTable payTable;
    Holds holds;
    Nudges nudges;
    Payout payout;
    Lamps lamps;
    DisplayTexts texts;
    Settings settings;
    EntrySequence entry;
    // The features played on the reels.
    ReelFeatureIntros intros;
    FeatureSpins featureSpins;
    CashShot cashShot;
    MoneyBelt moneyBelt;
    ReelSkill reelSkill;
    SuperHold superHold;
    TurboWin turboWin;
    RepeatChance repeatChance;

protected:
    void CreateControls() override;
    void OnLoad() override;
    void OnActivate() override;
    bool OnQueryUnload() override;

private:
    // The layout table of the window's controls.
    std::vector<ControlDesign> Layout();
    void CreateTimers();
    void BuildMenus();
    void SaveFiles();

    Game& game_;
    General& g_;
    // The whole seconds Pause waits for.
    std::int16_t pauseSeconds_ = 0;
};

}  // namespace bj

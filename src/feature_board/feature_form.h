#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "feature_board/board_exit.h"
#include "feature_board/board_flasher.h"
#include "feature_board/bonus_pick.h"
#include "feature_board/cash_games.h"
#include "feature_board/cash_shots.h"
#include "feature_board/feature_intros.h"
#include "feature_board/money_ladder.h"
#include "feature_board/number_reels.h"
#include "feature_board/running_light.h"
#include "feature_board/shots.h"
#include "feature_board/trail_awards.h"
#include "feature_board/trail_lamps.h"
#include "runtime/form.h"
#include "runtime/sound_catalogue.h"
#include "state/general.h"

namespace bj {

class Game;
class MainForm;

// The feature board window. Its controls are created anew at every load; its
// fields keep their values from one visit to the next.
class FeatureForm : public Form {
public:
    explicit FeatureForm(Game& game);

    Game& game() { return game_; }

    // True while a game, a show or an intro owns the board (leaving out the
    // timers in `except`): any running timer of the sequence role. The board's buttons can stay
    // enabled through another game; a press that would start a second game on the same shared
    // counters then changes nothing.
    bool GameRunning(std::initializer_list<const Timer*> except = {}) const;
    General& g() { return g_; }
    MainForm& main();
    void PlaySound(SoundId sound);

    // Fields shared by the board's games.
    std::int16_t ladderLevel = 0;
    std::string colourName;
    double colourCode = 0;
    std::int16_t redTrailPos = 0, blueTrailPos = 0, greenTrailPos = 0;
    std::int16_t redPicks = 0, bluePicks = 0, greenPicks = 0;
    std::int16_t cashShots = 0;
    std::int16_t chaseStep = 0;
    std::int16_t introTick = 0;
    std::int16_t resultTick = 0;
    std::int16_t dice1Value = 0, dice2Value = 0, dice3Value = 0;
    std::int16_t pickedRung = 0;
    std::string cashShotState;

    // Shot-ladder colours (0xBBGGRR).
    static constexpr Colour kRed = 0x0000FF;
    static constexpr Colour kBlue = 0xFF8080;
    static constexpr Colour kGreen = 0x80FF80;
    // The two lit colours of a flashing display line.
    static constexpr Colour kBright = 0xFFFF00;
    static constexpr Colour kDim = 0x808000;

    // Controls of the current visit (valid while loaded).
    Control* displayline = nullptr;
    Control* shotdisplay = nullptr;
    Control* redbutton = nullptr;
    Control* greenbutton = nullptr;
    Control* bluebutton = nullptr;
    Control* shoot = nullptr;
    Control* shotbox = nullptr;
    Control* stopfeature = nullptr;
    Control* collect = nullptr;
    Control* stepbutton = nullptr;
    Control* hi[4] = {};
    Control* lo[4] = {};
    Control* dice[4] = {};
    Control* red[14] = {};
    Control* green[14] = {};
    Control* blue[14] = {};
    Control* money[12] = {};  // money[1]..money[11], rung order
    Control* bonus[8] = {};
    Control* shot[13] = {};   // shot[1]..shot[12]
    Control* track[14] = {};  // t1..t13

    BoardFlasher flasher;
    TrailLamps trails;
    MoneyLadder ladder;
    CashShots cashShotsGame;
    BoardExit exit;
    Shots shots;
    TrailAwards awards;
    RunningLight light;
    NumberReels numberReels;
    BonusPick bonusGame;
    CashGames cashGames;
    FeatureIntros intros;

protected:
    void CreateControls() override;
    void OnLoad() override;
    void OnUnload() override;
    bool OnQueryUnload() override { return false; }

private:
    // The layout tables: the trails and their buttons; the panel below them;
    // the money ladder, the bonus lamps and the strip along the bottom.
    std::vector<ControlDesign> TrailLayout();
    std::vector<ControlDesign> PanelLayout();
    std::vector<ControlDesign> LadderLayout();
    void WireHandlers();
    void CreateTimers();

    Game& game_;
    General& g_;
};

}  // namespace bj

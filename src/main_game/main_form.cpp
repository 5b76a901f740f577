/*
 * Builds and runs the machine window. The constructor gives every concern object a reference to
 * this form. CreateControls places the controls from the Layout table, wires each click to a
 * concern and creates all timers, while BuildMenus fills the three menus. OnLoad reads the saved
 * game and scores and starts a new game. ExitGame settles the meters, saves both files and either
 * hands a qualifying bank to the name entry or quits.
 */
#include "main_game/main_form.h"

#include <cmath>

#include "app/engine/game.h"
#include "runtime/image_ids.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/name_entry.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"
#include "state/data_files.h"

namespace bj {

// Members are initialised in declaration order, so every concern is built before game_ and g_ are
// bound; a concern constructor cannot use g() yet.
MainForm::MainForm(Game& game)
    : Form(game.runtime(), "Main", 800, 548),
      meters(*this),
      accounting(*this),
      reels(*this),
      spin(*this),
      spinIn(*this),
      payTable(*this),
      holds(*this),
      nudges(*this),
      payout(*this),
      lamps(*this),
      texts(*this),
      settings(*this),
      entry(*this),
      intros(*this),
      featureSpins(*this),
      cashShot(*this),
      moneyBelt(*this),
      reelSkill(*this),
      superHold(*this),
      turboWin(*this),
      repeatChance(*this),
      game_(game),
      g_(game.g()) {
    own_picture_ = own_picture::kCabinet;
    BuildMenus();
}

FeatureForm& MainForm::feature() {
    return game_.feature();
}

void MainForm::PlaySound(SoundId sound) {
    game_.PlaySound(sound);
}

std::vector<ControlDesign> MainForm::Layout() {
    std::vector<ControlDesign> rows;
    // Index 0 is unused, so reel r reads reel_left[r]; the three reels stand 111 wide and 259 high
    // at y 171.
    const int reel_left[4] = {0, 130, 314, 499};
    for (int r = 1; r <= 3; ++r)
        rows.push_back({&reel[r],
                        "reel" + std::to_string(r),
                        ControlKind::Picture,
                        {reel_left[r], 171, 111, 259}});
    const auto button = ControlKind::PictureButton;
    rows.push_back({&cancelbutton, "cancelbutton", button, {24, 480, 65, 55}});
    // Each hold button sits under its reel, 22 pixels in from the reel's left edge (130 + 22 =
    // 152).
    const int hold_left[4] = {0, 152, 336, 520};
    for (int r = 1; r <= 3; ++r)
        rows.push_back({&hold[r], "hold" + std::to_string(r), button, {hold_left[r], 480, 65, 55}});
    rows.push_back({&stopper, "stopper", button, {624, 480, 65, 55}, false});
    rows.push_back({&start, "start", button, {712, 480, 65, 55}});
    rows.push_back({&transfer,
                    "transfer",
                    button,
                    {376, 66, 38, 33},
                    true,
                    kNoImage,
                    nullptr,
                    own_picture::kTransfer});
    rows.push_back({&Picture1, "Picture1", ControlKind::Picture, {680, 168, 102, 177}});
    rows.push_back({&nudgenow, "nudgenow", ControlKind::Picture, {680, 352, 102, 80}});
    rows.push_back({&displayline,
                    "displayline",
                    ControlKind::Display,
                    {168, 99, 465, 28},
                    true,
                    kNoImage,
                    " ",
                    nullptr,
                    2});
    return rows;
}

void MainForm::CreateControls() {
    AddControls(Layout());
    start->onClick = [this] { spin.start_Click(); };
    // r is captured by value, so each hold button passes its own reel number; every reel picture
    // opens the reel guide.
    for (int r = 1; r <= 3; ++r) hold[r]->onClick = [this, r] { holds.hold_Click(r); };
    cancelbutton->onClick = [this] { holds.cancelbutton_Click(); };
    for (int r = 1; r <= 3; ++r) reel[r]->onClick = [this] { game_.reelguide().Show(); };
    stopper->onClick = [this] { stopper_Click(); };
    transfer->onClick = [this] { payout.transfer_Click(); };
    CreateTimers();
}

void MainForm::CreateTimers() {
    // Each concern creates its own; the order breaks ties between timers due at
    // the same moment.
    lamps.CreateTimers();
    spin.CreateTimers();
    nudges.CreateTimers();
    texts.CreateTimers();
    spinIn.CreateTimers();
    payout.CreateTimers();
    entry.CreateTimers();
    featureSpins.CreateTimers();
    intros.CreateTimers();
    repeatChance.CreateTimers();
    cashShot.CreateTimers();
    moneyBelt.CreateTimers();
    reelSkill.CreateTimers();
    superHold.CreateTimers();
    turboWin.CreateTimers();
}

void MainForm::BuildMenus() {
    // on_click defaults to empty, giving an item with no action.
    auto item = [](const char* name, const char* caption, const char* shortcut,
                   std::function<void()> on_click = {}) {
        MenuItem i;
        i.name = name;
        i.caption = caption;
        i.shortcut = shortcut;
        i.onClick = std::move(on_click);
        return i;
    };
    auto separator = [] {
        MenuItem i;
        i.separator = true;
        return i;
    };
    menus_.push_back(
        {"menu1",
         "&Game",
         {item("newgame", "&New", "F2", [this] { newgame_Click(); }), separator(),
          item("gstat", "Statistics", "Ctrl+S", [this] { game_.statistics().Show(); }),
          item("Hscores", "View Highscores", "Ctrl+H", [this] { game_.highscore().Show(); }),
          item("inscoinmenu", "Insert Coin", "", [this] { payout.inscoinmenu_Click(); }),
          separator(), item("exitgame", "E&xit", "F12", [this] { ExitGame(); })}});
    menus_.push_back(
        {"soundoption",
         "&Options",
         {item("freelspin", "Fast Reelspin", "", [this] { settings.SetReelSpeed(1); }),
          item("sreelspin", "Slow Reelspin", "", [this] { settings.SetReelSpeed(2); }),
          item("rreelspin", "Random Reelspin", "", [this] { settings.SetReelSpeed(3); }),
          separator(), item("soundon", "Sound On", "", [this] { settings.SetSound("on"); }),
          item("soundoff", "Sound Off", "", [this] { settings.SetSound("off"); }), separator(),
          item("reddisp", "Red Display", "", [this] { settings.SetDisplayColour(1); }),
          item("purpledisp", "Purple Display", "", [this] { settings.SetDisplayColour(2); }),
          item("pinkdisp", "Pink Display", "", [this] { settings.SetDisplayColour(3); }),
          item("bluedisp", "Blue Display", "", [this] { settings.SetDisplayColour(4); }),
          item("yellowdisp", "Yellow Display", "", [this] { settings.SetDisplayColour(5); }),
          item("greendisp", "Green Display", "", [this] { settings.SetDisplayColour(6); })}});
    menus_.push_back(
        {"helpmenu",
         "&Help",
         {item("helpcontents", "Online Help", "F1", [this] { settings.helpcontents_Click(); }),
          separator(),
          item("rguidemenu", "Reel Guide", "Ctrl+G", [this] { game_.reelguide().Show(); }),
          item("wstructuremenu", "Win Structure", "Ctrl+W", [this] { game_.wintable().Show(); }),
          item("ronline", "Visit Website", "Ctrl+R", [this] { settings.ronline_Click(); }),
          separator(), item("helpabout", "&About", "Ctrl+A", [this] { game_.about().Show(); })}});
}

void MainForm::OnLoad() {
    Picture1->Show(img::kNudge0);
    nudgenow->Show(img::kNudgeNowDark);
    SetCaption("Bramblejack v" + PlainDecimal(g_.version));

    const std::string folder = game_.host().ProgramFolder();
    // The game and the scores are read before the percentage update, the stored settings and the
    // new game that follow.
    data_files::ReadGame(folder, g_);
    data_files::ReadScores(folder, g_);

    accounting.UpdatePercentage();
    settings.ApplyStoredSettings();
    spinInAll = "false";
    pauseSeconds_ = 1;
    yesNoSide = 1;
    // addnudges_Timer lights count lamps only while this step is 1 to 4, so starting at 1 makes
    // the first count-up tick light the first lamp.
    nudgeLampStep = 1;
    accounting.NewGame();
    reels.ShowReels();
}

void MainForm::OnActivate() {
    reels.DrawAll();
}

bool MainForm::OnQueryUnload() {
    ExitGame();
    // Closing the window always goes through ExitGame, which either opens the name entry or quits
    // the host; false is returned.
    return false;
}

void MainForm::newgame_Click() {
    // With neither credit nor bank above zero whole pence, the new game starts without the
    // confirmation.
    if (WholePence(g_.credits) <= 0 && WholePence(g_.bank) <= 0) {
        accounting.NewGame();
        return;
    }
    if (game_.host().MessageBox("Are you sure?", "Begin New Game", MsgButtons::YesNo,
                                MsgIcon::Question) == MsgResult::Yes)
        accounting.NewGame();
}

void MainForm::SaveFiles() {
    const std::string folder = game_.host().ProgramFolder();
    // Each file is written whatever became of the other.
    std::string game_error, score_error;
    const bool game_saved = data_files::WriteGame(folder, g_, game_error);
    const bool scores_saved = data_files::WriteScores(folder, g_, score_error);
    // The two error texts are joined with a newline only when both are present; if only the scores
    // fail, the message holds the header and the score error.
    if (!game_saved || !scores_saved)
        game_.host().MessageBox("The game could not be saved.\n\n" + game_error +
                                    (game_error.empty() || score_error.empty() ? "" : "\n") +
                                    score_error,
                                "Bramblejack", MsgButtons::Ok, MsgIcon::Exclamation);
}

void MainForm::ExitGame() {
    // The meters are final from here: a transfer still running would move the
    // bank past its score and light START again.
    payout.EndTransfer();
    // A win still counting into the bank belongs to the player's score.
    payout.PayRestAtOnce();
    // exiting is set before the files are written.
    g_.exiting = 1;
    SaveFiles();
    // The tenth amount is read as the table reads it: a damaged one counts as 0.
    double tenth = 0;
    if (!ParseMoney(g_.hiScore[9], tenth)) tenth = 0;
    const double bank = WholePence(g_.bank);
    // The bank enters the table only above the tenth score and at 1.00 or more. For instance, with
    // a tenth score of 2.50, a bank of 3.00 qualifies but 0.80 does not.
    if (tenth < bank && bank >= 1.00) {
        g_.newScore = static_cast<Money>(bank);
        // Credits and bank are zeroed, and start, cancel and the holds go dark and disabled while
        // the name is entered; the credits are not added to the score.
        g_.credits = 0;
        g_.bank = 0;
        meters.ShowMeters();
        start->SetEnabled(false);
        start->Show(img::kStartDark);
        cancelbutton->SetEnabled(false);
        cancelbutton->Show(img::kCancelDark);
        for (int r = 1; r <= 3; ++r) {
            hold[r]->SetEnabled(false);
            hold[r]->Show(img::kHoldDark);
        }
        // The name entry takes the score; the high-score table after it ends
        // the program.
        game_.entername().Show();
        return;
    }
    // A bank that does not qualify ends the program at once.
    game_.host().Quit();
}

void MainForm::Pause() {
    // Waits until the next whole second of the clock. The wait is worked out as a
    // length, so it also ends across midnight and never lasts much over a second.
    const double now = game_.host().SecondsSinceMidnight();
    // With pauseSeconds_ at 1 and the clock at 100.3 s, the target is 101 and the wait is about
    // 700 ms. The clamps keep the rounded result within 0 to 1000 ms.
    const double target = std::floor(now) + pauseSeconds_;
    int ms = static_cast<int>(std::ceil((target - now) * 1000.0));
    if (ms < 0) ms = 0;
    if (ms > pauseSeconds_ * 1000) ms = pauseSeconds_ * 1000;
    game_.host().Block(ms);
    // The scheduler skips the same milliseconds, because the block handled nothing meanwhile.
    runtime().scheduler().Skip(ms);
}

}  // namespace bj

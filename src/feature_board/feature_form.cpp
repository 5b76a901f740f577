/*
 * Builds and runs the feature board window. The constructor hands this form to every game
 * component. CreateControls then lays out the trails, the panel and the ladder from three design
 * tables, routes clicks to the components and has each component add its timers. OnLoad resets the
 * lamps, dice and counters from the shared General state and disables the machine window for the
 * visit; OnUnload gives control back to it. The components read and write the form's public
 * fields, so GameRunning lets a press refuse a second game while any sequence-role timer runs.
 */
#include "feature_board/feature_form.h"

#include <utility>

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"

namespace bj {

// The window is 800 by 567 and captioned "Feature" until OnLoad sets the full caption; each
// component reaches the shared fields and controls through this form.
FeatureForm::FeatureForm(Game& game)
    : Form(game.runtime(), "Feature", 800, 567),
      flasher(*this),
      trails(*this),
      ladder(*this),
      cashShotsGame(*this),
      exit(*this),
      shots(*this),
      awards(*this),
      light(*this),
      numberReels(*this),
      bonusGame(*this),
      cashGames(*this),
      intros(*this),
      game_(game),
      g_(game.g()) {
    closable_ = false;
    owner_ = &game.main();
    placement_ = Placement::OverOwner;
}

MainForm& FeatureForm::main() {
    return game_.main();
}

void FeatureForm::PlaySound(SoundId sound) {
    game_.PlaySound(sound);
}

std::vector<ControlDesign> FeatureForm::TrailLayout() {
    // The three trails: lamp 13 on top, then the pairs down to 1 and 2.
    std::vector<ControlDesign> rows;
    const int trail_left[3] = {160, 296, 432};
    // Each entry points at one of the form's 14-slot arrays, so lamp k is stored at index k and
    // slot 0 stays empty.
    Control** trail_lamps[3] = {red, blue, green};
    const char* trail_names[3] = {"red", "blue", "green"};
    for (int t = 0; t < 3; ++t) {
        const int left = trail_left[t];
        for (int k = 1; k <= 13; ++k) {
            const int row = (k - 1) / 2;  // 0 for lamps 1 and 2 (bottom)
            // Lamps 1 to 12 pair up two to a row: odd on the left, even 48 to the right, each row
            // 32 higher than the last from top 200. For example red lamp 6 has row 2 and sits at
            // {208, 136}, while lamp 13 spans the pair at {160, 8}.
            const Rect r = k == 13 ? Rect{left, 8, 97, 33}
                                   : Rect{left + (k % 2 == 0 ? 48 : 0), 200 - 32 * row, 49, 33};
            rows.push_back(
                {&trail_lamps[t][k], trail_names[t] + std::to_string(k), ControlKind::Picture, r});
        }
    }
    const auto button = ControlKind::PictureButton;
    rows.push_back({&redbutton, "redbutton", button, {261, 144, 33, 96}, false, img::kRedDark});
    rows.push_back({&bluebutton, "bluebutton", button, {396, 144, 33, 96}, false, img::kBlueDark});
    rows.push_back(
        {&greenbutton, "greenbutton", button, {536, 144, 33, 96}, false, img::kGreenDark});
    // Index 0 is empty so box t k takes track_rects[k]. Boxes 1 to 7 run along the bottom, 8 to 12
    // climb the column at left 584, and 13 sits at the top right.
    const Rect track_rects[14] = {{},
                                  {160, 232, 97, 49},
                                  {256, 248, 41, 33},
                                  {296, 232, 97, 49},
                                  {392, 248, 41, 33},
                                  {432, 232, 97, 49},
                                  {528, 248, 33, 33},
                                  {560, 248, 25, 33},
                                  {584, 240, 41, 41},
                                  {584, 184, 41, 57},
                                  {584, 136, 41, 49},
                                  {584, 88, 41, 49},
                                  {584, 40, 41, 49},
                                  {584, 8, 81, 33}};
    for (int k = 1; k <= 13; ++k)
        rows.push_back({&track[k], "t" + std::to_string(k), ControlKind::TextBox, track_rects[k],
                        true, kNoImage, " "});
    return rows;
}

std::vector<ControlDesign> FeatureForm::PanelLayout() {
    std::vector<ControlDesign> rows;
    // Entry 0 is empty so shot k reads kShotTexts[k]; shot 1 sits lowest at top 360 and each next
    // one 32 higher, so shot 12, JACKPOT, lands at top 8.
    static const std::string kShotTexts[13] = {
        "",        "1 Shot",  "2 Shots", "3 Shots",  "4 Shots",  "5 Shots", "6 Shots",
        "7 Shots", "8 Shots", "9 Shots", "10 Shots", "11 Shots", "JACKPOT"};
    for (int k = 1; k <= 12; ++k)
        rows.push_back({&shot[k],
                        "shot" + std::to_string(k),
                        ControlKind::TextBox,
                        {664, 360 - 32 * (k - 1), 121, 33},
                        true,
                        kNoImage,
                        kShotTexts[k].c_str()});
    const auto button = ControlKind::PictureButton;
    const auto display = ControlKind::Display;
    rows.push_back(
        {&displayline, "displayline", display, {168, 288, 441, 28}, true, kNoImage, " "});
    rows.push_back({&shoot, "shoot", button, {24, 288, 105, 33}});
    rows.push_back({&shotbox, "shotbox", button, {24, 325, 105, 103}, false});
    rows.push_back({&shotdisplay,
                    "shotdisplay",
                    display,
                    {56, 360, 40, 28},
                    true,
                    kNoImage,
                    "00",
                    nullptr,
                    3});
    rows.push_back({&stopfeature, "stopfeature", button, {24, 432, 105, 33}, false});
    // Both arrays are indexed by row 1 to 3 with slot 0 unused, so hi, dice and lo of one row
    // share a column; each dice picture sits 4 left of its buttons.
    const int column[4] = {0, 176, 312, 448};
    const int dice_left[4] = {0, 172, 308, 444};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({&hi[i], "hi" + n, button, {column[i], 328, 73, 25}});
        rows.push_back({&dice[i], "dice" + n, ControlKind::Picture, {dice_left[i], 360, 81, 73}});
        rows.push_back({&lo[i], "lo" + n, button, {column[i], 440, 73, 25}});
    }
    rows.push_back({&stepbutton, "stepbutton", button, {536, 360, 41, 73}, false});
    rows.push_back({&collect, "collect", button, {536, 440, 105, 33}});
    return rows;
}

std::vector<ControlDesign> FeatureForm::LadderLayout() {
    std::vector<ControlDesign> rows;
    const int money_left[11] = {16, 80, 144, 208, 272, 336, 400, 464, 528, 592, 656};
    // Rungs 1 to 10 are small lamps 64 apart at top 480; rung 11 is the large lamp at {656, 416}.
    for (int rung = 1; rung <= MoneyLadder::kRungs; ++rung)
        rows.push_back(
            {&money[rung], MoneyLadder::LampName(rung), ControlKind::Picture,
             rung == 11 ? Rect{656, 416, 129, 121} : Rect{money_left[rung - 1], 480, 65, 57}});
    const int bonus_top[8] = {8, 39, 70, 100, 130, 160, 191, 222};
    for (int i = 0; i < 8; ++i)
        rows.push_back({&bonus[i],
                        "b" + std::to_string(i),
                        ControlKind::Picture,
                        {24, bonus_top[i], 105, 31}});
    rows.push_back({nullptr,
                    "Picture1",
                    ControlKind::Picture,
                    {16, 536, 769, 33},
                    true,
                    kNoImage,
                    nullptr,
                    own_picture::kBoardStrip});
    return rows;
}

// The hi and lo lambdas capture the row number by value, so each of the six buttons reports its
// own row to the number reels.
void FeatureForm::WireHandlers() {
    redbutton->onClick = [this] { awards.redbutton_Click(); };
    greenbutton->onClick = [this] { awards.greenbutton_Click(); };
    bluebutton->onClick = [this] { awards.bluebutton_Click(); };
    awards.WireLampClicks();
    shoot->onClick = [this] { shots.shoot_Click(); };
    shotbox->onClick = [this] { cashShotsGame.shotbox_Click(); };
    stopfeature->onClick = [this] { cashGames.stopfeature_Click(); };
    for (int i = 1; i <= 3; ++i) {
        hi[i]->onClick = [this, i] { numberReels.hi_Click(i); };
        lo[i]->onClick = [this, i] { numberReels.lo_Click(i); };
    }
    stepbutton->onClick = [this] { numberReels.stepbutton_Click(); };
    collect->onClick = [this] { cashShotsGame.collect_Click(); };
}

void FeatureForm::CreateControls() {
    // The designs carry the addresses of the form's control fields; the styling, wiring and timer
    // steps below dereference those fields, so they must follow these three calls.
    AddControls(TrailLayout());
    AddControls(PanelLayout());
    AddControls(LadderLayout());
    // The running light's boxes and the shot ladder are drawn as lamps.
    for (int k = 1; k <= 13; ++k) track[k]->SetLampLens(true);
    for (int k = 1; k <= 12; ++k) {
        shot[k]->SetForeColour(0x800080);
        shot[k]->SetFont("Arial Black", 12, true);
        shot[k]->SetLampLens(true);
    }
    WireHandlers();
    CreateTimers();
}

void FeatureForm::CreateTimers() {
    // Roles: the attract flash and the shot count run beside play; every other
    // timer is a game, a show or an intro that owns the board while it runs.
    flasher.CreateTimers();
    shots.CreateTimers();
    light.CreateTimers();
    numberReels.CreateTimers();
    bonusGame.CreateTimers();
    cashShotsGame.CreateTimers();
    cashGames.CreateTimers();
    exit.CreateTimers();
    intros.CreateTimers();
}

void FeatureForm::OnLoad() {
    MainForm& m = main();
    // The machine window stays disabled for the whole visit and its entry announcement is cut off
    // now that the board is open; OnUnload re-enables it.
    m.SetEnabled(false);
    m.entry.End();
    SetCaption("Bramblejack v" + PlainDecimal(g_.version) + " - Feature Board");
    SetBackground(img::kBack);
    for (int i = 1; i <= 3; ++i) {
        lo[i]->Show(img::kLoDark);
        hi[i]->Show(img::kHiDark);
    }
    collect->Show(img::kFCollectDark);
    // Each visit starts with the trails, the bonus lamps and the money ladder dark; only the rung
    // for the amount carried in is relit below.
    trails.DimBonusLamps();
    trails.DarkenBlueTrail();
    trails.DarkenGreenTrail();
    trails.DarkenRedTrail();
    // A zero amount is raised to 1.00 so the ladder always shows a lamp: 0 becomes 1.00, RungOf
    // gives rung 1, and ladderLevel becomes 1.
    if (g_.winAmount == 0) g_.winAmount = 1.00f;
    ladder.DimMoneyLadder();
    ladder.ShowLoadedAmount();
    cashShotState = "stop";
    colourName = "BLUE";
    shotbox->Show(img::kShotsLight);
    // The stored values are kept equal to the pictures shown, because hi/lo bets compare against
    // these fields.
    dice[1]->Show(img::Dice(1));
    dice1Value = 1;
    dice[2]->Show(img::Dice(5));
    dice2Value = 5;
    dice[3]->Show(img::Dice(7));
    dice3Value = 7;
    // resultTick restarts at 1 so the winner and loser spinners draw on their first tick.
    redTrailPos = blueTrailPos = greenTrailPos = 0;
    resultTick = 1;
    if (g_.winAmount == 25.00f) exit.StartJackpotRepeater();
    // ladderLevel carries over between visits unless ShowLoadedAmount has just set it. Shot lamps
    // up to that level, at most 10, are coloured red, blue and green in turn by k % 3; a level of
    // 4 colours shots 1 to 4 red, blue, green, red.
    for (int k = 1; k <= 10; ++k) {
        if (ladderLevel < k) continue;
        shot[k]->SetBackColour(k % 3 == 1 ? kRed : k % 3 == 2 ? kBlue : kGreen);
    }
    PlaySound(SoundId::kHiLo);
}

// Only timers with the sequence role count; a caller can pass its own timer in except so it does
// not block itself.
bool FeatureForm::GameRunning(std::initializer_list<const Timer*> except) const {
    return AnyRunning(TimerRole::Sequence, except);
}

void FeatureForm::OnUnload() {
    // The pick counts are cleared on leaving, unlike the other shared fields, which carry into the
    // next visit.
    redPicks = bluePicks = greenPicks = 0;
    MainForm& m = main();
    m.SetEnabled(true);
    // The machine window is the active window again.
    m.Activate();
}

}  // namespace bj

/*
 * Shows the ten high-score entries, kept as texts in General's hiScore and hiName with entry i at
 * element i-1. On load, SortNewScore first moves entry 10, where a new score is put, up past every
 * entry with a smaller amount; ShowScores then writes all ten rows. Two timers alternate phases 1
 * and 2: one recolours the row that was sorted in, the other swaps the button pictures. When
 * `exiting` is 1 only Exit shows, and it, or closing the window, writes the table and ends the
 * program.
 */
#include "side_windows/high_scores.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "state/data_files.h"

namespace bj {
namespace {

const char* const kRowNames[11] = {"",    "one",   "two",   "three", "four", "five",
                                   "six", "seven", "eight", "nine",  "ten"};
const char* const kPrefixes[11] = {"",     "1.  ", "2.  ", "3.  ", "4.  ", "5.  ",
                                   "6.  ", "7.  ", "8.  ", "9.  ", "10. "};

}  // namespace

HighscoreForm::HighscoreForm(Game& game)
    : Form(game.runtime(), "Highscore", 560, 500), game_(game), g_(game.g()) {}

void HighscoreForm::CreateControls() {
    // After an exit the table stands alone: the machine window goes.
    const bool alone = g_.exiting == 1;
    // Owner and placement are set here rather than in the constructor because they depend on
    // `exiting` at the time the window is made.
    owner_ = alone ? nullptr : &game_.main();
    placement_ = alone ? Placement::Centred : Placement::BesideOwner;
    Label1 = &AddControl("Label1", ControlKind::Label, {20, 10, 520, 40});
    Label1->SetText("HighScores");
    Label1->SetFont("Arial Black", 22, true);
    for (int i = 1; i <= 10; ++i) {
        // 423 x 30, centred in the window.
        row[i] = &AddControl(kRowNames[i], ControlKind::Display, {69, 56 + (i - 1) * 37, 423, 30});
        row[i]->SetText(std::to_string(i));
    }
    row[1]->SetLitColour(kTopRowColour);
    Picture3 = &AddControl("Picture3", ControlKind::PictureButton, {60, 440, 97, 35});
    Picture1 = &AddControl("Picture1", ControlKind::PictureButton, {231, 441, 98, 33});
    Picture1->SetVisible(false);
    Picture2 = &AddControl("Picture2", ControlKind::PictureButton, {403, 440, 97, 35});
    Picture1->onClick = [this] { Picture1_Click(); };
    Picture2->onClick = [this] { Picture2_Click(); };
    Picture3->onClick = [this] { Picture3_Click(); };
    flashscore = &AddTimer("flashscore", 100, true, [this] { flashscore_Timer(); });
    Timer1 = &AddTimer("Timer1", 200, true, [this] { Timer1_Timer(); });
}

void HighscoreForm::OnLoad() {
    SetCaption("Bramblejack HighScores");
    SetBackground(img::kBack);
    if (g_.exiting == 1) {
        game_.main().Hide();
        Picture1->SetVisible(true);
        Picture2->SetVisible(false);
        Picture3->SetVisible(false);
    }
    SortNewScore();
    ShowScores();
}

bool HighscoreForm::OnQueryUnload() {
    // After an exit the machine window is gone: closing the table is its Exit.
    if (g_.exiting == 1) {
        Picture1_Click();
        return false;
    }
    return true;
}

double HighscoreForm::Amount(int i) const {
    // An amount that is no number, or none a 32-bit amount can hold (a damaged
    // file), counts as 0.
    double v = 0;
    if (!ParseMoney(g_.hiScore[static_cast<std::size_t>(i - 1)], v)) v = 0;
    return v;
}

void HighscoreForm::SortNewScore() {
    int k = 10;
    // Each pass swaps entries k-1 and k while k's amount is the larger, so the entry rises one row
    // a pass. Example: take 45 in entry 10, 40 in entry 2 and 50 in entry 1. The 45 climbs to
    // entry 2 and stops at k = 2, so row 2 flashes.
    for (; k >= 2; --k) {
        // The comparison is strict: an amount equal to the one above stays below it, and so do two
        // entries that are not numbers, since both count as 0.
        if (!(Amount(k) > Amount(k - 1))) break;
        const std::size_t above = static_cast<std::size_t>(k - 2);
        const std::size_t here = static_cast<std::size_t>(k - 1);
        // The entry that moves down is rewritten as a plain decimal from its parsed amount, while
        // the one moving up keeps its own text.
        tempScore = static_cast<Money>(Amount(k - 1));
        g_.hiScore[above] = g_.hiScore[here];
        g_.hiScore[here] = PlainDecimal(tempScore);
        tempName = g_.hiName[above];
        g_.hiName[above] = g_.hiName[here];
        g_.hiName[here] = tempName;
    }
    // Past entry 2 the new entry is entry 1.
    flashRow = static_cast<std::int16_t>(k < 2 ? 1 : k);
    flashscore->SetEnabled(true);
}

void HighscoreForm::ShowScores() {
    for (int i = 1; i <= 10; ++i)
        row[i]->SetText(kPrefixes[i] + g_.hiName[static_cast<std::size_t>(i - 1)] +
                        Fixed(Amount(i)));
}

void HighscoreForm::flashscore_Timer() {
    if (flashRow >= 1 && flashRow <= 10) {
        // flashPhase starts at 0, so the first tick only moves it to 1; after that the row is
        // dimmed and brightened on alternate 100 ms ticks.
        if (flashPhase == 1) row[flashRow]->SetLitColour(kFlashDim);
        if (flashPhase == 2) row[flashRow]->SetLitColour(kFlashBright);
    }
    flashPhase = static_cast<std::int16_t>(flashPhase + 1);
    if (flashPhase == 3) flashPhase = 1;
}

void HighscoreForm::Timer1_Timer() {
    if (blinkPhase == 1) {
        Picture2->Show(img::kReturnDark);
        Picture1->Show(img::kExitDark);
        Picture3->Show(img::kResetLight);
    }
    if (blinkPhase == 2) {
        Picture2->Show(img::kReturnLight);
        Picture1->Show(img::kExitLight);
        Picture3->Show(img::kResetDark);
    }
    // The same 1, 2 cycle: Return and Exit are dark while Reset is lit, then the other way round,
    // every 200 ms.
    blinkPhase = static_cast<std::int16_t>(blinkPhase + 1);
    if (blinkPhase == 3) blinkPhase = 1;
}

void HighscoreForm::Picture1_Click() {
    // Nothing of the program runs after this: the timers stop with the save.
    flashscore->SetEnabled(false);
    Timer1->SetEnabled(false);
    std::string error;
    // The program quits even when the write fails, after a message saying so.
    if (!data_files::WriteScores(host().ProgramFolder(), g_, error))
        host().MessageBox("The high scores could not be saved.\n\n" + error, "Bramblejack",
                          MsgButtons::Ok, MsgIcon::Exclamation);
    host().Quit();
}

void HighscoreForm::Picture2_Click() {
    Unload();
}

void HighscoreForm::Picture3_Click() {
    // Flashing stops, which leaves the flashed row at whatever colour it last had.
    flashscore->SetEnabled(false);
    for (std::size_t i = 0; i < 10; ++i) {
        g_.hiScore[i] = "0";
        // Names become 15 spaces, the width that a name is padded to when it is entered.
        g_.hiName[i] = std::string(15, ' ');
    }
    ShowScores();
}

}  // namespace bj

#include "side_windows/name_entry.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "side_windows/high_scores.h"
#include "side_windows/keep_on_top.h"

namespace bj {
namespace {

constexpr std::size_t kNameLength = 15;

// Characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
    return n;
}

}  // namespace

EnternameForm::EnternameForm(Game& game)
    : Form(game.runtime(), "Entername", 420, 220), game_(game), g_(game.g()) {
    owner_ = &game.main();
    placement_ = Placement::BesideOwner;
}

void EnternameForm::CreateControls() {
    Label1 = &AddControl("Label1", ControlKind::Label, {10, 14, 400, 28});
    Label1->SetText("Please Enter Your Name");
    Label1->SetFont("Arial Black", 14, true);
    Label3 = &AddControl("Label3", ControlKind::Label, {10, 48, 400, 28});
    Label3->SetText("Your Score");
    Label3->SetFont("Arial Black", 14, true);
    Text2 = &AddControl("Text2", ControlKind::TextBox, {40, 96, 70, 28});
    Text2->SetText("Name");
    Text2->SetFont("Arial Black", 10, true);
    text1 = &AddControl("text1", ControlKind::Edit, {116, 96, 264, 28});
    text1->SetText(" ");
    text1->SetFont("", 12, false);
    image1 = &AddControl("image1", ControlKind::PictureButton, {126, 154, 168, 40});
    image1->onClick = [this] { image1_Click(); };
    Timer1 = &AddTimer("Timer1", 200, true, [this] { Timer1_Timer(); });
}

void EnternameForm::OnLoad() {
    SetCaption("Enter Your Name");
    SetTopMostWindow(*this, true);
    game_.PlaySound(SoundId::kClap);
    SetBackground(img::kBack);
    Label3->SetText("You Won " + Currency(g_.newScore));
    SetKeyPreview(true);
}

void EnternameForm::OnActivate() {
    SetFocus(*text1);
}

bool EnternameForm::OnKeyDown(int key_code) {
    if (key_code != 13) return false;
    SubmitName();
    return true;
}

void EnternameForm::image1_Click() {
    SubmitName();
}

void EnternameForm::Timer1_Timer() {
    if (blinkPhase == 1) image1->Show(img::kScoreDark);
    if (blinkPhase == 2) image1->Show(img::kScoreLight);
    blinkPhase = static_cast<std::int16_t>(blinkPhase + 1);
    if (blinkPhase == 3) blinkPhase = 1;
}

std::string EnternameForm::PaddedName(const std::string& typed) {
    std::string name = typed;
    for (char& ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) ch = ' ';
    const std::size_t length = CharacterCount(name);
    if (length < kNameLength) name.append(kNameLength - length, ' ');
    return name;
}

void EnternameForm::SubmitName() {
    playerName = PaddedName(text1->text());
    g_.hiScore[9] = PlainDecimal(g_.newScore);
    g_.hiName[9] = playerName;
    g_.newScore = 0;
    // The table sorts the new entry in as it loads; one opened meanwhile from
    // the menu is loaded afresh so that it does.
    HighscoreForm& table = game_.highscore();
    table.Unload();
    table.Show();
    Unload();
}

bool EnternameForm::OnQueryUnload() {
    // Closing the box is leaving without a name: nothing is entered, and the
    // exit that opened it ends the program (both files were written then).
    g_.newScore = 0;
    host().Quit();
    return true;
}

}  // namespace bj

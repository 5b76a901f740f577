/*
 * Shows the machine's accounting in eight text boxes over a painted panel, with Back and Reset
 * picture buttons, all placed from stats_layout. Every 500 ms, percentagetimer has the main form's
 * accounting recompute the payout percentage, then copies the shared General values into the
 * boxes. Every 200 ms, Timer1 flips each button between its dark and light pictures. Back unloads
 * the window, and Reset writes opening accounting values into the shared state.
 */
#include "side_windows/statistics.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "runtime/image_ids.h"
#include "side_windows/keep_on_top.h"
#include "side_windows/stats_layout.h"

namespace bj {
namespace {

namespace sl = stats_layout;

Rect ToRect(const sl::Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

StatisticsForm::StatisticsForm(Game& game)
    : Form(game.runtime(), "Statistics", sl::kWidth, sl::kHeight), game_(game), g_(game.g()) {
    own_picture_ = own_picture::kStatsPanel;
    owner_ = &game.main();
    placement_ = Placement::BesideOwner;
}

void StatisticsForm::CreateControls() {
    // Pairs each member with its layout field, so a box's place comes from kBoxes and the member
    // pointer is filled as the box is made.
    const struct {
        Control** control;
        const char* name;
        sl::Field field;
    } boxes[] = {{&moneyin, "moneyin", sl::kMoneyIn},
                 {&moneyout, "moneyout", sl::kMoneyOut},
                 {&text1, "text1", sl::kLastWin},
                 {&text3, "text3", sl::kCashbox},
                 {&pcent, "pcent", sl::kPercentage},
                 {&Text4, "Text4", sl::kTarget},
                 {&difference, "difference", sl::kDifference},
                 {&Text2, "Text2", sl::kHopperFloat}};
    for (const auto& b : boxes) {
        Control& c = AddControl(b.name, ControlKind::TextBox, ToRect(sl::kBoxes[b.field]));
        c.SetBackColour(Rgb(192, 192, 255));
        c.SetFont("", 9, false);
        c.SetText(" ");
        *b.control = &c;
    }
    // The target is fixed text that no timer refreshes; it matches the 80 that DifferenceText
    // measures against.
    Text4->SetText(" 80 %");
    Picture1 = &AddControl("Picture1", ControlKind::PictureButton, ToRect(sl::kReturnButton));
    Picture2 = &AddControl("Picture2", ControlKind::PictureButton, ToRect(sl::kResetButton));
    Picture1->onClick = [this] { Picture1_Click(); };
    Picture2->onClick = [this] { Picture2_Click(); };
    percentagetimer = &AddTimer("percentagetimer", 500, true, [this] { percentagetimer_Timer(); });
    Timer1 = &AddTimer("Timer1", 200, true, [this] { Timer1_Timer(); });
}

void StatisticsForm::OnLoad() {
    SetCaption(" Statistics");
    SetTopMostWindow(*this, true);
}

std::string StatisticsForm::PercentText(float percent) {
    // Cuts rather than rounds: 92.30769 gives " 92.30%", and 100 gives " 100%".
    return " " + PlainDecimal(percent).substr(0, 5) + "%";
}

std::string StatisticsForm::DifferenceText(float percent) {
    // For 75.5, d is -4.5 and the text is " -4.5". The minus takes one of the five characters, so
    // a d of -12.345 shows as " -12.3".
    const float d = static_cast<float>(static_cast<double>(percent) - 80.0);
    if (d > 0) return " +" + PlainDecimal(d).substr(0, 5);
    if (d < 0) return " " + PlainDecimal(d).substr(0, 5);
    return " 0";
}

void StatisticsForm::percentagetimer_Timer() {
    game_.main().accounting.UpdatePercentage();
    moneyin->SetText(" " + Currency(g_.moneyIn));
    moneyout->SetText(" " + Currency(g_.moneyOut));
    pcent->SetText(PercentText(g_.payoutPercent));
    text1->SetText(" " + Currency(g_.lastWin));
    Text2->SetText(" " + Currency(g_.hopperFloat));
    text3->SetText(" " + Currency(g_.cashBox));
    difference->SetText(DifferenceText(g_.payoutPercent));
}

void StatisticsForm::Timer1_Timer() {
    // Any picture other than the dark one, including none, becomes dark on the next tick.
    Picture1->Show(Picture1->Shows(img::kBackDark) ? img::kBackLight : img::kBackDark);
    Picture2->Show(Picture2->Shows(img::kResetDark) ? img::kResetLight : img::kResetDark);
}

void StatisticsForm::Picture1_Click() {
    Unload();
}

void StatisticsForm::Picture2_Click() {
    // Only the shared state changes, and the boxes show it at the next percentagetimer tick.
    // lastWin, retainedShare and spareValue keep their values, and nothing is written to game.dat
    // here.
    g_.moneyIn = 100;
    g_.moneyOut = 80;
    g_.cashBox = 0;
    g_.hopperFloat = 125;
    g_.winFund = 0;
    g_.reserveFund = 0;
}

}  // namespace bj

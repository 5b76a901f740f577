/*
 * Opens the pay-table window. It has no controls, its background is the win-chart picture, and it
 * sits beside the main window, above the others.
 */
#include "side_windows/win_chart.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"
#include "side_windows/keep_on_top.h"

namespace bj {

WintableForm::WintableForm(Game& game) : Form(game.runtime(), "Wintable", 309, 532) {
    own_picture_ = own_picture::kWinChart;
    owner_ = &game.main();
    placement_ = Placement::BesideOwner;
}

void WintableForm::OnLoad() {
    SetCaption("Wins");
    SetTopMostWindow(*this, true);
}

}  // namespace bj

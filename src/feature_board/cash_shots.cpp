#include "feature_board/cash_shots.h"

#include "feature_board/feature_form.h"

namespace bj {

void CashShots::collect_Click() {
    General& g = f_.g();
    f_.PlaySound("select.wav");
    f_.stopfeature->SetEnabled(false);
    f_.collect->SetEnabled(false);
    f_.flasher.DisableBoardButtons();
    // Taking the win also closes the prize buttons, so that none can start a
    // second game while the exit runs.
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    if (g.awardKind == "cashshots") {
        g.awardKind = "cash";
        f_.cashshot_timer->SetEnabled(false);
        f_.cashshot_buttons->SetEnabled(false);
        f_.cashShotState.clear();
        if (g.winAmount == 25.00f)
            f_.exit.StartJackpotRepeater();
        else
            f_.exittimer->SetEnabled(true);
        return;
    }
    f_.hitimer->SetEnabled(false);
    f_.exittimer->SetEnabled(true);
}

}  // namespace bj

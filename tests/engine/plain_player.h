#pragma once

#include <functional>

#include "feature_board/feature_form.h"
#include "main_game/main_form.h"

namespace bj::testing {

// A plain automatic player: one look at the machine, pressing whatever invites a
// press in a fixed order (prizes before gambles, a collect now and then). `press`
// clicks a control if it is there, enabled, visible and wired, and says whether
// it did.
inline void PressSomething(MainForm& m, FeatureForm& b, int turn,
                           const std::function<bool(Control*)>& press) {
    if (b.loaded()) {
        Control* order[] = {b.stopfeature, b.redbutton, b.greenbutton, b.bluebutton,
                            b.shotbox,     b.shoot,     b.stepbutton,  nullptr};
        for (Control* c : order)
            if (press(c)) return;
        // Gamble on the rows in turn; collect now and then.
        if (turn % 7 == 0 && press(b.collect)) return;
        for (int i = 1; i <= 3; ++i)
            if (press(turn % 2 ? b.hi[i] : b.lo[i])) return;
        press(b.collect);
        return;
    }
    if (m.g().nudges > 0 && press(m.hold[1 + turn % 3])) return;
    if (m.T("reelskill").enabled() && press(m.hold[1])) return;
    if (m.T("reelskill2").enabled() && press(m.hold[3])) return;
    if (turn % 3 == 0) press(m.stopper);
}

}  // namespace bj::testing

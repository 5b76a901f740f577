/*
 * Shows every lamp 1..13 of one trail, or all eight bonus lamps, in their lit or dark image; any
 * trail code but 'r' and 'g' selects blue.
 */
#include "feature_board/trail_lamps.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {

void TrailLamps::SetTrail(char trail, bool lit) {
    Control** lamps = trail == 'r' ? f_.red : trail == 'g' ? f_.green : f_.blue;
    for (int k = 1; k <= 13; ++k) lamps[k]->Show(img::TrailLamp(trail, k, lit));
}

void TrailLamps::SetBonusLamps(bool lit) {
    for (int i = 0; i < 8; ++i) f_.bonus[i]->Show(img::BonusLamp(i, lit));
}

}  // namespace bj

#include "main_game/nudges.h"

#include "main_game/main_form.h"

namespace bj {

void Nudges::AwardNudges() {}

void Nudges::ClearNudgeLamps() {
    static const ImageId nudgenow_dark = Img("nudgenowpicdark");
    static const ImageId nudge0 = Img("nudge0");
    m_.nudgenow->Show(nudgenow_dark);
    m_.Picture1->Show(nudge0);
}

}  // namespace bj

#include "main_game/lamps.h"

#include "main_game/main_form.h"

namespace bj {

void Lamps::butflash_Timer() {
    static const ImageId start_light = Img("startpiclight");
    static const ImageId start_dark = Img("startpicdark");
    static const ImageId hold_light = Img("holdpiclight");
    static const ImageId hold_dark = Img("holdpicdark");
    static const ImageId cancel_light = Img("cancelpiclight");
    static const ImageId cancel_dark = Img("cancelpicdark");
    static const ImageId stop_light = Img("stoppiclight");
    static const ImageId stop_dark = Img("stoppicdark");
    General& g = m_.g();
    const int phase = flashPhase_;

    // 1. Start button.
    if (g.nudges == 0 && !m_.wintobank->enabled() && !m_.stopper->enabled()) {
        if (phase == 1 && m_.start->enabled()) m_.start->Show(start_light);
        if (phase == 4) m_.start->Show(start_dark);
    } else if (!m_.start->Shows(start_dark)) {
        m_.start->Show(start_dark);
    }

    // 2. Hold buttons while holds are offered.
    if (m_.holdsOffered == "yes" && g.nudges == 0) {
        for (int r = 1; r <= 3; ++r) {
            if (phase == 0) {
                m_.hold[r]->Show(hold_light);
                continue;
            }
            if (m_.heldReel(r) != "no") continue;
            const std::string& s = g.reelSymbol(r);
            bool matches = false;
            for (int o = 1; o <= 3; ++o)
                if (o != r && g.reelSymbol(o) == s) matches = true;
            if (matches) {
                if (phase == 1 || phase == 3 || phase == 5) m_.hold[r]->Show(hold_dark);
                if (phase == 2 || phase == 4) m_.hold[r]->Show(hold_light);
            } else if (phase == 3) {
                m_.hold[r]->Show(hold_dark);
            }
        }
    }

    // 3. Cancel button while a hold can be cancelled.
    if (m_.holdsOffered == "yes" &&
        (m_.heldReel1 == "yes" || m_.heldReel2 == "yes" || m_.heldReel3 == "yes")) {
        if (phase == 1) m_.cancelbutton->Show(cancel_light);
        if (phase == 4) m_.cancelbutton->Show(cancel_dark);
    }

    // 4. Stop button.
    if (m_.stopper->enabled()) {
        if (phase == 1) m_.stopper->Show(stop_light);
        if (phase == 4) m_.stopper->Show(stop_dark);
    } else if (!m_.stopper->Shows(stop_dark)) {
        m_.stopper->Show(stop_dark);
    }

    // 5. The hold buttons that stop the reel-skill reels.
    if (m_.reelskill->enabled()) {
        if (phase == 1) m_.hold[1]->Show(stop_light);
        if (phase == 4) m_.hold[1]->Show(stop_dark);
    }
    if (m_.reelskill2->enabled()) {
        if (phase == 1) m_.hold[3]->Show(stop_light);
        if (phase == 4) m_.hold[3]->Show(stop_dark);
    }

    flashPhase_ = static_cast<std::int16_t>(flashPhase_ + 1);
    if (flashPhase_ == 7) flashPhase_ = 1;
}

}  // namespace bj

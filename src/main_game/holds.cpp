#include "main_game/holds.h"

#include "app/engine/game.h"
#include "main_game/main_form.h"

namespace bj {

void Holds::OfferHolds() {
    General& g = m_.g();
    if (g.winAmount != 0 || g.credits <= 0.25f) return;
    auto offer = [this] {
        m_.holdsOffered = "yes";
        m_.PlaySound("hold.wav");
    };
    const int n = m_.game().host().Random(6);
    if (g.payoutPercent > 90.0f ? n == 1 : n <= 3) offer();
    auto count = [&g](const char* s) {
        return (g.reelSymbol1 == s) + (g.reelSymbol2 == s) + (g.reelSymbol3 == s);
    };
    if ((m_.pairStreak == 1 || m_.pairStreak == 2) && count("cherry") >= 2) offer();
    if (m_.pairStreak == 1) {
        if (count("melon") >= 2) offer();
        if (count("impulse") >= 2) offer();
        if (count("bell") >= 2) offer();
    }
}

void Holds::ResetHolds() {
    static const ImageId dark = Img("holdpicdark");
    m_.holdsOffered = "no";
    m_.heldReel1 = m_.heldReel2 = m_.heldReel3 = "no";
    for (int r = 1; r <= 3; ++r) m_.hold[r]->Show(dark);
}

void Holds::DimCancelAndHolds() {
    static const ImageId cancel_dark = Img("cancelpicdark");
    static const ImageId hold_dark = Img("holdpicdark");
    m_.cancelbutton->Show(cancel_dark);
    for (int r = 1; r <= 3; ++r)
        if (m_.heldReel(r) != "yes") m_.hold[r]->Show(hold_dark);
}

}  // namespace bj

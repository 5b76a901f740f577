/*
 * Maps the eleven rungs to lamp names, values and lit or unlit images, giving 0, an empty name or
 * no image for any rung outside 1 to 11. It lights and pays the ladder from the shared winAmount
 * and ladderLevel, and RungOf turns an amount back into a rung by exact match, so an amount
 * between rungs gives 0.
 */
#include "feature_board/money_ladder.h"

#include "feature_board/feature_form.h"
#include "runtime/image_ids.h"

namespace bj {
namespace {

// Both tables are indexed by rung with slot 0 unused; rung 11 holds 25.00, the amount that starts
// the jackpot repeater.
const char* const kLamps[12] = {"",   "m1", "m160", "m2",  "m240", "m3",
                                "m4", "m5", "m7",   "m10", "m15",  "m25"};
const float kValues[12] = {0,     1.00f, 1.60f, 2.00f,  2.40f,  3.00f,
                           4.00f, 5.00f, 7.00f, 10.00f, 15.00f, 25.00f};

}  // namespace

Money MoneyLadder::Value(int rung) {
    return rung >= 1 && rung <= kRungs ? kValues[rung] : 0;
}

const char* MoneyLadder::LampName(int rung) {
    return rung >= 1 && rung <= kRungs ? kLamps[rung] : "";
}

ImageId MoneyLadder::Lit(int rung) {
    return rung >= 1 && rung <= kRungs ? img::LadderLamp(rung, true) : kNoImage;
}

ImageId MoneyLadder::Unlit(int rung) {
    return rung >= 1 && rung <= kRungs ? img::LadderLamp(rung, false) : kNoImage;
}

int MoneyLadder::RungOf(Money amount) {
    for (int r = 1; r <= kRungs; ++r)
        if (amount == kValues[r]) return r;
    return 0;
}

void MoneyLadder::DimMoneyLadder() {
    for (int r = 1; r <= kRungs; ++r) f_.money[r]->Show(Unlit(r));
}

void MoneyLadder::LightMoneyLadder() {
    for (int r = 1; r <= kRungs; ++r) f_.money[r]->Show(Lit(r));
}

void MoneyLadder::DisableMoneyRung() {
    if (f_.pickedRung >= 1 && f_.pickedRung <= kRungs) f_.money[f_.pickedRung]->SetEnabled(false);
}

void MoneyLadder::ShowLoadedAmount() {
    const int rung = RungOf(f_.g().winAmount);
    if (rung == 0) return;
    // Rung 11 is lit here but leaves ladderLevel as it was; LightLadderForWin records 11 as well.
    if (rung <= 10) f_.ladderLevel = static_cast<std::int16_t>(rung);
    f_.money[rung]->Show(Lit(rung));
}

void MoneyLadder::LightLadderForWin() {
    const int rung = RungOf(f_.g().winAmount);
    if (rung == 0) return;
    f_.ladderLevel = static_cast<std::int16_t>(rung);
    f_.money[rung]->Show(Lit(rung));
}

void MoneyLadder::PayLadderValue() {
    f_.PlaySound(SoundId::kWinner);
    f_.stopfeature->SetEnabled(false);
    const int rung = f_.ladderLevel;
    // Levels 1 to 10 pay their rung value and level 11 pays 25.00 through the jackpot repeater;
    // any other level exits with winAmount unchanged.
    if (rung >= 1 && rung <= 10) {
        f_.g().winAmount = Value(rung);
        f_.exit.Begin();
    } else if (rung == 11) {
        f_.g().winAmount = 25.00f;
        f_.exit.StartJackpotRepeater();
    } else {
        f_.exit.Begin();
    }
}

}  // namespace bj

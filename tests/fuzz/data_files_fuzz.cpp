// Fuzz target for the readers of game.dat and hscore.dat: any bytes read as
// either file, written out and read again give the same values, and what is
// written always reads back whole.
//
// Numbers in the files carry up to seven significant digits, so a float read
// from a longer text (100.000001) is written rounded to seven; from then on it
// reads back exactly. Integers and texts come back exactly from the first write.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "state/data_files.h"

namespace {

namespace df = bj::data_files;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "data file round trip broken: %s\n", what);
    std::abort();
}

// Equal, or (on the first write only) within the seventh significant digit.
bool Same(float a, float b, bool exact) {
    if (a == b) return true;
    return !exact && std::fabs(static_cast<double>(a) - static_cast<double>(b)) <=
                         std::fabs(static_cast<double>(a)) * 1e-6;
}

void SameValues(const bj::General& a, const bj::General& b, bool exact) {
    Check(Same(a.moneyIn, b.moneyIn, exact), "moneyIn");
    Check(Same(a.moneyOut, b.moneyOut, exact), "moneyOut");
    Check(Same(a.lastWin, b.lastWin, exact), "lastWin");
    Check(Same(a.hopperFloat, b.hopperFloat, exact), "hopperFloat");
    Check(Same(a.cashBox, b.cashBox, exact), "cashBox");
    Check(Same(a.reserveFund, b.reserveFund, exact), "reserveFund");
    Check(Same(a.winFund, b.winFund, exact), "winFund");
    Check(Same(a.retainedShare, b.retainedShare, exact), "retainedShare");
    Check(Same(a.spareValue, b.spareValue, exact), "spareValue");
    Check(a.reelPos1 == b.reelPos1 && a.reelPos2 == b.reelPos2 && a.reelPos3 == b.reelPos3,
          "reel stops");
    Check(a.reelSpeed == b.reelSpeed, "reelSpeed");
    Check(a.soundSetting == b.soundSetting, "soundSetting");
    Check(a.displayColour == b.displayColour, "displayColour");
    Check(a.hiScore == b.hiScore, "high-score amounts");
    Check(a.hiName == b.hiName, "high-score names");
}

// Writes g out and reads it back into a fresh state.
bj::General WriteAndRead(const bj::General& g) {
    bj::General back;
    Check(df::ParseGame(df::GameText(g), back) == 0, "a written game.dat reads back whole");
    Check(df::ParseScores(df::ScoreText(g), back) == 0, "a written hscore.dat reads back whole");
    return back;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bj::General first;
    df::ParseGame(text, first);
    df::ParseScores(text, first);
    const bj::General second = WriteAndRead(first);
    SameValues(first, second, false);
    const bj::General third = WriteAndRead(second);
    SameValues(second, third, true);
    Check(df::GameText(second) == df::GameText(third), "game.dat written the same twice");
    Check(df::ScoreText(second) == df::ScoreText(third), "hscore.dat written the same twice");
    return 0;
}

/*
 * Scores a spin's win line. LineWin maps three symbol names to a pay-table amount, and
 * IsThreeInARow checks the three reel stops for badges. CheckWin applies both to the reel state in
 * General, then starts the board entry for a big enough win or for the THREE IN A ROW line.
 */
#include "main_game/pay_table.h"

#include "main_game/main_form.h"
#include "main_game/reel_strip.h"

namespace bj {
namespace {

bool IsBar(const std::string& s) {
    return s == "gbar" || s == "ybar" || s == "rbar";
}

}  // namespace

Money PayTable::LineWin(const std::string& s1, const std::string& s2, const std::string& s3) {
    if (s1 == s2 && s2 == s3) {
        if (s1 == "cherry") return 1.00f;
        if (s1 == "grape") return 1.60f;
        if (s1 == "melon") return 2.00f;
        if (s1 == "pear") return 3.00f;
        if (s1 == "strawberry") return 4.00f;
        if (s1 == "bell") return 5.00f;
        if (s1 == "impulse") return 25.00f;
        if (s1 == "gbar") return 7.00f;
        if (s1 == "ybar") return 10.00f;
        if (s1 == "rbar") return 15.00f;
        return 0;
    }
    // Any mix of bars that is not three alike pays 1.60.
    if (IsBarLine(s1, s2, s3)) return 1.60f;
    return 0;
}

bool PayTable::IsBarLine(const std::string& s1, const std::string& s2, const std::string& s3) {
    return IsBar(s1) && IsBar(s2) && IsBar(s3);
}

// Stops 3, 3 and 8 count; stops 8, 8 and 8 do not, since every reel sits on the same stop.
bool PayTable::IsThreeInARow(int p1, int p2, int p3) {
    return strip::IsBadgeStop(p1) && strip::IsBadgeStop(p2) && strip::IsBadgeStop(p3) &&
           !(p1 == p2 && p2 == p3);
}

void PayTable::CheckWin() {
    General& g = m_.g();
    Money win = LineWin(g.reelSymbol1, g.reelSymbol2, g.reelSymbol3);
    if (win > 0) g.winAmount = win;
    if (IsThreeInARow(g.reelPos1, g.reelPos2, g.reelPos3)) m_.displayline->SetText(kThreeInARow);
    // Every nonzero LineWin amount is at least 1.00, so any pay-table win starts the board entry,
    // and so does a THREE IN A ROW that pays nothing.
    if (g.winAmount >= 1.00f || m_.displayline->text() == kThreeInARow) {
        m_.pairStreak = 0;
        m_.entry.Begin();
    }
}

}  // namespace bj

/*
 * Builds the display-line text of the meters: a leading space, then the bank at the left and the
 * credits at the right of a 24-character field, with the win placed between them during a pay-out.
 */
#include "main_game/meters.h"

#include <cmath>

#include "main_game/main_form.h"

namespace bj {
namespace {

std::string Spaces(long n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : "";
}

}  // namespace

std::string Meters::MeterLine(Money bank, Money credits) {
    const std::string b = Fixed(bank);
    const std::string c = Fixed(credits);
    // A 5-character bank and a 4-character credit text get 15 spaces; texts together over 24
    // characters get none, and the line grows longer.
    const long gap = 24 - static_cast<long>(b.size()) - static_cast<long>(c.size());
    return " " + b + Spaces(gap) + c;
}

std::string Meters::MeterLineWithWin(Money bank, Money win, Money credits) {
    const std::string b = Fixed(bank);
    const std::string c = Fixed(credits);
    const std::string w = Fixed(win);
    const long lb = static_cast<long>(b.size());
    const long lc = static_cast<long>(c.size());
    const long lw = static_cast<long>(w.size());
    // Halves go to the even number (5.5 gives 6, 4.5 gives 4).
    const long half = std::lround(std::nearbyint(static_cast<double>(24 - lb - lc - lw) / 2.0));
    const long g1 = half > 0 ? half : 0;
    // The second gap takes what is left. For example, bank 5, win 4 and credits 4 leave 11 spaces,
    // split 6 and 5.
    const long g2 = 24 - lb - g1 - lw - lc;
    return " " + b + Spaces(g1) + w + Spaces(g2) + c;
}

void Meters::ShowMeters() {
    m_.displayline->SetText(MeterLine(m_.g().bank, m_.g().credits));
}

void Meters::ShowMetersWithWin() {
    m_.displayline->SetText(MeterLineWithWin(m_.g().bank, m_.g().winAmount, m_.g().credits));
}

}  // namespace bj

#include "reel_features/feature_spins.h"

#include <cmath>

#include "main_game/main_form.h"
#include "main_game/pay_table.h"
#include "main_game/reel_strip.h"
#include "runtime/image_ids.h"

namespace bj {

void FeatureSpins::CreateTimers() {
    spinreel_[1] =
        &m_.AddTimer("spinreel1", 50, TimerRole::Sequence, [this] { spinreel1_Timer(); });
    spinreel_[2] =
        &m_.AddTimer("spinreel2", 50, TimerRole::Sequence, [this] { spinreel2_Timer(); });
    spinreel_[3] =
        &m_.AddTimer("spinreel3", 50, TimerRole::Sequence, [this] { spinreel3_Timer(); });
}

bool FeatureSpins::Turning() const {
    return spinreel_[1]->enabled() || spinreel_[2]->enabled() || spinreel_[3]->enabled();
}

void FeatureSpins::Stop() {
    for (int r = 1; r <= 3; ++r) spinreel_[r]->SetEnabled(false);
}

namespace {

struct Line {
    const char* symbol[3];
};

// Lines 1..7 of the win spins and the win streak (the same symbols). The win
// streak pays a line what the pay table pays it; the win spins pay their own
// amounts.
constexpr Line kSpinLines[8] = {{{"", "", ""}},
                                {{"cherry", "cherry", "cherry"}},
                                {{"gbar", "rbar", "ybar"}},
                                {{"melon", "melon", "melon"}},
                                {{"grape", "grape", "grape"}},
                                {{"gbar", "gbar", "gbar"}},
                                {{"ybar", "ybar", "ybar"}},
                                {{"rbar", "rbar", "rbar"}}};
constexpr double kWinSpinsWin[8] = {0, 1.00, 2.00, 3.00, 4.00, 5.00, 5.00, 8.00};

// Lines 1..6 of the bar spinner.
constexpr Line kBarLines[7] = {{{"", "", ""}},
                               {{"rbar", "rbar", "ybar"}},
                               {{"ybar", "ybar", "gbar"}},
                               {{"gbar", "ybar", "rbar"}},
                               {{"gbar", "gbar", "gbar"}},
                               {{"ybar", "ybar", "ybar"}},
                               {{"rbar", "rbar", "rbar"}}};

// The lit reel window of a single stop carrying the symbol.
ImageId StopPicture(const std::string& symbol, bool bar_spinner_reel3) {
    // The bar spinner's third reel lands on the strip's second green bar.
    constexpr int kSecondGBar = 12;
    static_assert(strip::kSymbols[kSecondGBar - 1] == "gbar");
    if (symbol == "gbar" && bar_spinner_reel3)
        return strip::PictureAt(kSecondGBar, strip::Look::Plain);
    for (const char* s : {"cherry", "melon", "grape", "gbar", "ybar", "rbar"})
        if (symbol == s) return strip::PictureAt(strip::FirstStopOf(symbol), strip::Look::Plain);
    return kNoImage;
}

ImageId Effect(int n) {
    return img::Effect(n);
}

// Blur pictures by frame 1..8: spinreel1 draws reels 1..3, spinreel2 reels 2
// and 3, spinreel3 reel 3.
constexpr int kBlur1[3][8] = {
    {1, 4, 3, 2, 1, 4, 3, 2}, {2, 1, 4, 3, 2, 1, 4, 3}, {3, 2, 1, 4, 3, 2, 1, 4}};
constexpr int kBlur2[2][8] = {{1, 3, 2, 4, 1, 3, 2, 4}, {2, 4, 3, 1, 2, 4, 3, 1}};
constexpr int kBlur3[8] = {1, 2, 3, 4, 1, 2, 3, 4};

}  // namespace

void FeatureSpins::Draw(int n) {
    featureSymbol_ = static_cast<std::int16_t>(m_.host().Random(n));
}

void FeatureSpins::SetupWinSpins() {
    m_.start->SetEnabled(false);
    m_.holdsOffered = "false";
    const float p = m_.g().payoutPercent;
    if (p < 70.0f)
        Draw(7);
    else if (p >= 70.1f && p <= 80.0f)
        Draw(6);
    else if (p > 80.0f && p <= 82.0f)
        Draw(4);
    else if (p >= 82.1f && p <= 90.0f)
        Draw(3);
    else if (p > 90.1f)
        Draw(2);
    spinreel_[1]->SetEnabled(true);
}

void FeatureSpins::SetupWinStreak() {
    m_.start->SetEnabled(false);
    Draw(7);
    m_.displayline->SetText("      * HERE WE GO *");
    spinreel_[1]->SetEnabled(true);
}

void FeatureSpins::SetupBarSpinner() {
    m_.start->SetEnabled(false);
    const float p = m_.g().payoutPercent;
    if (p >= 0.0f && p <= 75.0f)
        Draw(6);
    else if (p >= 76.0f && p <= 85.0f)
        Draw(5);
    else if (p > 85.0f)
        Draw(4);
    spinreel_[1]->SetEnabled(true);
}

void FeatureSpins::SpinTick(int reel) {
    // The frame counter is shared with the main spin; a value no spin leaves
    // starts the spin from the beginning.
    if (m_.spinFrame < 0 || m_.spinFrame > kStopFrame) m_.spinFrame = 0;
    const int f = m_.spinFrame;
    if (f == kStopFrame) {
        spinreel_[reel]->SetEnabled(false);
        m_.PlaySound(SoundId::kReelStop);
        m_.spinFrame = 1;
        StopReel(reel);
        return;
    }
    if (f >= 1 && f <= 8) {
        for (int r = reel; r <= 3; ++r) {
            const int n = reel == 1   ? kBlur1[r - 1][f - 1]
                          : reel == 2 ? kBlur2[r - 2][f - 1]
                                      : kBlur3[f - 1];
            m_.reel[r]->Show(Effect(n));
        }
    }
    if (f == 4) {
        const int speed = m_.g().reelSpeed;
        if (speed == 1) m_.spinFrame = 8;
        if (speed == 3 && m_.host().Random(3) == 3) m_.spinFrame = 8;
    }
    m_.spinFrame = static_cast<std::int16_t>(m_.spinFrame + 1);
}

bool FeatureSpins::ShowLineSymbol(int reel, bool bar_spinner_table) {
    const int line = featureSymbol_;
    const int lines = bar_spinner_table ? 6 : 7;
    if (line < 1 || line > lines) return false;
    const std::string symbol = (bar_spinner_table ? kBarLines : kSpinLines)[line].symbol[reel - 1];
    m_.g().reelSymbol(reel) = symbol;
    m_.reel[reel]->Show(StopPicture(symbol, bar_spinner_table && reel == 3));
    return true;
}

void FeatureSpins::StopReel(int reel) {
    const std::string& kind = m_.g().awardKind;
    const bool pick = kind == "pickawin";
    if (kind != "winstreak" && !pick && kind != "winspins" && kind != "barspinner") return;
    if (reel < 3) {
        // Pick a win selects on a line nothing sets: its stops show nothing.
        if (!pick) ShowLineSymbol(reel, kind == "barspinner");
        spinreel_[reel + 1]->SetEnabled(true);
        return;
    }
    if (kind == "winstreak") StopWinStreakReel3();
    if (pick) StopPickAWinReel3();
    if (kind == "winspins") StopWinSpinsReel3();
    if (kind == "barspinner") StopBarSpinnerReel3();
}

void FeatureSpins::StopWinSpinsReel3() {
    General& g = m_.g();
    if (ShowLineSymbol(3, false)) g.winAmount = static_cast<Money>(kWinSpinsWin[featureSymbol_]);
    winSpinTotal_ = static_cast<std::int16_t>(
        std::nearbyint(static_cast<double>(winSpinTotal_) + static_cast<double>(g.winAmount)));
    const int was = g.winSpinCount;
    g.winSpinCount = static_cast<std::int16_t>(g.winSpinCount - 1);
    // A count that was 1 (or, out of range, below it) was the last spin.
    if (was > 1) {
        m_.intros.Begin(ReelIntro::WinSpins);
    } else {
        m_.stopper->SetEnabled(false);
        g.winAmount = static_cast<Money>(winSpinTotal_);
        winSpinTotal_ = 0;
        m_.payout.BeginWinToBank();
    }
    m_.accounting.UpdatePercentage();
}

void FeatureSpins::StopWinStreakReel3() {
    General& g = m_.g();
    if (ShowLineSymbol(3, false)) {
        const auto& line = kSpinLines[featureSymbol_];
        g.winAmount = PayTable::LineWin(line.symbol[0], line.symbol[1], line.symbol[2]);
    }
    m_.streakTotal = Add(m_.streakTotal, g.winAmount);
    m_.payout.BeginWinToBank();
}

void FeatureSpins::StopBarSpinnerReel3() {
    General& g = m_.g();
    ShowLineSymbol(3, true);
    // The names on the line as they now stand (an index out of the table set
    // none): three bars pay what the pay table pays them, anything else
    // leaves the win as it was.
    if (PayTable::IsBarLine(g.reelSymbol1, g.reelSymbol2, g.reelSymbol3))
        g.winAmount = PayTable::LineWin(g.reelSymbol1, g.reelSymbol2, g.reelSymbol3);
    m_.payout.BeginWinToBank();
}

void FeatureSpins::StopPickAWinReel3() {
    m_.start->SetEnabled(true);
    m_.stopper->SetEnabled(false);
    m_.payout.BeginWinToBank();
}

}  // namespace bj

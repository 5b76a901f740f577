/*
 * Pays the prize at a trail's stored position when that trail's button is clicked, reading it from
 * three constant tables of positions 1..13. A paying prize first takes the board buttons away and
 * withdraws a waiting STEP. It then sets a cash win and starts WINNER, goes to the exit, sets a
 * spin count for the WIN SPINS intro, runs another intro, or starts the jackpot repeater. Some
 * trail lamps can also be clicked to set their trail's position directly.
 */
#include "feature_board/trail_awards.h"

#include "feature_board/feature_form.h"

namespace bj {
namespace {

enum class Prize { None, Cash, CashToExit, WinSpins, Intro, Jackpot };

struct Award {
    Prize prize = Prize::None;
    float cash = 0;                           // Cash, CashToExit
    int spins = 0;                            // WinSpins
    BoardIntro intro = BoardIntro::WinSpins;  // Intro
    const char* kind = "";                    // Intro: awardKind set first, when not empty
};

constexpr Award Cash(float x) {
    return {Prize::Cash, x, 0, {}, ""};
}
constexpr Award Spins(int n) {
    return {Prize::WinSpins, 0, n, {}, ""};
}
constexpr Award Intro(BoardIntro intro, const char* kind = "") {
    return {Prize::Intro, 0, 0, intro, kind};
}
// The cash-shot positions hold an empty award: their shots are counted when Shots draws them, and
// Claimable keeps their buttons off.
constexpr Award kCashShots{};
constexpr Award kJackpot{Prize::Jackpot, 0, 0, {}, ""};

// Positions 1..13 of each trail.
const Award kRed[14] = {{},
                        Spins(2),
                        kCashShots,
                        Cash(2.00f),
                        Intro(BoardIntro::BarSpinner),
                        Intro(BoardIntro::TurboWin),
                        Intro(BoardIntro::CashShot),
                        kCashShots,
                        Intro(BoardIntro::MoneyBelt, "supermoneybelt"),
                        Cash(5.00f),
                        Spins(4),
                        Cash(10.00f),
                        Intro(BoardIntro::WinStreak),
                        kJackpot};
// Index 0 pads each table so that a position indexes it directly, and position 13 is the jackpot
// on every trail.
const Award kGreen[14] = {{},
                          Intro(BoardIntro::PickAWin),
                          Intro(BoardIntro::SuperHold),
                          Intro(BoardIntro::TurboWin),
                          kCashShots,
                          Spins(1),
                          {Prize::CashToExit, 3.00f, 0, {}, ""},
                          Intro(BoardIntro::TurboWin),
                          kCashShots,
                          Spins(7),
                          Cash(10.00f),
                          Cash(15.00f),
                          Intro(BoardIntro::WinStreak),
                          kJackpot};
const Award kBlue[14] = {{},
                         Intro(BoardIntro::TurboWin),
                         Intro(BoardIntro::ReelSkill),
                         Cash(2.00f),
                         kCashShots,
                         Intro(BoardIntro::FastCash),
                         Intro(BoardIntro::HiLoCash),
                         Spins(2),
                         kCashShots,
                         Cash(5.00f),
                         Intro(BoardIntro::MoneyBelt, "moneybelt"),
                         Spins(8),
                         Intro(BoardIntro::SkillCash),
                         kJackpot};

}  // namespace

void TrailAwards::PrizeClick(char trail) {
    // A prize may be taken while a shot is in flight, not while another game runs.
    if (f_.shots.GameRunningBesideFlight()) return;
    f_.PlaySound(SoundId::kSelect);
    f_.shoot->SetEnabled(false);
    f_.flasher.Stop();
    f_.redbutton->SetEnabled(false);
    f_.greenbutton->SetEnabled(false);
    f_.bluebutton->SetEnabled(false);
    if (trail == 'b') f_.introTick = 1;
    const int pos = trail == 'r'   ? f_.redTrailPos
                    : trail == 'g' ? f_.greenTrailPos
                                   : f_.blueTrailPos;
    Award(trail, pos);
}

void TrailAwards::Award(char trail, int pos) {
    // Positions outside 1..13, such as 0 before any draw, pay nothing, and the buttons PrizeClick
    // turned off stay off.
    if (pos < 1 || pos > 13) return;
    // Any trail code but 'r' or 'g' reads the blue table.
    const auto& award = (trail == 'r' ? kRed : trail == 'g' ? kGreen : kBlue)[pos];
    General& g = f_.g();
    // A prize takes the board over: a gamble, CASH SHOTS or COLLECT pressed while
    // its intro or its WINNER show runs would start a second game on the same
    // counters, and the two would never finish.
    // A STEP still waiting would reopen the bets and COLLECT inside the game
    // the prize starts: the prize withdraws it.
    if (award.prize != Prize::None) {
        f_.flasher.DisableBoardButtons();
        f_.numberReels.WithdrawStep();
    }
    switch (award.prize) {
        case Prize::None:
            break;
        case Prize::Cash:
            g.winAmount = award.cash;
            g.awardKind = "cash";
            f_.numberReels.StartWinner();
            break;
        // Unlike Cash, this prize skips the WINNER spinner and goes straight to the exit.
        case Prize::CashToExit:
            g.winAmount = award.cash;
            g.awardKind = "cash";
            f_.exit.Begin();
            break;
        case Prize::WinSpins:
            g.winSpinCount = static_cast<std::int16_t>(award.spins);
            f_.intros.Begin(BoardIntro::WinSpins);
            break;
        case Prize::Intro:
            // An empty kind keeps the current awardKind. Red 8 sets "supermoneybelt" and blue 10
            // sets "moneybelt" before their MoneyBelt intros.
            if (award.kind[0] != '\0') g.awardKind = award.kind;
            f_.intros.Begin(award.intro);
            break;
        case Prize::Jackpot:
            f_.exit.StartJackpotRepeater();
            break;
    }
}

// Each handler captures the form by reference, so the form must outlive its lamps. Green2 and
// green13 also enable the green button; the others only set a position, which the Claimable checks
// of a later draw can act on.
void TrailAwards::WireLampClicks() {
    FeatureForm& f = f_;
    f.red[12]->onClick = [&f] { f.redTrailPos = 12; };
    f.green[1]->onClick = [&f] { f.greenTrailPos = 1; };
    f.green[2]->onClick = [&f] {
        f.greenTrailPos = 2;
        f.greenbutton->SetEnabled(true);
    };
    f.green[13]->onClick = [&f] {
        f.greenTrailPos = 13;
        f.greenbutton->SetEnabled(true);
    };
    for (int k : {2, 5, 6, 10, 12})
        f.blue[k]->onClick = [&f, k] { f.blueTrailPos = static_cast<std::int16_t>(k); };
}

}  // namespace bj

/*
 * Drives the turbo win feature through a fixture that hands the game over to it, then checks
 * display text, sounds, win amount, strikes and timer pace after higher and lower picks.
 * StartTurbo must run first in each fixture test; Pick then plays one press to its resolution.
 */
#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

class TurboWinTest : public ReelFeatureTest {
protected:
    // Runs eight 200 ms steps so the turbowin timer is going, then empties the sound log so later
    // checks see only the picks' sounds.
    void StartTurbo(float win) {
        HandOver(ReelIntro::TurboWin, "turbowin", win);
        Run(8 * 200);
        ASSERT_TRUE(main().T("turbowin").enabled());
        host.sounds.clear();
    }
    // Waits for the offer of a side (1 lower, 2 higher), presses, and plays the
    // scroll out to its resolution.
    void Pick(int side) {
        // The wait is on turboChoice holding the other value, 2 for a lower pick and 1 for a
        // higher; the second wait ends when the stopper returns or a third strike has stopped the
        // timer.
        ASSERT_TRUE(RunUntil([&] { return main().turboChoice == (side == 1 ? 2 : 1); }, 1, 5000));
        Click(*main().stopper);
        ASSERT_TRUE(RunUntil(
            [&] { return main().stopper->enabled() || !main().T("turbowin").enabled(); }, 1, 5000));
    }
};

// With the pound sign as one column, the win sits at column 11 on both sides: SideText(1, 11) is
// £10.00 plus four spaces, ten columns, then £11.00, and side 2 opens with ten spaces.
TEST(TurboWinTexts, SidesPutTheWinAtTheEleventhColumn) {
    const std::string pound = "\xC2\xA3";
    EXPECT_EQ(TurboWin::SideText(1, 1), pound + "0.00     " + pound + "1.00");
    EXPECT_EQ(TurboWin::SideText(1, 11), pound + "10.00    " + pound + "11.00");
    EXPECT_EQ(TurboWin::SideText(1, 0), "-" + pound + "1.00     " + pound + "0.00");
    EXPECT_EQ(TurboWin::SideText(2, 8), "          " + pound + "8.00      " + pound + "9.00");
    EXPECT_EQ(TurboWin::SideText(2, 9), "          " + pound + "9.00     " + pound + "10.00");
    EXPECT_EQ(TurboWin::SideText(2, 10), "          " + pound + "10.00    " + pound + "11.00");
}

TEST_F(TurboWinTest, OffersAlternateAndAHigherPickScrollsLeftThenAddsAPound) {
    StartTurbo(2.0f);
    Run(250);
    EXPECT_EQ(Display(), TurboWin::SideText(1, 2));
    Run(250);
    EXPECT_EQ(Display(), TurboWin::SideText(2, 2));
    Click(*main().stopper);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"winner.wav"});
    // The higher pick scrolls left one character a tick, first after 250 ms and then every 100 ms,
    // so tick 10 leaves substr(10).
    for (int tick = 1; tick <= 10; ++tick) {
        Run(tick == 1 ? 250 : 100);
        EXPECT_EQ(Display(), TurboWin::SideText(2, 2).substr(static_cast<std::size_t>(tick)));
    }
    EXPECT_EQ(g().winAmount, 3.0f);
    EXPECT_TRUE(main().stopper->enabled());
    EXPECT_EQ(host.sounds.back(), "hilo.wav");
    EXPECT_EQ(main().T("turbowin").interval(), 250);
    Run(250);  // the next offer runs at the win's faster pace
    EXPECT_EQ(main().T("turbowin").interval(), 175);
    EXPECT_EQ(Display(), TurboWin::SideText(1, 3));

    // A lower pick back to 2 scrolls right and keeps the faster pace.
    host.sounds.clear();
    Click(*main().stopper);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"lucky.wav"});
    // The lower pick scrolls right by one leading space a tick: one after the 175 ms pace, then
    // nine 100 ms steps make ten.
    Run(175);
    EXPECT_EQ(Display(), " " + TurboWin::SideText(1, 3));
    Run(9 * 100);
    EXPECT_EQ(Display(), std::string(10, ' ') + TurboWin::SideText(1, 3));
    EXPECT_EQ(g().winAmount, 2.0f);
    EXPECT_EQ(main().turboWin.Strikes(), 1);
    Run(175);
    EXPECT_EQ(main().T("turbowin").interval(), 175);
}

TEST_F(TurboWinTest, FromFifteenPoundsTheSidesAlternateEvery50ms) {
    StartTurbo(15.0f);
    Run(250);
    EXPECT_EQ(main().T("turbowin").interval(), 50);
    Run(50);
    EXPECT_EQ(Display(), TurboWin::SideText(2, 15));
    Click(*main().stopper);
    Run(50);
    EXPECT_EQ(main().T("turbowin").interval(), 100);
    Run(9 * 100);
    EXPECT_EQ(g().winAmount, 16.0f);
    EXPECT_EQ(main().T("turbowin").interval(), 50);
}

// Win 1 goes up to 2, then down to 1, 0 and -1; the third lower pick ends the feature, resets
// strikes and pace, and leaves the bank at 1.
TEST_F(TurboWinTest, ThirdLowerPickEndsItAndAWinOfZeroOrLessPaysNothing) {
    g().bank = 1.0f;
    StartTurbo(1.0f);
    Pick(2);
    EXPECT_EQ(g().winAmount, 2.0f);
    for (float left : {1.0f, 0.0f, -1.0f}) {
        Pick(1);
        EXPECT_EQ(g().winAmount, left);
    }
    EXPECT_EQ(main().turboWin.Strikes(), 0);
    EXPECT_FALSE(main().T("turbowin").enabled());
    EXPECT_FALSE(main().stopper->enabled());
    EXPECT_EQ(main().T("turbowin").interval(), 250);
    EXPECT_TRUE(main().payout.PayingWin());
    EXPECT_EQ(host.CountSound("hilo.wav"), 4);
    EXPECT_EQ(host.CountSound("lucky.wav"), 3);
    EXPECT_EQ(host.CountSound("winner.wav"), 1);
    RunUntil([&] { return !main().payout.PayingWin(); });
    EXPECT_EQ(g().bank, 1.0f);
}

TEST_F(TurboWinTest, APressBeforeTheFirstOfferStillGoesOn) {
    // The first turbo win of the run has no offer interval saved yet.
    StartTurbo(2.0f);
    Click(*main().stopper);
    Run(250 + 9 * 100);
    EXPECT_EQ(g().winAmount, 3.0f);
    EXPECT_GT(main().T("turbowin").interval(), 0);
    Run(250);
    EXPECT_EQ(Display(), TurboWin::SideText(1, 3));
}

}  // namespace
}  // namespace bj::testing

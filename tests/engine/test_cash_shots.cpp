#include "board_games_fixture.h"

namespace bj::testing {
namespace {

class CashShotsTest : public BoardGameTest {
protected:
    // Opens the board with shots held, presses CASH SHOTS and runs its intro
    // to the start of the run.
    void StartRun(int shots) {
        OpenBoard();
        board().cashShots = static_cast<std::int16_t>(shots);
        board().introTick = 0;
        Do([&] { board().flasher.EnableBoardButtons(); });
        Click(*board().shotbox);
        Run(23 * 150);
        ASSERT_EQ(board().cashShotState, "start");
    }
    void Stop(std::deque<int> draws = {}) {
        host.draws = std::move(draws);
        Click(*board().stopfeature);
        EXPECT_TRUE(host.draws.empty());
    }
    // Refuses offers (rungs 1, 2, ... in turn) until one shot is left, the
    // lamps running again.
    void RefuseDownToTheLastShot() {
        for (int rung = 1; board().cashShots > 1; ++rung) {
            Stop({rung});
            Stop();
        }
        ASSERT_EQ(board().cashShotState, "start");
    }
};

TEST_F(CashShotsTest, ButtonIntroAndRunningLamps) {
    OpenBoard();
    FeatureForm& b = board();
    b.cashShots = 3;
    b.flasher.Start();
    Do([&] { b.flasher.EnableBoardButtons(); });
    ASSERT_TRUE(b.shotbox->enabled());
    Click(*b.shotbox);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"winner.wav"});
    EXPECT_EQ(g().awardKind, "cashshots");
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_FALSE(b.shotbox->enabled());
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_FALSE(b.shoot->enabled());
    EXPECT_FALSE(b.hi[1]->enabled());
    EXPECT_FALSE(b.stopfeature->enabled());
    EXPECT_EQ(Rungs(), "...........");  // the entry's lamp too
    EXPECT_EQ(b.cashShotState, "stop");
    EXPECT_TRUE(b.T("start_cashshots").enabled());

    Run(150);  // a fresh counter: one silent tick
    Run(150);
    EXPECT_EQ(Text(), "      * CASH SHOTS *");
    Run(20 * 150);
    EXPECT_EQ(Text(), "       > GET READY <");
    EXPECT_FALSE(b.stopfeature->enabled());
    host.sounds.clear();
    Run(150);  // tick 22: the run starts
    EXPECT_EQ(Text(), "     YOU HAVE 3 SHOTS");
    EXPECT_EQ(b.cashShotState, "start");
    EXPECT_EQ(b.cashShotsGame.rungsInPlay(), 5);
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_FALSE(b.T("start_cashshots").enabled());
    EXPECT_EQ(b.introTick, 0);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"fastcash.wav"});

    // Both flashers start from phase 0 on a fresh board: one tick that only counts.
    Run(100);
    EXPECT_EQ(Rungs(), "...........");
    Run(100);
    EXPECT_EQ(Text(), "  YOU HAVE 3 SHOTS LEFT");
    EXPECT_EQ(Rungs(), "x.x.x.x.x.x");  // all eleven, not only those in play
    Run(100);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Rungs(), ".x.x.x.x.x.");
    EXPECT_TRUE(Shows(b.stopfeature, "fstopdark"));  // buttons phase 1 at 260 ms
    EXPECT_TRUE(Shows(b.collect, "fcollectdark"));
    Run(100);
    EXPECT_TRUE(Shows(b.stopfeature, "fstoplight"));  // phase 2 at 390 ms
    EXPECT_FALSE(Shows(b.collect, "fcollectlight"));  // disabled: stays dark
}

TEST_F(CashShotsTest, PickTryAgainAndTheLastShot) {
    StartRun(3);
    FeatureForm& b = board();
    host.sounds.clear();
    Stop({4});
    EXPECT_EQ(host.sounds, std::vector<std::string>{"select.wav"});
    EXPECT_EQ(b.cashShots, 2);
    EXPECT_EQ(b.shotdisplay->text(), "02");
    EXPECT_EQ(Rungs(), "...x.......");
    EXPECT_FLOAT_EQ(g().winAmount, 2.40f);
    EXPECT_EQ(Text(), "  TAKE 2.40 OR TRY AGAIN");
    EXPECT_EQ(b.cashShotState, "stop");
    EXPECT_FALSE(b.T("cashshot_timer").enabled());
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_TRUE(b.collect->enabled());
    Run(130 * 4);
    EXPECT_EQ(Rungs(), "...x.......");  // the offer stands while the buttons flash

    host.sounds.clear();
    Stop();  // try again: rung 4 is out of play
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"select.wav", "fastcash.wav"}));
    EXPECT_EQ(Text(), "   YOU HAVE 2 SHOTS LEFT");
    EXPECT_EQ(b.cashShotState, "start");
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_FALSE(b.money[4]->enabled());
    EXPECT_TRUE(b.stopfeature->enabled());
    Run(200);
    const bool fourth_lit = b.money[4]->Shows(MoneyLadder::Lit(4));
    Run(100);
    EXPECT_EQ(b.money[4]->Shows(MoneyLadder::Lit(4)), fourth_lit);  // it no longer flashes
    EXPECT_NE(b.money[3]->Shows(MoneyLadder::Lit(3)), b.money[2]->Shows(MoneyLadder::Lit(2)));

    Stop({4, 4, 2});  // the refused rung is drawn again until another comes
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
    Stop();
    Stop({5});  // the last shot: no offer, straight to the exit
    EXPECT_EQ(b.cashShots, 0);
    EXPECT_EQ(b.shotdisplay->text(), "00");
    EXPECT_EQ(Text(), "    YOU HAVE WON 3.00");
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_FALSE(b.stopfeature->enabled());
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_FALSE(b.T("cashshot_buttons").enabled());
    EXPECT_EQ(b.cashShotState, "");
    EXPECT_FLOAT_EQ(g().winAmount, 3.00f);
    Run(2000);
    EXPECT_FALSE(b.loaded());
    EXPECT_TRUE(main().payout.PayingWin());
}

TEST_F(CashShotsTest, RungsInPlayAndTheJackpotEnds) {
    // One shot: three rungs, and the pick ends the run at once.
    StartRun(1);
    EXPECT_EQ(board().cashShotsGame.rungsInPlay(), 3);
    host.draws = {3};
    Click(*board().stopfeature);
    EXPECT_EQ(Text(), "    YOU HAVE WON 2.00");
    EXPECT_TRUE(board().T("exittimer").enabled());
    Do([&] { board().Unload(); });

    // Nine shots or more: all eleven rungs, and a last pick of 25.00 is the
    // jackpot repeater.
    StartRun(9);
    RefuseDownToTheLastShot();
    host.draws = {11};
    Click(*board().stopfeature);
    EXPECT_EQ(g().awardKind, "jackpot");
    EXPECT_TRUE(board().T("jackpottimer").enabled());
    EXPECT_FALSE(board().T("exittimer").enabled());
    Do([&] { board().Unload(); });

    StartRun(12);
    EXPECT_EQ(board().cashShotsGame.rungsInPlay(), 11);
    Do([&] { board().Unload(); });
}

TEST_F(CashShotsTest, CollectTakesTheOffer) {
    for (int rung : {7, 11}) {
        StartRun(9);
        FeatureForm& b = board();
        host.draws = {rung};
        Click(*b.stopfeature);
        host.sounds.clear();
        Click(*b.collect);
        EXPECT_EQ(host.sounds.front(), "select.wav");
        EXPECT_FALSE(b.T("cashshot_timer").enabled());
        EXPECT_FALSE(b.T("cashshot_buttons").enabled());
        EXPECT_FALSE(b.stopfeature->enabled());
        EXPECT_FALSE(b.collect->enabled());
        EXPECT_EQ(b.cashShotState, "");
        EXPECT_EQ(b.cashShots, 8);  // the rest are kept for later visits
        if (rung == 7) {
            EXPECT_EQ(g().awardKind, "cash");
            EXPECT_TRUE(b.T("exittimer").enabled());
        } else {
            EXPECT_EQ(g().awardKind, "jackpot");
            EXPECT_TRUE(b.T("jackpottimer").enabled());
        }
        Do([&] { b.Unload(); });
    }
}

TEST_F(CashShotsTest, EveryRungRefusedComesBackIntoPlay) {
    // Shots saved over several visits can outlast the eleven rungs.
    StartRun(13);
    FeatureForm& b = board();
    for (int rung = 1; rung <= 11; ++rung) {
        Stop({rung});
        Stop();
        ASSERT_FALSE(b.money[rung]->enabled());
    }
    EXPECT_EQ(b.cashShots, 2);
    Stop({6});
    EXPECT_FLOAT_EQ(g().winAmount, 4.00f);
    EXPECT_EQ(Rungs(), ".....x.....");
    for (int rung = 1; rung <= 11; ++rung) EXPECT_TRUE(b.money[rung]->enabled());
    Stop();
    Stop({2});
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
}

}  // namespace
}  // namespace bj::testing

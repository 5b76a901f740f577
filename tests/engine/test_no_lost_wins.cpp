// Presses at awkward moments: a lined-up spin-in, a THREE IN A ROW, a STEP left
// waiting on the board and a transfer cut across by New or the exit must never
// lose a win, book a stake nobody paid or leave holds that were never offered.
#include "board_play_fixture.h"
#include "main_game/reel_strip.h"
#include "side_windows/name_entry.h"
#include "state/data_files.h"

namespace bj::testing {
namespace {

class SpinInPresses : public GameTest {
protected:
    void SetUp() override {
        Start();
        g().winAmount = 0;
        g().reelSpeed = 1;
        g().soundSetting = "off";
    }
    void Line(int p1, int p2, int p3) {
        main().reels.SetStop(1, p1);
        main().reels.SetStop(2, p2);
        main().reels.SetStop(3, p3);
    }
    bool ReelLit(int reel) {
        return main().reel[reel]->Shows(strip::PictureAt(g().reelPos(reel), strip::Look::Plain));
    }
};

TEST_F(SpinInPresses, HoldAndCancelDuringASpinInChangeNothing) {
    // Bell, cherry, bell: the all-reels spin-in ("DONT HOLD ANY") and the
    // odd-reel spin-in (bells held, streak 3) both land three bells, 5.00.
    struct Case {
        bool all;
        int press;  // 1..3 a hold button, 4 cancel
        int at_ms;  // after START; the delay is 1.4 s, the reels land by 1.9 s
    };
    std::vector<Case> cases;
    for (bool all : {true, false})
        for (int press = 1; press <= 4; ++press)
            for (int at : {200, 1300, 1500}) cases.push_back({all, press, at});
    for (const Case& c : cases) {
        Start();
        g().reelSpeed = 1;
        g().winAmount = 0;
        Line(7, 1, 7);
        if (c.all) {
            main().spinInAll = "true";
            main().holdsOffered = "yes";
        } else {
            main().heldReel1 = main().heldReel3 = "yes";
            main().pairStreak = 3;
        }
        main().spinInReady = "true";
        const float money_in = g().moneyIn;
        Click(*main().start);
        Run(c.at_ms);
        Click(c.press == 4 ? *main().cancelbutton : *main().hold[c.press]);
        Run(2000 - c.at_ms);
        const std::string what = std::string(c.all ? "all" : "odd") + " press " +
                                 std::to_string(c.press) + " at " + std::to_string(c.at_ms);
        EXPECT_EQ(g().reelPos1, 7) << what;
        EXPECT_EQ(g().reelPos2, 7) << what;
        EXPECT_EQ(g().reelPos3, 7) << what;
        EXPECT_FLOAT_EQ(g().winAmount, 5.0f) << what;
        EXPECT_NE(Display(), "     *** BAD HOLD ***") << what;
        EXPECT_TRUE(main().entry.Running() || board().loaded()) << what;
        // Free: no credit left the meter and no stake was booked.
        EXPECT_FLOAT_EQ(g().credits, 10.0f) << what;
        EXPECT_FLOAT_EQ(g().moneyIn, money_in) << what;
    }
}

TEST_F(SpinInPresses, CancelDuringAPaidSpinKeepsTheHeldReel) {
    Line(2, 5, 13);
    main().holdsOffered = "yes";
    Click(*main().hold[3]);
    ASSERT_EQ(main().heldReel3, "yes");
    host.draws = {2, 5, 4, 6};  // reels 1 and 2, then the hold and nudge rolls
    Click(*main().start);
    Run(40);
    Click(*main().cancelbutton);
    Run(600);
    EXPECT_EQ(g().reelPos3, 13);
    EXPECT_FLOAT_EQ(g().credits, 9.75f);
    EXPECT_TRUE(main().start->enabled());
    host.draws.clear();
}

TEST_F(SpinInPresses, ACherryStrawberrySpinInEndsLikeALosingGame) {
    // Cherry and strawberry pair by "rry" but three of them pay nothing.
    Line(1, 4, 7);
    main().holdsOffered = "yes";
    Click(*main().hold[1]);
    Click(*main().hold[2]);
    main().pairStreak = 3;
    main().spinInReady = "true";
    Click(*main().start);
    Run(7 * 200 + 4 * 40 + 40);
    EXPECT_EQ(g().reelSymbol3, "cherry");
    EXPECT_FALSE(main().entry.Running());
    EXPECT_TRUE(main().start->enabled());
    // The holds are released and shown released, the streak starts again.
    EXPECT_EQ(main().heldReel1 + main().heldReel2 + main().heldReel3, "nonono");
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(Shows(main().hold[r], "holdpicdark")) << r;
        EXPECT_TRUE(ReelLit(r)) << r;
    }
    EXPECT_EQ(main().pairStreak, 0);
    // The next game is paid and spins all three reels.
    host.draws = {2, 5, 13, 6, 6};
    Click(*main().start);
    EXPECT_FLOAT_EQ(g().credits, 9.75f);
    Run(600);
    EXPECT_EQ(g().reelPos1, 2);
    EXPECT_EQ(g().reelPos2, 5);
    EXPECT_EQ(g().reelPos3, 13);
    host.draws.clear();
}

TEST_F(SpinInPresses, ANewGameDuringASpinInBooksNoStakeAndPaysNothing) {
    // Bell, cherry, bell lines up three bells (5.00) for the all-reels spin-in.
    // New during the 1.4 s delay keeps the reels where they are; New once the
    // reels turn lets the rest land at random, and that free spin pays nothing
    // into the new game.
    struct Case {
        int new_at_ms;
        bool reels_move;
    };
    for (Case c : {Case{300, false}, Case{1300, false}, Case{1460, true}}) {
        Start();
        g().reelSpeed = 1;
        g().winAmount = 0;
        g().soundSetting = "on";
        Line(7, 1, 7);
        main().spinInAll = "true";
        main().spinInReady = "true";
        const float money_in = g().moneyIn;
        const float money_out = g().moneyOut;
        Click(*main().start);
        Run(c.new_at_ms);
        host.answers = {MsgResult::Yes};
        host.sounds.clear();
        // The new game's hold roll, then the reels if they land at random: green,
        // yellow and red bars would pay 1.60.
        host.draws = {6, 3, 9, 6};
        Menu("newgame");
        Run(3000);
        const std::string what = "New at " + std::to_string(c.new_at_ms);
        EXPECT_FLOAT_EQ(g().moneyIn, money_in) << what;
        EXPECT_FLOAT_EQ(g().moneyOut, money_out) << what;
        EXPECT_FLOAT_EQ(g().credits, 10.0f) << what;
        EXPECT_FLOAT_EQ(g().bank, 0.0f) << what;
        EXPECT_FLOAT_EQ(g().winAmount, 0.0f) << what;
        EXPECT_FALSE(main().entry.Running()) << what;
        EXPECT_FALSE(board().loaded()) << what;
        EXPECT_TRUE(main().start->enabled()) << what;
        EXPECT_FALSE(main().spin.ReelsInPlay()) << what;
        if (!c.reels_move) {
            EXPECT_EQ(host.CountSound("reelstop.wav"), 0) << what;
            EXPECT_EQ(g().reelPos2, 1) << what;
        }
        EXPECT_EQ(host.CountSound("win.wav"), 0) << what;
        // The next START is an ordinary paid game.
        host.draws = {2, 5, 13, 6, 6};
        Click(*main().start);
        EXPECT_FLOAT_EQ(g().credits, 9.75f) << what;
        Run(600);
        EXPECT_EQ(g().reelPos3, 13) << what;
        host.draws.clear();
    }
}

TEST_F(SpinInPresses, ThreeInARowOffersNoHoldsAndNoNudges) {
    // Low percentage: a nudge roll of 3 would start the skill gamble, a hold
    // roll of 1 would offer holds.
    for (int hold_roll : {1, 4}) {
        Start();
        g().reelSpeed = 1;
        g().payoutPercent = 50;
        host.sounds.clear();
        host.draws = {3, 8, 15, hold_roll, 3};
        Click(*main().start);
        Run(480);  // the third reel lands
        EXPECT_EQ(Display(), "* THREE IN A ROW *") << hold_roll;
        EXPECT_TRUE(main().entry.Running());
        EXPECT_EQ(main().holdsOffered, "no");
        EXPECT_FALSE(main().stopper->enabled());
        EXPECT_FALSE(main().T("skill_nudges").enabled());
        EXPECT_EQ(host.CountSound("hold.wav"), 0);
        host.draws.clear();
        Run(100);
        EXPECT_EQ(host.CountSound("ping.wav"), 0);
        EXPECT_FLOAT_EQ(g().credits, 9.75f);
    }
}

class StepAndCollect : public BoardPlayTest {
protected:
    // The board waiting for a bet with a STEP won from the bonus pick.
    FeatureForm& OpenWithStep(float win = 1.0f) {
        FeatureForm& b = Open(win);
        b.stepbutton->SetEnabled(true);
        return b;
    }
};

TEST_F(StepAndCollect, APrizeOrCashShotsWithdrawsAWaitingStep) {
    struct Case {
        const char* what;
        char trail;  // 'r', 'g', 'b' a prize button; 's' CASH SHOTS
        int pos;
    };
    for (Case c :
         {Case{"hi/lo cash", 'b', 6}, Case{"fast cash", 'b', 5}, Case{"skill cash", 'b', 12},
          Case{"cash 2.00", 'r', 3}, Case{"cash shots box", 's', 0}}) {
        FeatureForm& b = OpenWithStep();
        if (c.trail == 's') {
            b.cashShots = 2;
            b.shotbox->SetEnabled(true);
            Click(*b.shotbox);
        } else {
            Control* button = c.trail == 'r'   ? b.redbutton
                              : c.trail == 'g' ? b.greenbutton
                                               : b.bluebutton;
            (c.trail == 'r' ? b.redTrailPos : b.blueTrailPos) = static_cast<std::int16_t>(c.pos);
            button->SetEnabled(true);
            Click(*button);
        }
        EXPECT_FALSE(b.stepbutton->enabled()) << c.what;
        EXPECT_TRUE(Shows(b.stepbutton, "stepdark")) << c.what;
        Run(3000);  // the game's intro and its first moves
        // A cash prize may have ended the board by now, and its controls with it.
        if (b.loaded()) {
            EXPECT_FALSE(b.stepbutton->enabled()) << c.what;
        }
        Do([&] {
            if (b.loaded()) b.Unload();
        });
    }
}

TEST_F(StepAndCollect, StepAndCollectWaitWhileAGameRuns) {
    // A STEP left enabled inside fast cash reopens nothing and COLLECT pays
    // nothing early.
    FeatureForm& b = Open();
    b.blueTrailPos = 5;
    b.bluebutton->SetEnabled(true);
    Click(*b.bluebutton);
    for (int n = 0; n < 200 && !b.T("fastcash").enabled(); ++n) Run(50);
    ASSERT_TRUE(b.T("fastcash").enabled());
    b.stepbutton->SetEnabled(true);
    Click(*b.stepbutton);
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_FALSE(b.hi[2]->enabled());
    b.collect->SetEnabled(true);
    Click(*b.collect);
    EXPECT_FALSE(b.T("exittimer").enabled());
    EXPECT_TRUE(b.T("fastcash").enabled());
}

TEST_F(StepAndCollect, StepAndCollectDuringAHiLoSpinChangeNothing) {
    FeatureForm& b = OpenWithStep(5.0f);  // dice 1, 5, 7
    Click(*b.lo[3]);
    ASSERT_TRUE(b.T("dicespinner").enabled());
    Click(*b.stepbutton);
    Click(*b.collect);
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_FALSE(b.T("exittimer").enabled());
    EXPECT_TRUE(b.stepbutton->enabled());  // still waiting for its turn
    EXPECT_EQ(b.dice1Value, 1);
    // Forced open, COLLECT still waits for the spin.
    b.collect->SetEnabled(true);
    Click(*b.collect);
    EXPECT_FALSE(b.T("exittimer").enabled());
    // 12, 3, 8 after 1, 5, 7: green went higher, the bet is lost.
    host.draws = {10};
    for (int n = 0; n < 100 && b.T("dicespinner").enabled(); ++n) Run(50);
    EXPECT_EQ(b.dice3Value, 8);
    EXPECT_EQ(Text(), "      * L O S E R *");
    EXPECT_FLOAT_EQ(g().winAmount, 0.0f);
}

class TransferCut : public GameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(TransferCut, NewEndsARunningTransfer) {
    g().bank = 2.0f;
    g().credits = 0;
    Click(*main().transfer);
    Run(200);  // two steps moved
    ASSERT_FLOAT_EQ(g().credits, 0.5f);
    host.answers = {MsgResult::Yes};
    Menu("newgame");
    Run(1000);
    EXPECT_FLOAT_EQ(g().credits, 10.0f);
    EXPECT_FLOAT_EQ(g().bank, 0.0f);
    EXPECT_TRUE(main().transfer->enabled());
}

TEST_F(TransferCut, TheExitEndsARunningTransferAndLightsNothing) {
    g().bank = 5.0f;
    g().credits = 0;
    g().hiScore[9] = "0";
    Click(*main().transfer);
    Run(100);
    Menu("exitgame");
    ASSERT_TRUE(game->entername().loaded());
    EXPECT_FLOAT_EQ(g().newScore, 4.75f);
    Run(1000);
    EXPECT_FLOAT_EQ(g().bank, 0.0f);
    EXPECT_FLOAT_EQ(g().credits, 0.0f);
    EXPECT_FALSE(main().start->enabled());
    // Insert Coin and START on the machine behind the name entry do nothing.
    Click(*main().transfer);
    Click(*main().start);
    Run(1000);
    EXPECT_FLOAT_EQ(g().credits, 0.0f);
    EXPECT_FALSE(main().start->enabled());
}

TEST_F(TransferCut, TheExitPaysTheRestOfAWinOnItsWay) {
    // A 1.60 win counting into the bank when the player leaves: the bank that
    // is scored and the money out that is saved hold all of it, and nothing
    // pays on behind the name entry or after the program has ended.
    for (bool scores : {true, false}) {
        Start();
        g().soundSetting = "on";
        g().bank = scores ? 3.0f : 0.0f;
        g().credits = 0;
        g().hiScore[9] = scores ? "0" : "100";
        const float money_out = g().moneyOut;
        StartPayOut(1.60f);
        Run(1300);  // flashing, then the first 20p steps
        ASSERT_GT(host.CountSound("win2bank.wav"), 0);
        ASSERT_GT(g().winAmount, 0.15f);
        Menu("exitgame");
        host.sounds.clear();
        Run(3000);
        const std::string what = scores ? "scores" : "quits";
        EXPECT_EQ(host.CountSound("win2bank.wav"), 0) << what;
        EXPECT_NEAR(g().moneyOut, money_out + 1.60f, 1e-4) << what;
        EXPECT_NEAR(g().winAmount, 0.0f, 1e-4) << what;
        EXPECT_FALSE(main().payout.PayingWin()) << what;
        General saved;
        data_files::ParseGame(ReadFile("game.dat"), saved);
        EXPECT_NEAR(saved.moneyOut, money_out + 1.60f, 1e-4) << what;
        if (scores) {
            ASSERT_TRUE(game->entername().loaded());
            EXPECT_FLOAT_EQ(g().newScore, 4.60f);
            EXPECT_FLOAT_EQ(g().bank, 0.0f);
            EXPECT_FALSE(main().start->enabled());
        } else {
            EXPECT_EQ(host.quits, 1);
        }
    }
}

}  // namespace
}  // namespace bj::testing

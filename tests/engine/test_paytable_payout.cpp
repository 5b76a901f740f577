/*
 * Checks the pay table and the paying out of wins and transfers. LineWin gives the prize for three
 * symbol names and IsThreeInARow picks out badge-stop lines. CheckWin turns a reel line into a win
 * amount, a display text and a started board entry. The payout object then counts a win into the
 * bank in 20p steps, or moves a pound from the bank to the credits in four quarters, both driven
 * by 100 ms ticks of the fixture clock. The meters, funds, sounds and display are read after each
 * tick to pin down the order of the steps.
 */
#include "game_fixture.h"

namespace bj::testing {
namespace {

TEST(PayTableLines, EveryWinningLineAndSomeLosers) {
    struct Case {
        const char *a, *b, *c;
        float win;
    };
    // Three of a kind pays by symbol, a mix of three bars pays 1.60, and two of a kind with a
    // different third pays nothing.
    const Case cases[] = {{"cherry", "cherry", "cherry", 1.00f},
                          {"grape", "grape", "grape", 1.60f},
                          {"melon", "melon", "melon", 2.00f},
                          {"pear", "pear", "pear", 3.00f},
                          {"strawberry", "strawberry", "strawberry", 4.00f},
                          {"bell", "bell", "bell", 5.00f},
                          {"impulse", "impulse", "impulse", 25.00f},
                          {"gbar", "gbar", "gbar", 7.00f},
                          {"ybar", "ybar", "ybar", 10.00f},
                          {"rbar", "rbar", "rbar", 15.00f},
                          {"gbar", "gbar", "rbar", 1.60f},
                          {"rbar", "ybar", "gbar", 1.60f},
                          {"ybar", "ybar", "gbar", 1.60f},
                          {"cherry", "cherry", "pear", 0},
                          {"cherry", "strawberry", "cherry", 0},
                          {"bell", "gbar", "gbar", 0},
                          {"impulse", "impulse", "grape", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PayTable::LineWin(c.a, c.b, c.c), c.win) << c.a << c.b << c.c;
}

TEST(PayTableLines, ThreeInARowIsThreeBadgeStopsNotAllTheSame) {
    int count = 0;
    // All 16 * 16 * 16 = 4096 stop triples are tried, and exactly 24 of them count.
    for (int a = 1; a <= 16; ++a)
        for (int b = 1; b <= 16; ++b)
            for (int c = 1; c <= 16; ++c) count += PayTable::IsThreeInARow(a, b, c);
    EXPECT_EQ(count, 24);
    EXPECT_TRUE(PayTable::IsThreeInARow(3, 8, 15));
    // Order and repeats within the line are allowed, since 15, 3, 3 counts, but 8, 8, 8 does not.
    EXPECT_TRUE(PayTable::IsThreeInARow(15, 3, 3));
    EXPECT_FALSE(PayTable::IsThreeInARow(8, 8, 8));
}

using CheckWinTest = GameTest;

TEST_F(CheckWinTest, WinsStartTheBoardEntry) {
    Start();
    auto check = [&](int p1, int p2, int p3) {
        // Each check ends any running entry and resets the display, win and streak, so one case
        // cannot leak into the next.
        main().entry.End();
        main().displayline->SetText(" ");
        g().winAmount = 0;
        main().pairStreak = 2;
        main().reels.SetStop(1, p1);
        main().reels.SetStop(2, p2);
        main().reels.SetStop(3, p3);
        main().payTable.CheckWin();
    };
    // A THREE IN A ROW pays nothing itself, but it starts the entry and resets the streak to 0.
    check(3, 8, 15);
    EXPECT_EQ(Display(), "* THREE IN A ROW *");
    EXPECT_FLOAT_EQ(g().winAmount, 0);
    EXPECT_TRUE(main().entry.Running());
    EXPECT_EQ(main().pairStreak, 0);
    // A paying line sets the win, leaves the display as it was and starts the entry.
    check(3, 3, 3);
    EXPECT_FLOAT_EQ(g().winAmount, 7);
    EXPECT_EQ(Display(), " ");
    EXPECT_TRUE(main().entry.Running());
    check(15, 15, 15);
    EXPECT_FLOAT_EQ(g().winAmount, 1.6f);
    // A losing line keeps the streak at 2 and starts no entry.
    check(1, 11, 2);  // cherry, cherry, pear
    EXPECT_FLOAT_EQ(g().winAmount, 0);
    EXPECT_EQ(main().pairStreak, 2);
    EXPECT_FALSE(main().entry.Running());
}

class PayoutTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        host.sounds.clear();
    }
    // One tick is 100 ms of fixture time, which is one pay-out step.
    void Tick() { Run(100); }
};

TEST_F(PayoutTest, AOnePoundWinTickByTick) {
    g().bank = 0;
    g().credits = 10;
    g().winAmount = 1.0f;
    g().moneyIn = 100;
    g().moneyOut = 80;
    g().winFund = 5;
    main().start->SetEnabled(false);
    main().payout.BeginWinToBank();
    const std::string win = "          1.00";
    // The first pay-out of the run has an extra first tick (step 0).
    Tick();
    EXPECT_EQ(Display(), win);
    EXPECT_TRUE(host.sounds.empty());
    // The win sound plays and lastWin is set on the second tick.
    Tick();
    EXPECT_EQ(host.sounds, std::vector<std::string>{"win.wav"});
    EXPECT_FLOAT_EQ(g().lastWin, 1);
    // Steps 2 to 9 flash the win: odd steps blank the display and even ones show it.
    for (int step = 2; step <= 9; ++step) {
        Tick();
        EXPECT_EQ(Display(), step % 2 ? "" : win) << step;
    }
    // Next, five 20p steps move the win into the bank, each redrawing the meter line with the
    // remaining win centred.
    const char* lines[] = {" 0.20      0.80     10.00", " 0.40      0.60     10.00",
                           " 0.60      0.40     10.00", " 0.80      0.20     10.00",
                           " 1.00      0.00     10.00"};
    for (const char* line : lines) {
        Tick();
        EXPECT_EQ(Display(), line);
    }
    EXPECT_FLOAT_EQ(g().bank, 1.0f);
    EXPECT_FLOAT_EQ(g().moneyOut, 81.0f);
    EXPECT_FLOAT_EQ(g().hopperFloat, 124.0f);
    // The payout percentage is moneyOut over moneyIn times 100, worked in double and stored as
    // float: 81 / 100 * 100 = 81.
    EXPECT_EQ(g().payoutPercent,
              static_cast<float>(static_cast<double>(g().moneyOut) / 100.0 * 100));
    // One win2bank sound plays for each 20p step, five in all.
    EXPECT_EQ(host.CountSound("win2bank.wav"), 5);
    // The end phase: ten ticks.
    Tick();
    EXPECT_EQ(host.sounds.back(), "winner.wav");
    // The end phase flashes the meter line without the win.
    for (int step = 2; step <= 9; ++step) {
        Tick();
        EXPECT_EQ(Display(), step % 2 ? " 1.00               10.00" : "") << step;
    }
    // START stays off until the last end tick.
    EXPECT_FALSE(main().start->enabled());
    Tick();
    EXPECT_FALSE(main().payout.PayingWin());
    EXPECT_TRUE(main().start->enabled());
    EXPECT_EQ(Display(), " 1.00               10.00");
    // The step counters are left at 1 and 0, and the next pay-out below runs without the extra
    // step 0.
    EXPECT_EQ(main().payout.payStep(), 1);
    EXPECT_EQ(main().payout.payEndStep(), 0);

    // The next pay-out has no extra tick: 9 + 5 + 10 ticks, 2.4 s.
    StartPayOut(1.0f);
    // 9 + 5 + 10 = 24 ticks, so the win is still paying at 2.3 s and done at 2.4 s.
    Run(2300);
    EXPECT_TRUE(main().payout.PayingWin());
    Run(100);
    EXPECT_FALSE(main().payout.PayingWin());
}

TEST_F(PayoutTest, TwentyPenceStepsComeFromTheFundsInOrder) {
    // The first step takes from winFund while it is above zero, the second from reserveFund, and
    // once both are spent the steps fall back on winFund and take it further below zero.
    g().winFund = 0.10f;
    g().reserveFund = 0.04f;
    StartPayOut(1.0f);
    Run(1000);  // step 0 and display steps 1 to 9
    Tick();
    EXPECT_EQ(g().winFund, static_cast<float>(static_cast<double>(0.10f) - 0.2));
    EXPECT_EQ(g().reserveFund, 0.04f);
    Tick();
    EXPECT_EQ(g().reserveFund, static_cast<float>(static_cast<double>(0.04f) - 0.2));
    const float win_fund = g().winFund;
    Tick();  // both funds spent: the win fund again, below 0
    EXPECT_EQ(g().winFund, static_cast<float>(static_cast<double>(win_fund) - 0.2));
}

TEST_F(PayoutTest, ANinetyPenceRestIsLeftUnpaid) {
    // 1.90 pays nine 20p steps, leaving 1.80 in the bank; the 0.10 left is less than a step and
    // stays in winAmount after the end.
    StartPayOut(1.9f);
    Run(1000 + 9 * 100);
    EXPECT_NEAR(g().bank, 1.8f, 1e-5);
    EXPECT_NEAR(g().winAmount, 0.1f, 1e-5);
    Run(10 * 100);
    EXPECT_FALSE(main().payout.PayingWin());
    EXPECT_NEAR(g().winAmount, 0.1f, 1e-5);
}

TEST_F(PayoutTest, NothingToPayGoesStraightToTheEnd) {
    // A win under 20p skips the counting, so lastWin and the bank are untouched.
    g().lastWin = 3;
    StartPayOut(0.1f);
    Run(1000);
    EXPECT_FALSE(main().payout.PayingWin());
    EXPECT_FLOAT_EQ(g().lastWin, 3);
    EXPECT_FLOAT_EQ(g().bank, 0);
}

TEST_F(PayoutTest, TransferMovesAPoundInFourStepsAndExplainsWhenItCannot) {
    g().bank = 1.0f;
    g().credits = 0;
    main().start->SetEnabled(false);
    // START is enabled as soon as the transfer begins, and the transfer button stays off until one
    // tick after the fourth quarter.
    Click(*main().transfer);
    EXPECT_FALSE(main().transfer->enabled());
    EXPECT_TRUE(main().start->enabled());
    for (int step = 1; step <= 4; ++step) {
        Tick();
        EXPECT_FLOAT_EQ(g().bank, 1.0f - 0.25f * static_cast<float>(step));
    }
    EXPECT_EQ(Display(), " 0.00                1.00");
    EXPECT_FALSE(main().transfer->enabled());
    Tick();
    EXPECT_TRUE(main().transfer->enabled());
    EXPECT_FALSE(main().payout.TransferRunning());
    EXPECT_EQ(host.CountSound("win2bank.wav"), 4);

    // Insert Coin from the menu while a transfer runs moves no second pound.
    g().bank = 2.0f;
    // Two menu presses 100 ms apart with 2.00 in the bank still move only one pound.
    Menu("inscoinmenu");
    Tick();
    Menu("inscoinmenu");
    Run(400);
    EXPECT_FLOAT_EQ(g().bank, 1.0f);
    Run(1000);
    EXPECT_FLOAT_EQ(g().bank, 1.0f);

    struct Case {
        float bank, credits;
        const char* text;
    };
    // With less than 0.90 in the bank, the message depends on the credits: above zero it says to
    // continue, at zero it says to start a new game, and negative credits show no box.
    for (Case c : {Case{0.8f, 1.0f, "You have no credits to insert!  Continue your game!"},
                   Case{0.8f, 0.0f, "You have no credits to insert!  Start a new game!"},
                   Case{0.8f, -0.25f, nullptr}}) {
        host.boxes.clear();
        g().bank = c.bank;
        g().credits = c.credits;
        Menu("inscoinmenu");
        if (!c.text) {
            EXPECT_TRUE(host.boxes.empty());
            continue;
        }
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, c.text);
        EXPECT_EQ(host.boxes[0].title, "Bramblejack");
        EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(host.boxes[0].buttons, MsgButtons::Ok);
    }
    // 0.90 in the 32-bit form is enough.
    g().bank = 0.9f;
    Menu("inscoinmenu");
    EXPECT_TRUE(main().payout.TransferRunning());
}

TEST_F(PayoutTest, ATransferAlwaysMovesAWholePoundEvenFromNinetyPence) {
    // From 0.90 up the bank gives a whole pound, in four quarters: what it
    // lacks of the pound it owes, below 0.
    struct Case {
        float bank;
        const char* lines[4];
    };
    // Each quarter takes 0.25 from the bank, so from 0.90 the fourth leaves -0.10, shown with its
    // minus.
    const Case cases[] = {
        {0.90f,
         {" 0.65                0.25", " 0.40                0.50", " 0.15                0.75",
          " -0.10               1.00"}},
        {0.95f,
         {" 0.70                0.25", " 0.45                0.50", " 0.20                0.75",
          " -0.05               1.00"}},
        {0.99f,
         {" 0.74                0.25", " 0.49                0.50", " 0.24                0.75",
          " -0.01               1.00"}},
        {1.00f,
         {" 0.75                0.25", " 0.50                0.50", " 0.25                0.75",
          " 0.00                1.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        g().bank = c.bank;
        g().credits = 0;
        host.sounds.clear();
        Menu("inscoinmenu");
        for (const char* line : c.lines) {
            Tick();
            EXPECT_EQ(Display(), line);
        }
        EXPECT_EQ(host.CountSound("win2bank.wav"), 4);
        // Only the four transfer sounds play.
        EXPECT_EQ(host.sounds.size(), 4u);
        Tick();
        EXPECT_TRUE(main().transfer->enabled());
        // The bank ends one pound lower, which is below zero for every case except 1.00.
        EXPECT_NEAR(g().bank, c.bank - 1.0f, 1e-6);
        EXPECT_FLOAT_EQ(g().credits, 1.0f);
    }
}

TEST_F(PayoutTest, TheLastPoundPlaysFourGamesThenTheGameIsOver) {
    // A player down to 0.90 in the bank and nothing in the credits.
    g().bank = 0.90f;
    g().credits = 0;
    main().start->SetEnabled(false);
    Menu("inscoinmenu");
    Run(500);
    // Four 25p stakes use up the pound, and the draws 5, 6, 7 give a losing line each time.
    for (int game_no = 1; game_no <= 4; ++game_no) {
        SCOPED_TRACE(game_no);
        ASSERT_TRUE(main().start->enabled());
        host.draws = {5, 6, 7};  // a losing line
        Click(*main().start);
        Run(10000);  // the spin, and whatever offers it leaves
        EXPECT_FLOAT_EQ(g().credits, 1.0f - 0.25f * static_cast<float>(game_no));
    }
    // With no credits and -0.10 in the bank, START goes dark, and Insert Coin and the transfer
    // button only bring up the message box.
    EXPECT_FALSE(main().start->enabled());
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
    EXPECT_EQ(Display(), " -0.10               0.00");
    host.boxes.clear();
    Menu("inscoinmenu");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "You have no credits to insert!  Start a new game!");
    Click(*main().transfer);
    EXPECT_EQ(host.boxes.size(), 2u);
    EXPECT_FLOAT_EQ(g().bank, -0.10f);
    // New is the way on.
    host.answers = {MsgResult::Yes};
    // A confirmed new game restores 10.00 credits and re-enables START.
    Menu("newgame");
    EXPECT_TRUE(main().start->enabled());
    EXPECT_FLOAT_EQ(g().credits, 10.0f);
}

TEST_F(PayoutTest, StartPressedBeforeTheFirstQuarterArrivesIsNotLost) {
    g().bank = 1.0f;
    g().credits = 0;
    Menu("inscoinmenu");
    // With no credit yet, START does nothing and stays enabled, so a later press can still start a
    // game.
    Click(*main().start);  // nothing to stake yet
    EXPECT_TRUE(main().start->enabled());
    Run(400);
    host.draws = {5, 6, 7};
    Click(*main().start);
    // By 400 ms all four quarters are in, so the stake leaves 0.75.
    EXPECT_TRUE(main().spin.ReelTurning(1));
    EXPECT_FLOAT_EQ(g().credits, 0.75f);
}

}  // namespace
}  // namespace bj::testing

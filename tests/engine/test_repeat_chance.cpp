#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

class RepeatChanceTest : public ReelFeatureTest {
protected:
    // A paid award of this kind is ending: its pay-out's end starts the intro.
    void PayOut(const std::string& kind, float win) {
        g().awardKind = kind;
        StartPayOut(win);
        ASSERT_TRUE(RunUntil([&] { return !main().payout.PayingWin(); }, 100));
        ASSERT_TRUE(main().T("start_repeatchance").enabled());
        EXPECT_FALSE(main().start->enabled());
    }
    // Runs the intro to the flasher.
    void RunIntro() {
        ASSERT_TRUE(RunUntil([&] { return rc().Asking(); }, 100));
    }
    // Presses stop and runs until the flasher stops; the ticks it took.
    int PressAndAnswer() {
        Click(*main().stopper);
        int ticks = 0;
        while (rc().Asking() && ticks < 100) {
            Run(100);
            ++ticks;
        }
        return ticks;
    }
    // Takes jackpot repeats (YES at a low payout percentage), each paid out,
    // until `n` are taken in a row; the next offer's flasher is then cut off.
    void TakeJackpotRepeats(int n) {
        if (rc().RepeatsTaken() >= n) return;
        const float percent = g().payoutPercent;
        PayOut("jackpot", 0);
        for (int offer = 1; rc().RepeatsTaken() < n; ++offer) {
            ASSERT_LE(offer, n) << "a YES took no repeat";
            g().payoutPercent = 50;
            RunIntro();
            PressAndAnswer();
            ASSERT_TRUE(RunUntil([&] { return main().T("start_repeatchance").enabled(); }, 100));
        }
        RunIntro();
        rc().End();
        main().stopper->SetEnabled(false);
        g().payoutPercent = percent;
    }
    RepeatChance& rc() { return main().repeatChance; }
};

TEST_F(RepeatChanceTest, IntroThenTheFlasherStartsOnYesAfterStartUp) {
    g().credits = 5.0f;
    PayOut("jackpot", 0);
    host.sounds.clear();
    std::vector<std::string> shown;
    for (int tick = 0; tick <= 10; ++tick) {
        Run(100);
        shown.push_back(Display());
    }
    const std::string t = "       REPEAT CHANCE";
    EXPECT_EQ(shown, (std::vector<std::string>{t, t, "", t, "", t, "", t, "", t, t}));
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"lucky2.wav", "repeat.wav"}));
    EXPECT_TRUE(main().stopper->enabled());
    EXPECT_TRUE(rc().Asking());
    EXPECT_EQ(rc().IntroStep(), 0);
    Run(100);
    EXPECT_EQ(Display(), "YES    REPEAT CHANCE");
    EXPECT_EQ(rc().Answer(), "yes");
    Run(100);
    EXPECT_EQ(Display(), "       REPEAT CHANCE     NO");
    EXPECT_EQ(rc().Answer(), "no");
}

TEST_F(RepeatChanceTest, TheRuleDecidesWhereTheFlasherStops) {
    struct Case {
        const char* kind;
        float streak;
        float percent;
        int count;          // jackpot repeats taken in a row before the offer
        int side_at_press;  // 1 NO, 2 YES
        const char* answer;
        int ticks;  // flasher ticks from the press to the answer
    };
    // The jackpot repeats are played up to each case's count (a YES counts
    // one on, a NO starts again), so each case leaves the next its count.
    const Case cases[] = {
        {"winstreak", 10.00f, 500, 0, 1, "yes", 2}, {"winstreak", 10.00f, 500, 0, 2, "yes", 1},
        {"winstreak", 10.01f, 0, 0, 2, "no", 2},    {"jackpot", 0, 75.0f, 2, 1, "yes", 2},
        {"jackpot", 0, 0.0f, 3, 2, "no", 2},        {"jackpot", 0, 75.01f, 0, 1, "no", 1},
        {"jackpot", 0, 100.01f, 0, 2, "no", 2},     {"jackpot", 0, 99999.0f, 0, 1, "no", 1},
        {"jackpot", 0, -0.5f, 0, 2, "no", 2},       {"jackpot", 0, 1.0e6f, 0, 2, "no", 2},
        {"jackpot", 0, 100.0f, 0, 2, "yes", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.percent));
        g().awardKind = c.kind;
        main().streakTotal = c.streak;
        g().payoutPercent = c.percent;
        TakeJackpotRepeats(c.count);
        ASSERT_EQ(rc().RepeatsTaken(), c.count);
        // The flasher shows the side before the press.
        main().yesNoSide = static_cast<std::int16_t>(c.side_at_press == 1 ? 2 : 1);
        rc().Ask();
        Run(100);
        EXPECT_EQ(main().yesNoSide, c.side_at_press);
        EXPECT_EQ(PressAndAnswer(), c.ticks);
        EXPECT_EQ(rc().Answer(), c.answer);
        EXPECT_FALSE(rc().Pressed());
        EXPECT_TRUE(Shows(main().stopper, "stoppicdark"));
        // Stop what the answer started.
        EndPayOut();
        main().intros.Stop(ReelIntro::WinStreak);
        Run(100);
    }
}

TEST_F(RepeatChanceTest, JackpotYesBuysAnotherJackpotForTwentyFivePence) {
    g().payoutPercent = 50;
    g().credits = 0.10f;
    g().bank = 0;
    PayOut("jackpot", 0);
    RunIntro();
    const std::size_t blocks = host.blocks.size();
    PressAndAnswer();
    EXPECT_EQ(rc().Answer(), "yes");
    EXPECT_FLOAT_EQ(g().credits, -0.15f);
    EXPECT_EQ(g().winAmount, 25.0f);
    EXPECT_EQ(rc().RepeatsTaken(), 1);
    EXPECT_EQ(host.blocks.size(), blocks + 1);  // the pause after the answer
    ASSERT_TRUE(main().payout.PayingWin());
    RunUntil([&] { return !main().payout.PayingWin(); }, 100);
    EXPECT_NEAR(g().bank, 25.0f, 1e-3);
    // The pay-out leads into the next repeat chance.
    EXPECT_TRUE(main().T("start_repeatchance").enabled());
}

TEST_F(RepeatChanceTest, TheFourthJackpotOfferInARowStopsOnNo) {
    g().credits = 5.0f;
    for (int offer = 1; offer <= 4; ++offer) {
        g().payoutPercent = 50;  // the pay-outs would raise it
        if (offer == 1) PayOut("jackpot", 0);
        RunIntro();
        host.sounds.clear();
        PressAndAnswer();
        if (offer < 4) {
            EXPECT_EQ(rc().Answer(), "yes") << offer;
            EXPECT_EQ(rc().RepeatsTaken(), offer);
            RunUntil([&] { return main().T("start_repeatchance").enabled(); }, 100);
        }
    }
    EXPECT_EQ(rc().Answer(), "no");
    EXPECT_EQ(rc().RepeatsTaken(), 0);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"badhold.wav"});
    EXPECT_TRUE(main().start->enabled());
    EXPECT_FALSE(main().stopper->enabled());
    EXPECT_FALSE(main().payout.PayingWin());
    EXPECT_EQ(Display(), Meters::MeterLine(g().bank, g().credits));
}

TEST_F(RepeatChanceTest, WinStreakGoesOnUntilItsTotalPassesTenPounds) {
    // Lines 6 (10.00) then 1 (1.00): the first total is exactly 10.00 and is
    // repeated; 11.00 is not.
    // Two jackpot repeats taken before: the streak's answers leave them alone.
    TakeJackpotRepeats(2);
    g().payoutPercent = 200;
    main().streakTotal = 0;
    host.draws = {6};
    HandOver(ReelIntro::WinStreak, "winstreak", 0);
    ASSERT_TRUE(RunUntil([&] { return rc().Asking(); }));
    EXPECT_EQ(main().streakTotal, 10.0f);
    PressAndAnswer();
    EXPECT_EQ(rc().Answer(), "yes");
    EXPECT_TRUE(main().intros.Running(ReelIntro::WinStreak));
    host.draws = {1};
    ASSERT_TRUE(RunUntil([&] { return rc().Asking(); }));
    EXPECT_EQ(main().streakTotal, 11.0f);
    PressAndAnswer();
    EXPECT_EQ(rc().Answer(), "no");
    EXPECT_EQ(rc().RepeatsTaken(), 2);
    EXPECT_TRUE(main().start->enabled());
}

TEST_F(RepeatChanceTest, APressBeforeTheFirstSideWaitsForOne) {
    // First repeat chance of the run, pressed before the flasher's first tick:
    // no side has been shown yet, so the flasher turns before it may stop.
    g().payoutPercent = 200;
    g().credits = 5.0f;
    PayOut("jackpot", 0);
    RunIntro();
    EXPECT_EQ(PressAndAnswer(), 3);  // YES shown, NO shown, stop on NO
    EXPECT_EQ(rc().Answer(), "no");
    EXPECT_TRUE(main().start->enabled());
}

}  // namespace
}  // namespace bj::testing

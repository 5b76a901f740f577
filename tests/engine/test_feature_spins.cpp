#include <algorithm>

#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

class FeatureSpinTest : public ReelFeatureTest {
protected:
    void SetUp() override {
        ReelFeatureTest::SetUp();
        // A payout of 50 % that the features' own pay-outs do not lift into
        // another band (the percentage is worked out again as money goes out).
        g().moneyIn = 1000;
        g().moneyOut = 500;
        g().payoutPercent = 50;
    }
    // Runs until the pay-out of the feature has begun.
    void RunToPayOut() {
        ASSERT_TRUE(RunUntil([&] { return main().payout.PayingWin(); }));
    }
    // Leaves `line` as the feature line a band that draws nothing keeps: a win
    // streak's spin draws it, and is cut off before it turns.
    void KeepLine(int line) {
        host.draws.push_front(line);
        main().featureSpins.SetupWinStreak();
        main().featureSpins.Stop();
    }
    void ExpectLine(const char* a, const char* b, const char* c) {
        EXPECT_EQ(g().reelSymbol1, a);
        EXPECT_EQ(g().reelSymbol2, b);
        EXPECT_EQ(g().reelSymbol3, c);
    }
    void ExpectPictures(const char* a, const char* b, const char* c) {
        EXPECT_TRUE(Shows(main().reel[1], a)) << ImageName(main().reel[1]->image());
        EXPECT_TRUE(Shows(main().reel[2], b)) << ImageName(main().reel[2]->image());
        EXPECT_TRUE(Shows(main().reel[3], c)) << ImageName(main().reel[3]->image());
    }
};

TEST_F(FeatureSpinTest, WinSpinsPlayEverySpinAndPayTheTotalOnce) {
    // A run of one spin, then a run of eight whose lines cover the table.
    g().bank = 0;
    g().winSpinCount = 1;
    host.draws = {3};
    host.strict_draws = true;
    HandOver(ReelIntro::WinSpins, "winspins", 0);
    RunToPayOut();
    ExpectLine("melon", "melon", "melon");
    ExpectPictures("smb", "smb", "smb");
    EXPECT_EQ(g().winAmount, 3.0f);
    EXPECT_EQ(host.CountSound("reelstop.wav"), 3);
    EXPECT_EQ(main().holdsOffered, "false");
    RunUntil([&] { return !main().payout.PayingWin(); });
    EXPECT_NEAR(g().bank, 3.0f, 1e-4);
    EXPECT_TRUE(main().start->enabled());

    host.sounds.clear();
    g().bank = 0;
    g().winSpinCount = 8;
    host.draws = {1, 2, 3, 4, 5, 6, 7, 2};
    HandOver(ReelIntro::WinSpins, "winspins", 0);
    std::vector<float> wins;
    while (true) {
        ASSERT_TRUE(RunUntil([&] {
            return main().payout.PayingWin() ||
                   host.CountSound("reelstop.wav") == 3 * static_cast<int>(wins.size() + 1);
        }));
        if (main().payout.PayingWin()) break;
        wins.push_back(g().winAmount);
        EXPECT_FALSE(main().start->enabled());
    }
    EXPECT_EQ(wins, (std::vector<float>{1, 2, 3, 4, 5, 5, 8}));
    ExpectLine("gbar", "rbar", "ybar");
    ExpectPictures("pbs", "mbb", "mbs");
    EXPECT_EQ(host.CountSound("reelstop.wav"), 24);
    EXPECT_EQ(g().winAmount, 30.0f);  // 28 and the last spin's 2
    EXPECT_FALSE(main().intros.Running(ReelIntro::WinSpins));

    // The paid total starts again: the next run of one pays only its own line.
    RunUntil([&] { return !main().payout.PayingWin(); });
    g().winSpinCount = 1;
    host.draws = {1};
    HandOver(ReelIntro::WinSpins, "winspins", 0);
    RunToPayOut();
    EXPECT_EQ(g().winAmount, 1.0f);
}

TEST_F(FeatureSpinTest, WinSpinBandsByPayoutPercentage) {
    // The highest line each band can draw (the generator is the scripted host's
    // own, so many draws reach the top); 0 marks a gap that draws nothing.
    struct Case {
        float percent;
        int top;
    };
    const Case cases[] = {{0, 7},     {69.99f, 7}, {70.0f, 0}, {70.05f, 0}, {70.1f, 6},
                          {80.0f, 6}, {80.01f, 4}, {82.0f, 4}, {82.05f, 0}, {82.1f, 3},
                          {90.0f, 3}, {90.05f, 0}, {90.1f, 0}, {90.11f, 2}, {500, 2}};
    for (const Case& c : cases) {
        g().payoutPercent = c.percent;
        KeepLine(5);
        const int before = host.draws_made;
        int top = 0;
        for (int i = 0; i < 200; ++i) {
            main().featureSpins.SetupWinSpins();
            top = std::max<int>(top, main().featureSpins.Line());
        }
        main().featureSpins.Stop();
        if (c.top == 0) {
            EXPECT_EQ(host.draws_made, before) << c.percent;
            EXPECT_EQ(main().featureSpins.Line(), 5) << c.percent;
        } else {
            EXPECT_EQ(top, c.top) << c.percent;
        }
    }
}

TEST_F(FeatureSpinTest, BarSpinnerBandsLinesAndWins) {
    struct Band {
        float percent;
        int top;
    };
    for (Band b : {Band{0, 6}, Band{75, 6}, Band{75.5f, 0}, Band{76, 5}, Band{85, 5},
                   Band{85.01f, 4}, Band{-1, 0}}) {
        g().payoutPercent = b.percent;
        KeepLine(7);
        int top = 0;
        for (int i = 0; i < 200; ++i) {
            main().featureSpins.SetupBarSpinner();
            top = std::max<int>(top, main().featureSpins.Line());
        }
        main().featureSpins.Stop();
        EXPECT_EQ(top, b.top == 0 ? 7 : b.top) << b.percent;
    }

    g().payoutPercent = 50;
    struct Spin {
        int line;
        const char *a, *b, *c, *picture3;
        float win;
    };
    const Spin spins[] = {
        {1, "rbar", "rbar", "ybar", "mbs", 1.60f},  {2, "ybar", "ybar", "gbar", "cbm", 1.60f},
        {3, "gbar", "ybar", "rbar", "mbb", 1.60f},  {4, "gbar", "gbar", "gbar", "cbm", 7.00f},
        {5, "ybar", "ybar", "ybar", "mbs", 10.00f}, {6, "rbar", "rbar", "rbar", "mbb", 15.00f}};
    for (const Spin& s : spins) {
        host.draws = {s.line};
        HandOver(ReelIntro::BarSpinner, "barspinner", 0);
        RunToPayOut();
        ExpectLine(s.a, s.b, s.c);
        EXPECT_TRUE(Shows(main().reel[3], s.picture3)) << s.line;
        EXPECT_EQ(g().winAmount, s.win) << s.line;
        RunUntil([&] { return !main().payout.PayingWin(); });
    }
}

TEST_F(FeatureSpinTest, BarSpinWithALineBeyondItsTablePaysTheNamesOnTheLine) {
    // A line of 7 kept from a win streak: no reel is set, each keeps its blur.
    g().payoutPercent = 75.5f;
    KeepLine(7);
    for (int r = 1; r <= 3; ++r) g().reelSymbol(r) = "ybar";
    HandOver(ReelIntro::BarSpinner, "barspinner", 0.5f);
    RunToPayOut();
    EXPECT_EQ(g().winAmount, 10.0f);
    EXPECT_TRUE(Shows(main().reel[1], "effect2"));
    EXPECT_TRUE(Shows(main().reel[3], "effect4"));
    RunUntil([&] { return !main().payout.PayingWin(); });

    g().reelSymbol2 = "bell";
    g().payoutPercent = 75.5f;
    HandOver(ReelIntro::BarSpinner, "barspinner", 0.5f);
    RunToPayOut();
    EXPECT_EQ(g().winAmount, 0.5f);
}

TEST_F(FeatureSpinTest, WinStreakSpinAddsToTheStreakAndPaysAtOnce) {
    main().streakTotal = 2.0f;
    host.draws = {7};
    HandOver(ReelIntro::WinStreak, "winstreak", 0);
    Run(8 * 200);
    EXPECT_EQ(Display(), "      * HERE WE GO *");
    RunToPayOut();
    ExpectLine("rbar", "rbar", "rbar");
    ExpectPictures("mbb", "mbb", "mbb");
    EXPECT_EQ(g().winAmount, 15.0f);
    EXPECT_EQ(main().streakTotal, 17.0f);
    // The pay-out redraws the reels from their stops; the names keep the line.
    const std::int16_t stop1 = g().reelPos1;
    RunUntil([&] { return !main().payout.PayingWin(); });
    EXPECT_EQ(main().reel[1]->image(), strip::PictureAt(stop1, strip::Look::Plain));
    EXPECT_EQ(g().reelSymbol1, "rbar");
    EXPECT_TRUE(main().T("start_repeatchance").enabled());
}

TEST_F(FeatureSpinTest, WinStreakLinesPayWhatThePayTablePays) {
    struct Spin {
        int line;
        const char* symbol;  // nullptr: the mixed bars gbar, rbar, ybar
        float win;
    };
    const Spin spins[] = {{1, "cherry", 1.00f}, {2, nullptr, 1.60f}, {3, "melon", 2.00f},
                          {4, "grape", 1.60f},  {5, "gbar", 7.00f},  {6, "ybar", 10.00f},
                          {7, "rbar", 15.00f}};
    for (const Spin& s : spins) {
        SCOPED_TRACE(s.line);
        main().streakTotal = 0;
        host.draws = {s.line};
        HandOver(ReelIntro::WinStreak, "winstreak", 0);
        RunToPayOut();
        if (s.symbol)
            ExpectLine(s.symbol, s.symbol, s.symbol);
        else
            ExpectLine("gbar", "rbar", "ybar");
        EXPECT_EQ(g().winAmount, s.win);
        EXPECT_EQ(main().streakTotal, s.win);
        RunUntil([&] { return !main().payout.PayingWin(); });
        main().repeatChance.End();
    }
}

TEST_F(FeatureSpinTest, WinSpinsInAGapBeforeAnyFeatureSpinPayNothing) {
    // The percentage is worked out again after every spin: the totals keep it
    // in the gap.
    g().moneyIn = 2000;
    g().moneyOut = 1401;
    g().payoutPercent = 70.05f;
    g().winSpinCount = 2;
    g().bank = 1.0f;
    HandOver(ReelIntro::WinSpins, "winspins", 0);
    RunToPayOut();
    EXPECT_EQ(main().featureSpins.Line(), 0);
    EXPECT_EQ(host.CountSound("reelstop.wav"), 6);
    EXPECT_EQ(g().winAmount, 0.0f);
    EXPECT_TRUE(Shows(main().reel[2], "effect4"));
    RunUntil([&] { return !main().payout.PayingWin(); });
    EXPECT_EQ(g().bank, 1.0f);
}

TEST_F(FeatureSpinTest, RandomSpeedIsDrawnForEveryReel) {
    // Reel 1 fast (5 ticks), reel 2 slow (9 ticks), reel 3 fast (5 ticks).
    g().reelSpeed = 3;
    main().spinFrame = 1;
    host.draws = {1, 3, 1, 3};
    g().awardKind = "winstreak";
    main().featureSpins.SetupWinStreak();
    std::vector<int> stops;
    for (int tick = 1; tick <= 19; ++tick) {
        Run(50);
        if (host.CountSound("reelstop.wav") > static_cast<int>(stops.size())) stops.push_back(tick);
    }
    EXPECT_EQ(stops, (std::vector<int>{5, 14, 19}));
    EXPECT_EQ(main().spinFrame, 1);
}

TEST_F(FeatureSpinTest, AWinSpinRunWithACountOutOfRangeEndsAfterOneSpin) {
    g().winSpinCount = 0;
    host.draws = {1};
    HandOver(ReelIntro::WinSpins, "winspins", 0);
    RunToPayOut();
    EXPECT_FALSE(main().intros.Running(ReelIntro::WinSpins));
    EXPECT_EQ(g().winAmount, 1.0f);
}

}  // namespace
}  // namespace bj::testing

/*
 * Each test hands an intro over with a kind and a win, then runs the scheduler in 200 ms ticks and
 * checks what each tick did to the display line, START, the stop button, the sounds and the
 * feature timers. The titled intros, super hold and the silent intros all take eight ticks from a
 * fresh counter. A counter out of range restarts the count. The last two tests press the stop
 * button outside an intro: during a turbo win and while a nudge gamble runs.
 */
#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

using ReelIntroTest = ReelFeatureTest;

// The cases run one after another on the same fixture, so each ends its feature and pay-out before
// the next begins.
TEST_F(ReelIntroTest, TitledIntrosFlashTheirTitleThenStartTheFeature) {
    struct Case {
        ReelIntro intro;
        const char* kind;
        const char* title;
        const char* feature;  // the feature's timer
        bool stopper;         // the stop button after the intro
    };
    const Case cases[] = {
        {ReelIntro::CashShot, "cashshot", "       * CASH SHOT *", "cashshot", true},
        {ReelIntro::MoneyBelt, "moneybelt", "      * MONEY BELT *", "moneybelttimer", true},
        {ReelIntro::MoneyBelt, "supermoneybelt", "   * SUPER MONEY BELT *", "moneybelttimer", true},
        {ReelIntro::ReelSkill, "", "      * REEL SKILL *", "reelskill", false},
        {ReelIntro::TurboWin, "turbowin", "       * TURBO WIN *", "turbowin", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.kind);
        const Timer& feature = main().T(c.feature);
        // Sets the stop button to the opposite of its expected end state, so the check after the
        // intro proves that the intro itself set it.
        main().stopper->SetEnabled(!c.stopper);
        main().start->SetEnabled(true);
        host.sounds.clear();
        HandOver(c.intro, c.kind, 2.0f);
        std::vector<std::string> shown;
        // Eight ticks of 200 ms. START must stay off throughout, and the feature's timer may only
        // switch on at the eighth.
        for (int tick = 1; tick <= 8; ++tick) {
            Run(200);
            shown.push_back(Display());
            EXPECT_FALSE(main().start->enabled()) << tick;
            EXPECT_EQ(feature.enabled(), tick == 8) << tick;
        }
        const std::string t = c.title;
        // Title and blank alternate for six ticks, then the title holds on ticks 7 and 8 while the
        // feature starts.
        EXPECT_EQ(shown, (std::vector<std::string>{t, "", t, "", t, "", t, t}));
        EXPECT_FALSE(main().intros.Running(c.intro));
        EXPECT_EQ(main().introStep, 1);
        EXPECT_EQ(main().stopper->enabled(), c.stopper);
        // One hilo.wav for the whole intro, not one per flash.
        EXPECT_EQ(host.sounds, std::vector<std::string>{"hilo.wav"});
        EndReelFeatures();
        EndPayOut();
    }
    // The last money belt case leaves its title in beltText: 23 characters of title padded by four
    // spaces makes 27.
    EXPECT_EQ(main().beltText.substr(0, 27), "   * SUPER MONEY BELT *    ");
}

TEST_F(ReelIntroTest, MoneyBeltIntroWithAnotherKindWritesNoTitleButStillStarts) {
    main().beltText = "left from before";
    main().scrollPos = 9;
    main().displayline->SetText("ANY");
    // The kind names neither money belt, so the intro writes no title and leaves the belt text
    // alone, yet it still flashes and starts the belt.
    HandOver(ReelIntro::MoneyBelt, "cashshots", 0);
    Run(200);
    // The first tick leaves the display as it was; only the second blanks it.
    EXPECT_EQ(Display(), "ANY");
    Run(200);
    EXPECT_EQ(Display(), "");
    Run(200);
    EXPECT_EQ(Display(), "");
    // Five more ticks make eight in all, at which the belt starts with its scroll position reset
    // to 0.
    Run(5 * 200);
    EXPECT_TRUE(main().moneyBelt.Running());
    EXPECT_TRUE(main().stopper->enabled());
    EXPECT_EQ(main().beltText, "left from before");
    EXPECT_EQ(main().scrollPos, 0);
}

TEST_F(ReelIntroTest, TurboWinIntroDrawsAWinOnlyWhenThereIsNone) {
    // Only a win of exactly 0 draws a new one; a negative win is kept like a positive one.
    for (float win : {0.0f, 2.5f, -1.0f}) {
        host.draws = {3};
        HandOver(ReelIntro::TurboWin, "turbowin", win);
        main().turboChoice = 2;
        main().scrollPos = 7;
        Run(8 * 200);
        EXPECT_EQ(g().winAmount, win == 0 ? 3.0f : win) << win;
        // The drawn 3 is taken from host.draws only when a win was drawn, so an unused draw is
        // left in the queue otherwise.
        EXPECT_EQ(host.draws.empty(), win == 0) << win;
        // Whatever choice and scroll position were left before the intro, it resets both to 1.
        EXPECT_EQ(main().turboChoice, 1);
        EXPECT_EQ(main().scrollPos, 1);
        EXPECT_TRUE(main().turboWin.Running());
        // Ends the turbo win and clears the stop button so the next win starts from the same
        // state.
        main().turboWin.End();
        main().stopper->SetEnabled(false);
    }
}

TEST_F(ReelIntroTest, SuperHoldIntroGivesStartBackAndLeavesTheStopButton) {
    for (bool stopper : {false, true}) {
        main().stopper->SetEnabled(stopper);
        main().reels.SetStop(1, 4);
        main().reels.SetStop(2, 9);
        main().reels.SetStop(3, 16);
        main().superHoldStep = 3;
        main().holdsOffered = "no";
        host.sounds.clear();
        HandOver(ReelIntro::SuperHold, "superhold", 0);
        // Seven ticks still keep START off; the eighth shows the title and gives START back.
        Run(7 * 200);
        EXPECT_FALSE(main().start->enabled());
        Run(200);
        EXPECT_EQ(Display(), "      * SUPER HOLD *");
        EXPECT_TRUE(main().start->enabled());
        EXPECT_EQ(main().stopper->enabled(), stopper);
        EXPECT_TRUE(main().superHold.Running());
        EXPECT_FALSE(main().intros.Running(ReelIntro::SuperHold));
        // The intro saves the reels' stops (4, 9, 16) as the held positions before super hold
        // runs.
        EXPECT_EQ(main().savedReelPos1, 4);
        EXPECT_EQ(main().savedReelPos2, 9);
        EXPECT_EQ(main().savedReelPos3, 16);
        EXPECT_EQ(main().superHoldStep, 0);
        EXPECT_EQ(main().holdsOffered, "yes");
        // Unlike the titled intros, super hold plays no sound.
        EXPECT_TRUE(host.sounds.empty());
        main().superHold.End();
    }
}

TEST_F(ReelIntroTest, SilentIntrosWaitEightTicksThenSpin) {
    struct Case {
        ReelIntro intro;
        const char* kind;
    };
    for (Case c : {Case{ReelIntro::WinSpins, "winspins"}, Case{ReelIntro::WinStreak, "winstreak"},
                   Case{ReelIntro::BarSpinner, "barspinner"}}) {
        SCOPED_TRACE(c.kind);
        main().displayline->SetText("KEEP");
        main().stopper->SetEnabled(true);
        main().start->SetEnabled(true);
        // A count of 1 gives the intro a spin to start, so the check after the eighth tick sees
        // the first reel's timer switch on.
        g().winSpinCount = 1;
        HandOver(c.intro, c.kind, 0);
        Run(7 * 200);
        EXPECT_FALSE(main().featureSpins.Turning());
        EXPECT_FALSE(main().start->enabled());
        // Silent intros never touch the display line.
        EXPECT_EQ(Display(), "KEEP");
        Run(200);
        EXPECT_TRUE(main().T("spinreel1").enabled());
        EXPECT_FALSE(main().intros.Running(c.intro));
        // The intro clears the stop button that was enabled before it.
        EXPECT_FALSE(main().stopper->enabled());
        EXPECT_EQ(main().introStep, 1);
        main().featureSpins.Stop();
    }
}

TEST_F(ReelIntroTest, AStepCounterLeftOutOfRangeStartsTheIntroAgain) {
    // In range, a counter at 5 shortens the intro; out of range it counts as 0,
    // which costs one silent tick before the title.
    struct Case {
        int step;
        int ticks;
    };
    // 5 leaves four ticks to go. 0 and anything outside the steps (9, -4, 30000) take the full
    // eight plus the silent one: nine.
    for (Case c : {Case{5, 4}, Case{0, 9}, Case{9, 9}, Case{-4, 9}, Case{30000, 9}}) {
        HandOver(ReelIntro::CashShot, "cashshot", 0);
        main().introStep = static_cast<std::int16_t>(c.step);
        // Runs one tick short of the expected count, then the final tick must start the cash shot.
        Run(static_cast<std::int64_t>(c.ticks - 1) * 200);
        EXPECT_FALSE(main().cashShot.Running()) << c.step;
        Run(200);
        EXPECT_TRUE(main().cashShot.Running()) << c.step;
        main().cashShot.Stop();
        main().stopper->SetEnabled(false);
    }
}

TEST_F(ReelIntroTest, PickAWinEndsAtItsFirstTickAndPaysNothing) {
    g().bank = 3.0f;
    g().lastWin = 1.6f;
    g().credits = 5.0f;
    // The board's hand-over, after an entry sequence that left the counter at 1.
    main().introStep = 1;
    g().winAmount = 0;
    g().awardKind = "pickawin";
    main().stopper->SetEnabled(true);
    main().intros.Begin(ReelIntro::PickAWin);
    // A press before the first tick plays nothing and changes nothing.
    Click(*main().stopper);
    EXPECT_TRUE(main().stopper->enabled());
    EXPECT_TRUE(host.sounds.empty());
    Run(200);
    EXPECT_FALSE(main().intros.Running(ReelIntro::PickAWin));
    EXPECT_FALSE(main().stopper->enabled());
    EXPECT_TRUE(main().start->enabled());
    // With a win of 0 the pay-out still runs, so START comes back while it pays nothing.
    EXPECT_TRUE(main().payout.PayingWin());
    EXPECT_EQ(main().introStep, 2);
    EXPECT_FALSE(main().featureSpins.Turning());
    Run(3000);
    EXPECT_FALSE(main().payout.PayingWin());
    // After three seconds the pay-out is over and neither the bank nor the last win has moved.
    EXPECT_EQ(g().bank, 3.0f);
    EXPECT_EQ(g().lastWin, 1.6f);
    EXPECT_TRUE(main().start->enabled());
    EXPECT_FALSE(main().T("start_repeatchance").enabled());
    // From a counter of 0 it takes one tick more; beyond its steps counts as 0.
    for (int step : {0, 8, -2}) {
        main().introStep = static_cast<std::int16_t>(step);
        main().intros.Begin(ReelIntro::PickAWin);
        Run(200);
        EXPECT_TRUE(main().intros.Running(ReelIntro::PickAWin)) << step;
        Run(200);
        EXPECT_FALSE(main().intros.Running(ReelIntro::PickAWin)) << step;
        // Lets each pay-out finish before the next counter is tried.
        Run(3000);
    }
}

TEST_F(ReelIntroTest, StopDuringTurboWinPlaysOneSoundAndNothingElse) {
    for (int choice : {1, 2}) {
        host.sounds.clear();
        g().awardKind = "turbowin";
        main().turboChoice = static_cast<std::int16_t>(choice);
        main().stopper->SetEnabled(true);
        Click(*main().stopper);
        // Choice 2 plays lucky.wav and any other choice plays winner.wav; the press starts no
        // pay-out and no nudges.
        EXPECT_EQ(host.sounds, std::vector<std::string>{choice == 2 ? "lucky.wav" : "winner.wav"});
        EXPECT_FALSE(main().stopper->enabled());
        EXPECT_FALSE(main().payout.PayingWin());
        EXPECT_FALSE(main().T("addnudges").enabled());
    }
}

TEST_F(ReelIntroTest, StopStillEndsTheNudgeGambles) {
    // A losing game's award: skill nudges at 70 %, pseudo nudges (a 2 of three)
    // at 80 %.
    struct Case {
        const char* gamble;
        float percent;
        std::deque<int> draws;
    };
    for (const Case& c : {Case{"skill_nudges", 70, {3}}, Case{"pseudo_nudges", 80, {3, 2}}}) {
        SCOPED_TRACE(c.gamble);
        g().awardKind = "";
        g().winAmount = 0;
        g().credits = 5;
        g().payoutPercent = c.percent;
        main().holdsOffered = "no";
        // The gamble's random numbers come from this queue in order.
        host.draws = c.draws;
        main().nudges.AwardNudges();
        ASSERT_TRUE(main().nudges.Gambling());
        ASSERT_TRUE(main().T(c.gamble).enabled());
        ASSERT_TRUE(main().stopper->enabled());
        // While the gamble runs, the stop button is the only way on and the second hold stays off.
        ASSERT_FALSE(main().hold[2]->enabled());
        Click(*main().stopper);
        EXPECT_FALSE(main().nudges.Gambling());
        EXPECT_FALSE(main().stopper->enabled());
        EXPECT_TRUE(main().hold[2]->enabled());
        EXPECT_TRUE(Shows(main().hold[3], "holdpiclight"));
        // Stopping the gamble lights the holds and switches on the timer that adds the nudges.
        EXPECT_TRUE(main().T("addnudges").enabled());
        // Clears the nudges so the second gamble starts from nothing.
        main().nudges.EndAll();
    }
}

}  // namespace
}  // namespace bj::testing

#include "game_fixture.h"
#include "main_game/reel_strip.h"

namespace bj::testing {
namespace {

class HoldsTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        g().winAmount = 0;
        host.sounds.clear();
    }
    void Line(int p1, int p2, int p3) {
        main().reels.SetStop(1, p1);
        main().reels.SetStop(2, p2);
        main().reels.SetStop(3, p3);
    }
};

TEST_F(HoldsTest, OfferRollFollowsThePercentage) {
    struct Case {
        float percent;
        int roll;
        bool offered;
    };
    for (Case c : {Case{90.0f, 3, true}, Case{90.0f, 4, false}, Case{90.01f, 1, true},
                   Case{90.01f, 2, false}}) {
        main().holdsOffered = "no";
        main().pairStreak = 0;
        g().payoutPercent = c.percent;
        host.draws = {c.roll};
        main().holds.OfferHolds();
        EXPECT_EQ(main().holdsOffered == "yes", c.offered) << c.percent << " " << c.roll;
    }
    // A win on the line, or the last 25p, means no roll at all.
    host.draws = {1};
    main().holdsOffered = "no";
    g().credits = 0.25f;
    main().holds.OfferHolds();
    EXPECT_EQ(main().holdsOffered, "no");
    EXPECT_EQ(host.draws.size(), 1u);
}

TEST_F(HoldsTest, PairStreakOffersAndTheSpinIn) {
    // Streak 2 with two cherries gets an extra offer; two melons do not.
    g().payoutPercent = 95;
    main().pairStreak = 2;
    Line(1, 11, 7);
    host.draws = {6};
    main().holdsOffered = "no";
    main().holds.OfferHolds();
    EXPECT_EQ(main().holdsOffered, "yes");
    Line(5, 8, 7);
    host.draws = {6};
    main().holdsOffered = "no";
    main().holds.OfferHolds();
    EXPECT_EQ(main().holdsOffered, "no");

    // Holding cherry and strawberry (they pair by "rry") raises the streak to 3,
    // which lines up the odd reel's spin-in.
    Line(1, 4, 7);
    main().holdsOffered = "yes";
    Click(*main().hold[1]);
    Click(*main().hold[2]);
    EXPECT_EQ(main().pairStreak, 3);
    EXPECT_EQ(main().spinInReady, "true");
    EXPECT_TRUE(main().T("letemspin").enabled());
    EXPECT_EQ(host.sounds.back(), "okeydoke.wav");
    EXPECT_TRUE(Shows(main().reel[1], "icp_dark"));
    // A further hold while the streak stands at 3 is a BAD HOLD.
    Click(*main().hold[3]);
    EXPECT_EQ(Display(), "     *** BAD HOLD ***");
    EXPECT_EQ(main().spinInReady, "false");
    // Cancel lowers the streak and releases the holds.
    Click(*main().cancelbutton);
    EXPECT_EQ(main().pairStreak, 2);
    EXPECT_EQ(main().heldReel1, "no");
    EXPECT_TRUE(Shows(main().reel[1], "icp"));
}

TEST_F(HoldsTest, HoldAndCancelMoveTheStreakOneStepEach) {
    // A pair held on two reels, the third free, raises the streak; 3 lines up
    // the odd reel's spin-in. Cancel takes one step off and, with it, the
    // spin-in the streak lined up, so the next START is paid. A BAD HOLD undone
    // by cancel lines the all-reels spin-in up again whatever the streak was.
    struct Case {
        const char* what;
        int streak;  // before the holds
        bool dont_hold_any;
        int p1, p2, p3;
        std::vector<int> holds;
        int held_streak;       // after the holds
        int cancelled_streak;  // after cancel
    };
    const Case cases[] = {
        {"one reel", 0, false, 7, 1, 2, {1}, 0, 0},
        {"no pair", 1, false, 7, 1, 2, {1, 2}, 1, 0},
        {"reels 1 and 3", 0, false, 7, 1, 7, {1, 3}, 1, 0},
        {"bars on 2 and 3", 1, false, 2, 3, 6, {2, 3}, 2, 1},
        {"three held", 1, false, 1, 4, 11, {1, 2, 3}, 2, 1},  // all three pair by "rry"
        {"lines up", 2, false, 7, 7, 1, {1, 2}, 3, 2},
        {"bad hold", 1, true, 7, 1, 7, {2}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        g().winAmount = 0;
        Line(c.p1, c.p2, c.p3);
        main().pairStreak = static_cast<std::int16_t>(c.streak);
        main().holdsOffered = "yes";
        if (c.dont_hold_any) main().spinInAll = main().spinInReady = "true";
        host.sounds.clear();
        for (int reel : c.holds) Click(*main().hold[reel]);
        EXPECT_EQ(main().pairStreak, c.held_streak);
        EXPECT_EQ(host.CountSound("okeydoke.wav"), c.held_streak == 3 ? 1 : 0);
        EXPECT_EQ(main().T("letemspin").enabled(), c.held_streak == 3);
        EXPECT_EQ(host.CountSound("badhold.wav"), c.dont_hold_any ? 1 : 0);

        Click(*main().cancelbutton);
        EXPECT_EQ(main().pairStreak, c.cancelled_streak);
        EXPECT_EQ(host.sounds.back(), c.dont_hold_any ? "wand.wav" : "cancel.wav");
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(main().heldReel(r), "no") << r;
            EXPECT_TRUE(main().reel[r]->Shows(strip::PictureAt(g().reelPos(r), strip::Look::Plain)))
                << r;
        }

        // Only the undone BAD HOLD leaves a free start.
        host.sounds.clear();
        Click(*main().start);
        const bool free_start = c.dont_hold_any;
        EXPECT_FLOAT_EQ(g().credits, free_start ? 10.0f : 9.75f);
        EXPECT_EQ(host.CountSound("like-it.wav"), free_start ? 1 : 0);
        EXPECT_EQ(host.CountSound("start.wav"), free_start ? 0 : 1);
    }
}

TEST_F(HoldsTest, APairOnTheLineOffersHoldsByTheStreak) {
    // Reels 1 and 2 held on a pair through a paid spin (two held reels keep the
    // streak over the start); the roll of 6 offers nothing, so only the pair
    // can. Cherries count at streak 1 or 2; melons, jackpots and bells at 1.
    struct Case {
        int streak;
        int stop;  // of the pair on reels 1 and 2
        bool offered;
    };
    const Case cases[] = {{0, 1, false}, {1, 1, true}, {3, 1, false}, {1, 5, true},
                          {1, 16, true}, {1, 7, true}, {2, 7, false}, {2, 16, false}};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.streak) + " on stop " + std::to_string(c.stop);
        Start();
        g().reelSpeed = 1;
        g().payoutPercent = 95;
        Line(c.stop, c.stop, 2);
        main().heldReel1 = main().heldReel2 = "yes";
        main().pairStreak = static_cast<std::int16_t>(c.streak);
        host.draws = {14, 6, 1};  // reel 3 on a pear, the hold roll, the nudge roll
        host.sounds.clear();
        Click(*main().start);
        Run(1000);
        EXPECT_TRUE(host.draws.empty()) << what;
        EXPECT_EQ(g().reelSymbol3, "pear") << what;
        EXPECT_TRUE(main().start->enabled()) << what;
        EXPECT_EQ(main().holdsOffered == "yes", c.offered) << what;
        EXPECT_EQ(host.CountSound("hold.wav"), c.offered ? 1 : 0) << what;
    }
}

TEST_F(HoldsTest, BadHoldAndCancelLineTheAllReelsSpinInUpAgain) {
    main().spinInAll = "true";
    main().spinInReady = "true";
    main().holdsOffered = "yes";
    Click(*main().hold[2]);
    EXPECT_EQ(main().badHold, "true");
    EXPECT_EQ(main().spinInReady, "false");
    EXPECT_EQ(main().heldReel2, "yes");
    Click(*main().cancelbutton);
    EXPECT_EQ(main().spinInAll, "true");
    EXPECT_EQ(main().spinInReady, "true");
    EXPECT_EQ(main().badHold, "false");
    EXPECT_TRUE(main().T("dontholdany").enabled());
    EXPECT_EQ(host.sounds.back(), "wand.wav");
}

TEST_F(HoldsTest, StreakSpinInLandsTheOddReel) {
    // Bells held on reels 1 and 3, a cherry on reel 2: only reel 2 spins, lands
    // on stop 7 and pays three bells.
    Line(7, 1, 7);
    main().heldReel1 = main().heldReel3 = "yes";
    main().heldReel2 = "no";
    main().pairStreak = 3;
    main().spinInReady = "true";
    g().reelSpeed = 1;
    Click(*main().start);
    EXPECT_FLOAT_EQ(g().credits, 10);  // free
    EXPECT_TRUE(main().T("ilikeit").enabled());
    EXPECT_TRUE(main().spinIn.Waiting());
    Run(7 * 200);  // the delay
    EXPECT_TRUE(main().spin.ReelTurning(2));
    EXPECT_EQ(g().reelSymbol2, "bell");
    Run(4 * 40 + 40);
    EXPECT_EQ(g().reelPos2, 7);
    EXPECT_FLOAT_EQ(g().winAmount, 5.0f);
    EXPECT_TRUE(main().entry.Running());
    EXPECT_EQ(main().spinInReady, "false");
    EXPECT_FLOAT_EQ(g().moneyIn, 100);  // not counted
}

TEST_F(HoldsTest, AllReelsSpinInWithMixedBars) {
    Line(13, 3, 9);  // melon, gbar, ybar
    main().spinInAll = "true";
    main().spinInReady = "true";
    g().reelSpeed = 1;
    Click(*main().start);
    Run(7 * 200 + 12 * 40 + 40);
    EXPECT_EQ(g().reelPos1, 3);
    EXPECT_EQ(g().reelPos2, 3);
    EXPECT_EQ(g().reelPos3, 9);
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
    EXPECT_EQ(main().spinInAll, "false");
}

TEST_F(HoldsTest, ASpinInThatCompletesNoLineGivesStartBack) {
    // Cherry and strawberry pair by "rry" but three of them pay nothing.
    Line(1, 4, 7);
    main().heldReel1 = main().heldReel2 = "yes";
    main().heldReel3 = "no";
    main().pairStreak = 3;
    main().spinInReady = "true";
    g().reelSpeed = 1;
    Click(*main().start);
    Run(7 * 200 + 4 * 40 + 40);
    EXPECT_EQ(g().reelSymbol3, "cherry");
    EXPECT_FALSE(main().entry.Running());
    EXPECT_TRUE(main().start->enabled());
}

TEST_F(HoldsTest, HiddenSequenceStartsANewGameOnlyWithNoCredits) {
    g().credits = 0;
    g().bank = 3;
    main().holdsOffered = "no";
    for (int button : Holds::kSequence) Click(*main().hold[button]);
    EXPECT_FLOAT_EQ(g().credits, 10);
    EXPECT_FLOAT_EQ(g().bank, 0);
    EXPECT_TRUE(host.boxes.empty());
}

class NudgesTest : public HoldsTest {};

TEST_F(NudgesTest, ModeAndCountFollowThePercentage) {
    struct Case {
        float percent;
        std::deque<int> draws;
        int mode;
        int nudges;
    };
    const Case cases[] = {{75.0f, {3}, 3, 0},    {75.5f, {3, 2}, 2, 0},  {86.0f, {3, 4}, 1, 4},
                          {91.0f, {3, 3}, 1, 3}, {100.0f, {3, 2}, 1, 2}, {100.5f, {3}, 1, 1},
                          {85.5f, {3, 1}, 1, 1}};
    for (const Case& c : cases) {
        main().nudges.EndAll();
        g().nudges = 0;
        main().holdsOffered = "no";
        g().payoutPercent = c.percent;
        host.draws = c.draws;
        main().nudges.AwardNudges();
        EXPECT_EQ(main().nudgeMode, c.mode) << c.percent;
        EXPECT_EQ(g().nudges, c.nudges) << c.percent;
        EXPECT_TRUE(host.draws.empty()) << c.percent;
    }
    // Holds offered, or a roll other than 3: no nudges.
    g().nudges = 2;
    host.draws = {4};
    main().nudges.AwardNudges();
    EXPECT_EQ(g().nudges, 0);
}

TEST_F(NudgesTest, SkillGambleStoppedAfterThreeTicksWinsThree) {
    g().payoutPercent = 70;
    g().nudges = 0;
    main().holdsOffered = "no";
    host.draws = {3};
    main().nudges.AwardNudges();
    EXPECT_EQ(Display(), "       SKILL NUDGES");
    EXPECT_TRUE(main().stopper->enabled());
    EXPECT_FALSE(main().hold[1]->enabled());
    Run(300);
    EXPECT_TRUE(Shows(main().Picture1, "nudge3"));
    Click(*main().stopper);
    EXPECT_EQ(g().nudges, 3);
    EXPECT_TRUE(main().hold[1]->enabled());
    Run(400);
    EXPECT_TRUE(Shows(main().Picture1, "nudge1"));
    Run(800);
    EXPECT_TRUE(Shows(main().Picture1, "nudge123"));
    EXPECT_FALSE(main().T("nudgetimer").enabled());
    Run(400);  // the fourth tick starts nudging
    EXPECT_TRUE(main().T("nudgetimer").enabled());
    EXPECT_EQ(host.sounds.back(), "nudgenow.wav");
}

TEST_F(NudgesTest, NudgingMovesTheReelDownOneStopAndEnds) {
    Line(1, 5, 9);
    g().nudges = 1;
    main().nudges.BeginNudging();
    Run(200);
    EXPECT_EQ(Display(), "     YOU HAVE 1 NUDGE");
    Click(*main().hold[1]);
    EXPECT_EQ(g().reelPos1, 16);
    EXPECT_EQ(g().reelSymbol1, "impulse");
    EXPECT_EQ(g().nudges, 0);
    EXPECT_EQ(main().heldReel1, "no");  // a nudge, not a hold
    host.draws = {6};                   // no holds after nudging
    Run(100);
    EXPECT_FALSE(main().T("nudgetimer").enabled());
    EXPECT_TRUE(main().start->enabled());
    EXPECT_EQ(Display(), " 0.00               10.00");
    EXPECT_EQ(main().holdsOffered, "no");
}

TEST_F(NudgesTest, NudgesAreUsedEvenWithABadHoldLeftOver) {
    Line(1, 5, 9);
    main().badHold = "true";
    main().spinInAll = "true";
    g().nudges = 1;
    main().nudges.BeginNudging();
    Click(*main().hold[1]);
    EXPECT_EQ(g().reelPos1, 16);
    EXPECT_EQ(g().nudges, 0);
    EXPECT_EQ(main().heldReel1, "no");
}

TEST_F(NudgesTest, ABoardEntryEndsANudgeGambleOfTheSameSpin) {
    // THREE IN A ROW pays nothing itself, so the spin may also award a gamble.
    g().payoutPercent = 70;
    main().holdsOffered = "no";
    host.draws = {3};
    main().nudges.AwardNudges();
    ASSERT_TRUE(main().T("skill_nudges").enabled());
    main().entry.Begin();
    Run(100);
    EXPECT_FALSE(main().T("skill_nudges").enabled());
    EXPECT_FALSE(main().stopper->enabled());
    EXPECT_TRUE(main().hold[1]->enabled());
    EXPECT_EQ(g().nudges, 0);
}

TEST_F(NudgesTest, APairAfterNudgingLinesUpDontHoldAny) {
    Line(1, 11, 5);
    g().payoutPercent = 70;
    host.draws = {2};
    main().nudges.AfterNudges();
    EXPECT_EQ(main().spinInAll, "true");
    EXPECT_EQ(main().spinInReady, "true");
    EXPECT_TRUE(main().T("dontholdany").enabled());

    // 95.1 to 9999: never; above 9999 no roll counts and the pair test runs.
    struct Case {
        float percent;
        bool lined_up;
    };
    for (Case c : {Case{96.0f, false}, Case{9999.0f, false}, Case{12000.0f, true}}) {
        main().spinInAll = "false";
        main().spinInReady = "false";
        main().holdsOffered = "no";
        g().payoutPercent = c.percent;
        host.draws = {1};
        main().nudges.AfterNudges();
        EXPECT_EQ(main().spinInReady == "true", c.lined_up) << c.percent;
    }
}

TEST(DisplayTextsTables, TypingStepsAreComplete) {
    const auto& dont = DisplayTexts::DontHoldAnyTyping();
    ASSERT_EQ(dont.size(), 54u);
    EXPECT_EQ(dont[14], "       DON");
    EXPECT_EQ(dont[15], "       DON ");
    EXPECT_EQ(dont[16], "       DON\\");
    EXPECT_EQ(dont[21], "       DONT \\");
    EXPECT_EQ(dont[30], "       DONT HO\\");
    EXPECT_EQ(dont[39], "       DONT HOLD \\");
    const auto& let = DisplayTexts::LetEmSpinTyping();
    ASSERT_EQ(let.size(), 51u);
    EXPECT_EQ(let[16], "       LET \\");
    EXPECT_EQ(let[30], "       LET 'EM ");
    EXPECT_EQ(let[50], "       LET 'EM SPIN");
}

TEST_F(HoldsTest, AnimationsEndAsTheyShould) {
    // LET 'EM SPIN from step 0 (first of the run): 71 ticks, then the meters.
    main().texts.ShowLetEmSpin();
    Run(10);
    EXPECT_EQ(Display(), " 0.00               10.00");
    Run(10);
    EXPECT_EQ(Display(), "       \\");
    Run(50 * 10 + 19 * 100);
    EXPECT_FALSE(main().T("letemspin").enabled());
    EXPECT_EQ(main().T("letemspin").interval(), 10);
    EXPECT_EQ(main().messageStep, 1);
    EXPECT_EQ(Display(), " 0.00               10.00");
    // DONT HOLD ANY from step 1: typed at 10 ms, then slower blinks.
    main().texts.ShowDontHoldAny();
    Run(54 * 10);
    EXPECT_EQ(Display(), "       DONT HOLD ANY");
    EXPECT_EQ(main().T("dontholdany").interval(), 100);
    Run(100);
    EXPECT_EQ(Display(), "");
    Run(17 * 100);
    EXPECT_FALSE(main().T("dontholdany").enabled());
    EXPECT_EQ(Display(), " 0.00               10.00");
    // I LIKE IT is left standing.
    main().messageStep = 0;
    main().texts.ShowILikeIt();
    Run(51 * 40);
    EXPECT_FALSE(main().T("ilikeit").enabled());
    EXPECT_EQ(Display(), "    *** I LIKE IT ***");
    EXPECT_EQ(main().messageStep, 0);
}

}  // namespace
}  // namespace bj::testing

#include "reel_feature_fixture.h"

namespace bj::testing {
namespace {

class ReelSkillTest : public ReelFeatureTest {
protected:
    // The intro has run: stage 1 is on.
    void StartReelSkill(int stop1, int stop2, int stop3) {
        main().reels.SetStop(1, stop1);
        main().reels.SetStop(2, stop2);
        main().reels.SetStop(3, stop3);
        main().spinFrame = 1;
        main().holdsOffered = "no";
        HandOver(ReelIntro::ReelSkill, "", 0);
        Run(8 * 200);
        ASSERT_TRUE(main().T("reelskill").enabled());
    }
};

TEST_F(ReelSkillTest, StageOneRunsReelOneBackwardsUnderTheBlur) {
    StartReelSkill(2, 7, 11);
    main().start->SetEnabled(true);
    main().stopper->SetEnabled(true);
    const char* blur[] = {"effect1", "effect2", "effect3", "effect4", "effect1"};
    const int stops[] = {1, 16, 15, 14, 13};
    for (int i = 0; i < 5; ++i) {
        Run(100);
        EXPECT_TRUE(Shows(main().reel[1], blur[i])) << i;
        EXPECT_EQ(g().reelPos1, stops[i]) << i;
        EXPECT_FALSE(main().start->enabled());
        EXPECT_FALSE(main().stopper->enabled());
    }
    EXPECT_EQ(Display(), "      * REEL SKILL *");
    // Hold 3 and hold 2 are ordinary hold presses now: no holds are offered.
    Click(*main().hold[3]);
    Click(*main().hold[2]);
    EXPECT_EQ(main().heldReel3, "no");
    EXPECT_TRUE(main().T("reelskill").enabled());
}

TEST_F(ReelSkillTest, AMatchNudgesReelTwoToTheLineAndTheWinCheckOpensTheBoard) {
    StartReelSkill(5, 7, 14);
    Run(2 * 100);  // reel 1 at 3, gbar
    host.sounds.clear();
    Click(*main().hold[1]);
    EXPECT_EQ(g().reelSymbol1, "gbar");
    EXPECT_TRUE(Shows(main().reel[1], "pbs"));
    EXPECT_TRUE(Shows(main().hold[1], "holdpicdark"));
    EXPECT_FALSE(main().T("reelskill").enabled());
    ASSERT_TRUE(main().T("reelskill2").enabled());
    // Hold 1 again is no stop now.
    Click(*main().hold[1]);
    EXPECT_TRUE(main().T("reelskill2").enabled());
    Run(150);  // reel 3 at 13, an odd stop
    EXPECT_EQ(Display(), "    * MATCH 1ST REEL *");
    EXPECT_EQ(g().reelSymbol3, "melon");
    EXPECT_TRUE(Shows(main().reel[3], strip::PictureName(13).c_str()));
    Run(150);  // reel 3 at 12, gbar
    EXPECT_EQ(g().reelPos3, 12);
    EXPECT_EQ(host.CountSound("dong.wav"), 2);
    Click(*main().hold[3]);
    EXPECT_TRUE(Shows(main().hold[3], "holdpicdark"));
    EXPECT_FALSE(main().T("reelskill2").enabled());
    ASSERT_TRUE(main().T("reelskill3").enabled());
    // Reel 2 steps back from 7: 6, 5, 4, then 3 is gbar.
    Run(3 * 200);
    EXPECT_TRUE(main().T("reelskill3").enabled());
    EXPECT_EQ(Display(), "    * NUDGING REEL 2 *");
    Run(200);
    EXPECT_EQ(g().reelPos2, 3);
    EXPECT_FALSE(main().T("reelskill3").enabled());
    EXPECT_EQ(g().winAmount, 7.0f);
    EXPECT_TRUE(main().entry.Running());
    EXPECT_EQ(host.CountSound("dong.wav"), 6);
}

TEST_F(ReelSkillTest, AMissIsUnluckyAndNamesAreComparedWhole) {
    // Cherry (stop 1) against strawberry (stop 4): they pair, but do not match.
    StartReelSkill(2, 7, 5);
    Run(100);
    Click(*main().hold[1]);
    Run(150);
    ASSERT_EQ(g().reelSymbol3, "strawberry");
    Click(*main().hold[3]);
    EXPECT_EQ(Display(), "       * UNLUCKY *");
    EXPECT_TRUE(main().start->enabled());
    EXPECT_FALSE(main().T("reelskill3").enabled());
    EXPECT_FALSE(main().entry.Running());
    EXPECT_EQ(g().winAmount, 0.0f);
}

TEST_F(ReelSkillTest, ReelTwoAlreadyOnTheSymbolStillTurnsAFullRound) {
    // Bell is on stop 7 only: reel 1 and 3 on bell, reel 2 too.
    StartReelSkill(8, 7, 8);
    Run(100);
    Click(*main().hold[1]);
    Run(150);
    Click(*main().hold[3]);
    ASSERT_TRUE(main().T("reelskill3").enabled());
    Run(15 * 200);
    EXPECT_TRUE(main().T("reelskill3").enabled());
    Run(200);
    EXPECT_FALSE(main().T("reelskill3").enabled());
    EXPECT_EQ(g().reelPos2, 7);
    EXPECT_EQ(g().winAmount, 5.0f);
}

class SuperHoldTest : public ReelFeatureTest {
protected:
    void StartSuperHold(int stop1, int stop2, int stop3) {
        main().reels.SetStop(1, stop1);
        main().reels.SetStop(2, stop2);
        main().reels.SetStop(3, stop3);
        HandOver(ReelIntro::SuperHold, "superhold", 0);
        Run(8 * 200);
        ASSERT_TRUE(main().T("superhold").enabled());
        host.sounds.clear();
    }
};

TEST_F(SuperHoldTest, UnheldReelsRockBackAndForthAndHeldReelsStay) {
    StartSuperHold(1, 16, 8);
    std::vector<int> reel1, reel2;
    for (int i = 0; i < 8; ++i) {
        Run(1000);
        reel1.push_back(g().reelPos1);
        reel2.push_back(g().reelPos2);
        if (i == 2) Click(*main().hold[3]);  // held on the "on" move
    }
    EXPECT_EQ(reel1, (std::vector<int>{16, 1, 2, 1, 16, 1, 2, 1}));
    EXPECT_EQ(reel2, (std::vector<int>{15, 16, 1, 16, 15, 16, 1, 16}));
    EXPECT_EQ(g().reelPos3, 9);
    EXPECT_EQ(g().reelSymbol3, "ybar");
    EXPECT_TRUE(Shows(main().reel[1], strip::PictureName(1).c_str()));
    EXPECT_EQ(host.CountSound("dong.wav"), 8);

    // Cancel puts the saved stops back and all three rock again from there.
    Click(*main().cancelbutton);
    EXPECT_EQ(g().reelPos3, 8);
    EXPECT_EQ(g().reelPos2, 16);
    EXPECT_EQ(g().reelSymbol3, "melon");
    Run(1000);
    EXPECT_EQ(g().reelPos3, 7);  // the pattern goes on with its step 5, a move back
    EXPECT_TRUE(main().T("superhold").enabled());
}

TEST_F(SuperHoldTest, AllHeldTicksSilentlyAndStartPlaysTheHeldStops) {
    StartSuperHold(5, 9, 13);
    Run(1000);  // all back one: 4, 8, 12
    for (int r = 1; r <= 3; ++r) Click(*main().hold[r]);
    host.sounds.clear();
    Run(3000);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(g().reelPos1, 4);
    EXPECT_EQ(g().reelPos2, 8);
    EXPECT_EQ(g().reelPos3, 12);

    // Release two, keep reel 1 held one below its saved stop, and START.
    main().heldReel2 = main().heldReel3 = "no";
    g().credits = 5.0f;
    host.draws = {7, 7, 6, 6};
    Click(*main().start);
    EXPECT_FALSE(main().T("superhold").enabled());
    Run(3000);
    EXPECT_EQ(g().reelPos1, 4);
    EXPECT_EQ(g().credits, 4.75f);
}

}  // namespace
}  // namespace bj::testing

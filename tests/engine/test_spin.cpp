#include "game_fixture.h"
#include "main_game/reel_strip.h"

namespace bj::testing {
namespace {

class SpinTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        g().reelSpeed = 1;
        g().payoutPercent = 95;  // no hold offers unless a roll of 1 comes
        host.sounds.clear();
    }
    // Runs until no spin timer is left running; the number of 40 ms ticks taken.
    int SpinToEnd() {
        int ticks = 0;
        while (main().spin.AnyReelTurning()) {
            Run(40);
            ++ticks;
        }
        return ticks;
    }
    void Press() { Click(*main().start); }
    // Clears what the last game left running (board entry, nudges) so that the
    // next press plays.
    void Ready() {
        main().entry.End();
        main().nudges.EndAll();
        main().texts.StopTyping();
        g().nudges = 0;
        g().credits = 10;
        g().winAmount = 0;
        main().spinInReady = "false";
        main().spinInAll = "false";
        main().start->SetEnabled(true);
    }
};

TEST_F(SpinTest, APaidGameStakesAndSplitsTheStakeToTheBit) {
    g().moneyIn = 100;
    g().moneyOut = 80;
    g().hopperFloat = 124.95f;
    g().reserveFund = 0.1f;
    g().winFund = 0.3f;
    g().retainedShare = 1.2f;
    host.draws = {5, 6, 7};  // a losing line
    Press();
    EXPECT_EQ(g().credits, static_cast<float>(10.0 - 0.25));
    EXPECT_EQ(Display(), " 0.00                9.75");
    EXPECT_EQ(g().reserveFund, static_cast<float>(static_cast<double>(0.1f) + 0.04));
    EXPECT_EQ(g().winFund, static_cast<float>(static_cast<double>(0.3f) + 0.16));
    EXPECT_EQ(g().retainedShare, static_cast<float>(static_cast<double>(1.2f) + 0.05));
    EXPECT_EQ(g().hopperFloat, static_cast<float>(static_cast<double>(124.95f) + 0.25));
    EXPECT_EQ(g().cashBox, 0);
    EXPECT_EQ(host.sounds.front(), "start.wav");
    EXPECT_FALSE(main().start->enabled());
    EXPECT_TRUE(Shows(main().start, "startpiclight"));
    EXPECT_EQ(g().moneyIn, 100);  // counted when the spin ends
    SpinToEnd();
    EXPECT_EQ(g().moneyIn, 100.25f);
    EXPECT_EQ(PlainDecimal(g().payoutPercent), "79.8005");
    EXPECT_TRUE(main().start->enabled());

    // The hopper full at 125: the next stake goes to the cash box.
    g().hopperFloat = 125;
    host.draws = {5, 6, 7};
    Press();
    EXPECT_EQ(g().hopperFloat, 125);
    EXPECT_EQ(g().cashBox, 0.25f);
}

TEST_F(SpinTest, EachSpeedStopsEachReelOnItsTick) {
    struct Case {
        int speed;
        std::deque<int> draws;
        int ticks;
    };
    // Random speed: 3 is fast, 1 or 2 slow, drawn for each reel.
    for (const Case& c :
         {Case{1, {5, 6, 7}, 12}, Case{2, {5, 6, 7}, 24}, Case{3, {3, 5, 1, 6, 2, 7}, 4 + 8 + 8}}) {
        g().reelSpeed = static_cast<std::int16_t>(c.speed);
        host.draws = c.draws;
        host.sounds.clear();
        Press();
        EXPECT_EQ(SpinToEnd(), c.ticks) << c.speed;
        EXPECT_EQ(host.CountSound("reelstop.wav"), 3);
        EXPECT_EQ(g().reelPos1, 5);
        EXPECT_EQ(g().reelPos3, 7);
        EXPECT_TRUE(host.draws.empty());
        main().holdsOffered = "no";
    }
}

TEST_F(SpinTest, BlurFramesTickByTick) {
    g().reelSpeed = 2;
    host.draws = {5, 6, 7};
    Press();
    // reelspin1 draws reels 1, 2 and 3 through frames 1 to 8.
    const char* expected[8][3] = {
        {"effect1", "effect2", "effect3"}, {"effect4", "effect1", "effect2"},
        {"effect3", "effect4", "effect1"}, {"effect2", "effect3", "effect4"},
        {"effect1", "effect2", "effect3"}, {"effect4", "effect1", "effect2"},
        {"effect3", "effect4", "effect1"}, {"effect3", "effect4", "effect1"}};
    for (int frame = 0; frame < 7; ++frame) {
        Run(40);
        for (int r = 0; r < 3; ++r)
            EXPECT_TRUE(Shows(main().reel[r + 1], expected[frame][r])) << frame << r;
    }
    Run(40);  // frame 8: reel 1 stops on its drawn stop
    EXPECT_TRUE(Shows(main().reel[1], "smb"));
    EXPECT_TRUE(Shows(main().reel[2], "effect4"));
    EXPECT_EQ(g().reelSymbol1, "melon");
    EXPECT_TRUE(main().spin.ReelTurning(2));
    EXPECT_EQ(main().spinFrame, 1);
}

TEST_F(SpinTest, HeldReelsCostWhatTheySay) {
    // Reel 1 held: no blur, no sound; reel 2 held: one tick of reelspin2 that blurs
    // reel 3 once; reel 3 held: never spun.
    main().heldReel1 = "yes";
    main().heldReel2 = "yes";
    Control* reel3 = main().reel[3];
    host.draws = {7};
    g().credits = 10;
    main().start->SetEnabled(true);
    Press();
    EXPECT_EQ(main().heldReel1, "yes");
    Run(40);  // reelspin1: reel 1 held, stops at once
    EXPECT_FALSE(main().spin.ReelTurning(1));
    EXPECT_TRUE(main().spin.ReelTurning(2));
    Run(40);  // reelspin2: frame 1 on reel 3, then reel 2 (held) stops
    EXPECT_TRUE(Shows(reel3, "effect2"));
    EXPECT_TRUE(main().spin.ReelTurning(3));
    EXPECT_EQ(host.CountSound("reelstop.wav"), 0);
    EXPECT_EQ(SpinToEnd(), 4);
    EXPECT_EQ(host.CountSound("reelstop.wav"), 1);
}

TEST_F(SpinTest, RedrawRulesAsPropertiesOverManyGames) {
    host.draws.clear();
    int mixed_bars = 0;
    for (int game_no = 0; game_no < 3000; ++game_no) {
        Ready();
        main().heldReel1 = main().heldReel2 = main().heldReel3 = "no";
        Press();
        SpinToEnd();
        const auto& s1 = g().reelSymbol1;
        const auto& s2 = g().reelSymbol2;
        const auto& s3 = g().reelSymbol3;
        ASSERT_FALSE(s1 == s2 && s2 == s3) << "three alike with no hold";
        if (s1 != s2 || s2 != s3)
            mixed_bars += PayTable::LineWin(s1, s2, s3) == 1.60f && s1 != "grape";
    }
    EXPECT_GT(mixed_bars, 0);

    // Reels 2 and 3 held on two cherries: reel 1 never lands on a cherry.
    for (int game_no = 0; game_no < 300; ++game_no) {
        Ready();
        main().reels.SetStop(2, 1);
        main().reels.SetStop(3, 11);
        main().heldReel1 = "no";
        main().heldReel2 = main().heldReel3 = "yes";
        Press();
        SpinToEnd();
        ASSERT_NE(g().reelSymbol1, "cherry");
    }
}

TEST_F(SpinTest, ARedrawTakesAnotherDrawInTheSameCall) {
    // Reels 1 and 3 held on cherries: reel 2 may land on a cherry.
    main().reels.SetStop(1, 1);
    main().reels.SetStop(3, 11);
    main().heldReel1 = main().heldReel3 = "yes";
    host.draws = {11};
    Press();
    SpinToEnd();
    EXPECT_EQ(g().reelSymbol2, "cherry");
    EXPECT_FLOAT_EQ(g().winAmount, 1.00f);
    EXPECT_TRUE(main().entry.Running());

    // No hold, reels 1 and 2 on melons: reel 3's melon (stop 13) is drawn again.
    main().entry.End();
    host.draws = {5, 8, 13, 4};
    main().start->SetEnabled(true);
    Press();
    SpinToEnd();
    EXPECT_EQ(g().reelPos3, 4);
    EXPECT_EQ(host.draws.size(), 0u);
}

TEST_F(SpinTest, ReelThreeCompletesAHeldPairOnlyAtStreakThree) {
    // Reels 1 and 2 held on the same symbol, reel 3 drawn first onto it: drawn
    // again unless the streak stands at 3 (as a New game leaves it after the
    // streak lined up its spin-in, the pair then held again). Two bars that
    // pair by name but differ are no same symbol: the mixed bars stand.
    struct Case {
        int streak;
        int p1, p2;
        int stop3;  // where reel 3 ends
        float win;
    };
    const Case cases[] = {{0, 7, 7, 2, 0.0f},
                          {1, 7, 7, 2, 0.0f},
                          {2, 7, 7, 2, 0.0f},
                          {3, 7, 7, 7, 5.0f},
                          {1, 3, 6, 3, 1.60f}};
    for (const Case& c : cases) {
        const std::string what = "streak " + std::to_string(c.streak) + " on " +
                                 std::to_string(c.p1) + ", " + std::to_string(c.p2);
        Ready();
        main().reels.SetStop(1, c.p1);
        main().reels.SetStop(2, c.p2);
        main().heldReel1 = main().heldReel2 = "yes";
        main().heldReel3 = "no";
        main().pairStreak = static_cast<std::int16_t>(c.streak);
        // Reel 3's first draw lands on reel 1's stop, the second on a pear.
        host.draws = {c.p1, 2};
        Press();
        SpinToEnd();
        EXPECT_FLOAT_EQ(g().credits, 9.75f) << what;
        EXPECT_EQ(g().reelPos3, c.stop3) << what;
        EXPECT_TRUE(main().reel[3]->Shows(strip::PictureAt(c.stop3, strip::Look::Plain))) << what;
        EXPECT_FLOAT_EQ(g().winAmount, c.win) << what;
        EXPECT_EQ(main().entry.Running(), c.win > 0) << what;
        host.draws.clear();
    }
}

TEST_F(SpinTest, TooFewCreditsDisablesStartAndDoesNothingElse) {
    g().credits = 0.1f;
    Press();
    EXPECT_FALSE(main().start->enabled());
    EXPECT_TRUE(Shows(main().start, "startpiclight"));
    EXPECT_FALSE(main().spin.ReelTurning(1));
    EXPECT_FLOAT_EQ(g().credits, 0.1f);
}

TEST_F(SpinTest, CreditsShortOfAStakePlayNothing) {
    // Credits short of a stake (START may still be lit for them) never go
    // below 0 for a game.
    for (const float credits : {0.15f, 0.20f}) {
        SCOPED_TRACE(credits);
        Ready();
        g().credits = credits;
        const float in = g().moneyIn;
        Press();
        EXPECT_FLOAT_EQ(g().credits, credits);
        EXPECT_FLOAT_EQ(g().moneyIn, in);
        EXPECT_FALSE(main().spin.ReelsInPlay());
        EXPECT_FALSE(main().start->enabled());
    }
    // A whole stake with a float leftover below it still plays.
    Ready();
    g().credits = 0.2499999f;
    Press();
    EXPECT_TRUE(main().spin.ReelsInPlay());
}

TEST_F(SpinTest, LastCreditsEndWithStartDark) {
    g().credits = 0.25f;
    host.draws = {5, 6, 7};
    Press();
    SpinToEnd();
    EXPECT_FALSE(main().start->enabled());
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
}

TEST_F(SpinTest, APressWhileAnotherSequenceRunsChangesNothing) {
    // A press that would stake, clear the win and play must change nothing.
    auto expect_press_changes_nothing = [&](const char* busy) {
        const float credits = g().credits;
        g().winAmount = 1;
        main().start->SetEnabled(true);
        Press();
        EXPECT_FLOAT_EQ(g().credits, credits) << busy;
        EXPECT_FLOAT_EQ(g().winAmount, 1) << busy;
        EXPECT_TRUE(main().start->enabled()) << busy;
    };
    // The second reel of a losing game still turning.
    host.draws = {5, 6, 7};
    Press();
    for (int tick = 0; tick < 100 && !main().spin.ReelTurning(2); ++tick) Run(40);
    ASSERT_TRUE(main().spin.ReelTurning(2));
    expect_press_changes_nothing("reel 2 turning");
    g().winAmount = 0;
    SpinToEnd();
    Ready();

    struct Busy {
        const char* name;
        void (*begin)(MainForm&);
        void (*end)(MainForm&);
    };
    const Busy sequences[] = {
        {"board entry", [](MainForm& m) { m.entry.Begin(); }, [](MainForm& m) { m.entry.End(); }},
        {"pay-out", [](MainForm& m) { m.payout.BeginWinToBank(); },
         [](MainForm& m) { m.payout.EndWinToBank(); }},
        {"nudging", [](MainForm& m) { m.nudges.BeginNudging(); },
         [](MainForm& m) { m.nudges.EndAll(); }},
        {"spin-in waiting", [](MainForm& m) { m.spinIn.Begin(); },
         [](MainForm& m) { m.spinIn.Cancel(); }},
        {"repeat chance asking", [](MainForm& m) { m.repeatChance.Ask(); },
         [](MainForm& m) {
             m.repeatChance.End();
             m.stopper->SetEnabled(false);
         }},
    };
    for (const Busy& b : sequences) {
        b.begin(main());
        expect_press_changes_nothing(b.name);
        b.end(main());
    }
    // Super hold does not hold the start back: the next start ends it.
    main().superHold.Begin();
    host.draws = {5, 6, 7};
    Press();
    EXPECT_FALSE(main().superHold.Running());
    EXPECT_TRUE(main().spin.ReelTurning(1));
}

// Every sequence of the machine window holds START back by its role alone, a
// sequence added later included; the lamps and texts never do.
TEST_F(SpinTest, EverySequenceByItsRoleHoldsStartBack) {
    Timer& added = main().AddTimer("added_sequence", 100, TimerRole::Sequence, [] {});
    int sequences = 0;
    for (const auto& t : main().timers()) {
        if (t->role() != TimerRole::Sequence && t->role() != TimerRole::ReelSpin) continue;
        ++sequences;
        t->SetEnabled(true);
        const float credits = g().credits;
        main().start->SetEnabled(true);
        Press();
        EXPECT_FLOAT_EQ(g().credits, credits) << t->name();
        t->SetEnabled(false);
    }
    EXPECT_GE(sequences, 30);
    added.SetEnabled(false);
    for (const char* ambient : {"dontholdany", "letemspin", "ilikeit"}) {
        EXPECT_EQ(main().T(ambient).role(), TimerRole::Ambient) << ambient;
    }
    main().texts.ShowDontHoldAny();
    main().texts.ShowLetEmSpin();
    main().texts.ShowILikeIt();
    main().start->SetEnabled(true);
    host.draws = {5, 6, 7};
    Press();
    EXPECT_TRUE(main().spin.ReelTurning(1));
}

TEST_F(SpinTest, AJackpotOnTheLineReachesTheBoardWhole) {
    // Held jackpot symbols on reels 1 and 3, reel 2 lands on one too; a second
    // press right after the line is judged must not reset the win.
    main().reels.SetStop(1, 16);
    main().reels.SetStop(3, 16);
    main().heldReel1 = main().heldReel3 = "yes";
    host.draws = {16};
    Press();
    SpinToEnd();
    EXPECT_FLOAT_EQ(g().winAmount, 25);
    EXPECT_TRUE(main().start->enabled());  // as the end of a spin leaves it
    Press();
    EXPECT_FLOAT_EQ(g().winAmount, 25);
    EXPECT_FALSE(main().spin.ReelTurning(1));
}

}  // namespace
}  // namespace bj::testing

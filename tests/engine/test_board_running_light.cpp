/*
 * Tests for the running light that follows a won bet. A box in the bet's colour chases along the
 * 13-box track, hands over to the ladder, and drops down the shot boxes to the rung above the
 * shots held. The board then reopens, starts the jackpot or starts the bonus. StartLight puts a
 * board in the state a won gamble leaves and calls light.Begin. Each Run(50) is one step of the
 * trailadd timer, then of the ladderadd timer.
 */
#include "board_play_fixture.h"

namespace bj::testing {
namespace {

// The colour a box is left once the light has passed it.
constexpr Colour kWhite = 0xFFFFFF;

class RunningLightTest : public BoardPlayTest {
protected:
    // The state a won gamble leaves: choices closed, flasher off, light started.
    FeatureForm& StartLight(const char* colour, Colour code, int from, int held) {
        FeatureForm& b = Open(1.0f);
        b.flasher.DisableBoardButtons();
        b.flasher.Stop();
        // Resets every shot box, so the checks see only what the light paints.
        for (int k = 1; k <= 12; ++k) b.shot[k]->SetBackColour(kWindowColour);
        b.ladderLevel = static_cast<std::int16_t>(held);
        b.colourName = colour;
        b.colourCode = code;
        // chaseStep is the track box the light starts from: 1 for red, 3 for blue and 5 for green
        // in the won bets.
        b.chaseStep = static_cast<std::int16_t>(from);
        b.light.Begin();
        return b;
    }
};

TEST_F(RunningLightTest, TheLightRunsTheTrackAndDropsDownTheLadder) {
    FeatureForm& b = StartLight("RED", FeatureForm::kRed, 1, 0);
    g().awardKind = "addshots";
    b.numberReels.StartWinner();
    // The spinner is set partway through so the test can see the light's landing end it and reset
    // the counter.
    b.resultTick = 9;
    Run(50);
    EXPECT_EQ(b.track[1]->backColour(), FeatureForm::kRed);
    EXPECT_EQ(b.track[2]->backColour(), kWindowColour);
    // Each tick whitens the box behind the light and colours the next one.
    for (int k = 2; k <= 13; ++k) {
        Run(50);
        EXPECT_EQ(b.track[k - 1]->backColour(), kWhite) << k;
        EXPECT_EQ(b.track[k]->backColour(), FeatureForm::kRed) << k;
    }
    EXPECT_TRUE(b.T("trailadd").enabled());
    Run(50);  // tick 14 clears t13 and hands over to the ladder
    EXPECT_EQ(b.track[13]->backColour(), kWhite);
    EXPECT_FALSE(b.T("trailadd").enabled());
    EXPECT_TRUE(b.T("ladderadd").enabled());
    // The ladder part counts down from shot12.
    EXPECT_EQ(b.chaseStep, 12);
    Run(50);
    EXPECT_EQ(b.shot[12]->backColour(), FeatureForm::kRed);
    // Ten ticks carry the light from shot12 down to shot2.
    for (int k = 11; k >= 2; --k) Run(50);
    EXPECT_TRUE(b.T("ladderadd").enabled());
    EXPECT_EQ(b.shot[2]->backColour(), FeatureForm::kRed);
    Run(50);  // arrives on shot1
    for (int k = 2; k <= 12; ++k) EXPECT_EQ(b.shot[k]->backColour(), kWhite) << k;
    EXPECT_EQ(b.shot[1]->backColour(), FeatureForm::kRed);
    EXPECT_EQ(b.ladderLevel, 1);
    EXPECT_EQ(b.chaseStep, 1);
    EXPECT_FALSE(b.T("ladderadd").enabled());
    EXPECT_FALSE(b.numberReels.WinnerRunning());
    EXPECT_EQ(b.resultTick, 1);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(b.displayline->litColour(), 0xFFFF00u);
    EXPECT_EQ(g().awardKind, "");  // cleared although it was "addshots"
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_TRUE(b.shoot->enabled());
    EXPECT_TRUE(b.collect->enabled());
    // The red row shows 1, neither 7 nor 11, so no bonus starts.
    EXPECT_FALSE(On("bonus_timer"));
}

TEST_F(RunningLightTest, BlueAndGreenStartFurtherAlongTheTrack) {
    const struct {
        const char* colour;
        Colour code;
        int from;
        // ticks is 15 - from: the moves along the track plus the hand-over, for example 14 for red
        // from box 1.
        int ticks;
    } cases[] = {{"RED", FeatureForm::kRed, 1, 14},
                 {"BLUE", FeatureForm::kBlue, 3, 12},
                 {"GREEN", FeatureForm::kGreen, 5, 10}};
    for (const auto& c : cases) {
        FeatureForm& b = StartLight(c.colour, c.code, c.from, 5);
        Run(50);
        EXPECT_EQ(b.track[c.from]->backColour(), c.code) << c.colour;
        if (c.from > 1) {
            EXPECT_EQ(b.track[c.from - 1]->backColour(), kWhite) << c.colour;
        }
        EXPECT_EQ(b.track[c.from + 1]->backColour(), kWindowColour) << c.colour;
        // Stops one tick short of the hand-over.
        Run(50 * (c.ticks - 2));
        EXPECT_TRUE(b.T("trailadd").enabled()) << c.colour;
        Run(50);
        EXPECT_FALSE(b.T("trailadd").enabled()) << c.colour;
        Run(50 * 6);  // 12 - 5 ladder ticks
        EXPECT_TRUE(b.T("ladderadd").enabled()) << c.colour;
        // The seventh ladder tick lands on shot6, one above the five shots held.
        Run(50);
        EXPECT_EQ(b.ladderLevel, 6) << c.colour;
        EXPECT_EQ(b.shot[6]->backColour(), c.code) << c.colour;
        Do([&] { b.Unload(); });
    }
}

TEST_F(RunningLightTest, TheTwelfthShotStartsTheJackpotRepeater) {
    // Box 14 lies past the 13-box track, so the first tick is the hand-over. Landing on shot12
    // starts the jackpot and stops the flasher.
    FeatureForm& b = StartLight("BLUE", FeatureForm::kBlue, 14, 11);
    Run(50);
    EXPECT_TRUE(b.T("ladderadd").enabled());
    Run(50);
    EXPECT_EQ(b.shot[12]->backColour(), FeatureForm::kBlue);
    EXPECT_EQ(b.ladderLevel, 12);
    EXPECT_FALSE(b.T("ladderadd").enabled());
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    EXPECT_EQ(g().awardKind, "jackpot");
    EXPECT_FALSE(b.flasher.Running());
}

TEST_F(RunningLightTest, ALadderLevelOutOfRangeStillEndsTheLight) {
    // A level left at 12 by an earlier visit: the full ladder is the jackpot.
    FeatureForm& b = StartLight("RED", FeatureForm::kRed, 14, 12);
    // With the ladder already at 12, two ticks end the light with no box painted, and the jackpot
    // starts.
    Run(100);
    EXPECT_FALSE(b.T("ladderadd").enabled());
    EXPECT_EQ(b.ladderLevel, 12);
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    Do([&] { b.Unload(); });
    // Below empty: the light lands on shot1.
    FeatureForm& c = StartLight("RED", FeatureForm::kRed, 14, -3);
    // From -3 the light goes through the hand-over and all twelve ladder ticks, then lands on
    // shot1 with level 1.
    Run(50 * 13);
    EXPECT_FALSE(c.T("ladderadd").enabled());
    EXPECT_EQ(c.ladderLevel, 1);
    EXPECT_EQ(c.shot[1]->backColour(), FeatureForm::kRed);
    EXPECT_TRUE(c.flasher.Running());
    // A track position beyond the track starts again from the first box.
    c.chaseStep = 300;
    c.light.Begin();
    // The first tick starts again from box 1, and after two ticks the light stands at step 2.
    Run(50 * 2);
    EXPECT_EQ(c.chaseStep, 2);
    EXPECT_EQ(c.track[1]->backColour(), FeatureForm::kRed);
}

TEST_F(RunningLightTest, TheBonusStartsOnASevenOrAnElevenOutsideAddShots) {
    const struct {
        const char* colour;
        int dice[3];
        const char* kind;
        bool bonus;
    } cases[] = {
        {"RED", {11, 5, 5}, "", true},          {"RED", {11, 5, 5}, "addshots", false},
        {"RED", {7, 5, 5}, "addshots", true},   {"RED", {7, 5, 5}, "", true},
        {"BLUE", {7, 5, 7}, "", false},         {"BLUE", {1, 11, 2}, "", true},
        {"GREEN", {1, 2, 7}, "addshots", true}, {"GREEN", {1, 2, 11}, "addshots", false},
        {"GREEN", {7, 11, 12}, "", false},
    };
    for (const auto& c : cases) {
        // The colour code is the same in every case; only colourName chooses which die is read.
        FeatureForm& b = StartLight(c.colour, FeatureForm::kGreen, 14, 3);
        b.dice1Value = static_cast<std::int16_t>(c.dice[0]);
        b.dice2Value = static_cast<std::int16_t>(c.dice[1]);
        b.dice3Value = static_cast<std::int16_t>(c.dice[2]);
        g().awardKind = c.kind;
        // Ten ticks bring the light to shot4, one above the three held.
        Run(50 * 10);  // the hand-over to the ladder, then shot12 down to shot4
        const std::string where = std::string(c.colour) + " " + c.kind;
        EXPECT_EQ(b.ladderLevel, 4) << where;
        EXPECT_EQ(On("bonus_timer"), c.bonus) << where;
        // A bonus leaves the flasher off and COLLECT closed and keeps the award kind. Without a
        // bonus the board reopens and the kind is cleared.
        EXPECT_EQ(b.flasher.Running(), !c.bonus) << where;
        EXPECT_EQ(b.collect->enabled(), !c.bonus) << where;
        if (c.bonus) {
            EXPECT_EQ(Text(), "      *  B O N U S  *") << where;
            EXPECT_EQ(host.sounds.back(), "bonus.wav") << where;
            EXPECT_EQ(g().awardKind, c.kind) << where;
        } else {
            EXPECT_EQ(g().awardKind, "") << where;
        }
        Do([&] { b.Unload(); });
    }
}

}  // namespace
}  // namespace bj::testing

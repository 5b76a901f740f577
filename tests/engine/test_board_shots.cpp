/*
 * Tests for SHOOT, which spends the top shot on the ladder to draw a lamp on the trail of that
 * shot's colour. A shot stops the flasher, closes the board's choices and runs shots_timer for 16
 * ticks of 50. The trail flashes as a checkerboard until tick 16 draws one lamp and retires it for
 * the visit. The draw also opens the colour buttons whose drawn lamp pays, clears the top shot box
 * and takes the colour of the box below. The other tests cover the draw's reach, cash-shot
 * positions, the last shot, a jackpot during a shot and an odd starting frame.
 */
#include "board_play_fixture.h"

namespace bj::testing {
namespace {

class ShotsTest : public BoardPlayTest {};

// Trail lamp pictures are named by trail letter, lamp number and "light".
bool Lit(Control* lamp, char trail, int k) {
    return lamp->Shows(Img(std::string(1, trail) + std::to_string(k) + "light"));
}

TEST_F(ShotsTest, ShotFlashesTheTrailThenDrawsAndSpendsTheTopShot) {
    // The 2.40 opening holds four shots, so the ladder level is 4.
    FeatureForm& b = Open(2.40f);  // four shots: R B G R; the load names BLUE
    ASSERT_EQ(b.ladderLevel, 4);
    // pickedRung is the shot's frame counter; starting at 0 makes the first tick frame 0.
    b.pickedRung = 0;  // as on a new board
    Run(300);          // the flasher has written its prompt
    const std::string prompt = Text();
    host.draws = {9};
    Click(*b.shoot);
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_TRUE(b.T("shots_timer").enabled());
    EXPECT_FALSE(b.shoot->enabled());
    EXPECT_TRUE(Shows(b.shoot, "shootdark"));
    EXPECT_FALSE(b.hi[1]->enabled());
    EXPECT_FALSE(b.collect->enabled());
    // Only the shot sound plays; it does not start any spin or bonus sound.
    EXPECT_EQ(host.sounds, std::vector<std::string>{"fastcash.wav"});

    Run(50);  // frame 0: no lamp, the text stays
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(Lit(b.blue[k], 'b', k)) << k;
    EXPECT_EQ(Text(), prompt);
    Run(50);  // frame 1
    // Frame 1 lights every lamp with k % 4 of 0 or 1, which is 1, 4, 5, 8, 9, 12 and 13.
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(Lit(b.blue[k], 'b', k), k % 4 < 2) << k;
    EXPECT_EQ(Text(), "     * SHOOTING BLUE *");
    Run(50);  // frame 2: the other half of the checkerboard
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(Lit(b.blue[k], 'b', k), k % 4 >= 2) << k;
    EXPECT_EQ(Text(), "");
    // Only the trail of the shot's colour flashes.
    for (int k = 1; k <= 13; ++k)
        EXPECT_TRUE(Shows(b.red[k], ("r" + std::to_string(k) + "dark").c_str()));

    // Ticks 4 to 15 keep flashing.
    Run(50 * 12);  // tick 15
    EXPECT_TRUE(b.T("shots_timer").enabled());
    Run(50);  // tick 16: the draw
    EXPECT_FALSE(b.T("shots_timer").enabled());
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(Lit(b.blue[k], 'b', k), k == 9) << k;
    EXPECT_FALSE(b.blue[9]->enabled());  // retired for the visit
    EXPECT_EQ(b.blueTrailPos, 9);
    EXPECT_EQ(b.shots.drawRange(), 13);
    EXPECT_TRUE(b.bluebutton->enabled());
    EXPECT_FALSE(b.redbutton->enabled());
    EXPECT_EQ(b.ladderLevel, 3);
    EXPECT_EQ(b.shot[4]->backColour(), kWindowColour);
    EXPECT_EQ(b.shot[3]->backColour(), FeatureForm::kGreen);
    // With shot4 gone, the colour becomes that of box 3.
    EXPECT_EQ(b.colourName, "GREEN");  // the colour of the box below
    EXPECT_EQ(b.shots.shootTick(), 0);
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_TRUE(b.shoot->enabled());
    EXPECT_TRUE(b.collect->enabled());
    EXPECT_EQ(host.sounds.back(), "hilo.wav");

    // A retired lamp neither flashes nor is drawn again.
    b.colourName = "BLUE";
    // Frame 1 first, so the checkerboard below would light lamp 9 if it were not retired.
    b.pickedRung = 1;
    // The two draws of the retired 9 are rejected, and the third gives lamp 3.
    host.draws = {9, 9, 3};
    const int draws = host.draws_made;
    Click(*b.shoot);
    Run(50);
    EXPECT_TRUE(Lit(b.blue[8], 'b', 8));
    EXPECT_FALSE(Lit(b.blue[9], 'b', 9));
    Run(50 * 15);
    EXPECT_EQ(host.draws_made - draws, 3);
    EXPECT_EQ(b.blueTrailPos, 3);
    EXPECT_TRUE(Lit(b.blue[3], 'b', 3));
    EXPECT_FALSE(b.blue[3]->enabled());
    EXPECT_EQ(b.ladderLevel, 2);
}

TEST_F(ShotsTest, DrawRangeFollowsThePayoutAndTheGambles) {
    struct Case {
        float payout;
        int picks;
        int range;
    };
    // Payout up to 80 reaches the whole trail of 13. Above 80 the cases fit 6 plus the colour's
    // picks, capped at 13: 3 picks give 9, and 7 or 12 give 13.
    const Case cases[] = {
        {80.00f, 0, 13}, {80.01f, 0, 6}, {95.0f, 3, 9}, {95.0f, 7, 13}, {95.0f, 12, 13}};
    FeatureForm& b = Open();
    for (const Case& c : cases) {
        g().payoutPercent = c.payout;
        b.colourName = "RED";
        b.redPicks = static_cast<std::int16_t>(c.picks);
        // Every draw gives lamp 1, so only the range changes between cases.
        host.draws = {1};
        Do([&] { b.shots.DrawTrailPosition(); });
        EXPECT_EQ(b.shots.drawRange(), c.range) << c.payout << " " << c.picks;
        EXPECT_EQ(b.redTrailPos, 1);
    }
    // A colour that names no trail draws nothing but still opens the buttons.
    b.colourName = "";
    b.greenTrailPos = 6;
    const int draws = host.draws_made;
    Do([&] { b.shots.DrawTrailPosition(); });
    EXPECT_EQ(host.draws_made, draws);
    EXPECT_TRUE(b.greenbutton->enabled());
}

TEST_F(ShotsTest, ATrailWithNoLampLeftInReachStillEndsTheShot) {
    FeatureForm& b = Open(2.0f);
    g().payoutPercent = 95.0f;  // blue draws 1..6 without gambles
    // Every lamp within the normal reach of 6 is closed.
    for (int k = 1; k <= 6; ++k) b.blue[k]->SetEnabled(false);
    host.draws = {10};
    Do([&] { b.shots.DrawTrailPosition(); });
    // With nothing left within reach, the draw reaches up the whole trail.
    EXPECT_EQ(b.shots.drawRange(), 13);  // the draw reaches up the whole trail
    EXPECT_EQ(b.blueTrailPos, 10);
    EXPECT_TRUE(Lit(b.blue[10], 'b', 10));

    // Every blue lamp is now closed, so the next shot has nothing to draw.
    for (int k = 7; k <= 13; ++k) b.blue[k]->SetEnabled(false);
    b.pickedRung = 1;
    const int draws = host.draws_made;
    Click(*b.shoot);
    Run(50 * 16);
    EXPECT_EQ(host.draws_made, draws);  // nothing left to draw
    EXPECT_EQ(b.blueTrailPos, 10);
    // The flash ends with every lamp dark, yet the shot is still spent: 3 shots become 2.
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(Lit(b.blue[k], 'b', k)) << k;
    EXPECT_EQ(b.ladderLevel, 2);
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_TRUE(b.shoot->enabled());
}

TEST_F(ShotsTest, CashShotPositionsCountShotsInHalfSeconds) {
    FeatureForm& b = Open();
    b.colourName = "RED";
    b.cashShots = 8;
    b.greenTrailPos = 6;
    b.blueTrailPos = 4;
    host.draws = {7};
    Do([&] { b.shots.DrawTrailPosition(); });
    // Red 7 is a cash-shot position that gives two shots.
    EXPECT_TRUE(Lit(b.red[7], 'r', 7));
    EXPECT_EQ(b.shots.cashShotsDue(), 2);
    // The shots are added one at a time, every 500 of Run.
    EXPECT_TRUE(b.T("add_cashshots").enabled());
    EXPECT_FALSE(b.redbutton->enabled());  // red 7 pays cash shots, not a prize
    EXPECT_TRUE(b.greenbutton->enabled());
    EXPECT_FALSE(b.bluebutton->enabled());
    Run(499);
    EXPECT_EQ(b.cashShots, 8);
    Run(1);
    EXPECT_EQ(b.cashShots, 9);
    // The display writes a leading 0, so 10 shows as "010".
    EXPECT_EQ(b.shotdisplay->text(), "09");
    EXPECT_TRUE(b.shotbox->enabled());
    Run(500);
    EXPECT_EQ(b.shotdisplay->text(), "010");
    EXPECT_FALSE(b.T("add_cashshots").enabled());
    Run(1000);
    EXPECT_EQ(b.cashShots, 10);

    // Each cash-shot position and what it gives.
    const struct {
        const char* colour;
        int pos;
        int due;
    } positions[] = {
        {"RED", 2, 1}, {"GREEN", 4, 2}, {"GREEN", 8, 1}, {"BLUE", 4, 2}, {"BLUE", 8, 1}};
    for (const auto& p : positions) {
        b.colourName = p.colour;
        host.draws = {p.pos};
        Do([&] { b.shots.DrawTrailPosition(); });
        EXPECT_EQ(b.shots.cashShotsDue(), p.due) << p.colour << p.pos;
        // Each pass waits long enough for its due shots to be added.
        Run(1000);
    }
    EXPECT_EQ(b.cashShots, 17);
}

TEST_F(ShotsTest, SpendingTheLastShot) {
    FeatureForm& b = Open(1.0f);  // one RED shot, BLUE named
    host.draws = {2};
    Click(*b.shoot);
    Run(50 * 16);
    EXPECT_EQ(b.ladderLevel, 0);
    EXPECT_EQ(b.shot[1]->backColour(), kWindowColour);
    // No box is left below, so the colour stays BLUE.
    EXPECT_EQ(b.colourName, "BLUE");
    EXPECT_FALSE(b.shoot->enabled());
    EXPECT_TRUE(b.bluebutton->enabled());  // blue 2: reel skill
    // With no shot held SHOOT does nothing, even when called.
    Do([&] { b.shots.shoot_Click(); });
    EXPECT_FALSE(b.T("shots_timer").enabled());
    EXPECT_TRUE(b.flasher.Running());
}

TEST_F(ShotsTest, AJackpotStartedDuringAShotEndsItAtTheDraw) {
    FeatureForm& b = Open(2.0f);
    // Frame 2 first. The jackpot is started during the shot by the green 13 lamp and its button.
    b.pickedRung = 2;
    host.draws = {5};
    Click(*b.shoot);
    Run(200);
    Click(*b.green[13]);
    EXPECT_TRUE(b.greenbutton->enabled());
    Click(*b.greenbutton);
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    EXPECT_FLOAT_EQ(g().winAmount, 25.0f);
    // Ticks 5 to 16 of the shot.
    Run(50 * 12);  // tick 16 of the shot
    EXPECT_FALSE(b.T("shots_timer").enabled());
    EXPECT_EQ(b.blueTrailPos, 5);
    EXPECT_TRUE(b.blue[5]->enabled());  // not retired
    // The draw ends the shot without spending it or retiring the lamp, and the board stays closed
    // for the jackpot.
    EXPECT_EQ(b.ladderLevel, 3);        // no shot spent
    EXPECT_EQ(b.shots.shootTick(), 0);
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_FALSE(b.shoot->enabled());
}

TEST_F(ShotsTest, AnOddFrameShowsNothingAtFirstAndTheShotStillTakesSixteenTicks) {
    FeatureForm& b = Open(2.0f);
    // A frame outside 0..2 shows nothing on the first tick and is reset to 1. The text set here
    // stays until the next tick.
    b.pickedRung = 7;  // a rung left by the cash-shots game
    b.displayline->SetText("x");
    host.draws = {1};
    Click(*b.shoot);
    Run(50);
    for (int k = 1; k <= 13; ++k) EXPECT_FALSE(Lit(b.blue[k], 'b', k)) << k;
    EXPECT_EQ(Text(), "x");
    EXPECT_EQ(b.pickedRung, 1);
    Run(50);
    EXPECT_EQ(Text(), "     * SHOOTING BLUE *");
    // 1 + 1 + 13 = 15 ticks, so the timer still runs; the 16th tick draws.
    Run(50 * 13);
    EXPECT_TRUE(b.T("shots_timer").enabled());
    Run(50);
    EXPECT_FALSE(b.T("shots_timer").enabled());
    EXPECT_EQ(b.ladderLevel, 2);
}

}  // namespace
}  // namespace bj::testing

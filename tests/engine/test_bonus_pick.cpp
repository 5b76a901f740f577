#include "board_games_fixture.h"
#include "runtime/image_ids.h"

namespace bj::testing {
namespace {

class BonusTest : public BoardGameTest {
protected:
    bool BonusLamp(int k, bool lit) {
        return board().bonus[k]->Shows(Img("b" + std::to_string(k) + (lit ? "l" : "d")));
    }
    // The lit bonus lamps as digits, b0 first.
    std::string LitBonusLamps() {
        std::string s;
        for (int k = 0; k <= 7; ++k)
            if (BonusLamp(k, true)) s += static_cast<char>('0' + k);
        return s;
    }
    // Starts a bonus and runs its show to the waiting alternation.
    void BonusWaiting() {
        Do([&] { board().bonusGame.StartBonus(); });
        Run(18 * 200);
        ASSERT_TRUE(board().stopfeature->enabled());
    }
};

TEST_F(BonusTest, ShowFlashesThenWaitsForStop) {
    OpenBoard();
    FeatureForm& b = board();
    Do([&] { b.bonusGame.StartBonus(); });
    EXPECT_EQ(Text(), "      *  B O N U S  *");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"bonus.wav"});
    Run(200);  // step 0: nothing
    EXPECT_EQ(LitBonusLamps(), "");
    for (int step = 1; step <= 16; ++step) {
        Run(200);
        const bool odd = step % 2 == 1;
        EXPECT_EQ(LitColour(), odd ? kDim : kBright) << step;
        EXPECT_EQ(LitBonusLamps(), odd ? "01234567" : "") << step;
        EXPECT_FALSE(b.stopfeature->enabled()) << step;
    }
    host.sounds.clear();
    Run(200);  // step 17, 3.6 s after the start
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_TRUE(Shows(b.stopfeature, "fstoplight"));
    EXPECT_EQ(LitBonusLamps(), "1357");
    EXPECT_TRUE(BonusLamp(0, false));
    Run(200);  // step 18
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_TRUE(Shows(b.stopfeature, "fstopdark"));
    EXPECT_EQ(LitBonusLamps(), "246");
    Run(200);  // 17 again, without end
    EXPECT_EQ(LitBonusLamps(), "1357");
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"pick.wav", "pick.wav", "pick.wav"}));
    EXPECT_EQ(Text(), "      *  B O N U S  *");
    EXPECT_EQ(LitColour(), kBright);
}

TEST_F(BonusTest, PickDrawsTheOutcome) {
    struct Case {
        int level;
        std::deque<int> draws;
        char lamp;
        const char* text;
        const char* intro;  // nullptr: the loser ending
    };
    const Case cases[] = {
        {3, {1}, '1', "         * STEP *", "start_step"},
        {3, {4}, '4', "         * STEP *", "start_step"},
        {8, {7}, '7', "         * STEP *", "start_step"},
        {3, {3}, '3', "       * ADD SHOTS *", "start_addshots"},
        {3, {5}, '5', "       * ADD SHOTS *", "start_addshots"},
        {3, {6}, '6', "     * COLOUR MATCH *", "start_colourmatch"},
        {3, {2, 3}, '2', "      * L O S E R *", nullptr},
        // With more than 8 shots a second draw of 1 to 3 replaces the first.
        {9, {6, 3}, '3', "       * ADD SHOTS *", "start_addshots"},
        {11, {5, 1}, '1', "         * STEP *", "start_step"},
        {9, {7, 2, 1}, '2', "      * L O S E R *", nullptr},
    };
    for (const Case& c : cases) {
        OpenBoard(2.0f);
        FeatureForm& b = board();
        b.ladderLevel = static_cast<std::int16_t>(c.level);
        BonusWaiting();
        b.flasher.Start();  // as a STEP left waiting might have it
        host.draws = c.draws;
        host.sounds.clear();
        Click(*b.stopfeature);
        const std::string label = std::string(1, c.lamp) + " at " + std::to_string(c.level);
        EXPECT_TRUE(host.draws.empty()) << label;
        EXPECT_FALSE(b.bonusGame.ShowWaiting()) << label;
        EXPECT_EQ(b.bonusGame.bonusStep(), 0) << label;
        EXPECT_FALSE(b.stopfeature->enabled()) << label;
        EXPECT_TRUE(Shows(b.stopfeature, "fstopdark")) << label;
        EXPECT_EQ(LitBonusLamps(), std::string(1, c.lamp)) << label;
        EXPECT_EQ(Text(), c.text) << label;
        EXPECT_EQ(LitColour(), kBright) << label;
        ASSERT_FALSE(host.sounds.empty());
        EXPECT_EQ(host.sounds.front(), "select.wav") << label;
        if (c.intro) {
            EXPECT_TRUE(b.T(c.intro).enabled()) << label;
            EXPECT_FLOAT_EQ(g().winAmount, 2.0f) << label;
            EXPECT_FALSE(b.T("exittimer").enabled()) << label;
        } else {
            EXPECT_FALSE(b.flasher.Running()) << label;
            EXPECT_EQ(b.ladderLevel, 10) << label;
            EXPECT_FLOAT_EQ(g().winAmount, 0) << label;
            EXPECT_TRUE(b.T("exittimer").enabled()) << label;
            EXPECT_EQ(host.sounds.back(), c.level == 3 ? "gameover2.wav" : "gameover.wav");
            Run(100);  // the exit keeps the LOSE lamp lit
            EXPECT_EQ(LitBonusLamps(), "2") << label;
        }
        Do([&] { b.Unload(); });
    }
}

TEST_F(BonusTest, OutcomeIntrosSetUpTheirGames) {
    OpenBoard();
    FeatureForm& b = board();
    b.ladderLevel = 3;
    BonusWaiting();
    host.draws = {4};
    Click(*b.stopfeature);
    // STEP from a fresh counter: one tick with the title only, then the flash.
    std::vector<Colour> colours;
    for (int tick = 0; tick < 23; ++tick) {
        Run(150);
        EXPECT_EQ(Text(), "         * STEP *");
        colours.push_back(LitColour());
    }
    for (int tick = 1; tick <= 22; ++tick)
        EXPECT_EQ(colours[static_cast<std::size_t>(tick)], tick % 2 ? kBright : kDim) << tick;
    EXPECT_FALSE(b.stepbutton->enabled());
    host.sounds.clear();
    Run(150);  // tick 23: the action
    EXPECT_FALSE(b.intros.Running(BoardIntro::Step));
    EXPECT_TRUE(b.stepbutton->enabled());
    EXPECT_TRUE(b.collect->enabled());  // the board's choices are open again
    EXPECT_TRUE(b.shoot->enabled());
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_EQ(LitBonusLamps(), "");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"hilo.wav"});
    EXPECT_EQ(b.introTick, 1);

    // ADD SHOTS after a colour-flash intro: 23 ticks, the picked lamp stays lit.
    b.flasher.Stop();
    BonusWaiting();
    host.draws = {5};
    Click(*b.stopfeature);
    Run(22 * 150);
    EXPECT_FALSE(b.T("trailadd").enabled());
    b.chaseStep = 9;
    Run(150);
    EXPECT_TRUE(b.T("trailadd").enabled());
    EXPECT_FALSE(b.intros.Running(BoardIntro::AddShots));
    EXPECT_EQ(b.chaseStep, 1);
    EXPECT_EQ(g().awardKind, "addshots");
    EXPECT_EQ(LitBonusLamps(), "5");
    EXPECT_EQ(LitColour(), kBright);

    // COLOUR MATCH keeps the pick's text through its flash (on the next visit,
    // away from the light that ADD SHOTS set running).
    Do([&] { b.Unload(); });
    OpenBoard();
    b.ladderLevel = 3;
    BonusWaiting();
    host.draws = {6};
    Click(*b.stopfeature);
    Run(22 * 150);
    EXPECT_EQ(Text(), "     * COLOUR MATCH *");
    EXPECT_FALSE(b.bonusGame.ColourMatchRunning());
    EXPECT_FALSE(b.stopfeature->enabled());
    Run(150);
    EXPECT_TRUE(b.bonusGame.ColourMatchRunning());
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_EQ(LitBonusLamps(), "");
    Run(300);  // the colours start from RED
    EXPECT_EQ(b.colourName, "RED");
    EXPECT_TRUE(Shows(b.stopfeature, "fstoplight"));
}

TEST_F(BonusTest, ColourMatchGivesTheStoppedColourSevenPicks) {
    // Played from the pick: STOP after 1, 3 or 5 ticks of the cycle fixes RED,
    // BLUE or GREEN. That colour gets 7 picks (down from 9 here), the others
    // keep theirs, and its next shot may reach the top of its trail.
    struct Case {
        int ticks;
        const char* name;
        Colour code;
        char trail;
    };
    const Case cases[] = {{1, "RED", FeatureForm::kRed, 'r'},
                          {3, "BLUE", FeatureForm::kBlue, 'b'},
                          {5, "GREEN", FeatureForm::kGreen, 'g'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenBoard();
        FeatureForm& b = board();
        g().payoutPercent = 95.0f;  // the picks set the reach of a shot
        b.ladderLevel = 3;
        b.redPicks = b.bluePicks = b.greenPicks = 9;
        BonusWaiting();
        host.draws = {6};
        Click(*b.stopfeature);
        ASSERT_GT(RunUntil(150, [&] { return b.bonusGame.ColourMatchRunning(); }), 0);
        Run(c.ticks * 300);
        Click(*b.stopfeature);
        const std::int16_t* picks[] = {&b.redPicks, &b.bluePicks, &b.greenPicks};
        for (int k = 0; k < 3; ++k) EXPECT_EQ(*picks[k], &cases[k] == &c ? 7 : 9) << cases[k].name;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.shot[k]->backColour(), c.code) << k;

        host.draws = {13};
        Click(*b.shoot);
        Run(50 * Shots::kShotTicks);
        EXPECT_TRUE(host.draws.empty());
        Control* const* lamps = c.trail == 'r' ? b.red : c.trail == 'b' ? b.blue : b.green;
        EXPECT_TRUE(lamps[13]->Shows(img::TrailLamp(c.trail, 13, true)));
        Do([&] { b.Unload(); });
    }
}

TEST_F(BonusTest, ColourMatchCyclesAndStopFixesTheColour) {
    OpenBoard();
    FeatureForm& b = board();
    b.ladderLevel = 11;
    const Colour top = b.shot[12]->backColour();
    b.greenPicks = 9;
    Do([&] { b.bonusGame.StartColourMatch(); });
    b.stopfeature->SetEnabled(true);
    struct Step {
        const char* name;
        Colour code;
        bool lit;
    };
    const Step steps[] = {{"RED", FeatureForm::kRed, true},
                          {"RED", FeatureForm::kRed, false},
                          {"BLUE", FeatureForm::kBlue, true},
                          {"BLUE", FeatureForm::kBlue, false},
                          {"GREEN", FeatureForm::kGreen, true}};
    for (const Step& s : steps) {
        Run(300);
        EXPECT_EQ(b.colourName, s.name);
        EXPECT_EQ(static_cast<Colour>(b.colourCode), s.code);
        EXPECT_TRUE(Shows(b.stopfeature, s.lit ? "fstoplight" : "fstopdark"));
        for (int k = 1; k <= 11; ++k) EXPECT_EQ(b.shot[k]->backColour(), s.code) << k;
        EXPECT_EQ(b.shot[12]->backColour(), top);
    }
    EXPECT_EQ(host.CountSound("select.wav"), 3);
    host.sounds.clear();
    Click(*b.stopfeature);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"hilo.wav"});  // no select sound
    EXPECT_EQ(b.greenPicks, 7);
    EXPECT_EQ(b.redPicks, 0);
    EXPECT_FALSE(b.bonusGame.ColourMatchRunning());
    EXPECT_FALSE(b.stopfeature->enabled());
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_TRUE(b.shoot->enabled());
    Run(3000);
    EXPECT_EQ(b.shot[1]->backColour(), FeatureForm::kGreen);

    // With three shots held only their boxes take the colour.
    b.ladderLevel = 3;
    Do([&] { b.bonusGame.StartColourMatch(); });
    Run(3 * 300);  // RED, RED, BLUE
    EXPECT_EQ(b.shot[3]->backColour(), FeatureForm::kBlue);
    EXPECT_EQ(b.shot[4]->backColour(), FeatureForm::kGreen);
}

}  // namespace
}  // namespace bj::testing

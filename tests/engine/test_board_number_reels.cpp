/*
 * Tests for the number reels on the feature board: stepping the dice strip, betting higher or
 * lower on a row, the spin with its draws, and the WINNER and LOSER endings, including the hi/lo
 * cash ladder. Each test opens a board through BoardPlayTest and drives it with Click and Run.
 * host.draws feeds the random draws, and the tests check dice values, pictures, enabled controls,
 * display text and sounds. Run advances the timers; the tests use steps of 50 for a spin frame, 20
 * for a winner-spinner tick and 100 for a loser tick. A test that needs a second visit calls
 * Unload inside Do before it opens the board again.
 */
#include "board_play_fixture.h"

namespace bj::testing {
namespace {

class NumberReelsTest : public BoardPlayTest {
protected:
    // Values come back in row order: row 1 is the red row, 2 the blue and 3 the green, as the bets
    // below use them.
    std::vector<int> Dice() { return {board().dice1Value, board().dice2Value, board().dice3Value}; }
    // Stops at the first row whose picture is not dice<n>pic; n is indexed by row - 1 because the
    // dice rows are numbered from 1.
    bool DiceShow(int a, int b, int c) {
        const int n[3] = {a, b, c};
        for (int row = 1; row <= 3; ++row)
            if (!board().dice[row]->Shows(Img("dice" + std::to_string(n[row - 1]) + "pic")))
                return false;
        return true;
    }
    // The hi/lo cash game started, waiting for a bet.
    FeatureForm& OpenHiLoCash() {
        // The 1.0 opening holds one shot.
        FeatureForm& b = Open(1.0f);
        Do([&] { b.cashGames.StartHiLoCash(); });
        return b;
    }
};

TEST_F(NumberReelsTest, StepMovesTheStripOnePositionAndWraps) {
    FeatureForm& b = Open();
    // Each triple reads the strip at p, p+2 and p+4, wrapping at 16. The strip starts 1, 5, 7, 11,
    // 4, 6, 2, ..., so position 1 gives 1, 7, 4 and position 16 gives 9, 5, 11. The 17th entry
    // repeats the first to show the wrap.
    const std::vector<std::vector<int>> triples = {
        {1, 7, 4},  {5, 11, 6}, {7, 4, 2},  {11, 6, 5}, {4, 2, 3},  {6, 5, 12},
        {2, 3, 9},  {5, 12, 3}, {3, 9, 7},  {12, 3, 8}, {9, 7, 10}, {3, 8, 9},
        {7, 10, 1}, {8, 9, 5},  {10, 1, 7}, {9, 5, 11}, {1, 7, 4}};
    // Closes every choice first, so the checks after the loop see only what the steps opened.
    b.flasher.DisableBoardButtons();
    for (std::size_t i = 0; i < triples.size(); ++i) {
        // Each click closes STEP again, so it is reopened before every click.
        b.stepbutton->SetEnabled(true);
        // Cleared each pass so that each step's sound is checked on its own.
        host.sounds.clear();
        Click(*b.stepbutton);
        // The position runs 1..16; the 17th click (i = 16) gives 16 % 16 + 1 = 1.
        EXPECT_EQ(b.numberReels.stripPos(), static_cast<int>(i % 16) + 1);
        EXPECT_EQ(Dice(), triples[i]) << i;
        EXPECT_TRUE(DiceShow(triples[i][0], triples[i][1], triples[i][2])) << i;
        EXPECT_FALSE(b.stepbutton->enabled());
        EXPECT_EQ(host.sounds, std::vector<std::string>{"hilo.wav"});
    }
    // The step opened the choices by the 12 and 1 rule (showing 1, 7, 4).
    EXPECT_TRUE(b.hi[1]->enabled());
    EXPECT_TRUE(b.lo[2]->enabled());
    EXPECT_TRUE(b.collect->enabled());
    // LO on the red row showing 1 was opened by an earlier step and is never
    // closed by one.
    EXPECT_TRUE(b.lo[1]->enabled());

    // The next visit shows 1, 5, 7 and steps on from where this one stopped.
    Do([&] { b.Unload(); });
    Open();
    EXPECT_EQ(Dice(), (std::vector<int>{1, 5, 7}));
    board().stepbutton->SetEnabled(true);
    Click(*board().stepbutton);
    EXPECT_EQ(Dice(), (std::vector<int>{5, 11, 6}));
}

TEST_F(NumberReelsTest, ABetOnTheEdgeNumberSpinsNothing) {
    // LO on the red row showing 1 cannot lose, so the bet is taken without a spin. The colour and
    // its pick count are still recorded.
    FeatureForm& b = Open();  // dice 1, 5, 7
    Click(*b.lo[1]);
    EXPECT_EQ(b.colourName, "RED");
    EXPECT_EQ(b.colourCode, FeatureForm::kRed);
    EXPECT_EQ(b.redPicks, 1);
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_TRUE(Shows(b.lo[1], "lopiclight"));
    EXPECT_TRUE(Shows(b.hi[1], "hipicdark"));
    EXPECT_FALSE(b.T("dicespinner").enabled());
    EXPECT_TRUE(b.lo[1]->enabled());
    EXPECT_TRUE(b.hi[2]->enabled());
    EXPECT_TRUE(host.sounds.empty());

    // In hi/lo cash the flash of the display stops at bright.
    g().awardKind = "hilocash";
    b.cashGames.ResumeHiLoCash();
    // Set to dim so the test can see the bet restore the bright 0xFFFF00.
    b.displayline->SetLitColour(0x808000);
    // Puts 12 on the green row, which makes HI there the edge bet.
    b.dice3Value = 12;
    Click(*b.hi[3]);
    EXPECT_EQ(b.colourName, "GREEN");
    EXPECT_EQ(b.greenPicks, 1);
    EXPECT_FALSE(On("hilocash"));
    EXPECT_EQ(b.displayline->litColour(), 0xFFFF00u);
    EXPECT_FALSE(b.T("dicespinner").enabled());
}

TEST_F(NumberReelsTest, AWonBetSpinsTheReelsAndRunsTheLight) {
    FeatureForm& b = Open(1.0f);  // dice 1, 5, 7; one shot held
    b.redbutton->SetEnabled(true);
    // Position 6 repeats the blue 5, position 9 the green 7; position 10 moves
    // every row: 12, 3, 8.
    host.draws = {6, 9, 10};
    Click(*b.hi[3]);
    EXPECT_EQ(b.colourName, "GREEN");
    EXPECT_EQ(b.colourCode, FeatureForm::kGreen);
    EXPECT_EQ(Text(), "     * GOING HIGHER *");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"reelspin.wav"});
    EXPECT_TRUE(Shows(b.hi[3], "hipiclight"));
    EXPECT_TRUE(Shows(b.lo[3], "lopicdark"));
    for (Control* c : {b.hi[1], b.hi[3], b.lo[2], b.shoot, b.collect, b.shotbox})
        EXPECT_FALSE(c->enabled()) << c->name();
    // A spin on a new board starts counting from 0, so it takes ten ticks: this blank one, eight
    // effect frames and the landing.
    Run(50);  // the first spin on a new board: a tick that changes no picture
    EXPECT_FALSE(b.redbutton->enabled());
    EXPECT_TRUE(DiceShow(1, 5, 7));
    // The spin effect cycles its four pictures with each row one phase behind the row above.
    const char* frames[8][3] = {{"1", "2", "3"}, {"4", "1", "2"}, {"3", "4", "1"}, {"2", "3", "4"},
                                {"1", "2", "3"}, {"4", "1", "2"}, {"3", "4", "1"}, {"2", "3", "4"}};
    for (const auto& f : frames) {
        Run(50);
        for (int row = 1; row <= 3; ++row)
            EXPECT_TRUE(b.dice[row]->Shows(Img(std::string("spineffect") + f[row - 1])));
    }
    const int draws = host.draws_made;
    Run(50);  // frame 9
    EXPECT_EQ(host.draws_made - draws, 3);
    EXPECT_EQ(Dice(), (std::vector<int>{12, 3, 8}));
    EXPECT_TRUE(DiceShow(12, 3, 8));
    // The frame is left at 1, which is why the next spin below lands after nine ticks.
    EXPECT_EQ(b.numberReels.spinFrame(), 1);
    EXPECT_FALSE(b.T("dicespinner").enabled());
    EXPECT_TRUE(b.numberReels.WinnerRunning());
    EXPECT_TRUE(b.T("trailadd").enabled());
    // A green win starts the running light at track box 5.
    EXPECT_EQ(b.chaseStep, 5);
    EXPECT_EQ(host.sounds.back(), "hilo.wav");

    const char* spinner[4][2] = {{"     -  W I N N E R  -", "dim"},
                                 {"     \\  W I N N E R  \\", "bright"},
                                 {"     |  W I N N E R  |", "dim"},
                                 {"     /  W I N N E R  /", "bright"}};
    for (const auto& s : spinner) {
        Run(20);
        EXPECT_EQ(Text(), s[0]);
        // An entry starting with 'd' expects the dim 0x808000; the others expect bright 0xFFFF00.
        EXPECT_EQ(b.displayline->litColour(), s[1][0] == 'd' ? 0x808000u : 0xFFFF00u);
    }
    // The loop above gave four spinner ticks; 4 + 21 = 25 is the tick that ends the spinner.
    Run(20 * 21);  // tick 25: the spinner ends, the light runs on
    EXPECT_FALSE(b.numberReels.WinnerRunning());
    EXPECT_EQ(Text(), "");
    EXPECT_TRUE(b.T("trailadd").enabled() || b.T("ladderadd").enabled());
    // Lets the light finish. The one shot held becomes two, and the new top box takes the bet's
    // colour.
    Run(1000);
    EXPECT_EQ(b.ladderLevel, 2);
    EXPECT_EQ(b.shot[2]->backColour(), FeatureForm::kGreen);
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_FALSE(b.hi[1]->enabled());  // the red row shows 12
    EXPECT_TRUE(b.lo[1]->enabled());
    EXPECT_TRUE(b.shoot->enabled());

    // The next spin starts from frame 1: nine ticks.
    host.draws = {1};  // 1, 7, 4
    Click(*b.lo[1]);
    Run(50 * 8);
    EXPECT_TRUE(b.T("dicespinner").enabled());
    Run(50);
    EXPECT_FALSE(b.T("dicespinner").enabled());
    // A red win starts the light at track box 1.
    EXPECT_EQ(b.chaseStep, 1);
    EXPECT_EQ(b.redPicks, 1);
}

TEST_F(NumberReelsTest, ALostBetEndsTheBoardAsALoser) {
    FeatureForm& b = Open(2.0f);
    // The first draw gives 5, 11, 6: the blue 5 turns to 11, so LO loses. The second draw picks
    // the game-over sound.
    host.draws = {2, 2};  // 5, 11, 6: the blue row goes higher; game-over sound 2
    Click(*b.lo[2]);
    EXPECT_EQ(Text(), "      * GOING LOWER *");
    Run(50 * 10);
    EXPECT_FALSE(b.numberReels.WinnerRunning());
    EXPECT_FALSE(b.T("trailadd").enabled());
    EXPECT_FALSE(b.flasher.Running());
    // A loss sets the ladder level to 10 and clears the win.
    EXPECT_EQ(b.ladderLevel, 10);
    EXPECT_EQ(Text(), "      * L O S E R *");
    EXPECT_FLOAT_EQ(g().winAmount, 0);
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_EQ(host.sounds.back(), "gameover1.wav");
    // Closed here so the test can see the exit reopen START.
    main().start->SetEnabled(false);
    // Sixteen exit ticks unload the board.
    Run(50 * 16);
    EXPECT_FALSE(b.loaded());
    EXPECT_TRUE(main().start->enabled());

    Open();
    // Draws 1 and 3 give these sounds; draw 2 gave gameover1.wav above.
    for (auto [draw, sound] : {std::pair{1, "gameover.wav"}, std::pair{3, "gameover2.wav"}}) {
        host.draws = {draw};
        Do([&] { board().numberReels.PlayGameOverSound(); });
        EXPECT_EQ(host.sounds.back(), sound);
    }
}

TEST_F(NumberReelsTest, HiLoCashClimbsOnAWinAndLosesARowOnALoss) {
    FeatureForm& b = OpenHiLoCash();  // dice 1, 5, 7
    // HI on the red 1 wins with 5.
    host.draws = {2};                 // 5, 11, 6: the red row goes higher
    Click(*b.hi[1]);
    EXPECT_FALSE(On("hilocash"));
    Run(50 * 10);
    EXPECT_TRUE(b.numberReels.WinnerRunning());
    EXPECT_FALSE(b.T("trailadd").enabled());  // no running light in hi/lo cash
    // After the ten spin ticks, the spinner runs 24 ticks with the amount unchanged; the climb
    // comes on tick 25.
    Run(20 * 24);
    EXPECT_FLOAT_EQ(g().winAmount, 1.0f);
    Run(20);  // tick 25: the next rung
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
    EXPECT_EQ(b.ladderLevel, 2);
    // The new rung's money lamp lights and the old one goes dark: 1.00 climbs to 1.60.
    EXPECT_TRUE(Shows(b.money[2], "m160l"));
    EXPECT_TRUE(Shows(b.money[1], "m1d"));
    EXPECT_TRUE(On("hilocash"));
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
    for (Control* c : {b.hi[1], b.lo[1], b.hi[2], b.lo[2], b.hi[3], b.lo[3]})
        EXPECT_TRUE(c->enabled()) << c->name();

    // 11 turns to 7, so HI on the blue row loses. The spin lands after nine ticks because the
    // frame starts at 1.
    host.draws = {1};  // 1, 7, 4: the blue row goes lower
    Click(*b.hi[2]);
    Run(50 * 9);
    // The lost row's dice are closed, which takes the row out of play.
    EXPECT_FALSE(b.dice[2]->enabled());
    EXPECT_EQ(host.sounds.back(), "badhold.wav");
    EXPECT_TRUE(b.T("loser").enabled());
    Run(100);
    EXPECT_EQ(Text(), "      -  L O S E R  -");
    // The loser display runs 25 ticks of 100 before the choices reopen.
    Run(100 * 23);
    EXPECT_TRUE(b.T("loser").enabled());
    Run(100);  // tick 25
    EXPECT_FALSE(b.T("loser").enabled());
    EXPECT_FALSE(b.hi[2]->enabled() || b.lo[2]->enabled());  // the row is out
    EXPECT_TRUE(b.hi[1]->enabled());
    EXPECT_FALSE(b.lo[1]->enabled());  // showing 1
    EXPECT_TRUE(b.hi[3]->enabled() && b.lo[3]->enabled());
    EXPECT_TRUE(On("hilocash"));
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
    EXPECT_EQ(host.sounds.back(), "hilo.wav");
    // A lost row keeps the amount already climbed to.
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);

    // The last row lost: the game ends with the amount reached.
    b.dice[1]->SetEnabled(false);
    b.dice[3]->SetEnabled(false);
    b.flasher.Stop();
    b.cashGames.PauseHiLoCash();
    b.resultTick = 25;
    b.numberReels.StartLoser();
    Run(100);
    EXPECT_EQ(host.sounds.back(), "win.wav");
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_EQ(g().awardKind, "");
    EXPECT_FALSE(On("hilocash"));
    // Bounded wait: at most 200 ticks of 50 for the exit to unload the board.
    for (int i = 0; i < 200 && b.loaded(); ++i) Run(50);
    EXPECT_FALSE(b.loaded());
    EXPECT_EQ(Fixed(g().winAmount), "2.00");  // 1.60 rounded up by the exit
    EXPECT_TRUE(main().payout.PayingWin());
}

TEST_F(NumberReelsTest, HiLoCashFromTheTopRungPaysTheJackpot) {
    FeatureForm& b = OpenHiLoCash();
    b.cashGames.PauseHiLoCash();  // as the bet left it
    b.ladderLevel = 10;
    b.resultTick = 25;
    // With resultTick at 25, the first spinner tick climbs from rung 10 to 11, which pays 25.00
    // and starts the jackpot.
    b.numberReels.StartWinner();
    Run(20);
    EXPECT_FLOAT_EQ(g().winAmount, 25.0f);
    EXPECT_EQ(b.ladderLevel, 11);
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_FALSE(On("hilocash"));
}

TEST_F(NumberReelsTest, TheWinnerSpinnerEndsByTheAwardKind) {
    const struct {
        const char* kind;
        bool exit;
        bool skillcash;
    } cases[] = {{"cash", true, false},
                 {"skillcash", false, true},
                 {"", false, false},
                 {"fastcash", false, false}};
    for (const auto& c : cases) {
        FeatureForm& b = Open();
        b.flasher.Stop();
        g().awardKind = c.kind;
        // Two ticks end the spinner from 24: the first reaches 25 while still running, and the
        // second ends it and resets the counter to 1.
        b.resultTick = 24;
        b.numberReels.StartWinner();
        Run(20);
        EXPECT_TRUE(b.numberReels.WinnerRunning()) << c.kind;
        Run(20);
        EXPECT_FALSE(b.numberReels.WinnerRunning()) << c.kind;
        EXPECT_EQ(b.resultTick, 1) << c.kind;
        EXPECT_EQ(Text(), "") << c.kind;
        EXPECT_EQ(b.T("exittimer").enabled(), c.exit) << c.kind;
        EXPECT_EQ(On("skillcash"), c.skillcash) << c.kind;
        EXPECT_FALSE(b.flasher.Running()) << c.kind;
        // Each case starts from a fresh visit.
        Do([&] { b.Unload(); });
    }
}

TEST_F(NumberReelsTest, CountersLeftOutOfRangeStartAgain) {
    // The spin's frame is the reels' own and never leaves 0..9; the shared
    // result counter can be left anywhere by another game.
    FeatureForm& b = Open();
    // Position 2 moves the blue 5 to 11, so HI there wins.
    host.draws = {2};
    Click(*b.hi[2]);
    Run(50 * 9);
    EXPECT_TRUE(b.T("dicespinner").enabled());
    Run(50);  // counted from 0: ten ticks
    EXPECT_FALSE(b.T("dicespinner").enabled());
    EXPECT_TRUE(b.numberReels.WinnerRunning());

    // On the next visit, away from the won bet's spinner and light.
    Do([&] { b.Unload(); });
    Open();
    // A counter above range starts again. The spinner is still running after 25 ticks and ends on
    // the 26th.
    b.resultTick = 99;
    b.numberReels.StartWinner();
    Run(20 * 25);
    EXPECT_TRUE(b.numberReels.WinnerRunning());
    Run(20);
    EXPECT_FALSE(b.numberReels.WinnerRunning());

    // A negative counter also starts again, and the loser display is over within 26 ticks.
    b.resultTick = -4;
    b.numberReels.StartLoser();
    Run(100 * 26);
    EXPECT_FALSE(b.T("loser").enabled());
}

}  // namespace
}  // namespace bj::testing

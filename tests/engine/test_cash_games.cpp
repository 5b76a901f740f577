#include "board_games_fixture.h"

namespace bj::testing {
namespace {

using CashGamesTest = BoardGameTest;

// The bar's rung after each of the 89 steps of the fast-cash script.
const int kFastCashRungs[89] = {
    1, 2, 3, 4, 5, 4, 3, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5, 4, 3, 2, 1,  2, 3, 4, 5, 6, 7, 8, 7, 6,
    5, 4, 3, 2, 1, 2, 3, 4, 3, 2, 3, 4, 5, 6, 5, 4, 3, 5, 7, 9, 11, 9, 7, 5, 3, 1, 2, 3, 4, 3,
    2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1, 2,  3, 4, 5, 4, 3, 2, 1, 0};

TEST_F(CashGamesTest, FastCashRunsItsScript) {
    OpenBoard(2.0f);
    FeatureForm& b = board();
    b.introTick = 1;  // as the blue prize button leaves it
    b.intros.Begin(BoardIntro::FastCash);
    Run(21 * 150);
    EXPECT_FALSE(b.T("fastcash").enabled());
    Run(150);
    EXPECT_TRUE(b.T("fastcash").enabled());
    EXPECT_FALSE(b.intros.Running(BoardIntro::FastCash));
    EXPECT_EQ(g().awardKind, "fastcash");
    EXPECT_FLOAT_EQ(g().winAmount, 0);
    EXPECT_EQ(b.ladderLevel, 0);
    EXPECT_EQ(Rungs(), "...........");
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_EQ(host.sounds.back(), "fastcash.wav");

    for (int step = 1; step <= 2 * 89; ++step) {
        Run(50);
        const int rung = kFastCashRungs[(step - 1) % 89];
        ASSERT_EQ(b.ladderLevel, rung) << step;
        if (rung > 0) {
            EXPECT_EQ(Rungs(), std::string(static_cast<std::size_t>(rung), 'x') +
                                   std::string(static_cast<std::size_t>(11 - rung), '.'))
                << step;
        } else {
            EXPECT_EQ(Rungs(), "x..........") << step;  // rung 1's lamp stays lit at 0
        }
        // The flash: from 0 the first tick only counts, then a cycle of ten.
        if (step % 10 == 2) {
            EXPECT_EQ(Text(), "      * FAST CASH *") << step;
            EXPECT_TRUE(Shows(b.stopfeature, "fstoplight"));
        }
        if (step % 10 == 6) {
            EXPECT_EQ(Text(), "   * F A S T   C A S H *") << step;
            EXPECT_TRUE(Shows(b.stopfeature, "fstopdark"));
        }
    }
}

TEST_F(CashGamesTest, FastCashStopPaysTheRungBelowAboveFive) {
    struct Case {
        int steps;
        float paid;
        const char* lamps;
    };
    const Case cases[] = {{5, 3.00f, "....x......"},  {44, 3.00f, "....x......"},
                          {28, 5.00f, "......x...."}, {51, 15.00f, ".........x."},
                          {13, 1.00f, "x.........."}, {63, 0.00f, "..........."}};
    for (const Case& c : cases) {
        OpenBoard(2.0f);
        FeatureForm& b = board();
        Do([&] { b.cashGames.StartFastCash(); });
        Run(50 * c.steps);
        host.sounds.clear();
        Click(*b.stopfeature);
        EXPECT_EQ(host.sounds, (std::vector<std::string>{"select.wav", "winner.wav"}));
        EXPECT_FALSE(b.T("fastcash").enabled());
        EXPECT_FALSE(b.stopfeature->enabled());
        EXPECT_FLOAT_EQ(g().winAmount, c.paid) << c.steps;
        EXPECT_EQ(Rungs(), c.lamps) << c.steps;
        EXPECT_TRUE(b.T("exittimer").enabled());
        EXPECT_FALSE(b.T("jackpottimer").enabled());
        if (c.paid == 0) {
            Run(150);
            EXPECT_EQ(Text(), "      * L O S E R *");
        }
        Do([&] { b.Unload(); });
    }
}

TEST_F(CashGamesTest, SkillCashSpellsAndClimbsOnTheWholeWord) {
    OpenBoard(2.0f);
    FeatureForm& b = board();
    b.flasher.Start();
    Do([&] { b.cashGames.StartSkillCash(); });
    EXPECT_EQ(g().awardKind, "skillcash");
    EXPECT_FLOAT_EQ(g().winAmount, 1.00f);
    EXPECT_EQ(b.ladderLevel, 1);
    EXPECT_EQ(Rungs(), "x..........");
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_TRUE(b.T("skillcash").enabled());
    EXPECT_EQ(host.sounds, std::vector<std::string>{"fastcash.wav"});

    const std::vector<std::string> word = {"     S",
                                           "     S K",
                                           "     S K I",
                                           "     S K I L",
                                           "     S K I L L",
                                           "     S K I L L C",
                                           "     S K I L L C A",
                                           "     S K I L L C A S",
                                           "     S K I L L C A S H"};
    std::vector<std::string> expected;
    for (int tick = 1; tick <= 18; ++tick)
        expected.push_back(word[tick <= 9 ? tick - 1 : 18 - tick]);
    for (int tick = 2; tick <= 18; ++tick)
        expected.push_back(word[tick <= 9 ? tick - 1 : 18 - tick]);
    Run(150);  // tick 0 of a fresh board: nothing shown
    EXPECT_EQ(Text(), " ");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Run(150);
        ASSERT_EQ(Text(), expected[i]) << i;
        const int tick = i < 18 ? static_cast<int>(i) + 1 : static_cast<int>(i) - 16;
        if (tick % 6 == 3) {
            EXPECT_TRUE(Shows(b.stopfeature, "fstoplight")) << tick;
        }
        if (tick % 6 == 0) {
            EXPECT_TRUE(Shows(b.stopfeature, "fstopdark")) << tick;
        }
    }

    // A hit: the whole word is showing.
    RunUntil(150, [&] { return Text() == word[8]; });
    host.sounds.clear();
    Click(*b.stopfeature);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"select.wav", "fastcash.wav"}));
    EXPECT_EQ(b.ladderLevel, 2);
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
    EXPECT_EQ(Rungs(), ".x.........");
    EXPECT_TRUE(b.numberReels.WinnerRunning());
    EXPECT_FALSE(b.T("skillcash").enabled());
    EXPECT_EQ(b.cashGames.skillTick(), 1);

    // The spinner's end switches skill cash on again; it goes on from tick 1.
    ASSERT_GT(RunUntil(20, [&] { return !b.numberReels.WinnerRunning(); }), 0);
    EXPECT_TRUE(b.T("skillcash").enabled());
    Run(150);
    EXPECT_EQ(Text(), word[0]);
    Run(150);
    Click(*b.stopfeature);  // a miss: the game ends with 1.60
    EXPECT_FALSE(b.T("skillcash").enabled());
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_FLOAT_EQ(g().winAmount, 1.60f);
}

TEST_F(CashGamesTest, SkillCashAtTheTopAndAcrossVisits) {
    OpenBoard(2.0f);
    FeatureForm& b = board();
    Do([&] { b.cashGames.StartSkillCash(); });
    b.ladderLevel = 11;
    g().winAmount = 25.00f;
    ASSERT_GT(RunUntil(150, [&] { return Text() == "     S K I L L C A S H"; }), 0);
    Click(*b.stopfeature);  // a hit at 25.00 stays there, with no jackpot show
    EXPECT_EQ(b.ladderLevel, 11);
    EXPECT_FLOAT_EQ(g().winAmount, 25.00f);
    EXPECT_EQ(Rungs(), "..........x");
    EXPECT_FALSE(b.T("jackpottimer").enabled());

    // A miss while the WINNER spinner turns ends the game for good: the
    // spinner stops, so its end cannot start the letters again.
    b.displayline->SetLitColour(kDim);
    Click(*b.stopfeature);
    EXPECT_TRUE(b.T("exittimer").enabled());
    EXPECT_FALSE(b.numberReels.WinnerRunning());
    EXPECT_EQ(b.resultTick, 1);
    EXPECT_EQ(LitColour(), kBright);
    EXPECT_FALSE(b.T("skillcash").enabled());

    // The next game goes on with the letters where the last one stopped:
    // this visit's from the hit above, the one after from this miss.
    Do([&] { b.Unload(); });
    OpenBoard(1.0f);
    Do([&] { board().cashGames.StartSkillCash(); });
    Run(150);
    EXPECT_EQ(Text(), "     S");
    Run(5 * 150);
    EXPECT_EQ(Text(), "     S K I L L C");
    Click(*board().stopfeature);
    EXPECT_TRUE(board().T("exittimer").enabled());
    Do([&] { board().Unload(); });
    OpenBoard(1.0f);
    Do([&] { board().cashGames.StartSkillCash(); });
    Run(150);
    EXPECT_EQ(Text(), "     S K I L L C A");
}

TEST_F(CashGamesTest, HiLoCashStartsAtOnePoundAndFlashes) {
    OpenBoard(5.0f);
    FeatureForm& b = board();
    b.dice1Value = 12;
    b.dice2Value = 1;
    b.dice3Value = 6;
    for (int i = 1; i <= 3; ++i) {
        b.hi[i]->SetEnabled(true);
        b.lo[i]->SetEnabled(true);
    }
    b.introTick = 69;
    b.displayline->SetScroll(true);
    b.intros.Begin(BoardIntro::HiLoCash);
    Run(150);
    Run(150);  // tick 70: the start
    EXPECT_FALSE(b.intros.Running(BoardIntro::HiLoCash));
    EXPECT_FALSE(b.displayline->scroll());
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
    EXPECT_EQ(g().awardKind, "hilocash");
    EXPECT_EQ(b.ladderLevel, 1);
    EXPECT_FLOAT_EQ(g().winAmount, 1.00f);
    EXPECT_EQ(Rungs(), "x..........");
    EXPECT_FALSE(b.hi[1]->enabled());
    EXPECT_TRUE(b.lo[1]->enabled());
    EXPECT_TRUE(b.hi[2]->enabled());
    EXPECT_FALSE(b.lo[2]->enabled());
    EXPECT_TRUE(b.hi[3]->enabled());
    EXPECT_TRUE(b.lo[3]->enabled());
    EXPECT_TRUE(b.T("hilocash").enabled());
    EXPECT_TRUE(b.flasher.Running());
    EXPECT_EQ(host.sounds.back(), "hilo.wav");
    EXPECT_EQ(b.introTick, 0);

    // The display colour flashes bright and dim; the flasher writes no prompt.
    Run(150);  // from 0 the first tick only counts
    Run(150);
    EXPECT_EQ(LitColour(), kBright);
    Run(150);
    EXPECT_EQ(LitColour(), kDim);
    Run(150);
    EXPECT_EQ(LitColour(), kBright);
    Run(1400);
    EXPECT_EQ(Text(), "      * HI/LO CASH *");
}

TEST_F(CashGamesTest, StopDispatchOrder) {
    OpenBoard(2.0f);
    FeatureForm& b = board();
    b.stopfeature->SetEnabled(true);

    // A running colour match comes first, without the select sound.
    CashShotsRun(2);
    Do([&] { b.bonusGame.StartColourMatch(); });
    Click(*b.stopfeature);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"hilo.wav"});
    EXPECT_FALSE(b.bonusGame.ColourMatchRunning());
    EXPECT_EQ(b.cashShotState, "start");

    // Then the cash shots, even while a bonus waits.
    b.stopfeature->SetEnabled(true);
    Do([&] { b.bonusGame.StartBonus(); });
    host.draws = {2};
    Click(*b.stopfeature);
    EXPECT_EQ(b.cashShotState, "stop");
    EXPECT_TRUE(b.bonusGame.ShowWaiting());

    // Then the bonus pick, before fast cash.
    Do([&] { b.cashGames.StartFastCash(); });
    host.draws = {1};
    Click(*b.stopfeature);
    EXPECT_FALSE(b.bonusGame.ShowWaiting());
    EXPECT_TRUE(b.T("fastcash").enabled());
    EXPECT_TRUE(b.intros.Running(BoardIntro::Step));

    // With no game waiting for it STOP only clicks.
    g().awardKind = "";
    b.stopfeature->SetEnabled(true);
    host.sounds.clear();
    const std::int16_t level = b.ladderLevel;
    Click(*b.stopfeature);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"select.wav"});
    EXPECT_TRUE(b.stopfeature->enabled());
    EXPECT_EQ(b.ladderLevel, level);
}

}  // namespace
}  // namespace bj::testing

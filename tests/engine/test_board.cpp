#include "game_fixture.h"

namespace bj::testing {
namespace {

class BoardTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        host.sounds.clear();
    }
    // Lines up a win and starts the entry as the win check does.
    void Win(float amount) { StartBoardEntry(amount); }
    void Tick100() { Run(100); }
    std::string BoardText() { return board().displayline->text(); }
};

TEST_F(BoardTest, EntryTicksTextsFlashAndChase) {
    main().reels.SetStop(1, 5);
    main().reels.SetStop(2, 8);
    main().reels.SetStop(3, 13);
    main().lamps.StopFlashing();  // the lamp flasher is a story of its own
    main().spinInAll = "true";    // armed by a nudge into a pair
    main().badHold = "true";
    g().nudges = 2;
    Win(2.0f);
    // First run of the program: the counter starts at 0, one tick more.
    Tick100();
    EXPECT_EQ(main().introStep, 1);
    EXPECT_FALSE(main().start->enabled());
    EXPECT_EQ(g().nudges, 0);
    EXPECT_EQ(main().spinInAll, "false");
    EXPECT_EQ(main().badHold, "false");
    EXPECT_TRUE(Shows(main().reel[1], "smb"));  // tick 0 does not flash
    Tick100();                                  // tick 1: all dark, pair A
    EXPECT_TRUE(Shows(main().reel[1], "smb_alldark"));
    EXPECT_TRUE(Shows(main().start, "startpiclight"));
    EXPECT_TRUE(Shows(main().cancelbutton, "cancelpiclight"));
    EXPECT_TRUE(Shows(main().stopper, "stoppicdark"));
    Tick100();  // tick 2: win line lit, pair B, the win announced
    EXPECT_TRUE(Shows(main().reel[2], "bmb_dark"));
    EXPECT_EQ(Display(), "    YOU HAVE WON 2.00");
    EXPECT_EQ(host.sounds, std::vector<std::string>{"jackpot.wav"});
    EXPECT_TRUE(Shows(main().hold[1], "holdpiclight"));
    EXPECT_TRUE(Shows(main().stopper, "stoppiclight"));
    EXPECT_TRUE(Shows(main().start, "startpicdark"));
    Tick100();  // tick 3: pair C
    EXPECT_TRUE(Shows(main().hold[2], "holdpiclight"));
    EXPECT_TRUE(Shows(main().hold[3], "holdpiclight"));
    EXPECT_TRUE(Shows(main().hold[1], "holdpicdark"));
    // The chase from tick 29: C B A B C B.
    std::string pairs;
    for (int tick = 4; tick <= 46; ++tick) {
        Tick100();
        if (tick == 15) {
            EXPECT_EQ(Display(), "   STARTING BRAMBLEJACK");
        }
        if (tick >= 29)
            pairs += Shows(main().start, "startpiclight")    ? 'A'
                     : Shows(main().hold[1], "holdpiclight") ? 'B'
                                                             : 'C';
    }
    EXPECT_EQ(pairs, "CBABCBCBABCBCBABCB");
    EXPECT_TRUE(Shows(main().reel[3], "bmp_dark"));  // flashing ended lit at tick 40
    Run(300);                                        // ticks 47 to 49
    EXPECT_FALSE(board().loaded());
    EXPECT_TRUE(Shows(main().stopper, "stoppiclight"));
    Tick100();  // tick 50: the board
    EXPECT_TRUE(board().loaded());
    EXPECT_TRUE(board().shown());
    EXPECT_FALSE(main().entry.Running());
    EXPECT_FALSE(main().enabled());
    EXPECT_EQ(main().introStep, 1);
    EXPECT_EQ(Display(), " 0.00               10.00");
    EXPECT_TRUE(Shows(main().stopper, "stoppiclight"));
}

TEST_F(BoardTest, JackpotAndThreeInARowTexts) {
    main().introStep = 1;
    Win(25.0f);
    Run(200);
    EXPECT_EQ(Display(), "       J A C K P O T");
    Run(1300);
    EXPECT_EQ(Display(), "      R E P E A T E R");
    main().entry.End();

    main().introStep = 1;
    Win(0);
    Run(200);
    EXPECT_EQ(Display(), "    * THREE IN A ROW *");
    Run(4800);
    EXPECT_TRUE(board().loaded());
    EXPECT_FLOAT_EQ(g().winAmount, 1.0f);  // the board starts from the first rung
}

TEST_F(BoardTest, ACounterLeftOutOfRangeStartsAgain) {
    main().introStep = -7;
    Win(1.0f);
    Run(5100);
    EXPECT_TRUE(board().loaded());
}

TEST_F(BoardTest, LoadLightsTheEntryRungAndColoursTheShots) {
    struct Case {
        float win;
        const char* lamp;
        int level;
    };
    const Case cases[] = {{1.00f, "m1", 1},   {1.60f, "m160", 2}, {2.00f, "m2", 3},
                          {2.40f, "m240", 4}, {3.00f, "m3", 5},   {4.00f, "m4", 6},
                          {5.00f, "m5", 7},   {7.00f, "m7", 8},   {10.0f, "m10", 9},
                          {15.0f, "m15", 10}};
    for (const Case& c : cases) {
        g().winAmount = c.win;
        game->runtime().Dispatch([&] { board().Load(); });
        EXPECT_EQ(board().ladderLevel, c.level) << c.win;
        int lit = 0;
        for (int r = 1; r <= 11; ++r) lit += board().money[r]->Shows(MoneyLadder::Lit(r));
        EXPECT_EQ(lit, 1);
        EXPECT_TRUE(board().C(c.lamp).Shows(Img(std::string(c.lamp) + "l")));
        for (int k = 1; k <= 12; ++k) {
            const Colour expected = k > c.level || k > 10 ? kWindowColour
                                    : k % 3 == 1          ? FeatureForm::kRed
                                    : k % 3 == 2          ? FeatureForm::kBlue
                                                          : FeatureForm::kGreen;
            EXPECT_EQ(board().shot[k]->backColour(), expected) << c.win << " box " << k;
        }
        EXPECT_EQ(board().caption(), "Bramblejack v1.11 - Feature Board");
        EXPECT_EQ(board().background(), Img("back"));
        EXPECT_EQ(board().colourName, "BLUE");
        EXPECT_EQ(board().dice2Value, 5);
        EXPECT_TRUE(board().collect->enabled());
        EXPECT_TRUE(board().lo[1]->enabled());
        EXPECT_FALSE(board().shotbox->enabled());
        EXPECT_TRUE(Shows(board().shotbox, "shotslight"));
        EXPECT_EQ(host.sounds.back(), "hilo.wav");
        game->runtime().Dispatch([&] { board().Unload(); });
        EXPECT_TRUE(main().enabled());
    }
    // A win that is no rung lights nothing and keeps the last level.
    g().winAmount = 1.2f;
    game->runtime().Dispatch([&] { board().Load(); });
    EXPECT_EQ(board().ladderLevel, 10);
}

TEST_F(BoardTest, FlasherPhasesIntervalsAndPrompts) {
    g().winAmount = 1.0f;
    game->runtime().Dispatch([&] { board().Load(); });
    board().Show();
    EXPECT_EQ(board().T("hitimer").interval(), 50);
    Run(50);  // phase 0: nothing but the count
    EXPECT_EQ(BoardText(), " ");
    Run(50);  // phase 1
    EXPECT_EQ(BoardText(), "      USE A BLUE SHOT");
    EXPECT_EQ(board().T("hitimer").interval(), 200);
    EXPECT_TRUE(Shows(board().collect, "fcollectlight"));
    EXPECT_TRUE(Shows(board().hi[1], "hipiclight"));
    EXPECT_TRUE(Shows(board().lo[1], "lopicdark"));
    EXPECT_TRUE(Shows(board().shoot, "shootlight"));
    EXPECT_FALSE(Shows(board().redbutton, "redlight"));  // disabled: stays dark
    Run(200);                                            // phase 2: the dark half, LO lit
    EXPECT_TRUE(Shows(board().collect, "fcollectdark"));
    EXPECT_TRUE(Shows(board().lo[2], "lopiclight"));
    Run(400);  // phases 3, 4
    Run(200);  // phase 5
    EXPECT_EQ(BoardText(), "      OR HI/LO GAMBLE");
    EXPECT_EQ(board().T("hitimer").interval(), 100);
    EXPECT_EQ(board().flasher.flashPhase(), 6);
    Run(500);  // phases 6 to 10
    EXPECT_EQ(board().flasher.flashPhase(), 1);

    // With hi/lo cash the flasher blinks but writes no prompt.
    g().awardKind = "hilocash";
    board().displayline->SetText("x");
    Run(1400);
    EXPECT_EQ(BoardText(), "x");
}

TEST_F(BoardTest, EnableAndDisableBoardButtons) {
    g().winAmount = 1.0f;
    game->runtime().Dispatch([&] { board().Load(); });
    FeatureForm& b = board();
    b.flasher.DisableBoardButtons();
    EXPECT_FALSE(b.hi[1]->enabled());
    EXPECT_FALSE(b.shoot->enabled());
    EXPECT_TRUE(Shows(b.collect, "fcollectdark"));
    b.dice1Value = 12;
    b.dice2Value = 1;
    b.redTrailPos = 7;  // a cash-shot position
    b.greenTrailPos = 6;
    b.blueTrailPos = 0;
    b.ladderLevel = 0;
    b.cashShots = 2;
    b.shoot->SetEnabled(true);
    b.flasher.EnableBoardButtons();
    EXPECT_FALSE(b.hi[1]->enabled());
    EXPECT_TRUE(b.lo[1]->enabled());
    EXPECT_TRUE(b.hi[2]->enabled());
    EXPECT_FALSE(b.lo[2]->enabled());
    EXPECT_FALSE(b.redbutton->enabled());
    EXPECT_TRUE(b.greenbutton->enabled());
    EXPECT_FALSE(b.bluebutton->enabled());
    EXPECT_FALSE(b.shoot->enabled());
    EXPECT_TRUE(b.shotbox->enabled());
    EXPECT_TRUE(b.collect->enabled());
}

TEST_F(BoardTest, CollectAWholePoundWin) {
    main().introStep = 1;
    Win(2.0f);
    Run(5000);
    ASSERT_TRUE(board().loaded());
    board().redbutton->SetEnabled(true);
    host.sounds.clear();
    Click(*board().collect);
    EXPECT_EQ(host.sounds, std::vector<std::string>{"select.wav"});
    EXPECT_FALSE(board().flasher.Running());
    EXPECT_FALSE(board().collect->enabled());
    EXPECT_FALSE(board().redbutton->enabled());
    // First exit of the run: the counter is 0, one blank tick more.
    Run(50);
    for (int step = 1; step <= 14; ++step) {
        Run(50);
        EXPECT_EQ(BoardText(), step % 2 ? "" : "     YOU HAVE WON 2.00") << step;
    }
    Run(50);
    EXPECT_FALSE(board().loaded());
    EXPECT_TRUE(main().enabled());
    EXPECT_TRUE(main().payout.PayingWin());
    EXPECT_TRUE(Shows(main().reel[1], strip::PictureName(g().reelPos1).c_str()));
    EXPECT_EQ(board().exit.exitTick(), 1);
    Run(3000);  // the first pay-out of the run: 1 + 9 + 10 + 10 ticks
    EXPECT_FALSE(main().payout.PayingWin());
    EXPECT_FLOAT_EQ(g().bank, 2.0f);
    EXPECT_TRUE(main().start->enabled());
}

TEST_F(BoardTest, PenceRoundUpShow) {
    main().introStep = 1;
    Win(1.6f);
    Run(5000);
    Click(*board().collect);
    Run(50);
    EXPECT_FALSE(board().T("exittimer").enabled());
    EXPECT_TRUE(board().T("bonus_win").enabled());
    EXPECT_NEAR(board().exit.roundUpBonus(), 0.4f, 1e-6);
    std::vector<std::string> texts;
    host.sounds.clear();
    for (int i = 0; i < 17; ++i) {
        Run(150);
        if (texts.empty() || texts.back() != BoardText()) texts.push_back(BoardText());
    }
    // The board's first bonus show of the run starts from step 0, which shows
    // nothing new.
    EXPECT_EQ(texts, (std::vector<std::string>{" ", "    YOU HAVE WON 1.60", "      * BONUS WIN *",
                                               "         * 0.40 *", "    1.60 + 0.40 IS 2.00"}));
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"bonuswin.wav", "win.wav", "win.wav"}));
    EXPECT_TRUE(board().T("exittimer").enabled());
    EXPECT_EQ(Fixed(g().winAmount), "2.00");
    EXPECT_FLOAT_EQ(board().exit.roundUpBonus(), 0);
    Run(50 * 15);
    EXPECT_FALSE(board().loaded());
    Run(3000);
    EXPECT_NEAR(g().bank, 2.0f, 1e-5);
}

TEST_F(BoardTest, RoundUpAlwaysEnds) {
    // Odd pence go up to the next pound at once; nothing or less is a loser.
    for (float win : {1.23f, 0.05f, -0.2f, 0.0f}) {
        main().introStep = 1;
        g().winAmount = win;
        game->runtime().Dispatch([&] { board().Load(); });
        g().winAmount = win;  // as a game of the board might leave it
        board().exit.Begin();
        for (int i = 0; i < 200 && board().loaded(); ++i) Run(50);
        EXPECT_FALSE(board().loaded()) << win;
        const bool paid = win > 0;
        EXPECT_EQ(main().payout.PayingWin(), paid) << win;
        if (paid) {
            EXPECT_EQ(Fixed(g().winAmount), win > 1 ? "2.00" : "1.00");
        }
        Run(5000);
    }
}

TEST_F(BoardTest, LoserFlashGivesStartBack) {
    g().winAmount = 1.0f;
    game->runtime().Dispatch([&] { board().Load(); });
    g().winAmount = 0;
    main().start->SetEnabled(false);
    board().exit.Begin();
    Run(150);  // the first exit of the run: a blank tick more
    EXPECT_EQ(BoardText(), "      * L O S E R *");
    Run(50 * 13);
    EXPECT_FALSE(board().loaded());
    EXPECT_TRUE(main().start->enabled());
    EXPECT_FALSE(main().payout.PayingWin());
}

TEST_F(BoardTest, JackpotRepeaterShowAndPayOut) {
    main().introStep = 1;
    Win(25.0f);
    Run(5000);
    FeatureForm& b = board();
    ASSERT_TRUE(b.loaded());
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    EXPECT_FALSE(b.flasher.Running());
    EXPECT_TRUE(Shows(b.money[11], "m25l"));
    EXPECT_EQ(g().awardKind, "jackpot");
    EXPECT_FALSE(b.collect->enabled());
    EXPECT_EQ(host.CountSound("jackpot.wav"), 2);  // the entry's and the repeater's
    EXPECT_EQ(host.sounds.back(), "hilo.wav");
    // First jackpot of the run: phase 0, no pattern on the first tick; A on the
    // second, B on the fourth. The text counter starts at 0 too.
    Run(100);  // text counter 0: the repeater's own first text stays
    EXPECT_EQ(b.displayline->text(), "   * JACKPOT REPEATER *");
    Run(100);  // counter 1, pattern A
    EXPECT_EQ(b.track[1]->backColour(), FeatureForm::kRed);
    EXPECT_EQ(b.shot[2]->backColour(), FeatureForm::kRed);
    EXPECT_TRUE(Shows(b.red[5], "r5light"));
    EXPECT_TRUE(Shows(b.money[3], "m2l"));
    EXPECT_TRUE(Shows(b.bonus[6], "b6l"));
    EXPECT_TRUE(Shows(b.shoot, "shootdark"));
    EXPECT_EQ(b.displayline->text(), "   * JACKPOT REPEATER *");
    Run(200);  // counter 3, pattern B
    EXPECT_EQ(b.track[1]->backColour(), kWindowColour);
    EXPECT_TRUE(Shows(b.green[13], "g13dark"));
    EXPECT_TRUE(Shows(b.collect, "fcollectlight"));
    EXPECT_EQ(b.displayline->text(), "     * JACKPOT REPEATER *");
    // Text counter: 3 leading spaces at 1, 15, 29 … 71, none at 12, 26 …
    std::map<int, std::string> texts;
    for (int counter = 4; counter <= 109; ++counter) {
        Run(100);
        texts[counter] = b.displayline->text();
        if (counter >= 72) {
            EXPECT_EQ(b.displayline->litColour(), counter % 2 ? 0xFFFF00u : 0x808000u) << counter;
        }
    }
    EXPECT_EQ(texts[12], "* JACKPOT REPEATER *");
    EXPECT_EQ(texts[15], "   * JACKPOT REPEATER *");
    EXPECT_EQ(texts[71], "   * JACKPOT REPEATER *");
    EXPECT_EQ(texts[68], "* JACKPOT REPEATER *");
    EXPECT_TRUE(b.loaded());
    Run(100);  // tick 110
    EXPECT_FALSE(b.loaded());
    EXPECT_TRUE(main().payout.PayingWin());
    Run(14500);
    EXPECT_NEAR(g().bank, 25.0f, 1e-4);
    // The jackpot pay-out hands over to the repeat chance, not to START.
    EXPECT_FALSE(main().start->enabled());
    EXPECT_TRUE(main().T("start_repeatchance").enabled());
}

TEST_F(BoardTest, MoneyLadderRoutines) {
    g().winAmount = 1.0f;
    game->runtime().Dispatch([&] { board().Load(); });
    FeatureForm& b = board();
    b.pickedRung = 0;
    b.ladder.DisableMoneyRung();
    for (int r = 1; r <= 11; ++r) EXPECT_TRUE(b.money[r]->enabled());
    b.pickedRung = 4;
    b.ladder.DisableMoneyRung();
    EXPECT_FALSE(b.money[4]->enabled());
    b.ladder.LightMoneyLadder();
    EXPECT_TRUE(Shows(b.money[4], "m240l"));

    g().winAmount = 25.0f;
    b.ladder.DimMoneyLadder();
    b.ladder.LightLadderForWin();
    EXPECT_EQ(b.ladderLevel, 11);
    b.ladderLevel = 3;
    b.ladder.ShowLoadedAmount();
    EXPECT_EQ(b.ladderLevel, 3);
    g().winAmount = 0;
    b.ladder.LightLadderForWin();
    EXPECT_EQ(b.ladderLevel, 3);

    // The top rung is the jackpot, without the exit; below the ladder the
    // exit pays what the win is.
    b.ladderLevel = 11;
    b.ladder.PayLadderValue();
    EXPECT_FALSE(b.T("exittimer").enabled());
    EXPECT_TRUE(b.T("jackpottimer").enabled());
    b.ladderLevel = 0;
    g().winAmount = 0.4f;
    b.ladder.PayLadderValue();
    EXPECT_FLOAT_EQ(g().winAmount, 0.4f);
    EXPECT_TRUE(b.T("exittimer").enabled());
    b.ladderLevel = 2;
    b.ladder.PayLadderValue();
    EXPECT_EQ(g().winAmount, 1.60f);
}

}  // namespace
}  // namespace bj::testing

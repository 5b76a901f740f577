/*
 * Tests start-up, the New game menu and exit through the shared GameTest fixture. A game.dat
 * written before Start seeds the stored totals and settings. Run advances the host clock in
 * milliseconds, and Dispatch runs a window event on the game's runtime. The host records sounds,
 * message boxes, queued answers, quits and blocking waits, and each test checks them afterwards.
 * With Start(false) the logo window is still up when the test begins.
 */
#include "game_fixture.h"
#include "state/data_files.h"

namespace bj::testing {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, LogoThenMachineWindowWithANewGame) {
    WriteFile("game.dat",
              "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n8\r\n15\r\n2\r\n\"off\"\r\n"
              "\r\n\"6\"\r\n");
    Start(false);
    // The logo window shows while the machine window has loaded behind it.
    EXPECT_TRUE(game->kestrel().shown());
    EXPECT_TRUE(main().loaded());
    EXPECT_FALSE(main().shown());
    EXPECT_FLOAT_EQ(g().version, 1.11f);
    EXPECT_EQ(main().caption(), "Bramblejack v1.11");
    // The start-up sound plays although the stored setting is off.
    EXPECT_EQ(host.sounds, std::vector<std::string>{"sparkle.wav"});

    // After 34 ticks of 50 ms the logo is still loaded, and one more tick closes it. The logo
    // therefore ends after more than 1700 ms and no more than 1750 ms.
    Run(34 * 50);
    EXPECT_TRUE(game->kestrel().loaded());
    Run(50);
    EXPECT_FALSE(game->kestrel().loaded());
    EXPECT_TRUE(main().shown());

    EXPECT_EQ(Display(), " 0.00               10.00");
    EXPECT_FLOAT_EQ(g().credits, 10);
    EXPECT_TRUE(main().start->enabled());
    EXPECT_EQ(g().reelSymbol1, "gbar");
    EXPECT_EQ(g().reelSymbol2, "melon");
    EXPECT_EQ(g().reelSymbol3, "grape");
    EXPECT_TRUE(Shows(main().reel[1], "pbs"));
    EXPECT_TRUE(Shows(main().reel[3], "pgi"));
    EXPECT_TRUE(Shows(main().Picture1, "nudge0"));
    EXPECT_TRUE(Shows(main().nudgenow, "nudgenowpicdark"));
    EXPECT_TRUE(main().Item("soundoff").checked);
    EXPECT_FALSE(main().Item("soundon").checked);
    EXPECT_TRUE(main().Item("sreelspin").checked);
    EXPECT_TRUE(main().Item("greendisp").checked);
    EXPECT_EQ(main().displayline->litColour(), Rgb(128, 255, 128));
    EXPECT_EQ(main().spinInAll, "false");
    EXPECT_EQ(main().nudgeLampStep, 1);
}

TEST_F(StartUp, ClosingTheLogoEarlyStartsTheGameAsItsEndWould) {
    Start(false);
    Run(10 * 50);
    // The close goes through the runtime, as a window event would, so the logo's own close
    // handling starts the game.
    game->runtime().Dispatch([&] { game->kestrel().RequestClose(); });
    EXPECT_FALSE(game->kestrel().loaded());
    EXPECT_TRUE(main().shown());
    EXPECT_EQ(Display(), " 0.00               10.00");
    EXPECT_TRUE(main().start->enabled());
    // Nothing of the logo is left to run: its timer went with it.
    Run(60 * 50);
    EXPECT_FALSE(game->kestrel().loaded());
    EXPECT_TRUE(main().shown());
}

TEST_F(StartUp, OutOfRangeStoredValuesAreUsedAsTheyStand) {
    WriteFile("game.dat",
              "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n8\r\n15\r\n9\r\n\"on\"\r\n"
              "\r\n\"7\"\r\n");
    Start();
    // Stop 0 leaves reel 1 with no symbol and no image. Speed 9 and colour "7" check no menu item,
    // so stored values are not clamped.
    EXPECT_EQ(g().reelSymbol1, "");  // stop 0: reel 1 undrawn
    EXPECT_EQ(main().reel[1]->image(), kNoImage);
    EXPECT_FALSE(main().Item("freelspin").checked || main().Item("sreelspin").checked ||
                 main().Item("rreelspin").checked);
    for (const char* item :
         {"reddisp", "purpledisp", "pinkdisp", "bluedisp", "yellowdisp", "greendisp"})
        EXPECT_FALSE(main().Item(item).checked);
}

TEST_F(StartUp, PayoutPercentageComputedFromTheStoredTotals) {
    WriteFile("game.dat", "130\r\n120\r\n");
    Start();
    // The first line is money in and the second money out, so 120 / 130 × 100 = 92.3076…, shown as
    // 92.30769.
    EXPECT_EQ(PlainDecimal(g().payoutPercent), "92.30769");
}

TEST_F(StartUp, ComingBackToTheMachineWindowRedrawsTheReelsLit) {
    Start();
    // Reel 2 is drawn dark, then activating the window must repaint it with the plain picture at
    // reelPos2.
    main().reels.DrawReel2AllDark();
    game->runtime().Dispatch([&] { main().Activate(); });
    EXPECT_TRUE(main().reel[2]->Shows(strip::PictureAt(g().reelPos2, strip::Look::Plain)));
}

using NewGameMenu = GameTest;

TEST_F(NewGameMenu, AsksUnlessBothMetersAreEmpty) {
    Start();
    g().credits = 0;
    g().bank = 0;
    // With both meters empty no question is asked, and credits go straight back to 10.
    Menu("newgame");
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_FLOAT_EQ(g().credits, 10);

    g().credits = 0;
    g().bank = 0.2f;
    // Answering No leaves the bank as it was. The Yes that follows clears the bank and restores 10
    // credits.
    host.answers = {MsgResult::No};
    Menu("newgame");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Are you sure?");
    EXPECT_EQ(host.boxes[0].title, "Begin New Game");
    EXPECT_EQ(host.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.boxes[0].icon, MsgIcon::Question);
    EXPECT_FLOAT_EQ(g().bank, 0.2f);

    host.answers = {MsgResult::Yes};
    Menu("newgame");
    EXPECT_FLOAT_EQ(g().bank, 0);
    EXPECT_FLOAT_EQ(g().credits, 10);
    EXPECT_EQ(Display(), " 0.00               10.00");

    // A float leftover below a penny counts as empty: no question.
    g().credits = 0;
    // A bank of 1e-7 rounds to 0 pence, so the box count stays at the 2 boxes shown earlier.
    g().bank = 1e-7f;
    Menu("newgame");
    EXPECT_EQ(host.boxes.size(), 2u);
}

TEST_F(NewGameMenu, LeavesAccountingAndRunningTimersAlone) {
    Start();
    g().moneyIn = 150;
    // The pay-out of 2 started here must still be paying after the new game, and money in must
    // stay at 150.
    StartPayOut(2);
    host.answers = {MsgResult::Yes};
    Menu("newgame");
    EXPECT_FLOAT_EQ(g().moneyIn, 150);
    EXPECT_FLOAT_EQ(g().winAmount, 0);
    EXPECT_TRUE(main().payout.PayingWin());
}

using Exit = GameTest;

TEST_F(Exit, WritesBothFilesAndEnds) {
    Start();
    g().bank = 0.95f;
    g().moneyIn = 101.25f;
    game->runtime().Dispatch([&] { main().RequestClose(); });
    // The close request itself is cancelled. The exit path then sets exiting, quits the host once
    // and writes both files.
    EXPECT_TRUE(main().loaded());  // the close is cancelled; the exit decides
    EXPECT_EQ(g().exiting, 1);
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadFile("game.dat"), data_files::GameText(g()));
    // Money in is the first line and is written as 101.25, with no padding.
    EXPECT_EQ(ReadFile("game.dat").substr(0, 8), "101.25\r\n");
    EXPECT_EQ(ReadFile("hscore.dat"), data_files::ScoreText(g()));
}

TEST_F(Exit, QualifyingBankClearsTheMetersAndDarkensTheButtons) {
    Start();
    struct Case {
        float bank;
        const char* tenth;
        bool qualifies;
    };
    // From these cases, a bank qualifies when its whole pence reach 1.00 and lie above the tenth
    // high score. For example, 5.2 beats "5" but 5.0 does not, and 1 − 1e-7 rounds up to 100
    // pence.
    for (Case c : {Case{1.00f, "0", true}, Case{0.95f, "0", false}, Case{5.0f, "5", false},
                   Case{5.2f, "5", true}, Case{1.0f - 1e-7f, "0", true}}) {
        g().bank = c.bank;
        g().credits = 3;
        g().hiScore[9] = c.tenth;
        main().start->SetEnabled(true);
        Menu("exitgame");
        EXPECT_EQ(g().bank == 0 && g().credits == 0, c.qualifies) << c.bank;
        if (c.qualifies) {
            EXPECT_FLOAT_EQ(g().newScore, static_cast<float>(WholePence(c.bank)));
            EXPECT_EQ(Display(), " 0.00                0.00");
            EXPECT_FALSE(main().start->enabled());
            EXPECT_TRUE(Shows(main().start, "startpicdark"));
            EXPECT_TRUE(Shows(main().hold[2], "holdpicdark"));
            EXPECT_TRUE(Shows(main().cancelbutton, "cancelpicdark"));
        }
    }
}

TEST_F(Exit, AFailedSaveIsToldAndTheExitGoesOn) {
    Start();
    // A non-empty directory at game.dat's path makes writing that file fail.
    std::filesystem::create_directory(host.folder() / "game.dat");
    std::filesystem::create_directory(host.folder() / "game.dat" / "x");
    Menu("exitgame");
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_NE(host.boxes[0].text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(host.quits, 1);
    // The high scores are saved all the same.
    EXPECT_EQ(ReadFile("hscore.dat"), data_files::ScoreText(g()));
}

TEST_F(Exit, PauseEndsAtTheNextWholeSecondEvenAcrossMidnight) {
    // The clock starts 0.3 s before 86400 s, which is midnight, so the first pause blocks for
    // about 300 ms.
    host.clock_base = 86399.7;
    Start(false);
    game->runtime().Dispatch([&] { main().Pause(); });
    ASSERT_EQ(host.blocks.size(), 1u);
    EXPECT_NEAR(host.blocks[0], 300, 1);
    // The clock has passed midnight and stands on a whole second.
    EXPECT_LT(host.SecondsSinceMidnight(), 0.01);
    // Called on a whole second, it waits the whole next second, never longer.
    game->runtime().Dispatch([&] { main().Pause(); });
    // A pause called exactly on a whole second blocks for between 990 and 1000 ms.
    EXPECT_LE(host.blocks[1], 1000);
    EXPECT_GE(host.blocks[1], 990);
}

}  // namespace
}  // namespace bj::testing

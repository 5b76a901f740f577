/*
 * Tests the side windows through a GameTest fixture whose host fake records sounds, quits, topmost
 * requests, started programs, message boxes, registry reads and files. The exit path is traced end
 * to end: a qualifying bank on "exitgame" opens the name entry, Enter or its OK picture pads the
 * name and sorts it into the score table, and the table's exit picture writes hscore.dat and
 * quits. Other tests fix the table's numeric sort, its flash and blink timing, the statistics
 * texts and refresh, arrow heights in the reel guide, and how the system information tool is found
 * in the registry.
 */
#include "game_fixture.h"
#include "side_windows/about_box.h"
#include "side_windows/high_scores.h"
#include "side_windows/keep_on_top.h"
#include "side_windows/name_entry.h"
#include "side_windows/reel_guide.h"
#include "side_windows/statistics.h"
#include "side_windows/win_chart.h"
#include "state/data_files.h"

namespace bj::testing {
namespace {

// A row of the table: its prefix, the name filled to 15 and the amount.
std::string RowText(int row, std::string name, const std::string& amount) {
    // Short names are padded to 15 columns with spaces; longer names are left whole, so the amount
    // is pushed right.
    if (name.size() < 15) name.resize(15, ' ');
    // Rows 1 to 9 get their number, a dot and two spaces; row 10 gets "10. ", so both prefixes are
    // four characters wide. For example, row 2 with "Ann" and "7.00" gives "2.  ", then Ann and 12
    // spaces, then 7.00.
    return (row < 10 ? std::to_string(row) + ".  " : std::string("10. ")) + name + amount;
}

// Gives access to each side window the game owns, plus helpers that send key presses and close
// requests through the runtime's Dispatch.
class SideWindows : public GameTest {
protected:
    EnternameForm& entry() { return game->entername(); }
    HighscoreForm& table() { return game->highscore(); }
    StatisticsForm& stats() { return game->statistics(); }
    ReelguideForm& guide() { return game->reelguide(); }
    AboutForm& about() { return game->about(); }

    void Key(Form& form, int code) {
        game->runtime().Dispatch([&] { form.KeyDown(code); });
    }
    void Close(Form& form) {
        game->runtime().Dispatch([&] { form.RequestClose(); });
    }
    // True if any recorded topmost request switched this form on, even if a later request switched
    // it off again.
    bool KeptOnTop(Form& form) {
        for (const auto& [f, on] : host.on_top)
            if (f == &form && on) return true;
        return false;
    }
    // Leaves the game with a bank that beats an empty table.
    void QualifyingExit(float bank) {
        g().bank = bank;
        Menu("exitgame");
    }
    // All ten amounts are set as given, and the rows are named Player 1 to Player 10, padded to
    // 15. The name in row 10 then marks the entry the table sorts in when it is opened.
    void SetTable(std::array<const char*, 10> scores) {
        for (std::size_t i = 0; i < 10; ++i) {
            g().hiScore[i] = scores[i];
            g().hiName[i] = "Player " + std::to_string(i + 1);
            g().hiName[i].resize(15, ' ');
        }
    }
};

// ---------------------------------------------------------------- exit path

TEST_F(SideWindows, QualifyingExitEntersTheNameThenTheTableSavesAndEnds) {
    Start();
    // The bank of 12.4 opens the name entry instead of quitting. The clap sound plays once, and
    // the entry asks to be kept on top.
    QualifyingExit(12.4f);
    EXPECT_EQ(host.quits, 0);
    ASSERT_TRUE(entry().shown());
    EXPECT_EQ(entry().caption(), "Enter Your Name");
    EXPECT_TRUE(KeptOnTop(entry()));
    EXPECT_EQ(host.CountSound("clap.wav"), 1);
    EXPECT_EQ(entry().background(), Img("back"));
    EXPECT_EQ(entry().Label3->text(),
              "You Won \xC2\xA3"
              "12.40");
    EXPECT_EQ(entry().focusName(), "text1");
    EXPECT_EQ(entry().text1->text(), " ");
    EXPECT_TRUE(main().shown());  // behind it, buttons off

    // Typed after the box's own space; the name holds a double quote.
    entry().text1->SetText(" Bob \"Ace\"");
    Key(entry(), 'X');  // other keys are left to the box
    EXPECT_TRUE(entry().loaded());
    // Key code 13 (Enter) submits the name. The entry unloads, and newScore is cleared to 0 once
    // the score is sorted in.
    Key(entry(), 13);
    EXPECT_FALSE(entry().loaded());
    EXPECT_FLOAT_EQ(g().newScore, 0);

    // The table, in exit mode, with the new entry sorted to the top.
    ASSERT_TRUE(table().shown());
    EXPECT_FALSE(main().shown());
    EXPECT_TRUE(table().Picture1->visible());
    EXPECT_FALSE(table().Picture2->visible());
    EXPECT_FALSE(table().Picture3->visible());
    // The amount is stored as the text 12.4, while the row shows it with two decimals. The name
    // keeps its double quote and is padded to 15 characters.
    EXPECT_EQ(g().hiScore[0], "12.4");
    EXPECT_EQ(g().hiName[0], " Bob \"Ace\"     ");
    EXPECT_EQ(table().row[1]->text(), RowText(1, " Bob \"Ace\"", "12.40"));
    EXPECT_EQ(table().row[10]->text(), RowText(10, "", "0.00"));
    // flashRow counts from 1, so row 1 here is the new entry's row.
    EXPECT_EQ(table().flashRow, 1);

    // Picture1 is the exit picture, visible only in exit mode. Clicking it quits once and writes
    // hscore.dat exactly as ScoreText renders it. ParseScores reads that file back with a result
    // of 0 and the same quoted name.
    Click(*table().Picture1);
    EXPECT_EQ(host.quits, 1);
    const std::string saved = ReadFile("hscore.dat");
    EXPECT_EQ(saved, data_files::ScoreText(g()));
    General reread;
    EXPECT_EQ(data_files::ParseScores(saved, reread), 0);
    EXPECT_EQ(reread.hiName[0], " Bob \"Ace\"     ");
    EXPECT_EQ(reread.hiScore[0], "12.4");
}

TEST_F(SideWindows, OkButtonBlinksAfterTwoQuietTicksAndSubmitsToo) {
    Start();
    QualifyingExit(5);
    std::string seen;
    // At each 200 ms tick the OK picture is recorded as blank, dark or lit. It starts with no
    // picture, then alternates dark and lit.
    for (int tick = 1; tick <= 5; ++tick) {
        Run(200);
        const Control* b = entry().image1;
        seen += b->image() == kNoImage ? '-' : Shows(b, "scoredark") ? 'd' : 'L';
    }
    EXPECT_EQ(seen, "-dLdL");
    // An empty name submitted with the OK picture is stored as 15 spaces, and the bank of 5 is
    // stored as the text 5.
    entry().text1->SetText("");
    Click(*entry().image1);
    EXPECT_EQ(g().hiName[0], std::string(15, ' '));
    EXPECT_EQ(g().hiScore[0], "5");
    EXPECT_TRUE(table().shown());
}

TEST_F(SideWindows, NamesArePaddedToFifteenCharactersAndNeverCut) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Each case pairs typed text with its stored form. The stored form is at least 15 characters
    // and is never shorter than what was typed.
    for (Case c : {Case{" Bob", " Bob           "}, Case{"", "               "},
                   Case{"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
                   Case{"Exactly15chars!", "Exactly15chars!"},
                   // One line of the score file: line breaks become spaces.
                   Case{"Bo\r\nb", "Bo  b          "},
                   // Characters, not bytes: Zoë takes 12 spaces.
                   Case{"Zo\xC3\xAB", "Zo\xC3\xAB            "}})
        EXPECT_EQ(EnternameForm::PaddedName(c.typed), c.stored) << c.typed;
}

TEST_F(SideWindows, ClosingTheNameEntryEntersNothingAndEndsTheExit) {
    Start();
    QualifyingExit(9);
    const std::string before = ReadFile("hscore.dat");
    entry().text1->SetText("Nobody");
    // Closing the entry window gives up the score. Row 10 stays at 0 with a blank name, no table
    // opens, the game quits once, and hscore.dat is left as it was.
    Close(entry());
    EXPECT_FALSE(entry().loaded());
    EXPECT_FALSE(table().loaded());
    EXPECT_EQ(g().hiScore[9], "0");
    EXPECT_EQ(g().hiName[9], std::string(15, ' '));
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadFile("hscore.dat"), before);
}

TEST_F(SideWindows, ClosingTheMachineAgainDuringTheEntryEndsWithoutIt) {
    Start();
    QualifyingExit(9);
    // game.dat is removed first, so its return proves that closing the main window during the
    // entry still saved the game while skipping the table.
    std::filesystem::remove(host.folder() / "game.dat");
    Close(main());
    EXPECT_EQ(host.quits, 1);
    EXPECT_FALSE(table().loaded());
    EXPECT_FALSE(ReadFile("game.dat").empty());  // written again
}

TEST_F(SideWindows, ATableOpenedDuringTheEntryStillSortsTheNewScoreIn) {
    Start();
    QualifyingExit(7);
    Menu("Hscores");  // the menu still works behind the entry
    ASSERT_TRUE(table().shown());
    entry().text1->SetText("Ann");
    // The table opened from the menu is already showing, yet Enter still sorts the new score into
    // row 1 and sets that row flashing.
    Key(entry(), 13);
    EXPECT_EQ(g().hiScore[0], "7");
    EXPECT_EQ(table().row[1]->text(), RowText(1, "Ann", "7.00"));
    EXPECT_EQ(table().flashRow, 1);
}

// ---------------------------------------------------------------- the table

TEST_F(SideWindows, NewEntryRisesPastSmallerAmountsOnly) {
    struct Case {
        std::array<const char*, 10> before;
        std::array<const char*, 10> after;
        int flash_row;
    };
    // In each case row 10 holds the mover, and opening the table from the menu sorts it upward.
    // flash_row is the row, counted from 1, where it lands.
    const Case cases[] = {
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "12.4"},
         {"12.4", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
         1},
        // 10 is more than 9.5 and 100 more than 25, compared as numbers.
        {{"100", "25", "9.5", "9", "8", "7", "6", "5", "4", "10"},
         {"100", "25", "10", "9.5", "9", "8", "7", "6", "5", "4"},
         3},
        {{"250", "100", "60", "50", "40", "30", "25", "20", "15", "1000"},
         {"1000", "250", "100", "60", "50", "40", "30", "25", "20", "15"},
         1},
        // A tie stays below.
        {{"9", "8", "7", "6", "5", "4", "3", "2", "1.5", "1.5"},
         {"9", "8", "7", "6", "5", "4", "3", "2", "1.5", "1.5"},
         10},
        // Passed entries are rewritten in plain decimal; the mover keeps its text.
        {{"30.00", "20.50", "0", "0", "0", "0", "0", "0", "0", "25.00"},
         {"30.00", "25.00", "20.5", "0", "0", "0", "0", "0", "0", "0"},
         2},
    };
    // Each case starts a fresh game and resets it afterwards, so no table state carries over to
    // the next case.
    for (const Case& c : cases) {
        Start();
        SetTable(c.before);
        const std::string mover = g().hiName[9];
        Menu("Hscores");
        for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(g().hiScore[i], c.after[i]) << i;
        EXPECT_EQ(table().flashRow, c.flash_row);
        // The mover's original name must be found at the flash row, which shows the name moved
        // with its amount.
        EXPECT_EQ(g().hiName[static_cast<std::size_t>(c.flash_row - 1)], mover);
        game.reset();
    }
}

TEST_F(SideWindows, MenuModeShowsRowsFlashesAndBlinksReturnsAndComesForward) {
    WriteFile("hscore.dat", "\"25\"\r\n\"oops\"\r\n");
    Start();
    g().hiName[0] = "A much longer name than fifteen";
    Menu("Hscores");
    EXPECT_EQ(table().caption(), "Bramblejack HighScores");
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(table().row[i]->rect().width, 423);
        EXPECT_EQ(table().row[i]->rect().height, 30);
    }
    EXPECT_TRUE(main().shown());
    EXPECT_FALSE(table().Picture1->visible());
    EXPECT_TRUE(table().Picture2->visible() && table().Picture3->visible());
    // A damaged amount counts as 0; a long name pushes its amount right.
    EXPECT_EQ(table().row[1]->text(), "1.  A much longer name than fifteen25.00");
    EXPECT_EQ(table().row[2]->text(), RowText(2, "", "0.00"));
    EXPECT_EQ(table().row[1]->litColour(), HighscoreForm::kTopRowColour);
    // In menu mode no new score is sorted in, but row 10 still flashes.
    EXPECT_EQ(table().flashRow, 10);

    // The row changes colour from the second tick on; the buttons get their
    // first pictures at 400 ms, Return and Exit together, Reset opposite.
    const Colour start = table().row[10]->litColour();
    std::vector<Colour> colours;
    for (int i = 0; i < 4; ++i) {
        Run(100);
        colours.push_back(table().row[10]->litColour());
        if (i == 1) {
            EXPECT_EQ(table().Picture2->image(), kNoImage);
        }
    }
    EXPECT_EQ(colours, (std::vector<Colour>{start, 0x808000, 0xFFFF00, 0x808000}));
    EXPECT_TRUE(Shows(table().Picture2, "returndark"));
    EXPECT_TRUE(Shows(table().Picture1, "exitdark"));
    EXPECT_TRUE(Shows(table().Picture3, "resetlight"));
    Run(200);
    EXPECT_TRUE(Shows(table().Picture2, "returnlight"));
    EXPECT_TRUE(Shows(table().Picture3, "resetdark"));

    // Opening it again only brings it forward: nothing is sorted or reset.
    table().row[3]->SetText("untouched");
    Menu("Hscores");
    EXPECT_EQ(table().row[3]->text(), "untouched");

    // Return (Picture2) unloads the table and leaves the main window showing, without quitting.
    Click(*table().Picture2);
    EXPECT_FALSE(table().loaded());
    EXPECT_TRUE(main().shown());
    EXPECT_EQ(host.quits, 0);
}

TEST_F(SideWindows, ResetClearsTheTableStopsTheFlashAndIsSavedOnlyLater) {
    Start();
    SetTable({"50", "40", "30", "20", "10", "9", "8", "7", "6", "5"});
    const std::string before = ReadFile("hscore.dat");
    Menu("Hscores");
    Run(200);
    const Colour frozen = table().row[10]->litColour();
    // Reset (Picture3) blanks every row at once and holds the flash colour where it was.
    // hscore.dat stays unchanged until the game exits.
    Click(*table().Picture3);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(table().row[i]->text(), RowText(i, "", "0.00"));
    Run(300);
    EXPECT_EQ(table().row[10]->litColour(), frozen);
    EXPECT_EQ(ReadFile("hscore.dat"), before);

    Click(*table().Picture2);
    // Reopened after Return, the table flashes row 10 again with its flash timer running, even
    // though the rows are now all zero.
    Menu("Hscores");
    EXPECT_EQ(table().flashRow, 10);
    EXPECT_TRUE(table().T("flashscore").enabled());

    // Leaving the game writes the cleared table.
    Click(*table().Picture2);
    Menu("exitgame");
    General reread;
    data_files::ParseScores(ReadFile("hscore.dat"), reread);
    EXPECT_EQ(reread.hiScore[0], "0");
    EXPECT_EQ(reread.hiName[0], std::string(15, ' '));
}

TEST_F(SideWindows, ClosingTheExitTableSavesAndEndsLikeItsExitButton) {
    Start();
    QualifyingExit(3);
    Key(entry(), 13);
    // Closing the exit-mode table window does what its exit picture does: it quits once and writes
    // hscore.dat as ScoreText renders it.
    Close(table());
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadFile("hscore.dat"), data_files::ScoreText(g()));
    EXPECT_EQ(g().hiScore[0], "3");
}

// ---------------------------------------------------------------- statistics

TEST(StatisticsTexts, PercentAndDifferenceAreCutNotRounded) {
    struct Case {
        float percent;
        const char* pcent;
        const char* difference;
    };
    // The percent is cut, not rounded: 120/130 of 100 is about 92.3077 and shows as 92.30, not
    // 92.31. The difference is the percent less 80, with its sign: 100 gives +20, 75.5 gives -4.5,
    // and 80 gives 0.
    for (Case c : {Case{static_cast<float>(120.0 / 130.0 * 100.0), " 92.30%", " +12.30"},
                   Case{75.5f, " 75.5%", " -4.5"}, Case{100, " 100%", " +20"},
                   Case{80, " 80%", " 0"}, Case{66.66666f, " 66.66%", " -13.3"},
                   // A difference in exponent form is cut the same way.
                   Case{80.00001f, " 80.00%", " +7.629"}}) {
        EXPECT_EQ(StatisticsForm::PercentText(c.percent), c.pcent) << c.percent;
        EXPECT_EQ(StatisticsForm::DifferenceText(c.percent), c.difference) << c.percent;
    }
}

TEST_F(SideWindows, StatisticsRefreshTwiceASecondAndReset) {
    Start();
    g().moneyIn = 130;
    g().moneyOut = 120;
    g().lastWin = 2.4f;
    g().cashBox = 1234.5f;
    g().hopperFloat = 120;
    g().winFund = 3;
    g().reserveFund = 4;
    // The window opens with 130 in and 120 out. The money fields show a single space until the
    // first refresh, while Text4 shows 80 % at once.
    Menu("gstat");
    EXPECT_EQ(stats().caption(), " Statistics");
    EXPECT_TRUE(KeptOnTop(stats()));
    EXPECT_EQ(stats().moneyin->text(), " ");
    EXPECT_EQ(stats().Text4->text(), " 80 %");
    EXPECT_EQ(stats().moneyin->backColour(), Rgb(192, 192, 255));
    // After 500 ms payoutPercent is recomputed as 120 / 130 × 100 = 92.30769. The money fields
    // then show two decimals and thousands separators, as in 1,234.50.
    Run(500);
    EXPECT_EQ(PlainDecimal(g().payoutPercent), "92.30769");
    EXPECT_EQ(stats().pcent->text(), " 92.30%");
    EXPECT_EQ(stats().difference->text(), " +12.30");
    EXPECT_EQ(stats().moneyin->text(),
              " \xC2\xA3"
              "130.00");
    EXPECT_EQ(stats().moneyout->text(),
              " \xC2\xA3"
              "120.00");
    EXPECT_EQ(stats().text1->text(),
              " \xC2\xA3"
              "2.40");
    EXPECT_EQ(stats().text3->text(),
              " \xC2\xA3"
              "1,234.50");
    EXPECT_EQ(stats().Text2->text(),
              " \xC2\xA3"
              "120.00");

    // Picture2 clears winFund and reserveFund and keeps lastWin. On the next refresh, money in and
    // out read 100 and 80, giving 80% and a difference of 0; the cash box reads 0, and Text2
    // changes from 120 to 125.
    Click(*stats().Picture2);
    EXPECT_FLOAT_EQ(g().winFund, 0);
    EXPECT_FLOAT_EQ(g().reserveFund, 0);
    EXPECT_FLOAT_EQ(g().lastWin, 2.4f);
    Run(500);
    EXPECT_EQ(stats().moneyin->text(),
              " \xC2\xA3"
              "100.00");
    EXPECT_EQ(stats().moneyout->text(),
              " \xC2\xA3"
              "80.00");
    EXPECT_EQ(stats().pcent->text(), " 80%");
    EXPECT_EQ(stats().difference->text(), " 0");
    EXPECT_EQ(stats().text3->text(),
              " \xC2\xA3"
              "0.00");
    EXPECT_EQ(stats().Text2->text(),
              " \xC2\xA3"
              "125.00");
    EXPECT_EQ(stats().Text4->text(), " 80 %");

    // Nothing paid out: the percentage stands as it was.
    g().moneyOut = 0;
    g().payoutPercent = 75.5f;
    Run(500);
    EXPECT_EQ(stats().pcent->text(), " 75.5%");
    EXPECT_EQ(stats().difference->text(), " -4.5");

    // Picture1 unloads the statistics window.
    Click(*stats().Picture1);
    EXPECT_FALSE(stats().loaded());
}

TEST_F(SideWindows, StatisticsButtonsStartDarkAndBlinkInStep) {
    Start();
    Menu("gstat");
    EXPECT_EQ(stats().Picture1->image(), kNoImage);
    std::string seen;
    // Both pictures start with none and show the same state at every 200 ms tick: dark, then lit,
    // then dark.
    for (int i = 0; i < 3; ++i) {
        Run(200);
        seen += Shows(stats().Picture1, "backdark") ? 'd' : 'L';
        seen += Shows(stats().Picture2, "resetdark") ? 'd' : 'L';
    }
    EXPECT_EQ(seen, "ddLLdd");
}

// ---------------------------------------------------------------- reel guide

TEST_F(SideWindows, ReelGuideArrowsStandBesideEachReelsStop) {
    Start();
    main().reels.SetStop(1, 1);
    main().reels.SetStop(2, 16);
    main().reels.SetStop(3, 15);
    Menu("rguidemenu");
    EXPECT_EQ(guide().caption(), " Reel Guide");
    EXPECT_TRUE(KeptOnTop(guide()));
    EXPECT_TRUE(Shows(guide().one, "arrow1"));
    EXPECT_TRUE(Shows(guide().two, "arrow2"));
    EXPECT_TRUE(Shows(guide().Picture3, "reel"));
    // Pixels divides a position by 15 to get whole pixels: 690 gives 46, 200 gives 13.33 shown as
    // 13, and 7535 gives 502.33 shown as 502.
    EXPECT_EQ(ReelguideForm::Pixels(690), 46);
    EXPECT_EQ(ReelguideForm::Pixels(200), 13);
    EXPECT_EQ(ReelguideForm::Pixels(7535), 502);
    // With stops 1, 16 and 15, the arrows go in pairs of equal height: one and two at 46, three
    // and four at 13, and five and six at 502.
    EXPECT_EQ(guide().one->rect().top, 46);
    EXPECT_EQ(guide().two->rect().top, 46);
    EXPECT_EQ(guide().three->rect().top, 13);
    EXPECT_EQ(guide().four->rect().top, 13);
    EXPECT_EQ(guide().five->rect().top, 502);
    EXPECT_EQ(guide().six->rect().top, 502);
    EXPECT_EQ(guide().one->rect().left, 24);
    EXPECT_EQ(guide().Picture2->rect().left, 192);

    // A snapshot: the reels move, a reel click only brings the guide forward.
    main().reels.SetStop(1, 8);
    Click(*main().reel[2]);
    EXPECT_EQ(guide().one->rect().top, 46);
    Close(guide());
    Click(*main().reel[3]);
    // After the guide is closed, a click on reel 3 opens it again from the current stops. Reel 1
    // is now on stop 8, which puts arrow one at Pixels(4140).
    EXPECT_EQ(guide().one->rect().top, ReelguideForm::Pixels(4140));
}

TEST_F(SideWindows, ReelGuideLeavesArrowsAtTheTopForAStopOutsideTheStrip) {
    // The saved game holds a stop of 17, one past the 16 stops on the strip.
    WriteFile("game.dat",
              "100\r\n80\r\n0\r\n125\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n17\r\n2\r\n1\r\n\"on\"\r\n"
              "\r\n\"1\"\r\n");
    Start();
    Click(*main().reel[1]);
    // Arrow one stays at 13, the top height, for the stop outside the strip, while arrow five is
    // still placed by its own stop.
    EXPECT_EQ(guide().one->rect().top, 13);
    EXPECT_EQ(guide().three->rect().top, 13);
    EXPECT_EQ(guide().five->rect().top, ReelguideForm::Pixels(1180));
}

// ---------------------------------------------------------------- openers, chart, about

TEST_F(SideWindows, MenuItemsOpenTheirWindowsWithoutBlocking) {
    Start();
    struct Case {
        const char* item;
        Form* form;
    };
    for (Case c : {Case{"gstat", &stats()}, Case{"Hscores", &table()}, Case{"rguidemenu", &guide()},
                   Case{"wstructuremenu", &game->wintable()}, Case{"helpabout", &about()}}) {
        Menu(c.item);
        // Each item shows its window while the main window stays shown and enabled, so no window
        // blocks the game.
        EXPECT_TRUE(c.form->shown()) << c.item;
    }
    EXPECT_TRUE(main().shown() && main().enabled());
    EXPECT_EQ(game->wintable().caption(), "Wins");
    EXPECT_EQ(game->wintable().ownPicture(), own_picture::kWinChart);
    // The win chart asks to be kept on top; the score table and the about box do not.
    EXPECT_TRUE(KeptOnTop(game->wintable()));
    EXPECT_FALSE(KeptOnTop(table()));
    EXPECT_FALSE(KeptOnTop(about()));
    // The program's windows are all known to the front end.
    EXPECT_EQ(game->forms().size(), 9u);
}

TEST_F(SideWindows, AboutBoxShowsTitleAndVersionAndClosesOnOk) {
    Start();
    Menu("helpabout");
    EXPECT_EQ(about().caption(), "About Bramblejack");
    EXPECT_EQ(about().lblTitle->text(), "Bramblejack");
    EXPECT_EQ(about().lblVersion->text(), "Version 1.0.0");
    EXPECT_EQ(about().cmdSysInfo->text(), "&System Info...");
    Click(*about().cmdOK);
    EXPECT_FALSE(about().loaded());
}

TEST_F(SideWindows, SystemInfoStartsOnlyATrueProgramFileElseSaysItIsUnavailable) {
    // The fake registry is keyed by root, key path and value name, with a bar before the value
    // name. Two values are tried: a program path and a folder to look in.
    const std::string kPath =
        std::string("HKEY_LOCAL_MACHINE\\") + AboutForm::kSysInfoKey + "|PATH";
    const std::string kLocation =
        std::string("HKEY_LOCAL_MACHINE\\") + AboutForm::kSysInfoLocationKey + "|MSINFO";
    Start();
    const std::string tool = (host.folder() / "sysinfo-tool").string();
    WriteFile("sysinfo-tool", "");
    std::filesystem::create_directory(host.folder() / "tools");
    const std::string located = (host.folder() / "tools" / "MSINFO32.EXE").string();
    WriteFile("tools/MSINFO32.EXE", "");
    Menu("helpabout");

    struct Case {
        std::map<std::string, std::string> registry;
        bool starts;
        const char* started;
    };
    // Each case gives the registry contents, whether the host lets a program start, and the file
    // expected to start. An empty expectation means the unavailable message box is shown instead.
    const Case cases[] = {
        {{}, false, ""},
        {{{kPath, tool}}, true, tool.c_str()},
        {{{kPath, tool + std::string(1, '\0')}}, true, tool.c_str()},
        // A bare name is not looked up anywhere; a path that is no file is not run.
        {{{kPath, "sysinfo-tool"}}, true, ""},
        {{{kPath, (host.folder() / "missing").string()}}, true, ""},
        // Found but not started: no fall-back to the second key.
        {{{kPath, tool}, {kLocation, (host.folder() / "tools").string()}}, false, ""},
        {{{kLocation, (host.folder() / "tools").string()}}, true, located.c_str()},
        {{{kLocation, host.folder().string()}}, true, ""},
    };
    for (const Case& c : cases) {
        host.registry = c.registry;
        host.programs_start = c.starts;
        host.started.clear();
        host.boxes.clear();
        Click(*about().cmdSysInfo);
        EXPECT_LE(host.started.size(), 1u);
        // When nothing should start, exactly one message box with only an OK button must appear,
        // carrying the fixed text and title.
        const bool expect_start = c.started[0] != '\0';
        if (expect_start) {
            ASSERT_EQ(host.started.size(), 1u);
            EXPECT_EQ(host.started[0], c.started);
            EXPECT_TRUE(host.boxes.empty());
        } else {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, "System Information Is Unavailable At This Time");
            EXPECT_EQ(host.boxes[0].title, "Bramblejack");
            EXPECT_EQ(host.boxes[0].buttons, MsgButtons::Ok);
        }
    }
}

TEST_F(SideWindows, RegistryValuesLoseOnlyTheirClosingZero) {
    Start();
    const std::string key = "SOFTWARE\\Some\\Key";
    // One trailing zero is removed. A value of 1025 characters is refused, as is a missing value,
    // and both leave the output string empty.
    host.registry["HKEY_LOCAL_MACHINE\\" + key + "|A"] = std::string("C:\\x") + '\0';
    host.registry["HKEY_LOCAL_MACHINE\\" + key + "|B"] = "C:\\y";
    host.registry["HKEY_LOCAL_MACHINE\\" + key + "|Long"] = std::string(1025, 'x');
    std::string v = "before";
    EXPECT_TRUE(AboutForm::GetKeyValue(host, AboutForm::kHkeyLocalMachine, key, "A", v));
    EXPECT_EQ(v, "C:\\x");
    EXPECT_TRUE(AboutForm::GetKeyValue(host, AboutForm::kHkeyLocalMachine, key, "B", v));
    EXPECT_EQ(v, "C:\\y");
    for (const char* name : {"Missing", "Long"}) {
        v = "before";
        EXPECT_FALSE(AboutForm::GetKeyValue(host, AboutForm::kHkeyLocalMachine, key, name, v));
        EXPECT_EQ(v, "");
    }
    // A root other than the local-machine one reads nothing, even for a value that exists under
    // the local machine.
    EXPECT_FALSE(AboutForm::GetKeyValue(host, 0x80000001u, key, "B", v));
}

TEST_F(SideWindows, KeepOnTopAnswersOnlyForTopmostYes) {
    Start();
    Menu("wstructuremenu");
    Form& chart = game->wintable();
    // The call returns 1 only when topmost is requested and the host's request works. Asking to
    // leave topmost returns 0 but is still recorded.
    EXPECT_EQ(SetTopMostWindow(chart, true), 1);
    EXPECT_EQ(SetTopMostWindow(chart, false), 0);
    EXPECT_FALSE(host.on_top.back().second);
    host.keep_on_top_works = false;
    EXPECT_EQ(SetTopMostWindow(chart, true), 0);
}

}  // namespace
}  // namespace bj::testing

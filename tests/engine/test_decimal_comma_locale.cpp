// The program on a German desktop: the C and C++ global locales both use a
// decimal comma, as the Qt front end's start-up makes them for such a user. No
// number the program shows, writes or reads may change.
#include <clocale>
#include <cstdio>
#include <locale>

#include "game_fixture.h"
#include "side_windows/high_scores.h"
#include "side_windows/name_entry.h"
#include "side_windows/statistics.h"
#include "state/data_files.h"
#include "support/decimal_comma_locale.h"

namespace bj::testing {
namespace {

const std::string kPound = "\xC2\xA3";

// Each test runs with both global locales switched to a decimal-comma locale, and TearDown puts
// back the classic locale so that later tests see a decimal point again.
class DecimalCommaLocaleTest : public GameTest {
protected:
    void SetUp() override {
        std::string why;
        // DecimalCommaLocale returns an empty name and fills why when no such locale can be made;
        // the assertion then stops the test rather than letting it pass under the classic locale.
        const std::string name = DecimalCommaLocale(why);
        ASSERT_FALSE(name.empty()) << why;
        std::locale::global(std::locale(name));  // sets the C locale too
        // Proof that the locale took: the C library now writes a comma.
        char buf[16];
        // If the switch had silently failed, this would print "1.50" and the assertion would stop
        // the test, so every later expectation of a point really proves that the locale is being
        // ignored.
        std::snprintf(buf, sizeof buf, "%.2f", 1.5);
        ASSERT_STREQ(buf, "1,50");
    }
    void TearDown() override {
        // The game is destroyed before the locales are restored, so whatever it does while being
        // torn down still runs under the decimal comma.
        game.reset();
        std::locale::global(std::locale::classic());
        // Resets the C library's locale directly as well, so no comma setting outlives the test on
        // either side.
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(DecimalCommaLocaleTest, NumberTextsKeepThePoint) {
    EXPECT_EQ(Fixed(100.25), "100.25");
    EXPECT_EQ(Fixed(-0.2), "-0.20");
    EXPECT_EQ(Currency(1234.5), kPound + "1,234.50");
    EXPECT_EQ(PlainDecimal(1.11f), "1.11");
    // Worked number: 120 / 130 * 100 = 92.3076923..., which PlainDecimal shows to seven
    // significant digits as 92.30769.
    EXPECT_EQ(PlainDecimal(static_cast<float>(120.0 / 130.0 * 100.0)), "92.30769");
    EXPECT_EQ(PlainDecimal(1.5e-5f), "1.5E-05");
    // NumberText is the form used in the data files: it drops the leading zero, so 0.25 is written
    // as ".25", matching the lines of game.dat.
    EXPECT_EQ(data_files::NumberText(0.25f), ".25");
    EXPECT_EQ(data_files::NumberText(-0.2f), "-.2");
    double v = 0;
    EXPECT_TRUE(ParseNumber("100.25", v));
    EXPECT_EQ(v, 100.25);
    EXPECT_TRUE(ParseNumber(".25", v));
    EXPECT_EQ(v, 0.25);
    EXPECT_FALSE(ParseNumber("100,25", v)) << "a comma is no decimal separator in the files";
}

// Both files must come back byte for byte after a read and a write under the comma locale; a
// locale-dependent parser or printer would turn ".24" into something else or fail to read it.
TEST_F(DecimalCommaLocaleTest, FilesReadAndWriteBackByteForByte) {
    const std::string game_dat =
        "100.25\r\n80.4\r\n1.6\r\n124.95\r\n0\r\n.24\r\n-.2\r\n3.75\r\n42\r\n3\r\n8\r\n15\r\n3\r\n"
        "\"off\"\r\n\r\n\"6\"\r\n";
    std::string scores = "\"12.4\"\r\n\"5\"\r\n";
    for (int i = 0; i < 8; ++i) scores += "\"0\"\r\n";
    for (int i = 0; i < 10; ++i) scores += "\"" + std::string(15, ' ') + "\"\r\n";
    WriteFile("game.dat", game_dat);
    WriteFile("hscore.dat", scores);
    General g;
    EXPECT_EQ(data_files::ReadGame(host.ProgramFolder(), g), 0);
    EXPECT_EQ(data_files::ReadScores(host.ProgramFolder(), g), 0);
    EXPECT_EQ(g.moneyIn, 100.25f);
    EXPECT_EQ(g.reserveFund, 0.24f);
    std::string error;
    ASSERT_TRUE(data_files::WriteGame(host.ProgramFolder(), g, error)) << error;
    ASSERT_TRUE(data_files::WriteScores(host.ProgramFolder(), g, error)) << error;
    EXPECT_EQ(ReadFile("game.dat"), game_dat);
    EXPECT_EQ(ReadFile("hscore.dat"), scores);
}

// The stored totals must survive a start, a paid game, the statistics window and an exit, then be
// read again by a second run.
TEST_F(DecimalCommaLocaleTest, StartPlayStatisticsAndExitKeepTheAccounting) {
    WriteFile("game.dat",
              "100\r\n80\r\n1.6\r\n124.95\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n8\r\n15\r\n1\r\n"
              "\"on\"\r\n\r\n\"1\"\r\n");
    std::string scores = "\"12.4\"\r\n";
    for (int i = 0; i < 9; ++i) scores += "\"0\"\r\n";
    for (int i = 0; i < 10; ++i) scores += "\"" + std::string(15, ' ') + "\"\r\n";
    WriteFile("hscore.dat", scores);
    Start();
    EXPECT_EQ(main().caption(), "Bramblejack v1.11");
    EXPECT_EQ(g().moneyIn, 100.0f) << "the stored totals are read, not reset";
    EXPECT_EQ(g().hopperFloat, 124.95f);
    EXPECT_EQ(Display(), " 0.00               10.00");

    // One paid game with a losing line.
    g().payoutPercent = 95;  // no hold offer unless a roll of 1 comes
    host.draws = {5, 6, 7};
    Click(*main().start);
    EXPECT_EQ(Display(), " 0.00                9.75");
    // Waits up to 200 runs of 40 ms for the start button to come back, which marks the end of the
    // game.
    for (int i = 0; i < 200 && !main().start->enabled(); ++i) Run(40);
    EXPECT_EQ(g().moneyIn, 100.25f);

    Menu("gstat");
    Run(500);
    StatisticsForm& stats = game->statistics();
    EXPECT_EQ(stats.moneyin->text(), " " + kPound + "100.25");
    EXPECT_EQ(stats.moneyout->text(), " " + kPound + "80.00");
    EXPECT_EQ(stats.text1->text(), " " + kPound + "1.60");
    EXPECT_EQ(stats.Text2->text(), " " + kPound + "125.20");
    // 80 / 100.25 * 100 = 79.80 to two places, shown with a point in spite of the locale.
    EXPECT_EQ(stats.pcent->text(), " 79.80%");
    EXPECT_EQ(stats.difference->text(), " -0.19");

    Menu("Hscores");
    EXPECT_EQ(game->highscore().row[1]->text(), "1.  " + std::string(15, ' ') + "12.40");

    Menu("exitgame");
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadFile("game.dat"),
              "100.25\r\n80\r\n1.6\r\n125.2\r\n0\r\n.04\r\n.16\r\n.05\r\n0\r\n"
              "5\r\n6\r\n7\r\n1\r\n\"on\"\r\n\r\n\"1\"\r\n");
    EXPECT_EQ(ReadFile("hscore.dat"), scores);

    // The next run starts from what this one saved.
    game.reset();
    Start();
    EXPECT_EQ(g().moneyIn, 100.25f);
    EXPECT_EQ(g().hopperFloat, 125.2f);
}

TEST_F(DecimalCommaLocaleTest, AHighScoreIsEnteredSortedAndSavedWithAPoint) {
    std::string scores = "\"25.6\"\r\n\"12.4\"\r\n";
    for (int i = 0; i < 8; ++i) scores += "\"0\"\r\n";
    for (int i = 0; i < 10; ++i) scores += "\"" + std::string(15, ' ') + "\"\r\n";
    WriteFile("hscore.dat", scores);
    Start();
    // A bank of 13.2 beats the tenth entry of 0, so the exit asks for a name instead of quitting
    // at once.
    g().bank = 13.2f;
    Menu("exitgame");
    EnternameForm& entry = game->entername();
    ASSERT_TRUE(entry.shown()) << "13.20 beats a tenth entry of 0";
    EXPECT_EQ(entry.Label3->text(), "You Won " + kPound + "13.20");
    entry.text1->SetText("Eve");
    Click(*entry.image1);
    HighscoreForm& table = game->highscore();
    ASSERT_TRUE(table.shown());
    // The new entry is placed below 25.6 and above 12.4, so it takes row 2 and pushes 12.4 down to
    // row 3.
    EXPECT_EQ(table.flashRow, 2) << "13.2 rises past 12.4, not past 25.6";
    EXPECT_EQ(table.row[2]->text(), "2.  Eve" + std::string(12, ' ') + "13.20");
    EXPECT_EQ(table.row[3]->text(), "3.  " + std::string(15, ' ') + "12.40");
    Click(*table.Picture1);
    EXPECT_EQ(host.quits, 1);
    const std::string saved = ReadFile("hscore.dat");
    // Each quoted line is 8 bytes (a quote, four characters, a quote and CR LF), so the first 24
    // bytes hold the top three amounts in their new order.
    EXPECT_EQ(saved.substr(0, 24), "\"25.6\"\r\n\"13.2\"\r\n\"12.4\"\r\n");
}

}  // namespace
}  // namespace bj::testing

// Data files that are damaged, huge or not files at all: the game starts at
// once with the defaults of whatever could not be read, every window that shows
// a number stays usable, and nothing that was read is lost at exit.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game_fixture.h"
#include "side_windows/high_scores.h"
#include "side_windows/statistics.h"
#include "state/data_files.h"

namespace bj::testing {
namespace {

namespace fs = std::filesystem;

const std::string kPound = "\xC2\xA3";
const std::string kBlank(15, ' ');

std::string Fixture(const std::string& name) {
    std::ifstream in(fs::path(__FILE__).parent_path().parent_path() / "fixtures" / name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::string kGood =
    "100.25\r\n80.4\r\n1.6\r\n124.95\r\n0\r\n.24\r\n-.2\r\n3.75\r\n42\r\n3\r\n8\r\n15\r\n3\r\n"
    "\"off\"\r\n\r\n\"6\"\r\n";

class DamagedFiles : public GameTest {
protected:
    StatisticsForm& stats() { return game->statistics(); }
    void ExpectGameDefaults() {
        EXPECT_EQ(g().moneyIn, 100);
        EXPECT_EQ(g().moneyOut, 80);
        EXPECT_EQ(g().hopperFloat, 125);
        EXPECT_EQ(g().soundSetting, "on");
        EXPECT_TRUE(main().shown());
        EXPECT_EQ(Display(), " 0.00               10.00");
    }
};

// game.dat with a money in of 1e-40 and a money out of 1e38: the quotient is
// beyond any 32-bit float, so the percentage keeps its start value of 0.
TEST_F(DamagedFiles, ExtremeTotalsLeaveThePercentageAloneAndTheStatisticsShowThem) {
    WriteFile("game.dat", Fixture("game-overflowing-percentage.dat"));
    Start();
    EXPECT_GT(g().moneyIn, 0);
    EXPECT_EQ(g().moneyOut, 1e38f);
    EXPECT_EQ(g().payoutPercent, 0);
    Menu("gstat");
    Run(500);
    EXPECT_EQ(stats().pcent->text(), " 0%");
    EXPECT_EQ(stats().difference->text(), " -80");
    EXPECT_EQ(stats().moneyin->text(), " " + kPound + "0.00");
    EXPECT_EQ(stats().moneyout->text(),
              " " + kPound + "99,999,996,802,856,924,650,656,260,769,173,209,088.00");
    // Still refreshing and closable.
    Run(500);
    Click(*stats().Picture1);
    EXPECT_FALSE(stats().loaded());
    // What was read goes back out as it came in.
    Menu("exitgame");
    EXPECT_EQ(ReadFile("game.dat").substr(0, 22), "1E-40\r\n1E+38\r\n0\r\n125\r\n");
}

// A money in of -0.25 becomes 0 after one paid game: no division by 0, the
// percentage keeps its value until money in is above 0 again.
TEST_F(DamagedFiles, AMoneyInOfZeroAfterAStakeKeepsThePercentage) {
    WriteFile("game.dat", Fixture("game-negative-money-in.dat"));
    Start();
    g().payoutPercent = 95;  // no hold offer unless a roll of 1 comes
    host.draws = {5, 6, 7};
    Click(*main().start);
    for (int i = 0; i < 200 && !main().start->enabled(); ++i) Run(40);
    EXPECT_EQ(g().moneyIn, 0);
    EXPECT_EQ(g().payoutPercent, 95);
    Menu("gstat");
    Run(500);
    EXPECT_EQ(stats().pcent->text(), " 95%");
    EXPECT_EQ(stats().difference->text(), " +15");
    EXPECT_EQ(stats().moneyin->text(), " " + kPound + "0.00");

    // The next paid game brings money in above 0 and the percentage back.
    main().start->SetEnabled(true);
    g().credits = 10;
    host.draws = {5, 6, 7};
    Click(*main().start);
    for (int i = 0; i < 200 && !main().start->enabled(); ++i) Run(40);
    EXPECT_EQ(g().moneyIn, 0.25f);
    EXPECT_EQ(g().payoutPercent, 32000);
}

// High-score amounts beyond the 32-bit range count as 0 in the table; their
// texts are kept and written back unchanged.
TEST_F(DamagedFiles, HighScoreAmountsBeyondTheRangeCountAsZero) {
    const std::string scores = Fixture("hscore-beyond-float.dat");
    WriteFile("hscore.dat", scores);
    Start();
    Menu("Hscores");
    HighscoreForm& table = game->highscore();
    EXPECT_EQ(table.row[1]->text(), "1.  " + kBlank + "0.00");
    EXPECT_EQ(table.row[9]->text(), "9.  Ann            0.00");
    EXPECT_EQ(table.row[10]->text(), "10. Bob            0.00");
    EXPECT_EQ(table.flashRow, 10) << "equal amounts stay in place";
    Run(1000);
    Click(*table.Picture2);
    // The damaged tenth amount counts as 0 at exit too: a bank below 1.00
    // does not qualify.
    g().bank = 0.95f;
    Menu("exitgame");
    EXPECT_EQ(host.quits, 1);
    EXPECT_EQ(ReadFile("hscore.dat"), scores);
}

TEST_F(DamagedFiles, AHugeFileIsReadOnlyAsFarAsItsLinesGo) {
    // The good lines, then a gigabyte of nothing (a sparse file).
    WriteFile("game.dat", kGood);
    fs::resize_file(host.folder() / "game.dat", std::uintmax_t{1} << 30);
    // 8 MB of blank lines in place of the scores.
    {
        std::ofstream out(host.folder() / "hscore.dat", std::ios::binary);
        const std::string blank(1 << 20, '\n');
        for (int i = 0; i < 8; ++i) out << blank;
    }
    Start();
    EXPECT_EQ(g().moneyIn, 100.25f);
    EXPECT_EQ(g().displayColour, "6");
    EXPECT_EQ(g().hiScore[0], "") << "a blank line is an empty text";
    Menu("exitgame");
    EXPECT_EQ(ReadFile("game.dat"), kGood);
    EXPECT_EQ(fs::file_size(host.folder() / "hscore.dat"), 10u * 4 + 10u * 4);
}

TEST_F(DamagedFiles, ALineCutByTheReadLimitIsNotReadHalf) {
    std::string scores;
    for (int i = 0; i < 10; ++i) scores += "\"" + std::to_string(10 - i) + "\"\r\n";
    scores += "\"" + std::string(data_files::kMaxFileBytes, 'x') + "\"\r\n";
    for (int i = 0; i < 9; ++i) scores += "\"Kim" + std::string(12, ' ') + "\"\r\n";
    WriteFile("hscore.dat", scores);
    General s;
    EXPECT_EQ(data_files::ReadScores(host.ProgramFolder(), s), 10);
    EXPECT_EQ(s.hiScore[9], "1");
    EXPECT_EQ(s.hiName[0], kBlank) << "the cut name takes its default";
    EXPECT_EQ(s.hiName[1], kBlank) << "nothing past the limit is read";
}

TEST_F(DamagedFiles, APipeAFolderOrADeviceInPlaceOfAFileStartsWithTheDefaults) {
    // A pipe nobody writes to: reading it would wait for ever.
    ASSERT_EQ(::mkfifo((host.folder() / "game.dat").c_str(), 0600), 0);
    fs::create_directory(host.folder() / "hscore.dat");
    Start();
    ExpectGameDefaults();
    EXPECT_EQ(g().hiScore[0], "0");
    EXPECT_TRUE(host.boxes.empty());
    // The exit replaces the pipe with a file; the folder cannot be replaced,
    // which is told, and it is left as it was.
    Menu("exitgame");
    EXPECT_TRUE(fs::is_regular_file(host.folder() / "game.dat"));
    EXPECT_EQ(ReadFile("game.dat"), data_files::GameText(g()));
    EXPECT_TRUE(fs::is_directory(host.folder() / "hscore.dat"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text.rfind("The game could not be saved.", 0), 0u);
    EXPECT_EQ(host.quits, 1);
}

TEST_F(DamagedFiles, ALinkToAnEndlessDeviceStartsWithTheDefaults) {
    fs::create_symlink("/dev/zero", host.folder() / "game.dat");
    fs::create_symlink("/dev/urandom", host.folder() / "hscore.dat");
    Start();
    ExpectGameDefaults();
    EXPECT_EQ(g().hiName[9], kBlank);
}

}  // namespace
}  // namespace bj::testing

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fake_host.h"
#include "state/data_files.h"

namespace bj {
namespace {

namespace df = data_files;

const std::string kGame =
    "100.25\r\n80.4\r\n1.6\r\n124.95\r\n0\r\n.24\r\n-.2\r\n3.75\r\n42\r\n3\r\n8\r\n15\r\n3\r\n"
    "\"off\"\r\n\r\n\"6\"\r\n";

std::string Scores(const std::string& first_name) {
    std::string s = "\"12.4\"\r\n\"5\"\r\n";
    for (int i = 0; i < 8; ++i) s += "\"0\"\r\n";
    s += "\"" + first_name + "\"\r\n";
    for (int i = 0; i < 9; ++i) s += "\"" + std::string(15, ' ') + "\"\r\n";
    return s;
}

TEST(DataFiles, HandMadeFilesReadBackAndWriteOutByteForByte) {
    General g;
    EXPECT_EQ(df::ParseGame(kGame, g), 0);
    EXPECT_EQ(df::GameText(g), kGame);
    EXPECT_FLOAT_EQ(g.reserveFund, 0.24f);
    EXPECT_FLOAT_EQ(g.winFund, -0.2f);
    EXPECT_EQ(g.reelPos2, 8);
    EXPECT_EQ(g.soundSetting, "off");
    EXPECT_EQ(g.displayColour, "6");

    const std::string scores = Scores("Alice          ");
    EXPECT_EQ(df::ParseScores(scores, g), 0);
    EXPECT_EQ(g.hiName[0], "Alice          ");
    EXPECT_EQ(g.hiName[1], std::string(15, ' '));
    EXPECT_EQ(df::ScoreText(g), scores);
}

TEST(DataFiles, LineFifteenIsAlwaysWrittenEmpty) {
    General g;
    std::string text = kGame;
    text.replace(text.find("\r\n\r\n") + 2, 0, "junk");
    EXPECT_EQ(df::ParseGame(text, g), 0);
    EXPECT_EQ(df::GameText(g), kGame);
}

TEST(DataFiles, ANameHoldingADoubleQuoteReadsBackWhole) {
    General g;
    df::SetScoreDefaults(g);
    g.hiName[0] = "Bob \"Ace\" Smith";
    General back;
    df::ParseScores(df::ScoreText(g), back);
    EXPECT_EQ(back.hiName[0], "Bob \"Ace\" Smith");
}

TEST(DataFiles, MissingShortOrDamagedValuesTakeTheirDefaults) {
    General g;
    // A missing file: every value takes its default.
    EXPECT_EQ(df::ParseGame("", g), 15);
    EXPECT_FLOAT_EQ(g.moneyIn, 100);
    EXPECT_FLOAT_EQ(g.moneyOut, 80);
    EXPECT_FLOAT_EQ(g.hopperFloat, 125);
    EXPECT_EQ(g.soundSetting, "on");
    EXPECT_EQ(df::ParseScores("", g), 20);
    EXPECT_EQ(g.hiScore[9], "0");
    EXPECT_EQ(g.hiName[9], std::string(15, ' '));

    // A damaged line takes its default, the good lines around it are kept, and
    // values of the right type are kept even out of range.
    General h;
    EXPECT_EQ(df::ParseGame("123.5\r\nrubbish\r\n0\r\n", h), 13);
    EXPECT_FLOAT_EQ(h.moneyIn, 123.5f);
    EXPECT_FLOAT_EQ(h.moneyOut, 80);
    EXPECT_FLOAT_EQ(h.lastWin, 0);
    General k;
    std::string odd = kGame;
    odd.replace(odd.find("3\r\n8\r\n15"), 1, "0");  // reel 1 at stop 0
    odd.replace(odd.find("\"6\""), 3, "\"7\"");     // colour 7
    EXPECT_EQ(df::ParseGame(odd, k), 0);
    EXPECT_EQ(k.reelPos1, 0);
    EXPECT_EQ(k.displayColour, "7");
    // An integer that does not fit 16 bits cannot be read.
    General m;
    std::string big = kGame;
    big.replace(big.find("3\r\n8\r\n15"), 1, "99999");
    EXPECT_EQ(df::ParseGame(big, m), 1);
}

TEST(DataFiles, WritingReplacesTheFileWholeOrReportsWhy) {
    testing::FakeHost host;
    General g;
    df::SetGameDefaults(g);
    std::string error;
    ASSERT_TRUE(df::WriteGame(host.ProgramFolder(), g, error));
    General back;
    EXPECT_EQ(df::ReadGame(host.ProgramFolder(), back), 0);
    EXPECT_EQ(df::GameText(back), df::GameText(g));
    EXPECT_FALSE(std::filesystem::exists(host.folder() / "game.dat.tmp"));

    // A file that cannot be replaced (here a folder in its place) is reported and
    // the old one is left alone.
    std::filesystem::create_directory(host.folder() / "hscore.dat");
    std::filesystem::create_directory(host.folder() / "hscore.dat" / "keep");
    EXPECT_FALSE(df::WriteScores(host.ProgramFolder(), g, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::exists(host.folder() / "hscore.dat" / "keep"));
    EXPECT_FALSE(std::filesystem::exists(host.folder() / "hscore.dat.tmp"));
}

}  // namespace
}  // namespace bj

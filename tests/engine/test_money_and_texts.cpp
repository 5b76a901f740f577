#include <gtest/gtest.h>

#include "main_game/meters.h"
#include "state/data_files.h"
#include "state/money.h"

namespace bj {
namespace {

TEST(MoneyTexts, FixedFormat) {
    const std::pair<double, const char*> cases[] = {
        {10, "10.00"},  {0, "0.00"},         {0.2f, "0.20"}, {-0.2, "-0.20"}, {25, "25.00"},
        {1.6f, "1.60"}, {-0.000001, "0.00"}, {1e-7, "0.00"}, {2.4f, "2.40"},  {1234.5, "1234.50"}};
    for (auto [v, text] : cases) EXPECT_EQ(Fixed(v), text) << v;
}

TEST(MoneyTexts, CurrencyFormat) {
    EXPECT_EQ(Currency(100),
              "\xC2\xA3"
              "100.00");
    EXPECT_EQ(Currency(1234.5),
              "\xC2\xA3"
              "1,234.50");
    EXPECT_EQ(Currency(-0.2),
              "-\xC2\xA3"
              "0.20");
    EXPECT_EQ(Currency(-0.0001),
              "\xC2\xA3"
              "0.00");
}

TEST(MoneyTexts, PlainDecimalIsTheShortestSevenDigitText) {
    const std::pair<float, const char*> cases[] = {
        {12.4f, "12.4"},      {0.25f, "0.25"}, {100.0f, "100"},     {-0.2f, "-0.2"},
        {1.11f, "1.11"},      {79.8f, "79.8"}, {100.25f, "100.25"}, {1234567.0f, "1234567"},
        {1.5e-5f, "1.5E-05"}, {0.0f, "0"},     {125.0f, "125"}};
    for (auto [v, text] : cases) EXPECT_EQ(PlainDecimal(v), text) << text;
    EXPECT_EQ(PlainDecimal(static_cast<float>(120.0 / 130.0 * 100.0)), "92.30769");
}

TEST(MoneyTexts, ArithmeticIsDoneInDoubleAndStoredAsFloat) {
    // 10.00 less forty stakes of 25p is exactly 0; less 0.2 steps leaves the
    // float leftovers the game must live with.
    Money credits = 10.0f;
    for (int i = 0; i < 40; ++i) credits = Sub(credits, 0.25);
    EXPECT_EQ(credits, 0.0f);
    Money win = 1.0f;
    for (int i = 0; i < 5; ++i) win = Sub(win, 0.20);
    EXPECT_NE(win, 0.0f);
    EXPECT_LT(std::abs(win), 1e-6f);
    EXPECT_EQ(Sub(0.1f, 0.0), static_cast<float>(0.1));
}

TEST(MeterLine, BankLeftCreditsRight) {
    EXPECT_EQ(Meters::MeterLine(0, 10), " 0.00               10.00");
    EXPECT_EQ(Meters::MeterLine(0, 10).size(), 25u);
    EXPECT_EQ(Meters::MeterLine(123.4f, 10), " 123.40             10.00");
    EXPECT_EQ(Meters::MeterLine(1234567.0f, 2345678.0f), " 1234567.00    2345678.00");
}

TEST(MeterLine, WinCentredWithHalvesToEven) {
    // 11 spaces to share: 5.5 gives 6 before the win and 5 after it.
    EXPECT_EQ(Meters::MeterLineWithWin(0, 1, 10), " 0.00      1.00     10.00");
    // 9 spaces to share: 4.5 gives 4 before and 5 after.
    EXPECT_EQ(Meters::MeterLineWithWin(10, 1, 100), " 10.00    1.00     100.00");
    EXPECT_EQ(Meters::MeterLineWithWin(0, 1, 10).size(), 25u);
    EXPECT_EQ(Meters::MeterLineWithWin(0, 0.8f, 10), " 0.00      0.80     10.00");
}

TEST(DataFileNumbers, SevenDigitsNoLeadingZeroBelowOne) {
    EXPECT_EQ(data_files::NumberText(0.25f), ".25");
    EXPECT_EQ(data_files::NumberText(-0.2f), "-.2");
    EXPECT_EQ(data_files::NumberText(100.25f), "100.25");
    EXPECT_EQ(data_files::NumberText(79.8f), "79.8");
    EXPECT_EQ(data_files::NumberText(125.0f), "125");
    EXPECT_EQ(data_files::NumberText(0.0f), "0");
}

}  // namespace
}  // namespace bj

/*
 * Pins the exact texts the money and number formatters give and how money arithmetic rounds. Fixed
 * gives two decimals, Currency adds the currency prefix and thousands commas, PlainDecimal gives
 * the shortest text of up to seven significant digits, and data_files::NumberText is the same with
 * no zero before the point. The meter lines and statistics texts built from these are checked to
 * stay well formed for infinities, NaN and the float extremes. ParseNumber and ParseMoney are
 * checked to accept only plain decimal texts and to leave their output untouched when they reject
 * one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "main_game/meters.h"
#include "reel_features/turbo_win.h"
#include "side_windows/statistics.h"
#include "state/data_files.h"
#include "state/money.h"

namespace bj {
namespace {

TEST(MoneyTexts, FixedFormat) {
    // Tiny negatives such as -0.000001 print as 0.00 with no minus, so an amount that rounds to
    // zero never shows as -0.00; float inputs such as 0.2f still print their intended two
    // decimals.
    const std::pair<double, const char*> cases[] = {
        {10, "10.00"},  {0, "0.00"},         {0.2f, "0.20"}, {-0.2, "-0.20"}, {25, "25.00"},
        {1.6f, "1.60"}, {-0.000001, "0.00"}, {1e-7, "0.00"}, {2.4f, "2.40"},  {1234.5, "1234.50"}};
    // The value is streamed after the check so a failure names its input.
    for (auto [v, text] : cases) EXPECT_EQ(Fixed(v), text) << v;
}

TEST(MoneyTexts, CurrencyFormat) {
    EXPECT_EQ(Currency(100),
              "\xC2\xA3"
              "100.00");
    // Only Currency groups thousands with commas; Fixed gives 1234.50 for the same value.
    EXPECT_EQ(Currency(1234.5),
              "\xC2\xA3"
              "1,234.50");
    // A negative amount puts the minus before the currency prefix.
    EXPECT_EQ(Currency(-0.2),
              "-\xC2\xA3"
              "0.20");
    // As with Fixed, a negative that rounds to zero loses its minus.
    EXPECT_EQ(Currency(-0.0001),
              "\xC2\xA3"
              "0.00");
}

TEST(MoneyTexts, PlainDecimalIsTheShortestSevenDigitText) {
    // Seven significant digits: 1234567 stays whole, while 1.5e-5 switches to an exponent written
    // with two exponent digits.
    const std::pair<float, const char*> cases[] = {
        {12.4f, "12.4"},      {0.25f, "0.25"}, {100.0f, "100"},     {-0.2f, "-0.2"},
        {1.11f, "1.11"},      {79.8f, "79.8"}, {100.25f, "100.25"}, {1234567.0f, "1234567"},
        {1.5e-5f, "1.5E-05"}, {0.0f, "0"},     {125.0f, "125"}};
    for (auto [v, text] : cases) EXPECT_EQ(PlainDecimal(v), text) << text;
    // 120 / 130 * 100 is 92.3076923...; as a float cut to seven significant digits it reads
    // 92.30769.
    EXPECT_EQ(PlainDecimal(static_cast<float>(120.0 / 130.0 * 100.0)), "92.30769");
}

TEST(MoneyTexts, ArithmeticIsDoneInDoubleAndStoredAsFloat) {
    // 10.00 less forty stakes of 25p is exactly 0; less 0.2 steps leaves the
    // float leftovers the game must live with.
    Money credits = 10.0f;
    // 0.25 is exact in binary, so forty steps end at exactly 0.
    for (int i = 0; i < 40; ++i) credits = Sub(credits, 0.25);
    EXPECT_EQ(credits, 0.0f);
    Money win = 1.0f;
    // 0.2 is not exact in binary, so five steps leave a small non-zero residue below 1e-6.
    for (int i = 0; i < 5; ++i) win = Sub(win, 0.20);
    EXPECT_NE(win, 0.0f);
    EXPECT_LT(std::abs(win), 1e-6f);
    // Widening 0.1f to double, subtracting zero and storing back as float gives the same float as
    // rounding 0.1 straight to float.
    EXPECT_EQ(Sub(0.1f, 0.0), static_cast<float>(0.1));
}

TEST(MeterLine, BankLeftCreditsRight) {
    // The bank follows one leading space and the credits are right-aligned, so each of these lines
    // is 25 characters.
    EXPECT_EQ(Meters::MeterLine(0, 10), " 0.00               10.00");
    EXPECT_EQ(Meters::MeterLine(0, 10).size(), 25u);
    EXPECT_EQ(Meters::MeterLine(123.4f, 10), " 123.40             10.00");
    // Even seven-digit amounts on both sides fit, with four spaces between them.
    EXPECT_EQ(Meters::MeterLine(1234567.0f, 2345678.0f), " 1234567.00    2345678.00");
}

TEST(MeterLine, WinCentredWithHalvesToEven) {
    // 11 spaces to share: 5.5 gives 6 before the win and 5 after it.
    EXPECT_EQ(Meters::MeterLineWithWin(0, 1, 10), " 0.00      1.00     10.00");
    // 9 spaces to share: 4.5 gives 4 before and 5 after.
    EXPECT_EQ(Meters::MeterLineWithWin(10, 1, 100), " 10.00    1.00     100.00");
    EXPECT_EQ(Meters::MeterLineWithWin(0, 1, 10).size(), 25u);
    // 0.80 is centred the same way as 1.00, since both are four characters.
    EXPECT_EQ(Meters::MeterLineWithWin(0, 0.8f, 10), " 0.00      0.80     10.00");
}

TEST(DataFileNumbers, SevenDigitsNoLeadingZeroBelowOne) {
    // NumberText drops the zero before the point, also when a minus sign leads.
    EXPECT_EQ(data_files::NumberText(0.25f), ".25");
    EXPECT_EQ(data_files::NumberText(-0.2f), "-.2");
    EXPECT_EQ(data_files::NumberText(100.25f), "100.25");
    EXPECT_EQ(data_files::NumberText(79.8f), "79.8");
    EXPECT_EQ(data_files::NumberText(125.0f), "125");
    EXPECT_EQ(data_files::NumberText(0.0f), "0");
}

// Values no play reaches but a damaged file or an overflow could: every number
// text gives a text and never crashes.
TEST(NumberTexts, NonFiniteAndExtremeValues) {
    using F = std::numeric_limits<float>;
    const float inf = F::infinity(), nan = F::quiet_NaN();
    const std::string pound = "\xC2\xA3";
    struct Case {
        float v;
        const char* plain;  // PlainDecimal, and the file form (no leading zero)
        // The NumberText result.
        const char* file;
        // The Fixed result; sizes below 0.005 print as 0.00.
        const char* fixed;
        std::string currency;
    };
    // Float max prints all 39 integer digits in Fixed and Currency, while the seven-digit forms
    // switch to an exponent; -0.0f prints with no minus in every form.
    const Case cases[] = {
        {inf, "inf", "inf", "inf", pound + "inf"},
        {-inf, "-inf", "-inf", "-inf", "-" + pound + "inf"},
        {nan, "nan", "nan", "nan", pound + "nan"},
        {-nan, "nan", "nan", "nan", pound + "nan"},
        {F::max(), "3.402823E+38", "3.402823E+38", "340282346638528859811704183484516925440.00",
         pound + "340,282,346,638,528,859,811,704,183,484,516,925,440.00"},
        {F::lowest(), "-3.402823E+38", "-3.402823E+38",
         "-340282346638528859811704183484516925440.00",
         "-" + pound + "340,282,346,638,528,859,811,704,183,484,516,925,440.00"},
        {F::min(), "1.175494E-38", "1.175494E-38", "0.00", pound + "0.00"},
        {F::denorm_min(), "1E-45", "1E-45", "0.00", pound + "0.00"},
        {-F::denorm_min(), "-1E-45", "-1E-45", "0.00", pound + "0.00"},
        {-0.0f, "0", "0", "0.00", pound + "0.00"},
        {1e7f, "1E+07", "1E+07", "10000000.00", pound + "10,000,000.00"},
        {9999999.0f, "9999999", "9999999", "9999999.00", pound + "9,999,999.00"},
        {1e-4f, "0.0001", ".0001", "0.00", pound + "0.00"},
        {1e-5f, "1E-05", "1E-05", "0.00", pound + "0.00"},
        {0.005f, "0.005", ".005", "0.00", pound + "0.00"},  // just below 0.005
        {-123456.7f, "-123456.7", "-123456.7", "-123456.70", "-" + pound + "123,456.70"},
    };
    for (const Case& c : cases) {
        // Failures are labelled with the plain text of the case.
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(PlainDecimal(c.v), c.plain);
        EXPECT_EQ(data_files::NumberText(c.v), c.file);
        EXPECT_EQ(Fixed(c.v), c.fixed);
        EXPECT_EQ(Currency(c.v), c.currency);
        // The windows built from these texts.
        EXPECT_EQ(Meters::MeterLine(c.v, 10).substr(0, 1 + std::string(c.fixed).size()),
                  std::string(" ") + c.fixed);
        // For these values the line is at least 25 characters; long values widen it.
        EXPECT_GE(Meters::MeterLineWithWin(c.v, c.v, c.v).size(), 25u);
        // PercentText is a space, the first five characters of the PlainDecimal text and a percent
        // sign: 3.402823E+38 gives " 3.402%".
        EXPECT_EQ(StatisticsForm::PercentText(c.v), " " + std::string(c.plain).substr(0, 5) + "%");
        EXPECT_FALSE(StatisticsForm::DifferenceText(c.v).empty());
        EXPECT_FALSE(TurboWin::SideText(1, c.v).empty());
        EXPECT_FALSE(TurboWin::SideText(2, c.v).empty());
    }
    // Doubles beyond any float still have their two decimals.
    const double dmax = std::numeric_limits<double>::max();
    // Double max has 309 integer digits, so with the point and two decimals Fixed is 312
    // characters.
    EXPECT_EQ(Fixed(dmax).size(), 309u + 3u);
    EXPECT_EQ(Fixed(dmax).substr(Fixed(dmax).size() - 3), ".00");
    // After the minus and the currency prefix, the first comma group is 179.
    EXPECT_EQ(Currency(-dmax).substr(0, 7), "-" + pound + "179,");
    EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity()), "inf");
    // The difference from 80 % of values at the ends of the range.
    EXPECT_EQ(StatisticsForm::DifferenceText(inf), " +inf");
    EXPECT_EQ(StatisticsForm::DifferenceText(-inf), " -inf");
    EXPECT_EQ(StatisticsForm::DifferenceText(nan), " 0");
    EXPECT_EQ(StatisticsForm::DifferenceText(F::max()), " +3.402");
}

TEST(NumberTexts, OnlyPlainDecimalTextsAreNumbers) {
    // Surrounding spaces and tabs, one leading sign, a missing integer or fraction part and an
    // exponent are all accepted.
    const std::pair<const char*, double> good[] = {
        {"12.4", 12.4}, {" .25 ", 0.25},     {"-.2", -0.2}, {"+5", 5}, {"5.", 5},
        {"1e3", 1000},  {"1.5E-05", 1.5e-5}, {"\t7\t", 7},  {"-0", 0}};
    for (auto [text, value] : good) {
        double v = -1;
        EXPECT_TRUE(ParseNumber(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    // The rejected texts include commas, hex, infinity and NaN words, lone signs or points,
    // doubled signs, and exponents that overflow or underflow a double.
    for (const char* text : {"", " ", "12,4", "1.2.3", "inf", "nan", "0x10", "1e", "+-1", "--1",
                             "1e400", "-1e999", "1e-400", "1 2", "\"5\"", "e5", ".", "+"}) {
        // A rejected text must leave the output at its old 42.
        double v = 42;
        EXPECT_FALSE(ParseNumber(text, v)) << text;
        EXPECT_EQ(v, 42) << text;
    }
    double v = 0;
    // ParseMoney also rejects values beyond float range: 3.402823E+38 is just under float max,
    // while 3.5e38 and -1e39 are outside it.
    EXPECT_TRUE(ParseMoney("3.402823E+38", v));
    EXPECT_FALSE(ParseMoney("3.5e38", v));
    EXPECT_FALSE(ParseMoney("-1e39", v));
}

}  // namespace
}  // namespace bj

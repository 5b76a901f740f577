#pragma once
#include <string>

namespace bj {

// Money is a 32-bit float in pounds (0.25 is 25p). Arithmetic is done in double
// precision and the result stored back as a 32-bit float, rounded to nearest.
using Money = float;

inline Money Add(Money a, double b) {
    return static_cast<Money>(static_cast<double>(a) + b);
}
inline Money Sub(Money a, double b) {
    return static_cast<Money>(static_cast<double>(a) - b);
}

// "fixed": at least one digit before the point, exactly two after, no grouping,
// a leading minus for a negative amount; an amount that rounds to zero is "0.00".
std::string Fixed(double amount);

// "currency": the pound sign, digit grouping and two decimals ("£1,234.50",
// "-£0.20").
std::string Currency(double amount);

// The plain decimal text of a 32-bit value: the shortest text with at most seven
// significant digits, a point, no grouping, a leading zero below 1 (12.4, 0.25,
// 100, 92.30769, -0.2). Very large or small values take an exponent (1.5E-05).
//
// Every number text is the same whatever the user's locale, and total: an
// infinite value reads "inf" or "-inf" (in "currency" "£inf"), a NaN "nan".
std::string PlainDecimal(float value);

// Thresholds (0.10, 0.15, 1.00 …) are compared with the stored 32-bit values as
// 32-bit constants: a credit of 0.10 is not above 0.10.

// The same number read back from text; false when the text is not a number.
// Only plain decimal forms with a point are numbers (" 12.4", ".25", "-3",
// "1.5E-05"); "inf", "nan", hexadecimal and a decimal comma are not.
bool ParseNumber(const std::string& text, double& out);

// An amount of money read from text, as exactly as ParseNumber reads it; false
// when the text is not a number or lies beyond the 32-bit range of Money (a
// damaged file, not a sum ever played).
bool ParseMoney(const std::string& text, double& out);

// The amount rounded to whole pence (for comparisons that must not trip over
// float leftovers).
double WholePence(double amount);

}  // namespace bj

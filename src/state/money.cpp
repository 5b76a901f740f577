#include "state/money.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// Every number text here is made and read with std::to_chars and
// std::from_chars, which know nothing of the C or C++ locale: a point is the
// decimal separator whatever the user's desktop language.

namespace bj {
namespace {

// Room for any double in fixed notation with two decimals (309 digits before
// the point at most).
constexpr std::size_t kBufSize = 400;

// The texts of values that are not numbers at all. They never come from play;
// a damaged file or an overflow is shown rather than crashing the window.
std::string NonFinite(double v) {
    if (std::isnan(v)) return "nan";
    return v < 0 ? "-inf" : "inf";
}

std::string ToChars(double v, std::chars_format format, int precision) {
    char buf[kBufSize];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format, precision);
    if (ec != std::errc()) return NonFinite(v);  // cannot happen with kBufSize
    return std::string(buf, end);
}

void DropTrailingZeros(std::string& s) {
    if (s.find('.') == std::string::npos) return;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
}

}  // namespace

std::string Fixed(double amount) {
    if (!std::isfinite(amount)) return NonFinite(amount);
    std::string s = ToChars(amount, std::chars_format::fixed, 2);
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string Currency(double amount) {
    if (!std::isfinite(amount)) {
        if (std::isnan(amount)) return "\xC2\xA3nan";
        return std::string(amount < 0 ? "-" : "") + "\xC2\xA3inf";
    }
    std::string digits = Fixed(amount < 0 ? -amount : amount);
    bool negative = amount < 0 && digits != "0.00";
    std::string::size_type point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string grouped;
    grouped.reserve(whole.size() + whole.size() / 3);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return std::string(negative ? "-" : "") + "\xC2\xA3" + grouped + digits.substr(point);
}

std::string PlainDecimal(float value) {
    if (value == 0.0f) return "0";
    if (!std::isfinite(value)) return NonFinite(value);
    const double v = static_cast<double>(value);
    // The fewest significant digits (up to seven) that read back as the value.
    int digits = 7;
    for (int d = 1; d <= 7; ++d) {
        const std::string s = ToChars(v, std::chars_format::scientific, d - 1);
        double back = 0;
        std::from_chars(s.data(), s.data() + s.size(), back);
        if (std::fabs(back) <= std::numeric_limits<float>::max() &&
            static_cast<float>(back) == value) {
            digits = d;
            break;
        }
    }
    std::string sci = ToChars(v, std::chars_format::scientific, digits - 1);
    const std::string::size_type e = sci.find('e');
    int exponent = 0;
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+'), sci.data() + sci.size(), exponent);
    if (exponent < -4 || exponent >= 7) {
        // Mantissa without trailing zeros: 1.500000E-05 is written 1.5E-05.
        std::string mant = sci.substr(0, e);
        DropTrailingZeros(mant);
        return mant + "E" + sci.substr(e + 1);
    }
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::string s = ToChars(v, std::chars_format::fixed, decimals);
    DropTrailingZeros(s);
    return s;
}

bool ParseNumber(const std::string& text, double& out) {
    std::string::size_type b = text.find_first_not_of(" \t");
    std::string::size_type e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    const char* first = text.data() + b;
    const char* last = text.data() + e + 1;
    // Only plain decimal forms: sign, digits, point, exponent (no "inf", "nan"
    // or hexadecimal).
    for (const char* p = first; p != last; ++p)
        if (!((*p >= '0' && *p <= '9') || *p == '.' || *p == '+' || *p == '-' || *p == 'e' ||
              *p == 'E'))
            return false;
    // A leading plus is allowed, as in "+5"; from_chars takes only a minus.
    if (*first == '+' && last - first > 1 && first[1] != '+' && first[1] != '-') ++first;
    double v = 0;
    const auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool ParseMoney(const std::string& text, double& out) {
    double v = 0;
    if (!ParseNumber(text, v) || std::fabs(v) > std::numeric_limits<Money>::max()) return false;
    out = v;
    return true;
}

double WholePence(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

}  // namespace bj

#include "state/money.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bj {

std::string Fixed(double amount) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    std::string s(buf);
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string Currency(double amount) {
    std::string digits = Fixed(amount < 0 ? -amount : amount);
    bool negative = amount < 0 && digits != "0.00";
    std::string::size_type point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string grouped;
    int count = 0;
    for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
        if (count && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *it);
        ++count;
    }
    return std::string(negative ? "-" : "") + "\xC2\xA3" + grouped + digits.substr(point);
}

std::string PlainDecimal(float value) {
    if (value == 0.0f) return "0";
    const double v = static_cast<double>(value);
    char buf[64];
    int digits = 7;
    for (int d = 1; d <= 7; ++d) {
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, v);
        if (static_cast<float>(std::strtod(buf, nullptr)) == value) {
            digits = d;
            break;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
    const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
    if (exponent < -4 || exponent >= 7) {
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
        std::string s(buf);
        // Mantissa without trailing zeros: 1.500000E-05 is written 1.5E-05.
        std::string::size_type e = s.find('E');
        std::string mant = s.substr(0, e);
        if (mant.find('.') != std::string::npos) {
            while (mant.back() == '0') mant.pop_back();
            if (mant.back() == '.') mant.pop_back();
        }
        return mant + s.substr(e);
    }
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s(buf);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

bool ParseNumber(const std::string& text, double& out) {
    std::string::size_type b = text.find_first_not_of(" \t");
    std::string::size_type e = text.find_last_not_of(" \t");
    if (b == std::string::npos) return false;
    std::string t = text.substr(b, e - b + 1);
    // Only plain decimal forms: sign, digits, point, exponent.
    for (char ch : t)
        if (!std::strchr("0123456789.+-eE", ch)) return false;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

double WholePence(double amount) {
    return std::round(amount * 100.0) / 100.0;
}

}  // namespace bj

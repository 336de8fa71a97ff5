/*
 * Rounds floats and doubles, writes numbers as locale-free text and parses typed text back into a
 * float. The rounding functions funnel through RoundHalfEven. The shortest texts of float and
 * double share one template, which takes digits and exponent from std::to_chars and then lays them
 * out itself. NaN and infinities are dealt with before any digits are laid out, and no state is
 * kept between calls.
 */
#include "engine/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {
namespace {

// Halves to even without depending on the floating-point environment's rounding mode.
double RoundHalfEven(double x) {
    if (!std::isfinite(x)) return x;
    double r = std::floor(x);
    double diff = x - r;  // exact: x and r are within one unit of each other
    // fmod tells odd from even for negative floors too: 2.5 has floor 2, which is even, and stays
    // 2; -2.5 has floor -3, whose fmod is -1, and goes up to -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return std::copysign(r, x);  // -0.3 rounds to -0, as the hardware rounding does
}

// Expects a NaN or an infinity; a finite value would come out as an infinity's text.
const char* NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

// Lays out shortest digits the way the general format does: plain when the decimal exponent is in
// [-4, maxPlain], scientific "d.dddE+XX" otherwise.
template <typename T>
std::string Shortest(T value, int maxPlainExponent) {
    if (!std::isfinite(value)) return NonFinite(static_cast<double>(value));
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same T. The
    // value must therefore still be a float here if it began as one: 0.1f gives "1e-01", but
    // widened to double it would need many more digits.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // "-1.2345e+08"

    std::string out;
    if (sci.front() == '-') {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    // atoi needs a terminated string, which a view into buf is not, hence the copy. It accepts the
    // sign and the leading zero: "+08" is 8.
    int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    if (exponent > maxPlainExponent || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        std::string ex = std::to_string(std::abs(exponent));
        if (ex.size() < 2) ex.insert(0, 1, '0');
        out += ex;
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        // 0.00015 has digits "15" and exponent -4, so three zeros follow the point.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // 123456.7f has digits "1234567" and exponent 5: six go before the point and one after. 1500
    // has only "15" for its four places, so two zeros are appended.
    size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out.push_back('.');
        out.append(digits, intDigits);
    }
    return out;
}

}  // namespace

int RoundToInt(float value) {
    double r = RoundHalfEven(static_cast<double>(value));
    // NaN fails both comparisons below and would reach the cast, which is undefined for it and for
    // values outside int.
    if (std::isnan(r)) return 0;
    if (r >= 2147483647.0) return std::numeric_limits<int>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float Round(float value) { return static_cast<float>(RoundHalfEven(static_cast<double>(value))); }

double Round(double value, int digits) {
    digits = std::clamp(digits, 0, 15);
    // Beyond 1e16 every double is already a whole number, and scaling could overflow.
    if (!(std::fabs(value) < 1e16)) return value;
    // Powers of ten up to 1e15 are exact in a double, so the loop adds no error of its own.
    double power10 = 1.0;
    for (int i = 0; i < digits; ++i) power10 *= 10.0;
    return RoundHalfEven(value * power10) / power10;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The upper bound keeps the longest text within buf.
    decimals = std::clamp(decimals, 0, 99);
    // Up to 309 integer digits, sign, point and the decimals.
    char buf[320 + 100];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return NonFinite(std::nan(""));
    return std::string(buf, res.ptr);
}

std::string FormatPadded(int value, int width) {
    // Widened first because negating the smallest int would overflow an int.
    long long v = value;
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return v < 0 ? "-" + digits : digits;
}

std::string ShortestFloat(float value) { return Shortest(value, 8); }

std::string ShortestDouble(double value) { return Shortest(value, 16); }

std::optional<float> ParseFloat(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    bool negative = false;
    // from_chars takes no leading '+', so the sign is stripped here and applied at the end. A
    // second sign, as in "--2", fails the digit check.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits with at most one point, and at least one digit.
    size_t digitCount = 0, points = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            ++digitCount;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digitCount == 0 || points > 1) return std::nullopt;

    float value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace engine

/*
 * Turns floats and doubles into readout text, either in general format or by a named pattern.
 * Pattern tries "G" and "F" with their digit counts first, then a picture of '0' and '#', and
 * falls back to General for whatever it cannot read, so a bad pattern still shows the number.
 * General lays out the digits that ToScientific has already rounded, while FromPicture trims and
 * pads fixed-point text.
 */
#include "experiments/kit/number/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/NumberText.h"
#include "experiments/kit/number/Scientific.h"

namespace kit {

namespace {

std::string NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

std::string General(double value, int digits) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    // At least one digit is needed, as ToScientific asks for one fewer after the point.
    digits = std::clamp(digits, 1, 17);
    number_detail::Scientific sci = number_detail::ToScientific(value, digits);
    std::string mant = sci.digits;
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    int exponent = sci.exponent;
    std::string out = sci.negative ? "-" : "";
    // The exponent is taken after rounding, so 9999999.6 at 7 digits counts as 10^7 and shows as
    // "1E+07".
    if (exponent >= digits || exponent < -4) {
        out += mant.substr(0, 1);
        if (mant.size() > 1) out += "." + mant.substr(1);
        std::string ex = std::to_string(std::abs(exponent));
        if (ex.size() < 2) ex.insert(0, "0");
        out += (exponent < 0 ? "E-" : "E+") + ex;
    } else if (exponent < 0) {
        // 0.00012 has exponent -4, so three zeros go between the point and "12".
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mant;
    } else {
        // 1200 has mant "12" and whole = 4, so two zeros restore the places that trimming removed.
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (mant.size() <= whole) {
            out += mant + std::string(whole - mant.size(), '0');
        } else {
            out += mant.substr(0, whole) + "." + mant.substr(whole);
        }
    }
    return out;
}

// A picture of '0' and '#' with at most one '.'.
bool Picture(std::string_view p, int& intZeros, int& fracZeros, int& fracAll) {
    std::size_t dot = p.find('.');
    if (p.find('.', dot == std::string_view::npos ? p.size() : dot + 1) != std::string_view::npos)
        return false;
    // "#0.0##" gives intZeros 1, fracZeros 1 and fracAll 3: one whole digit and one decimal are
    // always shown, and up to three decimals when they are not trailing zeros.
    intZeros = fracZeros = fracAll = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        char c = p[i];
        if (c == '.') continue;
        if (c != '0' && c != '#') return false;
        bool frac = dot != std::string_view::npos && i > dot;
        if (frac) {
            ++fracAll;
            if (c == '0') fracZeros = fracAll;  // a '0' keeps every place before it
        }
    }
    // The integer part shows at least the places from its first '0' to the point.
    std::size_t firstZero = p.find('0');
    std::size_t end = dot == std::string_view::npos ? p.size() : dot;
    // A first '0' beyond the point leaves intZeros at 0, so "#.00" shows 0.5 as ".50".
    if (firstZero != std::string_view::npos && firstZero < end) intZeros = static_cast<int>(end - firstZero);
    return true;
}

std::string FromPicture(double value, int intZeros, int fracZeros, int fracAll) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Rounding happens here, at the most decimals the picture allows; later steps only remove or
    // add zeros. 2.5 in "#.##" goes from "2.50" to "2.5", and zero there ends as an empty text.
    std::string s = engine::FormatFixed(value, fracAll);
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.erase(0, 1);
    std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    while (static_cast<int>(frac.size()) > fracZeros && !frac.empty() && frac.back() == '0') frac.pop_back();
    while (!whole.empty() && whole.front() == '0') whole.erase(0, 1);
    while (static_cast<int>(whole.size()) < intZeros) whole.insert(0, "0");
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    // A value that rounds to nothing loses its minus: -0.004 in "0.00" reads "0.00".
    bool allZero = out.find_first_not_of("0.") == std::string::npos;
    return negative && !allZero ? "-" + out : out;
}

std::string Pattern(double value, std::string_view pattern, int generalDigits) {
    if (pattern.empty()) return General(value, generalDigits);
    char head = pattern.front();
    std::string_view rest = pattern.substr(1);
    // The whole rest must be a number from 0 to 99. The lower bound is needed because from_chars
    // accepts a minus; an empty rest fails, so a bare "F" ends in the general format.
    auto number = [&](int& n) {
        auto res = std::from_chars(rest.data(), rest.data() + rest.size(), n);
        return res.ec == std::errc() && res.ptr == rest.data() + rest.size() && n >= 0 && n <= 99;
    };
    int n = 0;
    if (head == 'G' || head == 'g') {
        if (rest.empty()) return General(value, generalDigits);
        if (number(n)) return General(value, n == 0 ? generalDigits : n);
    }
    if ((head == 'F' || head == 'f') && number(n)) return engine::FormatFixed(value, n);
    int intZeros, fracZeros, fracAll;
    if (Picture(pattern, intZeros, fracZeros, fracAll))
        return FromPicture(value, intZeros, fracZeros, fracAll);
    return General(value, generalDigits);
}

}  // namespace

std::string FormatGeneral(float value, int digits) { return General(value, digits); }
std::string FormatGeneral(double value, int digits) { return General(value, digits); }
// Widening a float is exact but exposes its binary tail; 7 digits hide it, so 0.1f shows as "0.1".
std::string FormatNumber(float value, std::string_view pattern) { return Pattern(value, pattern, 7); }
std::string FormatNumber(double value, std::string_view pattern) { return Pattern(value, pattern, 15); }

}  // namespace kit

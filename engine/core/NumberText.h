#pragma once
// Rounding and number texts as the system's texts expect them: whole numbers rounded with halves
// to the even neighbour, fixed-point texts ("F0".."F4"), zero-padded counters ("00") and the
// shortest text that reads back as the same float (the default number format).
// Every text is locale-independent: "." is the decimal point, no group separators.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// NaN gives 0; values beyond the int range saturate.
int RoundToInt(float value);
// Nearest whole number as a float, halves to the even neighbour. NaN and infinities pass through.
float Round(float value);
// `value` rounded to `digits` fractional digits (0..15), halves to the even neighbour, by scaling
// with a power of ten in double precision and rounding the product: 0.125 gives 0.12, 1.005 gives 1
// (its product is 100.4999...), 2.675 gives 2.68 (its product rounds to exactly 267.5).
double Round(double value, int digits);

// Fixed point with `decimals` fractional digits ("F2" is decimals 2): the exact binary value
// correctly rounded, ties to the even digit. A float argument converts exactly, so 1.005f gives
// "1.00" (it is 1.00499999...). Negative zero and tiny negatives keep their sign: "-0.00".
std::string FormatFixed(double value, int decimals);
// At least `width` digits, zero-padded, minus sign in front: FormatPadded(5, 2) is "05",
// FormatPadded(-5, 2) is "-05", FormatPadded(123, 2) is "123".
std::string FormatPadded(int value, int width);

// The shortest decimal text that reads back as the same float: "0.1", "1", "-2.5", "123456.7".
// Plain digits unless the decimal exponent is 9 or more or below -4, then "1E+20", "1.5E-07".
// "NaN", "Infinity", "-Infinity"; negative zero is "-0".
std::string ShortestFloat(float value);
// The same for a double, with plain digits up to an exponent of 16.
std::string ShortestDouble(double value);

// The default number format of the system's texts.
inline std::string ToString(float value) { return ShortestFloat(value); }
inline std::string ToString(double value) { return ShortestDouble(value); }
inline std::string ToString(int value) { return std::to_string(value); }

// A number as a student types it: optional blanks around, optional sign, digits with an optional
// decimal point ("12", "12.5", " 3.0 ", "-2", ".5", "5."). Anything else (empty, letters,
// exponents, "1,5", "inf", two points, out of float range) gives nothing.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine

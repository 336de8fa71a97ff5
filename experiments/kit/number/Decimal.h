#pragma once
// An exact base-10 number of up to 28-29 significant digits: a 96-bit whole number and a scale of
// 0 to 28 decimals (value = mantissa / 10^scale). The labs compute their answers and table cells
// in it so that a value typed by a student, a reading converted from a float and a quotient
// compare digit for digit. No binary floating point enters its arithmetic; only the conversions
// to and from float and double touch one.
//
// The number keeps its scale: 1.50 and 1.5 are equal but print as "1.50" and "1.5". A conversion
// from a float keeps 7 significant digits (from a double 15) with trailing zeros dropped, so
// 93.58311f becomes 93.58311 and 1.0f becomes 1. Operations that cannot give a number (a value
// beyond the range, a division by zero, NaN or an infinity converted) give nothing, never throw.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

class Decimal {
  public:
    // GCC's and Clang's 128-bit integer: 28 decimal digits need more than 64 bits.
    __extension__ typedef unsigned __int128 Mantissa;
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;
    // Whole numbers convert exactly.
    static Decimal FromInt(long long value);
    // mantissa / 10^scale; nothing when the mantissa needs more than 96 bits or the scale is not
    // 0..28.
    static std::optional<Decimal> FromParts(Mantissa mantissa, int scale, bool negative);
    // The float rounded to 7 significant digits (a double to 15), trailing zeros dropped; values
    // below 1e-28 in size become 0. NaN, infinities and sizes beyond 7.9e28 give nothing.
    static std::optional<Decimal> FromFloat(float value);
    static std::optional<Decimal> FromDouble(double value);
    // A number as a student types it: optional blanks around, optional sign, digits with an
    // optional decimal point ("12", "-0.50", " .5 ", "5."). Digits beyond the 28th decimal are
    // rounded (halves to even). Anything else (empty, letters, exponents, "1,5", two points, a
    // value beyond the range) gives nothing.
    static std::optional<Decimal> Parse(std::string_view text);

    // The nearest float and double.
    float ToFloat() const;
    double ToDouble() const;
    // The number's own digits with its scale, a point as separator, no exponent, no grouping:
    // "93.58311", "1.50", "-0.0001", "0".
    std::string ToString() const;
    // Exactly `decimals` fractional digits (0..28), halves away from zero ("F2", "0.00").
    std::string ToFixed(int decimals) const;

    enum class Halves { ToEven, AwayFromZero };
    // Rounded to `decimals` fractional digits; a number with fewer keeps its own scale.
    Decimal Rounded(int decimals, Halves halves = Halves::ToEven) const;
    // Trailing fractional zeros dropped: 1.500 gives 1.5, 2.000 gives 2.
    Decimal Normalized() const;

    Mantissa mantissa() const { return mantissa_; }
    int scale() const { return scale_; }
    bool negative() const { return negative_; }
    bool IsZero() const { return mantissa_ == 0; }
    Decimal operator-() const;

    // Exact where the result fits; otherwise rounded to the nearest representable value, halves
    // to even. Nothing when the result is beyond the range (or the divisor is zero).
    static std::optional<Decimal> Add(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Subtract(const Decimal& a, const Decimal& b);
    static std::optional<Decimal> Multiply(const Decimal& a, const Decimal& b);
    // The quotient to as many decimals as fit (up to 28), with the trailing zeros beyond the
    // dividend's own decimals dropped: 10 / 4 is 2.5, 1 / 3 is 0.3333333333333333333333333333.
    static std::optional<Decimal> Divide(const Decimal& a, const Decimal& b);

    // By value: 1.5 == 1.50.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
        return Compare(a, b) <=> 0;
    }

  private:
    static int Compare(const Decimal& a, const Decimal& b);
    Mantissa mantissa_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

}  // namespace kit

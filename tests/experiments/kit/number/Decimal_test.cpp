/*
 * Checks decimal numbers and number formatting against tables of inputs and expected texts. Most
 * decimal cases parse a text, apply one operation and turn the result back into text, so trailing
 * zeros are compared as well as values. An operation that cannot give a result returns an empty
 * optional, which the tables write as "nothing". The tests share no mutable state, so they can run
 * in any order and new rows can be added freely.
 */
#include "experiments/kit/number/Decimal.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "experiments/kit/number/NumberFormat.h"

namespace kit {
namespace {

// NaN is unequal even to itself, so the tables check it through the text it gives and not by
// comparing values.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// For texts that must parse. A bad one fails the test here but still yields a default value, so
// the caller goes on without reading an empty optional.
Decimal D(const char* text) {
    auto d = Decimal::Parse(text);
    EXPECT_TRUE(d) << "Parse(\"" << text << "\")";
    return d.value_or(Decimal{});
}

// Turns success and refusal into one kind of text, so a single expected column covers both.
std::string Text(const std::optional<Decimal>& d) { return d ? d->ToString() : "nothing"; }

// Leading zeros and a plus sign go, but trailing zeros stay: "007.10" gives "7.10". The largest
// value is 2^96 - 1, and one more is refused. At the 28th decimal 1.5 units and 2.5 units both
// become 2, the even neighbour.
TEST(Decimal, ParsesWhatAStudentTypesAndRefusesTheRest) {
    struct Case {
        const char* in;
        const char* out;  // "nothing" when refused
    } cases[] = {
        {"12", "12"},
        {" 12.50 ", "12.50"},
        {"-0.5", "-0.5"},
        {"+3", "3"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007.10", "7.10"},
        {"-0", "0"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.00000000000000000000000000015", "0.0000000000000000000000000002"},  // the 29th decimal rounds
        {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},  // halves to even
        {"79228162514264337593543950336", "nothing"},                           // beyond the range
        {"", "nothing"},
        {"   ", "nothing"},
        {"-", "nothing"},
        {".", "nothing"},
        {"abc", "nothing"},
        {"1e5", "nothing"},
        {"1,5", "nothing"},
        {"1.2.3", "nothing"},
        {"12a", "nothing"},
        {"--1", "nothing"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(Decimal::Parse(c.in)), c.out) << "Parse(\"" << c.in << "\")";
}

// Cutting to the digits a type can vouch for hides binary noise. 123456789.f is really stored as
// 123456792 and gives 123456800 at seven digits; 0.1 + 0.2 is 0.30000000000000004 as a double and
// gives 0.3 at fifteen. Values too small become 0, while values too large are refused.
TEST(Decimal, AFloatKeepsSevenSignificantDigitsAndADoubleFifteen) {
    struct Case {
        float in;
        const char* out;
    } floats[] = {
        {93.58311f, "93.58311"},  // a table cell shows the reading's own digits
        {1.0f, "1"},
        {0.1f, "0.1"},
        {20.f / 3.f, "6.666667"},
        {-2.5f, "-2.5"},
        {123456789.f, "123456800"},
        {1e-30f, "0"},  // below the smallest decimal
        {0.0f, "0"},
        {kNaN, "nothing"},
        {kInf, "nothing"},
        {-kInf, "nothing"},
        {1e30f, "nothing"},  // beyond the range
    };
    for (const auto& c : floats)
        EXPECT_EQ(Text(Decimal::FromFloat(c.in)), c.out) << "FromFloat(" << c.in << ")";

    struct DoubleCase {
        double in;
        const char* out;
    } doubles[] = {
        {274.15, "274.15"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {12345678901234567.0, "12345678901234600"},
    };
    for (const auto& c : doubles)
        EXPECT_EQ(Text(Decimal::FromDouble(c.in)), c.out) << "FromDouble(" << c.in << ")";
}

// A sum keeps the longer scale, so 1.50 + 2 is 3.50 and 1 - 1.00 is 0.00. A product past 28
// decimals is rounded: 1e-14 times 1.5e-14 is 1.5e-28 and becomes 2e-28. For 9 / 6.666667 the 28
// decimals end in two zeros, which are dropped, leaving 26; yet 1.00 / 1 keeps its 1.00.
TEST(Decimal, ArithmeticIsExactWhereItFitsAndRoundsHalvesToEvenWhereItDoesNot) {
    enum class Op { Add, Sub, Mul, Div };
    struct Case {
        Op op;
        const char* a;
        const char* b;
        const char* out;
    } cases[] = {
        {Op::Add, "0.1", "0.2", "0.3"},
        {Op::Add, "1.50", "2", "3.50"},
        {Op::Add, "-1", "0.25", "-0.75"},
        {Op::Add, "0.0000000000000000000000000001", "1", "1.0000000000000000000000000001"},
        {Op::Add, "79228162514264337593543950335", "1", "nothing"},
        {Op::Add, "79228162514264337593543950335", "-1", "79228162514264337593543950334"},
        {Op::Sub, "0.3", "0.1", "0.2"},
        {Op::Sub, "1", "1.00", "0.00"},
        {Op::Sub, "2", "5", "-3"},
        {Op::Mul, "1.5", "1.5", "2.25"},
        {Op::Mul, "-0.2", "3", "-0.6"},
        {Op::Mul, "0.00000000000001", "0.000000000000015", "0.0000000000000000000000000002"},
        {Op::Mul, "79228162514264337593543950335", "2", "nothing"},
        {Op::Div, "1", "3", "0.3333333333333333333333333333"},
        {Op::Div, "2", "3", "0.6666666666666666666666666667"},
        {Op::Div, "10", "3", "3.3333333333333333333333333333"},
        {Op::Div, "10", "4", "2.5"},
        {Op::Div, "1.00", "1", "1.00"},
        {Op::Div, "-7", "2", "-3.5"},
        {Op::Div, "9", "6.666667", "1.34999993250000337499983125"},
        {Op::Div, "1", "0", "nothing"},
        {Op::Div, "0", "0.00", "nothing"},
        {Op::Div, "79228162514264337593543950335", "0.1", "nothing"},
    };
    for (const auto& c : cases) {
        Decimal a = D(c.a), b = D(c.b);
        std::optional<Decimal> r;
        // Has no default branch, so a compiler with that warning on can point out a newly added
        // operation that is not handled here.
        switch (c.op) {
            case Op::Add:
                r = Decimal::Add(a, b);
                break;
            case Op::Sub:
                r = Decimal::Subtract(a, b);
                break;
            case Op::Mul:
                r = Decimal::Multiply(a, b);
                break;
            case Op::Div:
                r = Decimal::Divide(a, b);
                break;
        }
        // The operation shows as its number in a failure: 0 adds, 1 subtracts, 2 multiplies and 3
        // divides.
        EXPECT_EQ(Text(r), c.out) << c.a << " op" << static_cast<int>(c.op) << " " << c.b;
    }
}

TEST(Decimal, ComparesByValueWhateverItsScale) {
    EXPECT_EQ(D("1.5"), D("1.50"));
    EXPECT_EQ(D("-0"), D("0.000"));
    EXPECT_LT(D("-2"), D("1"));
    EXPECT_LT(D("-2"), D("-1.99"));
    EXPECT_LT(D("0.1"), D("0.10001"));
    // The second value is a tenth of the first. Giving both one decimal would make the first ten
    // times larger, past 96 bits, so this pair guards against a comparison that overflows while
    // matching scales.
    EXPECT_GT(D("79228162514264337593543950335"), D("7922816251426433759354395033.5"));
    EXPECT_NE(D("6.666667"), *Decimal::FromFloat(6.666668f));
}

TEST(Decimal, ConvertsBackToTheNearestFloat) {
    struct Case {
        const char* in;
        float out;
    } cases[] = {
        {"6.666667", 6.666667f},
        {"1.34999993250000337499983125", 1.3499999f},
        {"0.1", 0.1f},
        {"-2.5", -2.5f},
        {"0", 0.f},
    };
    // Compares exactly, not within a tolerance: near 1.35 floats lie about 1.2e-7 apart, and a
    // conversion landing on a neighbour must fail.
    for (const auto& c : cases) EXPECT_EQ(D(c.in).ToFloat(), c.out) << c.in;
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
}

// The two roundings differ only on exact halves. 2.345 gives 2.35 when fixed but 2.34 to even,
// while 2.355 gives 2.36 both ways because its 5 is odd. ToFixed also pads, making 1 into 1.00,
// whereas Rounded never adds decimals.
TEST(Decimal, FixedTextsRoundHalvesAwayFromZeroAndRoundedOnesToEven) {
    struct Case {
        const char* in;
        int decimals;
        const char* fixed;
        const char* even;
    } cases[] = {
        {"2.345", 2, "2.35", "2.34"},   {"2.355", 2, "2.36", "2.36"}, {"-1.005", 2, "-1.01", "-1.00"},
        {"2.5", 0, "3", "2"},           {"1", 2, "1.00", "1"},        {"0.004", 2, "0.00", "0.00"},
        {"9.999", 2, "10.00", "10.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.in).ToFixed(c.decimals), c.fixed) << c.in << " F" << c.decimals;
        EXPECT_EQ(D(c.in).Rounded(c.decimals).ToString(), c.even) << c.in << " rounded " << c.decimals;
    }
    // Drops trailing zeros without changing the value, and the point too when no decimals are
    // left.
    EXPECT_EQ(D("1.500").Normalized().ToString(), "1.5");
    EXPECT_EQ(D("2.000").Normalized().ToString(), "2");
}

// Plain digits give way to an exponent at both ends: 1234567 stays plain but 12345678 becomes
// 1.234568E+07, and 0.0001 stays plain but 0.00001 becomes 1E-05. Negative zero loses its sign.
TEST(NumberFormat, GeneralFormatShowsAtMostSevenSignificantDigits) {
    struct Case {
        float in;
        const char* out;
    } cases[] = {
        {4.5f, "4.5"},
        {20.f / 3.f, "6.666667"},
        {0.f, "0"},
        {-0.f, "0"},
        {9.f, "9"},
        {93.58311f, "93.58311"},
        {2.2f, "2.2"},
        {0.1f, "0.1"},
        {1234567.f, "1234567"},
        {12345678.f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.000012345f, "-1.2345E-05"},
        {1e20f, "1E+20"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.in), c.out) << c.in;
    // These arguments are doubles, so fifteen digits are shown instead of seven.
    EXPECT_EQ(FormatGeneral(274.15), "274.15");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatGeneral(1.0 / 3.0), "0.333333333333333");
}

// In a pattern, 0 always prints a digit and # only a needed one, so 0.5 is 0.50 under "0.00" but
// .5 under "#.##". A result that rounds to zero loses its minus sign. An empty pattern, a bare F
// and the unknown X9 all give the general form.
TEST(NumberFormat, PatternsOfTheReadouts) {
    struct Case {
        float in;
        const char* pattern;
        const char* out;
    } cases[] = {
        {0.45f, "F2", "0.45"},
        {2.f, "F2", "2.00"},
        {1.23456f, "f3", "1.235"},
        {2.f, "F0", "2"},
        {0.5f, "0.00", "0.50"},
        {12.345f, "0.00", "12.35"},
        {0.5f, "#.##", ".5"},
        {2.f, "#.##", "2"},
        {1.5f, "0.0#", "1.5"},
        {1.567f, "0.0#", "1.57"},
        {7.f, "00", "07"},
        {-0.001f, "0.00", "0.00"},
        {-1.25f, "0.0", "-1.2"},
        {3.14159f, "G3", "3.14"},
        {3.14159f, "G", "3.14159"},
        {20.f / 3.f, "", "6.666667"},
        {20.f / 3.f, "X9", "6.666667"},
        {20.f / 3.f, "F", "6.666667"},
    };
    // Puts the pattern in quotes so that the row with the empty one can be recognised in a
    // failure.
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.in, c.pattern), c.out) << c.in << " \"" << c.pattern << "\"";
}

}  // namespace
}  // namespace kit

/*
 * Pins down how numbers are rounded, written as text and read back. Most tests walk a table of
 * inputs and expected results and print the failing input, so a new edge case is one more row.
 * Rounding and fixed-decimal text send exact ties to the even digit, while the shortest forms
 * write just enough digits to give the same value again. One test feeds random bit patterns
 * through ShortestFloat and the C library's strtof to check that promise beyond the tables.
 */
#include "engine/core/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The rows near a half catch rounding done by adding 0.5: in float, 0.49999997 + 0.5 is already 1,
// and 8388609 + 0.5 becomes 8388610. 16777217 has no float of its own, so the literal itself is
// 16777216. Values beyond int stop at its ends, and NaN gives 0.
TEST(NumberText, RoundToIntSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        int out;
    } cases[] = {
        {2.5f, 2},
        {3.5f, 4},
        {-2.5f, -2},
        {-3.5f, -4},
        {0.5f, 0},
        {1.5f, 2},
        {-0.5f, 0},
        {0.49999997f, 0},
        {2.4999998f, 2},
        {2.5000002f, 3},
        {-0.3f, 0},
        {8388609.f, 8388609},
        {16777217.f, 16777216},
        {1e10f, std::numeric_limits<int>::max()},
        {-1e10f, std::numeric_limits<int>::min()},
        {kNaN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundToInt(c.in), c.out) << "RoundToInt(" << c.in << ")";
}

TEST(NumberText, RoundKeepsTheFloatAndItsSign) {
    EXPECT_EQ(Round(2.5f), 2.f);
    EXPECT_EQ(Round(3.5f), 4.f);
    EXPECT_EQ(Round(-2.5f), -2.f);
    EXPECT_EQ(Round(7.2f), 7.f);
    // Comparing with == cannot tell -0 from 0, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(Round(-0.3f)));
    EXPECT_TRUE(std::isnan(Round(kNaN)));
    EXPECT_EQ(Round(kInf), kInf);
}

// The tie is judged after scaling, in double. 1.005 * 100 is 100.49999999999999 and goes down to
// 1.0, but 2.675 * 100 comes out as exactly 267.5, a tie that goes to the even 268 and gives 2.68,
// although the stored 2.675 lies slightly below the half.
TEST(NumberText, RoundToDigitsScalesThenRoundsHalvesToEven) {
    struct Case {
        double in;
        int digits;
        double out;
    } cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.125, 2, -0.12},
        {1.005, 2, 1.0},  {2.675, 2, 2.68}, {37.999999701976776, 2, 38.0},
        {25.0, 2, 25.0},  {2.5, 0, 2.0},    {1.23456, 3, 1.235},
        {1e17, 2, 1e17},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Round(c.in, c.digits), c.out) << "Round(" << c.in << ", " << c.digits << ")";
}

// Unlike Round with digits, nothing is scaled first: the exact binary value decides, and only a
// true tie such as 1.25 goes to the even digit. 99.95 is stored slightly above the half, so it
// carries into a new leading digit as 100.0. A negative value keeps its minus even when its digits
// all round to zero.
TEST(NumberText, FormatFixedRoundsTheExactValue) {
    struct Case {
        double in;
        int decimals;
        const char* out;
    } cases[] = {
        {1.005f, 2, "1.00"},  // the float is 1.00499999523...
        {0.125, 2, "0.12"},   // an exact tie goes to the even digit
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {1.35f, 1, "1.4"},  // 1.35000002...
        {1.25, 1, "1.2"},
        {99.95, 1, "100.0"},
        {0.1, 4, "0.1000"},
        {12.0, 1, "12.0"},
        {-0.001, 2, "-0.00"},
        {-7.25, 3, "-7.250"},
        {1234567.891, 2, "1234567.89"},
        {1e20f, 0, "100000002004087734272"},
        {0.0, 2, "0.00"},
        {kNaN, 2, "NaN"},
        {kInf, 1, "Infinity"},
        {-kInf, 1, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.in, c.decimals), c.out)
            << "FormatFixed(" << c.in << ", " << c.decimals << ")";
}

// The width is a minimum count of digits and leaves out the sign: -5 at width 2 is "-05", where
// printf's %02d would give "-5". The smallest int is here because its magnitude does not fit in an
// int, so plain negation would overflow.
TEST(NumberText, FormatPaddedZeroPadsAfterTheSign) {
    struct Case {
        int in, width;
        const char* out;
    } cases[] = {
        {5, 2, "05"},   {0, 2, "00"}, {59, 2, "59"},    {123, 2, "123"},
        {-5, 2, "-05"}, {7, 0, "7"},  {42, 5, "00042"}, {std::numeric_limits<int>::min(), 2, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPadded(c.in, c.width), c.out) << "FormatPadded(" << c.in << ", " << c.width << ")";
}

// Plain digits are used from 0.0001 up to 100000000; 0.00001 and 1e9 already take an exponent,
// written with its sign and at least two digits. 123456789 is stored as 123456792, but the eight
// digits 12345679 are enough to find that float again, so a zero fills the last place: 123456790.
TEST(NumberText, ShortestFloatWritesTheDefaultNumberFormat) {
    struct Case {
        float in;
        const char* out;
    } cases[] = {
        {0.1f, "0.1"},
        {1.f, "1"},
        {29.f, "29"},
        {-2.5f, "-2.5"},
        {0.3f, "0.3"},
        {1.f / 3.f, "0.33333334"},
        {123456.7f, "123456.7"},
        {16777216.f, "16777216"},
        {1e8f, "100000000"},
        {123456789.f, "123456790"},
        {1e9f, "1E+09"},
        {1e20f, "1E+20"},
        {-1.5e20f, "-1.5E+20"},
        {FLT_MAX, "3.4028235E+38"},
        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},
        {0.00001f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {0.f, "0"},
        {-0.f, "-0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortestFloat(c.in), c.out) << "ShortestFloat(" << c.in << ")";
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(123456789), "123456789");  // a whole number is not squeezed through a float
}

// The switch to an exponent comes later than for floats: 1e16, with 17 digits, is still plain and
// 1e17 is not. Small values switch at the same place, 0.00001.
TEST(NumberText, ShortestDoubleKeepsPlainDigitsUpToSeventeen) {
    struct Case {
        double in;
        const char* out;
    } cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {0.00001, "1E-05"},
        {-33.0, "-33"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortestDouble(c.in), c.out) << "ShortestDouble(" << c.in << ")";
}

TEST(NumberText, ShortestFloatReadsBackAsTheSameFloat) {
    // A fixed seed makes a failure repeatable. Drawing raw bits rather than values spreads the
    // samples over all exponents, both signs and the denormals.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t b = bits(rng);
        float f;
        std::memcpy(&f, &b, sizeof f);
        // About one pattern in 256 has all exponent bits set and is an infinity or a NaN; a NaN's
        // bits would not survive the trip through text.
        if (!std::isfinite(f)) continue;
        std::string text = ShortestFloat(f);
        float back = std::strtof(text.c_str(), nullptr);
        // Bytes are compared because == would let -0 come back as 0.
        ASSERT_EQ(std::memcmp(&back, &f, sizeof f), 0) << text;
    }
}

// Blanks around the number are dropped, digits may be missing on one side of the point, and
// leading zeros do not mean octal. The longest row is FLT_MAX written out in full, the largest
// value that must still be accepted.
TEST(NumberText, ParseFloatAcceptsWhatAStudentTypes) {
    struct Case {
        const char* in;
        float out;
    } cases[] = {
        {"12", 12.f},  {"12.5", 12.5f}, {" 3.0 ", 3.f}, {"-2", -2.f},
        {"+4", 4.f},   {".5", 0.5f},    {"5.", 5.f},    {"\t7\n", 7.f},
        {"0.1", 0.1f}, {"007", 7.f},    {"-0", -0.f},   {"340282346638528859811704183484516925440", FLT_MAX},
    };
    for (const auto& c : cases) {
        auto v = ParseFloat(c.in);
        ASSERT_TRUE(v.has_value()) << '"' << c.in << '"';
        EXPECT_EQ(*v, c.out) << '"' << c.in << '"';
    }
}

// Several of these, such as "1e5", "0x10", "inf" and "nan", are read happily by strtof, so handing
// the text straight to it would not pass. A number too large for a float is refused rather than
// turned into infinity.
TEST(NumberText, ParseFloatRejectsEverythingElse) {
    const char* cases[] = {"",
                           " ",
                           "-",
                           "+",
                           ".",
                           "abc",
                           "1e5",
                           "1E+05",
                           "1,5",
                           "inf",
                           "nan",
                           "1.2.3",
                           "0x10",
                           "12a",
                           "- 2",
                           "1 2",
                           "--1",
                           "+-1",
                           "1000000000000000000000000000000000000000000",
                           "\xd9\xa3"};
    for (const char* c : cases) EXPECT_FALSE(ParseFloat(c).has_value()) << '"' << c << '"';
}

}  // namespace
}  // namespace engine

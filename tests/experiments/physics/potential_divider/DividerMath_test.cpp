// The divider circuits' numbers and judgements, free of the scene: the readings in their grouping,
// the decimal branch current, the answer check, the meter's text and the panels' slider tables.
#include "experiments/physics/potential_divider/DividerMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(PotentialDividerMath, SeriesReadingsKeepTheMetersGrouping) {
    struct Case {
        float rk, s, v;
        float across, current;
    } cases[] = {
        {20, 30, 9, 6, 0.3f},
        {10, 30, 9, 3, 0.3f},
        {39, 69, 12, 39.f / 69.f * 12.f, 12.f / 69.f},
        // A resistor replaced by a wire reads no voltage across it.
        {0, 10, 9, 0, 0.9f},
    };
    for (const auto& c : cases) {
        Readings across = SeriesAcross(c.rk, c.s, c.v);
        EXPECT_EQ(across.voltageOut, c.across) << c.rk << " of " << c.s;
        EXPECT_EQ(across.batteryCurrent, 0);
        EXPECT_EQ(across.resistanceValue, c.rk);
        EXPECT_EQ(SeriesCurrent(c.v, c.s).batteryCurrent, c.current);
    }
    // Both resistors wires: the loop has no resistance and the readings are unbounded, not a crash.
    EXPECT_TRUE(std::isnan(SeriesAcross(0, 0, 9).voltageOut));
    EXPECT_TRUE(std::isinf(SeriesCurrent(9, 0).batteryCurrent));
}

TEST(PotentialDividerMath, ParallelCombinations) {
    EXPECT_FLOAT_EQ(Parallel2(10, 20), 200.f / 30.f);
    EXPECT_FLOAT_EQ(Parallel2(10, 10), 5);
    EXPECT_EQ(Parallel2(0, 20), 0);
    EXPECT_TRUE(std::isnan(Parallel2(0, 0)));
    EXPECT_FLOAT_EQ(Parallel3(10, 20, 30), 6000.f / 1100.f);
    EXPECT_EQ(Parallel3(0, 20, 30), 0);
    EXPECT_TRUE(std::isnan(Parallel3(0, 0, 30)));
}

TEST(PotentialDividerMath, TheBranchCurrentGoesThroughDecimals) {
    struct Case {
        float v, p;
        std::optional<float> d;
    } cases[] = {
        {9, 6.666667f, 1.35f},  // 9 / 6.666667 at seven digits, back to a float
        {12, 5, 2.4f},
        {9, 0, 0.f},  // a zero combination gives no current rather than a division by zero
        {9, kNaN, std::nullopt},
        {9, kInf, std::nullopt},
    };
    for (const auto& c : cases) {
        std::optional<float> d = DecimalCurrent(c.v, c.p);
        ASSERT_EQ(d.has_value(), c.d.has_value()) << c.v << " / " << c.p;
        if (d) { EXPECT_NEAR(*d, *c.d, 1e-6f) << c.v << " / " << c.p; }
    }
}

TEST(PotentialDividerMath, CircuitsFiveAndSixCombineTheirPairs) {
    Circuit5Values five = SolveCircuit5(9, 10, 10, 20, 20, 10);
    EXPECT_FLOAT_EQ(five.r12, 5);
    EXPECT_FLOAT_EQ(five.r34, 10);
    EXPECT_FLOAT_EQ(five.current, 9.f / 25.f);
    Circuit6Values six = SolveCircuit6(10, 10, 10, 10, 10, 10);
    EXPECT_FLOAT_EQ(six.r23, 5);
    EXPECT_FLOAT_EQ(six.a, 15);
    EXPECT_FLOAT_EQ(six.b, 20);
    EXPECT_FLOAT_EQ(six.total, 3000.f / 650.f);
}

TEST(PotentialDividerMath, AnAnswerIsRightWithinTheMetersLastDigit) {
    const float v2 = 39.f / 69.f * 12.f;  // 6.7826...
    struct Case {
        float entered, expected;
        bool right;
    } cases[] = {
        {6, 6, true},
        // What the meter shows, two decimals, is a right answer.
        {6.78f, v2, true},
        {v2, v2, true},
        {6.79f, v2, false},
        {6.77f, v2, false},
        {4.5f, 6, false},
        {0, 0, true},
        {-0.f, 0, true},
        {0.004f, 0, true},
        {0.006f, 0, false},
        // A reading with no value is never matched.
        {0, kNaN, false},
        {1e30f, kInf, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerMatches(c.entered, c.expected), c.right) << c.entered << " for " << c.expected;
}

TEST(PotentialDividerMath, TheMeterShowsItsNumbers) {
    struct Case {
        float value;
        bool twoDecimals;
        const char* shown;
    } cases[] = {
        {2, true, "2.00"},         {0.45f, true, "0.45"},           {6, true, "6.00"},
        {9, false, "9"},           {20.f / 3.f, false, "6.666667"}, {0, false, "0"},
        {kInf, false, "Infinity"}, {kNaN, true, "no reading"},
    };
    for (const auto& c : cases) EXPECT_EQ(MeterNumber(c.value, c.twoDecimals), c.shown) << c.value;
}

TEST(PotentialDividerMath, TheSlidersTablesBothWays) {
    struct Battery {
        int position;
        float volts, current;
    } batteries[] = {{0, 9, 1.5f}, {1, 12, 2}, {2, 15, 2.5f}};
    for (const auto& b : batteries) {
        ASSERT_TRUE(BatteryAt(b.position));
        EXPECT_EQ(BatteryAt(b.position)->volts, b.volts);
        EXPECT_EQ(BatteryAt(b.position)->current, b.current);
        EXPECT_EQ(BatteryPosition(b.volts), b.position);
    }
    struct Resistor {
        int position, ohms, code;
    } resistors[] = {{0, 0, -1}, {1, 10, 1}, {2, 20, 2}, {3, 30, 5}, {4, 39, 3}, {5, 51, 4}};
    for (const auto& r : resistors) {
        ASSERT_TRUE(ResistorAt(r.position));
        EXPECT_EQ(ResistorAt(r.position)->ohms, r.ohms);
        EXPECT_EQ(ResistorAt(r.position)->colourCode, r.code) << r.ohms << " ohm";
        EXPECT_EQ(ResistorPosition(static_cast<float>(r.ohms)), r.position);
    }
    // 30 ohm has bands of its own: never those of 20 ohm.
    EXPECT_NE(ResistorAt(3)->colourCode, ResistorAt(2)->colourCode);
    for (int outside : {-1, 3, 7}) EXPECT_EQ(BatteryAt(outside), nullptr) << outside;
    for (int outside : {-1, 6}) EXPECT_EQ(ResistorAt(outside), nullptr) << outside;
    // Values outside the tables read back as position 0; a value is compared as a whole number.
    EXPECT_EQ(BatteryPosition(10), 0);
    EXPECT_EQ(BatteryPosition(12.7f), 1);
    EXPECT_EQ(ResistorPosition(25), 0);
    EXPECT_EQ(ResistorPosition(39.9f), 4);
}

}  // namespace
}  // namespace PotentialDivider

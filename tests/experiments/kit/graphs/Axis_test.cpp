// The graphs' axes: each tick's number is the value at the tick, in steps of 1, 2 or 5 times a
// power of ten, the values inside the axis and the axis not much longer than they need.
#include "experiments/kit/graphs/Axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(GraphAxis, StepsOfOneTwoOrFiveHoldTheValuesInFewTicks) {
    struct Case {
        const char* what;
        float low, high;
        int maxTicks;
        float lo, hi, step;
    } cases[] = {
        {"a car speeding up to 14 m/s", 0, 14.5f, 7, 0, 15, 5},
        {"a pH curve", 0, 13.9f, 7, 0, 14, 2},
        {"a velocity graph drawn to 3 s", 0, 3.2f, 7, 0, 3.5f, 0.5f},
        {"a V-I line", 0, 2.3f, 6, 0, 2.5f, 0.5f},
        {"small rates", 0, 0.0012f, 7, 0, 0.0012f, 0.0002f},
        {"image distances from 16 to 23 cm", 15.3f, 23.7f, 5, 14, 24, 2},
        {"temperatures round 40", 18, 62, 5, 0, 80, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kit::Axis a = kit::FitAxis(c.low, c.high, c.maxTicks);
        EXPECT_LE(a.lo, c.low);
        EXPECT_GE(a.hi + a.step * 1e-3f, c.high);
        EXPECT_LE(a.ticks, c.maxTicks);
        EXPECT_NEAR(a.hi - a.lo, a.ticks * a.step, 1e-4f * a.step * a.ticks);
        // The step is 1, 2 or 5 times a power of ten, and the axis starts on a whole step.
        const float mantissa = a.step / std::pow(10.f, std::floor(std::log10(a.step) + 1e-4f));
        EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-3f || std::fabs(mantissa - 2) < 1e-3f ||
                    std::fabs(mantissa - 5) < 1e-3f)
            << a.step;
        EXPECT_NEAR(a.lo / a.step, std::round(a.lo / a.step), 1e-3f);
        EXPECT_NEAR(a.step, c.step, c.step * 1e-3f);
        EXPECT_NEAR(a.lo, c.lo, c.step * 1e-3f);
        EXPECT_NEAR(a.hi, c.hi, c.step * 1e-3f);
    }
}

TEST(GraphAxis, ARangeWithoutWidthOrNumbersGetsOneWholeStep) {
    for (auto [low, high] :
         {std::pair{2.5f, 2.5f}, std::pair{3.f, 1.f}, std::pair{NAN, 4.f}, std::pair{0.f, INFINITY}}) {
        const kit::Axis a = kit::FitAxis(low, high, 5);
        EXPECT_EQ(a.ticks, 1);
        EXPECT_FLOAT_EQ(a.step, 1);
        EXPECT_FLOAT_EQ(a.hi - a.lo, 1);
        EXPECT_TRUE(std::isfinite(a.lo));
    }
}

TEST(GraphAxis, ATicksNumberHasTheDecimalsItsStepNeeds) {
    struct Case {
        float value, step;
        const char* text;
    } cases[] = {{12, 2, "12"},         {1.5f, 0.5f, "1.5"}, {0.0006f, 0.0002f, "0.0006"},
                 {-1e-7f, 0.5f, "0.0"}, {250, 50, "250"},    {0.3f, 0.1f, "0.3"}};
    for (const Case& c : cases) EXPECT_EQ(kit::TickLabel(c.value, c.step), c.text) << c.value;
}

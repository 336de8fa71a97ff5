#include "experiments/kit/stopwatch/ClockText.h"

#include <gtest/gtest.h>

TEST(ClockText, MinutesAndSecondsTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"},     {125, "02:05"},  {59.9f, "00:59"}, {59.7f, "00:59"},
                 {60.2f, "01:00"}, {3599, "59:59"}, {6000, "100:00"}, {-3, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::ClockText(c.seconds), c.text) << c.seconds;
}

/*
 * Checks the stopwatch's conversions between seconds and clock text through tables of inputs and
 * expected strings: cut to whole seconds, rounded, cut to hundredths, and parsed back.
 */
#include "experiments/kit/stopwatch/ClockText.h"

#include <gtest/gtest.h>

#include <limits>

// Fractions are cut, so 59.7 stays "00:59". Minutes don't roll into hours: 6000 / 60 gives
// "100:00". Negative times show zero.
TEST(ClockText, MinutesAndSecondsTwoDigitsEach) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00"},     {125, "02:05"},  {59.9f, "00:59"}, {59.7f, "00:59"},
                 {60.2f, "01:00"}, {3599, "59:59"}, {6000, "100:00"}, {-3, "00:00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::ClockText(c.seconds), c.text) << c.seconds;
}

// Ties go to the even second: 58.5 falls to 58, while 59.5 rises to 60 and carries into "01:00".
TEST(ClockText, RoundedToTheNearestSecondHalfToEven) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{134, "02:14"}, {125, "02:05"}, {58.5f, "00:58"}, {59.5f, "01:00"},
                 {0, "00:00"},   {-3, "00:00"},  {6000, "100:00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::ClockTextRounded(c.seconds), c.text) << c.seconds;
}

// A run of a second or two (a box along a plank) in seconds and hundredths, never rounded up.
TEST(ClockText, HundredthsForShortRuns) {
    // 1.375 is exact in binary, so its 137.5 hundredths are a true tie, and "01.37" proves
    // cutting.
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{1.375f, "01.37"}, {0.5f, "00.50"}, {0.999f, "00.99"}, {12.25f, "12.25"},
                 {0, "00.00"},      {-1, "00.00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::ClockTextHundredths(c.seconds), c.text) << c.seconds;
}

TEST(ClockText, ReadsBackAsSecondsAndATextThatIsNoTimeAsNone) {
    float s = 7;
    EXPECT_TRUE(kit::ClockSeconds("02:05", s));
    EXPECT_FLOAT_EQ(s, 125);
    for (const char* bad : {"", ":", "12", "ab:cd", "1:", ":30", "01:30x"}) {
        // Reset each round, so one bad text's write can't fail the next.
        s = 7;
        EXPECT_FALSE(kit::ClockSeconds(bad, s)) << bad;
        EXPECT_FLOAT_EQ(s, 7) << bad << ": a text that is no time leaves the seconds alone";
    }
}

TEST(ClockText, AnEndlessTimeStaysOnTheFace) {
    // Converting infinity or NaN to an integer is undefined in C++, so neither may reach such a
    // cast.
    EXPECT_EQ(kit::ClockText(std::numeric_limits<float>::infinity()), kit::ClockText(1e9f));
    EXPECT_EQ(kit::ClockTextRounded(std::numeric_limits<float>::quiet_NaN()), "00:00");
}

// The friction lab's tables: push strengths and their start speeds, the five surfaces, the three air
// amounts, and the stopwatch's text.
#include <gtest/gtest.h>

#include <string>

#include "experiments/physics/friction/FrictionMath.h"

namespace {

using namespace Friction;

// Sliders 1 to 5 are the valid strengths, and their speeds follow 5 + 10 * slider, so slider 3
// gives 35. The rows 0, 6 and -1 lie just outside that range and must give the caption "-" and a
// null strength.
TEST(FrictionTables, EachPushStrengthHasItsCaptionAndStartSpeed) {
    struct Case {
        int slider;
        const char* caption;
        float speed;  // 0: no strength, nothing pushes
    } cases[] = {{0, "-", 0},     {1, "20 N", 15},  {2, "40 N", 25}, {3, "60 N", 35},
                 {4, "80 N", 45}, {5, "100 N", 55}, {6, "-", 0},     {-1, "-", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PushCaption(c.slider), c.caption) << c.slider;
        const PushStrength* s = PushStrengthFor(c.slider);
        if (c.speed == 0) {
            EXPECT_EQ(s, nullptr) << c.slider;
        } else {
            // ASSERT leaves the test here on null; EXPECT would carry on and dereference it on the
            // next line.
            ASSERT_NE(s, nullptr) << c.slider;
            EXPECT_FLOAT_EQ(s->startSpeed, c.speed) << c.slider;
        }
    }
}

TEST(FrictionTables, TheSurfacesInButtonOrderWithTheirCaptionsAndShapes) {
    struct Case {
        const char* operation;
        const char* caption;
        DeskShape shape;
    } cases[] = {{"GreasySelected", "Greasy Surface", DeskShape::Smooth},
                 {"OilySelected", "Oily Surface", DeskShape::Smooth},
                 {"SmothSelected", "Smooth Surface", DeskShape::Smooth},
                 {"SlightlyRoughSelected", "Slightly Rough Surface", DeskShape::SlightlyRough},
                 {"VeryRoughSelected", "Very Rough  Surface", DeskShape::VeryRough}};
    // The loop indexes both arrays by kSurfaces.size(), so the sizes must agree first: a sixth
    // surface would read cases[5], past the end.
    ASSERT_EQ(kSurfaces.size(), std::size(cases));
    for (std::size_t i = 0; i < kSurfaces.size(); ++i) {
        // STREQ compares the characters, where EXPECT_EQ on two char pointers would compare
        // addresses. Spelling and spacing count, down to the two spaces in "Very Rough  Surface".
        EXPECT_STREQ(kSurfaces[i].operation, cases[i].operation);
        EXPECT_STREQ(kSurfaces[i].caption, cases[i].caption);
        // Ties each element number to its row, so moving a surface in the table without
        // renumbering it fails here.
        EXPECT_EQ(kSurfaces[i].element, static_cast<int>(i));
        EXPECT_EQ(kSurfaces[i].shape, cases[i].shape) << cases[i].operation;
    }
}

TEST(FrictionTables, AirAmountsDampTheFeatherMoreThanTheBall) {
    // Without air both dampings are 0, and only there do the start steps differ: 2250 for the
    // ball, 2300 for the feather.
    struct Case {
        int value;
        const char* label;
        bool air;
        float ball, feather, ballStart, featherStart, growth, limit;
    } cases[] = {{0, "0%", false, 0, 0, 2250, 2300, 0, 0},
                 {1, "50%", true, 0.4f, 0.8f, 2250, 2250, 0.0025f, 0.5f},
                 {2, "100%", true, 0.75f, 1.25f, 2250, 2250, 0.0025f, 0.75f}};
    for (const Case& c : cases) {
        const AirAmount* a = AirAmountFor(c.value);
        ASSERT_NE(a, nullptr) << c.value;
        EXPECT_STREQ(a->label, c.label);
        EXPECT_EQ(a->air, c.air);
        EXPECT_FLOAT_EQ(a->ballDamping, c.ball);
        EXPECT_FLOAT_EQ(a->featherDamping, c.feather);
        EXPECT_FLOAT_EQ(a->ballStartSteps, c.ballStart);
        EXPECT_FLOAT_EQ(a->featherStartSteps, c.featherStart);
        EXPECT_FLOAT_EQ(a->arrowGrowth, c.growth);
        EXPECT_FLOAT_EQ(a->arrowLimit, c.limit);
    }
    // Values just past either end give null; they are not clamped to the nearest amount.
    EXPECT_EQ(AirAmountFor(3), nullptr);
    EXPECT_EQ(AirAmountFor(-1), nullptr);
}

TEST(FrictionTables, TheStopwatchShowsSecondsAndMilliseconds) {
    // Whole minutes are dropped, so 61.25 reads "01 : 250", and a negative time reads as zero.
    // Milliseconds are padded to three digits, which keeps 1.02 ("020") apart from 1.2 ("200").
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {{2.5, "02 : 500"},   {0.05, "00 : 050"},  {0, "00 : 000"},  {1, "01 : 000"},
                 {61.25, "01 : 250"}, {9.999, "09 : 999"}, {-3, "00 : 000"}, {1.02, "01 : 020"},
                 {1.2, "01 : 200"},   {0.007, "00 : 007"}};
    for (const Case& c : cases) EXPECT_EQ(StopwatchText(c.seconds), c.text) << c.seconds;
    // A clock a hair under a whole millisecond (a sum of fixed steps) shows that millisecond.
    EXPECT_EQ(StopwatchText(0.0499999999), "00 : 050");
}

}  // namespace

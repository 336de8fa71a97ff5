/*
 * Checks the car skid's arithmetic through static calls on SkidArithmetic, with no scene or engine
 * world. A stopping distance is worked out and rounded, a typed answer is judged against such a
 * distance, and the series of a whole run is built from it. Tables hold the cases for the first
 * two; the run is checked at its ends and on its force labels.
 */
#include "experiments/physics/work_energy/SkidArithmetic.h"

#include <gtest/gtest.h>

using Work_Power_And_Energy::AnswerCheck;
using Work_Power_And_Energy::SkidArithmetic;

// The distance is U² / (2 · mue · g), rounded to a whole number: 20 on 0.7 gives 400 / 14 = 28.57,
// so 29. The two halves pin the rounding rule: 112.5 and 312.5 both go down to the even neighbour,
// where rounding halves up would give 113 and 313.
TEST(SkidArithmetic, StoppingDistanceRoundsHalvesToEven) {
    struct Case {
        float U, mue, S;
    } cases[] = {
        {20, 0.7f, 29},                       // 28.57
        {30, 0.4f, 112},                      // 112.5
        {50, 0.4f, 312},                      // 312.5
        {80, 0.15f, 2133},                    // the largest
        {40, 0.6f, 133},                      // 133.33
        {60, 0.5f, 360},   {80, 0.3f, 1067},  // 1066.67
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkidArithmetic::StoppingDistance(c.U, c.mue, 10), c.S) << c.U << " " << c.mue;
    // Every speed on every surface gives an answer inside the accepted range.
    for (float U : {20.f, 30.f, 40.f, 50.f, 60.f, 80.f})
        for (float mu : {0.7f, 0.3f, 0.15f, 0.6f, 0.4f, 0.5f}) {
            float S = SkidArithmetic::StoppingDistance(U, mu, 10);
            EXPECT_GE(S, SkidArithmetic::kMinAnswer);
            EXPECT_LE(S, SkidArithmetic::kMaxAnswer);
        }
}

TEST(SkidArithmetic, TypedAnswers) {
    // The band around 29 runs from 25 to 33, four either way. Refusal comes before the comparison:
    // 10 would otherwise be TooShort and 3000 TooLong.
    struct Case {
        const char* text;
        float S;
        AnswerCheck want;
    } cases[] = {
        {"29", 29, AnswerCheck::Right},       {"25", 29, AnswerCheck::Right},
        {"33", 29, AnswerCheck::Right},       {"24", 29, AnswerCheck::TooShort},
        {"34", 29, AnswerCheck::TooLong},     {" 29 ", 29, AnswerCheck::Right},
        {"+29", 29, AnswerCheck::Right},      {"10", 29, AnswerCheck::Refused},
        {"11", 29, AnswerCheck::TooShort},    {"2999", 2133, AnswerCheck::TooLong},
        {"3000", 2133, AnswerCheck::Refused}, {"", 29, AnswerCheck::Refused},
        {"29.0", 29, AnswerCheck::Refused},   {"abc", 29, AnswerCheck::Refused},
        {"-29", 29, AnswerCheck::Refused},    {"99999999999", 29, AnswerCheck::Refused},
        {"2 9", 29, AnswerCheck::Refused},    {"112", 112, AnswerCheck::Right},
        {"116", 112, AnswerCheck::Right},     {"117", 112, AnswerCheck::TooLong},
    };
    for (const Case& c : cases) EXPECT_EQ(SkidArithmetic::Judge(c.text, c.S), c.want) << "'" << c.text << "'";
}

TEST(SkidArithmetic, RunSeries) {
    float S = SkidArithmetic::StoppingDistance(20, 0.7f, 10);
    auto r = SkidArithmetic::Series(20, 0.7f, 10, 1600, S);
    ASSERT_EQ(r.S_values.size(), 14u);
    ASSERT_EQ(r.V_values.size(), 14u);
    ASSERT_EQ(r.FKv_textvalues.size(), 6u);
    EXPECT_EQ(r.S_values[0], 0);
    EXPECT_NEAR(r.S_values[13], S, 1e-4);
    EXPECT_EQ(r.V_values[0], 20);
    EXPECT_EQ(r.V_values[13], 0);
    EXPECT_FLOAT_EQ(r.KEv_textvalues[0], 0.5f * 1600 * 400);
    // S is the rounded 29, so friction's work ends at -29 × 11200 = -324800, a little beyond the
    // 320000 of kinetic energy at the start.
    EXPECT_NEAR(r.WFv_textvalues[13], -S * 0.7f * 1600 * 10, 1);
    EXPECT_EQ(SkidArithmetic::FrictionForce(1600, 0.7f, 10), -11200);
    // The labels carry the size of the force without its sign, in fifths of 11200.
    const float force[] = {0, 2240, 4480, 6720, 8960, 11200};
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(r.FKv_textvalues[j], force[j], 0.01) << j;
}

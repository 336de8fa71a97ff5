// The thermometer question's judgement and input filter: the laboratory scale takes the whole degree
// at or below the reading and the one above, the clinical one an entry within 0.09; a reading below
// zero can be typed and answered; an entry that is not a number gets a verdict too.
#include "experiments/kit/quiz/TemperatureQuiz.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::TemperatureQuiz;
using V = TemperatureQuiz::Verdict;

// One row of the table: entry is what the student typed, laboratory picks the whole-degree rule
// over the clinical one, and shown is the reading told back, with its leading space.
struct JudgeCase {
    const char* entry;
    float reading;
    bool laboratory;
    V verdict;
    const char* shown;
};

class Judge : public ::testing::TestWithParam<JudgeCase> {};

// The shown text follows from the reading and the scale alone, so the rows expect it after a wrong
// or unreadable entry too.
TEST_P(Judge, GivesTheVerdictAndTheRightReading) {
    const JudgeCase& c = GetParam();
    const TemperatureQuiz::Judgement j = TemperatureQuiz::Judge(c.entry, c.reading, c.laboratory);
    EXPECT_EQ(j.verdict, c.verdict) << c.entry << " for " << c.reading;
    EXPECT_EQ(j.shown, c.shown);
}

// On the laboratory scale 36.7 takes 36, 36.5 and 37, but not 35 or 38. Below zero the fraction is
// dropped towards zero: -2.4 is shown as -2, not -3, and takes -2 and -1. On the clinical scale
// 37.2 and 37.3 are each 0.05 off 37.25 and pass, while 37.1 is 0.15 off and fails. 37.25 and
// 42.25 are exact in binary, true ties between two tenths, and the text takes the lower one.
INSTANTIATE_TEST_SUITE_P(Cases, Judge,
                         ::testing::Values(JudgeCase{"36", 36.7f, true, V::Right, " 36"},
                                           JudgeCase{"37", 36.7f, true, V::Right, " 36"},
                                           JudgeCase{"35", 36.7f, true, V::Wrong, " 36"},
                                           JudgeCase{"38", 36.7f, true, V::Wrong, " 36"},
                                           JudgeCase{"36.5", 36.7f, true, V::Right, " 36"},
                                           JudgeCase{"90", 90.f, true, V::Right, " 90"},
                                           JudgeCase{"-2", -2.4f, true, V::Right, " -2"},
                                           JudgeCase{"-1", -2.4f, true, V::Right, " -2"},
                                           JudgeCase{"", 36.7f, true, V::NotANumber, " 36"},
                                           JudgeCase{".", 36.7f, true, V::NotANumber, " 36"},
                                           JudgeCase{"37.2", 37.25f, false, V::Right, " 37.2"},
                                           JudgeCase{"37.3", 37.25f, false, V::Right, " 37.2"},
                                           JudgeCase{"37.1", 37.25f, false, V::Wrong, " 37.2"},
                                           JudgeCase{"42.2", 42.25f, false, V::Right, " 42.2"},
                                           JudgeCase{"abc", 37.25f, false, V::NotANumber, " 37.2"}));

// In each row at is the end of text, as when the student types straight on.
struct FilterCase {
    const char* text;
    int at;
    char typed;
    bool accepted;
};

// A result of zero means the key is refused. A space after a digit gets through, a comma as the
// decimal mark does not.
TEST(TemperatureQuizInput, TakesDigitsOnePointAndALeadingMinus) {
    const FilterCase cases[] = {{"", 0, '3', true},  {"3", 1, '.', true},  {"3.", 2, '.', false},
                                {"", 0, '-', true},  {"2", 1, '-', false}, {"-", 1, '-', false},
                                {"", 0, 'a', false}, {"3", 1, ' ', true},  {"3", 1, ',', false}};
    for (const FilterCase& c : cases)
        EXPECT_EQ(TemperatureQuiz::ValidateInput(c.text, c.at, c.typed) != 0, c.accepted)
            << "'" << c.typed << "' after \"" << c.text << "\"";
}

}  // namespace

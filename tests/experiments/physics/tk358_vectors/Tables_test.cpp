// The board's tables and judgements: the reading table read from its text (headers, line ends, a
// bad line), the balanced-load lookups, the slider labels and the answer to the unknown mass.
#include "experiments/physics/tk358_vectors/Tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TK358_Vectors;

const std::string kHeader = "P,Q,R,T,Theta,QSinTheta,PQCosTheta,Alpha";

TEST(VectorTables, ReadingTableRowsAndLineEnds) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t rows;
        bool problem;
    } cases[] = {
        {"header only", kHeader, 0, false},
        {"header and a final newline", kHeader + "\n", 0, false},
        {"one row, final newline", kHeader + "\n5,5,6,6,106.26,4.8,-1.4,53.13\n", 1, false},
        {"CR LF line ends", kHeader + "\r\n5,5,6,6,106.26,4.8,-1.4,53.13\r\n4,4,6,6,82.8,3.97,2,41.41\r\n", 2, false},
        {"blanks round the cells", kHeader + "\n 5 , 5,6 ,6,106.26,4.8,-1.4, 53.13 \n", 1, false},
        {"a cell that is no number stops the reading there", kHeader + "\n5,5,6,6,1,1,1,1\n4,x,6,6,1,1,1,1\n3,3,3,3,1,1,1,1\n",
         1, true},
        {"a line of seven cells is not taken as a row", kHeader + "\n5,5,6,6,1,1,1\n3,3,3,3,1,1,1,1\n", 0, true},
        {"an empty cell is no number", kHeader + "\n5,5,,6,1,1,1,1\n", 0, true},
        {"empty text", "", 0, false},
    };
    for (const auto& c : cases) {
        ReadingTable t = ParseReadingTable(c.text);
        EXPECT_EQ(t.rows.size(), c.rows) << c.what;
        EXPECT_EQ(!t.problem.empty(), c.problem) << c.what << ": " << t.problem;
    }
    // The same values either way the lines end.
    auto lf = ParseReadingTable(kHeader + "\n5,5,6,6,106.26,4.8,-1.4,53.13\n");
    auto crlf = ParseReadingTable(kHeader + "\r\n5,5,6,6,106.26,4.8,-1.4,53.13\r\n");
    ASSERT_EQ(lf.rows.size(), 1u);
    ASSERT_EQ(crlf.rows.size(), 1u);
    EXPECT_FLOAT_EQ(lf.rows[0].alpha, crlf.rows[0].alpha);
    EXPECT_FLOAT_EQ(crlf.rows[0].theta, 106.26f);
    EXPECT_FLOAT_EQ(crlf.rows[0].pqCosTheta, -1.4f);
    // The problem names the line a student's teacher would look at.
    auto bad = ParseReadingTable(kHeader + "\n5,5,6,6,1,1,1,1\n4,x,6,6,1,1,1,1\n");
    EXPECT_NE(bad.problem.find("line 3"), std::string::npos) << bad.problem;
    EXPECT_NE(bad.problem.find("\"x\""), std::string::npos) << bad.problem;
}

TEST(VectorTables, RowsThatCannotBeDrawn) {
    for (float theta : {-1.f, 0.f}) EXPECT_FALSE((VectorsData{5, 5, 6, 0, theta, 0, 0, 0}.Drawable())) << theta;
    EXPECT_TRUE((VectorsData{5, 5, 6, 0, 106.26f, 0, 0, 53.13f}.Drawable()));
}

TEST(VectorTables, BalancedLoads) {
    const std::vector<Data> list = {{6, 5, {5, 4, 6}}, {6, 4, {4, 3}}, {5.5f, 4, {7}}, {6, 4, {2}}};
    struct Case {
        float mass;
        int p, q;
        int defaultQ;
        bool allowed;
    } cases[] = {
        {6, 5, 4, 5, true},       // the first q of the row is the default
        {6, 5, 9, 5, false},      // a q not in the row is refused
        {6, 4, 3, 2, false},      // two rows for 4: the last decides, and gives the default
        {6, 4, 2, 2, true},
        {7, 5, 5, 1, false},      // a mass no row names: default 1, nothing balances
        {5.5f, 4, 7, 7, true},
        // A mass that went through float arithmetic (0.55 x 10) still finds its row.
        {0.55f * 10, 4, 7, 7, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultValueCorrespondingtoPValue(list, c.mass, c.p), c.defaultQ) << c.mass << " " << c.p;
        EXPECT_EQ(IsAllowedPQvalue(list, c.mass, c.p, c.q), c.allowed) << c.mass << " " << c.p << " " << c.q;
    }
    EXPECT_EQ(FirstLoadFor(list, 6), 5);
    EXPECT_EQ(FirstLoadFor(list, 7), std::nullopt);
}

TEST(VectorTables, SliderLabelsAndAnswers) {
    EXPECT_EQ(SliderLabel(3), "30 g");
    EXPECT_EQ(SliderLabel(1), "10 g");
    EXPECT_EQ(SliderGrams(4.5f), 45);
    struct Case {
        float expected;
        const char* answer;
        Verdict verdict;
    } cases[] = {
        {60, "60", Verdict::Correct},     {60, " 60.0 ", Verdict::Correct}, {60, "57", Verdict::Close},
        {60, "63", Verdict::Close},       {60, "56.5", Verdict::Wrong},     {60, "63.5", Verdict::Wrong},
        {45, "45", Verdict::Correct},     {60, "", Verdict::NotANumber},    {60, "sixty", Verdict::NotANumber},
        {60, "6,0", Verdict::NotANumber}, {60, "-60", Verdict::Wrong},
    };
    for (const auto& c : cases) EXPECT_EQ(JudgeAnswer(c.expected, c.answer), c.verdict) << c.answer;
}

}  // namespace

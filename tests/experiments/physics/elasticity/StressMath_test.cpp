// The elasticity benches' numbers and judgements: the crane wire's extension and its table row, the
// Young's modulus rows and instruments, the crane quizzes' answers, the state numbers scenes store
// and the graphs the testing machine shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "experiments/physics/elasticity/ProcessState.h"
#include "experiments/physics/elasticity/Readings.h"
#include "experiments/physics/elasticity/StressMath.h"
#include "experiments/physics/elasticity/YoungsModulus.h"

namespace {

using namespace Elasticity;

// Rows are checked cell by cell against worked figures, so changing the order of the cells or the
// scale of any one of them fails here.
TEST(ElasticityMath, ACraneRowHoldsTheLiftsNineReadings) {
    struct Case {
        Wire wire;
        int code;
        float mass, load;
        // Stress is load / (π × (R × 5)²): 49000 / (π × 25) = 623.8874. Strain is stress / Y ×
        // 100, so 623.8874 / 200 × 100 = 311.9437. Extension is strain times the length cell:
        // 311.9437 × 0.1 = 31.19437. The load is 9800 times the mass in each case.
        double extension, stress, strain;
    };
    // Steel (200) on a 1 mm wire 10 m long; the same wire at twice the radius stretches a quarter.
    const Case cases[] = {
        {{10, 1, 200}, 1, 5, 49000, 31.19437, 623.8874, 311.9437},
        {{10, 1, 200}, 1, 15, 147000, 93.58311, 1871.662, 935.8311},
        {{10, 2, 200}, 1, 15, 147000, 23.39578, 467.9155, 233.9578},
        {{20, 1, 69}, 3, 10, 98000, 361.6738, 1247.775, 1808.369},
    };
    for (const Case& c : cases) {
        const auto row = CraneRow(c.wire, c.code, c.mass, c.load, 0.1f);
        // ASSERT rather than EXPECT, because a shorter row must end the test before the indexing
        // below reads past its end.
        ASSERT_EQ(row.size(), 9u);
        EXPECT_EQ(row[0], 1);
        EXPECT_EQ(row[1], c.code);
        EXPECT_NEAR(row[2], c.wire.L * 0.01, 1e-6);
        EXPECT_EQ(row[3], c.wire.R * 10);
        EXPECT_EQ(row[4], c.mass);
        // The tolerance scales with the value, since the expected figures carry only seven digits.
        EXPECT_NEAR(row[5], c.extension, c.extension * 2e-6) << c.load;
        EXPECT_NEAR(row[6], c.stress, c.stress * 2e-6) << c.load;
        EXPECT_NEAR(row[7], c.strain, c.strain * 2e-6) << c.load;
        // The last argument of CraneRow comes off the wire's Y, so steel's 200 reads 199.9 here.
        EXPECT_NEAR(row[8], c.wire.Y - 0.1, 1e-4);
    }
}

TEST(ElasticityMath, CellsKeepSevenDigitsAndReadPlain) {
    struct Case {
        float value;
        const char* text;
    };
    // Digits past the seventh are rounded away and whole-number places are filled with zeros, so
    // 123456789 reads 123456800. Small values are written out without an exponent.
    const Case cases[] = {{93.583115f, "93.58311"}, {1, "1"}, {0.1f, "0.1"}, {1871.6624f, "1871.662"},
                          {2.5e-5f, "0.000025"}, {123456789.f, "123456800"}};
    for (const Case& c : cases) EXPECT_EQ(CellText(CellOf(c.value)), c.text) << c.value;
}

TEST(ElasticityMath, ACraneAnswerIsTheReadingToTheDigitsTyped) {
    struct Case {
        const char* typed;
        double expected;
        // Three outcomes: right, wrong, or no verdict when the text is not a number, as with empty
        // text or a decimal comma.
        std::optional<bool> right;
    };
    // 93.6 passes because 93.58311 rounds to it at one decimal, while 93.57 misses at two.
    // Rounding alone is not enough: 94 and 0.03 are refused although the readings round to them.
    const Case cases[] = {
        {"93.58311", 93.58311, true}, {"93.583110", 93.58311, true}, {" 93.58 ", 93.58311, true},
        {"93.6", 93.58311, true},     {"94", 93.58311, false},        {"93.57", 93.58311, false},
        {"200", 200, true},           {"199.9", 200, false},          {"abc", 93.58311, std::nullopt},
        {"", 93.58311, std::nullopt}, {"9,3", 93.58311, std::nullopt}, {"0.03", 0.0312, false},
    };
    for (const Case& c : cases) EXPECT_EQ(AnswerMatches(c.typed, c.expected), c.right) << c.typed;
}

TEST(ElasticityMath, MaterialsByCodeAndCopperIsTheFourth) {
    // The index is the material code. The empty names at 0 and 5 pin the codes just outside the
    // range.
    const std::vector<std::string> names = {"", "Stainless Steel", "Tungsten", "Aluminium", "Copper", ""};
    for (int code = 0; code <= 5; ++code) EXPECT_EQ(MaterialName(code), names[code]) << code;
    // The enum counts from zero and the codes from one, so reordering the enum would shift the
    // materials' codes.
    EXPECT_EQ(static_cast<int>(Material::Copper) + 1, 4);
}

TEST(ElasticityMath, YoungsRowsAverageToTheMaterialsConstant) {
    const YoungWire steel{4, 5, 200};
    std::vector<std::vector<Cell>> rows;
    for (int kg = 1; kg <= 3; ++kg) {
        const auto loading = YoungLoadingRow(steel, kg);
        EXPECT_EQ(loading[0], kg);
        EXPECT_EQ(loading[3], 0);  // the unloading cell waits for the way back
        const auto full = YoungFullRow(steel, kg);
        EXPECT_EQ(full[2], loading[2]);
        // Each mass gives back the wire's own constant, which is why the average below is exactly
        // 200.
        EXPECT_NEAR(full[5], 200, 1e-9);
        EXPECT_NEAR(full[4], (full[2] + full[3]) / 2, 1e-4);
        rows.push_back(full);
    }
    EXPECT_EQ(YoungsModulus::AverageText(rows), "200 x 10^9");
    // With two rows left there is no average yet, and the text stays empty.
    rows.pop_back();
    EXPECT_EQ(YoungsModulus::AverageText(rows), "");
}

TEST(ElasticityMath, RoundingGoesHalvesToEven) {
    struct Case {
        float value;
        int digits;
        float rounded;
    };
    // 2.5, 0.125 and -2.5 are exact ties in binary; rounding halves away from zero would give 3,
    // 0.13 and -3 instead.
    const Case cases[] = {{2.5f, 0, 2}, {3.5f, 0, 4}, {0.125f, 2, 0.12f}, {-2.5f, 0, -2}, {1.23456f, 4, 1.2346f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(RoundTo(c.value, c.digits), c.rounded) << c.value;
}

TEST(ElasticityStates, NumbersAreFixedAndNamed) {
    struct Case {
        int number;
        const char* name;
    };
    // Scenes store these numbers, so a state inserted mid-list would change what the stored ones
    // mean. 105 and 298 lie in the gap between 104 and 299 and have no name.
    const Case cases[] = {{0, "NULL"},           {1, "ANIMATING"},           {58, "IronSet"},
                          {69, "Container1Lifted"}, {76, "Quiz1Done"},       {96, "Container1_A_Lifted"},
                          {104, "Container3_C_Lifted"}, {299, "TempState"}, {300, "IDLE"},
                          {301, "ElongationIronSet"}, {315, "ElongationTurnWheelOut"}, {316, "ElongationIronMove"},
                          {999, "RESET"},            {105, ""},              {298, ""}};
    for (const Case& c : cases) EXPECT_EQ(StateName(static_cast<PSTATE>(c.number)), c.name) << c.number;
}

TEST(ElasticityGraphs, EachSpecimenStateShowsItsPicture) {
    struct Case {
        PSTATE state;
        bool elongation;
        int picture;
        const char* name;
    };
    // The picture number alone does not settle the name: 1 is Steel in the plain set but Rubber
    // under elongation, and 3 is Nickel or Glass.
    const Case cases[] = {{PSTATE::IronSet, false, 0, "Iron"},           {PSTATE::SteelSet, false, 1, "Steel"},
                          {PSTATE::CopperSet, false, 2, "Copper"},       {PSTATE::NikelSet, false, 3, "Nickel"},
                          {PSTATE::AlumSet, false, 4, "Aluminum"},       {PSTATE::ElongationSteelSet, true, 1, "Rubber"},
                          {PSTATE::ElongationNikelSet, true, 3, "Glass"}, {PSTATE::ElongationIronSet, true, 0, "Iron"}};
    for (const Case& c : cases) {
        auto g = GraphFor(c.state, c.elongation);
        // The result may be empty, so this must stop the test before g is dereferenced.
        ASSERT_TRUE(g) << static_cast<int>(c.state);
        EXPECT_EQ(g->picture, c.picture);
        EXPECT_STREQ(g->name, c.name);
    }
    // The flag has to agree with the state's own set; a mismatch either way yields no graph rather
    // than the other set's picture.
    EXPECT_FALSE(GraphFor(PSTATE::SteelSet, true));
    EXPECT_FALSE(GraphFor(PSTATE::ElongationSteelSet, false));
}

}  // namespace

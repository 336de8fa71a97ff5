// The V-I bench's numbers and judgements, free of the scene: the circuit, the plug key's polarity
// check, the diagram, the reading check, the answer tolerance, the needles and the insets.
#include "experiments/physics/current_electricity/CircuitMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "experiments/physics/current_electricity/NeedleDeflection.h"
#include "experiments/physics/current_electricity/OnpointerDownShowValues.h"
#include "experiments/physics/current_electricity/QuestionResistance1.h"
#include "experiments/physics/current_electricity/RBoxAnimationController.h"

namespace CurrentElectricity {
namespace {

TEST(CurrentElectricityMath, TheCircuitFollowsTheSlidersWire) {
    struct Case {
        const char* material;
        float length, diameter, rheostat, supply;
        float area, R, I, V;
    } cases[] = {
        {"Copper", 1, 2, 0, 1, 7.85e-7f, 0.021656f, 3.915212f, 0.084788f},
        {"Iron", 2, 1, 0, 1, 1.9625e-7f, 0.9885349f, 2.011531f, 1.988469f},
        {"Iron", 2, 1, 1, 1, 1.9625e-7f, 0.9885349f, 1.338449f, 1.323103f},
        {"Tungsten", 1, 4, 2, 3, 3.14e-6f, 0.0178344f, 3.976361f, 0.070916f},
        // A name that is no material: no resistance, the supply over the rheostat and 1 ohm.
        {"Brass", 1, 2, 3, 2, 7.85e-7f, 0, 2, 0},
        // No diameter: no area, and the wire is left out rather than unbounded.
        {"Copper", 1, 0, 0, 1, 0, 0, 4, 0},
    };
    for (const auto& c : cases) {
        WireCircuit w = SolveWire(c.material, c.length, c.diameter, c.rheostat, c.supply);
        EXPECT_NEAR(w.area, c.area, c.area * 1e-5f + 1e-12f) << c.material;
        EXPECT_NEAR(w.R, c.R, 2e-6f) << c.material;
        EXPECT_NEAR(w.I, c.I, 2e-6f) << c.material;
        EXPECT_NEAR(w.V, c.V, 2e-6f) << c.material;
        EXPECT_TRUE(std::isfinite(w.R) && std::isfinite(w.I));
    }
}

TEST(CurrentElectricityMath, TheResistivityAnswerIsTheWiresOwnWhateverTheRheostat) {
    // The wire's resistance times its section over its length: the material's resistivity, not
    // the whole circuit's resistance.
    for (float rheostat : {0.f, 2.f, 5.f}) {
        for (const char* m : {"Copper", "Gold", "Silver", "Aluminium", "Iron", "Tungsten"}) {
            WireCircuit w = SolveWire(m, 2, 3, rheostat, 1);
            EXPECT_NEAR(w.ResistivityFromR(), *Resistivity(m), 1e-4f) << m << " rheostat " << rheostat;
        }
    }
    EXPECT_FALSE(Resistivity("copper")) << "names compare exactly";
}

TEST(CurrentElectricityMath, TheKeyChecksThePlusTerminalsByWhatStandsOnC) {
    struct Case {
        Piece onC;
        bool flagOnC, flag1, flag2;
        bool correct;
        const char* state;
    } cases[] = {
        {Piece::Battery, true, true, true, true, "plug key 1_R"},
        {Piece::Battery, false, false, false, true, "plug kye 0"},
        {Piece::Battery, true, false, true, false, ""},
        {Piece::Battery, false, true, true, false, ""},
        // The ammeter on C: flag1 the voltmeter's, flag2 the battery's.
        {Piece::Ammeter, true, false, true, true, "plug kye 0"},
        {Piece::Ammeter, true, true, true, false, ""},
        {Piece::Ammeter, false, true, false, true, "plug key 1_R"},
        {Piece::Voltmeter, false, true, false, true, "plug key 1_R"},
        {Piece::Voltmeter, true, true, false, false, ""},
    };
    for (const auto& c : cases) {
        KeyVerdict v = CheckPolarity(c.onC, c.flagOnC, c.flag1, c.flag2);
        EXPECT_EQ(v.correct, c.correct) << static_cast<int>(c.onC) << c.flagOnC << c.flag1 << c.flag2;
        if (c.correct) { EXPECT_EQ(v.keyState, c.state); }
    }
}

TEST(CurrentElectricityMath, TheDiagramFitsThePiecesOnCAndA) {
    struct Case {
        Piece onC, onA;
        int picture;
    } cases[] = {
        {Piece::Battery, Piece::Voltmeter, 0}, {Piece::Battery, Piece::Ammeter, 1},
        {Piece::Ammeter, Piece::Voltmeter, 2}, {Piece::Ammeter, Piece::Battery, 3},
        {Piece::Voltmeter, Piece::Ammeter, 4}, {Piece::Voltmeter, Piece::Battery, 5},
        {Piece::Other, Piece::Ammeter, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseDiagram(c.onC, c.onA), c.picture);
    EXPECT_EQ(PieceNamed("AmmeterHolder"), Piece::Ammeter);
    EXPECT_EQ(PieceNamed("Lamp"), Piece::Other);
}

TEST(CurrentElectricityMath, AReadingPassesWhenItAgreesWithTheMeterToItsThirdDecimal) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float entered, computed;
        bool passes;
    } cases[] = {
        {3.915f, 3.915212f, true},  // read off the three-decimal inset
        {3.915212f, 3.915212f, true}, {1.988f, 1.988469f, true},
        {0.085f, 0.08478802f, true},  {3.92f, 3.915212f, false},  // a slip in the second decimal
        {0.73f, 0.792649f, false},    {1.0f, 1.0006f, false},
        {-3.915f, 3.915212f, false},  {nan, 1.f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadingMatches(c.entered, c.computed), c.passes) << c.entered << " for " << c.computed;
}

TEST(CurrentElectricityMath, AnAnswerWithinHalfOfTheExpectedPasses) {
    struct Case {
        float expected, answer;
        bool passes;
    } cases[] = {
        {0.9885349f, 0.99f, true}, {2.f, 2.5f, true},  {2.f, 1.5f, true},  {2.f, 2.51f, false},
        {2.f, 1.49f, false},       {9.7f, 9.7f, true}, {0.f, -0.5f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestionResistance1::Accepts(c.expected, c.answer), c.passes)
            << c.expected << " " << c.answer;
}

TEST(CurrentElectricityMath, NeedlesAndInsetsShowTheirMetersValue) {
    EXPECT_FLOAT_EQ(*NeedleDeflection::Angle("Current", 3.9f, 0, 0), 78.f);
    EXPECT_FLOAT_EQ(*NeedleDeflection::Angle("Voltage", 0.5f, 0, 0), 50.f);
    EXPECT_FLOAT_EQ(*NeedleDeflection::Angle("Galvanometer", 5, 10, -40), 20.f);
    EXPECT_FALSE(NeedleDeflection::Angle("Ohms", 1, 0, 0));
    struct Case {
        const char* slider;
        bool custom;
        float value;
        bool needle;
        const char* text;
    } cases[] = {
        {"Voltage", false, 2, false, "8"},   {"Rehostat", false, 3, false, "3"},
        {"Diameter", true, 3, false, "1.5"}, {"Length", true, 2, false, "200"},
        {"Other", true, 2, false, ""},       {"Current", false, 3.9152f, true, "3.915"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnpointerDownShowValues::Text(c.slider, c.custom, c.value, c.needle), c.text) << c.slider;
    EXPECT_EQ(General(20.f / 3.f), "6.666667");
    // The meters' readouts: three decimals, rounded, and the unit; what a student copies from them
    // passes the table's check (within 0.0005).
    for (float v : {0.08478802f, 3.915212f, 0.0004f, 2.0115f})
        EXPECT_TRUE(ReadingMatches(std::strtof(Reading(v, "A").c_str(), nullptr), v)) << v;
    EXPECT_EQ(Reading(0.08478802f, "V"), "0.085 V");
    EXPECT_EQ(Reading(0.02165605f, "ohm"), "0.022 ohm");
}

TEST(CurrentElectricityMath, TheMetreBridgeBalancesWhereItsGapsAgreeAndReadsTheWireBack) {
    struct Case {
        float left, right, l, deflection;
    } cases[] = {
        {4, 6, 40, 0},    // the balance point 100 left / (left + right)
        {4, 6, 100, -6},  // the far end
        {4, 6, 0, 4},
        {6, 4, 60, 0},  // the same two the other way round balance at the other end's 40 cm
        {2.61f, 5, 34, 0.0226f},
    };
    for (const auto& c : cases) EXPECT_NEAR(BridgeDeflection(c.left, c.right, c.l), c.deflection, 1e-4f) << c.l;
    // Read back at the balance, the wire's own resistance, whatever R and whichever gap it is in.
    for (bool wireLeft : {false, true})
        for (float R : {1.f, 5.f, 10.f}) {
            const float X = 3.7f;
            const float l = wireLeft ? 100 * X / (R + X) : 100 * R / (R + X);
            EXPECT_NEAR(*BridgeResistance(R, l, wireLeft), X, 1e-4f) << R << (wireLeft ? " left" : " right");
        }
    EXPECT_NEAR(*BridgeResistance(6, 25, false), 18.f, 1e-5f) << "the box on the left at 25 cm: 3 R";
    EXPECT_NEAR(*BridgeResistance(5, 34, true), 2.575758f, 1e-5f);
    for (bool wireLeft : {false, true}) {
        EXPECT_FALSE(BridgeResistance(5, 0, wireLeft)) << "no balance at an end of the wire";
        EXPECT_FALSE(BridgeResistance(5, 100, wireLeft));
    }
    // Equal wires joined in the gap.
    struct Joined {
        float X;
        int n;
        bool series;
        float gap;
    } joined[] = {{5, 3, true, 15}, {5, 3, false, 5.f / 3.f}, {5, 2, true, 10}, {5, 2, false, 2.5f}, {5, 1, true, 5},
                  {5, 0, false, 5}};
    for (const auto& j : joined) EXPECT_FLOAT_EQ(Combined(j.X, j.n, j.series), j.gap) << j.n << j.series;
    // The box's plugs: out adds, in takes away.
    EXPECT_EQ(RBoxAnimationController::Total(0, 10, true), 10);
    EXPECT_EQ(RBoxAnimationController::Total(10, 10, false), 0);
    EXPECT_EQ(RBoxAnimationController::Total(5, 2, true), 7);
}

}  // namespace
}  // namespace CurrentElectricity

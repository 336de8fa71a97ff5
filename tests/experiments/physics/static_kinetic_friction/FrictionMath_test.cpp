// The friction benches' arithmetic as tables of cases: the limiting load, the rounded friction
// forces, the quiz's 5 % tolerance on mu, the playground's N = 10 m - F sin(theta) with its move
// and lift, and the graph's pixel mapping.
#include <gtest/gtest.h>

#include <string>

#include "experiments/physics/static_kinetic_friction/BenchHelpers.h"
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"
#include "experiments/physics/static_kinetic_friction/PlaygroundController.h"

namespace {

using namespace Static_Kinetic_Friction;

// The two loads per slab bracket the limit mu times M1, and a load exactly at the limit still
// holds. Granate with M1 = 3 shows it: 1.29 kg, which is 0.43 x 3, stays put, and 1.3 kg moves.
TEST(FrictionMath, SlabsAndTheirLimitingLoad) {
    struct Case {
        const char* slab;
        float M1, m2;
        bool moves;
    } cases[] = {{"granate", 3, 1.29f, false}, {"granate", 3, 1.3f, true}, {"water", 4, 1.2f, false},
                 {"water", 4, 1.21f, true},    {"grease", 5, 0.75f, false}, {"grease", 5, 0.76f, true}};
    for (const Case& c : cases) {
        auto slab = SlabNamed(c.slab);
        // An unknown name gives an empty result, so the test must stop here before the slab is
        // dereferenced below.
        ASSERT_TRUE(slab) << c.slab;
        EXPECT_EQ(LoadMovesBlock(c.m2, c.M1, SurfaceOf(*slab).staticMu), c.moves) << c.slab << " m2=" << c.m2;
    }
    EXPECT_FALSE(SlabNamed("granite"));  // the button names the slab "granate"
    EXPECT_FLOAT_EQ(SurfaceOf(Slab::Granate).kineticMu, 0.35f);
    EXPECT_FLOAT_EQ(SurfaceOf(Slab::Grease).speed, 6);
}

// The force is mu x M1 x 10, rounded to a whole newton. Two cases land on a half and go opposite
// ways: 0.15 x 5 x 10 = 7.5 gives 8, while 0.15 x 3 x 10 = 4.5 gives 4. Rounding halves up would
// turn that 4 into 5.
TEST(FrictionMath, FrictionForcesRoundHalvesToTheEvenNewton) {
    struct Case {
        float mu, M1;
        int newtons;
    } cases[] = {{0.15f, 5, 8}, {0.15f, 3, 4}, {0.35f, 3, 10}, {0.43f, 4, 17}, {0.3f, 5, 15}, {0.1f, 5, 5}};
    for (const Case& c : cases) EXPECT_EQ(RoundedFrictionForce(c.mu, c.M1), c.newtons) << c.mu << " x " << c.M1;
}

// Both ends of the band count as right: 5 % of 0.43 is 0.0215, so 0.4085 to 0.4515 passes. Text
// that is not wholly a number is wrong, "0.4x" included. "nan" needs its own case because every
// ordered comparison with NaN is false, so a check that only rejects large differences would let
// it through.
TEST(FrictionMath, TheQuizAcceptsAnswersWithinFivePercent) {
    struct Case {
        const char* answer;
        float truth;
        bool right;
    } cases[] = {{"0.41", 0.43f, true},   {"0.45", 0.43f, true},  {"0.40", 0.43f, false}, {"0.4085", 0.43f, true},
                 {"0.4515", 0.43f, true}, {"0.46", 0.43f, false}, {"0.35", 0.35f, true},  {"", 0.43f, false},
                 {"abc", 0.43f, false},   {"0.4x", 0.43f, false}, {"nan", 0.43f, false}};
    for (const Case& c : cases) EXPECT_EQ(WithinFivePercent(c.answer, c.truth), c.right) << '"' << c.answer << '"';
}

// The expected f is mu N even while the block holds. At -300 N and 30 degrees, N = 500 + 150 = 650
// and f = 0.43 x 650 = 279.5, more than the horizontal push of 259.8, so nothing moves. At -400 N
// the push is 346.4 against 301, and it does. A lifted block reports N and f as 0 and does not
// count as moving.
TEST(FrictionMath, PlaygroundPullsPushesAndLifts) {
    struct Case {
        float m, theta, F, mu;
        float N, f;
        bool moves, lifts;
    } cases[] = {
        {50, 0, 215, 0.43f, 500, 215, false, false},   // exactly the limit: the block holds
        {50, 0, 216, 0.43f, 500, 215, true, false},    // one newton more moves it
        {50, 60, 600, 0.43f, 0, 0, false, true},       // F sin(theta) = 519.6 beats the weight: lifted
        {50, 30, -400, 0.43f, 700, 301, true, false},  // the push's downward part adds to N
        {50, 30, -300, 0.43f, 650, 279.5f, false, false},
        {60, 25, 550, 0.8f, 367.56f, 294.05f, true, false},
    };
    for (const Case& c : cases) {
        PlaygroundForces p = PlaygroundStep(c.m, c.theta, c.F, c.mu);
        EXPECT_NEAR(p.N, c.N, 0.05f) << c.F << " at " << c.theta;
        EXPECT_NEAR(p.f, c.f, 0.05f) << c.F << " at " << c.theta;
        EXPECT_EQ(p.moves, c.moves) << c.F << " at " << c.theta;
        EXPECT_EQ(p.lifts, c.lifts) << c.F << " at " << c.theta;
    }
    // Zero force is a case apart: N comes back as 0, not the 500 that the formula would give.
    PlaygroundForces none = PlaygroundStep(50, 30, 0, 0.43f);
    EXPECT_EQ(none.N, 0);
    EXPECT_FALSE(none.moves);
}

TEST(FrictionMath, FloorsAndReadouts) {
    struct Case {
        int index;
        float mus, muk;
        size_t overlays;
    } cases[] = {{0, 0.8f, 0.8f, 1}, {1, 0.43f, 0.35f, 1}, {2, 0.3f, 0.2f, 2}, {3, 0.15f, 0.1f, 2}};
    for (const Case& c : cases) {
        PlaygroundSurface s = PlaygroundSurfaceOf(c.index);
        EXPECT_FLOAT_EQ(s.staticMu, c.mus);
        EXPECT_FLOAT_EQ(s.kineticMu, c.muk);
        EXPECT_EQ(s.overlays.size(), c.overlays);
    }
    EXPECT_EQ(SliderReadout(3), "3.0 kg");
    EXPECT_EQ(SliderReadoutOne(25, true), "25 <sup>0</sup>");
    EXPECT_EQ(SliderReadoutOne(60, false), "60 kg");
    // The axis is linear, with mu 0.2 at pixel 0 and 3.0 at 600, so 0.35 lands at 0.15 / 2.8 x 600
    // = 32.14.
    EXPECT_NEAR(GraphX(0.35f), 32.14f, 0.01f);
    EXPECT_NEAR(GraphX(0.5f), 64.29f, 0.01f);
    EXPECT_FLOAT_EQ(GraphX(0.2f), 0);
    EXPECT_FLOAT_EQ(GraphX(3.0f), 600);
}

}  // namespace

// The lab's formulas and tables as the benches compute them, by cases that differ only in values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

namespace {

using namespace Surface_Tension_Viscocity;

// The masses agree with a film pulling on both its faces, 2 x tension x length / 9.8, in
// milligrams with the length in centimetres: water at 5 gives 2 x 0.072 x 0.05 / 9.8, or 734.69,
// cut to 734. The ends are 75 % and 125 % of that whole mass, cut again: 550.5 to 550 and 917.5 to
// 917. The step is an eighth of the span, 367 / 8 = 45.875.
TEST(SurfaceMath, TheFilmBalancesRangeFollowsTheLiquidAndTheFrame) {
    struct Case {
        int liquid, length, mass, min, max;
        float step;
    };
    const Case cases[] = {
        {0, 5, 734, 550, 917, 45.875f},   // water, the smallest frame
        {4, 5, 224, 168, 280, 14.0f},     // soap
        {0, 6, 881, 660, 1101, 55.125f},  // water, a wider frame
        {2, 6, 776, 582, 970, 48.5f},     // glycerine
        {3, 10, 10204, 7653, 12755, 637.75f},  // mercury, the widest frame
    };
    for (const Case& c : cases) {
        // The tension is dereferenced unchecked, so a case may only name a liquid the table holds;
        // the indices just past both ends are tried below.
        const FilmRange r = FilmBalanceRange(*FilmSurfaceTension(c.liquid), c.length);
        EXPECT_EQ(r.mass, c.mass) << "liquid " << c.liquid << " length " << c.length;
        EXPECT_EQ(r.min, c.min) << "liquid " << c.liquid << " length " << c.length;
        EXPECT_EQ(r.max, c.max) << "liquid " << c.liquid << " length " << c.length;
        EXPECT_FLOAT_EQ(r.step, c.step) << "liquid " << c.liquid << " length " << c.length;
    }
    EXPECT_FALSE(FilmSurfaceTension(5).has_value());
    EXPECT_FALSE(FilmSurfaceTension(-1).has_value());
}

TEST(SurfaceMath, EachFrameLengthHasItsFilmStateAndBlend) {
    const std::pair<int, float> blends[] = {{5, 45}, {6, 66}, {7, 75}, {8, 87}, {9, 95}, {10, 100}};
    for (const auto& [length, blend] : blends) {
        const auto look = FilmLookFor(length);
        ASSERT_TRUE(look.has_value()) << length;
        // The state's name runs 5 ahead of the length: 5 is "10cm" and 10 is "15cm". A change to
        // either numbering must keep this offset.
        EXPECT_EQ(look->state, std::to_string(length + 5) + "cm");
        EXPECT_EQ(look->blend, blend);
    }
    EXPECT_FALSE(FilmLookFor(4).has_value());
    EXPECT_FALSE(FilmLookFor(11).has_value());
}

// The edge itself is wrong on both sides: for 288 with a band of 5, 292.9 passes and 293 fails.
// The second group's edges, 14.5 and 15.5, are exact in binary, so rounding does not blur the
// strict comparison.
TEST(SurfaceMath, AnswersAreRightOnlyStrictlyInsideTheirBand) {
    struct Case {
        float expected, typed, band;
        bool right;
    };
    const Case cases[] = {
        {288, 292.9f, 5, true}, {288, 293, 5, false}, {288, 283, 5, false}, {288, 283.1f, 5, true},
        {15, 15.4f, 0.5f, true}, {15, 15.5f, 0.5f, false}, {15, 14.6f, 0.5f, true}, {15, 14.5f, 0.5f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithinBand(c.expected, c.typed, c.band), c.right) << c.typed << " for " << c.expected;
    // The film's answer: 2 % of the surface tension in mN/m (water 72 +- 1.44).
    EXPECT_TRUE(FilmAnswerRight(0.072f, 73.4f));
    EXPECT_FALSE(FilmAnswerRight(0.072f, 73.5f));
    EXPECT_TRUE(FilmAnswerRight(0.072f, 70.6f));
    EXPECT_FALSE(FilmAnswerRight(0.072f, 70.5f));
}

// One rise goes through the whole chain: computed in metres, turned to centimetres, rounded to a
// tenth as the key, then looked up as the column's scale. Water at 0.5 mm rises 2.836 cm, has the
// key 2.8 and takes the scale 2.09. Doubling the radius halves the rise to 1.418.
TEST(SurfaceMath, CapillaryRiseColumnAndBubbleByLiquidAndRadius) {
    struct Case {
        int liquid;
        float radiusMm, riseCm, key, scale;
        int pressure;
    };
    const Case cases[] = {
        {0, 0.5f, 2.836f, 2.8f, 2.09f, 288},    // water in a fine tube
        {0, 1.0f, 1.418f, 1.4f, 1.39f, 144},    // water in a wider one
        {3, 1.0f, -0.473f, -0.5f, 1.95f, 1000},  // mercury is pushed down
        {1, 0.5f, 1.155f, 1.2f, 1.28f, 120},    // oil
    };
    for (const Case& c : cases) {
        const CapillaryLiquid l = *CapillaryLiquidOf(c.liquid);
        const float radius = c.radiusMm / 1000;
        const float rise = CapillaryRise(l, radius) * 100;
        EXPECT_NEAR(rise, c.riseCm, 0.001f) << l.name << " " << c.radiusMm;
        EXPECT_FLOAT_EQ(RiseKey(rise), c.key) << l.name;
        ASSERT_TRUE(ColumnScale(RiseKey(rise)).has_value()) << l.name;
        EXPECT_FLOAT_EQ(*ColumnScale(RiseKey(rise)), c.scale) << l.name;
        // The expected pressure is 2 x tension / radius, for water 2 x 0.072 / 0.0005 = 288. The
        // depth of 0.08 passed in adds nothing to it, as this is the excess over the liquid around
        // the bubble.
        EXPECT_EQ(BubbleExcessPressure(l, radius, 0.08f), c.pressure) << l.name;
    }
    EXPECT_FALSE(CapillaryLiquidOf(5).has_value());
}

// The scale jumps between the keys 0 and -0.1, from 0.66 to 2.16, so rising and sinking columns
// can't share one formula across zero. Past either end there is no value rather than the nearest
// one, and callers must check before they dereference.
TEST(SurfaceMath, TheColumnTableEndsAtMinusOneAndThreeCentimetres) {
    const std::pair<float, float> edges[] = {{0.0f, 0.66f}, {3.0f, 2.21f}, {-0.1f, 2.16f}, {-1.0f, 1.70f},
                                             {1.0f, 1.20f}, {2.3f, 1.85f}};
    for (const auto& [key, scale] : edges) {
        ASSERT_TRUE(ColumnScale(key).has_value()) << key;
        EXPECT_FLOAT_EQ(*ColumnScale(key), scale) << key;
    }
    for (float outside : {3.1f, -1.1f, 12.0f}) EXPECT_FALSE(ColumnScale(outside).has_value()) << outside;
}

// Names carry at most one decimal and drop a trailing zero, so 1.0 is "1" and 2.84 is "2.8". A
// small negative rise that rounds to nothing must give "0", not "-0", or it would miss the marker
// of that name.
TEST(SurfaceMath, LevelMarkersAreNamedAsTheSceneWritesNumbers) {
    const std::pair<float, const char*> names[] = {{0.0f, "0"}, {0.5f, "0.5"}, {1.0f, "1"}, {-0.3f, "-0.3"},
                                                   {2.84f, "2.8"}, {-0.04f, "0"}, {0.05f, "0.1"}};
    for (const auto& [rise, name] : names) EXPECT_EQ(MarkerName(rise), name) << rise;
}

// Only the whole steps 1 to 8 exist, and the depth is a hundredth of a metre per step. A value
// between two steps, such as 2.5, is refused and not rounded.
TEST(SurfaceMath, TheDepthSliderSetsTheTubeTheColumnAndTheDepth) {
    const auto first = DepthStepOf(1), last = DepthStepOf(8);
    ASSERT_TRUE(first && last);
    EXPECT_FLOAT_EQ(first->depth, 0.01f);
    EXPECT_FLOAT_EQ(first->tubeY, 0.1191f);
    EXPECT_FLOAT_EQ(last->depth, 0.08f);
    EXPECT_FLOAT_EQ(last->columnHeight, 3.99f);
    for (float off : {0.0f, 8.5f, 2.5f, 9.0f}) EXPECT_FALSE(DepthStepOf(off).has_value()) << off;
}

}  // namespace

namespace {

using namespace Surface_Tension_Viscocity;

// The velocity is computed from the oil's viscosity, then turned back into it, so the two formulas
// must stay exact inverses.
TEST(ViscosityMath, StokesLawGivesTheTerminalVelocityAndBackTheViscosity) {
    struct Case {
        int ball;
        float radius;
        int sample;
        float velocity;
        int shownCm;
    };
    const Case cases[] = {{0, 0.002f, 0, 0.438207f, 44}, {0, 0.005f, 5, 0.298077f, 30}, {2, 0.002f, 1, 0.016140f, 2}};
    for (const Case& c : cases) {
        const OilSample oil = *OilSampleOf(c.sample);
        const float rho = *BallDensity(c.ball);
        const float v = TerminalVelocity(c.radius, rho, oil.density, oil.viscosity);
        EXPECT_NEAR(v, c.velocity, 1e-5f) << c.ball << " " << c.sample;
        // The shown speed is rounded, not cut: 0.438207 m/s is 43.8 cm/s and shows as 44. The
        // inverse below takes the unrounded velocity, since the whole centimetres would lose too
        // much for its tolerance.
        EXPECT_EQ(static_cast<int>(std::lround(v * 100)), c.shownCm);
        EXPECT_NEAR(ViscosityFrom(c.radius, rho, oil.density, v), oil.viscosity, 1e-5f);
    }
    EXPECT_FALSE(OilSampleOf(6).has_value());
    EXPECT_FALSE(BallDensity(5).has_value());
}

// Each use case owns two neighbouring samples, the hot one first: the second case gives 2 hot and
// 3 cold. With no case run there is no sample, whatever the temperature.
TEST(ViscosityMath, TheSampleIsTheRunsCaseHotOrCold) {
    struct Case {
        bool a, b, c, hot;
        int sample;
    };
    const Case cases[] = {{true, false, false, true, 0}, {true, false, false, false, 1}, {false, true, false, true, 2},
                          {false, true, false, false, 3}, {false, false, true, true, 4}, {false, false, true, false, 5}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<int>(*SampleOfRun(c.a, c.b, c.c, c.hot)), c.sample);
    EXPECT_FALSE(SampleOfRun(false, false, false, true).has_value());
}

// Use cases are looked up by text, the same "10" and "1" that name the highway panel's buttons, so
// renaming a button breaks its look-up. Ball sizes go by the slider's whole steps, and 0.5 finds
// none.
TEST(ViscosityMath, UseCasesAndBallSizesByTheirControls) {
    const auto a = UseCaseOf("10"), b = UseCaseOf("3"), c = UseCaseOf("1");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(std::string(a->distanceEnd), "100 km");
    EXPECT_EQ(std::string(b->timeEnd), "3 m");
    EXPECT_FLOAT_EQ(b->wait, 0);
    EXPECT_FLOAT_EQ(c->coolFrom, 45);
    EXPECT_FALSE(UseCaseOf("2").has_value());
    const std::tuple<float, float, float> sizes[] = {{0, 0.002f, 1}, {1, 0.005f, 1.2f}, {2, 0.008f, 1.6f}};
    for (const auto& [step, radius, scale] : sizes) {
        ASSERT_TRUE(BallSizeOf(step).has_value());
        EXPECT_FLOAT_EQ(BallSizeOf(step)->radius, radius);
        EXPECT_FLOAT_EQ(BallSizeOf(step)->scale, scale);
    }
    EXPECT_FALSE(BallSizeOf(0.5f).has_value());
    EXPECT_FLOAT_EQ(OilSampleOf(2)->speedGain, 0.00004f);
    EXPECT_FLOAT_EQ(OilSampleOf(2)->gaugeAngle, 180);
}

}  // namespace

namespace {

using namespace Surface_Tension_Viscocity;

// The areas fit weight / (density x speed squared x fraction), with g as 10, the speed in m/s and
// the fraction in percent. For 250 km/h that is 700000 / (1.2 x 69.44 x 69.44 x 0.1), about
// 1209.6, rounded to 1210.
TEST(AirplaneMath, TheWingTheTakeOffAndTheSkysSpeed) {
    struct Wing {
        float speed, fraction, density, area;
    };
    // 70 000 kg: the wing area the lift speed, the pressure difference and the air hold up.
    for (const Wing& w : {Wing{250, 10, 1.2f, 1210}, Wing{300, 10, 1.1f, 916}, Wing{200, 20, 1.2f, 945}})
        EXPECT_FLOAT_EQ(WingArea(70000, w.speed, w.fraction, w.density), w.area) << w.speed;
    struct Lift {
        float cosAngle, area, density, fraction, kmh;
    };
    const Lift lifts[] = {{0.8660254f, 1200, 1.2f, 10, 270},  // the runway's final try at 30 degrees
                          {1, 1210, 0.65f, 10, 340},          // the sky at 6000 m
                          {1, 1210, 0.33f, 10, 477}};         // and at 12000 m
    // The same balance solved for speed, but it takes the weight in newtons where WingArea takes
    // the mass in kilograms. A tilt leaves only the cosine's share of the lift, so the plane needs
    // more speed. The result is rounded to whole km/h.
    for (const Lift& l : lifts) EXPECT_FLOAT_EQ(LiftOffSpeed(700000, l.cosAngle, l.area, l.density, l.fraction), l.kmh);
    const std::pair<float, float> air[] = {{2000, 1}, {4000, 0.8f}, {6000, 0.65f}, {8000, 0.52f}, {10000, 0.4f},
                                           {12000, 0.33f}};
    for (const auto& [h, rho] : air) EXPECT_FLOAT_EQ(*AirDensityAt(h), rho) << h;
    // The densities are a table with no interpolation: 5000 lies between two entries and has no
    // value.
    EXPECT_FALSE(AirDensityAt(5000).has_value());
}

TEST(SurfaceMath, TheOilLevelFillsTheEngineFromEmptyToFull) {
    const std::pair<float, float> levels[] = {{0.7f, 1}, {-0.7f, 0}, {0, 0.5f}, {0.35f, 0.75f}, {1.2f, 1}, {-2, 0}};
    for (const auto& [level, fraction] : levels) EXPECT_NEAR(OilLevelFraction(level), fraction, 1e-6f) << level;
}

}  // namespace

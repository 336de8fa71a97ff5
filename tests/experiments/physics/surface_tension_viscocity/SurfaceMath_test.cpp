// The lab's formulas and tables as the benches compute them, by cases that differ only in values.
#include <gtest/gtest.h>

#include <string>

#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

namespace {

using namespace Surface_Tension_Viscocity;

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
        EXPECT_EQ(look->state, std::to_string(length + 5) + "cm");
        EXPECT_EQ(look->blend, blend);
    }
    EXPECT_FALSE(FilmLookFor(4).has_value());
    EXPECT_FALSE(FilmLookFor(11).has_value());
}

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
        EXPECT_EQ(BubbleExcessPressure(l, radius, 0.08f), c.pressure) << l.name;
    }
    EXPECT_FALSE(CapillaryLiquidOf(5).has_value());
}

TEST(SurfaceMath, TheColumnTableEndsAtMinusOneAndThreeCentimetres) {
    const std::pair<float, float> edges[] = {{0.0f, 0.66f}, {3.0f, 2.21f}, {-0.1f, 2.16f}, {-1.0f, 1.70f},
                                             {1.0f, 1.20f}, {2.3f, 1.85f}};
    for (const auto& [key, scale] : edges) {
        ASSERT_TRUE(ColumnScale(key).has_value()) << key;
        EXPECT_FLOAT_EQ(*ColumnScale(key), scale) << key;
    }
    for (float outside : {3.1f, -1.1f, 12.0f}) EXPECT_FALSE(ColumnScale(outside).has_value()) << outside;
}

TEST(SurfaceMath, LevelMarkersAreNamedAsTheSceneWritesNumbers) {
    const std::pair<float, const char*> names[] = {{0.0f, "0"}, {0.5f, "0.5"}, {1.0f, "1"}, {-0.3f, "-0.3"},
                                                   {2.84f, "2.8"}, {-0.04f, "0"}, {0.05f, "0.1"}};
    for (const auto& [rise, name] : names) EXPECT_EQ(MarkerName(rise), name) << rise;
}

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

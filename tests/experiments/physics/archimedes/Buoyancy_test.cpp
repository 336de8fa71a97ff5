// The buoyancy lab's numbers: the spring balance's and the weighing scale's readings at each
// immersion step, which objects float, the pointer's mark, the rounding of the readouts, the cargo
// ship's displacement table, the answers its questions take, a boat's density from its mesh volume
// and a voxel's share of the buoyant force.
#include "experiments/physics/archimedes/Buoyancy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/archimedes/BoatSelection.h"
#include "experiments/physics/archimedes/FloatingObject.h"

namespace {

using namespace Archimedes;

TEST(ArchimedesNumbers, ReadingsAtEachImmersionStep) {
    struct Case {
        Balls ball;
        Liquids liquid;
        int step;
        int spring, scale;  // the two readouts, rounded
    } cases[] = {
        {Balls::Iron, Liquids::Water, 1, 97, 103},     // B = 0.2 x 1.0 x 100 / 7.8 = 2.564
        {Balls::Gold, Liquids::Mercury, 4, 87, 213},   // B = 0.8 x 13.6 x 200 / 19.3 = 112.746
        {Balls::Iron, Liquids::Glycerin, 5, 84, 116},  // wholly under: 1.26 x 100 / 7.8 = 16.15
        {Balls::Gold, Liquids::Groundnut_Oil, 3, 194, 106},
        {Balls::Iron, Liquids::Salt_Water, 2, 94, 106},  // 6.154
        {Balls::Gold, Liquids::Water, 0, 200, 100},      // nothing under yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LiquidName(c.liquid) + " step " + std::to_string(c.step));
        const Immersion r = Immerse(c.ball, c.liquid, c.step);
        EXPECT_EQ(RoundHalfEven(r.springReading), c.spring);
        EXPECT_EQ(RoundHalfEven(r.scaleReading), c.scale);
        // What the balance loses, the scale gains.
        EXPECT_NEAR(BallMass(c.ball) - r.springReading, r.scaleReading - 100, 1e-9);
    }
}

TEST(ArchimedesNumbers, WhatSinksAndHowDeepAFloaterRides) {
    for (int l = 0; l < kLiquidCount; ++l) {
        const auto liquid = static_cast<Liquids>(l);
        SCOPED_TRACE(LiquidName(liquid));
        EXPECT_TRUE(Sinks(Balls::Gold, liquid));
        EXPECT_FALSE(Sinks(Balls::Wood, liquid));
        EXPECT_EQ(Sinks(Balls::Iron, liquid), liquid != Liquids::Mercury);
    }
    EXPECT_NEAR(FloatingShare(Balls::Wood, Liquids::Water), 0.8f, 1e-6f);
    EXPECT_NEAR(FloatingShare(Balls::Iron, Liquids::Mercury), 7.8f / 13.6f, 1e-6f);
    EXPECT_EQ(FloatingShare(Balls::Gold, Liquids::Water), 1.f);  // a sinker is wholly under
    EXPECT_EQ(LiquidDensity(static_cast<Liquids>(9)), 0.f);      // outside the table
    EXPECT_EQ(BallMass(Balls::Null), 0);
    EXPECT_EQ(BallNamed("Golden_Cube"), Balls::Gold);
    EXPECT_FALSE(BallNamed("Stone").has_value());
}

TEST(ArchimedesNumbers, ReadoutsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        double value;
        int shown;
    } cases[] = {{96.5, 96}, {97.5, 98}, {97.49, 97}, {102.5, 102}, {103.5, 104}, {0.5, 0}, {212.746, 213}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.shown) << c.value;
}

TEST(ArchimedesNumbers, PointerStandsAtAMarkOrTheFourBelow) {
    std::vector<int> everyFour;
    for (int g = 0; g <= 200; g += 4) everyFour.push_back(g);
    struct Case {
        double reading;
        int mark;
    } cases[] = {{97.4, 96}, {100, 100}, {87.25, 84}, {3.9, 4}, {1, 0}, {199.5, 200}};
    for (const Case& c : cases) EXPECT_EQ(PointerMark(c.reading, everyFour), c.mark) << c.reading;
    // A scale with a mark of its own at the reading uses it.
    EXPECT_EQ(PointerMark(97, {0, 97, 100}), 97);
}

TEST(ArchimedesNumbers, TheShipsDensityFollowsItsDisplacement) {
    struct Case {
        double mass, water;
        std::optional<float> density;
    } cases[] = {
        {1000, 1, 2.2f},
        {1600, 1, 5.9f},
        {2000, 1, 7.f},
        {2300, 1, 9.f},  // fresh water
        {1000, 1.2, 1.75f},
        {1600, 1.2, 4.f},
        {2000, 1.2, 6.2f},
        {2300, 1.2, 6.86f},  // 833 ... 1917
        {1000, 1.05, 1.9f},
        {1600, 1.05, 5.55f},
        {2000, 1.05, 6.85f},
        {2300, 1.05, 7.27f},        // 952 ... 2190
        {1400, 1.05, 4.f},          // shares 1333
        {1000, 1.1, std::nullopt},  // 909: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mass) + " g in " + std::to_string(c.water));
        auto d = ShipDensityFor(c.mass / c.water);
        ASSERT_EQ(d.has_value(), c.density.has_value());
        if (d) {
            EXPECT_FLOAT_EQ(*d, *c.density);
        }
    }
    EXPECT_EQ(DisplacementKey(1714.5), 1714);  // halves to even
    EXPECT_FALSE(ShipDensityFor(1000.0 / 0.0).has_value());
}

// The readout shows the water the ship really pushes aside: what its weight needs while it floats,
// no more than its hull once it has gone under (its density above the basin's 7.1).
TEST(ArchimedesNumbers, ASunkShipPushesAsideOnlyItsHull) {
    constexpr float kBasin = 7.1f;
    struct Case {
        double mass, water;
        int shown;
    } cases[] = {
        {1000, 1, 1000},    {2000, 1, 2000},    {2200, 1, 2050},   {2300, 1, 2050},  // fresh water
        {2200, 1.05, 2050}, {2300, 1.05, 2050}, {2300, 1.2, 1917},                   // sea, dead sea
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mass) + " g in " + std::to_string(c.water));
        const double need = c.mass / c.water;
        EXPECT_EQ(WaterDisplaced(need), c.shown);
        auto d = ShipDensityFor(need);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d > kBasin, need > kShipHullVolume) << "sunk exactly when it needs more than its hull";
    }
}

TEST(ArchimedesNumbers, AnswersOnTheRangesEdges) {
    struct Case {
        Question q;
        const char* answer;
        bool right;
    } cases[] = {
        {Question::One, "970", false},    {Question::One, "971", true},   {Question::One, "1030", true},
        {Question::One, "1030.5", false}, {Question::Two, "570", false},  {Question::Two, "630", true},
        {Question::Three, "370", true},   {Question::Three, "430", true}, {Question::Three, "430.01", false},
        {Question::Four, "270", true},    {Question::Four, "330", true},  {Question::Four, "269.9", false},
        {Question::One, "", false},       {Question::One, "abc", false},  {Question::One, "1000g", false},
        {Question::One, " 1000 ", true},  {Question::Two, "6e2", true},   {Question::One, "nan", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnswerAccepted(c.q, c.answer), c.right) << static_cast<int>(c.q) << " '" << c.answer << "'";
    EXPECT_EQ(RevealedAnswer(Question::One), "1000");
    EXPECT_EQ(RevealedAnswer(Question::Four), "300");
}

TEST(ArchimedesNumbers, BoatDensityFromItsMeshVolume) {
    // A boat of mass 1 and mesh volume 1 at the small size: 1 / 1.55, shown against fresh water.
    EXPECT_NEAR(BoatDensity(1, 1), 0.645161f, 1e-5f);
    EXPECT_NEAR(RelativeDensity(BoatDensity(1, 1), 1.2f, 0.2f), 0.645161f, 1e-5f);
    EXPECT_EQ(BoatDensity(1, 0), 0.f);
    EXPECT_EQ(RelativeDensity(1, 0.2f, 0.2f), 0.f);

    engine::testkit::TestWorld world;
    auto* boat = engine::GameObject::Create("Boat");
    boat->transform()->localScale = {2, 1, 0.5f};  // the cube's volume, scaled: 1
    boat->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::CreatePrimitive("cube");
    boat->AddComponent<engine::Rigidbody>()->mass = 3.1f;
    auto* sel = engine::GameObject::Create("Water")->AddComponent<Boat_Selection>();
    sel->waterDensity = 1.2f;
    EXPECT_NEAR(sel->CalculateDensity(boat), 2.f, 1e-4f);
    EXPECT_NEAR(sel->objectVolume, 15.5f, 1e-3f);
    EXPECT_EQ(sel->CalculateDensity(engine::GameObject::Create("Bare")), 0.f);  // no mesh, no body
}

TEST(ArchimedesNumbers, AVoxelsShareOfTheBuoyantForce) {
    struct Case {
        float depth, share;
    } cases[] = {{0, 0.5f}, {0.05f, 1}, {0.2f, 1}, {-0.05f, 0}, {-1, 0}, {0.025f, 0.75f}};
    for (const Case& c : cases)
        EXPECT_NEAR(FloatingObject::SubmergedShare(c.depth, 0.1f), c.share, 1e-6f) << c.depth;
}

}  // namespace

// The river's force arithmetic: the resultant by the law of cosines and the angles of the diagram
// for a table of forces and angles, the arrows' tips, the x 100 newtons on the screen, and the
// steps of a boat's force and of the ropes' angle.
#include "experiments/physics/vector/Forces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Vector;
using engine::Vector3;

TEST(VectorForces, ResultantAndAnglesForATableOfForces) {
    struct Case {
        bool twoBoats;
        float f1, f2, theta;
        float resultant, angleAC, angleCD;
    } cases[] = {
        // The flowing river: the current's 10 and the boat's force at a right angle.
        {false, 10, 10, 90, 14.142f, 90, 45},
        {false, 10, 20, 90, 22.361f, 90, 26.57f},
        {false, 10, 30, 90, 31.623f, 90, 18.43f},
        // The still river: two boats, the ropes at 90, 60 and 30 degrees.
        {true, 10, 10, 90, 14.142f, 90, 45},
        {true, 10, 10, 60, 17.321f, 60, 30},
        {true, 10, 10, 30, 19.319f, 30, 15},
        {true, 10, 30, 60, 36.056f, 60, 13.90f},
        {true, 30, 10, 90, 31.623f, 90, 71.57f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.twoBoats ? "two boats " : "current ") << c.f1 << ", " << c.f2 << " at "
                                          << c.theta);
        ForceDiagram d = c.twoBoats ? TwoBoats(c.f1, c.f2, c.theta) : CurrentAndBoat(c.f1, c.f2);
        EXPECT_NEAR(d.resultant, c.resultant, 2e-3f);
        EXPECT_NEAR(d.angleAC, c.angleAC, 0.01f);
        EXPECT_NEAR(d.angleCD, c.angleCD, 0.01f);
        EXPECT_NEAR(d.angleAD + d.angleCD, d.angleAC, 0.01f) << "the resultant lies between its two forces";
        // The resultant arrow is a third of the resultant long, like the forces' arrows.
        EXPECT_NEAR((d.d - d.b).magnitude(), d.resultant / 3, 1e-3f);
        EXPECT_NEAR((d.a - d.b).magnitude(), c.f1 / 3, 1e-4f);
        EXPECT_NEAR((d.c - d.b).magnitude(), c.f2 / 3, 1e-4f);
        EXPECT_NEAR(d.d.y, 0, 1e-5f) << "the diagram lies on the water";
    }
}

TEST(VectorForces, TheArrowsPointWhereTheForcesPull) {
    // The current pushes downstream (+x); the boat pulls straight across (-z).
    ForceDiagram one = CurrentAndBoat(10, 20, {2, 0, -1});
    EXPECT_NEAR(one.a.x, 2 + 10.f / 3, 1e-4f);
    EXPECT_NEAR(one.a.z, -1, 1e-4f);
    EXPECT_NEAR(one.c.x, 2, 1e-4f);
    EXPECT_NEAR(one.c.z, -1 - 20.f / 3, 1e-4f);
    Vector3 h = Heading(one);
    EXPECT_GT(h.x, 0);
    EXPECT_LT(h.z, 0);
    EXPECT_NEAR(h.magnitude(), 1, 1e-5f);
    // The ropes open symmetrically about the raft's way; equal boats pull it straight downstream.
    ForceDiagram two = TwoBoats(10, 10, 60);
    EXPECT_NEAR(two.a.z, -two.c.z, 1e-4f);
    EXPECT_GT(two.a.z, 0);
    EXPECT_NEAR(Heading(two).z, 0, 1e-5f);
    EXPECT_NEAR(Heading(two).x, 1, 1e-5f);
}

TEST(VectorForces, NoForceGivesNoDirectionAndNoNaN) {
    for (ForceDiagram d : {TwoBoats(0, 0, 90), CurrentAndBoat(0, 0), TwoBoats(10, 10, 180)}) {
        EXPECT_FALSE(std::isnan(d.resultant));
        EXPECT_FALSE(std::isnan(d.angleAC));
        EXPECT_FALSE(std::isnan(d.angleCD));
        Vector3 h = Heading(d);
        EXPECT_FALSE(std::isnan(h.x) || std::isnan(h.z));
    }
    EXPECT_NEAR(Resultant(10, 10, 180), 0, 1e-3f) << "opposite equal forces cancel";
    EXPECT_EQ(AngleBetween({}, {1, 0, 0}), 0);
    EXPECT_NEAR(AngleBetween({1, 0, 0}, {-1, 0, 0}), 180, 1e-4f);
}

TEST(VectorForces, NewtonsOnTheScreenAndTheClickSteps) {
    struct Shown {
        float force;
        const char* text;
    } shown[] = {{10, "1000.00N"}, {20, "2000.00N"}, {30, "3000.00N"}, {14.142136f, "1414.21N"},
                 {22.36068f, "2236.07N"}, {0, "0.00N"}};
    for (const auto& s : shown) EXPECT_EQ(Newtons(s.force), s.text) << s.force;
    EXPECT_EQ(Degrees(45), "45.00\u00b0");
    EXPECT_EQ(Degrees(26.565f), "26.57\u00b0");

    struct Step {
        float from, to;
    } force[] = {{10, 20}, {20, 30}, {30, 10}, {0, 10}, {-10, 10}}, angle[] = {{90, 30}, {30, 60}, {60, 90}, {0, 30}};
    for (const auto& s : force) EXPECT_EQ(NextBoatForce(s.from), s.to) << s.from;
    for (const auto& s : angle) EXPECT_EQ(NextRopeAngle(s.from), s.to) << s.from;
}

}  // namespace

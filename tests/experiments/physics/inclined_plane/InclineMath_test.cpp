// The inclined plane benches' arithmetic as tables of cases: the forces on the box in load and
// unload mode, the plank's angle from its readouts, gravity to speed, and the wedge under the cabinet.
#include "experiments/physics/inclined_plane/InclineMath.h"

#include <gtest/gtest.h>

namespace {

using namespace InclinedPlane;

TEST(InclineMath, TheBoxOnThePlankLoadedAndUnloaded) {
    struct Case {
        float m, g, theta, muS;
        bool unload;
        float N, fs, mgsint, force, sliderMax;
    } cases[] = {
        {10, 9.8f, 30, 0.1f, false, 84.87f, 8.49f, 49, 57.49f, 86.5f},  // threshold 57.49, slider 0 to 86.5
        {10, 9.8f, 30, 1, true, 84.87f, 84.87f, 49, 35.87f, 53.5f},     // held back by friction: usable
        {10, 9.8f, 30, 0.5f, true, 84.87f, 42.44f, 49, -6.56f, -8.5f},  // too steep: it slides by itself
        {5, 1.6f, 11, 0.2f, false, 7.85f, 1.57f, 1.53f, 3.10f, 4.5f},
    };
    for (const Case& c : cases) {
        PlankForces p = PlankFor(c.m, c.g, c.theta, c.muS, c.muS, c.unload);
        EXPECT_NEAR(p.N, c.N, 0.01f) << c.theta << (c.unload ? " unload" : " load");
        EXPECT_NEAR(p.fs, c.fs, 0.01f);
        EXPECT_NEAR(p.mgsint, c.mgsint, 0.01f);
        EXPECT_NEAR(p.force, c.force, 0.01f);
        EXPECT_FLOAT_EQ(p.sliderMax, c.sliderMax);
    }
}

TEST(InclineMath, PlankAngleAndGravitySpeed) {
    struct Angle {
        float h, l;
        int theta;
    } angles[] = {{1, 5, 11}, {3, 2, 56}, {1, 2, 26}, {3, 5, 30}};
    for (const Angle& a : angles) EXPECT_EQ(PlankAngle(a.h, a.l), a.theta) << a.h << "/" << a.l;
    struct Speed {
        float g, speed;
    } speeds[] = {{1.6f, 0.3f}, {3.7f, 0.4f}, {9.8f, 0.5f}, {10, 0.6f}, {24.8f, 0.6f}};
    for (const Speed& s : speeds) EXPECT_FLOAT_EQ(SpeedForGravity(s.g), s.speed) << s.g;
}

TEST(InclineMath, ThePlankShinesMoreTheLessItGrips) {
    struct Case {
        float muS, gloss;
    } cases[] = {{0, 0.5f}, {0.1f, 0.45f}, {0.5f, 0.25f}, {1, 0}, {1.4f, 0.2f}};
    for (const Case& c : cases) EXPECT_NEAR(PlankGloss(c.muS), c.gloss, 1e-6f) << c.muS;
}

TEST(InclineMath, TheWedgeUnderTheCabinet) {
    WedgeForces w = WedgeFor(500, 100, 0, 0.5f, 0.5f);
    EXPECT_EQ(w.theta, 21);
    EXPECT_NEAR(w.N1, 457.45f, 0.01f);
    EXPECT_NEAR(w.N2, 91.49f, 0.01f);
    EXPECT_NEAR(w.Fx, 385.27f, 0.01f);
    EXPECT_NEAR(w.Fy, 34.31f, 0.01f);
    EXPECT_NEAR(w.threshold, 419.58f, 0.01f);
    EXPECT_FLOAT_EQ(w.sliderMax, 629.5f);
    EXPECT_NEAR(w.weight, 588, 0.01f);
    struct Case {
        float a;
        int theta;
    } cases[] = {{0, 21}, {25, 31}, {50, 41}, {2.4f, 21}, {2.5f, 22}, {100, 61}};
    for (const Case& c : cases) EXPECT_EQ(WedgeAngle(c.a), c.theta) << c.a;
}

// The force row's line: whole newtons at or past the threshold (the slider's steps), a push let go
// below it, and a box that slides by itself.
TEST(InclineMath, TheForceRowSaysWhatTheLoadNeeds) {
    struct Case {
        float threshold;
        bool fellShort;
        const char* said;
    };
    for (const Case& c : {Case{57.2f, false, "It moves at 58 N or more"}, Case{57.2f, true, "Too little: it needs 58 N or more"},
                          Case{40, false, "It moves at 40 N or more"}, Case{0, false, "It moves at 0 N or more"},
                          Case{-3.5f, false, "It slides down by itself"}, Case{-3.5f, true, "It slides down by itself"}})
        EXPECT_EQ(ForceNeeded(c.threshold, c.fellShort), c.said) << c.threshold;
}

}  // namespace

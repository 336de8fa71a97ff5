// A transform's whole map to the world places points where TransformPoint does, for nestings of
// moved, turned, stretched and mirrored parents: a child turned inside a parent stretched along
// one axis comes out skewed, its axes no longer square to each other.
#include "engine/core/TransformMatrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Values relative to the level before it, or to the world for the first one. The angles are in
// degrees.
struct Level {
    Vector3 position, euler, scale;
};

struct Case {
    const char* what;
    std::vector<Level> levels;  // root first
    // Worked out by hand for each row. A quarter turn under a parent stretched by (3, 1, 1) stays
    // square: the child's x axis lands on (0, 1, 0) and its y axis on (-6, 0, 0). In the mirrored
    // row the lean comes from the unequal 2 and 1 in y and z, not from the minus sign.
    bool skewed;                // the leaf's axes are not square to each other
};

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    // The allowance grows with the length of b, the expected value, since float error does too:
    // 1e-4 at the origin, 1e-3 at a distance of 9.
    const float tolerance = 1e-4f * (1 + b.magnitude());
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

TEST(TransformMatrix, PlacesPointsWhereTransformPointDoesForEveryNesting) {
    const Case cases[] = {
        {"a root moved, turned and stretched", {{{1, 2, 3}, {10, 20, 30}, {2, 3, 4}}}, false},
        {"a child under a parent stretched evenly",
         {{{0, 1, 0}, {0, 30, 0}, {2, 2, 2}}, {{1, 0, 0}, {0, 0, 45}, {1, 1, 1}}},
         false},
        {"an unturned child of a stretched parent",
         {{{0, 0, 0}, {0, 0, 0}, {1, 4, 1}}, {{0, 1, 0}, {0, 0, 0}, {0.5f, 1, 2}}},
         false},
        {"a turned child of a parent stretched along one axis",
         {{{0, 0.5f, 0}, {0, 0, 0}, {0.02f, 0.2f, 0.02f}}, {{0, 0.3f, 0}, {0, 0, 40}, {1, 1, 1}}},
         true},
        {"a child a quarter turn inside a stretched parent",
         {{{0, 0, 0}, {0, 0, 0}, {3, 1, 1}}, {{0, 0, 0}, {0, 0, 90}, {1, 2, 1}}},
         false},
        {"a turned child of a turned, stretched parent",
         {{{1, 0, 0}, {0, 35, 0}, {1, 0.25f, 2}}, {{0, 2, 0}, {30, 0, 15}, {1, 1, 1}}},
         true},
        {"three levels, the middle one stretched",
         {{{0, 0, 5}, {0, 90, 0}, {1, 1, 1}},
          {{0, 1, 0}, {0, 0, 0}, {5, 1, 1}},
          {{0, 0, 1}, {0, 45, 0}, {1, 1, 1}}},
         true},
        {"a mirrored parent", {{{0, 0, 0}, {0, 0, 0}, {-1, 2, 1}}, {{1, 1, 1}, {20, 0, 0}, {1, 1, 1}}}, true},
    };
    engine::testkit::TestWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Null for the first level, which therefore stays a root.
        engine::Transform* parent = nullptr;
        engine::Transform* leaf = nullptr;
        for (const Level& l : c.levels) {
            auto* go = engine::GameObject::Create("Level");
            leaf = go->transform();
            if (parent) leaf->SetParent(parent, false);
            // Set after parenting, so that these values count relative to the new parent and
            // replace whatever parenting left in them.
            leaf->localPosition = l.position;
            leaf->localRotation = Quaternion::Euler(l.euler);
            leaf->localScale = l.scale;
            parent = leaf;
        }
        const engine::AffineMap m = engine::LocalToWorld(*leaf);
        // The zero point tests the origin alone and the three unit points one axis each; the last
        // two mix all axes, with negative values among them.
        for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1},
                          Vector3{0.5f, -0.25f, 2}, Vector3{-3, 4, -1}})
            ExpectNear(m.Point(p), leaf->TransformPoint(p), "a point");
        ExpectNear(m.origin, leaf->position(), "the origin");
        // The largest cosine between two of the leaf's axes.
        auto cosine = [](Vector3 a, Vector3 b) {
            // Dividing by the lengths takes the stretch out and leaves the angle alone. An axis
            // scaled to zero would divide by zero, so no row may have one.
            return std::fabs(Vector3::Dot(a, b)) / (a.magnitude() * b.magnitude());
        };
        const float across = std::max({cosine(m.x, m.y), cosine(m.y, m.z), cosine(m.z, m.x)});
        // A cosine of 0.05 is about 87 degrees. A row leaning less than that, yet by more than
        // 1e-4, would fail with either value of the flag, so new rows need to be clearly skewed or
        // exactly square.
        if (c.skewed)
            EXPECT_GT(across, 0.05f) << "the leaf's axes should lean";
        else
            EXPECT_NEAR(across, 0, 1e-4f) << "the leaf's axes should stay square";
    }
}

}  // namespace

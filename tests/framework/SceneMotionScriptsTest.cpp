/*
 * Steps a small test world frame by frame and checks where four scripts leave transforms, line
 * points and wire rings. A test builds its objects, sets the script's fields where needed, and
 * reads results after stepping, because the scripts work in frames. The line and wire tests also
 * move or destroy referenced objects between steps. Each test has its own world, so no scene
 * passes from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "framework/scripts/AnimateArrow.h"
#include "framework/scripts/LerpTest.h"
#include "framework/scripts/LineByTwoPoints.h"
#include "framework/scripts/Wire.h"

using engine::GameObject;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what = "") {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST(AnimateArrow, SlidesToSeventeenHundredInWholeUnitsAndStartsAgain) {
    engine::testkit::TestWorld world;
    auto* arrow = GameObject::Create("Arrow");
    arrow->transform()->SetPosition({0, 3, 0});
    arrow->AddComponent<framework::AnimateArrow>();
    world.Step();
    // Lies below the arrow's start at x = 0, so the first frame is not taken for a wrap.
    float lastX = -1;
    bool wrapped = false;
    for (int i = 0; i < 180; ++i) {  // 3 s: the whole move once and half of the next
        world.Step(1.f / 60.f);
        Vector3 p = arrow->transform()->position();
        ASSERT_EQ(p.x, std::round(p.x)) << "snapped to whole units";
        ASSERT_LE(p.x, 1700);
        ASSERT_EQ(p.y, 3);
        if (p.x < lastX) wrapped = true;
        lastX = p.x;
    }
    EXPECT_TRUE(wrapped) << "the move starts again from the beginning";
    // One move takes 2 s, so 3 s is one and a half moves and 1700 / 2 = 850. The arrow covers
    // about 14 units a frame, so a margin of 20 allows for one frame of offset.
    EXPECT_NEAR(lastX, 850, 20) << "half way through the second move";
}

TEST(AnimateArrow, MovesAtConstantSpeed) {
    engine::testkit::TestWorld world;
    auto* arrow = GameObject::Create("Arrow");
    arrow->AddComponent<framework::AnimateArrow>();
    world.Step();
    world.RunFor(0.5f);
    float quarter = arrow->transform()->position().x;
    world.RunFor(0.5f);
    float half = arrow->transform()->position().x;
    // 0.5 s is a quarter of the move, 1700 / 4 = 425. An eased curve could still pass at the half
    // but would miss here.
    EXPECT_NEAR(quarter, 425, 20);
    EXPECT_NEAR(half, 850, 20);
}

// Members are initialised in order of declaration, so world must stay first: go is created in the
// current world.
struct Lerp : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* go = GameObject::Create("Mover");
    framework::LerpTest* lerp = nullptr;
    void SetUp() override {
        go->transform()->SetPosition({1, 0, 0});
        lerp = go->AddComponent<framework::LerpTest>();
        lerp->targetPos = {5, 0, 4};
    }
};

// The cases share one run, so their times must ascend; elapsed carries over and each case steps
// only the remainder. The expected points imply a 2 s duration: at 0.5 s x is 1 + 4 * 0.25 = 2.
TEST_F(Lerp, TravelsTheLineOverItsDurationThenStays) {
    struct Case {
        float seconds;
        Vector3 expected;
    };
    lerp->move = true;
    world.Step(0.f);  // the first frame notes the start
    float elapsed = 0;
    for (const Case& c :
         {Case{0.5f, {2, 0, 1}}, Case{1.f, {3, 0, 2}}, Case{2.f, {5, 0, 4}}, Case{3.f, {5, 0, 4}}}) {
        // Sums of 0.05f drift, and the 1e-4 slack keeps a sum just short of the mark from causing
        // one more step. That step would move x by 0.1, far outside the 0.02 margin.
        while (elapsed < c.seconds - 1e-4f) {
            world.Step(0.05f);
            elapsed += 0.05f;
        }
        ExpectNear(go->transform()->position(), c.expected, 0.02f, std::to_string(c.seconds));
    }
}

TEST_F(Lerp, ALateMoveStartsPartOfTheWay) {
    world.Step(0.f);
    world.RunFor(1.f, 0.05f);
    EXPECT_EQ(go->transform()->position(), (Vector3{1, 0, 0}));
    lerp->move = true;
    // About 1.05 s have now passed since the first frame, so x is near 1 + 4 * 0.525 = 3.1.
    // Counting from the moment move was set would leave it close to 1.
    world.Step(0.05f);
    EXPECT_GT(go->transform()->position().x, 3) << "time counts from the first frame";
}

TEST_F(Lerp, ZeroDurationArrivesAtOnce) {
    lerp->timeDuration = 0;
    lerp->move = true;
    // With frames of 0 s, elapsed time and duration are both zero, and a plain division would give
    // 0 / 0, hence the NaN check.
    world.Step(0.f);
    world.Step(0.f);
    Vector3 p = go->transform()->position();
    ASSERT_FALSE(std::isnan(p.x));
    EXPECT_EQ(p, (Vector3{5, 0, 4}));
}

TEST(LineByTwoPoints, FollowsBothPointsOnlyWhileSwitchedOn) {
    engine::testkit::TestWorld world;
    auto* tip = GameObject::Create("Tip");
    auto* pivot = GameObject::Create("Pivot");
    tip->transform()->SetPosition({0, 2, 0});
    pivot->transform()->SetPosition({1, 0, 0});
    auto* go = GameObject::Create("Rope");
    auto* line = go->AddComponent<engine::LineRenderer>();
    auto* rope = go->AddComponent<framework::LineByTwoPoints>();
    rope->tipPoint = tip;
    rope->pivotPoint = pivot;
    world.Step();
    EXPECT_EQ(rope->lineRendComp.get(), line);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3{}) << "switched off: the line stays";

    rope->executeInEditMode = true;
    world.Step();
    EXPECT_EQ(line->GetPosition(0), (Vector3{0, 2, 0}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 0, 0}));
    tip->transform()->SetPosition({3, 3, 3});
    world.Step();
    EXPECT_EQ(line->GetPosition(0), (Vector3{3, 3, 3}));

    // The script's reference now points to a destroyed object, and it must keep the last value of
    // point 1 instead of reading a transform.
    engine::DestroyImmediate(pivot);
    world.Step();
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 0, 0})) << "a removed point leaves the line as it was";
    EXPECT_FALSE(world.log().Contains("Exception"));
}

// The points lie 3, 4 and 2 units from the hub along x, y and z, so a wrong length or axis shows
// up. The wire's fields are filled before the first step, when the rings are made.
struct WireRig : ::testing::Test {
    engine::testkit::TestWorld world;
    GameObject* hub = GameObject::Create("Hub");
    GameObject* wireObject = GameObject::Create("Wires");
    framework::Wire* wire = wireObject->AddComponent<framework::Wire>();
    std::vector<GameObject*> points;

    void SetUp() override {
        hub->transform()->SetPosition({0, 5, 0});
        wire->mainPoint = hub;
        wire->radius = 0.1f;
        wire->cylinderMesh = engine::Mesh::CreatePrimitive(engine::PrimitiveType::Cylinder);
        wire->lineMat = std::make_shared<engine::Material>("Standard");
        const Vector3 at[] = {{3, 5, 0}, {0, 1, 0}, {0, 5, -2}};
        for (int i = 0; i < 3; ++i) {
            points.push_back(GameObject::Create("P" + std::to_string(i)));
            points.back()->transform()->SetPosition(at[i]);
            wire->points.emplace_back(points.back());
        }
    }
};

TEST_F(WireRig, OneNamedRingPerPointUnderTheWireObject) {
    world.Step();
    ASSERT_EQ(wireObject->transform()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* ring = wireObject->transform()->GetChild(i);
        EXPECT_EQ(ring->gameObject()->name, "Connecting ring #" + std::to_string(i));
        ASSERT_EQ(ring->childCount(), 1);
        auto* cylinder = ring->GetChild(0);
        EXPECT_EQ(cylinder->localPosition, (Vector3{0, 1, 0}));
        EXPECT_EQ(cylinder->localScale, (Vector3{0.1f, 1, 0.1f}));
        EXPECT_EQ(cylinder->gameObject()->GetComponent<engine::MeshFilter>()->sharedMesh, wire->cylinderMesh);
        EXPECT_EQ(cylinder->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
                  wire->lineMat);
    }
}

TEST_F(WireRig, EachRingStandsOnItsPointAndPointsAtTheHub) {
    world.Step();
    world.Step();
    const float distances[] = {3, 4, 2};
    for (int i = 0; i < 3; ++i) {
        auto* ring = wireObject->transform()->GetChild(i);
        Vector3 from = points[i]->transform()->position();
        ExpectNear(ring->position(), from, 1e-4f, ring->gameObject()->name);
        // The ring's y scale is twice the distance, 6 for the first point, while x stays 1 so that
        // length does not change thickness.
        EXPECT_NEAR(ring->localScale.y, 2 * distances[i], 1e-4f);
        EXPECT_EQ(ring->localScale.x, 1);
        // The cylinder's long axis (the ring's up) runs from the point towards the hub.
        ExpectNear(ring->up(), (hub->transform()->position() - from).normalized(), 1e-3f,
                   ring->gameObject()->name);
    }
    hub->transform()->SetPosition({0, 5, 4});
    world.Step();
    EXPECT_NEAR(wireObject->transform()->GetChild(2)->localScale.y, 12, 1e-4f) << "follows a moving hub";
}

TEST_F(WireRig, PointsAddedLaterOrRemovedAreSkipped) {
    world.Step();
    // There are now four entries for three rings, and the first entry refers to a destroyed
    // object. The others must still be served: the second point is 4 from the hub, hence 8.
    wire->points.emplace_back(GameObject::Create("Late"));
    engine::DestroyImmediate(points[0]);
    world.Step();
    EXPECT_EQ(wireObject->transform()->childCount(), 3) << "only the rings made at the start";
    EXPECT_NEAR(wireObject->transform()->GetChild(1)->localScale.y, 8, 1e-4f);
    EXPECT_FALSE(world.log().Contains("Exception"));
}

}  // namespace

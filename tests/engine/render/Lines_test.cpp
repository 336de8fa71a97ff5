/*
 * Checks how line and trail renderers store points and where those points lie in the world. Lines
 * are filled by slot or as a whole list and read back directly; a trail gathers its own points as
 * the test moves its object and steps the world.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::LineRenderer;
using engine::Vector3;

TEST(Lines, PositionsBySlotAndCount) {
    engine::testkit::TestWorld world;
    auto* line = GameObject::Create("Ray")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positionCount(), 0);
    line->set_positionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));

    line->set_positionCount(3);
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3})) << "growing keeps the points";
    EXPECT_EQ(line->GetPosition(2), (Vector3{0, 0, 0}));
    line->set_positionCount(1);
    EXPECT_EQ(line->positionCount(), 1);

    // Replacing the whole list also sets the count, here from 1 to 4.
    line->SetPositions({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}});
    EXPECT_EQ(line->positionCount(), 4);
    EXPECT_EQ(line->GetPositions()[3], (Vector3{0, 3, 0}));
}

TEST(Lines, OutOfRangeSlotIsAnErrorThatChangesNothing) {
    engine::testkit::TestWorld world;
    auto* line = GameObject::Create("Ray")->AddComponent<LineRenderer>();
    line->set_positionCount(2);
    line->SetPosition(1, {5, 5, 5});
    // With two slots, 2 is the first index past the end. The log is cleared in each round so that
    // the message found must come from this index.
    for (int index : {2, -1, 100}) {
        SCOPED_TRACE(index);
        world.log().Clear();
        line->SetPosition(index, {9, 9, 9});
        EXPECT_TRUE(world.log().Contains("out of bounds"));
        EXPECT_EQ(line->GetPosition(index), (Vector3{0, 0, 0}));
    }
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{5, 5, 5}));
    line->set_positionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(Lines, LocalSpacePointsMoveWithTheObject) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Laser");
    go->transform()->SetPosition({10, 0, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 0, 5}});
    EXPECT_EQ(line->GetWorldPosition(1), (Vector3{0, 0, 5})) << "world space by default";
    EXPECT_EQ(line->bounds().max(), (Vector3{0, 0, 5}));
    // The stored points stay the same but are now read relative to the object: (0, 0, 5) with the
    // object at x = 10 gives (10, 0, 5).
    line->useWorldSpace = false;
    EXPECT_EQ(line->GetWorldPosition(1), (Vector3{10, 0, 5}));
    EXPECT_EQ(line->bounds().min(), (Vector3{10, 0, 0}));
}

TEST(Lines, TrailRecordsTheWayAndForgetsOldPoints) {
    engine::testkit::TestWorld world;
    auto* go = GameObject::Create("Meteoroid");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // Half a second of movement at 0.1 per step covers 2.9. With points at least 0.5 apart that
    // makes about six, and the limit of 7 leaves room for one more.
    for (int i = 0; i < 30; ++i) {
        go->transform()->SetPosition({static_cast<float>(i) * 0.1f, 0, 0});
        world.Step(1.f / 60.f);
    }
    EXPECT_GT(trail->positionCount(), 0);
    EXPECT_LE(trail->positionCount(), 7) << "points closer than 0.5 are not added";
    EXPECT_LT(trail->GetPosition(0).x, 2.9f);

    world.RunFor(1);  // standing still: only the point where it stands stays within `time`
    EXPECT_LE(trail->positionCount(), 1);
    trail->Clear();
    trail->emitting = false;
    // A move this long would leave a point if the trail were still recording.
    go->transform()->SetPosition({5, 0, 0});
    world.RunFor(0.2f);
    EXPECT_EQ(trail->positionCount(), 0);
}

// The kit's pose recorder on a small set-up: an arm with a hand and a hidden cover.
#include "experiments/kit/common/PoseRecorder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace {

const char* kSetUp = R"({"objects": [
  {"name": "Arm", "transform": {"position": [1, 0, 0]}, "components": [{"type": "kit.PoseRecorder"}],
   "children": [{"name": "Hand", "transform": {"position": [0, 1, 0], "rotation": [0, 30, 0]}},
                {"name": "Cover", "active": false, "transform": {"position": [0, 2, 0]}}]}
]})";

struct PoseRecorderTest : ::testing::Test {
    engine::testkit::TestWorld world;
    kit::PoseRecorder* recorder = nullptr;
    engine::Transform *arm = nullptr, *hand = nullptr, *cover = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneText(kSetUp);
        ASSERT_TRUE(r.ok) << r.error;
        arm = engine::GameObject::Find("Arm")->transform();
        hand = arm->Find("Hand");
        cover = arm->Find("Cover");
        recorder = arm->gameObject()->GetComponent<kit::PoseRecorder>();
        ASSERT_TRUE(recorder && hand && cover);
    }
};

TEST_F(PoseRecorderTest, PutsTheRecordedWorldPosesBackAndLeavesHiddenPartsAlone) {
    recorder->ResetAnimation();  // before its first frame: nothing recorded, nothing moves
    world.Step();
    ASSERT_EQ(recorder->defPos.size(), 2u) << "the object and its active child";
    arm->SetPosition({5, 5, 5});
    hand->SetEulerAngles({0, 90, 0});
    cover->SetPosition({9, 9, 9});
    recorder->ResetAnimation();
    EXPECT_NEAR(arm->position().x, 1, 1e-4);
    EXPECT_NEAR(hand->position().x, 1, 1e-4);
    EXPECT_NEAR(hand->position().y, 1, 1e-4);
    EXPECT_NEAR(hand->eulerAngles().y, 30, 1e-3);
    // Hidden on the first frame: not recorded, so it keeps its place on the arm.
    EXPECT_NEAR((cover->position() - arm->position()).x, 4, 1e-4);
}

// A recorder that keeps the last part where the animation left it: the hand (last in the list)
// stays, the arm goes back; a reset before the first frame says it has nothing to put back.
TEST_F(PoseRecorderTest, KeepingTheLastLeavesTheLastRecordedPartWhereTheAnimationPutIt) {
    recorder->keepsLast = true;
    recorder->logsCalls = true;
    recorder->ResetAnimation();
    EXPECT_TRUE(world.log().Contains("no poses recorded"));
    world.Step();
    EXPECT_TRUE(world.log().Contains("recorded the poses of 2 transforms"));
    arm->SetPosition({5, 5, 5});
    hand->SetPosition({7, 7, 7});
    recorder->ResetAnimation();
    EXPECT_NEAR(arm->position().x, 1, 1e-4);
    // Not put back, the hand keeps its place on the arm where the animation left it.
    EXPECT_NEAR((hand->position() - arm->position()).x, 2, 1e-4);
    EXPECT_NEAR((hand->position() - arm->position()).y, 2, 1e-4);
}

}  // namespace

#include "engine/anim/HumanoidIK.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

using engine::AvatarIKGoal;
using engine::AvatarIKHint;
using engine::GameObject;
using engine::Vector3;

namespace {

// Asks, each pass, for the right hand at `hand` (bending the elbow towards `elbow`) and the head
// towards `look`, each only while its weight is above 0.
class ReachForIt : public engine::Behaviour, public engine::IAnimatorIK {
  public:
    Vector3 hand, elbow, look;
    float handWeight = 1, lookWeight = 0;
    bool leftFoot = false;  // a goal for a limb the figure has no bones for
    int passes = 0;
    void OnAnimatorIK(int) override {
        ++passes;
        auto* avatar = gameObject()->GetComponent<engine::HumanoidAvatar>();
        if (leftFoot) {
            avatar->SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
            avatar->SetIKPosition(AvatarIKGoal::LeftFoot, {0, 0, -1});
        }
        if (handWeight > 0) {
            avatar->SetIKPositionWeight(AvatarIKGoal::RightHand, handWeight);
            avatar->SetIKPosition(AvatarIKGoal::RightHand, hand);
            avatar->SetIKHintPositionWeight(AvatarIKHint::RightElbow, 1);
            avatar->SetIKHintPosition(AvatarIKHint::RightElbow, elbow);
        }
        if (lookWeight > 0) {
            avatar->SetLookAtWeight(lookWeight);
            avatar->SetLookAtPosition(look);
        }
    }
};

QUILLET_REGISTER(HumanoidIKTest) { engine::Class<ReachForIt, engine::Behaviour>("ReachForIt"); }

// A figure whose right arm hangs from the shoulder at (0.2, 1.4, 0): upper arm and forearm 0.3 long
// each, straight down; the head at (0, 1.6, 0) looks along +z. `avatarExtra` adds avatar fields,
// `animator` the animator's own.
std::string Figure(const std::string& avatarExtra = "", const std::string& animator = "") {
    return R"({'objects': [{'id': 1, 'name': 'Figure', 'components': [
        {'type': 'Animator', 'controller': {'name': 'Figure', 'layers': [{'name': 'Base', 'states': [{'name': 'Idle'}]}]})" +
           animator + R"(},
        {'type': 'HumanoidAvatar', 'rightUpperArm': {'ref': 2}, 'rightLowerArm': {'ref': 3},
         'rightHand': {'ref': 4}, 'head': {'ref': 5})" +
           avatarExtra + R"(},
        {'type': 'ReachForIt'}],
      'children': [
        {'id': 2, 'name': 'UpperArm', 'transform': {'position': [0.2, 1.4, 0]}, 'children': [
          {'id': 3, 'name': 'Forearm', 'transform': {'position': [0, -0.3, 0]}, 'children': [
            {'id': 4, 'name': 'Hand', 'transform': {'position': [0, -0.3, 0]}}]}]},
        {'id': 5, 'name': 'Head', 'transform': {'position': [0, 1.6, 0]}}]}]})";
}

struct HumanoidIKTest : ::testing::Test {
    void Load(const std::string& json) {
        auto r = world.LoadSceneText(json);
        ASSERT_TRUE(r.ok) << r.error;
        reach = GameObject::Find("Figure")->GetComponent<ReachForIt>();
    }
    Vector3 At(const char* path) { return GameObject::Find(path)->transform()->position(); }
    engine::testkit::TestWorld world;
    ReachForIt* reach = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 2e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(HumanoidIKTest, TheHandReachesItsGoalAndTheElbowBendsTowardsItsHint) {
    Load(Figure());
    // A goal within reach, forward and up; the elbow pointed down and out.
    reach->hand = {0.2f, 1.5f, -0.35f};
    reach->elbow = {0.5f, 1.0f, 0};
    world.Step();
    ExpectNear(At("Figure/UpperArm/Forearm/Hand"), reach->hand);
    Vector3 shoulder = At("Figure/UpperArm"), elbow = At("Figure/UpperArm/Forearm");
    // The bones keep their lengths, and the elbow lies on the hint's side.
    EXPECT_NEAR((elbow - shoulder).magnitude(), 0.3f, 1e-3f);
    EXPECT_NEAR((reach->hand - elbow).magnitude(), 0.3f, 1e-3f);
    EXPECT_GT(elbow.x, 0.2f);
    // Out of reach: the arm points straight at the goal, fully stretched.
    reach->hand = {0.2f, 1.4f, -2.0f};
    world.Step();
    ExpectNear(At("Figure/UpperArm/Forearm/Hand"), {0.2f, 1.4f, -0.6f});
}

TEST_F(HumanoidIKTest, WithoutGoalsTheArmKeepsItsPoseAndNeverDrifts) {
    Load(Figure());
    reach->hand = {0.5f, 1.3f, -0.1f};
    reach->elbow = {0.4f, 1.0f, 0.2f};
    world.Step();
    Vector3 reached = At("Figure/UpperArm/Forearm/Hand");
    // The same goal frame after frame: the same pose, not a little further each pass.
    for (int i = 0; i < 30; ++i) world.Step();
    ExpectNear(At("Figure/UpperArm/Forearm/Hand"), reached);
    // The goal given up: the arm hangs as the animation left it.
    reach->handWeight = 0;
    world.Step();
    ExpectNear(At("Figure/UpperArm/Forearm/Hand"), {0.2f, 0.8f, 0});
}

TEST_F(HumanoidIKTest, TheHeadTurnsToTheLookTargetWithinItsLimit) {
    Load(Figure());
    reach->handWeight = 0;
    reach->lookWeight = 1;
    reach->look = {1, 1.6f, 1};  // 45 degrees to the side
    world.Step();
    Vector3 f = GameObject::Find("Figure/Head")->transform()->forward();
    ExpectNear(f, Vector3{1, 0, 1}.normalized());
    // Straight behind: no further than 70 degrees.
    reach->look = {0, 1.6f, -3};
    world.Step();
    f = GameObject::Find("Figure/Head")->transform()->forward();
    EXPECT_NEAR(Vector3::Dot(f, {0, 0, 1}), std::cos(70 * engine::Mathf::Deg2Rad), 2e-3f);
}

TEST_F(HumanoidIKTest, NoPassWithoutAnActiveAnimatorOrWithThePassOff) {
    struct Case {
        const char* what;
        std::string avatar, animator;
    };
    for (const Case& c : {Case{"the pass off", ", 'iKPass': false", ""},
                          Case{"the animator disabled", "", ", 'enabled': false"}}) {
        SCOPED_TRACE(c.what);
        Load(Figure(c.avatar, c.animator));
        reach->hand = {0.2f, 1.5f, -0.35f};
        world.Step();
        EXPECT_EQ(reach->passes, 0);
        ExpectNear(At("Figure/UpperArm/Forearm/Hand"), {0.2f, 0.8f, 0});
    }
}

TEST_F(HumanoidIKTest, ALimbWithoutItsBonesIsLeftAloneWithOneWarning) {
    Load(Figure());
    reach->leftFoot = true;
    reach->hand = {0.2f, 1.5f, -0.35f};
    reach->elbow = {0.5f, 1.0f, 0};
    world.log().Clear();
    for (int i = 0; i < 3; ++i) world.Step();
    int warnings = 0;
    for (const auto& line : world.log().Lines()) warnings += line.find("left foot") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // The limbs that have their bones still follow.
    ExpectNear(At("Figure/UpperArm/Forearm/Hand"), reach->hand);
}

}  // namespace

// The kit's magnet pair forces: the pole law as numbers, then poles in a small scene pushed by the
// world's physics step.
#include "experiments/kit/magnets/MagnetForces.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"

namespace {

using kit::MagnetPoleKind;
using kit::PoleAt;
constexpr MagnetPoleKind N = MagnetPoleKind::North, S = MagnetPoleKind::South;

TEST(MagnetPairForces, TheLawByStrengthDistancePolesParentsAndTheCap) {
    int p1 = 0, p2 = 0;
    // Pair force 0.05 * 10 * 10 / 4 pi ~ 0.398, weighted again by 10 * 10: ~39.8 on each pole.
    struct Case {
        const char* what;
        float s1, s2, d;
        MagnetPoleKind pole1, pole2;
        const void *parent1, *parent2;
        float onFirst, onSecond;  // along the line from the first pole to the second, and back
    } cases[] = {
        {"unlike poles pull", 10, 10, 1, N, S, &p1, &p2, 39.79f, 39.79f},
        {"like poles push", 10, 10, 1, S, S, &p1, &p2, -39.79f, -39.79f},
        {"twice as far, half the force", 10, 10, 2, N, S, &p1, &p2, 19.89f, 19.89f},
        {"a weak pole is moved but moves nothing", 10, 4.99f, 1, N, S, &p1, &p2, 0,
         0.05f * 10 * 4.99f / kit::kFourPi * 49.9f},
        {"strength 5 acts", 10, 5, 1, N, S, &p1, &p2, 0.05f * 50 / kit::kFourPi * 50, 0.05f * 50 / kit::kFourPi * 50},
        {"the sum is capped", 100, 100, 0.1f, N, S, &p1, &p2, 10000, 10000},
        {"one bar's two ends", 10, 10, 1, N, S, &p1, &p1, 0, 0},
        {"two at the root", 10, 10, 1, N, S, nullptr, nullptr, 0, 0},
        {"at one point", 10, 10, 0, N, S, &p1, &p2, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<PoleAt> m{{{0, 0, 0}, c.s1, c.pole1, c.parent1}, {{c.d, 0, 0}, c.s2, c.pole2, c.parent2}};
        EXPECT_NEAR(kit::TotalForceOn(m, 0, 0.05f, 10000).x, c.onFirst, 0.01f) << c.what;
        EXPECT_NEAR(-kit::TotalForceOn(m, 1, 0.05f, 10000).x, c.onSecond, 0.01f) << c.what;
    }
    // The cap keeps the direction.
    std::vector<PoleAt> m{{{0, 0, 0}, 100, N, &p1}, {{0.06f, 0.08f, 0}, 100, S, &p2}};
    const engine::Vector3 f = kit::TotalForceOn(m, 0, 0.05f, 10000);
    EXPECT_NEAR(f.x, 6000, 1);
    EXPECT_NEAR(f.y, 8000, 1);
}

// Two bars side by side: the left bar's south end faces the right bar's north end.
std::string Bench(float rightNorthStrength, bool rightActive) {
    return R"({"objects": [
 {"name": "World", "components": [{"type": "kit.MagnetWorld"}]},
 {"id": 1, "name": "LeftBar", "transform": {"position": [-1, 0, 0]},
  "components": [{"type": "Rigidbody", "useGravity": false}],
  "children": [
   {"name": "LeftN", "transform": {"position": [-0.5, 0, 0]},
    "components": [{"type": "kit.MagnetPole", "MagnetForce": 10, "MagneticPole": "North",
                    "RigidBody": {"ref": 1, "component": "Rigidbody"}}]},
   {"name": "LeftS", "transform": {"position": [0.5, 0, 0]},
    "components": [{"type": "kit.MagnetPole", "MagnetForce": 10, "MagneticPole": "South",
                    "RigidBody": {"ref": 1, "component": "Rigidbody"}}]}]},
 {"id": 2, "name": "RightBar", "active": )" +
           std::string(rightActive ? "true" : "false") + R"(, "transform": {"position": [1, 0, 0]},
  "components": [{"type": "Rigidbody", "useGravity": false}, {"type": "kit.MagnetForceSetter", "MagnetForce": )" +
           std::to_string(rightNorthStrength) + R"(}],
  "children": [
   {"name": "RightN", "transform": {"position": [-0.5, 0, 0]},
    "components": [{"type": "kit.MagnetPole", "MagnetForce": 1, "MagneticPole": "North",
                    "RigidBody": {"ref": 2, "component": "Rigidbody"}}]}]},
 {"name": "Loose", "transform": {"position": [0, 3, 0]},
  "components": [{"type": "kit.MagnetPole", "MagnetForce": 10, "MagneticPole": "North"}]}
]})";
}

engine::Rigidbody* Body(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<engine::Rigidbody>() : nullptr;
}

TEST(MagnetPairForces, UnlikeEndsFacingPullTheBarsTogetherAndASetterHoldsItsStrength) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(Bench(10, true));
    ASSERT_TRUE(r.ok) << r.error;
    engine::GameObject::Find("Loose")->SetActive(false);
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    engine::Rigidbody *left = Body("LeftBar"), *right = Body("RightBar");
    ASSERT_TRUE(left && right);
    EXPECT_GT(left->velocity().x, 0) << "pulled right, towards the other bar";
    EXPECT_LT(right->velocity().x, 0) << "pulled left";
    // The setter gave the right pole its strength (10, not the scene's 1).
    auto* pole = engine::GameObject::Find("RightN")->GetComponent<kit::MagnetPole>();
    EXPECT_FLOAT_EQ(pole->MagnetForce, 10);
}

TEST(MagnetPairForces, AnInactiveBarNeitherPullsNorIsPulled) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(Bench(10, false));
    ASSERT_TRUE(r.ok) << r.error;
    engine::GameObject* loose = engine::GameObject::Find("Loose");
    ASSERT_TRUE(loose);
    loose->SetActive(false);
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    engine::Rigidbody* left = Body("LeftBar");
    ASSERT_TRUE(left);
    EXPECT_NEAR(left->velocity().magnitude(), 0, 1e-6f) << "its own two ends ignore each other";
    // A pole with no body of its own still acts: the loose north pole above lifts the bar's south end.
    loose->SetActive(true);
    for (int i = 0; i < 10; ++i) world.Step(0.02f);
    EXPECT_GT(left->velocity().y, 0);
    EXPECT_NE(left->angularVelocity().magnitude(), 0) << "pushed at its ends, not its middle: it turns";
}

}  // namespace

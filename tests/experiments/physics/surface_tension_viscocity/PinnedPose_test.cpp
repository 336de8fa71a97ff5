// A part pinned to its local pose under a moving rig.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/surface_tension_viscocity/Airplane.h"

using engine::GameObject;

namespace {

TEST(PinnedPose, AnObjectUnderAMovingRigKeepsItsLocalPose) {
    engine::testkit::TestWorld world;
    auto* rig = GameObject::Create("Rig");
    auto* pinned = GameObject::Create("Pinned");
    pinned->transform()->SetParent(rig->transform());
    auto* pin = pinned->AddComponent<Surface_Tension_Viscocity::cameranomove>();
    pin->campos = {0, 1.5f, -2};
    pin->comres = {20, 0, 0};
    // The local position is knocked off the pin on purpose and the rig moved away, so only the
    // pin's own work during the step can bring the pose back.
    pinned->transform()->localPosition = {5, 5, 5};
    rig->transform()->SetPosition({3, 0, 0});
    world.Step();
    EXPECT_NEAR((pinned->transform()->localPosition - pin->campos).magnitude(), 0, 1e-5f);
    EXPECT_NEAR(pinned->transform()->localEulerAngles().x, 20, 1e-3f);
    // The pin holds the pose relative to the rig, not to the world: the rig's x of 3 plus the
    // local 0 gives 3.
    EXPECT_NEAR(pinned->transform()->position().x, 3, 1e-4f);
}

}  // namespace

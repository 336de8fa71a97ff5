// The motor bench's second set: the object turns only with the motor assembled and one magnet in
// each pole zone, the zones' counts stay within what can stand in them, and the collision setting
// the zones change is put back when they go.
#include "experiments/kit/motor/MotorSecondSet.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::GameObject;

engine::Collider* Magnet(const char* name, int layer) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    return go->AddComponent<engine::BoxCollider>();
}

TEST(MotorSecondSet, TurnsOnlyAssembledWithOneMagnetInEachZone) {
    engine::testkit::TestWorld world;
    auto* north = GameObject::Create("NorthZone")->AddComponent<kit::NorthZone>();
    auto* south = GameObject::Create("SouthZone")->AddComponent<kit::SouthZone>();
    auto* turner = GameObject::Create("Coil")->AddComponent<kit::TurnWhileAssembled>();
    world.Step();
    engine::Collider* n = Magnet("N", 8);
    engine::Collider* s = Magnet("S", 8);
    engine::Collider* other = Magnet("Battery", 0);

    const float start = turner->transform()->localEulerAngles().z;
    north->OnTriggerEnter(n);
    south->OnTriggerEnter(s);
    south->OnTriggerEnter(other);
    EXPECT_EQ(kit::SouthZone::magnetsInSouth, 1) << "only the magnets' layer counts";
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(turner->transform()->localEulerAngles().z, start) << "the motor is not assembled";

    kit::AssembledMotor::motorIsFixed = true;
    world.RunFor(0.5f);
    EXPECT_NE(turner->transform()->localEulerAngles().z, start);

    // Counts stay within 0..2, so exits without entries cannot leave a zone below empty.
    for (int i = 0; i < 3; ++i) north->OnTriggerEnter(n);
    EXPECT_EQ(kit::NorthZone::magnetsInNorth, 2);
    for (int i = 0; i < 5; ++i) north->OnTriggerExit(n);
    EXPECT_EQ(kit::NorthZone::magnetsInNorth, 0);
    north->OnTriggerEnter(n);
    EXPECT_TRUE(kit::TurnWhileAssembled::Turns());
    kit::AssembledMotor::motorIsFixed = false;
}

TEST(MotorSecondSet, TheZonesPutTheCollisionSettingBack) {
    engine::Physics::IgnoreLayerCollision(0, 7, false);
    {
        engine::testkit::TestWorld world;
        GameObject::Create("NorthZone")->AddComponent<kit::NorthZone>();
        world.Step();
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 7));
    }
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(0, 7)) << "the next scene collides as before";
    EXPECT_EQ(kit::NorthZone::magnetsInNorth, 0);
}

}  // namespace

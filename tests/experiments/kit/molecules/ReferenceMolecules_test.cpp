// The molecules' movers as a module binds them, on the kit's reference scene "KitReferenceMolecules":
// the gas pushed about inside its tank, the nozzle's gas drifting into the zone that takes it
// away (its follower with it), and the solid's molecules trembling where they stand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/molecules/MolecularMotion.h"

namespace {

using engine::GameObject;

TEST(ReferenceMolecules, TheMoversRunAsTheReferenceModuleBindsThem) {
    engine::Time::timeScale = 1;
    kit::SeedMoleculeRandom(11);
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                 "/experiments/kit/reference/scenes/KitReferenceMolecules.json");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    world.RunFor(1.f);
    for (int i = 0; i < 3; ++i) {
        auto* m = GameObject::Find("Gas/GasMolecule" + std::to_string(i));
        ASSERT_NE(m, nullptr);
        EXPECT_GT(m->GetComponent<engine::Rigidbody>()->speed(), 0.01f) << i;
        const engine::Vector3 p = m->transform()->position();
        EXPECT_LT(std::abs(p.x), 0.25f) << "the tank's walls hold it";
        EXPECT_LT(std::abs(p.z), 0.25f);
    }
    EXPECT_TRUE(world.RunUntil([] { return !GameObject::Find("Nozzle/Drifting") && !GameObject::Find("Nozzle/Follower"); },
                               10.f))
        << "the drift carries the nozzle's gas into the zone";
    const std::pair<const char*, engine::Vector3> solids[] = {{"Solid/Shaking", {0.1f, 0.05f, 0.1f}},
                                                              {"Solid/ShakingEvery", {0.14f, 0.05f, 0.1f}}};
    for (const auto& [name, stood] : solids) {
        auto* m = GameObject::Find(name);
        const engine::Vector3 home = m->GetComponent<kit::ObjectShake>()->originalPos;
        EXPECT_EQ(home, stood) << name << " keeps where it stood as its home";
        EXPECT_LE((m->transform()->localPosition - home).magnitude(), 0.01f + 1e-5f) << name;
    }
    EXPECT_FALSE(world.log().Contains("GasMolecularMovement on the parent"));
}

}  // namespace

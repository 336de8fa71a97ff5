// The bench's particle switch (kit/bench/BenchParts.h): an object's particle system played and
// stopped; an object without one, and none at all, left as they are.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/bench/BenchParts.h"

namespace {

constexpr char kScene[] = R"({"objects": [
  {"id": 1, "name": "Sparks", "components": [{"type": "ParticleSystem", "main": {"playOnAwake": false}}]},
  {"id": 2, "name": "Plain"}]})";

TEST(PlayParticles, PlaysAndStopsTheObjectsParticlesAndLeavesOthersAlone) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    engine::GameObject* sparks = engine::GameObject::Find("Sparks");
    auto* p = sparks->GetComponent<engine::ParticleSystem>();
    ASSERT_FALSE(p->isPlaying());
    kit::PlayParticles(sparks, true);
    EXPECT_TRUE(p->isPlaying());
    kit::PlayParticles(sparks, false);
    EXPECT_FALSE(p->isPlaying());
    kit::PlayParticles(engine::GameObject::Find("Plain"), true);
    kit::PlayParticles(nullptr, true);
}

}  // namespace

#pragma once
// A cloth built in code as a scene would place it: its mesh holder, renderer and mesh collider,
// the component with the module's compute program, in a headless world stepped on virtual time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/compute/ComputeShader.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/forces/GPUClothSimulator.h"

namespace cloth_test {

struct ClothWorld : ::testing::Test {
    engine::testkit::TestWorld world{0.02f};
    void SetUp() override { engine::Time::timeScale = 1; }

    // Before its first frame: `settings` fills in the component's fields and the object's pose.
    forces::GPUClothSimulator* MakeCloth(const std::function<void(forces::GPUClothSimulator&)>& settings = {},
                                         const std::string& name = "Cloth") {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>();
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto wool = std::make_shared<engine::Material>();
        wool->name = "Wool";
        renderer->set_sharedMaterial(wool);
        go->AddComponent<engine::MeshCollider>();
        auto* c = go->AddComponent<forces::GPUClothSimulator>();
        c->PBDClothSolver = engine::Assets::Load<engine::ComputeShader>("compute/PBDClothSolver.compute");
        if (settings) settings(*c);
        return c;
    }
    // One frame of `dt` seconds of virtual time.
    void Frame(float dt = 0.02f) { world.Step(dt); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Where a particle is in the world.
    static engine::Vector3 World(const forces::GPUClothSimulator& c, int i) {
        return c.transform()->TransformPoint(c.positions[i]);
    }
};

}  // namespace cloth_test

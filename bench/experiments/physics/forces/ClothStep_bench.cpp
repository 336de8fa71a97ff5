// Cost of the woollen cloth's work in a frame: one solver step of a 32 x 32 cloth (1,089 particles,
// 3,136 distance and 3,008 bending constraints, five projection passes) hung by its top row and
// falling onto a box, with its upload, read-back and mesh update.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/compute/ComputeShader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"
#include "experiments/physics/forces/GPUClothSimulator.h"

namespace {

void BM_ClothStep32x32(benchmark::State& state) {
    engine::testkit::TestWorld world(0.02f);
    auto* box = engine::GameObject::Create("Box");
    box->transform()->SetPosition({0, 0.4f, 0.2f});
    box->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    auto* go = engine::GameObject::Create("Cloth");
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<engine::MeshCollider>();
    go->transform()->SetPosition({0, 1, 0});
    go->transform()->localScale = {0.05f, 0.05f, 0.05f};
    auto* c = go->AddComponent<forces::GPUClothSimulator>();
    c->rows = c->columns = 32;
    c->gravity = {0, -9.81f, 0};
    c->pointConstraintType = forces::PointConstraintType::topRow;
    c->dampingMethod = forces::DampingMethod::simpleDamping;
    c->collidableObjects = {box};
    c->PBDClothSolver = engine::Assets::Load<engine::ComputeShader>("compute/PBDClothSolver.compute");
    world.Step(0.02f);
    if (c->numParticles != 33 * 33 || c->stepsRun != 1) {
        state.SkipWithError("the cloth did not start");
        return;
    }
    for (auto _ : state) world.Step(0.02f);  // one solver step a frame
    state.counters["particles"] = c->numParticles;
    state.counters["constraints"] = c->numDistanceConstraints + c->numBendingConstraints;
}
BENCHMARK(BM_ClothStep32x32)->Unit(benchmark::kMicrosecond);

}  // namespace

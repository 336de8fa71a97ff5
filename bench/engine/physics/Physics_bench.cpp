/*
 * Times one 0.02 s world step over two scenes built from engine objects: balls that keep bouncing
 * and crates left to come to rest. Wall makes the fixed boxes for both. Each benchmark resets the
 * physics settings, which are shared by the whole process, before it makes its TestWorld, and
 * steps that world before the timed loop so that first-step work stays out of the figure.
 */
#include <algorithm>
// Cost of one fixed physics step with 1,000 rigid bodies: all moving and colliding, and all at rest.
#include <benchmark/benchmark.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::Vector3;

// No Rigidbody is added, so the box is a collider and nothing more. `at` is its centre, and `m`
// may be null, as it is for the crates' floor.
void Wall(Vector3 at, Vector3 size, const std::shared_ptr<engine::PhysicMaterial>& m) {
    auto* go = engine::GameObject::Create("Wall");
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->material = m;
}

// 1,000 balls bouncing without loss in a closed box: every body stays awake and keeps colliding.
void BM_FixedStep1000MovingBodies(benchmark::State& state) {
    engine::Physics::ResetSettings();
    engine::testkit::TestWorld world(0.02f);
    engine::Physics::gravity = {};
    auto elastic = std::make_shared<engine::PhysicMaterial>();
    elastic->bounciness = 1;
    elastic->dynamicFriction = elastic->staticFriction = 0;
    elastic->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    elastic->frictionCombine = engine::PhysicMaterialCombine::Minimum;
    const float half = 8;
    // The inner faces lie at exactly 8: a centre at -8.5 with thickness 1 spans -9 to -8. The
    // other two sides are 18 long, so neighbouring walls overlap at the edges and leave no gap.
    Wall({0, -half - 0.5f, 0}, {2 * half + 2, 1, 2 * half + 2}, elastic);
    Wall({0, half + 0.5f, 0}, {2 * half + 2, 1, 2 * half + 2}, elastic);
    Wall({-half - 0.5f, 0, 0}, {1, 2 * half + 2, 2 * half + 2}, elastic);
    Wall({half + 0.5f, 0, 0}, {1, 2 * half + 2, 2 * half + 2}, elastic);
    Wall({0, 0, -half - 0.5f}, {2 * half + 2, 2 * half + 2, 1}, elastic);
    Wall({0, 0, half + 0.5f}, {2 * half + 2, 2 * half + 2, 1}, elastic);
    // A fixed seed gives the same number sequence in every run. The top 24 bits fit a float
    // exactly, and dividing by 2^24 gives 0 up to but not including 1, so the result lies in [-1,
    // 1).
    unsigned seed = 12345;
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("Ball");
        // A 10 x 10 x 10 grid, 1.6 apart, from -7.2 to 7.2. Ball 357 has digits 7, 5, 3 and starts
        // at (4.0, 0.8, -2.4). With radius 0.3, no ball starts touching another or a wall.
        go->transform()->SetPosition(
            {-7.2f + 1.6f * (i % 10), -7.2f + 1.6f * (i / 10 % 10), -7.2f + 1.6f * (i / 100)});
        auto* s = go->AddComponent<engine::SphereCollider>();
        s->radius = 0.3f;
        s->material = elastic;
        auto* rb = go->AddComponent<engine::Rigidbody>();
        rb->angularDrag = 0;
        rb->SetVelocity(Vector3(rnd(), rnd(), rnd()) * 5);
    }
    world.Step(0.02f);
    for (auto _ : state) world.Step(0.02f);
    state.counters["bodies"] = 1000;
    // Gravity was set to zero for this scene; benchmarks run later in the process must not inherit
    // that.
    engine::Physics::ResetSettings();
}
BENCHMARK(BM_FixedStep1000MovingBodies)->Unit(benchmark::kMicrosecond);

// 1,000 boxes lying apart on the ground: the cost of keeping bodies that do nothing.
void BM_FixedStep1000RestingBodies(benchmark::State& state) {
    engine::Physics::ResetSettings();
    engine::testkit::TestWorld world(0.02f);
    Wall({0, -0.5f, 0}, {200, 1, 200}, nullptr);
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 1000; ++i) {
        auto* go = engine::GameObject::Create("Crate");
        // Rows of 32, 4 apart: crate 999 is column 7 of row 31, at x = -32, z = 64, well inside
        // the 200-wide floor whose top is at y = 0.
        go->transform()->SetPosition({-60.f + 4 * (i % 32), 0.5f, -60.f + 4 * (i / 32)});
        go->AddComponent<engine::BoxCollider>();
        bodies.push_back(go->AddComponent<engine::Rigidbody>());
    }
    // 150 steps for the crates to fall asleep before timing starts.
    world.RunFor(3, 0.02f);
    for (auto _ : state) world.Step(0.02f);
    state.counters["bodies"] = 1000;
    // Counted after the timed loop; a figure below 1000 means that some of the measured cost came
    // from crates still awake.
    state.counters["asleep"] = static_cast<double>(
        std::count_if(bodies.begin(), bodies.end(), [](engine::Rigidbody* rb) { return rb->IsSleeping(); }));
}
BENCHMARK(BM_FixedStep1000RestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

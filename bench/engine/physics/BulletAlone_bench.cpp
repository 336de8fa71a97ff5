// The worlds of Physics_bench stepped by Bullet alone, with no engine around it: the floor under the
// engine's figures, read from the same run. Shapes, sizes, materials, sleep thresholds and the
// fixed step are those the engine gives Bullet for the same scenes.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class BulletWorld {
  public:
    BulletWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        // As the engine asks of it: boxes of sleeping and static bodies are not worked out again.
        world_.setForceUpdateAllAabbs(false);
    }
    ~BulletWorld() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
    }
    btDiscreteDynamicsWorld& world() { return world_; }

    btRigidBody* Add(btCollisionShape* shape, float mass, btVector3 at, float restitution, float friction) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_restitution = restitution;
        info.m_friction = friction;
        info.m_startWorldTransform.setOrigin(at);
        auto body = std::make_unique<btRigidBody>(info);
        // The engine's default sleep threshold (0.005) as Bullet's speed thresholds.
        float t = std::sqrt(2 * 0.005f);
        body->setSleepingThresholds(t, t);
        world_.addRigidBody(body.get());
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }
    btCollisionShape* Keep(std::unique_ptr<btCollisionShape> s) {
        shapes_.push_back(std::move(s));
        return shapes_.back().get();
    }
    void Step() { world_.stepSimulation(0.02f, 0, 0.02f); }

  private:
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

// BM_FixedStep1000MovingBodies: 1,000 balls bouncing without loss in a closed box, no gravity.
void BM_BulletAlone1000MovingBodies(benchmark::State& state) {
    BulletWorld w;
    w.world().setGravity(btVector3(0, 0, 0));
    const float half = 8;
    auto wall = [&](btVector3 at, btVector3 size) {
        w.Add(w.Keep(std::make_unique<btBoxShape>(size * 0.5f)), 0, at, 1, 0);
    };
    wall({0, -half - 0.5f, 0}, {2 * half + 2, 1, 2 * half + 2});
    wall({0, half + 0.5f, 0}, {2 * half + 2, 1, 2 * half + 2});
    wall({-half - 0.5f, 0, 0}, {1, 2 * half + 2, 2 * half + 2});
    wall({half + 0.5f, 0, 0}, {1, 2 * half + 2, 2 * half + 2});
    wall({0, 0, -half - 0.5f}, {2 * half + 2, 2 * half + 2, 1});
    wall({0, 0, half + 0.5f}, {2 * half + 2, 2 * half + 2, 1});
    unsigned seed = 12345;
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    };
    btCollisionShape* ball = w.Keep(std::make_unique<btSphereShape>(0.3f));
    for (int i = 0; i < 1000; ++i) {
        btRigidBody* b =
            w.Add(ball, 1,
                  {-7.2f + 1.6f * static_cast<float>(i % 10), -7.2f + 1.6f * static_cast<float>(i / 10 % 10),
                   -7.2f + 1.6f * static_cast<float>(i / 100)},
                  1, 0);
        b->setLinearVelocity(btVector3(rnd(), rnd(), rnd()) * 5);
    }
    w.Step();
    for (auto _ : state) w.Step();
    state.counters["bodies"] = 1000;
}
BENCHMARK(BM_BulletAlone1000MovingBodies)->Unit(benchmark::kMicrosecond);

// BM_FixedStep1000RestingBodies: 1,000 unit boxes lying apart on the ground, all asleep.
void BM_BulletAlone1000RestingBodies(benchmark::State& state) {
    BulletWorld w;
    w.world().setGravity(btVector3(0, -9.81f, 0));
    w.Add(w.Keep(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100))), 0, {0, -0.5f, 0}, 0, 0.6f);
    btCollisionShape* crate = w.Keep(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    std::vector<btRigidBody*> bodies;
    for (int i = 0; i < 1000; ++i)
        bodies.push_back(w.Add(
            crate, 1, {-60.f + 4 * static_cast<float>(i % 32), 0.5f, -60.f + 4 * static_cast<float>(i / 32)},
            0, 0.6f));
    for (int i = 0; i < 150; ++i) w.Step();
    for (auto _ : state) w.Step();
    state.counters["bodies"] = 1000;
    int asleep = 0;
    for (btRigidBody* b : bodies) asleep += b->isActive() ? 0 : 1;
    state.counters["asleep"] = asleep;
}
BENCHMARK(BM_BulletAlone1000RestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Checks how a particle system emits, ages and stops as the world's time runs. Flame gives a
 * stopped system with a known rate and lifetime; tests adjust its modules, call Play and compare
 * counts with rate times time. One test loads its system from a scene instead. Counts taken while
 * particles are being born or dying allow a difference of one, since the exact step can vary.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::ParticleSystem;

namespace {

// A flame: 10 particles a second, each living 2 s, not started by itself.
ParticleSystem* Flame(const char* name = "Flame") {
    auto* ps = GameObject::Create(name)->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);  // made playing on an active object
    ps->main.playOnAwake = false;
    ps->main.startLifetime = 2;
    ps->emission.rateOverTime = 10;
    return ps;
}

}  // namespace

TEST(Particles, EmitAtTheirRateAndAgeOutAfterTheirLifetime) {
    engine::testkit::TestWorld world;
    auto* ps = Flame();
    world.RunFor(1);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0) << "not playing: nothing emitted";

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    world.RunFor(1);
    EXPECT_NEAR(ps->particleCount(), 10, 1);
    world.RunFor(2);
    // After 3 s about 30 have been emitted, but those older than 2 s are gone: 10 x 2 = 20 remain.
    EXPECT_NEAR(ps->particleCount(), 20, 1) << "steady state: rate x lifetime";

    ps->Stop();
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isEmitting());
    int atStop = ps->particleCount();
    world.RunFor(1);
    EXPECT_LT(ps->particleCount(), atStop) << "stopped: the living particles fade out";
    // That makes 2.1 s since the stop, past the 2 s lifetime of even the last particle.
    world.RunFor(1.1f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, EmissionSwitchAndRateCanChangeWhilePlaying) {
    engine::testkit::TestWorld world;
    auto* ps = Flame();
    ps->emission.enabled = false;
    ps->Play();
    world.RunFor(1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isEmitting());

    // Changes made through the kept pointer must reach the running system. A count of 50 after the
    // next second also shows that the time spent switched off is not made up for.
    ParticleSystem::EmissionModule* emission = &ps->emission;  // kept, as scripts keep the module
    emission->enabled = true;
    emission->rateOverTime = 50;
    world.RunFor(1);
    EXPECT_NEAR(ps->particleCount(), 50, 1);
}

TEST(Particles, StopAndClearRemovesAtOnceAndPauseFreezes) {
    engine::testkit::TestWorld world;
    auto* ps = Flame();
    ps->Play();
    world.RunFor(1);
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    int count = ps->particleCount();
    // Three seconds exceed the 2 s lifetime, so ageing during the pause would empty the system.
    world.RunFor(3);
    EXPECT_EQ(ps->particleCount(), count) << "paused: no emission, no ageing";
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Particles, OneShotSystemStopsAfterItsDurationAndItsLastParticle) {
    engine::testkit::TestWorld world;
    auto* ps = Flame();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->emission.bursts = {{0.5f, 30}};
    ps->Play();
    world.RunFor(1.2f);
    EXPECT_NEAR(ps->particleCount(), 40, 1) << "10 from the rate and the burst of 30";
    // The duration of 1 s is over, so nothing more is emitted, yet the system counts as playing
    // while particles live. The last is born by about 1 s and gone by about 3 s, before the check
    // at 3.7 s.
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    world.RunFor(2.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(Particles, LoopingSystemRepeatsItsBursts) {
    engine::testkit::TestWorld world;
    auto* ps = Flame();
    ps->emission.rateOverTime = 0;
    ps->main.duration = 1;
    ps->main.startLifetime = 10;
    ps->emission.bursts = {{0, 5}};
    ps->Play();
    // Running slightly past 3 s takes in the fourth burst: 4 x 5 = 20. The total counts particles
    // emitted, not those alive.
    world.RunFor(3.05f);
    EXPECT_EQ(ps->totalEmitted(), 20) << "bursts at 0, 1, 2 and 3 s";
}

TEST(Particles, FollowGameTimeUnlessToldOtherwise) {
    engine::testkit::TestWorld world;
    auto* scaled = Flame("Scaled");
    auto* unscaled = Flame("Unscaled");
    unscaled->main.useUnscaledTime = true;
    scaled->Play();
    unscaled->Play();
    engine::Time::timeScale = 0;
    world.RunFor(1);
    // The scale is static, so it is put back at once and not left at 0 for whatever runs next.
    engine::Time::timeScale = 1;
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_NEAR(unscaled->particleCount(), 10, 1);
}

TEST(Particles, PlayOnAwakeStartsWhenTheObjectIsShownAndHidingClears) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "Smoke", "active": false, "components": [
        {"type": "ParticleSystem", "main": {"startLifetime": 3, "startColor": [0.5, 0.5, 0.5, 1]},
         "emission": {"rateOverTime": 20}}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.scene->roots.size(), 1u);
    GameObject* smoke = r.scene->roots[0];  // inactive: not found by name
    auto* ps = smoke->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->main.startColor, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    world.RunFor(1);
    EXPECT_TRUE(ps->isStopped());

    smoke->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    world.RunFor(1);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    smoke->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST(Particles, PlayWithChildrenStartsTheWholeEffect) {
    engine::testkit::TestWorld world;
    auto* stream = Flame("Stream");
    auto* overflow = Flame("Overflow");
    overflow->transform()->SetParent(stream->transform());
    stream->Play();
    EXPECT_TRUE(overflow->isPlaying());
    // With false the call leaves the child alone, whereas Play() without an argument reached it.
    // StopAll below must stop the child too.
    stream->Stop(false);
    EXPECT_TRUE(stream->isStopped());
    EXPECT_TRUE(overflow->isPlaying());
    stream->Play(false);
    stream->StopAll();
    EXPECT_TRUE(overflow->isStopped());
}

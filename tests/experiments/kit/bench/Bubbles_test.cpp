// The reaction bench's gas and flame (kit/bench/Bubbles.h): the emitter's first bubble comes at
// once, later ones at the drawn interval (never a bubble a frame), a paused bench holds them, each
// bubble grows, rises and is gone after 3.5 s, and the flame's size follows the game clock.
#include "experiments/kit/bench/Bubbles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace {

using engine::GameObject;

std::string Scene(float lo, float hi, float maxGrowth = 0) {
    return R"({"objects": [
  {"id": 1, "name": "Emitter", "transform": {"position": [0, 1, 0]},
   "components": [{"type": "kit.BubbleRelease", "bubble": {"ref": 2}, "minRandomRange": )" +
           std::to_string(lo) + R"(, "maxRandomRange": )" + std::to_string(hi) + R"(}],
   "children": [{"id": 2, "name": "Bubble", "active": false, "transform": {"scale": [0.1, 0.1, 0.1]},
                 "components": [{"type": "kit.BubbleScript", "maxGrowth": )" +
           std::to_string(maxGrowth) + R"(}]}]},
  {"id": 3, "name": "Flame", "components": [{"type": "MeshRenderer", "material": {"floats": {"_Flame_Size": 0}}},
                                           {"type": "kit.FlameLevel"}]}]})";
}

std::vector<GameObject*> Copies() {
    std::vector<GameObject*> out;
    engine::World::Current().ForEachObject([&](GameObject* g) {
        if (g->name == "Bubble(Clone)") out.push_back(g);
    }, false);
    return out;
}

class Bubbles : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void TearDown() override { engine::Time::timeScale = 1; }
    void Load(float lo, float hi, float maxGrowth = 0) {
        auto r = world.LoadSceneText(Scene(lo, hi, maxGrowth));
        ASSERT_TRUE(r.ok) << r.error;
    }
};

TEST_F(Bubbles, TheFirstComesAtOnceTheNextAfterTheInterval) {
    Load(1, 1);
    world.Step();
    world.Step();
    ASSERT_EQ(Copies().size(), 1u);
    world.RunFor(0.9f);
    EXPECT_EQ(Copies().size(), 1u);
    world.RunFor(0.2f);
    EXPECT_EQ(Copies().size(), 2u);
}

TEST_F(Bubbles, EachGrowsRisesAndIsGoneAfterItsLife) {
    Load(10, 10);
    world.Step();
    world.Step();
    ASSERT_EQ(Copies().size(), 1u);
    engine::Ref<GameObject> b = Copies().front();
    float y = b->transform()->position().y, s = b->transform()->localScale.x;
    world.RunFor(1);
    EXPECT_NEAR(b->transform()->position().y - y, kit::BubbleScript::kRisePerSecond, 0.02f);
    EXPECT_GT(b->transform()->localScale.x, s);
    world.RunFor(2.6f);
    EXPECT_FALSE(b);
}

// A bubble with a growth limit grows as any other until it is that many times its first size, then
// stays so, running or paused (a paused bubble grows every frame); without one it grows all its life.
TEST_F(Bubbles, AGrowthLimitStopsABubbleAtThatManyTimesItsFirstSize) {
    struct Case {
        float maxGrowth, timeScale, largest;
    } cases[] = {{1.5f, 1, 0.15f}, {1.5f, 0, 0.15f}, {0, 1, 0.15f + 0.03f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.maxGrowth) + ", clock " + std::to_string(c.timeScale));
        engine::Time::timeScale = 1;
        Load(10, 10, c.maxGrowth);
        world.Step();
        world.Step();
        ASSERT_EQ(Copies().size(), 1u);
        engine::Ref<GameObject> b = Copies().front();
        world.RunFor(0.5f);
        EXPECT_GT(b->transform()->localScale.x, 0.11f) << "it grows at first";
        engine::Time::timeScale = c.timeScale;
        world.RunFor(2.8f);
        ASSERT_TRUE(b);
        if (c.maxGrowth > 0)
            EXPECT_FLOAT_EQ(b->transform()->localScale.x, c.largest);
        else
            EXPECT_GT(b->transform()->localScale.x, c.largest);
    }
}

TEST_F(Bubbles, APausedBenchHoldsThemStill) {
    Load(0.5f, 0.5f);
    world.Step();
    world.Step();
    ASSERT_EQ(Copies().size(), 1u);
    engine::Ref<GameObject> b = Copies().front();
    engine::Time::timeScale = 0;
    float y = b->transform()->position().y;
    world.RunFor(5);
    ASSERT_TRUE(b) << "a paused bubble does not expire";
    EXPECT_EQ(Copies().size(), 1u) << "nor are new ones released";
    EXPECT_FLOAT_EQ(b->transform()->position().y, y);
}

// An interval of 0 from the scene would copy a bubble every frame; the floor keeps it bounded.
TEST_F(Bubbles, AnIntervalNearZeroDoesNotFloodTheScene) {
    Load(0, 0);
    world.RunFor(1);
    EXPECT_LE(Copies().size(), static_cast<size_t>(1 / kit::BubbleRelease::kMinInterval) + 2);
    EXPECT_GE(Copies().size(), 10u);
}

TEST_F(Bubbles, TheFlameFollowsTheGameClock) {
    Load(10, 10);
    struct Case {
        float timeScale, size;
    };
    for (Case c : {Case{1, 0.5f}, Case{3, 2.5f}, Case{0, -0.5f}, Case{2, 1.5f}}) {
        engine::Time::timeScale = c.timeScale;
        world.Step();
        auto* r = engine::testkit::Obj("Flame")->GetComponent<engine::Renderer>();
        EXPECT_FLOAT_EQ(r->material()->GetFloat("_Flame_Size"), c.size) << "time scale " << c.timeScale;
    }
}

}  // namespace

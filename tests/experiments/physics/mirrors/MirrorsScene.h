/*
 * A GoogleTest fixture that builds a new world for each test, then drives buttons by their scene
 * path, refusing a press on one that is inactive or locked.
 */
#pragma once
// The mirrors lab's own scene, loaded headless for a test, with the clicks a student makes.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/physics/mirrors/Frame.h"

namespace mirrors_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/mirrors/scenes/Mirrors.json";

struct MirrorsScene : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.6f);
        // A fatal failure in SetUp skips the test body, so tests may use both instances without a
        // null check.
        ASSERT_TRUE(Mirrors::MainController::instance && Mirrors::UIManager::instance);
    }
    bool Clickable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() && b->gameObject()->activeInHierarchy();
    }
    void Click(const std::string& path) {
        // A failure here returns from Click only, before the lookups below could meet a null; the
        // calling test goes on.
        ASSERT_TRUE(Clickable(path)) << path << " cannot be clicked";
        engine::testkit::Any(path)->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
};

}  // namespace mirrors_test

#pragma once
// The lab's own scene for its tests: loaded headless at a fixed step, with the look-ups the benches'
// tests share (a part offered to the student, a control unlocked, an experiment opened by its tab).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"

namespace lab_scene {

namespace tk = engine::testkit;

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/physics/surface_tension_viscocity/scenes/Surface_Tension_Viscocity.json";

// Whether the part at the path takes a click (its click collider is on).
inline bool Offered(const std::string& path) {
    engine::GameObject* go = tk::Any(path);
    auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
    return c && c->enabled();
}
// Whether the button at the path is unlocked.
inline bool Interactable(const std::string& path) {
    engine::GameObject* go = tk::Any(path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
}

struct LabScene : ::testing::Test {
    tk::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // The experiment opened by its tab on the bar, its bench built.
    void OpenTab(const std::string& tab) {
        tk::Press("Canvas/TabBar/" + tab);
        world.RunFor(1.2f);
    }
};

}  // namespace lab_scene

#pragma once
// The States of Matter lab loaded headless, as the app opens it, with what it remembers across
// reloads and the physics settings it changes put back around each test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/chemistry/states_of_matter/Frame.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace somtests {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/states_of_matter/scenes/StatesOfMatter.json";

class Lab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        StatesOfMatter::Kept() = {};
        // The bench as a reload finds it, the camera at its front view: the opening animation of
        // a first visit is its own test's.
        StatesOfMatter::Kept().cameraOpened = true;
        Load();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        StatesOfMatter::Kept() = {};
        StatesOfMatter::OnStart::RestorePhysicsSettings();
    }
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.Step();
    }
    // A reload of the scene, as Reset and the start of a tour make.
    void Reload() {
        engine::SceneManager::ReloadActiveScene();
        world.Step();
        world.Step();
        world.Step();
    }
    void Section(const std::string& button) {
        engine::testkit::Press("Canvas/MainPanel/" + button);
        world.Step();
    }
    // The guidance's step now showing, by its name.
    static bool AtStep(const char* name) { return kit::AtStep(name); }
};

}  // namespace somtests

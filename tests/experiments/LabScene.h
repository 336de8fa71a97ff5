#pragma once
// A lab's scene loaded headless at a fixed step, as a student first meets it (the mobile hint seen,
// the guidance's first-visit game plan closed), with the gestures its tests make.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace lab_test {

struct LabScene : ::testing::Test {
    engine::testkit::TestWorld world;
    // Loads `scene` and lets it settle for `settle` seconds of scene time.
    void LoadLab(const std::string& scene, float settle) {
        engine::Time::timeScale = 1;
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
        auto r = world.LoadSceneFile(scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(settle);
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    void PressPart(const std::string& path) { engine::testkit::PressPart(world, path); }
    // A part pressed and the press's tenth of a second played out.
    void Press(const std::string& path) {
        PressPart(path);
        world.RunFor(0.1f);
    }
    void Run(float seconds) { world.RunFor(seconds); }
};

}  // namespace lab_test

#pragma once
// A lab's scene in the test window: the window opened on the virtual display (the test skipped
// where Xvfb is not installed), a test world drawn in it, and the scene loaded there.
#include <gtest/gtest.h>

#include <string>

#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/testing/TestWorld.h"
#include "engine/window/WindowFrontEnd.h"

namespace quillet_test {

class LabInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(OpenTestWindow(error)) << error;
        engine::window::Attach(world.player());
    }

    // Loads `scene` and runs its first frames, as the window shows a lab just opened.
    ::testing::AssertionResult Load(const std::string& scene) {
        auto loaded = world.LoadSceneFile(scene);
        if (!loaded.ok) return ::testing::AssertionFailure() << loaded.error;
        world.RunFor(0.2f);
        return ::testing::AssertionSuccess();
    }

    engine::testkit::TestWorld world;
};

}  // namespace quillet_test

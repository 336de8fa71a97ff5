// The app's window keeps the frame rate it is set to: a lab at 60 frames a second for a few
// seconds shows (nearly) every one of them, the frame's own work being well inside its time.
#include <gtest/gtest.h>

#include <algorithm>

#include "XvfbDisplay.h"
#include "engine/player/Player.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/WindowFrontEnd.h"
#include "engine/window/WindowSystem.h"

namespace {

TEST(WindowPacing, TheLabShowsNearlyEveryFrameOfItsRate) {
    if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(quillet_test::XvfbDisplay::Start(error)) << error;
    engine::window::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    ASSERT_TRUE(engine::window::TryOpen(options)) << "no window on " << quillet_test::XvfbDisplay::name();

    // As the app runs: real time from the clock.
    engine::PlayerOptions clock;
    clock.virtualRealTime = false;
    engine::Player player(clock);
    auto* system = engine::window::Attach(player);
    ASSERT_NE(system, nullptr);
    engine::SceneManager::AddBuildScene(
        "EffectsofHeating", std::string(QUILLET_CONTENT_DIR) +
                                "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json");
    auto loaded = engine::SceneManager::LoadSceneNow(0);
    ASSERT_TRUE(loaded.ok) << loaded.error;

    const float fps = 60, seconds = 3;
    const auto before = system->stats();
    ASSERT_EQ(engine::window::RunWindowed(player, seconds, fps), 0);
    const int shown = system->stats().frames - before.frames;
    ASSERT_GT(shown, 0);
    // Software drawing on a busy machine can take longer than a frame's time; the pacer is then
    // judged against the frames the drawing left room for, so a loop that also sleeps still fails.
    const double meanDraw = (system->stats().drawSeconds - before.drawSeconds) / shown;
    const double room = std::min<double>(fps * seconds, seconds / std::max(meanDraw, 1e-6));
    EXPECT_GE(shown, static_cast<int>(0.9 * room)) << engine::window::FrameTimeSummary();
    // A loop that paced itself twice would lag behind; one that did not pace would race ahead.
    EXPECT_LE(shown, static_cast<int>(1.05f * fps * seconds) + 2) << engine::window::FrameTimeSummary();
}

}  // namespace

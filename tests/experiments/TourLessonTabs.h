#pragma once
// The restless student of a tabbed lab's tour: the tour entered and its objective passed, the camera
// lesson asks for the left view, and the student presses the tabs on the bar instead. Each tab must
// be locked and its press open nothing; the lesson must still be asking for the left view after.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"

namespace tour_lesson {

inline constexpr char kLeftViewLesson[] = "Canvas/leftClickI";

// Into the tour's camera lesson by the tour button and the objective's Next, as a student clicks them.
inline void EnterCameraLesson(engine::testkit::TestWorld& world) {
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    ASSERT_TRUE(engine::testkit::Shown(kLeftViewLesson)) << "the lesson asks for the left view";
}

// Each tab (a path below the canvas's tab bar) locked and clicked through the pointer, a while given
// after each for a bench to open; then the lesson still asks for the left view.
inline void PressTabs(engine::testkit::TestWorld& world, std::initializer_list<std::string> tabs,
                      float wait = 1) {
    for (const std::string& tab : tabs) {
        SCOPED_TRACE(tab);
        engine::GameObject* go = engine::testkit::Any("Canvas/TabBar/" + tab);
        ASSERT_NE(go, nullptr);
        EXPECT_FALSE(go->GetComponent<engine::Button>()->interactable);
        engine::UiTestDriver::ClickUI(go, [&world] { world.Step(); });
        world.RunFor(wait);
    }
    EXPECT_TRUE(engine::testkit::Shown(kLeftViewLesson)) << "the lesson still asks for the left view";
}

}  // namespace tour_lesson

#pragma once
// The cell chapter's scene, loaded headless for a test: its clicks and presses as a student makes
// them, each followed by the time the scene takes to answer.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"
#include "tests/experiments/kit/BrowserFlightWatch.h"

namespace cellscene {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/cell_structure/scenes/CellStructure.json";
inline const std::string kStructure = "Canvas/TopBar/Cell Structure/";
inline const std::string kPlant = kStructure + "Holder/ Plant Cell / Plant Cell ";

class Scene : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void Click(const std::string& path, float wait = 1.2f) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
    void Press(const std::string& path, float wait = 2.0f) {
        engine::testkit::PressPart(world, path);
        world.RunFor(wait);
    }
    // What the student sees of the next `seconds` of the browser camera's flight.
    browser_test::FlightSeen Watch(float seconds) {
        return browser_test::WatchFlight(world, CellStructure::CellStructureUIStateBridge::instance->splashImg.get(),
                                         engine::testkit::Obj("Main Camera")->transform(), seconds);
    }
    std::string Title() { return engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"); }
    // The tour started and its camera lesson done by its buttons.
    void TourCameraLesson() {
        Click("Canvas/TourButton");
        Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext", 0.2f);
        Click("Canvas/CamViewButtons/LeftViewButton", 1.1f);
        Click("Canvas/CamViewButtons/FrontViewButton", 1.1f);
        Click("Canvas/camZoomClickI/ZoomHintButton", 0.2f);
        Click("Canvas/camOrbitClickI/OrbitHintButton", 1.1f);
    }
};

}  // namespace cellscene

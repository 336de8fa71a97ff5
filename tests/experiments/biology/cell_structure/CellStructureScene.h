#pragma once
// The cell chapter's scene, loaded headless for a test: its clicks and presses as a student makes
// them, each followed by the time the scene takes to answer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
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

// Every body in a microscope's field (a child with a "<its name>Nucleus" beside it) is drawn round
// its nucleus: a student sees cells with their nuclei, not the cells piled in the middle and their
// nuclei scattered round them.
inline void ExpectEachBodyRoundItsNucleus(const std::string& field) {
    engine::GameObject* f = engine::testkit::Any(field);
    ASSERT_NE(f, nullptr) << field;
    std::map<std::string, engine::GameObject*> named;
    for (engine::Transform* t : f->transform()->children()) named[t->gameObject()->name] = t->gameObject();
    int bodies = 0;
    for (auto& [name, body] : named) {
        auto nucleus = named.find(name + "Nucleus");
        auto* drawn = body->GetComponent<engine::Renderer>();
        if (nucleus == named.end() || !drawn) continue;
        ++bodies;
        const engine::Bounds b = drawn->bounds();
        const engine::Vector3 n = nucleus->second->transform()->position();
        EXPECT_TRUE(n.x >= b.min().x && n.x <= b.max().x && n.y >= b.min().y && n.y <= b.max().y)
            << name << " is drawn away from its nucleus";
    }
    EXPECT_GT(bodies, 1) << field << " holds no bodies with nuclei";
}

}  // namespace cellscene

#pragma once
// The transport lab's own scene loaded headless at a fixed step, as a student first meets it (the
// first visit's game plan closed), with the click its tests make.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "tests/experiments/OnScreen.h"

namespace transport_test {

inline const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                                  "/experiments/biology/transportation/scenes/TransportationInAnimalsAndPlants.json";

// The guided demonstration from its start to the potato bench, as the student does it: a lab object
// pressed (else a button clicked), then the time its clip takes.
struct Gesture {
    bool press;
    const char* path;
    float wait;
};
inline const Gesture kDemonstrationToBench[] = {
    {false, "UICanvas/DemonstrationButton", 3},
    {false, "UICanvas/TabBar/CirculatoryTab", 0},
    {false, "UICanvas/TabBar/CirculatoryRow/ConceptCirculatoryTab", 0.3f},
    {false, "UICanvas/ConceptCirculatoryUI/PersonViews/PersonLeftView", 3},
    {false, "UICanvas/ConceptCirculatoryUI/PersonViews/PersonFrontView", 3},
    {true, "ConceptCirculatoryWorld/NonAnimation/HumanModel/ChestHeart", 0.3f},
    {false, "UICanvas/ConceptCirculatoryUI/PlayAnimationButton", 5},
    {false, "UICanvas/TabsBackButton", 0.3f},
    {false, "UICanvas/TabBar/ExcretoryTab", 0},
    {false, "UICanvas/TabBar/ExcretoryRow/ConceptExcretoryTab", 0.3f},
    {true, "ConceptExcretoryWorld/ExcretoryModel", 0.3f},
    {false, "UICanvas/ConceptExcretoryUI/PlayKidneyButton", 5},
    {false, "UICanvas/TabsBackButton", 0.3f},
    {false, "UICanvas/TabBar/PlantsTab", 0},
    {false, "UICanvas/TabBar/PlantsRow/PotatoTab", 0.3f},
};

// Whether any of an object's shapes, as the camera draws it (its box's corners), reaches into `box`.
inline bool Covers(const engine::Rect& box, const std::string& path, engine::Camera* cam = engine::Camera::main()) {
    for (const engine::Rect& shape : on_screen::EachDrawn(engine::testkit::Obj(path), cam))
        if (box.Overlaps(shape)) return true;
    return false;
}

class TransportLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The game plan of a first visit lies over the screen until it is closed.
        if (engine::testkit::Shown("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(0.5f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.Step();
    }
    // The demonstration's first `count` gestures.
    void WalkDemonstration(std::size_t count) {
        for (std::size_t k = 0; k < count; ++k) {
            const Gesture& g = kDemonstrationToBench[k];
            if (g.press)
                engine::testkit::PressPart(world, g.path);
            else
                Click(g.path);
            world.RunFor(g.wait);
        }
    }
};

}  // namespace transport_test

// The conservation browser's views and sky, headless from its scenes: the globe's second set of
// view buttons moves the camera to the globe's close views (the first set to the wide ones), every
// view sees the globe's face lit, and each category puts up its topic's sky, which a reset keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"
#include "experiments/biology/cons_plants_animals/DefinationCausesTopic.h"
#include "experiments/biology/cons_plants_animals/GlobeTopics.h"

namespace {

using engine::testkit::Obj;
namespace C = ConsPlantsAnimals;

class ConservationViews : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void Load(int n) {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                     "/experiments/biology/cons_plants_animals/scenes/ConsPlantsAnimals" +
                                     std::to_string(n) + ".json");
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    void Click(const std::string& path, float wait = 1.2f) {
        engine::testkit::Click(world, path);
        world.RunFor(wait);
    }
    float FromPose(const std::string& pose) {
        return (Obj("Main Camera")->transform()->position() - engine::testkit::AnyNamed(pose)->transform()->position())
            .magnitude();
    }
};

TEST_F(ConservationViews, EachSetOfViewButtonsMovesTheCameraToItsOwnPoses) {
    Load(2);
    // The scene opens with the first set, to the wide views.
    ASSERT_TRUE(Obj("Canvas/CamViewButtons"));
    EXPECT_FALSE(Obj("Canvas/GlobeViewButtons"));
    for (const char* v : {"Left", "Front"}) {
        Click(std::string("Canvas/CamViewButtons/") + v + "ViewButton");
        EXPECT_LT(FromPose(std::string("Cam") + v + "Pos"), 0.05f) << v;
        EXPECT_EQ(engine::testkit::TextOf("Canvas/CamViewButtons/CameraViewCaption"),
                  std::string(v) + " View")
            << "the caption names the view shown";
    }
    Click("Canvas/ConsequencesButton", 2);
    ASSERT_TRUE(Obj("Canvas/GlobeViewButtons")) << "the globe's categories show the second set";
    EXPECT_FALSE(Obj("Canvas/CamViewButtons"));
    for (const char* v : {"Left", "Top", "Right", "Front"}) {
        Click(std::string("Canvas/GlobeViewButtons/") + v + "ViewButton");
        EXPECT_LT(FromPose(std::string("Cam") + v + "Pos2"), 0.05f) << v;
        EXPECT_GT(FromPose(std::string("Cam") + v + "Pos"), 1.0f) << v << ": not the wide view";
        EXPECT_EQ(engine::testkit::TextOf("Canvas/GlobeViewButtons/CameraViewCaption"),
                  std::string(v) + " View")
            << "the second set's caption names the close view shown";
    }
}

// An information frame open at the left: the main camera draws only beside it, so the globe (wider
// than the window in a close view) is not behind the frame; closed, the whole screen again.
TEST_F(ConservationViews, AnOpenFrameMovesTheGlobesPictureBesideIt) {
    Load(2);
    struct Case {
        const char* category;
        const char* view;  // the close view the student looks from, if any
        const char* pin;
        const char* close;
    };
    const Case cases[] = {
        {"Canvas/ConsequencesButton", "Canvas/GlobeViewButtons/FrontViewButton",
         "ConsequenceHotspots/Consequence1HS/Consequence1HSIcon/Consequence1HSButton",
         "Canvas/indiaSoilPnl/indiaSoilPnlClose"},
        {"Canvas/MigrationButton", nullptr, "MigrationHotspots/BirdHS/BirdHSIcon/BirdHSButton",
         "Canvas/birdPnl/birdPnlClose"},
    };
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    for (const Case& c : cases) {
        Click(c.category, 2);
        if (c.view) Click(c.view);
        engine::testkit::PressPart(world, c.pin);
        world.RunFor(0.5f);
        EXPECT_GE(cam->rect.x, 0.36f) << c.pin << ": the globe is drawn right of the open frame";
        EXPECT_NEAR(cam->rect.x + cam->rect.width, 1.f, 1e-4f) << c.pin << ": out to the screen's right edge";
        Click(c.close, 0.3f);
    }
    Click("Canvas/ConsequencesButton", 2);
    EXPECT_EQ(cam->rect.x, 0.f) << "no frame open: the globe takes the whole screen";
    EXPECT_EQ(cam->rect.width, 1.f);
}

// How much light falls on the middle of the globe's face the camera looks at, as the window draws
// it: each directional light by how squarely it strikes that face (one light straight on gives 1).
float LightOnTheFaceSeen() {
    const engine::Vector3 centre = engine::testkit::AnyNamed("GlobeCentre")->transform()->position();
    const engine::Vector3 face = (Obj("Main Camera")->transform()->position() - centre).normalized();
    float light = 0;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (engine::Light* l : root->GetComponentsInChildren<engine::Light>())
            if (l->isActiveAndEnabled() && l->type == engine::LightType::Directional)
                light += l->intensity * std::max(0.f, engine::Vector3::Dot(face, -l->transform()->forward()));
    return light;
}

// Whichever view a student picks, wide or close, the face of the globe toward them is lit: with the
// sun alone, from the front, the left views showed the globe's dark side.
TEST_F(ConservationViews, EveryViewSeesTheGlobesFaceLit) {
    Load(2);
    // The wide views first, then, in a globe category, the globe's own close views.
    for (const char* set : {"Canvas/CamViewButtons/", "Canvas/GlobeViewButtons/"}) {
        if (std::string(set) == "Canvas/GlobeViewButtons/") Click("Canvas/ConsequencesButton", 2);
        for (const char* v : {"Left", "Top", "Right", "Front"}) {
            Click(std::string(set) + v + "ViewButton");
            EXPECT_GE(LightOnTheFaceSeen(), 0.4f)
                << set << v << ": the globe's face toward the student is dark";
        }
    }
}

TEST_F(ConservationViews, EachCategoryPutsUpItsTopicsSkyAndAResetKeepsIt) {
    Load(1);
    ASSERT_NE(C::DefinationCausesTopic::instance.get(), nullptr);
    EXPECT_EQ(engine::RenderSettings::skybox, C::DefinationCausesTopic::instance->M_skyBox)
        << "the forest's scene opens under the forest's sky";
    Load(2);
    EXPECT_EQ(engine::RenderSettings::skybox, C::RemediesTopic::instance->M_skyBox)
        << "the globe's scene opens under the remedies' sky";
    const std::pair<const char*, C::GlobeTopic*> cases[] = {
        {"Canvas/ConsequencesButton", C::ConsequencesTopic::instance.get()},
        {"Canvas/MigrationButton", C::MigrationTopic::instance.get()},
        {"Canvas/RemediesButton", C::RemediesTopic::instance.get()},
    };
    for (const auto& [button, topic] : cases) {
        ASSERT_NE(topic, nullptr) << button;
        ASSERT_TRUE(topic->M_skyBox) << button << ": the topic has a sky of its own";
        Click(button, 2);
        EXPECT_EQ(engine::RenderSettings::skybox, topic->M_skyBox) << button;
    }
    // A reset keeps the sky of the category on show.
    Click("Canvas/ConsequencesButton", 2);
    Click("Canvas/ResetButton", 1.5f);
    EXPECT_EQ(engine::RenderSettings::skybox, C::ConsequencesTopic::instance->M_skyBox);
}

}  // namespace

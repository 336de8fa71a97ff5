// The frame round the three sections: the remembered section across reloads and its highlight, the
// way back to the app forgetting it, the tours' flags (one reload for two presses, each section its
// own), the physics settings, the camera views, pause, and the close control that takes the way back.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/states_of_matter/GasContainer.h"
#include "experiments/chemistry/states_of_matter/Magnifier.h"
#include "experiments/chemistry/states_of_matter/PhaseBench.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "tests/experiments/chemistry/states_of_matter/StatesOfMatterLab.h"

namespace {

using namespace StatesOfMatter;
using engine::GameObject;
using engine::testkit::Obj;

class SomFrame : public somtests::Lab {
  protected:
    // The section shown, by its root; -1 when none or more than one is.
    int Open() {
        int open = -1;
        for (int i = 0; i < 3; ++i)
            if (Obj(kSectionRoots[i])) open = open < 0 ? i : -2;
        return open;
    }
    engine::Color ButtonColour(const char* button) {
        return Obj(std::string("Canvas/MainPanel/") + button)->GetComponent<engine::Image>()->color;
    }
};

TEST_F(SomFrame, TheFirstVisitOpensTheStatesHighlighted) {
    EXPECT_EQ(Open(), 0);
    EXPECT_EQ(ButtonColour("StatesButton"), UIManager::instance->highlightedButtonColor);
    EXPECT_EQ(ButtonColour("PhaseButton"), UIManager::instance->defaultButtonColor);
}

TEST_F(SomFrame, ASectionStaysOpenAcrossAResetAndTheWayBackForgetsIt) {
    const char* buttons[] = {"StatesButton", "PhaseButton", "ExperimentButton"};
    for (int s : {1, 2, 0, 2}) {
        Section(buttons[s]);
        EXPECT_EQ(Open(), s);
        UIManager::instance->Reset();
        world.Step();
        world.Step();
        EXPECT_EQ(Open(), s) << "a reset reopens the section open before it";
        EXPECT_EQ(ButtonColour(buttons[s]), UIManager::instance->highlightedButtonColor);
    }
    // The app's first scene opens: the next visit is a first visit.
    auto r = engine::SceneManager::LoadSceneFromText(R"({"objects":[{"name":"Catalogue"}]})", kAppFirstScene);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Kept().currentExperiment, 0);
    Load();
    EXPECT_EQ(Open(), 0);
}

// A player started after another (the next test, the app's next run in the same process) has
// forgotten every listener of the one before: the lab's next load listens again.
TEST_F(SomFrame, TheWayBackForgetsTheSectionUnderALaterPlayerToo) {
    engine::SceneManager::ClearAll();  // what a new player's start does
    Load();
    Section("ExperimentButton");
    ASSERT_EQ(Kept().currentExperiment, 2);
    auto r = engine::SceneManager::LoadSceneFromText(R"({"objects":[{"name":"Catalogue"}]})", kAppFirstScene);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Kept().currentExperiment, 0);
    Load();
    EXPECT_EQ(Open(), 0);
}

TEST_F(SomFrame, AnotherRootNameChangesNoSection) {
    const std::pair<const char*, int> cases[] = {{"1. States", 0}, {"2. Phase", 1}, {"3. Experiment", 2},
                                                 {"4. Extra", -1}, {"", -1}, {"2. phase", -1}};
    for (auto [name, section] : cases) EXPECT_EQ(SectionOf(name), section) << name;
    Section("PhaseButton");
    EnableDisable* swap = Obj("Canvas/MainPanel/PhaseButton")->GetComponent<EnableDisable>();
    auto* other = GameObject::Create("4. Extra");
    swap->enable = {engine::Ref<GameObject>(other)};
    swap->GetCurrentExperiment();
    EXPECT_EQ(Kept().currentExperiment, 1);
}

TEST_F(SomFrame, ATourPressedTwiceReloadsOnceAndLeavesTheOtherSectionsFlags) {
    Section("ExperimentButton");
    Experiment3::instance->PlayInstructions();
    world.Step();
    world.Step();
    EXPECT_TRUE(Kept().experimentTour);
    ASSERT_NE(Obj("ExperimentTour/1. Objective"), nullptr) << "the reload starts the tour";
    engine::testkit::Press("ExperimentTour/1. Objective/1. ObjectiveNext");
    world.Step();
    Experiment3::instance->PlayInstructions();  // the flag is set: no second reload
    world.Step();
    world.Step();
    EXPECT_EQ(Obj("ExperimentTour/1. Objective"), nullptr) << "the tour went on; no reload started it again";
    ASSERT_NE(Obj("ExperimentTour/2. Gas A"), nullptr);
    // The states tour is the states section's own; the experiment's flag stays.
    Section("StatesButton");
    UIManager::instance->PlayInstrutions();
    world.Step();
    world.Step();
    EXPECT_TRUE(Kept().statesTour);
    EXPECT_TRUE(Kept().experimentTour);
    ASSERT_NE(Obj("StatesTour/1. Objective"), nullptr);
    // Leaving only clears the open section's flag.
    UIManager::instance->ExitInstructions();
    EXPECT_FALSE(Kept().statesTour);
    EXPECT_TRUE(Kept().experimentTour);
}

TEST_F(SomFrame, TheLabsPhysicsSettingsComeBackWithTheAppsDefaults) {
    EXPECT_EQ(engine::Physics::defaultSolverIterations, 14);
    EXPECT_FALSE(engine::Physics::autoSyncTransforms);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(9, 9));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(0, 11));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(9, 11));
    OnStart::RestorePhysicsSettings();
    EXPECT_EQ(engine::Physics::defaultSolverIterations, 6);
    EXPECT_TRUE(engine::Physics::autoSyncTransforms);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(9, 9));
}

TEST_F(SomFrame, TheViewsTurnTheCameraRoundTheBench) {
    auto* cam = Obj("Main Camera")->GetComponent<kit::OrbitCamera>();
    OnStart* frame = OnStart::instance.get();
    const float distance = (cam->transform()->position() - cam->target->position()).magnitude();
    struct View {
        const char* name;
        float x, y;
    };
    // "Top" keeps the horizontal input of the view before it.
    const View views[] = {{"Left", 90, 14}, {"Top", 90, 90}, {"Right", -90, 14}, {"Front", 0, 14}, {"Nowhere", 0, 14}};
    for (const View& v : views) {
        frame->ShowCameraView(v.name);
        world.Step();  // the view's follow speed brings it in a frame
        EXPECT_FLOAT_EQ(cam->x, v.x) << v.name;
        EXPECT_FLOAT_EQ(cam->y, v.y) << v.name;
        EXPECT_NEAR(cam->transform()->eulerAngles().x, v.y, 0.05f) << v.name;
        EXPECT_NEAR((cam->transform()->position() - cam->target->position()).magnitude(), distance, 1e-3f);
    }
    frame->ShowCameraView("Left");
    world.Step();
    EXPECT_LT(cam->transform()->position().x, cam->target->position().x - 0.5f * distance) << "left of the bench";
    UIManager::instance->PlayPause();
    frame->ShowCameraView("Right");
    world.Step();
    EXPECT_GT(cam->transform()->position().x, cam->target->position().x + 0.5f * distance) << "a paused bench turns too";
}

// The lab's opening: the camera comes round from above the bench's corner to the front view,
// slowly for 1.25 s and then at the views' speed; a reload (Reset) starts at the front view, and
// the next visit after the way back opens with the animation again.
TEST_F(SomFrame, TheLabOpensWithTheCameraComingRoundToTheFront) {
    Kept().cameraOpened = false;
    Load();
    auto* cam = Obj("Main Camera")->GetComponent<MouseMovement>();
    auto pitch = [&] { return cam->transform()->eulerAngles().x; };
    EXPECT_GT(pitch(), 25.f) << "it starts above the bench";
    EXPECT_EQ(cam->followSpeed, MouseMovement::kOpeningFollowSpeed);
    world.RunFor(0.3f);
    EXPECT_GT(pitch(), 15.f) << "still on its way";
    EXPECT_LT(pitch(), 34.f);
    world.RunFor(1.2f);
    EXPECT_NEAR(pitch(), 14.f, 0.3f);
    EXPECT_EQ(cam->followSpeed, MouseMovement::kViewFollowSpeed);
    world.RunFor(0.2f);
    EXPECT_FALSE(cam->Following());
    EXPECT_NEAR(pitch(), 14.f, 0.01f);

    UIManager::instance->Reset();
    world.Step();
    world.Step();
    cam = Obj("Main Camera")->GetComponent<MouseMovement>();
    EXPECT_NEAR(cam->transform()->eulerAngles().x, 14.f, 0.01f) << "a reset opens at the front view";
    EXPECT_FALSE(cam->Following());

    auto r = engine::SceneManager::LoadSceneFromText(R"({"objects":[{"name":"Catalogue"}]})", kAppFirstScene);
    ASSERT_TRUE(r.ok) << r.error;
    Load();
    cam = Obj("Main Camera")->GetComponent<MouseMovement>();
    EXPECT_GT(cam->transform()->eulerAngles().x, 25.f) << "the next visit opens with it again";
}

TEST_F(SomFrame, PauseTwiceRestoresTheTimeScale) {
    UIManager::instance->PlayPause();
    EXPECT_EQ(engine::Time::timeScale, 0);
    UIManager::instance->PlayPause();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(SomFrame, CloseWithoutTheAppStaysOpen) {
    UIManager::instance->CloseMe();
    world.Step();
    EXPECT_TRUE(world.log().Contains("StatesOfMatter: this scene has no way back to the app; the lab stays open"));
    EXPECT_FALSE(world.player().quitRequested());
    EXPECT_EQ(Open(), 0);
}

}  // namespace

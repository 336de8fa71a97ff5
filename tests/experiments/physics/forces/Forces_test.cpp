// The forces bench: the drawer's formulas, the frame's tabs and views, and the push-and-pull drawer
// worked by its clicks, on the module's own scene, headless, with a fixed time step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/forces/LabFrame.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::PressPart;
using engine::testkit::TextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/forces/scenes/forces.json";

TEST(DrawerNumbers, TheAccelerationTheCloseTargetAndTheGlideFollowForceAndMass) {
    struct Case {
        int m;
        float f;
        float a, target, k;
        const char* text;
    } cases[] = {{0, 50, 0, -5, 0.5f, "a = 0 m/s<sup>2</sup>"},       // an empty drawer closes fully
                 {160, 160, 1, -5, 1, "a = 1.0 m/s<sup>2</sup>"},     // F = m closes fully
                 {160, 1, 1 / 160.f, -75 + 75 / 160.f, 160, "a = 0.0 m/s<sup>2</sup>"},
                 {100, 99, 0.99f, -0.75f, 100 / 99.f, "a = 1.0 m/s<sup>2</sup>"},  // just short of m
                 {100, 200, 2, -5, 0.5f, "a = 2.0 m/s<sup>2</sup>"},
                 {50, 0, 0, -75, 0.5f, "a = 0 m/s<sup>2</sup>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "m " << c.m << " F " << c.f);
        EXPECT_FLOAT_EQ(forces::DrawerAcceleration(c.m, c.f), c.a);
        EXPECT_NEAR(forces::DrawerCloseTarget(c.m, c.f), c.target, 1e-4f);
        EXPECT_FLOAT_EQ(forces::DrawerGlideScale(c.m, c.f), c.k);
        EXPECT_EQ(forces::AccelerationText(c.m, c.f), c.text);
    }
}

struct ForcesBench : ::testing::Test {
    engine::testkit::TestWorld world;
    forces::SceneHandler* scene = nullptr;
    forces::UIManager* ui = nullptr;
    forces::PushPullDrawerHandler* drawer = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(6);  // the camera's flight to the bench
        scene = forces::SceneHandler::instance.get();
        ui = forces::UIManager::instance.get();
        drawer = forces::PushPullDrawerHandler::instance.get();
        ASSERT_TRUE(scene && ui && drawer);
    }
    float DrawerY() { return drawer->_obj_Drawer->transform()->localPosition.y; }
    float DrawerWorldZ() { return drawer->_obj_Drawer->transform()->position().z; }
    // A weight clicked where it is: on the table, or in the drawer.
    void Weight(const std::string& name) {
        GameObject* go = engine::testkit::AnyNamed(name);
        ASSERT_NE(go, nullptr) << name;
        std::string path = go->name;
        for (engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
        PressPart(world, path);
    }
    void Button(const std::string& name) { Click(world, "Canvas/PanelForPushAndPull/" + name); }
    std::string Hint() {
        GameObject* box = engine::testkit::Obj("ContextualHelp/SideHint/SideHintBox");
        return box ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText") : "";
    }
};

TEST_F(ForcesBench, TheDrawerOpensTowardsTheStudentAndTheWeightsGoInAndOutByClicks) {
    EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY);
    EXPECT_LT(DrawerWorldZ(), -3.f) << "open: out of the desk, towards the camera";
    EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/TxtMass"), "m = 0 Kg,");
    struct Case {
        const char* weight;
        int mass;
    } cases[] = {{"100Kg", 100}, {"50Kg", 150}, {"10Kg", 160}, {"50Kg", 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Weight(c.weight);
        world.RunFor(2);
        EXPECT_EQ(drawer->GetOfDrawerWeight(), c.mass);
        EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/TxtMass"), "m = " + std::to_string(c.mass) + " Kg,");
    }
    // A weight in the drawer lies inside it; one taken out is back on the desk.
    GameObject* in = engine::testkit::AnyNamed("100Kg");
    GameObject* out = engine::testkit::AnyNamed("50Kg");
    ASSERT_TRUE(in && out);
    EXPECT_NEAR(in->transform()->position().y, -1.465f, 0.03f);
    EXPECT_NEAR(out->transform()->position().y, -1.1f, 0.02f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ShowMessage")) << "the hint goes once a weight moved";
}

TEST_F(ForcesBench, PushingWithAForceBelowTheMassClosesThePartWayAndAHeavierLoadGlidesSlower) {
    Weight("100Kg");
    world.RunFor(7);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 50);
    Button("BtnCloseTheDrawer");
    world.RunFor(1);
    const float after1s = DrawerY();
    world.RunFor(60);
    EXPECT_NEAR(DrawerY(), -37.5f, 0.2f) << "75 - 75 F / m, short of closed";
    EXPECT_TRUE(drawer->_ableTo);
    // Pulled open with twice the force, then the same push on an empty drawer goes further in a second.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 100);
    Button("BtnOpenTheDrawer");
    world.RunFor(30);
    EXPECT_NEAR(DrawerY(), forces::kDrawerOpenY, 0.2f);
    Weight("100Kg");
    world.RunFor(7);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 50);
    Button("BtnCloseTheDrawer");
    world.RunFor(1);
    EXPECT_GT(DrawerY() - forces::kDrawerOpenY, 2 * (after1s - forces::kDrawerOpenY)) << "F / m 50 against 0.5";
    world.RunFor(30);
    EXPECT_NEAR(DrawerY(), -5, 0.2f) << "an empty drawer closes fully";
}

TEST_F(ForcesBench, RefusalsShowTheirMessageAndMoveNothing) {
    struct Case {
        const char* button;
        float force;
        bool busyWeight;
        const char* message;
    } cases[] = {{"BtnCloseTheDrawer", 0, false, forces::PushPullDrawerHandler::kNoForce},
                 {"BtnOpenTheDrawer", 0, false, forces::PushPullDrawerHandler::kNoForce},
                 {"BtnCloseTheDrawer", 30, true, forces::PushPullDrawerHandler::kBusyClose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", c.force);
        if (c.busyWeight) Weight("10Kg");
        Button(c.button);
        world.Step();
        EXPECT_TRUE(engine::testkit::Shown("Canvas/MessageOfError"));
        EXPECT_EQ(TextOf("Canvas/MessageOfError/MessageOfErrorText"), c.message);
        EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY);
        world.RunFor(3.2f);
        EXPECT_FALSE(engine::testkit::Shown("Canvas/MessageOfError")) << "gone after 3 s";
        world.RunFor(4);
    }
    // Pull on an open drawer with a force: nothing at all.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 30);
    Button("BtnOpenTheDrawer");
    world.Step();
    EXPECT_FALSE(engine::testkit::Shown("Canvas/MessageOfError"));
    // The plus button stops at 160, the minus at 0.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 159);
    Button("BtnPlus");
    Button("BtnPlus");
    EXPECT_FLOAT_EQ(drawer->Force(), 160);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 1);
    Button("BtnMinus");
    Button("BtnMinus");
    EXPECT_FLOAT_EQ(drawer->Force(), 0);
}

// The guidance walks the drawer: a weight, a force above 20 N, the push (with its question a few
// seconds later); a weight click on a closed drawer moves nothing but still counts.
TEST_F(ForcesBench, TheGuidanceFollowsTheDrawerStepByStep) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    ASSERT_NE(help, nullptr);
    world.RunFor(1);
    EXPECT_EQ(kit::StepIndex(forces::kWeightStep), help->indexCounter - (help->indexCounter > 0 ? 1 : 0));
    Weight("100Kg");
    world.RunFor(1);
    EXPECT_GE(help->indexCounter, kit::StepIndex(forces::kForceStep));
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 20);
    world.Step();
    EXPECT_FALSE(drawer->isHidedSliderContextual) << "20 N is not above 20";
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 21);
    world.Step();
    EXPECT_TRUE(drawer->isHidedSliderContextual);
    world.RunFor(6);
    Button("BtnCloseTheDrawer");
    world.RunFor(6);
    EXPECT_GT(help->indexCounter, kit::StepIndex(forces::kCloseDrawerStep));
    EXPECT_NE(TextOf("ContextualHelp/Toast/ToastBox/ToastText").find("different weights"), std::string::npos)
        << TextOf("ContextualHelp/Toast/ToastBox/ToastText");
    world.RunFor(30);
    Weight("100Kg");
    world.RunFor(1);
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 100) << "the closed drawer keeps its load";
}

TEST_F(ForcesBench, ViewsPlayPauseAndResetOfThePushAndPullBench) {
    GameObject* cam = engine::Camera::main()->gameObject();
    Click(world, "Canvas/BtnLeft");
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Left View");
    EXPECT_LT(cam->transform()->position().x, -3.5f);
    Click(world, "Canvas/BtnFront");
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Front View");
    EXPECT_NEAR(cam->transform()->position().z, -4.985f, 0.05f);
    // Zoom: one degree a press, shown on the slider.
    const float fov = engine::Camera::main()->fieldOfView;
    Click(world, "Canvas/BtnPlus");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov - 1);
    EXPECT_FLOAT_EQ(ui->_slider->value(), fov - 1);
    Click(world, "Canvas/BtnMinus");
    Click(world, "Canvas/BtnMinus");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov + 1);
    // Pause stops time; reset runs it again, empties the drawer and sets the force to 0.
    Weight("50Kg");
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/ForceSlider", 80);
    Click(world, "Canvas/PlayPause");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(forces::AppConfig::isPauseApp);
    EXPECT_EQ(TextOf("Canvas/PlayPause"), "Play");
    Click(world, "Canvas/BtnReset");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/PlayPause"), "Pause");
    world.RunFor(6);
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 0);
    EXPECT_FLOAT_EQ(drawer->Force(), 0);
    EXPECT_NEAR(engine::testkit::AnyNamed("50Kg")->transform()->position().y, -1.1f, 0.02f);
}

}  // namespace

// The stages seen by their own cameras (the airplane's hangar and runway, the car on the highway) on
// the lab's own scene, headless at a fixed step: each view button turns the stage camera's rig, the
// top view tilting it, and a drag across the stage then turns the rig about the vertical while the
// view's tilt stays. Every stage's panel and every tab's caption read clear of the app's Back and
// of their buttons' edges.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/physics/surface_tension_viscocity/Airplane.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kAirBench = "Main/Designing an airplane/AirplaneExperiment(Clone)/AirplaneBench/";
const std::string kHangarRig = kAirBench + "Hanger/HangarCameraRig";
const std::string kRunwayRig = kAirBench + "Runway/RunwayPlaneHolder/RunwayCarriage/RunwayCameraRig";
const std::string kCarRig =
    "Main/Viscosity of engine oil/ViscosityExperiment(Clone)/ViscosityBench/HighwayStage/Car/CarCameraRig";

struct StageViews : lab_scene::LabScene {
    void TearDown() override { engine::HeadlessInput::Reset(); }
    void View(const std::string& view) {
        tk::Press("Canvas/CamViewButtons/" + view + "ViewButton");
        world.RunFor(1.5f);
    }
    void ToRunway() {
        HangerController::instance->wingareaUserinput = 10;
        tk::Press(kAirBench + "Hanger/HangarCanvas/HangarPanel/TakeOffButton");
        world.RunFor(1.5f);
    }
    // A sideways drag across the middle of the stage, off the screen's controls.
    void DragAcross(float pixels) {
        engine::HeadlessInput::MoveMouse({1100, 560});
        world.Step();
        engine::HeadlessInput::PressMouse(0);
        world.Step();
        for (int i = 0; i < 10; ++i) {
            engine::HeadlessInput::MoveMouse({1100 + pixels * (i + 1) / 10, 560});
            world.Step();
        }
        engine::HeadlessInput::ReleaseMouse(0);
        world.Step();
    }
    // How far the rig at the path stands from the angles, in degrees.
    static float From(const std::string& rig, Vector3 euler) {
        engine::GameObject* go = tk::Any(rig);
        return go ? Quaternion::Angle(go->transform()->localRotation, Quaternion::Euler(euler)) : 360.f;
    }
};

TEST_F(StageViews, EachViewTurnsTheStageCamerasRigAndTheTopViewTiltsIt) {
    struct Case {
        const char* view;
        Vector3 rig;
    };
    OpenTab(kAirplane);
    // The hangar is seen from in front of the plane: its top view pitches the rig.
    for (const Case& c : {Case{"Right", {0, -90, 0}}, Case{"Left", {0, 90, 0}}, Case{"Top", {20, 0, 0}},
                          Case{"Front", {0, 0, 0}}}) {
        View(c.view);
        EXPECT_LT(From(kHangarRig, c.rig), 0.5f) << "hangar " << c.view;
    }
    // The runway's rig rides beside the plane: its top view rolls it over the plane.
    ToRunway();
    View("Top");
    EXPECT_LT(From(kRunwayRig, {0, 0, -70}), 0.5f);
    EXPECT_FLOAT_EQ(CameraSwitch::instance->x, -70);
    View("Front");
    EXPECT_LT(From(kRunwayRig, {0, 0, 0}), 0.5f);
    // The car's camera: the views turn its rig about the vertical only.
    OpenTab(kViscosity);
    for (const Case& c : {Case{"Left", {0, -90, 0}}, Case{"Top", {0, 90, 0}}, Case{"Front", {0, 180, 0}}}) {
        View(c.view);
        EXPECT_LT(From(kCarRig, c.rig), 0.5f) << "highway " << c.view;
    }
}

TEST_F(StageViews, ADragTurnsTheRigAboutTheVerticalAndKeepsTheViewsTilt) {
    OpenTab(kAirplane);
    View("Top");
    DragAcross(200);
    engine::GameObject* hangar = tk::Any(kHangarRig);
    ASSERT_NE(hangar, nullptr);
    const Vector3 e = hangar->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 20, 0.5f);
    EXPECT_GT(std::abs(Quaternion::Angle(hangar->transform()->localRotation, Quaternion::Euler(20, 0, 0))), 5.f)
        << "the drag turned nothing";
    // The drag goes on from the view's turn: after the right view it starts at -90 about the vertical.
    View("Right");
    DragAcross(1);
    EXPECT_LT(From(kHangarRig, {0, -90, 0}), 2.f);
    ToRunway();
    View("Top");
    DragAcross(200);
    engine::GameObject* runway = tk::Any(kRunwayRig);
    ASSERT_NE(runway, nullptr);
    EXPECT_NEAR(runway->transform()->localEulerAngles().z, 290, 0.5f);  // -70, the roll kept
}

// The app's Back button, drawn over every lab at the top left, ends 105 of 1080 below the screen's top
// (its canvas is laid out against 1920 x 1080). Each bench's panel, reached as the student reaches it,
// starts below it.
TEST_F(StageViews, EveryStagesPanelStartsBelowTheAppsBack) {
    const std::string conceptBench = "Main/Surface tension : Concept/ConceptBench(Clone)/";
    const std::string oil = "Main/Viscosity of engine oil/ViscosityExperiment(Clone)/ViscosityBench/";
    struct Case {
        const char* stage;
        std::function<void()> reach;
        std::string panel;
    };
    const std::vector<Case> cases = {
        {"film balance", [&] { OpenTab(kConcept); }, conceptBench + "FilmBalance/FilmCanvas/FilmPanel"},
        {"floating",
         [&] {
             tk::Press(conceptBench + "FilmBalance/FilmCanvas/FilmPanel/NextExperiment");
             world.RunFor(0.3f);
         },
         conceptBench + "FloatingBench/FloatCanvas/FloatPanel"},
        {"highway", [&] { OpenTab(kViscosity); }, oil + "HighwayStage/HighwayCanvas/HighwayPanel"},
        {"laboratory",
         [&] {
             tk::Press(oil + "HighwayStage/HighwayCanvas/HighwayPanel/SampleControls/ToLaboratory");
             world.RunFor(0.5f);
         },
         oil + "LaboratoryStage/LabCanvas/LabPanel"},
        {"hangar", [&] { OpenTab(kAirplane); }, kAirBench + "Hanger/HangarCanvas/HangarPanel"},
        {"runway", [&] { ToRunway(); }, kAirBench + "Runway/RunwayCanvas/RunwayPanel"},
        {"sky",
         [&] {
             DesignofAirplaneController::instance->statee = DesignofAirplaneController::State::Skye;
             world.RunFor(0.3f);
         },
         kAirBench + "Skye/SkyCanvas/SkyPanel"},
        {"capillary", [&] { OpenTab(kCapillary); },
         "Main/Capillary Action/CapillaryExperiment(Clone)/CapillaryBench/CapCanvas/CapPanel"},
    };
    const float height = static_cast<float>(engine::Screen::height());
    const float backBottom = height * (1 - 105.f / 1080);  // screen y runs up from the bottom
    for (const Case& c : cases) {
        c.reach();
        ASSERT_TRUE(tk::Shown(c.panel)) << c.stage;
        engine::Rect box;
        ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(tk::Obj(c.panel)->transform(), box)) << c.stage;
        EXPECT_LT(box.y + box.height, backBottom) << c.stage << "'s panel reaches up under the app's Back";
    }
}

// Each tab's caption stands inside its button with a margin at both ends, and the bar of tabs ends
// before the pause button.
TEST_F(StageViews, EachTabsCaptionKeepsAMarginInsideItsButton) {
    const float width = static_cast<float>(engine::Screen::width());
    const float margin = 8 * width / 1920;
    engine::Rect pause;
    ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(tk::Obj("Canvas/PauseButton")->transform(), pause));
    for (const char* tab : {kConcept, kViscosity, kAirplane, kCapillary}) {
        engine::GameObject* button = tk::Obj(std::string("Canvas/TabBar/") + tab);
        ASSERT_NE(button, nullptr) << tab;
        engine::Transform* caption = button->transform()->GetChild(0);
        ASSERT_EQ(tk::TextOf(std::string("Canvas/TabBar/") + tab + "/" + caption->gameObject()->name), tab);
        engine::Rect b, t;
        ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(button->transform(), b));
        ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(caption, t));
        EXPECT_GE(t.x - b.x, margin) << tab;
        EXPECT_GE(b.x + b.width - (t.x + t.width), margin) << tab;
        EXPECT_LT(b.x + b.width, pause.x) << tab;
    }
}
}  // namespace

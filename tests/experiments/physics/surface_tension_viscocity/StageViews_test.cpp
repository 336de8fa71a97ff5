// The stages seen by their own cameras (the airplane's hangar and runway, the car on the highway) on
// the lab's own scene, headless at a fixed step: each view button turns the stage camera's rig, the
// top view tilting it, and a drag across the stage then turns the rig about the vertical while the
// view's tilt stays.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/Probes.h"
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
}  // namespace

// The engine-oil experiment on the lab's own scene, headless at a fixed step: the highway's run and
// its sample (the last case run), the laboratory's falling ball and its reading, the viscosity
// answer's band, the scale a missing mark leaves, the ball size, and the stopwatch's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"
#include "experiments/physics/surface_tension_viscocity/Viscosity.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::GameObject;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kBench = "Main/Viscosity of engine oil/ViscosityExperiment(Clone)/ViscosityBench/";
const std::string kRoad = kBench + "HighwayStage/HighwayCanvas/HighwayPanel/";
const std::string kLab = kBench + "LaboratoryStage/";
const std::string kLabPanel = kLab + "LabCanvas/LabPanel/";
const std::string kQuestion = kLab + "LabCanvas/ViscQuestion/";

struct ViscosityLab : lab_scene::LabScene {
    void Open() { OpenTab(kViscosity); }
    void ToLaboratory() {
        tk::Press(kRoad + "SampleControls/ToLaboratory");
        world.RunFor(0.5f);
    }
    // The sample poured and the ball dropped, played out to the bottom.
    void DropBall() {
        tk::PressPart(world, kLab + "SampleBeaker");
        world.RunFor(5);
        tk::PressPart(world, kLab + "MeasuringCylinder/Ball");
        world.RunFor(8);
    }
};

TEST_F(ViscosityLab, TheSampleIsTheLastUseCaseRunHotOrCold) {
    Open();
    HighwayControllerCanvas* road = HighwayControllerCanvas::instance.get();
    ASSERT_NE(road, nullptr);
    tk::Press(kRoad + "PourOil");
    world.RunFor(4.5f);
    EXPECT_TRUE(lab_scene::Interactable(kRoad + "10"));
    // Case A started, then case C: the sample is C's, not the first case run.
    tk::Press(kRoad + "10");
    world.RunFor(1);
    EXPECT_EQ(tk::TextOf(kRoad + "DistanceEnd"), "100 km");
    tk::Press(kRoad + "1");
    world.RunFor(1);
    EXPECT_EQ(tk::TextOf(kRoad + "DistanceEnd"), "25 km");
    EXPECT_EQ(tk::TextOf(kRoad + "TimeEnd"), "1 y");
    tk::Press(kRoad + "SampleControls/DrawSample");
    EXPECT_EQ(ViscocityOfEngineoil::instance->caseOil, static_cast<int>(CaseOil::caseChigh));
    // The reset clears the runs: drawing then keeps the sample it had.
    road->Resett();
    tk::Press(kRoad + "SampleControls/DrawSample");
    EXPECT_EQ(ViscocityOfEngineoil::instance->caseOil, static_cast<int>(CaseOil::caseChigh));
    EXPECT_TRUE(road->hightemp);
    EXPECT_EQ(tk::TextOf(kRoad + "TemperatureButton/TemperatureButtonText"), "High Temp");
}

TEST_F(ViscosityLab, TheRunEndsWithTheSampleControlsAndAColdEngineCoolsDown) {
    Open();
    tk::Press(kRoad + "PourOil");
    world.RunFor(4.5f);
    tk::Press(kRoad + "TemperatureButton");
    tk::Press(kRoad + "1");  // case C: 25 s wait, 15 s drive, 10 s cool-down from 45 degrees
    world.RunFor(30);
    EXPECT_FALSE(tk::Shown(kRoad + "SampleControls"));
    world.RunFor(15);
    EXPECT_TRUE(tk::Shown(kRoad + "CoolingDown"));
    world.RunFor(11);
    EXPECT_FALSE(tk::Shown(kRoad + "CoolingDown"));
    EXPECT_TRUE(tk::Shown(kRoad + "SampleControls"));
    auto* distance = tk::Obj(kRoad + "DistanceSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(distance->value(), 25);
}

TEST_F(ViscosityLab, TheOilInTheEngineFallsWhileTheCarDrivesAndComesBackAfter) {
    Open();
    HighwayControllerCanvas* road = HighwayControllerCanvas::instance.get();
    ASSERT_TRUE(road && road->OIl);
    engine::Transform* oil = road->OIl->transform();
    const float full = oil->localScale.y;
    const float floor = oil->localPosition.y - full / 2;
    tk::Press(kRoad + "PourOil");
    world.RunFor(4.5f);
    tk::Press(kRoad + "10");  // case A
    float lowest = full;
    for (int i = 0; i < 60 * 60 && !tk::Shown(kRoad + "SampleControls"); ++i) {
        world.Step();
        lowest = std::min(lowest, oil->localScale.y);
        // The oil stands on the engine's floor at every level.
        ASSERT_NEAR(oil->localPosition.y - oil->localScale.y / 2, floor, 1e-5f);
    }
    ASSERT_TRUE(tk::Shown(kRoad + "SampleControls"));
    EXPECT_NEAR(lowest, 0.15f * full, 0.01f * full);
    EXPECT_NEAR(oil->localScale.y, full, 0.02f * full);
}

// The student watches the car drive its use case and, in the engine view, the oil in the engine: the
// cameras ride with the car, so the car never leaves the picture, and the oil is in the engine view.
TEST_F(ViscosityLab, TheCarAndItsEngineOilStayInViewAsTheCarDrives) {
    Open();
    HighwayControllerCanvas* road = HighwayControllerCanvas::instance.get();
    ASSERT_TRUE(road && road->camera && road->camera1 && road->car && road->OIl);
    auto inView = [](engine::GameObject* cam, engine::Vector3 at) {
        const engine::Vector3 v = cam->GetComponent<engine::Camera>()->WorldToViewportPoint(at);
        return v.z > 0 && v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f;
    };
    tk::Press(kRoad + "PourOil");
    world.RunFor(4.5f);
    const engine::Vector3 start = road->car->transform()->position();
    tk::Press(kRoad + "10");  // case A
    for (int i = 0; i < 60 * 60 && !tk::Shown(kRoad + "SampleControls"); ++i) {
        world.Step();
        if (i % 30) continue;
        ASSERT_TRUE(inView(road->camera.get(), road->car->transform()->position())) << "step " << i;
        ASSERT_TRUE(inView(road->camera1.get(), road->OIl->bounds().center)) << "step " << i;
    }
    ASSERT_TRUE(tk::Shown(kRoad + "SampleControls"));
    EXPECT_GT((road->car->transform()->position() - start).magnitude(), 50) << "the car drove off";
}

TEST_F(ViscosityLab, TheBallFallsToItsTerminalVelocityAndTheAnswerIsJudgedWithinAHundredth) {
    Open();
    ToLaboratory();
    ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    ASSERT_NE(panel, nullptr);
    // The sample is poured: the beaker empties as the cylinder fills.
    EXPECT_TRUE(tk::Shown(kLab + "SampleBeaker/SampleBeakerOil"));
    EXPECT_FALSE(tk::Shown(kLab + "MeasuringCylinder/CylinderOil"));
    // Steel, 2 mm, case A hot (the sample before any run): 44 cm/s at the terminal-velocity mark.
    DropBall();
    EXPECT_FALSE(tk::Shown(kLab + "SampleBeaker/SampleBeakerOil"));
    EXPECT_TRUE(tk::Shown(kLab + "MeasuringCylinder/CylinderOil"));
    EXPECT_EQ(tk::TextOf(kLabPanel + "TerminalVelocity"), "44");
    auto* ball = tk::Any(kLab + "MeasuringCylinder/Ball");
    auto* bottom = tk::Any(kLab + "MeasuringCylinder/95");
    EXPECT_NEAR(ball->transform()->localPosition.y, bottom->transform()->localPosition.y, 1e-5f);
    EXPECT_FLOAT_EQ(panel->find_viscoity, panel->Viscocity);
    tk::Press(kLabPanel + "ViscosityQuestionButton");
    world.Step();
    struct Case {
        const char* typed;
        bool right, wrong;
    };
    const Case cases[] = {{".", false, false}, {"0.1526", false, true}, {"0.1324", false, true}, {"0.14", true, false}};
    for (const Case& c : cases) {
        tk::Type(world, kQuestion + "ViscosityAnswer", c.typed);
        tk::Press(kQuestion + "ViscSubmit");
        world.Step();
        EXPECT_EQ(tk::Shown(kQuestion + "ViscRight"), c.right) << c.typed;
        EXPECT_EQ(tk::Shown(kQuestion + "ViscWrong"), c.wrong) << c.typed;
    }
    EXPECT_FALSE(tk::Obj(kQuestion + "ViscosityAnswer")->GetComponent<engine::InputField>()->interactable);
}

TEST_F(ViscosityLab, TheCylindersFillerPlaysItsFillingState) {
    Open();
    ToLaboratory();
    GameObject* cylinder = tk::Any(kLab + "MeasuringCylinder");
    ASSERT_NE(cylinder, nullptr);
    auto* filler = cylinder->GetComponent<Beakercontroller>();
    ASSERT_NE(filler, nullptr);
    filler->Filloil();
    world.Step();
    EXPECT_EQ(kit::StateName(kit::AnimatorOf(cylinder)), "MeasuringCylinder");
    filler->measuringCyclinder = nullptr;  // no cylinder: nothing to fill, nothing breaks
    filler->Filloil();
    world.Step();
}

TEST_F(ViscosityLab, AVelocityNoMarkNamesSpeedsTheBallUpToTheBottom) {
    Open();
    ToLaboratory();
    ViscocityCanvasController::instance->terminalvelocity = 33;  // no mark is named "33"
    DropBall();
    auto* ball = tk::Any(kLab + "MeasuringCylinder/Ball");
    EXPECT_NEAR(ball->transform()->localPosition.y, tk::Any(kLab + "MeasuringCylinder/95")->transform()->localPosition.y,
                1e-5f);
    EXPECT_EQ(tk::TextOf(kLabPanel + "TerminalVelocity"), "44");
}

TEST_F(ViscosityLab, TheBallSizeSetsTheRadiusAndTheSamplesFall) {
    Open();
    ViscocityOfEngineoil::instance->caseOil = static_cast<int>(CaseOil::caseBhigh);
    ToLaboratory();
    tk::Press(kLabPanel + "BallSizeButton");
    tk::SetSlider(kLabPanel + "BallSizePanel/BallSizeSlider", 1);
    world.Step();
    EXPECT_FLOAT_EQ(ViscocityCanvasController::instance->Radius, 0.005f);
    EXPECT_FLOAT_EQ(tk::Any(kLab + "MeasuringCylinder/Ball")->transform()->localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(ViscosityofOIlController::instance->Speed, 0.00004f);
    EXPECT_FLOAT_EQ(ViscosityofOIlController::instance->velocityrotsteto, 180);
    EXPECT_EQ(tk::TextOf(kLabPanel + "BallSizePanel/BallSizeValue"), "5");
}

TEST_F(ViscosityLab, TheStopwatchRestartsOnEachStartAndSpeedsUpOnTimeLapse) {
    Open();
    ToLaboratory();
    clockSSController* clock = clockSSController::instance.get();
    ASSERT_NE(clock, nullptr);
    const std::string face = kLab + "Stopwatch/StopwatchFace";
    Fire("StartClock", "");
    world.RunFor(2);
    Fire("StartClock", "");  // one timer, from 0 again
    world.RunFor(1.05f);
    EXPECT_EQ(tk::TextOf(face), "00:01");
    Fire("TimeLapse", "Start");
    world.RunFor(3.05f);  // 20 times as fast: a minute more
    EXPECT_EQ(tk::TextOf(face), "01:02");
    Fire("TimeLapse", "other");
    EXPECT_TRUE(clock->Fast);
    Fire("TimeLapse", "Stop");
    EXPECT_FALSE(clock->Fast);
    clock->stoptime();
    world.RunFor(1);
    EXPECT_EQ(tk::TextOf(face), "01:02");
}

}  // namespace

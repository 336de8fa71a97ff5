// The lab's step-by-step guidance on its own scene, headless at a fixed step: each bench hands its
// own numbered steps to the guidance as it opens, the student's gestures move the hint on, a reset
// starts the bench's steps again, the tour leaves the guidance quiet, and the frame looks for no
// panel or quiz this lab does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Outline.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/TourLessonTabs.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kHint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
const std::string kConceptBench = "Main/Surface tension : Concept/ConceptBench(Clone)/";
const std::string kFilm = kConceptBench + "FilmBalance/FilmCanvas/FilmPanel/";
const std::string kRoad = "Main/Viscosity of engine oil/ViscosityExperiment(Clone)/ViscosityBench/HighwayStage/"
                          "HighwayCanvas/HighwayPanel/";
const std::string kHangar = "Main/Designing an airplane/AirplaneExperiment(Clone)/AirplaneBench/Hanger/HangarCanvas/"
                            "HangarPanel/";
const std::string kCapRig = "Main/Capillary Action/CapillaryExperiment(Clone)/CapillaryBench/CapillaryRig/";
const std::string kCapPanel = "Main/Capillary Action/CapillaryExperiment(Clone)/CapillaryBench/CapCanvas/CapPanel/";

struct BenchGuidance : lab_scene::LabScene {
    // The side hint as the student reads it, empty while none is shown.
    std::string Hint() { return tk::Shown(kHint) ? tk::ShownTextOf(kHint) : ""; }
    framework::ContextualHelpSystem* Help() { return framework::ContextualHelpSystem::instance.get(); }
};

// What the student does on a bench and the hint that shows after it.
struct Gesture {
    enum Kind { Wait, Button, Part, Slider } kind;
    std::string path;
    float seconds;
    const char* hint;          // a part of the hint shown afterwards
    std::string outlined = {};  // the button that hint outlines, if any
    float value = 0;            // where a slider is set
};

struct BenchWalk {
    const char* tab;
    const char* firstHint;
    std::vector<Gesture> gestures;
};

TEST_F(BenchGuidance, EachBenchShowsItsOwnStepsAndTheStudentsGesturesMoveThemOn) {
    const BenchWalk walks[] = {
        {kConcept, "Click the weight on the bench",
         {{Gesture::Part, kConceptBench + "FilmBalance/Weight", 3, "Choose the liquid"},
          // The frame stepped before the liquid: the guidance goes on past the liquid's step.
          {Gesture::Button, kFilm + "LengthUp", 0.5f, "Raise the weight"}}},
        {kViscosity, "a sample of the used oil goes to the laboratory",
         {{Gesture::Wait, "", 5.5f, "Pour fresh oil"},
          {Gesture::Button, kRoad + "PourOil", 4.5f, "hot or a cold engine"}}},
        {kAirplane, "then find the wing area",
         {{Gesture::Wait, "", 5.5f, "\"Take-off angle\"", kHangar + "AngleButton"},
          {Gesture::Button, kHangar + "AngleButton", 0.5f, "\"Lift speed\"", kHangar + "SpeedButton"}}},
        {kCapillary, "Click the capillary tube",
         {{Gesture::Part, kCapRig + "CapillaryTube", 3.5f, "Click the lens"},
          {Gesture::Part, kCapRig + "MeniscusLens", 2.5f, "Press Liquid and choose another liquid"},
          // Opening the list or the slider is not yet the choice its hint asks for.
          {Gesture::Button, kCapPanel + "LiquidButton", 0.5f, "Press Liquid and choose another liquid"},
          {Gesture::Button, kCapPanel + "CapLiquidChoice/CapLiquidChoiceOption1", 0.5f, "Press Radius"},
          {Gesture::Button, kCapPanel + "RadiusButton", 0.5f, "Press Radius"},
          {Gesture::Slider, kCapPanel + "RadiusPanel/RadiusSlider", 0.5f, "press \"Make a bubble\"", {}, 1.5f}}},
    };
    for (const BenchWalk& w : walks) {
        OpenTab(w.tab);
        world.RunFor(0.5f);
        EXPECT_NE(Hint().find(w.firstHint), std::string::npos) << w.tab << ": " << Hint();
        for (const Gesture& g : w.gestures) {
            if (g.kind == Gesture::Button) tk::Press(g.path);
            if (g.kind == Gesture::Part) tk::PressPart(world, g.path);
            if (g.kind == Gesture::Slider) tk::SetSlider(g.path, g.value);
            world.RunFor(g.seconds);
            EXPECT_NE(Hint().find(g.hint), std::string::npos) << w.tab << " after " << g.path << ": " << Hint();
            if (!g.outlined.empty()) {
                // The bench's own copy of the button is outlined, not the template's.
                engine::GameObject* button = tk::Obj(g.outlined);
                ASSERT_NE(button, nullptr) << g.outlined;
                EXPECT_NE(button->GetComponent<engine::Outline>(), nullptr) << g.outlined;
            }
        }
    }
}

TEST_F(BenchGuidance, TheStepsStandWhereTheBenchesReportThem) {
    // A bench reports a step by its name; its place in the bench's list is the number the benches'
    // reports and counter checks were made for, so the hint after each report is the next step's.
    struct Place {
        const char* tab;
        std::vector<std::pair<const Lab::Step*, int>> steps;
    };
    const Place places[] = {
        {kConcept, {{&kWeightPlaced, 0}, {&kLiquidChosen, 1}, {&kLengthStepped, 2}, {&kWeightRaised, 3},
                    {&kFloatingOpened, 4}, {&kStriderZoomed, 5}, {&kStriderMeasured, 6}, {&kStriderSank, 7},
                    {&kClipChosen, 8}, {&kPinLaid, 9}, {&kClipZoomed, 10}, {&kClipMeasured, 11}}},
        {kViscosity, {{&kOilPoured, 1}, {&kEngineTemperature, 2}, {&kUseCaseRun, 3}, {&kRunEnded, 4},
                      {&kLaboratoryOpened, 5}, {&kSamplePoured, 6}, {&kBallMaterial, 7}, {&kBallSizeStep, 8},
                      {&kBallAtBottom, 9}, {&kViscosityQuestion, 10}}},
        // The take-off is pressed before the final try ends, so it comes first.
        {kAirplane, {{&kTakeOffAngle, 1}, {&kLiftSpeed, 2}, {&kPressureDifference, 3}, {&kWingAnswered, 4},
                     {&kTakeOffPressed, 5}, {&kFinalTry, 6}}},
        {kCapillary, {{&kTubePlaced, 0}, {&kMeniscusZoomed, 1}, {&kCapillaryLiquid, 2}, {&kCapillaryRadius, 3},
                      {&kBubbleMade, 4}, {&kBubbleRisen, 5}}},
    };
    for (const Place& p : places) {
        OpenTab(p.tab);
        ASSERT_NE(Help(), nullptr);
        for (const auto& [step, index] : p.steps)
            EXPECT_EQ(Help()->IndexOfStep(step->name()), index) << p.tab << ": " << step->name();
    }
}

TEST_F(BenchGuidance, AResetStartsTheBenchsStepsAgain) {
    OpenTab(kConcept);
    tk::PressPart(world, kConceptBench + "FilmBalance/Weight");
    world.RunFor(3);
    ASSERT_NE(Hint().find("Choose the liquid"), std::string::npos) << Hint();
    tk::Press("Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_EQ(Help()->indexCounter, 0);
    EXPECT_NE(Hint().find("Click the weight on the bench"), std::string::npos) << Hint();
    // The new bench's steps answer the new bench's reports.
    tk::PressPart(world, kConceptBench + "FilmBalance/Weight");
    world.RunFor(3);
    EXPECT_NE(Hint().find("Choose the liquid"), std::string::npos) << Hint();
}

TEST_F(BenchGuidance, TheTourLeadsWithItsOwnHintsAndTheGuidanceStaysQuiet) {
    // A free bench's hint first, then the tour: no step of the guidance shows over the tour's benches.
    OpenTab(kCapillary);
    ASSERT_FALSE(Hint().empty());
    tk::Press("Canvas/TourButton");
    world.Step();
    ASSERT_TRUE(TourOn());
    OpenTab(kConcept);
    world.RunFor(2);
    EXPECT_EQ(Hint(), "");
    // A bench that reports a step in the tour too (the floating bench opened) finds it in its own
    // steps, and still nothing shows.
    world.log().Clear();
    tk::Press(kFilm + "NextExperiment");
    world.RunFor(1);
    EXPECT_EQ(Hint(), "");
    for (const std::string& line : world.log().Lines()) EXPECT_EQ(line.find("is not in scene"), std::string::npos) << line;
}

TEST_F(BenchGuidance, TheFrameLooksForNoPanelOrQuizTheLabLacks) {
    world.log().Clear();
    for (const char* tab : {kConcept, kViscosity, kAirplane, kCapillary}) OpenTab(tab);
    tk::Press("Canvas/ResetButton");
    world.RunFor(1.5f);
    for (const std::string& line : world.log().Lines()) {
        EXPECT_EQ(line.find("TitrationSpeedController"), std::string::npos) << line;
        EXPECT_EQ(line.find("TemperatureQuiz"), std::string::npos) << line;
        EXPECT_EQ(line.find("No Temp Quiz"), std::string::npos) << line;
    }
}

// Every bench is a tab on the bar: pressed in the tour's camera lesson one once opened its bench under
// the lesson.
TEST_F(BenchGuidance, TheTabsTakeNoPressInTheToursCameraLesson) {
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {kConcept, kViscosity, kAirplane, kCapillary}, 1.2f);
    for (const char* bench : {"Main/Surface tension : Concept/ConceptBench(Clone)",
                              "Main/Viscosity of engine oil/ViscosityExperiment(Clone)",
                              "Main/Designing an airplane/AirplaneExperiment(Clone)",
                              "Main/Capillary Action/CapillaryExperiment(Clone)"})
        EXPECT_EQ(tk::Any(bench), nullptr) << bench << " opened under the lesson";
}

// After the objective the bench is empty until a tab is chosen: a hint says to choose one, and goes
// when a tab is pressed; in the tour it never shows.
TEST_F(BenchGuidance, AfterTheObjectiveAHintAsksForAnExperimentUntilATabIsPressed) {
    EXPECT_FALSE(tk::Shown("Canvas/PickExperimentHint"));
    tk::Press("Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    EXPECT_TRUE(tk::Shown("Canvas/PickExperimentHint"));
    EXPECT_EQ(tk::TextOf("Canvas/PickExperimentHint/PickExperimentHintText"), "Choose an experiment from the tabs at the top.");
    OpenTab(kCapillary);
    EXPECT_FALSE(tk::Shown("Canvas/PickExperimentHint"));
    // In the tour its cards lead: the objective's Next shows no such hint.
    tk::Press("Canvas/TourButton");
    world.RunFor(1);
    tk::Press("Canvas/ObjectivePanel/ObjectiveNext");
    world.RunFor(0.5f);
    EXPECT_TRUE(TourOn());
    EXPECT_FALSE(tk::Shown("Canvas/PickExperimentHint"));
}

}  // namespace

// The separation lab's benches headless on the module's own scene, by a student's clicks and drags:
// the thermometer and the burner's flame, the bench clock's time lapse, the settling button and the
// stage conclusions of the filtration, the saturation label, the strainers' shaking speed, the two
// sieving benches' buttons, the task panel, the labels and hint buttons, the tour's labels and hint
// steps and the enlarged text on a phone.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/separation_of_substances/Activities.h"
#include "experiments/chemistry/separation_of_substances/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
namespace sep = SeparationOfSubstances;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/separation_of_substances/scenes/SeparationOfSubstances.json";
const std::string kBar = "Canvas/TabBar/";
const std::string kRow = kBar + "Traditional Methods/subTab_Traditional Methods/";
const std::string kHeading = "Canvas/InferencePanel/HeadingPlate/Heading";
const std::string kTray = "Canvas/InferencePanel/Tray";
const std::string kSettle = "Canvas/SedimentationButton";

engine::Slider* SliderAt(const std::string& path) {
    GameObject* go = engine::testkit::Any(path);
    return go ? go->GetComponent<engine::Slider>() : nullptr;
}

struct SeparationBenches : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 1.5f); }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        LabScene::TearDown();
    }
    // Presses each part in turn, letting each one's step play out.
    void Steps(const std::vector<std::pair<const char*, float>>& steps) {
        for (auto& [part, seconds] : steps) {
            Press(part);
            Run(seconds + 0.6f);
        }
    }
    // The same, first putting down a conclusion that is up.
    void StepsPastConclusions(const std::vector<std::pair<const char*, float>>& steps) {
        for (auto& [part, seconds] : steps) {
            if (Shown(kTray)) {
                Click(kTray);
                Run(0.6f);
            }
            Press(part);
            Run(seconds + 0.6f);
        }
    }
    // The tour begun and its camera lesson, labels and hint steps walked, up to the experiments.
    void IntoTheExperiments() {
        Click("Canvas/TourButton");
        Run(1);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        Click("Canvas/CamViewButtons/LeftViewButton");
        Run(1.2f);
        Click("Canvas/CamViewButtons/FrontViewButton");
        Run(1.2f);
        Click("Canvas/camZoomClickI/ZoomHintButton");
        Run(0.5f);
        Click("Canvas/camOrbitClickI/OrbitHintButton");
        Run(1.2f);
        Click("Canvas/BottomPanel/LabelsButton");
        Click("Canvas/HintButton");
        Run(0.2f);
    }
    int Reading() const { return sep::Thermameter::instance ? sep::Thermameter::instance->Temp_limit_Min : -1; }
    std::string Caption() { return ShownTextOf("Canvas/Caption"); }
};

// The caption follows the bench: the thermometer put in the solution, climbing to boiling at a
// high flame for ten seconds, is not asked for again meanwhile; the dish is asked for once it has
// done.
TEST_F(SeparationBenches, TheEvaporationCaptionLeavesTheThermometerOnceItIsIn) {
    Click(kBar + "Evaporation & Condensation");
    Run(0.5f);
    Steps({{"Spoon_1", 2.5f}, {"Splinter", 3}, {"Burner", 1}});
    ASSERT_EQ(Caption(), "Click the thermometer to put it in the solution.");
    engine::testkit::SetSlider("Canvas/BurnerFlame/BurnerFlameSlider", 5);
    Press("Thermameter");
    for (float t : {0.5f, 4.f, 4.f}) {
        Run(t);
        EXPECT_NE(Caption(), "Click the thermometer to put it in the solution.") << "reading " << Reading();
    }
    Run(2.1f);
    EXPECT_EQ(Caption(), "Click the dish to hold it over the steam.");
}

TEST_F(SeparationBenches, TheThermometerRisesToBoilingLocksTheFlameAtItsTopAndCoolsToRoomTemperature) {
    Click(kBar + "Evaporation & Condensation");
    Run(0.5f);
    Steps({{"Spoon_1", 2.5f}, {"Splinter", 3}, {"Burner", 1}});
    engine::Slider* flame = SliderAt("Canvas/BurnerFlame/BurnerFlameSlider");
    ASSERT_NE(flame, nullptr);
    ASSERT_TRUE(flame->interactable);
    const std::string panel = "Canvas/BurnerFlame/";
    EXPECT_EQ(ShownTextOf(panel + "BurnerFlameCaption"), "Burner flame");
    // The slider's ends are named: its left end is the lowest flame, not none.
    EXPECT_EQ(ShownTextOf(panel + "BurnerFlameLow"), "Low");
    EXPECT_EQ(ShownTextOf(panel + "BurnerFlameHigh"), "High");
    Press("Thermameter");
    Run(3.6f);
    EXPECT_EQ(Reading(), 25) << "the thermometer settles in the solution before it reads";
    EXPECT_EQ(ShownTextOf("EvaporationBench(Clone)/ThermometerReading/ThermometerReadingText"), "25\u00b0C");
    Run(2.5f);
    EXPECT_GT(Reading(), 25);
    EXPECT_LT(Reading(), 80);
    EXPECT_FALSE(Shown("EvaporationBench(Clone)/EvapBeaker/Vapour")) << "no boiling below 80 degrees";
    Run(4);
    EXPECT_GE(Reading(), 80);
    EXPECT_TRUE(Shown("EvaporationBench(Clone)/EvapBeaker/Vapour")) << "the solution boils at 80 degrees";
    Run(3);
    EXPECT_EQ(Reading(), 100) << "the reading stops at the thermometer's top";
    EXPECT_EQ(flame->value(), flame->minValue) << "the flame is turned down";
    EXPECT_FALSE(flame->interactable) << "and locked";
    EXPECT_EQ(ShownTextOf(panel + "BurnerFlameCaption"), "Flame turned low at 100\u00b0C")
        << "the knob at its low end says why, while the flame still burns";
    EXPECT_TRUE(Shown("EvaporationBench(Clone)/Flame")) << "the flame burns on, low";
    // Taken out, it falls fast to room temperature and stays there.
    Press("China_dish");
    Run(3);
    EXPECT_TRUE(Shown("EvaporationBench(Clone)/EvapBeaker/Vapour")) << "it steams while water is left";
    Run(2.6f);
    EXPECT_FALSE(Shown("EvaporationBench(Clone)/EvapBeaker/Vapour")) << "the steam goes with the last water";
    Press("Thermameter");
    Run(1.5f);
    EXPECT_EQ(Reading(), 25);
    Run(1);
    EXPECT_EQ(Reading(), 25) << "it never reads below room temperature";
    EXPECT_EQ(ShownTextOf("EvaporationBench(Clone)/ThermometerReading/ThermometerReadingText"), "25\u00b0C");
}

TEST_F(SeparationBenches, TheFlameFollowsItsSliderWhichShowsOnlyWhileTheBurnerBurns) {
    Click(kBar + "Evaporation & Condensation");
    Run(0.5f);
    Steps({{"Spoon_1", 2.5f}, {"Splinter", 3}});
    EXPECT_FALSE(Shown("Canvas/BurnerFlame")) << "no slider before the burner is lit";
    Press("Burner");
    Run(1.6f);
    ASSERT_TRUE(Shown("Canvas/BurnerFlame"));
    EXPECT_TRUE(Shown("Canvas/BurnerFlame/BurnerFlameHint"));
    const struct {
        float value, width;
    } cases[] = {{1, 0.2f}, {5, 1.0f}, {2, 0.4f}};
    for (const auto& c : cases) {
        engine::testkit::SetSlider("Canvas/BurnerFlame/BurnerFlameSlider", c.value);
        auto s = Obj("EvaporationBench(Clone)/Flame")->transform()->localScale;
        EXPECT_FLOAT_EQ(s.x, c.width) << c.value;
        EXPECT_FLOAT_EQ(s.z, c.width) << c.value;
        EXPECT_FLOAT_EQ(s.y, 1) << "the flame keeps its height";
    }
    EXPECT_FALSE(Shown("Canvas/BurnerFlame/BurnerFlameHint")) << "the hint goes once the slider is moved";
    // Put out (after the thermometer and the dish), the slider goes.
    Steps({{"Thermameter", 10}, {"China_dish", 5}, {"Thermameter", 1.5f}, {"Burner", 1}});
    EXPECT_FALSE(Shown("EvaporationBench(Clone)/Flame"));
    EXPECT_FALSE(Shown("Canvas/BurnerFlame"));
    // Another experiment never shows it.
    Click(kBar + "Magnetic Separation");
    Run(0.5f);
    EXPECT_FALSE(Shown("Canvas/BurnerFlame"));
}

TEST_F(SeparationBenches, TheBenchClockRunsTwentyTimesFasterWhileTheSoilSettles) {
    Click(kBar + "Sedimentation, Decantation & Filtration");
    Run(0.5f);
    auto* clock = sep::ClockController::instance.get();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Text(), "00:00") << "the clock waits for the soil";
    Press("Spoon");
    Run(3.1f);
    const int afterSpoon = clock->ShownSeconds();
    EXPECT_GE(afterSpoon, 2);
    EXPECT_LE(afterSpoon, 4);
    Press("Splinter");
    Run(10.5f);
    const int beforeSettling = clock->ShownSeconds();
    EXPECT_NEAR(beforeSettling, afterSpoon + 10.5f, 1.5f) << "stirring runs at the clock's own pace";
    Click(kSettle);
    Run(4);
    EXPECT_NEAR(clock->ShownSeconds(), beforeSettling + 4 * 20, 6) << "settling runs twenty times faster";
    Run(2);
    const int settled = clock->ShownSeconds();
    Run(2);
    EXPECT_NEAR(clock->ShownSeconds(), settled + 2, 1) << "back at its own pace once the soil has settled";
}

// The spoon's soil shows in the water and the glass rod stirs it muddy: the student sees the brown
// mixture that is then left to settle, where the beaker had stayed clear blue all along.
TEST_F(SeparationBenches, TheStirredSoilTurnsTheWaterMuddy) {
    Click(kBar + "Sedimentation, Decantation & Filtration");
    Run(0.5f);
    const std::string beaker = "FiltrationBench(Clone)/Beaker/";
    Steps({{"Spoon", 2.5f}});
    EXPECT_TRUE(Shown(beaker + "Mud")) << "the spooned soil lies in the water";
    ASSERT_TRUE(Shown(beaker + "Water"));
    const engine::Bounds w = Obj(beaker + "Water")->GetComponent<engine::Renderer>()->bounds();
    Press("Splinter");
    Run(3.6f);
    ASSERT_TRUE(Shown(beaker + "Murk"));
    auto* murk = Obj(beaker + "Murk")->GetComponent<engine::Renderer>();
    const engine::Color brown = murk->material()->GetColor("_Color");
    EXPECT_GT(brown.r, brown.b + 0.15f) << "the murk is brown";
    const engine::Bounds m = murk->bounds();
    EXPECT_GE(m.max().y, w.max().y - 0.002f) << "up to the water's top";
    EXPECT_GE(m.extents.x, w.extents.x) << "as wide as the water, so the student sees it and not the water";
    EXPECT_FALSE(Shown(beaker + "Water")) << "the clear water no longer shows through";
    // Left to settle, clear water stands over the soil going down.
    Run(7);
    Click(kSettle);
    Run(1);
    EXPECT_TRUE(Shown(beaker + "Water"));
    Run(4);
    EXPECT_TRUE(Shown(beaker + "Sediment"));
    EXPECT_TRUE(Shown(beaker + "Water"));
}

TEST_F(SeparationBenches, TheSettlingButtonComesTenSecondsAfterTheStirringAndOnlyItSettles) {
    Click(kBar + "Sedimentation, Decantation & Filtration");
    Run(0.5f);
    Steps({{"Spoon", 2.5f}});
    auto* button = Obj(kSettle)->GetComponent<engine::Button>();
    EXPECT_FALSE(button->interactable);
    // Greyed, it says what it waits for, so that it reads as not yet rather than broken.
    EXPECT_EQ(ShownTextOf(kSettle + "/SettleWaits"), "Comes once the soil is stirred in");
    Press("Splinter");
    Run(9);
    EXPECT_FALSE(button->interactable) << "not before ten seconds";
    EXPECT_FALSE(Shown(kSettle + "/SettleHint"));
    EXPECT_TRUE(Shown(kSettle + "/SettleWaits"));
    // A press on the beaker does not settle it.
    const std::string waiting = Caption();
    Press("Beaker");
    Run(1);
    EXPECT_EQ(Caption(), waiting);
    Run(0.5f);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(Shown(kSettle + "/SettleHint"));
    EXPECT_FALSE(Shown(kSettle + "/SettleWaits")) << "pressable now: the hint takes the note's place";
    Click(kSettle);
    EXPECT_FALSE(button->interactable) << "one settling";
    EXPECT_FALSE(Shown(kSettle + "/SettleHint"));
    Run(5);
    EXPECT_TRUE(Shown("FiltrationBench(Clone)/Beaker/Sediment"));
    EXPECT_EQ(Caption(), "Click the beaker to pour the clear water off into the second beaker.");
    // Away from the bench, the button goes with it.
    Click(kBar + "Magnetic Separation");
    Run(0.5f);
    EXPECT_FALSE(Shown(kSettle));
}

TEST_F(SeparationBenches, EachFiltrationStageRaisesItsConclusionAndReadiesTheNext) {
    Click(kBar + "Sedimentation, Decantation & Filtration");
    Run(0.5f);
    Steps({{"Spoon", 2.5f}, {"Splinter", 10.5f}});
    Click(kSettle);
    Run(4.6f);
    // Settled: the sedimentation's conclusion rises.
    ASSERT_TRUE(Shown(kTray));
    EXPECT_EQ(ShownTextOf(kHeading), "Sedimentation");
    Click(kTray);
    Run(0.6f);
    EXPECT_FALSE(Shown(kTray)) << "a click puts it down";
    EXPECT_EQ(engine::testkit::TextOf(kHeading), "Decantation") << "the next stage's conclusion is ready";
    Steps({{"Beaker", 3}});
    ASSERT_TRUE(Shown(kTray));
    EXPECT_EQ(ShownTextOf(kHeading), "Decantation");
    Click(kTray);
    Run(0.6f);
    EXPECT_EQ(engine::testkit::TextOf(kHeading), "Filtration");
    Steps({{"Beaker1", 3.5f}});
    Run(1);
    ASSERT_TRUE(Shown(kTray)) << "the end raises the filtration";
    EXPECT_EQ(ShownTextOf(kHeading), "Filtration");
}

TEST_F(SeparationBenches, TheLabelSaysWhetherTheSolutionIsSaturatedAfterEachStirring) {
    Click(kBar + "Saturated & Unsaturated Solution");
    Run(0.5f);
    const std::string label = "SaturationBench(Clone)/SaturationLabel";
    Steps({{"Jug", 3}, {"Spoon", 2.5f}});
    EXPECT_FALSE(Shown(label)) << "no label before the salt is stirred";
    const struct {
        std::vector<std::pair<const char*, float>> before;  // the steps before the stirring
        const char* says;
    } cases[] = {{{}, "Unsaturated"}, {{{"Spoon", 2.5f}}, "Saturated"}, {{{"Burner", 1}, {"Tharmometer", 6}}, "Unsaturated"}};
    for (const auto& c : cases) {
        StepsPastConclusions(c.before);
        Press("Splinter");
        Run(2.5f);
        Run(1);
        ASSERT_TRUE(Shown(label)) << c.says;
        EXPECT_EQ(ShownTextOf(label + "/SaturationLabelText"), c.says);
        Run(0.6f);
    }
}

TEST_F(SeparationBenches, ReachingTheHeatingRaisesTheTwoKindsOfSolutionThenReadiesTheHeatingsConclusion) {
    Click(kBar + "Saturated & Unsaturated Solution");
    Run(0.5f);
    Steps({{"Jug", 3}, {"Spoon", 2.5f}, {"Splinter", 3}, {"Spoon", 2.5f}, {"Splinter", 3}});
    Run(0.5f);
    ASSERT_TRUE(Shown(kTray));
    EXPECT_EQ(ShownTextOf(kHeading), "Saturated & Unsaturated solution");
    EXPECT_EQ(ShownTextOf("Canvas/InferencePanel/Tray/Message").rfind("Unsaturated solution is a type of solution", 0), 0u);
    Click(kTray);
    Run(0.6f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/InferencePanel/Tray/Message"),
              "More amount of a substance can be dissolved further in a saturated solution by heating.");
    Steps({{"Burner", 1}, {"Tharmometer", 6}, {"Splinter", 3}});
    Run(1);
    EXPECT_TRUE(Shown(kTray)) << "the end raises the heating's conclusion";
    EXPECT_EQ(ShownTextOf("Canvas/InferencePanel/Tray/Message"),
              "More amount of a substance can be dissolved further in a saturated solution by heating.");
}

TEST_F(SeparationBenches, AStrainerShakesAtTheSlidersSpeedAndOtherwiseAtItsOwn) {
    Click(kBar + "Traditional Methods");
    Click(kRow + "Sieving");
    Run(0.5f);
    Click("Canvas/SievingChoice/WheatMillButton");
    Run(0.5f);
    Steps({{"WheatBag", 2.5f}, {"Stianer_2", 2}});
    auto* fine = Obj("WheatMillBench(Clone)/Stianer_2")->GetComponent<engine::Animator>();
    ASSERT_NE(fine, nullptr);
    const struct {
        float slider, speed;
    } cases[] = {{1, 0.5f}, {2, 1.0f}, {3, 1.5f}};
    Press("Stianer_2");
    for (const auto& c : cases) {
        engine::testkit::SetSlider("Canvas/ShakeSpeed/ShakeSpeedSlider", c.slider);
        Run(0.1f);
        EXPECT_FLOAT_EQ(fine->speed, c.speed) << "slider " << c.slider;
    }
    // Slow: the shaking takes twice its time.
    engine::testkit::SetSlider("Canvas/ShakeSpeed/ShakeSpeedSlider", 1);
    Run(4);
    EXPECT_EQ(Caption(), "Click the strainer to shake it over the bowl; the slider sets how fast.")
        << "still shaking at half speed";
    Run(3);
    EXPECT_EQ(Caption(), "Click the coarse strainer to put a heap of milled wheat in it.");
    EXPECT_FLOAT_EQ(fine->speed, 1) << "a strainer at rest moves at its own speed";
    engine::testkit::SetSlider("Canvas/ShakeSpeed/ShakeSpeedSlider", 3);
    Run(0.1f);
    EXPECT_FLOAT_EQ(fine->speed, 1) << "the slider only speeds a shaking strainer";
}

TEST_F(SeparationBenches, TheWheatMillGivesTheStrainersTaskOnceItsWheatIsPoured) {
    Click(kBar + "Traditional Methods");
    Click(kRow + "Sieving");
    Run(0.5f);
    Click("Canvas/SievingChoice/WheatMillButton");
    Run(1);
    auto* task = sep::StartInstructions::instance.get();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Message(),
              "Put a stack of wheat grains onto a slanted sieve to separate large-sized impurities.");
    Steps({{"WheatBag", 2.5f}});
    EXPECT_EQ(task->Message().rfind("Put a stack of wheat flour in a strainer", 0), 0u);
    EXPECT_TRUE(Shown("Canvas/StartPanel/StartMessage"));
}

// The settling button's note, and the hint that takes its place, stand clear of the dish of soil the
// spoon takes from (beside the button they covered it), at both sizes.
TEST_F(SeparationBenches, TheSettlingButtonsNoteAndHintLeaveTheDishOfSoilInSight) {
    Click(kBar + "Sedimentation, Decantation & Filtration");
    Run(0.5f);
    const std::string dish = "FiltrationBench(Clone)/SoilDish";
    auto clear = [&](const std::string& card) {
        on_screen::AtBothSizes(
            [&] {
                ASSERT_TRUE(Shown(card)) << card;
                EXPECT_FALSE(on_screen::Laid(card).Overlaps(on_screen::Drawn(dish)))
                    << card << " over the soil";
            },
            [&] { Run(0.1f); });
    };
    clear(kSettle + "/SettleWaits");
    Steps({{"Spoon", 2.5f}, {"Splinter", 3}});
    Run(8);
    clear(kSettle + "/SettleHint");
}

// A tab on the bar closes the open row of traditional methods, which would otherwise stand over the
// chosen bench; an experiment chosen from the row keeps the row open, the way to its neighbours.
TEST_F(SeparationBenches, ABarTabClosesTheRowOfTraditionalMethodsAndARowExperimentKeepsIt) {
    const struct {
        std::string choice;
        bool rowStays;
    } cases[] = {{kRow + "Threshing", true},
                 {kBar + "Sedimentation, Decantation & Filtration", false},
                 {kRow + "Winnowing", true},
                 {kBar + "Evaporation & Condensation", false},
                 {kRow + "Sieving", true},
                 {kBar + "Magnetic Separation", false},
                 {kBar + "Saturated & Unsaturated Solution", false}};
    for (const auto& c : cases) {
        Click(kBar + "Traditional Methods");
        Run(0.2f);
        ASSERT_TRUE(Shown(kRow + "Threshing"));
        Click(c.choice);
        Run(1);
        EXPECT_EQ(Shown(kRow + "Threshing"), c.rowStays) << c.choice;
        EXPECT_NE(Caption(), "") << c.choice << ": its experiment started";
    }
}

TEST_F(SeparationBenches, TheSievingBenchesButtonsOpenEachOtherAndLockTheirOwn) {
    EXPECT_FALSE(Shown("Canvas/SievingChoice")) << "no sieving bench yet";
    Click(kBar + "Traditional Methods");
    Click(kRow + "Sieving");
    Run(0.5f);
    auto* flour = Obj("Canvas/SievingChoice/FlourSieveButton")->GetComponent<engine::Button>();
    auto* mill = Obj("Canvas/SievingChoice/WheatMillButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(flour->interactable);
    EXPECT_TRUE(mill->interactable);
    Click("Canvas/SievingChoice/WheatMillButton");
    Run(0.5f);
    EXPECT_TRUE(Shown("Controller/WheatMill"));
    EXPECT_FALSE(Shown("Controller/Sieving"));
    EXPECT_TRUE(flour->interactable);
    EXPECT_FALSE(mill->interactable);
    EXPECT_TRUE(Shown("Canvas/ShakeSpeed"));
    Click("Canvas/SievingChoice/FlourSieveButton");
    Run(0.5f);
    EXPECT_TRUE(Shown("Controller/Sieving"));
    EXPECT_FALSE(Shown("Canvas/ShakeSpeed")) << "the shaking speed is the mill's";
    Click(kBar + "Magnetic Separation");
    Run(0.5f);
    EXPECT_FALSE(Shown("Canvas/SievingChoice")) << "the buttons go with the sieving benches";
}

TEST_F(SeparationBenches, TheTaskSlidesInAClickPutsItAwayAndTheNotchBringsItBack) {
    Click(kBar + "Magnetic Separation");
    Run(0.3f);
    EXPECT_FALSE(Shown("Canvas/StartPanel/StartMessage")) << "it slides in after half a second";
    Run(0.5f);
    ASSERT_TRUE(Shown("Canvas/StartPanel/StartMessage"));
    EXPECT_EQ(ShownTextOf("Canvas/StartPanel/StartMessage/StartMessageText").rfind("Mix some sand with iron filings", 0),
              0u);
    Press("FilingsJar");
    Run(0.5f);
    EXPECT_FALSE(Shown("Canvas/StartPanel/StartMessage")) << "any click puts it away";
    Click("Canvas/StartPanel/StartNotch");
    Run(0.5f);
    EXPECT_TRUE(Shown("Canvas/StartPanel/StartMessage")) << "the notch brings it back";
}

TEST_F(SeparationBenches, ANewTaskWaitsWhileAConclusionIsUp) {
    Click(kBar + "Magnetic Separation");
    Run(0.5f);
    Steps({{"FilingsJar", 2.5f}, {"Magnet", 3.5f}});
    Run(1);
    ASSERT_TRUE(Shown(kTray));
    // The wheat mill's second task comes while the conclusion is up: it waits for it to go down.
    sep::StartInstructions::instance->StartInstruction("Next task", 0.5f);
    Run(1);
    EXPECT_FALSE(Shown("Canvas/StartPanel/StartMessage"));
    Click(kTray);
    Run(1);
    EXPECT_TRUE(Shown("Canvas/StartPanel/StartMessage"));
    EXPECT_EQ(ShownTextOf("Canvas/StartPanel/StartMessage/StartMessageText"), "Next task");
}

TEST_F(SeparationBenches, TheLabelsButtonShowsTheApparatusNamesTurnedToTheCamera) {
    Click(kBar + "Evaporation & Condensation");
    Run(0.5f);
    const std::string label = "EvaporationBench(Clone)/EvapBeakerLabel";
    EXPECT_FALSE(Shown(label));
    Click("Canvas/BottomPanel/LabelsButton");
    Run(0.1f);
    ASSERT_TRUE(Shown(label));
    GameObject* l = Obj(label);
    engine::Vector3 toCamera = engine::Camera::main()->transform()->position() - l->transform()->position();
    EXPECT_GT(engine::Vector3::Dot(l->transform()->forward(), toCamera.normalized()), 0.99f)
        << "it faces the camera";
    // The camera moves to the left view: the label turns with it.
    Click("Canvas/CamViewButtons/LeftViewButton");
    Run(1.5f);
    toCamera = engine::Camera::main()->transform()->position() - l->transform()->position();
    EXPECT_GT(engine::Vector3::Dot(l->transform()->forward(), toCamera.normalized()), 0.99f);
    Click("Canvas/BottomPanel/LabelsButton");
    Run(0.1f);
    EXPECT_FALSE(Shown(label)) << "a second press hides them again";
}

// With the labels on, from the front at both sizes, each apparatus name reads whole: no screen
// control over it (the open row of traditional methods, the inference notch) and not behind the
// tripod. "Fan" and "Wind gauge" stood at the row's buttons, "Unsaturated" under the notch and each
// bench's "Thermometer" behind the tripod's plate.
TEST_F(SeparationBenches, WithTheLabelsOnEachNameReadsWholeFromTheFront) {
    const std::vector<std::pair<const char*, float>> saturationRun = {
        {"Jug", 3},      {"Spoon", 2.5f}, {"Splinter", 3},    {"Spoon", 2.5f},
        {"Splinter", 3}, {"Burner", 1},   {"Tharmometer", 6}, {"Splinter", 3}};
    const struct {
        const char* tab;
        const char* row;  // the row's experiment, or none
        const char* bench;
        std::vector<std::pair<const char*, float>> steps;  // the steps that bring its labels and notch
        const char* before;                                // a shape nearer the camera than some names
    } benches[] = {
        {"Traditional Methods", "Winnowing", "Controller/Winnowing/WinnowingBench(Clone)", {}, nullptr},
        {"Sedimentation, Decantation & Filtration",
         nullptr,
         "Controller/Sedimentation, Decantation & Filtration/FiltrationBench(Clone)",
         {},
         nullptr},
        {"Evaporation & Condensation",
         nullptr,
         "Controller/Evaporation & Condensation/EvaporationBench(Clone)",
         {},
         "Tripod"},
        {"Saturated & Unsaturated Solution", nullptr,
         "Controller/Saturated & Unsaturated Solution/SaturationBench(Clone)", saturationRun, "Tripod"},
    };
    Click("Canvas/BottomPanel/LabelsButton");
    for (const auto& b : benches) {
        SCOPED_TRACE(b.bench);
        Click(kBar + b.tab);
        Run(0.5f);
        if (b.row) {
            Click(kRow + b.row);
            Run(0.5f);
        }
        StepsPastConclusions(b.steps);
        if (Shown(kTray)) {  // a conclusion put down leaves its notch
            Click(kTray);
            Run(0.6f);
        }
        GameObject* bench = engine::testkit::Any(b.bench);
        ASSERT_NE(bench, nullptr);
        std::vector<engine::TextMesh*> words;  // the names, and the saturation's word on its card
        for (auto* w : bench->GetComponentsInChildren<engine::TextMesh>()) {
            const engine::Transform* holder = w->transform()->parent();
            const bool named = w->gameObject()->CompareTag("Label") ||
                               (holder && holder->gameObject()->name == "SaturationLabel");
            if (named && w->gameObject()->activeInHierarchy() && !w->text.empty()) words.push_back(w);
        }
        ASSERT_GE(words.size(), 2u) << "the bench's names show";
        on_screen::AtBothSizes(
            [&] {
                std::vector<std::pair<std::string, engine::Rect>> controls;
                engine::World::Current().ForEachObject(
                    [&](GameObject* go) {
                        if (go->activeInHierarchy() && go->GetComponent<engine::Button>())
                            controls.push_back({go->name, on_screen::Laid(go)});
                    },
                    false);
                for (engine::TextMesh* w : words) {
                    // Its letters as the window draws them: their height, each letter wide as 0.6 of it.
                    const on_screen::Word word = on_screen::WordOnScreen(*w);
                    const float wide = 0.6f * word.high * float(w->text.size());
                    const float middle = word.box.x + word.box.width / 2;
                    const engine::Rect letters{middle - wide / 2, word.box.y + word.high / 2, wide,
                                               word.high};
                    for (const auto& [control, at] : controls)
                        EXPECT_FALSE(letters.Overlaps(at)) << "'" << w->text << "' under " << control;
                    if (b.before && w->transform()->position().z > 0.1f)  // a name behind the tripod's line
                        EXPECT_FALSE(letters.Overlaps(
                            on_screen::Drawn(engine::testkit::Any(std::string(b.bench) + "/" + b.before))))
                            << "'" << w->text << "' behind the " << b.before;
                }
            },
            [&] { Run(0.1f); });
    }
}

TEST_F(SeparationBenches, TheHintButtonLightsThePartTheExperimentWaitsFor) {
    Click(kBar + "Magnetic Separation");
    Run(1);
    auto* outline = Obj("Magnetic SeparationBench(Clone)/FilingsJar")->GetComponent<engine::MeshOutline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->enabled());
    Click("Canvas/HintButton");
    EXPECT_TRUE(outline->enabled());
    // Not the part of a later step.
    EXPECT_FALSE(Obj("Magnetic SeparationBench(Clone)/Magnet")->GetComponent<engine::MeshOutline>()->enabled());
}

TEST_F(SeparationBenches, TheToursLabelsAndHintStepsLeadIntoTheFirstExperiment) {
    Click("Canvas/TourButton");
    Run(1);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Click("Canvas/CamViewButtons/LeftViewButton");
    Run(1.2f);
    Click("Canvas/CamViewButtons/FrontViewButton");
    Run(1.2f);
    Click("Canvas/camZoomClickI/ZoomHintButton");
    Run(0.5f);
    EXPECT_FALSE(Shown("Canvas/BottomPanel/LabelsButton/LabelPointer"));
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    Run(1.2f);
    ASSERT_TRUE(Shown("Canvas/BottomPanel/LabelsButton/LabelPointer")) << "the labels step";
    EXPECT_FALSE(Shown(kBar + "Traditional Methods/TabHint")) << "no experiment yet";
    // The hint button does nothing before the labels button is pressed.
    Click("Canvas/HintButton");
    EXPECT_FALSE(Shown(kBar + "Traditional Methods/TabHint"));
    Click("Canvas/BottomPanel/LabelsButton");
    EXPECT_FALSE(Shown("Canvas/BottomPanel/LabelsButton/LabelPointer"));
    ASSERT_TRUE(Shown("Canvas/HintButton/HintPointer")) << "the hint step";
    Click("Canvas/HintButton");
    Run(0.2f);
    EXPECT_FALSE(Shown("Canvas/HintButton/HintPointer"));
    EXPECT_EQ(ShownTextOf(kBar + "Traditional Methods/TabHint/TabHintBox/TabHintText"),
              "Click here to start Traditional Methods experiments");
    // A second press of either starts nothing more.
    Click("Canvas/HintButton");
    Click("Canvas/BottomPanel/LabelsButton");
    EXPECT_FALSE(Shown("Canvas/HintButton/HintPointer"));
}

TEST_F(SeparationBenches, InTheTourTheFirstBubbleWaitsUntilTheTaskIsPutAway) {
    IntoTheExperiments();
    Click(kBar + "Traditional Methods/TabHint/TabHintActions/TabHintStart");
    Run(0.3f);
    Click(kRow + "Threshing/TabHint/TabHintActions/TabHintStart");
    Run(3);
    ASSERT_TRUE(Shown("Canvas/StartPanel/StartMessage")) << "the task first";
    GameObject* bubbles = Obj("Canvas/ExperimentInstructions");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_EQ(bubbles->transform()->childCount(), 0) << "no bubble over the task";
    Click("Canvas/StartPanel/StartMessage");
    Run(1);
    EXPECT_FALSE(Shown("Canvas/StartPanel/StartMessage"));
    ASSERT_EQ(bubbles->transform()->childCount(), 1) << "the first step's bubble, once the task is read";
    EXPECT_EQ(engine::testkit::TextOf(bubbles->transform()->GetChild(0)->gameObject()),
              "Click the stick to beat the bunch of wheat.");
}

struct SeparationZoom : SeparationBenches, ::testing::WithParamInterface<engine::RuntimePlatform> {};

TEST_P(SeparationZoom, AHeldInstructionShowsEnlargedOnlyOnAPhone) {
    engine::Application::SetPlatform(GetParam());
    const bool phone = GetParam() == engine::RuntimePlatform::Android;
    Click(kBar + "Magnetic Separation");
    Run(1);
    auto* zoom = Obj("Canvas/Caption/CaptionText")->GetComponent<sep::InstructionZoom>();
    ASSERT_NE(zoom, nullptr);
    engine::PointerEventData press;
    zoom->OnPointerDown(press);
    Run(0.1f);
    EXPECT_EQ(Shown("Canvas/InstructionZoomManager/ZoomPanel"), phone);
    if (phone) {
        EXPECT_EQ(ShownTextOf("Canvas/InstructionZoomManager/ZoomPanel/ZoomText"), ShownTextOf("Canvas/Caption"));
    }
    zoom->OnPointerUp(press);
    Run(0.1f);
    EXPECT_FALSE(Shown("Canvas/InstructionZoomManager/ZoomPanel"));
}

INSTANTIATE_TEST_SUITE_P(Platforms, SeparationZoom,
                         ::testing::Values(engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer));

}  // namespace

namespace {

struct SeparationAids : SeparationBenches {};

TEST_F(SeparationAids, TheSackTurnsSeeThroughOnAClickAndBackOnTheNext) {
    Click(kBar + "Traditional Methods");
    Click(kRow + "Threshing");
    Run(1);
    GameObject* sack = Obj("ThreshingBench(Clone)/Sack");
    ASSERT_NE(sack, nullptr);
    auto* see = sack->GetComponent<sep::MakeTransparent>();
    ASSERT_NE(see, nullptr);
    EXPECT_FALSE(see->toggleState);
    Press("ThreshingBench(Clone)/Sack");
    EXPECT_TRUE(see->toggleState) << "see-through";
    Press("ThreshingBench(Clone)/Sack");
    EXPECT_FALSE(see->toggleState) << "plain again";
    // Locked, it takes no click.
    see->change = false;
    Run(0.1f);
    Press("ThreshingBench(Clone)/Sack");
    EXPECT_FALSE(see->toggleState);
}

TEST_F(SeparationAids, TheBagsTagHidesWhileTheBagMovesAndReturnsWhenItRests) {
    Click(kBar + "Traditional Methods");
    Click(kRow + "Sieving");
    Run(0.5f);
    Click("Canvas/SievingChoice/WheatMillButton");
    Run(1);
    const std::string text = "WheatMillBench(Clone)/WheatBag/BagTag/BagTagText";
    EXPECT_TRUE(Shown(text));
    Press("WheatBag");
    Run(0.4f);
    EXPECT_FALSE(Shown(text)) << "hidden while the bag is carried";
    Run(2.6f);
    EXPECT_TRUE(Shown(text)) << "back once the bag rests";
}

TEST_F(SeparationAids, AnExperimentPutAwayByTheTourTakesItsCaptionWithIt) {
    Click(kBar + "Magnetic Separation");
    Run(1);
    ASSERT_TRUE(Shown("Canvas/Caption"));
    Click("Canvas/TourButton");
    Run(1);
    EXPECT_FALSE(Shown("Canvas/Caption")) << "no step is awaited while the tour's camera lesson runs";
}

TEST_F(SeparationAids, TheLabOpensQuietAndTheSoundButtonSoundsIt) {
    auto* audio = sep::AudioMAnager::instance.get();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->sound) << "quiet";
    Click("Canvas/SoundButton");
    EXPECT_FALSE(audio->sound);
    Click("Canvas/SoundButton");
    EXPECT_TRUE(audio->sound);
}

}  // namespace

namespace {

// The winnowing bench opened from its tab, the wind on its panel.
struct SeparationWind : SeparationBenches {
    const std::string kWind = "Canvas/Wind/";
    const std::string kBench = "WinnowingBench(Clone)/";
    void Open() {
        Click(kBar + "Traditional Methods");
        Click(kRow + "Winnowing");
        Run(1);
    }
    // Drags the wind slider by `by` pixels, as a student drags it.
    void DragWind(float by) {
        GameObject* slider = Obj(kWind + "WindSlider");
        ASSERT_TRUE(engine::UiTestDriver::DragUI(slider, {by, 0}, 5, [&] { world.Step(); }));
    }
    engine::Animator* AnimatorAt(const std::string& path) {
        GameObject* go = Obj(kBench + path);
        return go ? go->GetComponent<engine::Animator>() : nullptr;
    }
    std::vector<int> HuskShown() {
        std::vector<int> shown;
        for (int level = 0; level < 5; ++level)
            if (Shown(kBench + "HuskDrift" + std::to_string(level))) shown.push_back(level);
        return shown;
    }
    // Walks the bench afresh at 1920 x 1080, then at 1366 x 768.
    template <class Walk>
    void AtBothScreens(Walk walk) {
        for (const bool laptop : {false, true}) {
            SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
            std::optional<on_screen::LaptopScreen> screen;
            if (laptop) screen.emplace();
            Run(0.1f);  // laid out anew for the size, so that the tabs are clicked where they now are
            Open();
            walk();
            Click(kBar + "Traditional Methods");  // the next size starts from a fresh bench
            Run(0.5f);
        }
    }
    const std::string kBasketStep =
        "Set the wind on the slider and click the basket to winnow the grain; a strong wind winnows it by itself.";
};

TEST_F(SeparationWind, EachWindIsNamedOnTheGaugeBlowsTheFanAndCarriesTheHuskItsOwnDistance) {
    Open();
    ASSERT_TRUE(Shown(kWind)) << "the wind panel comes with the bench";
    EXPECT_TRUE(Shown(kWind + "WindHint"));
    EXPECT_EQ(ShownTextOf(kWind + "WindLabel"), "O: Calm Enviroment");
    auto* fan = AnimatorAt("Fan");
    auto* gauge = AnimatorAt("WindGauge");
    ASSERT_NE(fan, nullptr);
    ASSERT_NE(gauge, nullptr);
    Steps({{"Basket", 3.5f}});  // tipped in the calm: the husk is out, for each wind to carry
    const struct {
        float value;
        const char *label, *gauge, *fan;
        float fanSpeed;
    } cases[] = {{2, "B: Fan <Low>", "Dial3", "Fan", 0.8f},       {3, "C: Fan <Medium>", "Dial4", "Fan", 1.1f},
                 {4, "D: Fan <High>", "Dial5", "Fan", 1.5f},      {1, "A: Casual Wind", "Dail2", "FanDefault", 1.5f},
                 {0, "O: Calm Enviroment", "DialAnimWinnowing", "FanDefault", 1.5f},
                 {2, "B: Fan <Low>", "Dial3", "Fan", 0.8f},       {0, "O: Calm Enviroment", "DialAnimWinnowing",
                                                                    "FanDefault", 0.8f}};
    for (const auto& c : cases) {
        engine::testkit::SetSlider(kWind + "WindSlider", c.value);
        Run(0.1f);
        EXPECT_EQ(ShownTextOf(kWind + "WindLabel"), c.label) << "wind " << c.value;
        EXPECT_EQ(kit::StateName(gauge), c.gauge) << "wind " << c.value;
        EXPECT_TRUE(HuskShown().empty()) << "the husk waits for the wind to blow, wind " << c.value;
        Run(0.4f);
        EXPECT_EQ(kit::StateName(fan), c.fan) << "wind " << c.value;
        EXPECT_FLOAT_EQ(fan->speed, c.fanSpeed) << "a calm or casual wind leaves the fan's speed, wind " << c.value;
        EXPECT_EQ(HuskShown(), std::vector<int>{static_cast<int>(c.value)}) << "wind " << c.value;
    }
    EXPECT_FALSE(Shown(kWind + "WindHint")) << "gone once the slider is moved";
    for (float odd : {-1.f, 0.5f, 2.5f, 5.f, 7.f}) EXPECT_EQ(sep::WinnowingController::Level(odd), 0) << odd;
}

TEST_F(SeparationWind, AWindQuicklyChangedLeavesOnlyTheLastWindsHusk) {
    Open();
    Steps({{"Basket", 3.5f}});
    for (float v : {4.f, 1.f, 3.f, 0.f, 2.f}) {
        engine::testkit::SetSlider(kWind + "WindSlider", v);
        Run(0.05f);
    }
    Run(0.5f);
    EXPECT_EQ(HuskShown(), std::vector<int>{2});
}

TEST_F(SeparationWind, HeldAtTheStrongestWindTheBasketWinnowsOnceAndAChangeStartsTheWaitAgain) {
    Open();
    EXPECT_EQ(Caption(), kBasketStep);
    DragWind(600);
    EXPECT_EQ(ShownTextOf(kWind + "WindLabel"), "D: Fan <High>");
    Run(6);
    DragWind(-120);  // down a little, then up again: the wait starts over
    EXPECT_NE(ShownTextOf(kWind + "WindLabel"), "D: Fan <High>");
    DragWind(600);
    Run(10.5f);
    EXPECT_EQ(Caption(), kBasketStep) << "the wait started over at the last change";
    Run(1.5f);
    Run(4.5f);  // the basket's winnowing plays
    EXPECT_EQ(Caption(), "Click the heap of grain to gather it into the sack.");
    // Down and up again: the basket has been winnowed; the wind only blows.
    DragWind(-600);
    DragWind(600);
    Run(13);
    EXPECT_EQ(Caption(), "Click the heap of grain to gather it into the sack.");
    EXPECT_EQ(HuskShown(), std::vector<int>{4});
}

// The husk leaves with the tipped basket's pour, not with the wind alone: before the basket is
// clicked the wind blows the fan and the gauge and the husk stays in the basket with the grain.
TEST_F(SeparationWind, TheHuskDriftsOnlyOnceTheTippedBasketLetsItGo) {
    Open();
    engine::testkit::SetSlider(kWind + "WindSlider", 3);
    Run(1);
    EXPECT_EQ(kit::StateName(AnimatorAt("Fan")), "Fan") << "the wind blows";
    EXPECT_TRUE(HuskShown().empty()) << "no husk drifts off an untipped basket";
    EXPECT_TRUE(Shown(kBench + "Basket/Husk")) << "the husk is still in the basket";
    Press("Basket");
    Run(1);
    EXPECT_TRUE(HuskShown().empty()) << "the basket is only lifted";
    Run(2.5f);
    EXPECT_FALSE(Shown(kBench + "Basket/Husk"));
    EXPECT_EQ(HuskShown(), std::vector<int>{3}) << "out of the basket, the husk goes where the wind takes it";
    engine::testkit::SetSlider(kWind + "WindSlider", 1);
    Run(0.5f);
    EXPECT_EQ(HuskShown(), std::vector<int>{1}) << "a new wind carries it its own distance";
}

// Lifted and tipped in the wind, the basket stays where the student sees it pour: wholly on the
// screen and clear of the tab bar (lifted to 0.75 m it tipped behind the tabs and off the top edge).
TEST_F(SeparationWind, TheLiftedBasketPoursInSightBelowTheTabs) {
    AtBothScreens([&] {
        Press("Basket");
        const engine::Rect tabs = on_screen::Laid("Canvas/TabBar");
        float was = 0;
        for (float at : {1.0f, 1.8f, 2.8f}) {  // lifted, tipped furthest, about to come down
            Run(at - was);
            was = at;
            const engine::Rect basket = on_screen::Drawn(Obj(kBench + "Basket"));
            EXPECT_GE(basket.y, 0) << at << " s";
            EXPECT_LE(basket.y + basket.height, engine::Screen::height()) << at << " s: off the top";
            EXPECT_FALSE(basket.Overlaps(tabs)) << at << " s: behind the tabs";
        }
    });
}

// Winnowed, the basket is set down where it hides neither the heap the student is asked to click
// nor the sack it goes into (it came down in front of the sack, over its mouth).
TEST_F(SeparationWind, TheWinnowedBasketIsSetDownClearOfTheHeapAndTheSack) {
    AtBothScreens([&] {
        Steps({{"Basket", 3.5f}});
        ASSERT_EQ(Caption(), "Click the heap of grain to gather it into the sack.");
        // A part is covered where the basket's drawn box overlaps its own and the basket stands
        // nearer the eye.
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        GameObject* basket = Obj(kBench + "Basket");
        ASSERT_NE(basket, nullptr);
        const float basketNear = basket->GetComponent<engine::Renderer>()->bounds().SqrDistance(eye);
        for (const char* name : {"GrainHeap", "Sack"}) {
            GameObject* part = Obj(kBench + name);
            ASSERT_NE(part, nullptr) << name;
            const bool nearer =
                basketNear < part->GetComponent<engine::Renderer>()->bounds().SqrDistance(eye);
            EXPECT_FALSE(nearer && on_screen::Drawn(basket).Overlaps(on_screen::Drawn(part)))
                << "the basket covers the " << name;
        }
    });
}

TEST_F(SeparationWind, TheBasketClickedInACalmWindWinnowsAsBeforeAndTheWindPanelLeavesWithTheBench) {
    Open();
    Steps({{"Basket", 3.5f}});
    EXPECT_EQ(Caption(), "Click the heap of grain to gather it into the sack.");
    EXPECT_TRUE(Shown(kWind));
    Click(kRow + "Threshing");
    Run(1);
    EXPECT_FALSE(Shown(kWind)) << "another experiment takes the wind panel away";
    Click(kRow + "Winnowing");
    Run(1);
    EXPECT_TRUE(Shown(kWind));
    EXPECT_EQ(Caption(), kBasketStep);
}

}  // namespace

namespace {

// The tour walked as a student walks it, up to the experiments.
struct SeparationTourWalk : SeparationBenches {
    const std::string kNext = "Canvas/ResetButton/NextExperimentHint";
    // A row experiment opened by its tab hints, its task read, its parts pressed in turn.
    void RowExperiment(const std::string& name, const std::vector<std::pair<const char*, float>>& steps) {
        Click(kBar + "Traditional Methods/TabHint/TabHintActions/TabHintStart");
        Run(0.3f);
        Click(kRow + name + "/TabHint/TabHintActions/TabHintStart");
        Run(3);
        Click("Canvas/StartPanel/StartMessage");
        Run(1);
        Steps(steps);
    }
    bool NextOffered() {
        Run(12);
        return Shown(kNext);
    }
};

TEST_F(SeparationTourWalk, TheFlourSievesEndHandsTheTourOnToTheWheatMillWhoseEndOffersTheNextExperiment) {
    IntoTheExperiments();
    RowExperiment("Threshing", {{"Stick", 4}, {"Grains", 3}});
    ASSERT_TRUE(NextOffered()) << "threshing ends the experiment";
    Click(kNext + "/NextExperimentHintActions/NextExperimentHintStart");
    Run(0.3f);
    RowExperiment("Winnowing", {{"Basket", 3.5f}, {"GrainHeap", 2}});
    ASSERT_TRUE(NextOffered());
    Click(kNext + "/NextExperimentHintActions/NextExperimentHintStart");
    Run(0.3f);
    const std::string mill = "Canvas/SievingChoice/WheatMillButton";
    RowExperiment("Sieving", {{"FlourJar", 3}});
    EXPECT_FALSE(Shown(mill + "/WheatMillPointer"));
    EXPECT_FALSE(Obj(mill)->GetComponent<engine::Button>()->interactable) << "locked until the sieve has shaken";
    Steps({{"Sieve", 3}});
    EXPECT_FALSE(NextOffered()) << "the sieving goes on at the mill";
    ASSERT_TRUE(Shown(mill + "/WheatMillPointer"));
    EXPECT_TRUE(Obj(mill)->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Obj("Canvas/SievingChoice/FlourSieveButton")->GetComponent<engine::Button>()->interactable);
    Click(mill);
    Run(3);
    EXPECT_FALSE(Shown(mill + "/WheatMillPointer"));
    EXPECT_FALSE(Obj(mill)->GetComponent<engine::Button>()->interactable) << "the mill's own button, on show";
    ASSERT_TRUE(Shown("Canvas/StartPanel/StartMessage")) << "the mill's task";
    Click("Canvas/StartPanel/StartMessage");
    Run(1);
    Steps({{"WheatBag", 2.5f}});
    Run(1);
    Click("Canvas/StartPanel/StartMessage");  // the strainers' task put away
    Run(1);
    Steps({{"Stianer_2", 2}, {"Stianer_2", 3}, {"Stianer", 2}, {"Stianer", 3}});
    ASSERT_TRUE(NextOffered()) << "the wheat mill's end ends the sieving";
    Click(kNext + "/NextExperimentHintActions/NextExperimentHintStart");
    Run(0.3f);
    EXPECT_TRUE(Shown(kBar + "Sedimentation, Decantation & Filtration/TabHint")) << "the tour goes on in its order";
}

}  // namespace

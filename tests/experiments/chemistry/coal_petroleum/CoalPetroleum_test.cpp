// The coal and petroleum lab on its own scene, headless at a fixed step, by the student's gestures:
// the formation of coal's disaster windows, buttons, milestones, gauges and conclusion (also after a
// reset); the distillation's flame slider, product chain and candle test; the petroleum timeline's
// milestones, stop at petroleum and its reset; the tour's info texts handing the tour on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/coal_petroleum/Distillation.h"
#include "experiments/chemistry/coal_petroleum/Formation.h"
#include "experiments/chemistry/coal_petroleum/LabFrame.h"
#include "experiments/chemistry/coal_petroleum/Petroleum.h"
#include "experiments/chemistry/coal_petroleum/Timelines.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace coal_petroleum;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/coal_petroleum/scenes/coal_petroleum.json";

TEST(CoalDisasterWindows, TheDueDisasterByTheTimelineValue) {
    struct Case {
        float v;
        const char* due;
        int window;
    };
    for (Case c : {Case{17.9f, "", 0}, Case{18, "Earthquake", 1}, Case{21, "Earthquake", 1}, Case{21.1f, "", 0},
                   Case{38, "", 0}, Case{38.5f, "Volcano", 2}, Case{41, "Volcano", 2}, Case{60, "Flood", 3},
                   Case{80, "Earthquake", 4}, Case{100, "Volcano", 5}, Case{120, "Flood", 6},
                   Case{140, "Earthquake", 7}, Case{160, "Volcano", 8}, Case{181, "Flood", 9}, Case{200, "", 0}}) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(DueDisaster(c.v), c.due);
        EXPECT_EQ(WindowOf(c.v), c.window);
    }
}

TEST(CoalGauges, NeedlesTurnAStepWithEveryDisaster) {
    for (int k = 0; k <= 9; ++k) {
        float deg = 0;
        ASSERT_TRUE(NeedleAngle(static_cast<float>(k), deg));
        EXPECT_NEAR(deg, -24.3f * (k + 1), 1e-4f);
    }
    float deg = 7;
    EXPECT_FALSE(NeedleAngle(10, deg));
    EXPECT_FALSE(NeedleAngle(2.5f, deg));
    EXPECT_EQ(deg, 7) << "a count off the table leaves the needles";
}

TEST(DistillationFumes, RateFollowsTheFlameAndNeverStops) {
    EXPECT_EQ(FumeRate(0), 10);
    EXPECT_EQ(FumeRate(0.5f), 10);
    EXPECT_EQ(FumeRate(1), 20);
    EXPECT_EQ(FumeRate(0.25f), 5);
}

TEST(SeaStages, WholeValuesOnlyChangeTheStage) {
    ASSERT_NE(StageAt(2), nullptr);
    EXPECT_STREQ(StageAt(4)->title, "Burial of dead bodies under the sand and rocks");
    EXPECT_EQ(StageAt(8)->temperature, -227);
    EXPECT_EQ(StageAt(12)->pressure, -270);
    EXPECT_EQ(StageAt(3), nullptr);
    EXPECT_EQ(StageAt(7.9f), nullptr);
}

TEST(StagedTimelines, TheSeaRowsAndTheDisasterStops) {
    struct Row {
        float v, temperature;
        int button;
    };
    for (Row r : {Row{0, 32.4f, 0}, Row{200, 32.4f, 0}, Row{200.5f, 64.8f, 1}, Row{400, 64.8f, 1},
                  Row{600, 97.2f, 2}, Row{800, 129.6f, 3}, Row{801, 162, -1}, Row{1000, 162, -1}}) {
        SCOPED_TRACE(r.v);
        EXPECT_FLOAT_EQ(SeaRowAt(r.v).temperature, r.temperature);
        EXPECT_EQ(SeaRowAt(r.v).button, r.button);
    }
    struct Stop {
        float v;
        int stop;
        const char* event;
    };
    for (Stop s : {Stop{98.9f, 0, ""}, Stop{99, 100, "Eqthquake"}, Stop{100, 100, "Eqthquake"},
                   Stop{199.5f, 200, "volcana"}, Stop{300, 300, "flood"}, Stop{650, 0, ""},
                   Stop{900, 900, "flood"}, Stop{999, 1000, ""}}) {
        SCOPED_TRACE(s.v);
        const DisasterStop* at = DisasterStopNear(s.v);
        EXPECT_EQ(at ? at->value : 0, s.stop);
        if (at) {
            EXPECT_STREQ(at->event, s.event);
        }
    }
    EXPECT_EQ(HundredNear(89), 0);
    EXPECT_EQ(HundredNear(90), 100);
    EXPECT_EQ(HundredNear(995), 1000);
}

class CoalLab : public lab_test::LabScene {
  protected:
    void SetUp() override { LoadLab(kScene, 1.5f); }
    void Open(const std::string& tab, const std::string& experiment) {
        Click("Canvas/TabBar/" + tab);
        Run(0.3f);
        if (!experiment.empty()) Click("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        Run(0.5f);
    }
    engine::Button* ButtonOf(const std::string& path) {
        auto* go = engine::testkit::Any(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    bool Usable(const std::string& name) { return ButtonOf("Canvas/FormationPanel/" + name)->interactable; }
    float NeedleZ(const std::string& path) {
        float z = Obj(path)->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

// The objective ("Choose a tab above to begin") is up until an experiment is chosen, and the choice
// takes it down: left up, it stood over the bench's layers. The timeline's captions are in sight.
TEST_F(CoalLab, TheObjectiveLeavesTheTimelinesCaptionsInSight) {
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
    const struct {
        const char* tab;
        const char* experiment;
    } cases[] = {{"Coal", kFormation}, {"Coal", kDistillation}, {kPetroleum, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab + std::string(" ") + c.experiment);
        LoadLab(kScene, 1.5f);
        ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
        Open(c.tab, c.experiment);
        EXPECT_FALSE(engine::testkit::Shown("Canvas/ObjectivePanel"));
    }
    LoadLab(kScene, 1.5f);
    Open("Coal", kFormation);
    for (const char* caption : {"StageCaption", "DisasterCaption", "CoalTimelineCaption"})
        EXPECT_TRUE(engine::testkit::Shown(std::string("Canvas/FormationPanel/") + caption)) << caption;
}

// The tour's way into the formation, by the buttons its hints give: once chosen, the coal row of
// experiments closes and leaves the timeline's panel in sight.
TEST_F(CoalLab, TheToursChoiceOfTheFormationClosesTheCoalRow) {
    auto until = [&](const std::string& words) {
        return world.RunUntil(
            [&] {
                for (const auto& t : engine::UiTestDriver::VisibleTexts())
                    if (t.text.find(words) != std::string::npos) return true;
                return false;
            },
            6);
    };
    Click("Canvas/TourButton");
    Run(1);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    ASSERT_TRUE(until("Click the left view"));
    Click("Canvas/CamViewButtons/LeftViewButton");
    ASSERT_TRUE(until("Click the front view"));
    Click("Canvas/CamViewButtons/FrontViewButton");
    ASSERT_TRUE(until("Zoom in and out"));
    Click("Canvas/camZoomClickI/ZoomHintButton");
    ASSERT_TRUE(until("Drag to orbit"));
    const engine::Vector3 table =
        engine::Camera::main()->WorldToScreenPoint(Obj("Table")->transform()->position());
    engine::HeadlessInput::Drag({table.x, table.y}, {table.x + 240, table.y}, 10);
    Run(0.5f);
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    ASSERT_TRUE(until("Click here to understand Coal formation process"));
    Click("Canvas/TabBar/Coal/TabHint/TabHintActions/TabHintStart");
    ASSERT_TRUE(until("Click here to understand Formation of Coal process"));
    Click("Canvas/TabBar/Coal/subTab_Coal/Formation of Coal/TabHint/TabHintActions/TabHintStart");
    ASSERT_TRUE(until("Millions of years ago dense forests covered the earth"));
    EXPECT_FALSE(Shown("Canvas/TabBar/Coal/subTab_Coal")) << "the row is not left open over the timeline";
    EXPECT_TRUE(Shown("Canvas/FormationPanel/CoalTimelineCaption"));
}

// In the tour's camera lesson no tab on the bar opens a bench, the petroleum tab (no row of its own)
// too: its timeline opened under the lesson's hints. Leaving the tour frees them.
TEST_F(CoalLab, TheCameraLessonLocksEveryTabOnTheBar) {
    auto interactable = [&](const std::string& tab) {
        auto* b = Obj("Canvas/TabBar/" + tab)->GetComponent<engine::Button>();
        return b && b->interactable;
    };
    const std::string tabs[] = {"Coal", kPetroleum};
    Click("Canvas/TourButton");
    Run(1);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(0.5f);
    for (const std::string& tab : tabs) EXPECT_FALSE(interactable(tab)) << tab << " in the camera lesson";
    Click("Canvas/ExitTourButton");
    Run(1);
    for (const std::string& tab : tabs) EXPECT_TRUE(interactable(tab)) << tab << " after the tour";
}

TEST_F(CoalLab, FirstCycleEndsWithOnlyTheEarthquakeToPress) {
    Open("Coal", kFormation);
    EXPECT_EQ(Title(), kSeasonTitle);
    EXPECT_TRUE(Usable("Finished"));
    Run(5.6f);
    auto* slider = Obj("Canvas/FormationPanel/CoalTimeline")->GetComponent<engine::Slider>();
    EXPECT_EQ(DueDisaster(slider->value()), "Earthquake") << slider->value();
    EXPECT_TRUE(Usable("Earthquake"));
    EXPECT_FALSE(Usable("Volcano"));
    EXPECT_FALSE(Usable("Flood"));
    // The seasons wait at the cycle's end until the student brings the disaster.
    Run(3);
    EXPECT_NEAR(slider->value(), 20, 1);
    Click("Canvas/FormationPanel/Earthquake");
    Run(2.6f);
    EXPECT_EQ(Title(), "Earthquake");
    EXPECT_GT(DisasterEvent::instance->Crack(), 1.2f) << "the ground has cracked";
    EXPECT_TRUE(engine::testkit::AnyNamed("FelledForest(Clone)")) << "the forest lies felled";
    Run(3);
    EXPECT_EQ(Title(), kSeasonTitle);
    EXPECT_EQ(FOC_Controller::instance->count, 1);
    EXPECT_FLOAT_EQ(DisasterEvent::instance->Crack(), 0) << "the ground whole again";
    EXPECT_NEAR(NeedleZ("Canvas/FormationPanel/CoalTemperature/CoalTemperatureFace/CoalTemperatureNeedle"), -48.6f,
                0.01f);
    // The earthquake button stays usable until the second window makes the volcano the only one.
    Run(5);
    EXPECT_TRUE(Usable("Volcano"));
    EXPECT_FALSE(Usable("Earthquake"));
}

TEST_F(CoalLab, AMilestoneRunsTheDueDisastersByThemselves) {
    Open("Coal", kFormation);
    Run(1);
    Click("Canvas/FormationPanel/3");
    Run(40);
    EXPECT_EQ(FOC_Controller::instance->count, 3);
    EXPECT_TRUE(Usable("Earthquake")) << "the story waits at the fourth cycle's end for the student";
    EXPECT_FALSE(Usable("Volcano"));
    // A milestone already passed: the story waits here too rather than stall with a red button.
    Click("Canvas/FormationPanel/1");
    Run(1);
    Click("Canvas/FormationPanel/Earthquake");
    Run(12);
    EXPECT_EQ(FOC_Controller::instance->count, 4);
    EXPECT_TRUE(Usable("Volcano"));
}

// As the story lays layer on layer the ground's top and its forest rise, and stay below the timeline's
// panel to the end at both sizes (they grew up behind it).
TEST_F(CoalLab, TheGrowingLayersAndTheirForestStayBelowTheTimeline) {
    Open("Coal", kFormation);
    const std::string terrain = "Controller/Formation of Coal/FormationBench(Clone)/Terrain/";
    ASSERT_TRUE(Shown(terrain + "Topsoil"));
    Click("Canvas/FormationPanel/Finished");
    for (int k = 0; k < 12; ++k) {
        Run(10);
        SCOPED_TRACE("cycle " + std::to_string(FOC_Controller::instance->count));
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect panel = on_screen::Laid("Canvas/FormationPanel/TimelineBack");
                for (const char* top : {"Topsoil", "SeasonForest"})
                    if (engine::GameObject* go = Obj(terrain + top))
                        EXPECT_FALSE(on_screen::Drawn(go).Overlaps(panel)) << top << " behind the timeline";
            },
            [&] { Run(0.1f); });
    }
}

TEST_F(CoalLab, FinishPlaysTheStoryToCarbonisationAndAResetStartsItAfresh) {
    Open("Coal", kFormation);
    Click("Canvas/FormationPanel/Finished");
    EXPECT_FALSE(Usable("5")) << "Finish locks the milestones";
    Run(120);
    EXPECT_EQ(FOC_Controller::instance->count, 9);
    EXPECT_EQ(Title(), "Coal");
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("5.Carbonisation"),
              std::string::npos);
    Click("Canvas/InferencePanel/Message");
    Run(1.5f);
    EXPECT_TRUE(Shown("Canvas/ResetButton/ResetHint"));
    Click("Canvas/ResetButton");
    Run(1);
    EXPECT_EQ(FOC_Controller::instance->count, 0);
    EXPECT_TRUE(Usable("5")) << "a fresh story opens the milestones again";
    // The disaster buttons are found again after the reset: the first window's button works.
    Run(5.6f);
    ASSERT_TRUE(Usable("Earthquake"));
    Click("Canvas/FormationPanel/Earthquake");
    Run(5.5f);
    EXPECT_EQ(FOC_Controller::instance->count, 1);
}

TEST_F(CoalLab, FlameFollowsTheSliderOnlyOnceTheBurnerIsLit) {
    Open("Coal", kDistillation);
    auto* d = DistillationofcoalController::instance.get();
    ASSERT_NE(d, nullptr);
    for (const char* part : {"CoalJar", "WaterJug", "DeliveryTube"}) {
        Press(part);
        Run(2.5f);
    }
    EXPECT_TRUE(d->tube_pipe[0]->activeSelf()) << "the delivery tube is joined";
    EXPECT_FALSE(d->tubes[0]->activeSelf()) << "the loose tube is put away";
    EXPECT_TRUE(d->testtubecoal->activeSelf()) << "the coal is in the test tube";
    EXPECT_TRUE(d->testtubewater->activeSelf()) << "the cold water is in the beaker";
    Press("Burner");
    Run(0.3f);
    ASSERT_TRUE(Shown("Canvas/FlameControl/FlamePanel"));
    auto flame = [&] { return d->Bunsane_Plane->GetComponent<engine::MeshRenderer>()->material()->GetFloat("_Flame_Size"); };
    // Dragged up by the student (the burner catches as its clip ends).
    EXPECT_FALSE(d->Burneron);
    const engine::Quaternion view = engine::Camera::main()->transform()->rotation();
    engine::UiTestDriver::DragUI(Obj("Canvas/FlameControl/FlamePanel/FlameSlider"), {130, 0}, 10);
    EXPECT_NEAR(engine::Quaternion::Angle(view, engine::Camera::main()->transform()->rotation()), 0, 0.01f)
        << "dragging the slider leaves the camera where it is";
    float dragged = Obj("Canvas/FlameControl/FlamePanel/FlameSlider")->GetComponent<engine::Slider>()->value();
    EXPECT_GT(dragged, 0.3f);
    EXPECT_LT(flame(), 0.01f) << "the unlit burner's flame does not follow the slider";
    Run(1);
    ASSERT_TRUE(d->Burneron);
    EXPECT_NEAR(flame(), dragged, 1e-4f) << "the stored value is applied once it is lit";
    engine::UiTestDriver::DragUI(Obj("Canvas/FlameControl/FlamePanel/FlameSlider"), {-400, 0}, 10);
    EXPECT_FLOAT_EQ(d->sliderchangedvalue, 0);
    Run(0.1f);
    EXPECT_FLOAT_EQ(flame(), 0.1f) << "a lit flame never goes below 0.1";
}

TEST_F(CoalLab, TheCandleTestsTheGasOnlyOnceItEscapes) {
    Open("Coal", kDistillation);
    auto* d = DistillationofcoalController::instance.get();
    for (const char* part : {"CoalJar", "WaterJug", "DeliveryTube", "Burner"}) {
        Press(part);
        Run(2.5f);
    }
    const char* coke = "Canvas/DistillationPanel/Products/Coke";
    EXPECT_FALSE(Shown(coke)) << "the burner is lit, but the coal is still coal";
    const char* testGas = "Canvas/DistillationPanel/CandleCallout/CandleActions/TestGas";
    Run(0.1f);
    EXPECT_FALSE(Shown(testGas)) << "no gas yet: the candle test is not offered";
    Press("Candle");
    Run(4);
    EXPECT_FALSE(Shown("Canvas/DistillationPanel/NoteCard")) << "no gas yet, nothing to test";
    EXPECT_FALSE(Shown("Canvas/DistillationPanel/Products/CoalGas"));
    EXPECT_FALSE(Shown(testGas));
    Run(9);
    EXPECT_TRUE(Shown("Canvas/DistillationPanel/Products/CoalGas"));
    EXPECT_TRUE(Shown(testGas)) << "the gas escapes: the candle test is offered";
    EXPECT_FALSE(ButtonOf("Canvas/DistillationPanel/Products/CoalGas")->interactable);
    EXPECT_GT(d->cloud3->emission.rateOverTime, 0);
    Press("Candle");
    Run(3.2f);
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/DistillationPanel/NoteCard/ApparatusNote"), kCoalGasNote);
    EXPECT_TRUE(ButtonOf(coke)->interactable);
    EXPECT_TRUE(d->Burneron);
    EXPECT_FALSE(Shown(coke)) << "the tar is still coming: no coke yet";
    Run(8);
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("destructive distillation of coal"),
              std::string::npos);
    // The heating done, the burner goes out over what it has left in the tube: the coke.
    ASSERT_TRUE(world.RunUntil([&] { return !d->Burneron; }, 30));
    Run(0.1f);
    EXPECT_TRUE(Shown(coke));
    Click("Canvas/InferencePanel/Message");
    Run(1);
    Click(coke);
    Run(0.5f);
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("Coke is a tough, porous"),
              std::string::npos);
}

TEST_F(CoalLab, PetroleumStopsAtPetroleumAndGoesOnWhenThePanelCloses) {
    Open("Petroleum and Natural gas", "");
    auto* slider = Obj("Canvas/PetroleumPanel/SeaTimeline")->GetComponent<engine::Slider>();
    Click("Canvas/PetroleumPanel/4");
    Run(6);
    EXPECT_EQ(slider->value(), 4);
    EXPECT_EQ(Title(), "Burial of dead bodies under the sand and rocks");
    // A stop point below the current one does nothing.
    Click("Canvas/PetroleumPanel/2");
    Run(2);
    EXPECT_EQ(slider->value(), 4);
    Click("Canvas/PetroleumPanel/12");
    Run(8);
    EXPECT_EQ(slider->value(), 8) << "petroleum stops the timeline whatever was chosen";
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("petroleum or crude oil"),
              std::string::npos);
    Click("Canvas/InferencePanel/Message");
    Run(6);
    EXPECT_EQ(slider->value(), 12);
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("methane"), std::string::npos);
    EXPECT_NE(Title().find("Natural Gas"), std::string::npos)
        << "the title names what the conclusion tells: " << Title();
    Click("Canvas/InferencePanel/Message");
    Run(1.5f);
    Click("Canvas/ResetButton");
    Run(1);
    EXPECT_EQ(slider->value(), 0);
    Click("Canvas/PetroleumPanel/12");
    Run(10);
    EXPECT_EQ(slider->value(), 8) << "after a reset the petroleum conclusion comes again";
    EXPECT_TRUE(Shown("Canvas/InferencePanel/Message"));
}

// The petroleum conclusion has no heading: the tray shows its message on its card and no empty
// heading card above it (a blank white strip stood over the message).
TEST_F(CoalLab, AConclusionWithoutAHeadingShowsNoBlankHeadingCard) {
    Open(kPetroleum, "");
    Click("Canvas/PetroleumPanel/12");
    Run(8);
    ASSERT_TRUE(Shown("Canvas/InferencePanel/Message")) << "the petroleum conclusion is up";
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/InferencePanel/Heading"), "");
    EXPECT_FALSE(Obj("Canvas/InferencePanel/Heading")->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Obj("Canvas/InferencePanel/Message")->GetComponent<engine::Image>()->enabled());
}

// Once an inference has come and gone, its notch waits to bring it back in every experiment: it
// stands clear of each bench's apparatus at both sizes (on top of the tray it stood mid-screen on
// the sea tank's layers and the diorama).
TEST_F(CoalLab, TheInferenceNotchStandsClearOfEachBench) {
    Open(kPetroleum, "");
    Click("Canvas/PetroleumPanel/12");
    Run(8);
    ASSERT_TRUE(Shown("Canvas/InferencePanel/Message")) << "the petroleum conclusion is up";
    Click("Canvas/InferencePanel/Message");
    Run(1);
    const struct {
        const char* tab;
        const char* experiment;
    } cases[] = {{kPetroleum, ""}, {"Coal", kFormation}, {"Coal", kDistillation}};
    for (const auto& c : cases) {
        const std::string shown = *c.experiment ? c.experiment : c.tab;
        SCOPED_TRACE(shown);
        Open(c.tab, c.experiment);
        Run(1);
        on_screen::AtBothSizes(
            [&] {
                ASSERT_TRUE(Shown("Canvas/InferencePanel/Notch"))
                    << "the notch waits to bring the inference back";
                const engine::Rect notch = on_screen::Laid("Canvas/InferencePanel/Notch");
                for (const engine::Renderer* shape :
                     Obj("Controller/" + shown)->GetComponentsInChildren<engine::Renderer>()) {
                    if (!shape->enabled() || !shape->gameObject()->activeInHierarchy()) continue;
                    EXPECT_FALSE(on_screen::DrawnShape(*shape).Overlaps(notch))
                        << "the notch stands over " << shape->gameObject()->name;
                }
                EXPECT_GE(notch.y, 0) << "on the screen";
            },
            [&] { Run(0.1f); });
    }
}

// Before any tab is chosen the activity's bar names the lab (it stood as an empty navy bar).
TEST_F(CoalLab, TheTitleBarNamesTheLabBeforeATabIsChosen) {
    EXPECT_EQ(Title(), "Coal and Petroleum");
    Open("Coal", kFormation);
    EXPECT_EQ(Title(), kSeasonTitle) << "the experiment writes its own";
}

// Each bench stands on its plinth and the plinth on the table: no face of the plinth lies in the
// table's top, where the two fought and a stray dark patch showed at the diorama's front.
TEST_F(CoalLab, EachBenchStandsOnItsPlinthOnTheTable) {
    struct Case {
        const char* tab;
        const char* experiment;
        const char* bench;
        const char* plinth;
        const char* bedrock;
    } cases[] = {
        {"Coal", kFormation, "Controller/Formation of Coal/FormationBench(Clone)/", "DioramaBase", "Bedrock"},
        {"Petroleum and Natural gas", "", "Controller/Petroleum and Natural gas/PetroleumBench(Clone)/",
         "SeaBase", "SeaBedrock"}};
    const float table = Obj("Table")->GetComponent<engine::Renderer>()->bounds().max().y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bench);
        Open(c.tab, c.experiment);
        auto box = [&](const char* part) {
            engine::GameObject* go = Obj(std::string(c.bench) + part);
            EXPECT_NE(go, nullptr) << part;
            return go ? go->GetComponent<engine::Renderer>()->bounds() : engine::Bounds();
        };
        const engine::Bounds plinth = box(c.plinth), rock = box(c.bedrock);
        EXPECT_NEAR(plinth.min().y, table, 1e-4f) << "on the table";
        EXPECT_GT(plinth.max().y, table + 0.005f) << "standing above its top";
        EXPECT_NEAR(rock.min().y, plinth.max().y, 1e-4f) << "the rock on the plinth";
    }
}

// Where fish i swims in the sea: in its holder, which the school moves.
std::string FishPath(int i) {
    const std::string n = std::to_string(i);
    return "School/Swim" + n + "/Fish" + n;
}

// The sea's fish are fish a student names, seen side on: a body that narrows behind it to the
// tail's stalk and flares again into the tail fin (capsules stood for them, swelling in the middle
// only), longer across the tank than deep; dying, each rolls belly up as it sinks.
TEST_F(CoalLab, TheSeasFishAreFishSideOnAndRollBellyUpAsTheyDie) {
    Open("Petroleum and Natural gas", "");
    const std::string sea = "Controller/Petroleum and Natural gas/PetroleumBench(Clone)/SeaTerrain/";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Fish" + std::to_string(i));
        engine::GameObject* fish = Obj(sea + FishPath(i));
        ASSERT_NE(fish, nullptr);
        auto* mf = fish->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(mf && mf->sharedMesh);
        std::vector<engine::Vector3> points;
        for (const engine::Vector3& v : mf->sharedMesh->vertices)
            points.push_back(fish->transform()->TransformPoint(v));
        engine::Vector3 lo = points.front(), hi = points.front();
        for (const engine::Vector3& v : points) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        EXPECT_GT(hi.x - lo.x, 0.08f) << "a hand long";
        EXPECT_GT(hi.x - lo.x, 2 * (hi.z - lo.z)) << "its side to the student, not its nose";
        // Its height slice by slice along its length, from one end to the other.
        constexpr int kSlices = 16;
        float top[kSlices], bottom[kSlices];
        std::fill(top, top + kSlices, -1e9f);
        std::fill(bottom, bottom + kSlices, 1e9f);
        for (const engine::Vector3& v : points) {
            int k = std::min(kSlices - 1, static_cast<int>((v.x - lo.x) / (hi.x - lo.x) * kSlices));
            top[k] = std::max(top[k], v.y);
            bottom[k] = std::min(bottom[k], v.y);
        }
        std::vector<float> height;  // the slices that hold a point of its surface, in turn
        for (int k = 0; k < kSlices; ++k)
            if (top[k] >= bottom[k]) height.push_back(top[k] - bottom[k]);
        ASSERT_GE(height.size(), 8u);
        const int body = static_cast<int>(std::max_element(height.begin(), height.end()) - height.begin());
        // Towards one end it narrows to a waist and widens again: the tail fin behind its stalk.
        float flare = 0;
        for (int step : {-1, 1}) {
            float waist = height[body];
            for (int k = body + step; k >= 0 && k < static_cast<int>(height.size()); k += step) {
                waist = std::min(waist, height[k]);
                flare = std::max(flare, height[k] - waist);
            }
        }
        EXPECT_GT(flare, 0.2f * height[body]) << "a tail fin behind a narrower stalk";
    }
    Click("Canvas/PetroleumPanel/2");
    Run(1);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* fish = Obj(sea + FishPath(i));
        EXPECT_LT(fish->transform()->TransformDirection({0, 1, 0}).y, -0.9f)
            << "Fish" << i << " belly up, dead";
    }
}

// The sea's fish swim before they die: each goes to and fro across the tank, nose first (turning
// about at the ends of its stretch); when the story's first stop comes they stop where they are and
// sink from there, never jumping back to where they started. They kept still until they died.
TEST_F(CoalLab, TheSeasFishSwimNoseFirstUntilTheyDieAndSinkFromWhereTheyAre) {
    Open("Petroleum and Natural gas", "");
    const std::string sea = "Controller/Petroleum and Natural gas/PetroleumBench(Clone)/SeaTerrain/";
    std::vector<engine::GameObject*> fish;
    for (int i = 0; i < 5; ++i) fish.push_back(Obj(sea + FishPath(i)));
    for (auto* f : fish) ASSERT_NE(f, nullptr);
    std::vector<float> travelled(5, 0), backwards(5, 0);
    std::vector<engine::Vector3> last;
    for (auto* f : fish) last.push_back(f->transform()->position());
    for (int frame = 0; frame < 8 * 50; ++frame) {  // a stretch and back, frame by frame
        Run(0.02f);
        for (int i = 0; i < 5; ++i) {
            const engine::Vector3 now = fish[i]->transform()->position(), step = now - last[i];
            travelled[i] += std::abs(step.x);
            // Its nose is its forward (+z of the fish); a step against it is swimming backwards.
            const float along = engine::Vector3::Dot(step, fish[i]->transform()->forward());
            if (along < 0) backwards[i] -= along;
            last[i] = now;
        }
    }
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Fish" + std::to_string(i));
        EXPECT_GT(travelled[i], 0.12f) << "it swims across the tank";
        EXPECT_LT(backwards[i], 0.1f * travelled[i]) << "nose first";
    }
    Run(1.5f);  // mid-stretch
    std::vector<engine::Vector3> before;
    for (auto* f : fish) before.push_back(f->transform()->position());
    Click("Canvas/PetroleumPanel/2");
    Run(0.02f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Fish" + std::to_string(i));
        const engine::Vector3 d = fish[i]->transform()->position() - before[i];
        EXPECT_LT(std::abs(d.x), 0.01f) << "it dies where it swam, no jump";
    }
    std::vector<float> x;
    for (auto* f : fish) x.push_back(f->transform()->position().x);
    Run(1.5f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE("Fish" + std::to_string(i));
        EXPECT_NEAR(fish[i]->transform()->position().x, x[i], 0.005f) << "dead, it swims no more";
        EXPECT_LT(fish[i]->transform()->position().y, before[i].y - 0.1f) << "it sinks";
    }
}

// At the end of the story the oil and the gas it gave lie as pockets in the sand under the rock,
// on the cross-section's face where the tank's glass shows them: the dark pool of oil, the gas over it.
TEST_F(CoalLab, TheOilAndGasLieAsPocketsSeenThroughTheGlass) {
    Open("Petroleum and Natural gas", "");
    Click("Canvas/PetroleumPanel/12");
    Run(8);
    Click("Canvas/InferencePanel/Message");
    Run(6);
    const std::string bench = "Controller/Petroleum and Natural gas/PetroleumBench(Clone)/";
    auto box = [&](const std::string& part) {
        engine::GameObject* go = Obj(bench + part);
        EXPECT_NE(go, nullptr) << part;
        return go ? go->GetComponent<engine::Renderer>()->bounds() : engine::Bounds();
    };
    const engine::Bounds oil = box("SeaGround/Petroleum"), gas = box("SeaGround/NaturalGas"),
                         sand = box("SeaGround/Sediment2"), rock = box("SeaGround/Sediment3"),
                         glass = box("TankFront");
    EXPECT_GT(oil.size().x, 0.5f) << "a pool, not a speck";
    EXPECT_GT(oil.size().y, 0.03f) << "a pool, not a stripe";
    EXPECT_GT(gas.size().x, 0.3f);
    EXPECT_GT(gas.center.y, oil.center.y) << "the gas gathers over the oil";
    for (const engine::Bounds* pocket : {&oil, &gas}) {
        EXPECT_LT(pocket->min().z, sand.min().z) << "standing out of the layers' face";
        EXPECT_GT(pocket->min().z, glass.max().z) << "behind the glass";
        EXPECT_GE(pocket->min().y, sand.min().y - 1e-3f) << "in the sand";
        EXPECT_LE(pocket->max().y, rock.min().y + 1e-3f) << "under the rock";
    }
}

}  // namespace

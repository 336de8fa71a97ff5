// The film balance on the lab's own scene, headless at a fixed step, clicked as a student does: the
// weight first, then the controls; the slider's range by liquid and frame; the question locked up
// to 40 % of the range; the frame's length at its ends; the answer panel; the tour's order.
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::GameObject;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kBench = "Main/Surface tension : Concept/ConceptBench(Clone)/FilmBalance/";
const std::string kPanel = kBench + "FilmCanvas/FilmPanel/";
const std::string kQuestion = kBench + "FilmCanvas/FilmQuestion/";

using lab_scene::Interactable;

struct FilmBalanceLab : lab_scene::LabScene {
    One_OneCanvasController* Open() {
        OpenTab(kConcept);
        return One_OneCanvasController::instance.get();
    }
    void PlaceWeight() {
        tk::PressPart(world, kBench + "Weight");
        world.RunFor(3);
    }
    engine::Slider* WeightSlider() { return tk::Obj(kPanel + "WeightSlider")->GetComponent<engine::Slider>(); }
};

TEST_F(FilmBalanceLab, TheWeightComesFirstThenTheControlsUnlock) {
    One_OneCanvasController* panel = Open();
    ASSERT_NE(panel, nullptr);
    for (const char* b : {"Up", "Down", "LengthUp", "LengthDown", "QuestionButton"})
        EXPECT_FALSE(Interactable(kPanel + b)) << b;
    auto* weight = tk::Obj(kBench + "Weight");
    ASSERT_NE(weight, nullptr);
    EXPECT_TRUE(weight->GetComponent<engine::CapsuleCollider>()->enabled());
    PlaceWeight();
    for (const char* b : {"Up", "Down", "LengthUp", "LengthDown"}) EXPECT_TRUE(Interactable(kPanel + b)) << b;
    EXPECT_TRUE(tk::Shown(kBench + "Balance/Beam/RightArm/WeightOnPan"));
    EXPECT_FALSE(weight->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_EQ(one_oneController::instance->count, 1);
}

TEST_F(FilmBalanceLab, TheSliderRangeFollowsTheLiquidAndTheFrameAndStartsAtItsBottom) {
    One_OneCanvasController* panel = Open();
    PlaceWeight();
    struct Step {
        const char* press;
        int min, max;
    };
    const Step steps[] = {{"LengthUp", 660, 1101},                     // water, one step wider
                          {"LiquidChoice/LiquidChoiceOption2", 582, 970},  // glycerine
                          {"LiquidChoice/LiquidChoiceOption4", 201, 336},  // soap
                          {"LengthDown", 168, 280}};
    for (const Step& s : steps) {
        tk::SetSlider(kPanel + "WeightSlider", 100000);
        tk::Press(kPanel + s.press);
        world.Step();
        EXPECT_EQ(panel->weightmin, s.min) << s.press;
        EXPECT_EQ(panel->weightmax, s.max) << s.press;
        EXPECT_EQ(WeightSlider()->value(), static_cast<float>(s.min)) << s.press;
        EXPECT_EQ(panel->norm, 0.0f) << s.press;
        EXPECT_EQ(tk::TextOf(kPanel + "WeightValue"), std::to_string(s.min)) << s.press;
    }
}

// What the panel shows is enough to answer its question: the frame's width names its unit (it read
// "Frame size" and a bare 5), and the surface tension worked out from the width and the weight shown
// at the balancing weight (m g = 2 T L) is judged right, for each liquid.
TEST_F(FilmBalanceLab, TheWidthAndTheWeightShownWorkOutToTheRightSurfaceTension) {
    One_OneCanvasController* panel = Open();
    PlaceWeight();
    EXPECT_EQ(tk::TextOf(kPanel + "LengthLabel"), "Frame width (cm)");
    tk::Press(kPanel + "LengthUp");
    for (int liquid = 0; liquid < 5; ++liquid) {
        SCOPED_TRACE(liquid);
        tk::Press(kPanel + "LiquidChoice/LiquidChoiceOption" + std::to_string(liquid));
        world.Step();
        // The balancing weight is the middle of the slider's range (75 % to 125 % of it).
        tk::SetSlider(kPanel + "WeightSlider", std::round((panel->weightmin + panel->weightmax) / 2.f));
        world.Step();
        const float mg = std::stof(tk::TextOf(kPanel + "WeightValue"));
        const float cm = std::stof(tk::TextOf(kPanel + "LengthValue"));
        const float mNPerM = mg * 1e-6f * 9.8f / (2 * cm / 100) * 1000;
        EXPECT_TRUE(FilmAnswerRight(*FilmSurfaceTension(liquid), mNPerM)) << mNPerM << " mN/m";
    }
}

// The weight reads in whole milligrams however the slider got there: a step of + is an eighth of
// the range (it read "715.125") and a drag stops anywhere ("880.3888").
TEST_F(FilmBalanceLab, TheWeightReadsInWholeMilligrams) {
    Open();
    PlaceWeight();
    tk::Press(kPanel + "LengthUp");
    world.Step();
    struct Gesture {
        const char* what;
        std::function<void()> act;
    };
    const Gesture gestures[] = {
        {"+", [&] { tk::Click(world, kPanel + "Up"); }},
        {"+ again", [&] { tk::Click(world, kPanel + "Up"); }},
        {"-", [&] { tk::Click(world, kPanel + "Down"); }},
        {"a drag",
         [&] {
             ASSERT_TRUE(engine::UiTestDriver::DragUI(tk::Obj(kPanel + "WeightSlider"), {37, 0}, 5,
                                                      [&] { world.Step(); }));
         }},
    };
    for (const Gesture& g : gestures) {
        g.act();
        world.Step();
        const std::string shown = tk::TextOf(kPanel + "WeightValue");
        EXPECT_FALSE(shown.empty()) << g.what;
        EXPECT_EQ(shown.find_first_not_of("0123456789"), std::string::npos) << g.what << ": " << shown;
        EXPECT_NEAR(std::stof(shown), WeightSlider()->value(), 0.5f) << g.what;
    }
}

TEST_F(FilmBalanceLab, TheQuestionStaysLockedUpToFortyPerCentOfTheRange) {
    One_OneCanvasController* panel = Open();
    PlaceWeight();
    tk::Press(kPanel + "LengthUp");
    tk::Press(kPanel + "LiquidChoice/LiquidChoiceOption4");  // soap at 6: 201 to 336, 40 % at 255
    world.Step();
    ASSERT_EQ(panel->weightmin, 201);
    tk::SetSlider(kPanel + "WeightSlider", 255);
    world.Step();
    EXPECT_FLOAT_EQ(panel->norm, 0.4f);
    EXPECT_FALSE(Interactable(kPanel + "QuestionButton"));
    EXPECT_FALSE(panel->contextualQuestion);
    tk::SetSlider(kPanel + "WeightSlider", 256);
    world.Step();
    EXPECT_TRUE(Interactable(kPanel + "QuestionButton"));
    EXPECT_TRUE(panel->contextualQuestion);
    // Back below: locked again, but the slider has passed the mark for good.
    tk::SetSlider(kPanel + "WeightSlider", 210);
    world.Step();
    EXPECT_FALSE(Interactable(kPanel + "QuestionButton"));
    EXPECT_TRUE(panel->contextualQuestion);
}

TEST_F(FilmBalanceLab, TheFrameStopsAtItsEndsAndItsFilmFollows) {
    One_OneCanvasController* panel = Open();
    PlaceWeight();
    auto* frame = tk::Any(kBench + "Balance/Beam/LeftArm/FrameHolder/WireFrame");
    ASSERT_NE(frame, nullptr);
    auto* film = tk::Any(kBench + "Film")->GetComponent<engine::SkinnedMeshRenderer>();
    for (int i = 0; i < 7; ++i) tk::Press(kPanel + "LengthUp");
    EXPECT_EQ(panel->lenght, 10);
    EXPECT_FLOAT_EQ(frame->transform()->localScale.y, 15);
    EXPECT_EQ(panel->eventt, "15cm");
    EXPECT_FLOAT_EQ(film->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(tk::TextOf(kPanel + "LengthValue"), "10");
    for (int i = 0; i < 8; ++i) tk::Press(kPanel + "LengthDown");
    EXPECT_EQ(panel->lenght, 5);
    EXPECT_FLOAT_EQ(frame->transform()->localScale.y, 10);
    EXPECT_EQ(panel->eventt, "10cm");
    EXPECT_FLOAT_EQ(film->GetBlendShapeWeight(0), 45);
    // A step past the end still sets the slider back to the bottom of its range.
    tk::SetSlider(kPanel + "WeightSlider", 800);
    tk::Press(kPanel + "LengthDown");
    EXPECT_EQ(WeightSlider()->value(), 550.0f);
}

// What the student sees of the film and the beam (the window draws no blend shapes): the film
// stands between the frame's foot and the liquid, as wide as the frame; the beam leans to the film's
// side at the slider's bottom and to the weight's at its top, lifting the frame and stretching the film.
TEST_F(FilmBalanceLab, TheFilmSpansTheFrameAndStretchesAsTheBeamTipsToTheWeight) {
    Open();
    PlaceWeight();
    auto* foot = tk::Any(kBench + "Balance/Beam/LeftArm/FrameHolder/WireFrame/FrameBottom");
    auto* side = tk::Any(kBench + "Balance/Beam/LeftArm/FrameHolder/WireFrame/FrameLeft");
    auto* film = tk::Any(kBench + "Film");
    auto* liquid = tk::Any(kBench + "FilmBeaker/FilmBeakerLiquid");
    ASSERT_TRUE(foot && side && film && liquid);
    auto seen = [&](const char* what) {
        const engine::Bounds f = foot->GetComponent<engine::Renderer>()->bounds();
        const engine::Bounds b = film->GetComponent<engine::Renderer>()->bounds();
        const float surface = liquid->GetComponent<engine::Renderer>()->bounds().max().y;
        EXPECT_NEAR(b.min().y, surface, 1e-3f) << what;
        EXPECT_NEAR(b.max().y, f.center.y, 1e-3f) << what;
        EXPECT_NEAR(b.size().x, f.size().x, 1e-3f) << what;
        // The frame hangs straight down whatever the beam's tilt: its sides stand upright.
        EXPECT_LT(side->GetComponent<engine::Renderer>()->bounds().size().x, 0.004f) << what;
        return std::pair{b.size().y, b.size().x};
    };
    auto beam = [&] { return tk::Any(kBench + "Balance/Beam")->transform()->localEulerAngles().z; };
    world.RunFor(0.2f);
    const auto [lowHeight, narrow] = seen("at the bottom");
    EXPECT_NEAR(beam(), 6, 0.1f);  // the film's (left) side down
    tk::SetSlider(kPanel + "WeightSlider", WeightSlider()->maxValue);
    world.RunFor(0.2f);
    const auto [highHeight, same] = seen("at the top");
    EXPECT_NEAR(beam(), 360 - 6, 0.1f);  // the weight's side down
    EXPECT_GT(highHeight, lowHeight + 0.04f);
    EXPECT_NEAR(same, narrow, 1e-4f);
    // A larger frame is a wider one, and so is its film.
    for (int i = 0; i < 5; ++i) tk::Press(kPanel + "LengthUp");
    world.RunFor(0.2f);
    EXPECT_NEAR(seen("at the widest frame").second, narrow * 1.5f, 2e-3f);
}

TEST_F(FilmBalanceLab, TheQuestionJudgesTheSurfaceTensionWithinTwoPerCent) {
    Open();
    PlaceWeight();
    tk::SetSlider(kPanel + "WeightSlider", 900);
    world.Step();
    tk::Click(world, kPanel + "QuestionButton");
    ASSERT_TRUE(tk::Shown(kQuestion + "FilmAnswer"));
    // Every control of the bench is locked while the question is open.
    for (const char* b : {"Up", "Down", "LengthUp", "LengthDown"}) EXPECT_FALSE(Interactable(kPanel + b)) << b;
    auto* field = tk::Obj(kQuestion + "FilmAnswer")->GetComponent<engine::InputField>();
    struct Case {
        const char* typed;
        bool right, wrong;
    };
    // Not a number: nothing changes; 70.5 is outside 72 +- 1.44; 73.4 inside.
    const Case cases[] = {{".", false, false}, {"70.5", false, true}, {"73.4", true, false}};
    for (const Case& c : cases) {
        tk::Type(world, kQuestion + "FilmAnswer", c.typed);
        tk::Press(kQuestion + "FilmSubmit");
        world.Step();
        EXPECT_EQ(tk::Shown(kQuestion + "FilmRight"), c.right) << c.typed;
        EXPECT_EQ(tk::Shown(kQuestion + "FilmWrong"), c.wrong) << c.typed;
    }
    EXPECT_FALSE(field->interactable);
    EXPECT_EQ(field->colors.normalColor.g, 1.0f);
    EXPECT_EQ(field->colors.normalColor.r, 0.0f);
    // Closing gives the controls back; opening again starts with a clean white field.
    tk::Press(kQuestion + "FilmClose");
    for (const char* b : {"Up", "Down", "LengthUp", "LengthDown"}) EXPECT_TRUE(Interactable(kPanel + b)) << b;
    tk::Press(kPanel + "QuestionButton");
    world.Step();
    EXPECT_TRUE(field->interactable);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->colors.normalColor.r, 1.0f);
    EXPECT_FALSE(tk::Shown(kQuestion + "FilmRight"));
}

TEST_F(FilmBalanceLab, AResetBuildsTheBenchAfreshWithTheWeightOffered) {
    Open();
    tk::PressPart(world, kBench + "Weight");
    world.RunFor(0.4f);  // the weight is on its way to the pan
    tk::Press("Canvas/ResetButton");
    world.RunFor(3);
    // The old bench's routine ended with it: the new bench still waits for its weight.
    ASSERT_NE(one_oneController::instance.get(), nullptr);
    EXPECT_EQ(one_oneController::instance->count, 0);
    EXPECT_FALSE(tk::Shown(kBench + "Balance/Beam/RightArm/WeightOnPan"));
    EXPECT_TRUE(tk::Obj(kBench + "Weight")->GetComponent<engine::CapsuleCollider>()->enabled());
    EXPECT_FALSE(Interactable(kPanel + "Up"));
}

// A tour bubble's card stays on the screen wherever the bubble points (at the screen's right edge
// or top it goes to the pointer's left or below it), and its "Do it" stands just under it.
TEST_F(FilmBalanceLab, ATourBubblesCardStaysOnTheScreenWithItsButtonUnderIt) {
    Open();
    GameObject* weight = tk::Any(kBench + "Weight");
    ExperimentObject* experiment = ExperimentObject::Above(weight);
    ASSERT_NE(experiment, nullptr);
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    engine::Rect views;
    ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(tk::Obj("Canvas/CamViewButtons")->transform(), views));
    for (engine::Vector3 lift : {engine::Vector3{0, 0.08f, 0}, engine::Vector3{0.3f, 0.4f, 0}, engine::Vector3{0.75f, 0.1f, 0},
                                 engine::Vector3{0.6f, 0.9f, 0}}) {
        GameObject* bubble = experiment->StepBubble("Click here", weight->transform()->position() + lift, [] {});
        ASSERT_NE(bubble, nullptr);
        const auto& parts = bubble->transform()->children();
        ASSERT_GE(parts.size(), 3u);
        engine::Rect box;
        ASSERT_TRUE(engine::RectTransformUtility::GetScreenRect(parts[1], box));
        const engine::Vector3 card = parts[1]->position(), actions = parts[2]->position();
        EXPECT_GE(box.x, 0) << lift.x << " " << lift.y;
        EXPECT_LE(box.x + box.width, width) << lift.x << " " << lift.y;
        EXPECT_LE(box.x + box.width, views.x) << "clear of the view buttons " << lift.x << " " << lift.y;
        EXPECT_GE(box.y, 0) << lift.x << " " << lift.y;
        EXPECT_LE(box.y + box.height, height) << lift.x << " " << lift.y;
        EXPECT_NEAR(actions.x, card.x, 0.5f);
        EXPECT_NEAR(actions.y, card.y, 0.5f);
        engine::Destroy(bubble);
        world.Step();
    }
}

TEST_F(FilmBalanceLab, TheTourRunsTheExperimentsInTheirTabOrder) {
    const std::vector<std::string> order = {kConcept, kViscosity, kAirplane, kCapillary};
    EXPECT_EQ(UIManager::instance->experimentSequence, order);
    for (const std::string& name : order) EXPECT_NE(UIManager::instance->ExperimentButton(name), nullptr) << name;
    // The labels hint that ends the camera lesson opens the tour's first experiment.
    auto* hint = tk::Any("Canvas/LabelHint");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->GetComponent<showlabelinstruction>(), nullptr);
    EXPECT_EQ(hint->GetComponent<showlabelinstruction>()->firstExperiment, order.front());
}

// After the camera lesson one next step shows at a time: the labels hint alone, then the first tab's
// hint alone, never "follow the experiments" beside either.
TEST_F(FilmBalanceLab, AfterTheCameraLessonOneNextStepShowsAtATime) {
    tk::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    for (const char* step : {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
                             "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
                             "Canvas/camOrbitClickI/OrbitHintButton"}) {
        SCOPED_TRACE(step);
        tk::Click(world, step);
        world.RunFor(2);
    }
    EXPECT_EQ(tk::ShownTextOf("Canvas/LabelHint/LabelHintText"), "Press Labels to see the names of the parts.");
    EXPECT_FALSE(tk::Shown("Canvas/cubeClickI")) << "beside the labels hint";
    tk::Click(world, "Canvas/BottomPanel/LabelsButton");
    world.RunFor(2);
    EXPECT_TRUE(tk::Shown("Canvas/TabBar/Surface tension : Concept/TabHint"));
    EXPECT_FALSE(tk::Shown("Canvas/LabelHint"));
    EXPECT_FALSE(tk::Shown("Canvas/cubeClickI")) << "beside the tab's hint";
}

}  // namespace

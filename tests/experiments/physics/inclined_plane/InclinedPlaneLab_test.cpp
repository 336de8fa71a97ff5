// The inclined plane lab's own scene, headless at a fixed step: the fixed tab tree and the tour's
// order, the concept bench's threshold, slider range and travel in both modes (with the mended
// fault: a plank too steep for its friction still leaves the force slider a range), the factor
// panel's pop-ups and its cap on mu_k, and the wedge pushed under the cabinet.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/stopwatch/ClockText.h"
#include "experiments/physics/inclined_plane/BenchHelpers.h"
#include "experiments/physics/inclined_plane/ConceptController.h"
#include "experiments/physics/inclined_plane/FactorPanels.h"
#include "experiments/physics/inclined_plane/PlayGroundController.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/TourLessonTabs.h"

namespace {

using engine::GameObject;
using engine::testkit::Press;
using namespace InclinedPlane;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/inclined_plane/scenes/InclinedPlane.json";
const std::string kBar = "Main/Concept/ConceptBench(Clone)/ConceptCanvas/FactorBar/";
const std::string kWedgeBar = "Main/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/FactorBar/";

struct InclinedPlaneLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    ConceptController* OpenConcept() {
        Press("Canvas/TabBar/Concept");
        world.RunFor(0.5f);
        return ConceptController::instance.get();
    }
    PlayGroundController* OpenPlayground() {
        Press("Canvas/TabBar/Playground");
        world.RunFor(0.5f);
        return PlayGroundController::instance.get();
    }
    void Slide(const std::string& path, float v) {
        engine::testkit::SetSlider(path, v);
        world.RunFor(0.1f);
    }
};

TEST_F(InclinedPlaneLab, TheTabsAreFixedAndTheTourWalksThemInOrder) {
    EXPECT_NE(engine::testkit::Any("Canvas/TabBar/Concept"), nullptr);
    EXPECT_NE(engine::testkit::Any("Canvas/TabBar/Playground"), nullptr);
    EXPECT_EQ(UIManager::instance->experimentSequence, (std::vector<std::string>{"Concept", "Playground"}));
}

TEST_F(InclinedPlaneLab, TheBoxGoesUpOnlyOnceTheForceReachesTheThreshold) {
    ConceptController* c = OpenConcept();
    ASSERT_NE(c, nullptr);
    Slide(kBar + "MassButton/MassButtonPopUp/MassButtonSlider", 10);
    // Height 1 m and length 3.0 m: 18 degrees.
    EXPECT_EQ(c->angle, 18);
    const PlankForces p = PlankFor(10, 9.8f, 18, 0.1f, 0.1f, false);
    EXPECT_NEAR(c->thresholdForce, p.force, 1e-3f);
    EXPECT_FLOAT_EQ(c->ForceSlider->maxValue, p.sliderMax);
    const engine::Vector3 start = c->BoxHolder->transform()->localPosition;
    c->AddForce(p.force - 1);
    world.RunFor(1);
    EXPECT_FALSE(c->Move);
    EXPECT_TRUE(c->ForceSlider->interactable);
    EXPECT_EQ(c->BoxHolder->transform()->localPosition, start);
    c->ForceSlider->SetValueWithoutNotify(p.force + 1);
    c->AddForce(p.force + 1);
    EXPECT_TRUE(c->Move);
    EXPECT_FALSE(c->ForceSlider->interactable);
    world.RunFor(5);
    EXPECT_FALSE(c->Move);
    EXPECT_LT((c->BoxHolder->transform()->localPosition - c->TargetPoint()).magnitude(), 1e-3f);
    c->ResetBox();
    EXPECT_LT((c->BoxHolder->transform()->localPosition - c->SourcePoint()).magnitude(), 1e-3f);
}

// The bench stopwatch starts from 00.00 as the box sets off and stops where it arrives, keeping the
// box's time; a reset keeps it stopped until the next push.
TEST_F(InclinedPlaneLab, TheBenchClockTimesTheBoxAlongThePlank) {
    ConceptController* c = OpenConcept();
    ASSERT_NE(c->Clock.get(), nullptr);
    EXPECT_FALSE(c->Clock->IsCounting()) << "nothing to time before a push";
    const PlankForces p = PlankFor(10, 9.8f, 18, 0.1f, 0.1f, false);
    Slide(kBar + "MassButton/MassButtonPopUp/MassButtonSlider", 10);
    c->ForceSlider->SetValueWithoutNotify(p.force + 1);
    c->AddForce(p.force + 1);
    world.Step();
    EXPECT_TRUE(c->Clock->IsCounting());
    world.RunFor(5);
    ASSERT_FALSE(c->Move);
    EXPECT_FALSE(c->Clock->IsCounting()) << "stopped where the box arrived";
    // The box's time along the 3 m plank at this bench's speed, well under the 5 s it was given.
    EXPECT_GT(c->Clock->timer, 0.3f);
    EXPECT_LT(c->Clock->timer, 2);
    const std::string reading = c->Clock->Text();
    // The face shows that time in hundredths (whole seconds would read 00:00 or 00:01 for every push).
    EXPECT_EQ(reading, kit::ClockTextHundredths(c->Clock->timer));
    EXPECT_NE(reading, "00.00");
    c->ResetBox();
    world.RunFor(1);
    EXPECT_EQ(c->Clock->Text(), reading);
    // The time lapse the sequencer switches off after each step runs the reading faster while on.
    c->Clock->TimeLapseNamed("Start");
    EXPECT_TRUE(c->Clock->Fast);
    c->Clock->TimeLapseNamed("Stop");
    EXPECT_FALSE(c->Clock->Fast);
}

// The plank's gloss follows mu_s on the plank of every height: a slippery plank shines.
TEST_F(InclinedPlaneLab, ThePlankGlossFollowsTheStaticFriction) {
    ConceptController* c = OpenConcept();
    for (float mu : {0.1f, 0.8f}) {
        Slide(kBar + "MuStaticButton/MuStaticButtonPopUp/MuStaticButtonSlider", mu);
        for (auto& plank : c->Planks)
            for (auto* r : plank->GetComponentsInChildren<engine::Renderer>(true)) {
                ASSERT_NE(r->material(), nullptr);
                EXPECT_NEAR(r->material()->GetFloat(ConceptController::kGloss), PlankGloss(mu), 1e-4f)
                    << plank->name << " at mu_s " << mu;
            }
    }
}

// Each bench hands the camera its own views as it opens, with the orbit kept to the bench's front
// half: the playground's views are its own, and the concept bench's come back with it.
TEST_F(InclinedPlaneLab, EachBenchOpensWithItsOwnViewsAndTheOrbitOnItsFrontHalf) {
    struct Case {
        bool playground;
        const char* front;
    } cases[] = {{true, "PlaygroundFrontPos"}, {false, "CamFrontPos"}, {true, "PlaygroundFrontPos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.front);
        if (c.playground)
            OpenPlayground();
        else
            OpenConcept();
        GameObject* front = engine::testkit::Any(c.front);
        auto* views = CameraSwitch::instance.get();
        ASSERT_NE(views, nullptr);
        EXPECT_EQ(views->camFrontPos.get(), front);
        EXPECT_TRUE(MouseMovement::instance->Limitx);
        // The playground's camera stands at its own front at once; each bench's Front goes there.
        if (c.playground) {
            EXPECT_LT((engine::Camera::main()->transform()->position() - front->transform()->position())
                          .magnitude(),
                      1e-3f);
        }
        views->FrontView();
        world.RunFor(1.5f);
        EXPECT_LT(
            (engine::Camera::main()->transform()->position() - front->transform()->position()).magnitude(),
            1e-3f);
    }
}

TEST_F(InclinedPlaneLab, ASteepPlankLetsTheBoxSlideDownByItselfAndKeepsTheSliderARange) {
    ConceptController* c = OpenConcept();
    Press("Main/Concept/ConceptBench(Clone)/ConceptCanvas/SidePanel/UnloadButton");
    world.Step();
    EXPECT_TRUE(c->Unload);
    // Height 3 m on a 2 m plank (56 degrees) with mu_s 0.5: friction cannot hold the box.
    Slide(kBar + "HeightButton/HeightButtonPopUp/HeightButtonSlider", 3);
    Slide(kBar + "LengthButton/LengthButtonPopUp/LengthButtonSlider", 0);
    Slide(kBar + "MuStaticButton/MuStaticButtonPopUp/MuStaticButtonSlider", 0.5f);
    world.Step();
    EXPECT_TRUE(c->SlidesByItself());
    EXPECT_FALSE(c->ForceSlider->interactable);
    EXPECT_GE(c->ForceSlider->maxValue, c->ForceSlider->minValue + 0.5f);
    world.RunFor(6);
    EXPECT_LT((c->BoxHolder->transform()->localPosition - c->TargetPoint()).magnitude(), 1e-3f);
}

// The playground opens on the whole cabinet: its top in the window, clear of the side panel's buttons.
TEST_F(InclinedPlaneLab, ThePlaygroundOpensOnTheWholeCabinetClearOfItsPanel) {
    ASSERT_NE(OpenPlayground(), nullptr);
    GameObject* body = engine::testkit::Obj("Main/Playground/PlaygroundBench(Clone)/Cabinet/CabinetBody");
    GameObject* side =
        engine::testkit::Obj("Main/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/SidePanel");
    ASSERT_TRUE(body && side);
    const engine::Rect panel = engine::RectTransformUtility::ScreenRect(side->transform());
    const engine::Vector3 c = body->transform()->position(), half = body->transform()->lossyScale() * 0.5f;
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f})
            for (float sz : {-1.f, 1.f}) {
                const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(
                    {c.x + sx * half.x, c.y + sy * half.y, c.z + sz * half.z});
                EXPECT_GE(at.y, 0);
                EXPECT_LE(at.y, engine::Screen::height()) << "the cabinet's top in the window";
                EXPECT_LT(at.x, panel.x) << "the cabinet clear of the side panel";
            }
}

TEST_F(InclinedPlaneLab, GravityButtonsSetTheSpeed) {
    ConceptController* c = OpenConcept();
    struct Case {
        const char* button;
        float g, speed;
    } cases[] = {{"GravityMoon", 1.6f, 0.3f},
                 {"GravityMars", 3.7f, 0.4f},
                 {"GravityEarth", 9.8f, 0.5f},
                 {"GravityJupiter", 24.8f, 0.6f}};
    for (const Case& k : cases) {
        Press(kBar + "GravityButton");
        world.Step();
        Press(kBar + "GravityButton/GravityPanel/" + k.button);
        world.Step();
        EXPECT_FLOAT_EQ(c->Gravity, k.g) << k.button;
        EXPECT_FLOAT_EQ(c->speed, k.speed) << k.button;
    }
}

TEST_F(InclinedPlaneLab, FactorPopUpsSwapAndTheKineticCoefficientStaysBelowTheStatic) {
    OpenConcept();
    FactorController* f = FactorController::instance.get();
    ASSERT_NE(f, nullptr);
    Press(kBar + "HeightButton");
    world.Step();
    EXPECT_TRUE(f->PopUpShown(0));
    Press(kBar + "MassButton");
    world.Step();
    EXPECT_FALSE(f->PopUpShown(0));
    EXPECT_TRUE(f->PopUpShown(2));
    Press(kBar + "MassButton");
    world.Step();
    EXPECT_FALSE(f->PopUpShown(2));
    Slide(kBar + "MuKineticButton/MuKineticButtonPopUp/MuKineticButtonSlider", 0.1f);
    Slide(kBar + "MuStaticButton/MuStaticButtonPopUp/MuStaticButtonSlider", 0.05f);
    EXPECT_FLOAT_EQ(f->FactorSliders[4]->maxValue, 0.05f);
    EXPECT_LE(f->FactorSliders[4]->value(), 0.05f);
    // The length slider's whole steps read as metres from 2 to 5.
    Slide(kBar + "LengthButton/LengthButtonPopUp/LengthButtonSlider", 15);
    EXPECT_EQ(engine::testkit::TextOf(kBar + "LengthButton/LengthButtonPopUp/LengthButtonValue"), "5.0");
}

TEST_F(InclinedPlaneLab, TheWedgeSlidesUnderTheCabinetOncePushedHardEnough) {
    PlayGroundController* p = OpenPlayground();
    ASSERT_NE(p, nullptr);
    world.Step();
    EXPECT_EQ(p->angle, 21);
    EXPECT_NEAR(p->thresholdForce, 419.58f, 0.01f);
    EXPECT_FLOAT_EQ(p->ForceSlider->maxValue, 629.5f);
    const engine::Vector3 start = p->Wedge->transform()->localPosition;
    p->AddForce(400);
    world.RunFor(1);
    EXPECT_FALSE(p->Move);
    EXPECT_TRUE(p->ForceSlider->interactable);
    EXPECT_EQ(p->Wedge->transform()->localPosition, start);
    p->AddForce(420);
    EXPECT_TRUE(p->Move);
    world.RunFor(3);
    EXPECT_FALSE(p->Move);
    EXPECT_NEAR(p->Wedge->transform()->localPosition.x, p->Target->transform()->localPosition.x, 1e-3f);
    // Any change of angle puts the wedge back and the slider open again.
    Slide(kWedgeBar + "WedgeAngleButton/WedgeAngleButtonPopUp/WedgeAngleButtonSlider", 25);
    EXPECT_EQ(p->Wedge->transform()->localPosition, start);
    EXPECT_TRUE(p->ForceSlider->interactable);
    EXPECT_EQ(p->angle, 31);
}

// The push's components ride with the wedge: shown, they stand where the wedge is, before the push
// and once it has slid under the cabinet.
TEST_F(InclinedPlaneLab, ThePushsComponentsGoWithTheWedge) {
    PlayGroundController* p = OpenPlayground();
    ASSERT_NE(p, nullptr);
    const std::string canvas = "Main/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/";
    Press(canvas + "SidePanel/WedgeComponentsButton");
    world.Step();
    ASSERT_FALSE(p->Components.empty());
    ASSERT_TRUE(p->Components[0]->activeInHierarchy());
    auto offset = [&] {
        return p->Components[0]->transform()->position() - p->Wedge->transform()->position();
    };
    const engine::Vector3 before = offset();
    EXPECT_LT(before.magnitude(), 0.4f) << "the components away from the wedge";
    GameObject* handle =
        engine::testkit::Obj(canvas + "WedgeForceSliderRow/WedgeForceSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {2000, 0}, 8, [this] { world.Step(); }));
    world.Step();
    ASSERT_TRUE(p->Move);
    world.RunFor(3);
    ASSERT_FALSE(p->Move);
    EXPECT_LT((offset() - before).magnitude(), 0.02f) << "the components left behind";
}

// The push's components' names read on white cards drawn in front of whatever lies behind them,
// before the push and under the cabinet, at both screen sizes: bare, "Fx" lay faint on the wedge's
// wood and "Fy" on the cabinet's dark front (and a card sunk in the floor hid Fx's x).
TEST_F(InclinedPlaneLab, ThePushsComponentsAreNamedOnCardsInFrontOfTheWedgeAndTheCabinet) {
    PlayGroundController* p = OpenPlayground();
    ASSERT_NE(p, nullptr);
    const std::string bench = "Main/Playground/PlaygroundBench(Clone)/";
    const std::string canvas = bench + "PlaygroundCanvas/";
    Press(canvas + "SidePanel/WedgeComponentsButton");
    world.Step();
    auto look = [&](const char* when) {
        SCOPED_TRACE(when);
        on_screen::AtBothSizes(
            [&] {
                engine::Camera* cam = engine::Camera::main();
                for (const char* name : {"WedgeFxLabel", "WedgeFyLabel"}) {
                    SCOPED_TRACE(name);
                    const std::string label = bench + "Wedge/WedgeComponents/" + name;
                    GameObject* card = engine::testkit::Obj(label + "/" + name + "Card");
                    ASSERT_NE(card, nullptr) << "no card under the name";
                    const auto* face = card->GetComponent<engine::Renderer>();
                    ASSERT_NE(face, nullptr);
                    EXPECT_GT(on_screen::Darkest(face->sharedMaterial()->color()), 0.9f) << "the card is not white";
                    // The letters' middle and their height: the card reaches round the two letters
                    // (about a letter's height wide together, as high as one).
                    const auto* word = engine::testkit::Obj(label)->GetComponent<engine::TextMesh>();
                    const on_screen::Word w = on_screen::WordOnScreen(*word);
                    const engine::Vector2 mid{w.box.x + w.box.width / 2, w.box.y + w.box.height / 2};
                    const engine::Rect drawn = on_screen::DrawnShape(*face);
                    EXPECT_TRUE(drawn.Contains({mid.x - w.high / 2, mid.y - w.high / 2}) &&
                                drawn.Contains({mid.x + w.high / 2, mid.y + w.high / 2}))
                        << "the letters reach past their card";
                    // Seen through the letters' middle and their foot (where a subscript sits), the
                    // card comes before the wedge, the cabinet and the floor.
                    for (float y : {mid.y, mid.y - w.high / 2}) {
                        const engine::Ray ray = cam->ScreenPointToRay({mid.x, y, 0});
                        const float atCard = on_screen::EntersBox(ray, face->bounds());
                        ASSERT_GE(atCard, 0) << "the card is not behind the letters";
                        for (const char* part :
                             {"Wedge/WedgeSlope", "Wedge/WedgeBase", "Cabinet/CabinetBody", "PlayGround"}) {
                            const float atPart = on_screen::EntersBox(
                                ray, engine::testkit::Obj(bench + part)->GetComponent<engine::Renderer>()->bounds());
                            EXPECT_TRUE(atPart < 0 || atCard < atPart) << part << " hides the letters";
                        }
                    }
                }
            },
            [&] { world.RunFor(0.1f); });
    };
    look("before the push");
    GameObject* handle =
        engine::testkit::Obj(canvas + "WedgeForceSliderRow/WedgeForceSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {2000, 0}, 8, [this] { world.Step(); }));
    world.RunFor(3.5f);
    ASSERT_FALSE(p->Move);
    look("under the cabinet");
}

// The force as the student drags it: the row says what the box needs, the readout stays after the
// release, and a push let go below the threshold says it was too little; past it the box goes.
TEST_F(InclinedPlaneLab, TheForceRowSaysWhatTheBoxNeedsAndWhenAPushFallsShort) {
    ConceptController* c = OpenConcept();
    ASSERT_NE(c, nullptr);
    const std::string row = "Main/Concept/ConceptBench(Clone)/ConceptCanvas/ForceSliderRow/";
    const std::string need = ForceNeeded(c->thresholdForce, false);
    EXPECT_EQ(engine::testkit::TextOf(row + "ForceSliderNeed"), need);
    EXPECT_TRUE(engine::testkit::Shown(row + "ForceSliderNeed"));
    GameObject* handle = engine::testkit::Obj(row + "ForceSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    const auto step = [this] { world.Step(); };
    // A fifth of the way: short of the threshold (two thirds of the slider).
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {60, 0}, 8, step));
    world.RunFor(0.5f);
    const float pushed = c->ForceSlider->value();
    ASSERT_GT(pushed, 0);
    ASSERT_LT(pushed, c->thresholdForce);
    EXPECT_FALSE(c->Move);
    EXPECT_TRUE(engine::testkit::Shown(row + "ForceSliderDisplay")) << "the force let go stays readable";
    char said[32];
    std::snprintf(said, sizeof said, "%g", pushed);
    EXPECT_EQ(engine::testkit::TextOf(row + "ForceSliderDisplay/ForceSliderReadout"), said);
    EXPECT_EQ(engine::testkit::TextOf(row + "ForceSliderNeed"), ForceNeeded(c->thresholdForce, true));
    // All the way: past it, the box sets off.
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {2000, 0}, 8, step));
    world.Step();
    EXPECT_TRUE(c->Move);
    EXPECT_EQ(engine::testkit::TextOf(row + "ForceSliderNeed"), need);
    // Reset: the slider back at nothing, the line back to what the box needs.
    world.RunFor(5);
    c->ResetBox();
    world.Step();
    EXPECT_EQ(engine::testkit::TextOf(row + "ForceSliderNeed"), need);
}

// Outside the tour the bench opens saying what to do first, then what next, until a force is let go.
TEST_F(InclinedPlaneLab, TheConceptBenchOpensWithAFirstHint) {
    ConceptController* c = OpenConcept();
    ASSERT_NE(c, nullptr);
    const std::string hint = "Main/Concept/ConceptBench(Clone)/ConceptCanvas/FirstHint";
    EXPECT_EQ(engine::testkit::TextOf(hint).rfind("Press Load or Unload", 0), 0u)
        << engine::testkit::TextOf(hint);
    Press("Main/Concept/ConceptBench(Clone)/ConceptCanvas/SidePanel/LoadButton");
    world.RunFor(0.2f);
    EXPECT_EQ(engine::testkit::TextOf(hint).rfind("Now drag the applied force", 0), 0u)
        << engine::testkit::TextOf(hint);
    c->ForceSlider->SetValueWithoutNotify(c->ForceSlider->maxValue);
    c->AddForce(c->ForceSlider->maxValue);
    world.Step();
    EXPECT_FALSE(engine::testkit::Shown(hint));
}

// In the tour the concept's controls open one at a time as the hints ask for them; the gravity
// chooser, which the tour never asks for, stays locked (it once stood open all along, so a press
// ahead of the hints changed the bench under the tour).
TEST_F(InclinedPlaneLab, TheTourOpensOneConceptControlAtATimeAndLeavesGravityLocked) {
    auto click = [&](const std::string& path) {
        engine::testkit::Click(world, path);
        world.RunFor(1.2f);
    };
    click("Canvas/TourButton");
    for (const char* camera : {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
                               "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
                               "Canvas/camOrbitClickI/OrbitHintButton",
                               "Canvas/TabBar/Concept/TabHint/TabHintActions/TabHintStart"})
        click(camera);
    const std::string side = "Main/Concept/ConceptBench(Clone)/ConceptCanvas/SidePanel/";
    const std::string steps[] = {side + "UnloadButton",    side + "LoadButton", kBar + "HeightButton",
                                 kBar + "LengthButton",    kBar + "MassButton", kBar + "MuStaticButton",
                                 side + "ComponentsButton"};
    auto interactable = [](const std::string& path) {
        GameObject* go = engine::testkit::Obj(path);
        return go && go->GetComponent<engine::Button>() && go->GetComponent<engine::Button>()->interactable;
    };
    for (const std::string& step : steps) {
        SCOPED_TRACE(step);
        EXPECT_TRUE(interactable(step)) << "the control the tour asks for";
        EXPECT_FALSE(interactable(kBar + "GravityButton"));
        for (const std::string& other : steps)
            if (other != step) EXPECT_FALSE(interactable(other)) << other << " open ahead of its hint";
        click(step);
    }
}

// Both benches are tabs on the bar: pressed in the tour's camera lesson one once opened its bench
// under the lesson, with its own hints beside the lesson's.
TEST_F(InclinedPlaneLab, TheTabsTakeNoPressInTheToursCameraLesson) {
    tour_lesson::EnterCameraLesson(world);
    tour_lesson::PressTabs(world, {"Concept", "Playground"});
    EXPECT_EQ(engine::testkit::Any("Main/Concept/ConceptBench(Clone)"), nullptr);
    EXPECT_EQ(engine::testkit::Any("Main/Playground/PlaygroundBench(Clone)"), nullptr);
}

TEST_F(InclinedPlaneLab, ReleasingALockedForceSliderAppliesNothing) {
    ConceptController* c = OpenConcept();
    auto* drag = c->ForceSlider->GetComponent<SliderDragDetection>();
    ASSERT_NE(drag, nullptr);
    c->ForceSlider->interactable = false;
    c->ForceSlider->SetValueWithoutNotify(c->ForceSlider->maxValue);
    engine::PointerEventData e;
    drag->OnPointerDown(e);
    drag->OnPointerUp(e);
    EXPECT_FALSE(c->Move);
}

// The free-body card hides the bench behind it: opaque, so no label of the bench shows through its text.
TEST_F(InclinedPlaneLab, TheFreeBodyCardsAreOpaque) {
    const std::string bench = "Main/Concept/ConceptBench(Clone)/ConceptCanvas/";
    const std::string wedge = "Main/Playground/PlaygroundBench(Clone)/PlaygroundCanvas/";
    struct Case {
        bool playground;
        std::string button, card;
    } cases[] = {{false, bench + "SidePanel/FreeBodyButton", bench + "FreeBodyView"},
                 {true, wedge + "SidePanel/WedgeFreeBodyButton", wedge + "WedgeFreeBodyView"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        c.playground ? (void)OpenPlayground() : (void)OpenConcept();
        Press(c.button);
        world.RunFor(0.5f);
        ASSERT_TRUE(engine::testkit::Shown(c.card));
        auto* image = engine::testkit::Obj(c.card)->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->color.a, 1.f);
    }
}

}  // namespace

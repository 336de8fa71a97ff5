// The hydraulic lift: F2 = F1 x A2 / A1 and the stroke's distances for each force and area, and the
// bench on its own scene, headless, with a fixed time step: the not-enough message and its two
// seconds, the stroke after the press and its limit, the vehicle buttons locked by the first lift,
// the captions of the three areas, the views and their panels, the gauge dragged onto piston 1,
// and the guided tour's key and order. Then the stretched hose, the inertial orbit and the random
// pulses on objects of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/molecules/MolecularMotion.h"
#include "experiments/physics/hydraulic_lift/CameraSwitch.h"
#include "experiments/physics/hydraulic_lift/Lift.h"
#include "experiments/physics/hydraulic_lift/Orbit.h"
#include "experiments/physics/hydraulic_lift/Stretchy.h"
#include "experiments/physics/hydraulic_lift/Tour.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::Vector3;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;
namespace hl = HydraulicLift;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/hydraulic_lift/scenes/HydraulicLift.json";

// The first row traced: 150 N on 2.5 cm² is 60 N/cm², which on 200 cm² gives 12000 N. That lies
// between the car's weight of 9800 N and the van's of 14700 N.
TEST(HydraulicLiftArithmetic, ASmallForceOnTheNarrowPistonMakesALargeOneOnTheWide) {
    struct Case {
        float f1, a1, a2, f2, d2;
    } cases[] = {{150, 2.5f, 200, 12000, 7.5f},  // the lift's own example: the car rises, the van does not
                 {150, 2, 100, 7500, 12},
                 {200, 2, 200, 20000, 6},
                 {250, 2, 300, 37500, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " N on " << c.a2 << " cm²");
        const float f2 = hl::lift::ForceAtP2(c.f1, c.a1, c.a2);
        EXPECT_FLOAT_EQ(f2, c.f2);
        EXPECT_FLOAT_EQ(f2 / c.a2, c.f1 / c.a1) << "the pressure is the same under both pistons";
        // The work is the same on both sides, so the second distance is F1 x D1 / F2: 150 x 600 /
        // 12000 = 7.5.
        EXPECT_FLOAT_EQ(hl::lift::LiftDistance(c.f1, 600, f2), c.d2);
    }
    EXPECT_FLOAT_EQ(hl::lift::Weight(1000), 9800);
    EXPECT_FLOAT_EQ(hl::lift::Weight(1500), 14700);
}

// The bench on its real scene. The stored key is deleted before the load, because loading the
// scene writes it, and again afterwards, so that one test's tour state does not reach the next.
// Input is reset at both ends to drop any gesture still queued.
struct LiftBench : lab_test::LabScene {
    void SetUp() override {
        engine::HeadlessInput::Reset();
        engine::Prefs::DeleteKey("hydrauliclift");
        LoadLab(kScene, 0.5f);
    }
    void TearDown() override {
        engine::Prefs::DeleteKey("hydrauliclift");
        engine::HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    // Asked for anew at each use and not kept: Reset and the tour reload the bench, and a pointer
    // held across a reload would be to the old lift.
    hl::HydraulicLift* lift() { return hl::HydraulicLift::HydraulicLift::Get(); }
    // A path that finds nothing counts as not usable, and an object that is found must carry a
    // Button.
    bool Usable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Button>()->interactable;
    }
    // Measured on LiftObject, the parent of the platform, the car and the van, so the height holds
    // for whichever vehicle is chosen.
    float CarHeight() { return Obj("LiftRig/LiftObject")->transform()->position().y; }
    float PistonOneHeight() { return Obj("LiftRig/PistonOne")->transform()->position().y; }
    // The slider has three stops, and a higher stop is a smaller piston: 0 is 300 cm², 1 is 200
    // cm² and 2 is 100 cm². The bench opens at 100 cm² with 150 N applied.
    void Area(float stop) { lift()->cylinderArea->set_value(stop); }
    // Moves the gauge by dx screen pixels from wherever it now stands, so successive drags add up.
    // The gauge must be shown and the view at rest, since the place to grab is projected once,
    // through the main camera as it is at the call.
    void DragGauge(float dx) {
        engine::GameObject* go = Obj("LiftRig/GaugeTrack/PressureGauge");
        ASSERT_NE(go, nullptr);
        // The pointer goes down 0.2 above the gauge's origin.
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position() + Vector3(0, 0.2f, 0));
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        // The gesture is over once the queue is empty; this short run lets the gauge and its
        // reading settle before the test looks.
        Run(0.2f);
    }
    const std::string kPress = "Canvas/ChoicePanel/PressButton";
};

// With 150 N on A1 = 2 cm² the pressure is 75 N/cm², hence 75 x 300 = 22500, 75 x 200 = 15000 and
// 75 x 100 = 7500 N. The texts are compared letter for letter, with the different spacing of the
// 100 cm² caption.
TEST_F(LiftBench, TheAreasCaptionsAndTheForceTheyGive) {
    EXPECT_EQ(TextOf("Canvas/PistonOnePanel/AreaOne"), "Area A1=2cm²");
    struct Case {
        float stop;
        const char* caption;
        const char* generated;
    } cases[] = {{0, "Area A2=300.0cm²", "Force Generated=22500.0N"},
                 {1, "Area A2=200.0cm²", "Force Generated=15000.0N"},
                 {2, "Area A2=100 cm²", "Force Generated=7500.0N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // No frame is stepped between the slider and the checks, so the captions and the force
        // have to change within the slider's own call.
        Area(c.stop);
        EXPECT_EQ(TextOf("Canvas/PistonTwoPanel/AreaTwo"), c.caption);
        EXPECT_EQ(TextOf("Canvas/ReadoutPanel/ForceGenerated"), c.generated);
    }
    // The loop ended on the narrowest piston; back at 300 cm² the cylinder and its oil must have
    // grown again to their widest scales.
    Area(0);
    EXPECT_FLOAT_EQ(Obj("LiftRig/CylinderTwo")->transform()->localScale.x, 3);
    EXPECT_FLOAT_EQ(Obj("LiftRig/OilTwo")->transform()->localScale.z, 4);
}

// The message is looked at on both sides of its two seconds: 1.5 s after the press it still
// stands, and after 1 s more it is gone.
TEST_F(LiftBench, TooSmallAForceSaysSoForTwoSecondsAndLiftsNothing) {
    const float car = CarHeight();
    Click(kPress);  // 150 N on 100 cm²: 7500 N against the car's 9800 N
    EXPECT_TRUE(Shown("Canvas/NotEnoughMessageFront")) << "the front view's message";
    EXPECT_FALSE(Shown("Canvas/NotEnoughMessage"));
    Run(1.5f);
    EXPECT_TRUE(Shown("Canvas/NotEnoughMessageFront"));
    Run(1);
    EXPECT_FALSE(Shown("Canvas/NotEnoughMessageFront"));
    EXPECT_FLOAT_EQ(CarHeight(), car);
    EXPECT_TRUE(Usable("Canvas/ChoicePanel/VanButton")) << "nothing lifted: the vehicle may still change";

    // Exactly the weight neither lifts nor complains.
    lift()->forceApplied = 196;  // 196 x 100 / 2 = 9800 N
    // Writing forceApplied goes past the force buttons, so the generated force is worked out again
    // here before the press.
    lift()->ForceGeneratedP2();
    Click(kPress);
    EXPECT_FALSE(Shown("Canvas/NotEnoughMessageFront"));
    // Longer than the one second a stroke waits, so a lift begun by mistake would have moved the
    // car by now.
    Run(2);
    EXPECT_FLOAT_EQ(CarHeight(), car);
}

// At 200 cm² the press gives 150 x 200 / 2 = 15000 N, more than the car's 9800 N. Both heights are
// taken before the press, because the rise and the fall are measured from them.
TEST_F(LiftBench, APressLiftsTheCarAfterTheDelayAndPistonOneStopsAtItsLimit) {
    Area(1);
    const float car = CarHeight(), p1 = PistonOneHeight();
    Click(kPress);
    EXPECT_FALSE(Usable("Canvas/ChoicePanel/CarButton")) << "the vehicle on the piston stays until Reset";
    EXPECT_FALSE(Usable("Canvas/ChoicePanel/VanButton"));
    Click(kPress);  // while the stroke is pending: no second stroke
    Run(0.5f);
    EXPECT_FLOAT_EQ(CarHeight(), car) << "the stroke waits a second";
    Run(3);
    // The panels keep the volume of oil equal on both sides: 10 cm x 2 cm² = 0.10 cm x 200 cm².
    EXPECT_EQ(TextOf("Canvas/PistonOnePanel/DistanceOne"), "Distance D1=10.00cm");
    EXPECT_EQ(TextOf("Canvas/PistonTwoPanel/DistanceTwo"), "Distance D2=0.10cm");
    // Piston 1 is drawn to scale, a scene unit to the metre, so its fall can be compared with D1.
    // The car's rise is asked only to be large enough to see, not to match the 0.10 cm of D2.
    const float rise = CarHeight() - car, fall = p1 - PistonOneHeight();
    EXPECT_GT(rise, 0.05f);
    EXPECT_GT(fall, 0.05f);
    // The panel's D1 is what the student sees piston 1 go down a stroke: 10 cm, once.
    EXPECT_NEAR(fall, 0.10f, 0.01f) << "one stroke, not two, of the D1 the panel reads";

    // Stroke after stroke piston 1 goes down to its limit, and no further.
    for (int i = 0; i < 30; ++i) {
        // Thirty strokes of 0.10 would be 3 units, well past the limit if nothing stopped the
        // piston. The 2.5 s between presses lets each stroke finish, as a press during a pending
        // stroke is ignored.
        Click(kPress);
        Run(2.5f);
    }
    // The piston has to come close to its limit at -1.5, and may pass it by no more than the
    // length of one stroke, 0.10.
    EXPECT_LT(PistonOneHeight(), -1.4f);
    EXPECT_GT(PistonOneHeight(), -1.5f - 0.1f);
}

// The value is force over area, 150 N / 2 cm² = 75, and four question marks stand in its place
// whenever the gauge is off the cylinder, both before it arrives and after it has gone by.
TEST_F(LiftBench, TheGaugeReadsPistonOnesPressureOnlyWhileItTouchesIt) {
    Click("Canvas/BelowViewButton");
    EXPECT_FALSE(Shown("Canvas/GaugeButton")) << "the panels come when the view is reached";
    // The camera takes about five seconds to reach the basement, and the gauge's button is not
    // there to press until it does.
    Run(5.5f);
    EXPECT_TRUE(Shown("Canvas/GaugeButton"));
    EXPECT_TRUE(Shown("Canvas/PistonOnePanel"));
    Click("Canvas/GaugeButton");
    EXPECT_TRUE(Shown("LiftRig/GaugeTrack/PressureGauge"));
    EXPECT_EQ(TextOf("Canvas/PistonOnePanel/GaugePanel/GaugeValue"), "????");
    DragGauge(80);
    EXPECT_EQ(TextOf("Canvas/PistonOnePanel/GaugePanel/GaugeValue"), "75")
        << "150 N on 2 cm²; the gauge at "
        << Obj("LiftRig/GaugeTrack/PressureGauge")->transform()->position().x;
    // This starts from where the first drag left the gauge, so it carries it across the cylinder
    // and out on the other side.
    DragGauge(300);
    EXPECT_EQ(TextOf("Canvas/PistonOnePanel/GaugePanel/GaugeValue"), "????") << "past the cylinder";
    const float x = Obj("LiftRig/GaugeTrack/PressureGauge")->transform()->localPosition.x;
    EXPECT_LE(x, 30 + 40) << "the rail's end, give or take a frame's motion";
}

// The van needs 1500 x 9.8 = 14700 N, the car 1000 x 9.8 = 9800 N. Choosing the car again must
// clear the stored choice as well as change the text, or the selection would still count as the
// van.
TEST_F(LiftBench, TheVansStepsStopOnceTheCarIsChosenAgain) {
    Click("Canvas/ChoicePanel/VanButton");
    EXPECT_EQ(TextOf("Canvas/ReadoutPanel/VehicleMass"), "Van Mass = 1500 Kg");
    EXPECT_EQ(TextOf("Canvas/ReadoutPanel/ForceRequired"), "Force Required = 14700 N");
    EXPECT_TRUE(Shown("LiftRig/LiftObject/Van"));
    EXPECT_FALSE(Shown("LiftRig/LiftObject/Car"));
    Click("Canvas/ChoicePanel/CarButton");
    EXPECT_FALSE(hl::VehicleSelection::Get()->isVanSelected);
    EXPECT_EQ(TextOf("Canvas/ReadoutPanel/ForceRequired"), "Force Required = 9800 N");
}

// The van's body stands on its wheels over the platform, its windscreen on its front: the
// body was drawn a metre and more down, sunk through the floor under a windscreen left in the air.
TEST_F(LiftBench, TheVanStandsOnThePlatformWithItsWindscreenOnIt) {
    // The drawn box in world space. A missing part is reported by its path and stands in as an
    // empty box, so the test goes on instead of reading through null.
    auto box = [](const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->GetComponent<engine::Renderer>()->bounds() : engine::Bounds{};
    };
    // The bench opens with the car, so the van is chosen first and its parts are measured as the
    // student sees them.
    Click("Canvas/ChoicePanel/VanButton");
    const engine::Bounds platform = box("LiftRig/LiftObject/Platform"),
                         body = box("LiftRig/LiftObject/Van/VanBody"),
                         wheel = box("LiftRig/LiftObject/Van/VanWheel0"),
                         screen = box("LiftRig/LiftObject/Van/VanWindscreen");
    EXPECT_NEAR(wheel.min().y, platform.max().y, 0.02f) << "the wheels stand on the platform";
    // These two checks together place the bottom of the body between the platform's top and the
    // top of the wheels.
    EXPECT_GT(body.min().y, platform.max().y) << "the body sinks through the platform";
    EXPECT_LT(body.min().y, wheel.max().y) << "the body floats over its wheels";
    // Only the centre of the windscreen has to lie in the body's box, so the glass may stand a
    // little proud of it.
    EXPECT_TRUE(body.Contains(screen.center)) << "the windscreen stands off the body";
}

// In the tour its banner stands clear of the bench's title and of the tour's buttons, at both screen
// sizes (it overlapped the title's box).
TEST_F(LiftBench, TheToursBannerStandsClearOfTheTitle) {
    Click("Canvas/TourButton");
    Run(1.5f);
    ASSERT_TRUE(Shown("Canvas/TourBanner"));
    on_screen::AtBothSizes(
        [&] {
            // The rectangles are looked up inside the check, not once before it, because the
            // layout differs from one screen size to the other.
            const engine::Rect banner = on_screen::Laid("Canvas/TourBanner");
            for (const char* other : {"Canvas/TitleBar", "Canvas/ExitTourButton", "Canvas/AboveViewButton"})
                EXPECT_FALSE(banner.Overlaps(on_screen::Laid(other))) << "the banner over " << other;
        },
        [&] { world.Step(); });
}

// Each step is opened by the action before it, so the clicks must keep this order: objective,
// cross view, basement, van, middle area, press, 200 N, press, observe, gauge, drag. Along the way
// the test also looks at controls that must stay locked until their step.
TEST_F(LiftBench, TheTourFreesOneControlAtATimeAndEndsAtTheGauge) {
    // SetUp deleted the key, so the value found here was written by the scene's own load.
    EXPECT_EQ(engine::Prefs::GetString("hydrauliclift"), "0") << "created at its first load";
    Click("Canvas/TourButton");
    Run(1.5f);
    ASSERT_NE(hl::InstructionDataScriptHydraulicLift::On(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("hydrauliclift"), "0");
    for (const char* locked : {"Canvas/ResetButton", "Canvas/CrossViewButton", "Canvas/BelowViewButton",
                               "Canvas/ChoicePanel/VanButton", "Canvas/ChoicePanel/Force200Button", kPress.c_str()})
        EXPECT_FALSE(Usable(locked)) << locked;
    EXPECT_FALSE(Shown("Canvas/PressHint")) << "the lift's own first frame does not jump the chain";

    Click("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("Canvas/CrossHint"));
    Click("Canvas/CrossViewButton");
    EXPECT_TRUE(Shown("Canvas/BasementHint"));
    Click("Canvas/BelowViewButton");
    EXPECT_TRUE(Shown("Canvas/VanHint"));
    EXPECT_FALSE(lift()->cylinderArea->interactable);
    Click("Canvas/ChoicePanel/VanButton");
    EXPECT_TRUE(Shown("Canvas/AreaHint"));
    Area(0);  // not the middle stop: the chain waits
    EXPECT_TRUE(Shown("Canvas/AreaHint"));
    // The middle stop gives 150 x 200 / 2 = 15000 N, just over the van's 14700 N, so the press
    // that follows does lift.
    Area(1);
    EXPECT_TRUE(Shown("Canvas/PressHint"));
    EXPECT_FALSE(lift()->cylinderArea->interactable);
    Click(kPress);  // 150 N: P2 75
    EXPECT_TRUE(Shown("Canvas/ForceHint"));
    EXPECT_TRUE(Usable("Canvas/ChoicePanel/Force200Button"));
    // Long enough for the stroke's one-second wait to pass. The tour now asks for a new force, so
    // the press button has to stay locked until 200 N is chosen.
    Run(1.5f);
    EXPECT_FALSE(Usable(kPress)) << "the stroke gives the button back only when a press is asked for";
    Click("Canvas/ChoicePanel/Force200Button");
    EXPECT_TRUE(Shown("Canvas/PressHint"));
    EXPECT_FALSE(Usable("Canvas/ChoicePanel/Force150Button"));
    Click(kPress);  // 200 N: P2 100
    EXPECT_TRUE(Shown("Canvas/ObserveHint"));
    Click("Canvas/ObserveHint/ObserveNext");
    EXPECT_TRUE(Shown("Canvas/GaugeHint"));
    // With the 1.5 s run above, this makes at least 6.5 s since Basement View was pressed, so the
    // camera has arrived and the gauge's button is there.
    Run(5);
    Click("Canvas/GaugeButton");
    EXPECT_TRUE(Shown("Canvas/DragGaugeHint"));
    EXPECT_FALSE(Usable("Canvas/ResetButton"));
    // Reaching piston 1 is what ends the tour, and only then is Reset given back.
    DragGauge(80);
    EXPECT_TRUE(Shown("Canvas/TourDone"));
    EXPECT_TRUE(Usable("Canvas/ResetButton"));

    Click("Canvas/ExitTourButton");
    Run(1);
    EXPECT_EQ(hl::InstructionDataScriptHydraulicLift::On(), nullptr);
}

// A Reset at "WatchLift" has the bench's reload go on at "ChooseVan", and only that reload: a second
// Reset, or the tour and its exit, start the guidance at its first step (the van's hint came back
// after each of them, over the car).
TEST_F(LiftBench, AResetAtTheGaugeGoesOnToTheVanForTheOneReloadItMakes) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    // The guidance outside the tour is walked to its last step here: basement, area, a press at
    // 150 N, then 200 N with three presses, and the gauge. Each 1.5 s run outlasts the stroke's
    // wait, so the next press counts.
    Click("Canvas/BelowViewButton");
    Run(5.5f);
    Area(1);
    Click(kPress);
    Run(1.5f);
    Click("Canvas/ChoicePanel/Force200Button");
    for (int k = 0; k < 3; ++k) {
        Click(kPress);
        Run(1.5f);
    }
    Click("Canvas/GaugeButton");
    DragGauge(80);
    ASSERT_TRUE(kit::AtStep(hl::kWatchLiftStep));
    Click("Canvas/ResetButton");
    Run(1.5f);
    EXPECT_TRUE(kit::AtStep("ChooseVan"));
    EXPECT_EQ(TextOf(hint), "Choose the van.");

    // Both cases run one after the other on the same bench, after the one reload that was allowed
    // to go on at the van. Neither may find that request still waiting.
    struct Reload {
        const char* what;
        std::vector<const char*> clicks;
    } reloads[] = {{"a second Reset", {"Canvas/ResetButton"}},
                   {"the tour and its exit", {"Canvas/TourButton", "Canvas/ExitTourButton"}}};
    for (const Reload& r : reloads) {
        SCOPED_TRACE(r.what);
        for (const char* press : r.clicks) {
            Click(press);
            Run(1.5f);
        }
        // The tour must be off again as well, or the step and the hint below would be the tour's
        // and not the bench's.
        EXPECT_EQ(hl::InstructionDataScriptHydraulicLift::On(), nullptr);
        EXPECT_TRUE(kit::AtStep(hl::kBasementStep));
        EXPECT_EQ(TextOf(hint), "Press Basement View to see the two cylinders under the floor.");
    }
}

// --- the pieces on objects of their own ------------------------------------------------------

struct LiftPieces : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::HeadlessInput::Reset();
        ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok);
    }
    void TearDown() override { engine::HeadlessInput::Reset(); }
};

// The index names the left one of the pair: 0 turns 1, 2, 3 into 2, 1, 3. The last index has no
// right neighbour and -1 is outside, so both leave the array as it was.
TEST_F(LiftPieces, SwapExchangesNeighboursOnlyInsideTheArray) {
    struct Case {
        int i;
        std::vector<int> after;
    } cases[] = {{0, {2, 1, 3}}, {1, {1, 3, 2}}, {2, {1, 2, 3}}, {-1, {1, 2, 3}}};
    for (const Case& c : cases) {
        std::vector<int> v{1, 2, 3};
        hl::Swap(v, c.i);
        EXPECT_EQ(v, c.after) << c.i;
    }
}

TEST_F(LiftPieces, AHoseTetheredToTwoEndsStretchesBetweenThemLessItsMargins) {
    engine::GameObject* a = engine::GameObject::Create("Pump");
    engine::GameObject* b = engine::GameObject::Create("Gauge");
    engine::GameObject* hose = engine::GameObject::Create("Hose");
    a->transform()->SetPosition({0, 0, -0.5f});
    b->transform()->SetPosition({0, 0, 0.5f});
    auto* s = hose->AddComponent<hl::StretchyTethered>();
    s->TetherEndToTransform(0, a->transform());
    s->TetherEndToTransform(1, b->transform());
    s->TetherEndToTransform(2, b->transform());  // no third end: ignored
    world.Step();
    world.Step();
    EXPECT_NEAR(hose->transform()->localScale.z, 1, 1e-4f) << "the hose spans the two ends";
    b->transform()->SetPosition({2, 0, 0.5f});
    world.Step();
    // The margins are still zero, so the end points must lie on the tethered objects themselves,
    // even with the gauge moved off to the side.
    const auto ends = s->endPoints();
    EXPECT_NEAR((ends[1] - b->transform()->position()).magnitude(), 0, 1e-3f) << "its end follows the gauge";
    EXPECT_NEAR((ends[0] - a->transform()->position()).magnitude(), 0, 1e-3f);

    // The ends are now 2 apart, from -0.5 to 1.5, and 0.2 is taken off at each: 2 - 0.4 = 1.6.
    s->targetMargin = {0.2f, 0.2f};
    b->transform()->SetPosition({0, 0, 1.5f});
    world.Step();
    EXPECT_NEAR(hose->transform()->localScale.z, 2 - 0.4f, 1e-4f) << "less a margin at each end";
    // An index of -1 frees both ends. End 0 stays at z = -0.5 and end 1 is put at 3.5, so the
    // length is 4 - 0.4 = 3.6; an end still tied to the gauge would be pulled back to 1.5.
    s->Untether(-1);
    s->TetherEndToWorldPoint(1, {0, 0, 3.5f});
    world.Step();
    EXPECT_NEAR(hose->transform()->localScale.z, 4 - 0.4f, 1e-4f) << "both ends free: the points stay";
}

TEST_F(LiftPieces, TheOrbitKeepsTurningAfterTheDragAndTheZoomStaysInItsLimits) {
    engine::GameObject* go = engine::GameObject::Create("OrbitCam");
    auto* cam = go->AddComponent<hl::OrbitZoomCam>();
    cam->target = {0, 0, 0};
    cam->inertialOrbit = 0.5f;
    cam->dampenOrbit = 0.1f;
    // Called after the target and the inertia are set, so the orbit starts from these values: 15
    // behind the origin, looking along z.
    cam->Awake();
    world.Step();
    EXPECT_NEAR((go->transform()->position() - Vector3(0, 0, -15)).magnitude(), 0, 1e-3f);

    engine::HeadlessInput::Drag({400, 300}, {500, 300}, 5);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    // Taken on the frame the drag runs out, so any turn after this comes from inertia and not from
    // the pointer.
    const Vector3 released = go->transform()->forward();
    world.Step();
    world.Step();
    EXPECT_GT((go->transform()->forward() - released).magnitude(), 1e-4f) << "inertia turns it on";
    // After 400 frames a single step must turn the view by less than the amount that two steps had
    // to exceed just after the release.
    for (int i = 0; i < 400; ++i) world.Step();
    const Vector3 settled = go->transform()->forward();
    world.Step();
    EXPECT_LT((go->transform()->forward() - settled).magnitude(), 1e-4f) << "and dies away";
    // The target is the origin, so the length of the position is the distance from it.
    EXPECT_NEAR((go->transform()->position()).magnitude(), cam->distance, 1e-3f) << "always at its distance";

    // The wheel turned back brings the view nearer, turned forward takes it away; never past the limits.
    for (int i = 0; i < 40; ++i) {
        engine::HeadlessInput::Scroll(-5);
        world.Step();
    }
    // newDist is the distance the wheel has asked for, held between 10 and 100; distance is where
    // the camera really is, and it may trail behind.
    EXPECT_FLOAT_EQ(cam->newDist, 10);
    for (int i = 0; i < 40; ++i) {
        engine::HeadlessInput::Scroll(5);
        world.Step();
    }
    EXPECT_FLOAT_EQ(cam->newDist, 100);
    EXPECT_LE(std::fabs(cam->distance - cam->newDist), 5.f) << "the view stops within 5 of the ask";
}

// The seed makes the random intervals and pushes the same on every run. Gravity is off, so any
// speed the ball gains comes from a push.
TEST_F(LiftPieces, TheRandomPulseSpinsThenPushesWithinItsBoundsAtItsIntervals) {
    kit::SeedMoleculeRandom(7);
    engine::GameObject* go = engine::GameObject::Create("Ball");
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    auto* p = go->AddComponent<hl::RandomPulse>();
    p->spin = 2;
    p->Awake();
    world.Step();
    EXPECT_NEAR(rb->angularVelocity().x, 2, 0.05f);
    // With the step above this stops just short of 5 s, the earliest a push may come; the next run
    // goes just past 8 s, the latest.
    world.RunFor(4.9f);
    EXPECT_NEAR(rb->velocity().magnitude(), 0, 1e-4f) << "no push in the first 5 s";
    world.RunFor(3.2f);
    EXPECT_GT(rb->velocity().magnitude(), 0) << "the first push by 8 s";
    // Push is also called directly, since one or two pushes from the clock would say little about
    // the bounds. Each component lies from -50 up to, but not including, 50.
    for (int i = 0; i < 200; ++i) {
        const Vector3 f = p->Push();
        for (float c : {f.x, f.y, f.z}) {
            EXPECT_GE(c, -50);
            EXPECT_LT(c, 50);
        }
    }
}

TEST_F(LiftPieces, TheMiniViewShowsWhileHoveredAndTheBillboardFacesTheWayTheCameraLooks) {
    engine::GameObject* picture = engine::GameObject::Create("MiniView");
    engine::GameObject* button = engine::GameObject::Create("MiniButton");
    auto* hover = button->AddComponent<hl::MiniCameraMouseHover>();
    hover->minicamImage = picture;
    // Hidden first, so that the picture showing afterwards can only be the work of the enter
    // handler, which is called directly without a pointer on the screen.
    picture->SetActive(false);
    engine::PointerEventData e;
    hover->OnPointerEnter(e);
    EXPECT_TRUE(picture->activeSelf());
    hover->OnPointerExit(e);
    EXPECT_FALSE(picture->activeSelf());

    engine::GameObject* cam = engine::GameObject::Create("Cam");
    // The 20 degree pitch tilts the camera's down away from the world's, so a label that simply
    // faced the floor would fail.
    cam->transform()->SetRotation(engine::Quaternion::Euler(20, 40, 0));
    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* board = label->AddComponent<hl::BillBoardScript>();
    board->cameraMain = cam->transform();
    world.Step();
    // It looks along the camera's down direction, upright as the camera is.
    const Vector3 down = cam->transform()->rotation() * Vector3::down();
    EXPECT_NEAR((label->transform()->forward() - down).magnitude(), 0, 1e-3f);
}

}  // namespace

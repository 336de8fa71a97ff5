// The manometer lab: the U-tube's readings and the funnel's columns for each liquid, and the bench on
// its own scene, headless, with a fixed time step: the heated can from the pipe to the crush (the
// burner refused without water, the boil's ticks, the late end of the boil, the crushed reading),
// a switch of set-up in the middle of the boil, the funnel dragged by hand, the magnifying glass
// that slides only once set, the views of each set-up, and the guided tour's key and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Can.h"
#include "experiments/physics/manometer/Gauge.h"
#include "experiments/physics/manometer/Liquid.h"
#include "experiments/physics/manometer/Tour.h"
#include "experiments/physics/manometer/Views.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace manometer;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/manometer/scenes/Manometer.json";

TEST(ManometerGauge, TheReadingIsTheAirOutsidePlusTheMercuryColumn) {
    struct Case {
        const char* what;
        float a, b;
        const char* reading;
    } cases[] = {{"level", 3, 3, "101.33 kPa"},
                 {"water at 0.2", 0.642857f, 5.357143f, "113.90 kPa"},
                 {"water at its deepest", 0.25f, 5.75f, "115.99 kPa"},
                 {"glycerine at its deepest", 0.02f, 5.98f, "117.22 kPa"},
                 {"alcohol at its deepest", 0.75f, 5.25f, "113.33 kPa"},
                 {"limb A pushed up: below the air outside", 5.05f, 0.95f, "90.39 kPa"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gauge::Kpa(gauge::Reading(c.a, c.b)), c.reading);
    }
}

TEST(ManometerGauge, TheFunnelsDepthSetsTheColumnsWithinTheLiquidsLimits) {
    struct Case {
        Liquid liquid;
        float y, a, b;
        const char* what;
    } cases[] = {{Liquid::Water, 0.2f, 0.6429f, 5.3571f, "water at the lowest stop"},
                 {Liquid::Glycerine, 0.2f, 0.4457f, 5.5543f, "glycerine at the lowest stop"},
                 {Liquid::Alcohol, 0.2f, 1.0714f, 4.9286f, "alcohol at the lowest stop"},
                 {Liquid::Water, 0.15f, 0.25f, 5.75f, "water at the deepest limit"},
                 {Liquid::Water, 0.05f, 0.25f, 5.75f, "below the deepest limit the mercury goes no further"},
                 {Liquid::Glycerine, 0.6f, 3, 3, "above the surface: level"},
                 {Liquid::Alcohol, 0.5f, 3, 3, "at the surface: level"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Columns got = ColumnsAt(LimitsOf(c.liquid), c.y);
        EXPECT_NEAR(got.a, c.a, 1e-3f);
        EXPECT_NEAR(got.b, c.b, 1e-3f);
        EXPECT_NEAR(got.a + got.b, 6, 1e-4f) << "the mercury neither comes nor goes";
    }
}

struct ManometerBench : lab_test::LabScene {
    void SetUp() override {
        engine::HeadlessInput::Reset();
        engine::Prefs::DeleteKey("manometer");
        LoadLab(kScene, 0.5f);
    }
    void TearDown() override {
        engine::Prefs::DeleteKey("manometer");
        engine::HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    MercuryLevel* gaugeColumns() { return MercuryLevel::Get(); }
    BurnerSwitchOnOff* burner() { return BurnerSwitchOnOff::Get(); }
    std::string CanReading() { return TextOf("Canvas/AirPressurePanel/CanPressureValue"); }
    std::string LiquidReading() { return TextOf("Canvas/LiquidPressurePanel/LiquidPressureValue"); }
    bool Usable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Button>()->interactable;
    }
    // The pointer pressed on a part, moved by (dx, dy) pixels and let go.
    void DragPart(const std::string& path, float dx, float dy) {
        engine::GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y + dy}, 8);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.1f);
    }
    void FillTheCan() {
        Click("Canvas/CanButtons/JoinPipeButton");
        Click("Canvas/CanButtons/PourWaterButton");
        Run(9);
    }
    float FunnelY() { return FunnelDrag::Get()->funnelObject->transform()->localPosition.y; }
    // The tour from its button to the can's close-up, each step by its own action.
    void TourToTheCanCloseUp() {
        Click("Canvas/TourButton");
        Run(1.5f);
        ASSERT_NE(InstructionDataScriptManomater::On(), nullptr);
        Click("Canvas/ObjectivePanel/ObjectiveButton");
        Click("Canvas/LeftViewButton");
        Click("Canvas/FrontViewButton");
        Click("Canvas/ZoomHint/ZoomForMe");
        Click("Canvas/OrbitHint/TurnForMe");
        Click("Canvas/CanButtons/JoinPipeButton");
        Click("Canvas/CanButtons/PourWaterButton");
        Press("AirPressureSetup/CanBody/Can");
        Run(9);
        Press("AirPressureSetup/CanBody/Can");
        Press("AirPressureSetup/BurnerControl/KnobOn");
        Click("Canvas/MagnifyingGlassPanel/SetGlassButton");
        Click("Canvas/CanCloseButton");
    }
};

TEST_F(ManometerBench, TheBurnerNeedsWaterInTheCanThenTheBoilPushesTheMercury) {
    EXPECT_EQ(CanReading(), "101.33 kPa");
    EXPECT_FLOAT_EQ(gaugeColumns()->HeightA(), 3);
    EXPECT_FALSE(Usable("Canvas/CanButtons/PourWaterButton")) << "the bottle waits for the pipe";

    Press("AirPressureSetup/BurnerControl/KnobOn");
    EXPECT_FALSE(burner()->isBurnerOn) << "no water in the can";
    EXPECT_TRUE(burner()->burnerOnButton->GetComponent<engine::Collider>()->enabled()) << "the knob stays usable";

    FillTheCan();
    EXPECT_TRUE(WaterBottlesNormalCold::Get()->iswaterInCan);
    Press("AirPressureSetup/BurnerControl/KnobOn");
    ASSERT_TRUE(burner()->isBurnerOn);
    EXPECT_TRUE(Shown("AirPressureSetup/Burner/Flame"));
    EXPECT_TRUE(Shown("Canvas/TimerPanel"));
    EXPECT_EQ(TextOf("Canvas/AirPressurePanel/CanSign"), "Pressure in the can > air outside");

    // Five ticks of two seconds: the columns 0.4 apart each way, the reading from them.
    Run(10.5f);
    EXPECT_NEAR(gaugeColumns()->HeightA(), 2.6f, 1e-3f);
    EXPECT_NEAR(gaugeColumns()->HeightB(), 3.4f, 1e-3f);
    EXPECT_EQ(CanReading(), gauge::Kpa(gauge::Reading(2.6f, 3.4f)));
    EXPECT_EQ(TextOf("Canvas/TimerPanel/TimerValue"), "26") << "each tick shows the count, then counts down";

    // The countdown at 3 or below says much greater; then the boil's end puts the burner out and
    // offers the lift.
    Run(50);
    EXPECT_EQ(TextOf("Canvas/AirPressurePanel/CanSign"), "Pressure in the can >> air outside");
    EXPECT_FALSE(burner()->isBurnerOn);
    EXPECT_TRUE(Shown("Canvas/CanButtons/LiftCanButton"));
    EXPECT_FALSE(Shown("Canvas/TimerPanel"));

    Click("Canvas/CanButtons/LiftCanButton");
    EXPECT_FALSE(Shown("Canvas/CanButtons/LiftCanButton")) << "one lift: the button goes";
    Run(7);
    EXPECT_TRUE(Shown("AirPressureSetup/CanBody/CrushedCan"));
    EXPECT_FALSE(Shown("AirPressureSetup/CanBody/Can"));
    EXPECT_EQ(CanReading(), "90.39 kPa");
    EXPECT_EQ(gauge::Kpa(gauge::Reading(gaugeColumns()->HeightA(), gaugeColumns()->HeightB())), "90.39 kPa")
        << "the columns show what the reading says";
    EXPECT_EQ(TextOf("Canvas/AirPressurePanel/CanSign"), "Pressure in the can < air outside");
}

// The crushed can's low reading is the air in that can: once the can stands in the bowl its pipe
// runs from its cap to limb A again, rather than lying on the table while the mercury swings.
TEST_F(ManometerBench, TheCanInTheBowlIsPipedToTheUTubeWhenItIsCrushed) {
    FillTheCan();
    Press("AirPressureSetup/BurnerControl/KnobOn");
    Run(61);
    ASSERT_TRUE(Shown("Canvas/CanButtons/LiftCanButton"));
    EXPECT_TRUE(Shown("AirPressureSetup/PipeLoose")) << "the boil's end takes the pipe off the can";
    EXPECT_FALSE(Shown("AirPressureSetup/PipeJoined"));

    Click("Canvas/CanButtons/LiftCanButton");
    Run(7);
    ASSERT_EQ(CanReading(), "90.39 kPa");
    EXPECT_FALSE(Shown("AirPressureSetup/PipeLoose"));
    ASSERT_TRUE(Shown("AirPressureSetup/PipeToBowl"));
    const engine::Bounds pipe = on_screen::WorldBox("AirPressureSetup/PipeToBowl");
    EXPECT_TRUE(pipe.Intersects(on_screen::WorldBox("AirPressureSetup/CanBody/CanCap"))) << "on the can's cap";
    EXPECT_TRUE(pipe.Intersects(on_screen::WorldBox("UTube/UTubeGlass"))) << "and on the U-tube";
}

// The guidance asks for the burner only once the water is in the can: while the bottle pours the
// knob would not light, and the hint said to press it.
TEST_F(ManometerBench, TheBurnersHintWaitsUntilTheBottleHasPoured) {
    Click("Canvas/CanButtons/JoinPipeButton");
    ASSERT_TRUE(kit::AtStep(kPourStep));
    Click("Canvas/CanButtons/PourWaterButton");
    Run(3);
    ASSERT_FALSE(WaterBottlesNormalCold::Get()->iswaterInCan) << "still pouring";
    EXPECT_TRUE(kit::AtStep(kPourStep)) << "the burner's hint while the bottle pours";
    Run(6);
    ASSERT_TRUE(WaterBottlesNormalCold::Get()->iswaterInCan);
    EXPECT_TRUE(kit::AtStep(kBurnerStep));
}

// The water the can gets leaves the bottle: full before the pour, less half-way, empty after it,
// its floor staying on the bottle's floor (it stood full after the pour).
TEST_F(ManometerBench, TheBottleEmptiesAsItPours) {
    engine::Transform* water = Obj("AirPressureSetup/Bottle/BottleWater")->transform();
    auto height = [&] { return water->localScale.y; };
    auto floor = [&] { return water->localPosition.y - water->localScale.y; };
    const float full = height(), bottom = floor();
    ASSERT_GT(full, 0);
    Click("Canvas/CanButtons/JoinPipeButton");
    Click("Canvas/CanButtons/PourWaterButton");
    Run(4.5f);
    EXPECT_LT(height(), 0.9f * full) << "half-way through the pour";
    EXPECT_GT(height(), 0.1f * full);
    EXPECT_NEAR(floor(), bottom, 0.05f * full);
    Run(6);
    ASSERT_TRUE(WaterBottlesNormalCold::Get()->iswaterInCan);
    EXPECT_LT(height(), 0.02f * full) << "the bottle still full after the pour";
}

// The can stands on the gauze, neither sunk into it nor above it, before and after the water.
TEST_F(ManometerBench, TheCanStandsOnTheGauze) {
    auto floorOfCan = [] { return Obj("AirPressureSetup/CanBody/Can")->GetComponent<engine::Renderer>()->bounds().min().y; };
    const float gauze = Obj("AirPressureSetup/Tripod/TripodGauze")->GetComponent<engine::Renderer>()->bounds().max().y;
    EXPECT_NEAR(floorOfCan(), gauze, 0.002f);
    FillTheCan();
    EXPECT_NEAR(floorOfCan(), gauze, 0.002f);
}

TEST_F(ManometerBench, ThePouredWaterStandsInsideTheCanAboveItsFloor) {
    // The water seen through the can once grew both ways from its centre, through the can's bottom
    // and the gauze under it.
    FillTheCan();
    engine::GameObject* water = CanObject::Get()->canWater.get();
    ASSERT_NE(water, nullptr);
    ASSERT_TRUE(water->activeInHierarchy());
    // The drawn column: the water itself, or the one shape it holds.
    engine::Transform* column =
        water->transform()->childCount() ? water->transform()->GetChild(0) : water->transform();
    engine::Transform* can = Obj("AirPressureSetup/CanBody/Can")->transform();
    // Both are unit primitives: their ends lie at -1 and 1 along their own y.
    const float floor = can->TransformPoint({0, -1, 0}).y, rim = can->TransformPoint({0, 1, 0}).y;
    const float bottom = column->TransformPoint({0, -1, 0}).y, top = column->TransformPoint({0, 1, 0}).y;
    EXPECT_GE(bottom, floor - 1e-4f);
    EXPECT_GT(top, bottom + 0.01f) << "a visible depth of water";
    EXPECT_LT(top, rim);
}

TEST_F(ManometerBench, TheOffKnobWorksAnyTimeAndTheBoilsEndStillComes) {
    Press("AirPressureSetup/BurnerControl/KnobOff");
    EXPECT_FALSE(Shown("Canvas/TimerPanel"));
    FillTheCan();
    Press("AirPressureSetup/BurnerControl/KnobOn");
    Run(3);
    Press("AirPressureSetup/BurnerControl/KnobOff");
    EXPECT_FALSE(burner()->isBurnerOn);
    const float a = gaugeColumns()->HeightA();
    Run(10);
    EXPECT_FLOAT_EQ(gaugeColumns()->HeightA(), a) << "no ticks once it is out";
    Press("AirPressureSetup/BurnerControl/KnobOn");
    EXPECT_FALSE(burner()->isBurnerOn) << "one burn a load";
    EXPECT_FALSE(Shown("Canvas/CanButtons/LiftCanButton"));
    Run(50);
    EXPECT_TRUE(Shown("Canvas/CanButtons/LiftCanButton")) << "the boil's end, at its time";
}

TEST_F(ManometerBench, TheLiquidSetUpInTheMiddleOfTheBoilLeavesTheCanHeatingAndItsGaugeAlone) {
    FillTheCan();
    Press("AirPressureSetup/BurnerControl/KnobOn");
    Run(4.5f);
    Click("Canvas/MediumBar/LiquidPressureButton");
    EXPECT_FALSE(Shown("AirPressureSetup"));
    EXPECT_TRUE(Shown("LiquidPressureSetup"));
    EXPECT_EQ(TextOf("Canvas/MediumCaptionPanel/MediumCaption"), "Measuring: the liquid at the funnel");
    EXPECT_FALSE(Shown("Canvas/TimerPanel")) << "the boil's countdown is the can's, not the funnel's";
    Run(6);
    EXPECT_FLOAT_EQ(gaugeColumns()->HeightA(), 3) << "the can's ticks do not move the funnel's gauge";
    EXPECT_TRUE(burner()->isBurnerOn);
    EXPECT_FALSE(Shown("Canvas/TimerPanel"));
    Click("Canvas/MediumBar/AirPressureButton");
    EXPECT_TRUE(Shown("Canvas/TimerPanel")) << "the can still heats: its countdown again";
    EXPECT_EQ(TextOf("Canvas/MediumCaptionPanel/MediumCaption"), "Measuring: the air in the can");
    EXPECT_NEAR(gaugeColumns()->HeightA(), burner()->tubeDecreaseValue_A, 1e-5f) << "the can as it has heated";
    EXPECT_LT(gaugeColumns()->HeightA(), 2.7f);
}

// Each set-up shows its own buttons and its own guidance step (the can's buttons and "Press Join
// the pipe" stayed over the funnel), and takes up its steps where the student left them.
TEST_F(ManometerBench, EachSetUpShowsItsOwnButtonsAndItsOwnGuidanceStep) {
    Click("Canvas/CanButtons/JoinPipeButton");
    ASSERT_TRUE(kit::AtStep(kPourStep));
    struct Move {
        const char* button;
        const char* then;  // a liquid to choose, or none
        bool canButtons;
        const Lab::Step* step;
        const char* what;
    } moves[] = {
        {"Canvas/MediumBar/LiquidPressureButton", nullptr, false, &kLiquidStep, "to the funnel"},
        {"Canvas/MediumBar/LiquidPressureButton", nullptr, false, &kLiquidStep, "its button pressed again"},
        {"Canvas/MediumBar/AirPressureButton", nullptr, true, &kPourStep, "back to the can"},
        {"Canvas/MediumBar/AirPressureButton", nullptr, true, &kPourStep, "its button pressed again"},
        {"Canvas/MediumBar/LiquidPressureButton", "Canvas/LiquidPressurePanel/WaterButton", false,
         &kFunnelStep, "to the funnel, a liquid chosen"},
        {"Canvas/MediumBar/AirPressureButton", nullptr, true, &kPourStep, "the can's step again"},
        {"Canvas/MediumBar/LiquidPressureButton", nullptr, false, &kFunnelStep, "the funnel's step again"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        Click(m.button);
        if (m.then) Click(m.then);
        Run(0.5f);
        EXPECT_EQ(Shown("Canvas/CanButtons"), m.canButtons);
        EXPECT_TRUE(kit::AtStep(*m.step)) << "guidance at step " << kit::GuidanceCounter();
    }
}

// Once the can's steps are done the hint asks for the liquid set-up in the can's, and in the liquid's
// for what comes next there (it asked to press Liquid pressure while that button was pressed).
TEST_F(ManometerBench, TheLiquidsHintAsksForTheSetUpOnlyWhereItIsNotShown) {
    FillTheCan();
    Press("AirPressureSetup/BurnerControl/KnobOn");
    Run(61);
    Click("Canvas/CanButtons/LiftCanButton");
    Run(7);
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    struct Move {
        const char* button;
        const char* then;  // a liquid to choose, or none
        const Lab::Step* step;
        const char* what;
    } moves[] = {{nullptr, nullptr, &kOpenLiquidStep, "the can's steps done"},
                 {"Canvas/MediumBar/LiquidPressureButton", nullptr, &kLiquidStep, "to the funnel"},
                 {"Canvas/MediumBar/AirPressureButton", nullptr, &kOpenLiquidStep, "back to the can"},
                 {"Canvas/MediumBar/LiquidPressureButton", "Canvas/LiquidPressurePanel/GlycerineButton",
                  &kFunnelStep, "a liquid chosen"},
                 {"Canvas/MediumBar/AirPressureButton", nullptr, &kOpenLiquidStep, "the can again"},
                 {"Canvas/MediumBar/LiquidPressureButton", nullptr, &kFunnelStep, "the funnel's step again"}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        if (m.button) Click(m.button);
        if (m.then) Click(m.then);
        Run(1);
        EXPECT_TRUE(kit::AtStep(*m.step)) << "guidance at step " << kit::GuidanceCounter();
        const bool liquidShown = Shown("LiquidPressureSetup");
        EXPECT_EQ(TextOf(hint).find("Press Liquid pressure") != std::string::npos, !liquidShown)
            << TextOf(hint);
    }
}

TEST_F(ManometerBench, TheFunnelFollowsTheHandAndTheGaugeFollowsTheFunnel) {
    Click("Canvas/MediumBar/LiquidPressureButton");
    Run(2);
    EXPECT_EQ(LiquidReading(), "101.33 kPa");
    // A press that starts off the funnel drags nothing.
    DragPart("LiquidPressureSetup/Vessel/VesselGlass", 0, -300);
    EXPECT_FLOAT_EQ(FunnelY(), 0.55f);

    DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
    EXPECT_NEAR(FunnelY(), 0.2f, 1e-4f) << "the lowest stop";
    EXPECT_EQ(LiquidReading(), "113.90 kPa");
    EXPECT_NEAR(gaugeColumns()->HeightA(), 0.6429f, 1e-3f);

    // Lifted out of the liquid: the columns level, the reading of its last place under the surface
    // kept (shallower than the bottom, deeper than the surface).
    DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, 900);
    EXPECT_GT(FunnelY(), 0.5f);
    EXPECT_FLOAT_EQ(gaugeColumns()->HeightA(), 3);
    EXPECT_NE(LiquidReading(), "101.33 kPa");
    EXPECT_LT(LiquidReading(), "113.90 kPa");

    // A liquid chosen with the funnel deep: the funnel back at the surface, the gauge level.
    DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
    Click("Canvas/LiquidPressurePanel/GlycerineButton");
    EXPECT_FLOAT_EQ(FunnelY(), 0.55f);
    EXPECT_EQ(LiquidReading(), "101.33 kPa");
    EXPECT_FLOAT_EQ(gaugeColumns()->HeightB(), 3);
    DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
    EXPECT_EQ(LiquidReading(), "114.95 kPa");
}

// What the scale reads is what the reading says: the top of each column, as the window draws it, read
// on the scale's centimetres, B - A centimetres of mercury giving the pressure shown, and each column
// standing on the bend. The mercury was drawn as a short stub floating in the limb (a turned child of
// a column stretched along its length), moving a third of what the reading said.
TEST_F(ManometerBench, TheColumnsReadOnTheScaleInCentimetresOfMercuryGiveTheReading) {
    // The lowest and the highest point of a part's mesh as the window draws it: placed by its
    // position, turned by its rotation and stretched by its scale along each axis.
    auto drawnSpan = [](const std::string& path) {
        engine::GameObject* go = Obj(path);
        const engine::Bounds b = go->GetComponent<engine::MeshFilter>()->sharedMesh->bounds;
        const engine::Transform* t = go->transform();
        float lo = 1e9f, hi = -1e9f;
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 c{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                    k & 4 ? b.max().z : b.min().z};
            const float y = (t->position() + t->rotation() * engine::Vector3::Scale(t->lossyScale(), c)).y;
            lo = std::min(lo, y);
            hi = std::max(hi, y);
        }
        return std::pair{lo, hi};
    };
    const float zero = Obj("UTube/ScaleHolder/Scale/Tick0")->transform()->position().y;
    const float cm = Obj("UTube/ScaleHolder/Scale/Tick1")->transform()->position().y - zero;
    auto onScale = [&](float y) { return (y - zero) / cm; };
    const float bend = onScale(Obj("UTube/ColumnA")->transform()->position().y);

    struct Case {
        const char* what;
        std::function<void()> act;
        std::string (ManometerBench::*reading)();
    } cases[] = {
        {"level, as loaded", [] {}, &ManometerBench::CanReading},
        {"the funnel at the bottom of the water",
         [this] {
             Click("Canvas/MediumBar/LiquidPressureButton");
             Run(2);
             DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
         },
         &ManometerBench::LiquidReading},
        {"the funnel at the bottom of the glycerine",
         [this] {
             Click("Canvas/LiquidPressurePanel/GlycerineButton");
             DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
         },
         &ManometerBench::LiquidReading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        const auto [aFoot, aTop] = drawnSpan("UTube/ColumnA/ColumnAMercury");
        const auto [bFoot, bTop] = drawnSpan("UTube/ColumnB/ColumnBMercury");
        EXPECT_NEAR(onScale(aFoot), bend, 0.05f) << "limb A's mercury stands on the bend";
        EXPECT_NEAR(onScale(bFoot), bend, 0.05f) << "limb B's mercury stands on the bend";
        const float dhCm = onScale(bTop) - onScale(aTop);
        EXPECT_EQ(gauge::Kpa(gauge::kAtmospheric + 13593 * 9.81f * dhCm * 0.01f * 0.001f),
                  (this->*c.reading)())
            << "B - A on the scale: " << dhCm << " cm of mercury";
    }
}

TEST_F(ManometerBench, TheGlassSlidesOnlyOnceSetAndTheScaleSlidesWithinItsStops) {
    engine::Transform* glass = MagnifyingGlass::Get()->magnifingGlassGO->transform();
    const float x0 = glass->position().x;
    DragPart("AirPressureSetup/MagnifyingGlass", 120, 0);
    EXPECT_FLOAT_EQ(glass->position().x, x0) << "on the table it does not slide";

    FillTheCan();
    Press("AirPressureSetup/BurnerControl/KnobOn");
    Click("Canvas/MagnifyingGlassPanel/SetGlassButton");
    Run(2);
    const float set = glass->position().x;
    DragPart("AirPressureSetup/MagnifyingGlass", 2000, 0);
    EXPECT_NEAR(glass->position().x, -0.2f + 0.12f, 1e-4f) << "its stop beside the can";
    EXPECT_NE(glass->position().x, set);

    engine::Transform* scale = Obj("UTube/ScaleHolder/Scale")->transform();
    DragPart("UTube/ScaleHolder/Scale", -3000, 0);
    EXPECT_NEAR(scale->localPosition.x, -0.157f, 1e-4f);
    DragPart("UTube/ScaleHolder/Scale", 3000, 0);
    EXPECT_NEAR(scale->localPosition.x, 0.083f, 1e-4f);
}

TEST_F(ManometerBench, EachSetUpHasItsOwnViewsAndTheTopViewLooksDownFlat) {
    auto* views = CameraSwitchManomater::Get();
    engine::Camera* cam = engine::Camera::main();
    Click("Canvas/MediumBar/LiquidPressureButton");
    Click("Canvas/LeftViewButton");
    Run(2);
    const engine::Vector3 want = views->leftCamLiquidGO->transform()->localPosition;
    EXPECT_NEAR((cam->transform()->position() - want).magnitude(), 0, 1e-3f);
    EXPECT_EQ(TextOf("Canvas/ViewCaption"), "Left View");
    Click("Canvas/TopViewButton");
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, views->topViewSize);
    Click("Canvas/FrontViewButton");
    EXPECT_FALSE(cam->orthographic);
}

// From one close-up straight to the other, one way back shows, the close-up's own: the other's, left up
// beside it, was a second Back that led somewhere else.
TEST_F(ManometerBench, OneCloseUpToTheOtherLeavesOneWayBack) {
    struct Case {
        const char *first, *second, *back, *staleBack, *otherWayIn;
    } cases[] = {
        {"Canvas/CanCloseButton", "Canvas/UTubeCloseButton", "Canvas/UTubeBackButton", "Canvas/CanBackButton",
         "Canvas/CanCloseButton"},
        {"Canvas/UTubeCloseButton", "Canvas/CanCloseButton", "Canvas/CanBackButton", "Canvas/UTubeBackButton",
         "Canvas/UTubeCloseButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        Click(c.first);
        Run(2);
        Click(c.second);
        Run(2);
        EXPECT_TRUE(Shown(c.back));
        EXPECT_FALSE(Shown(c.staleBack)) << "two ways back";
        EXPECT_TRUE(Shown(c.otherWayIn)) << "no way back into the first close-up";
        Click(c.back);
        Run(2);
        EXPECT_FALSE(Shown("Canvas/CanBackButton"));
        EXPECT_FALSE(Shown("Canvas/UTubeBackButton"));
    }
}

// Looked down on, each set-up with its U-tube fills much of the screen, all of it in sight: at the
// size of a bench three metres across it was a speck in the middle of the table.
TEST_F(ManometerBench, TheTopViewShowsEachSetUpLargeAndWhole) {
    for (const char* medium :
         {"Canvas/MediumBar/AirPressureButton", "Canvas/MediumBar/LiquidPressureButton"}) {
        SCOPED_TRACE(medium);
        Click(medium);
        Click("Canvas/TopViewButton");
        Run(2);
        on_screen::AtBothSizes(
            [&] {
                const char* setUp = std::string(medium).find("Air") != std::string::npos
                                        ? "AirPressureSetup"
                                        : "LiquidPressureSetup";
                const engine::Rect a = on_screen::Drawn(setUp), u = on_screen::Drawn("UTube");
                const float left = std::min(a.x, u.x), right = std::max(a.x + a.width, u.x + u.width);
                const float w = static_cast<float>(engine::Screen::width());
                EXPECT_GT(right - left, 0.4f * w) << "a speck on the table";
                EXPECT_GE(left, 0);
                EXPECT_LE(right, w);
            },
            [&] { world.Step(); });
    }
}

TEST_F(ManometerBench, AFreshInstallNeverStartsTheTourAndTheButtonStartsItForOneLoad) {
    EXPECT_FALSE(engine::Prefs::HasKey("manometer")) << "the key is not created";
    EXPECT_EQ(InstructionDataScriptManomater::On(), nullptr);
    Click("Canvas/TourButton");
    Run(1.5f);
    auto* tour = InstructionDataScriptManomater::On();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(engine::Prefs::GetString("manometer"), "0");
    EXPECT_FALSE(Usable("Canvas/ResetButton"));
    EXPECT_FALSE(Usable("Canvas/MediumBar/LiquidPressureButton"));
    EXPECT_FALSE(Usable("Canvas/CanButtons/JoinPipeButton"));
    EXPECT_FALSE(MouseMovement::instance->enabled());

    // Out of order nothing moves: the front view before the left, the pipe before the camera.
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("Canvas/LeftHint"));
    tour->FrontViewShown();
    tour->PipeJoined();
    EXPECT_TRUE(Shown("Canvas/LeftHint"));
    Click("Canvas/LeftViewButton");
    EXPECT_TRUE(Shown("Canvas/FrontHint"));
    EXPECT_FALSE(Usable("Canvas/LeftViewButton"));
    Click("Canvas/FrontViewButton");
    EXPECT_TRUE(Shown("Canvas/ZoomHint"));
    EXPECT_TRUE(MouseMovement::instance->enabled());
    Click("Canvas/ZoomHint/ZoomForMe");
    EXPECT_TRUE(Shown("Canvas/OrbitHint"));
    Click("Canvas/OrbitHint/TurnForMe");
    EXPECT_TRUE(Shown("Canvas/PipeHint"));
    EXPECT_TRUE(Usable("Canvas/CanButtons/JoinPipeButton"));
    EXPECT_FALSE(MouseMovement::instance->enabled());

    // The water may finish before the see-through press: the chain takes it up at the press.
    Click("Canvas/CanButtons/JoinPipeButton");
    Click("Canvas/CanButtons/PourWaterButton");
    Run(9);
    Press("AirPressureSetup/CanBody/Can");
    EXPECT_TRUE(Shown("Canvas/OpaqueHint"));
    Press("AirPressureSetup/CanBody/Can");
    EXPECT_TRUE(Shown("Canvas/BurnerHint")) << "the burner's hint comes with its knob";

    // Leaving reloads in free use.
    Click("Canvas/ExitTourButton");
    Run(1);
    EXPECT_EQ(InstructionDataScriptManomater::On(), nullptr);
    EXPECT_TRUE(Usable("Canvas/ResetButton"));
}

// In the U-tube close-up the tour's hint lies clear of the tube, its bend and the scale the student
// reads there (in the hints' bar at the foot it covered the scale's bottom and the bend).
TEST_F(ManometerBench, TheToursHintInTheUTubeCloseUpLeavesTheTubeAndScaleInSight) {
    TourToTheCanCloseUp();
    Run(2);
    Click("Canvas/UTubeCloseButton");
    Run(2.5f);
    ASSERT_TRUE(Shown("Canvas/TubeBackHint"));
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect hint = on_screen::Laid("Canvas/TubeBackHint");
            for (const char* part : {"UTube/MercuryBend", "UTube/UTubeGlass", "UTube/ScaleHolder/Scale"})
                EXPECT_FALSE(hint.Overlaps(on_screen::Drawn(part))) << part;
        },
        [&] { Run(0.1f); });
}

TEST_F(ManometerBench, TheToursFunnelStepEndsAtTheLowestStopAndAgainInGlycerine) {
    // The chain as far as the liquid, each step by its own action.
    TourToTheCanCloseUp();
    Click("Canvas/UTubeCloseButton");
    Click("Canvas/UTubeBackButton");
    Run(62);
    ASSERT_TRUE(Shown("Canvas/LiftHint"));
    Click("Canvas/CanButtons/LiftCanButton");
    Run(7);
    ASSERT_TRUE(Shown("Canvas/LiquidHint"));
    Click("Canvas/MediumBar/LiquidPressureButton");
    Run(2);
    ASSERT_TRUE(Shown("Canvas/FunnelHint"));
    EXPECT_FALSE(Usable("Canvas/LiquidPressurePanel/GlycerineButton"));

    DragPart("LiquidPressureSetup/FunnelRig/Funnel", 0, -900);
    EXPECT_TRUE(Shown("Canvas/GlycerineHint"));
    EXPECT_TRUE(Usable("Canvas/LiquidPressurePanel/GlycerineButton"));
    Click("Canvas/LiquidPressurePanel/GlycerineButton");
    EXPECT_TRUE(Shown("Canvas/FunnelHint"));
    Click("Canvas/FunnelHint/FunnelForMe");
    EXPECT_TRUE(Shown("Canvas/TourDone"));
    EXPECT_EQ(LiquidReading(), "114.95 kPa") << "the reading for the funnel at the bottom in glycerine";
}

}  // namespace

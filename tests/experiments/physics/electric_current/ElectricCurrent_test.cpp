// The electric-current module: the bulb's brightness and the drift by resistor and conductor as a
// table, then its electron-flow bench and its older motor bench headless, as a student uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/FormulaText.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/electric_current/ElectronFlow.h"
#include "experiments/physics/electric_current/LabFrame.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using namespace ElectricCurrent;

const std::string kScenes =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/electric_current/scenes/";

TEST(ElectronFlowRules, BulbIntensityByResistorAndConductor) {
    struct Case {
        int resistor;
        ConductorType conductor;
        float intensity;
    } cases[] = {
        {0, ConductorType::Copper, 1.2f},    {1, ConductorType::Copper, 1.0f},
        {2, ConductorType::Copper, 0.8f},    {0, ConductorType::Aluminium, 1.0f},
        {1, ConductorType::Aluminium, 0.8f}, {2, ConductorType::Aluminium, 0.6f},
        {3, ConductorType::Copper, 0},       {-1, ConductorType::Aluminium, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BulbIntensity(c.resistor, c.conductor), c.intensity)
            << c.resistor << " " << NameOf(c.conductor);
}

struct Bench : ::testing::Test {
    engine::testkit::TempFolder data;
    engine::testkit::TestWorld world;
    void Load(const std::string& scene) {
        auto r = world.LoadSceneFile(kScenes + scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f) world.Step();
    }
    void Click(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        ASSERT_TRUE(b && b->IsInteractable() && go->activeInHierarchy()) << path << " cannot be clicked";
        b->onClick.Invoke();
        world.Step();
    }
    std::string TextOf(const std::string& path) { return kit::GetText(kit::FindTextComponent(Any(path))); }
};

struct ElectronFlow : Bench {
    AppManager* app = nullptr;
    void SetUp() override {
        Load("ElectricCurrent.json");
        app = AppManager::instance.get();
        ASSERT_TRUE(app && BatteryMove::instance && AppUI::instance);
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        Run(1.2f);
        // The game plan of a first visit covers the bench until it is closed.
        if (Shown("ContextualHelp/GamePlan")) Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    }
    void Battery(bool onContact) {
        Any("Battery")->transform()->localPosition =
            Any(onContact ? "BatterySeat" : "BatteryStart")->transform()->localPosition;
        Run(0.2f);
    }
    float Light() { return app->Halogen_light->intensity; }
};

TEST_F(ElectronFlow, TheBulbLightsWithTheBatteryAndAResistorByTheTable) {
    Battery(true);
    EXPECT_TRUE(BatteryMove::instance->batteryAttached);
    EXPECT_FALSE(app->bulbLit) << "no resistor yet: the bulb keeps its state";
    EXPECT_TRUE(app->beforeCWithoutB->activeSelf()) << "the still electrons stay until a resistor is chosen";
    Click("Canvas/Controls/Resistor10Button");
    EXPECT_TRUE(app->bulbLit);
    EXPECT_FLOAT_EQ(Light(), 1.2f);
    EXPECT_FLOAT_EQ(app->Halogen_light->range, 0.6f);
    EXPECT_FLOAT_EQ(app->electronsSpeed, 0.4f);
    Run(0.1f);
    EXPECT_TRUE(app->beforeCWithB->activeSelf());
    Click("Canvas/Controls/ChangeConductorButton");
    EXPECT_EQ(TextOf("Canvas/Controls/ConductorText"), "Conductor : Aluminium");
    EXPECT_FLOAT_EQ(Light(), 1.0f) << "the conductor changes the brightness, not the resistor";
    Click("Canvas/Controls/Resistor20Button");
    EXPECT_FLOAT_EQ(Light(), 0.6f);
    EXPECT_FLOAT_EQ(app->electronsSpeed, 0.1f);
    Battery(false);
    EXPECT_FALSE(app->bulbLit);
    EXPECT_FLOAT_EQ(Light(), 0);
    EXPECT_FLOAT_EQ(app->Halogen_light->range, 0);
    Battery(true);
    EXPECT_FLOAT_EQ(Light(), 0.6f) << "reconnecting restores the table's value";
}

// With the circuit closed the electrons in the resistor show in the chosen resistor's body (its
// near face, where the front view sees them), not floating on the bench beside it.
TEST_F(ElectronFlow, TheElectronsInTheResistorShowInItsBody) {
    Battery(true);
    for (const char* ohm : {"10", "15", "20"}) {
        SCOPED_TRACE(ohm);
        Click(std::string("Canvas/Controls/Resistor") + ohm + "Button");
        Run(0.2f);
        ASSERT_TRUE(app->electronsInsideResistor && app->electronsInsideResistor->activeInHierarchy());
        auto* body =
            Any(std::string("Resistor") + ohm + "/Resistor" + ohm + "Body")->GetComponent<engine::Renderer>();
        ASSERT_NE(body, nullptr);
        const engine::Bounds b = body->bounds();
        for (int k = 0; k < 3; ++k) {
            const engine::Vector3 e =
                Any("ElectronsInsideResistor/InsideElectron" + std::to_string(k))->transform()->position();
            EXPECT_TRUE(b.Contains(e))
                << "electron " << k << " at " << e.x << ", " << e.y << ", " << e.z
                << " outside the body about " << b.center.x << ", " << b.center.y << ", " << b.center.z;
        }
    }
}

// Conventional current runs from the battery's positive end (its banded end, on the contact) round
// to its negative end; the electrons drift the other way. In both cut-away views of the front wire,
// for both conductors, the drifting electrons go against the arrow.
TEST_F(ElectronFlow, TheElectronsDriftAgainstTheConventionalCurrentsArrow) {
    Battery(true);
    Click("Canvas/Controls/Resistor10Button");
    Click("Canvas/Controls/ShowFlowButton");
    ASSERT_TRUE(app->flowArrow->activeInHierarchy());
    const float arrow = engine::testkit::AnyNamed("ConventionalCurrentArrowHead")->transform()->position().x -
                        app->flowArrow->transform()->position().x;
    const float positiveEnd =
        Any("Battery/BatteryBand")->transform()->position().x - Any("Battery")->transform()->position().x;
    EXPECT_GT(arrow * positiveEnd, 0) << "the arrow leaves the battery by its positive end";
    WireClickBefore::instance->Press();
    WireClickAfter::instance->Press();
    for (const char* conductor : {"C", "A"}) {
        if (std::string(conductor) == "A") Click("Canvas/Controls/ChangeConductorButton");
        Run(0.1f);
        for (const char* view : {"BeforeResistorView", "AfterResistorView"}) {
            SCOPED_TRACE(std::string(view) + conductor);
            GameObject* e = engine::testkit::AnyNamed(std::string(view) + conductor + "WithBElectron0");
            ASSERT_TRUE(e && e->activeInHierarchy());
            const float from = e->transform()->position().x;
            Run(0.2f);
            const float drift = e->transform()->position().x - from;
            EXPECT_GT(std::fabs(drift), 0.02f) << "the electrons drift";
            EXPECT_LT(drift * arrow, 0) << "the electrons drift with the arrow";
        }
    }
}

TEST_F(ElectronFlow, ConductorsAlternateAndResetReturnsToCopper) {
    // After the simulation's reset the bench shows copper and the next click aluminium.
    const char* expected[] = {"Aluminium", "Copper", "Aluminium"};
    for (const char* name : expected) {
        Click("Canvas/Controls/ChangeConductorButton");
        EXPECT_EQ(TextOf("Canvas/Controls/ConductorText"), std::string("Conductor : ") + name);
    }
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_EQ(TextOf("Canvas/Controls/ConductorText"), "Conductor : Copper");
    EXPECT_FALSE(app->AnyResistor());
}

TEST_F(ElectronFlow, ConventionalCurrentNeedsAClosedCircuit) {
    AppUI::instance->ShowConventionCurrent();
    EXPECT_FALSE(app->flowArrow->activeSelf()) << "battery out: no arrow";
    Battery(true);
    Click("Canvas/Controls/Resistor10Button");
    Run(0.1f);
    Click("Canvas/Controls/ShowFlowButton");
    EXPECT_TRUE(app->flowArrow->activeSelf());
    EXPECT_TRUE(Shown("Canvas/Controls/HideFlowButton"));
    Battery(false);
    EXPECT_FALSE(app->flowArrow->activeSelf()) << "taking the battery out hides it again";
}

TEST_F(ElectronFlow, TheWiresOpenTheirViews) {
    WireClickBefore::instance->Press();
    EXPECT_TRUE(app->beforeResistorContainer->activeSelf());
    WireClickBefore::instance->Press();
    EXPECT_FALSE(app->beforeResistorContainer->activeSelf());
    WireClickAfter::instance->Press();
    EXPECT_TRUE(app->afterResistorContainer->activeSelf());
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_FALSE(app->afterResistorContainer->activeSelf());
}

int DrawnParts(const std::string& path) {
    int on = 0;
    for (auto* r : Any(path)->GetComponentsInChildren<engine::Renderer>(true)) on += r->enabled() ? 1 : 0;
    return on;
}

TEST_F(ElectronFlow, PressingTheWireAtTheBackShowsAndHidesItsCutAway) {
    const int parts =
        static_cast<int>(Any("WireSection")->GetComponentsInChildren<engine::Renderer>(true).size());
    ASSERT_GT(parts, 2);
    EXPECT_EQ(DrawnParts("WireSection"), 0) << "it starts hidden";
    ASSERT_NO_FATAL_FAILURE(engine::testkit::PressPart(world, "WireSection"));
    EXPECT_EQ(DrawnParts("WireSection"), parts) << "sleeve, core and electrons";
    ASSERT_NO_FATAL_FAILURE(engine::testkit::PressPart(world, "WireSection"))
        << "its collider stays while hidden";
    EXPECT_EQ(DrawnParts("WireSection"), 0);
    // Not seen by any camera counts as hidden: a press shows it again rather than hiding it.
    OnclickAction& section = *Any("WireSection")->GetComponent<OnclickAction>();
    section.Enable();
    engine::Camera::main()->transform()->Rotate(engine::Vector3(0, 1, 0), 180.f);
    EXPECT_FALSE(section.Seen());
    section.Press();
    EXPECT_EQ(DrawnParts("WireSection"), parts);
}

TEST_F(ElectronFlow, TheCellTurnsByAHorizontalDragOnly) {
    engine::Transform* cell = Any("CellUpClose")->transform();
    auto drag = [&](float dx, float dy) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(cell->position());
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y + dy}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    };
    const engine::Vector3 at = cell->position();
    drag(0, 80);
    EXPECT_NEAR(cell->eulerAngles().y, 0, 0.01f) << "vertical motion is ignored";
    drag(60, 0);
    // 0.5 degrees a pixel about the downward axis: a drag to the right turns it anticlockwise seen from
    // above.
    EXPECT_NEAR(cell->eulerAngles().y, 330, 0.5f);
    EXPECT_NEAR((cell->position() - at).magnitude(), 0, 1e-4f) << "it turns about its own pivot";
    EXPECT_FALSE(BatteryMove::instance->batteryAttached) << "the bench's battery stays where it is";
}

// The battery slides along its track between where it starts and its contact, however far the student
// drags it: never through the contact onto the wire to the bulb, nor off the bench into the air.
// Seated, its back end meets the wire from the bulb, so the circuit that lights the bulb has no gap.
TEST_F(ElectronFlow, TheBatterySlidesOnlyBetweenItsStartAndItsContactWhereItMeetsTheWire) {
    engine::Transform* battery = Any("Battery")->transform();
    const float start = Any("BatteryStart")->transform()->position().x;
    const float seat = Any("BatterySeat")->transform()->position().x;
    auto drag = [&](float dx) {
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(battery->position());
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        Run(0.2f);
    };
    auto extent = [](const std::string& path) {
        return Any(path)->GetComponent<engine::Renderer>()->bounds();
    };
    struct Drag {
        const char* what;
        float dx, expectX;
        bool attached;
    };
    for (const Drag& d : {Drag{"far to the right, past the contact", 900, seat, true},
                          Drag{"far to the left, off the bench", -1400, start, false},
                          Drag{"onto the contact again", 900, seat, true}}) {
        SCOPED_TRACE(d.what);
        drag(d.dx);
        EXPECT_NEAR(battery->position().x, d.expectX, 1e-3f);
        EXPECT_EQ(BatteryMove::instance->batteryAttached, d.attached);
    }
    Click("Canvas/Controls/Resistor10Button");
    EXPECT_TRUE(app->bulbLit);
    const engine::Bounds body = extent("Battery/BatteryBody"), wire = extent("Wire/WireToBattery");
    EXPECT_LE(body.min().x, wire.max().x) << "a gap between the wire and the seated battery's back";
    EXPECT_GE(body.max().x, wire.max().x);
}

TEST_F(ElectronFlow, TheCellKeepsLayersTwoAndEightApartOnlyWhileTheSceneLives) {
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(2, 8));
    auto r = world.LoadSceneText("{'objects': [{'id': 1, 'name': 'Empty', 'components': []}]}");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(2, 8));
}

TEST_F(ElectronFlow, TheToursStepsInOrderAndTheBatteryClosesTheCircuitByItsContact) {
    using S = InstructionDataScriptCurrent::Step;
    InstructionDataScriptCurrent& tour = *InstructionDataScriptCurrent::instance;
    auto* volume = Any("PostFX")->GetComponent<engine::PostProcessVolume>();
    ASSERT_TRUE(volume);
    EXPECT_NE(volume->profile()->name, "Instruction");
    Click("Canvas/TourButton");
    Run(1.1f);
    EXPECT_EQ(volume->profile()->name, "Instruction") << "the tour's look";
    EXPECT_EQ(tour.current(), S::Objective);
    // The tour keeps the student on its bench: the ways off it are locked with the circuit's buttons.
    for (const char* locked : {"Canvas/Controls/Resistor10Button", "Canvas/TimeBar/ResetButton",
                               "Canvas/TimeBar/LessonButton", "Canvas/TimeBar/MotorBenchButton"})
        EXPECT_FALSE(Any(locked)->GetComponent<engine::Button>()->IsInteractable()) << locked;
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    // Out of order: the resistor's handler reached by name moves nothing on.
    app->ClickResistorSecound();
    EXPECT_EQ(tour.current(), S::LeftView);
    Click("Canvas/Views/LeftViewButton");
    Click("Canvas/Views/FrontViewButton");
    EXPECT_EQ(tour.current(), S::Zoom);
    tour.CameraZoomClick();
    tour.CameraOrbitClick();
    EXPECT_EQ(tour.current(), S::WireClick);
    ASSERT_NO_FATAL_FAILURE(engine::testkit::PressPart(world, "WireSection"))
        << "the cut-away at the back is the same step";
    EXPECT_EQ(tour.current(), S::BatteryDrag);
    EXPECT_FALSE(BatteryMove::instance->batteryAttached);
    tour.DragBatteryInstruction();
    EXPECT_FALSE(BatteryMove::instance->batteryAttached) << "only the contact closes the circuit";
    Run(0.2f);
    EXPECT_TRUE(BatteryMove::instance->batteryAttached);
    EXPECT_EQ(tour.current(), S::Resistor10);
    Click("Canvas/Controls/Resistor10Button");
    Click("Canvas/Controls/Resistor15Button");
    Run(0.1f);
    Click("Canvas/Controls/ShowFlowButton");
    Click("Canvas/Controls/ChangeConductorButton");
    EXPECT_EQ(tour.current(), S::Done);
    EXPECT_TRUE(Shown("Canvas/TourPanel/TourDone"));
}

TEST_F(ElectronFlow, AtomsHopAndOrbitAgain) {
    auto* atoms = Any("CopperAtoms")->GetComponent<ElectronController>();
    ASSERT_TRUE(atoms);
    Run(atoms->timeInterval + 0.2f);
    EXPECT_TRUE(atoms->called);
    std::vector<int> perm = atoms->distinctRandomNumber;
    std::sort(perm.begin(), perm.end());
    EXPECT_EQ(perm, (std::vector<int>{0, 1, 2})) << "a permutation of the atoms";
    Run(2.2f);
    EXPECT_FALSE(atoms->called);
    for (engine::Transform* atom : Any("CopperAtoms")->transform()->children()) {
        int electrons = 0;
        for (engine::Transform* k : atom->children())
            electrons += k->gameObject()->GetComponent<Electron>() ? 1 : 0;
        EXPECT_EQ(electrons, 2) << "every slot filled once";
    }
}

TEST(ElectronFlowAtoms, AnAtomViewWithoutAtomsStaysStill) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(
        "{'objects': [{'id': 1, 'name': 'View', 'components': "
        "[{'type': 'ElectricCurrent.ElectronController', 'timeInterval': 0.1}]}]}");
    ASSERT_TRUE(r.ok) << r.error;
    for (int k = 0; k < 30; ++k) world.Step();
    auto* view = engine::GameObject::Find("View")->GetComponent<ElectronController>();
    EXPECT_FALSE(view->called);
}

struct OlderMotor : Bench {
    void SetUp() override {
        Load("ElectricCurrentMotor.json");
        ASSERT_TRUE(Motor::UIManagerMotor::instance && Motor::MotorRotator::instance &&
                    Motor::MagneticArea::instance);
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        Run(0.2f);
    }
    void SeatBattery() {
        Any("Battery")->transform()->localPosition = Any("BatterySeat")->transform()->localPosition;
        Run(0.2f);
    }
};

TEST_F(OlderMotor, TheProfileOfTheOlderBench) {
    const kit::MotorProfile p = MotorSettings();
    EXPECT_EQ(kit::MotorTourSteps(p).size(), 16u);
    EXPECT_FALSE(p.halfTurnLabels || p.motionArrows || p.arrowGroups || p.slowMotion || p.secondReset ||
                 p.guidance || p.firstVisitKey);
    EXPECT_FLOAT_EQ(p.objectiveSlideY, -1550);
    EXPECT_FALSE(Any("Canvas/TimeBar/SlowButton")) << "no slow motion on this bench";
}

// The white "N" on the north magnet reads under the bench's light: its red is the darker north red
// of the motor benches. On the lighter red the drawn letter came to 4.48:1 as the field lines moved
// behind it (4.94:1 unlit), under the 4.5:1 a letter needs.
TEST_F(OlderMotor, TheNorthPolesLetterReadsOnItsRed) {
    auto luminance = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    for (const char* face : {"NorthMagnetBody", "HorseshoeNorth"}) {
        GameObject* go = engine::testkit::AnyNamed(face);  // the horseshoe waits hidden
        ASSERT_TRUE(go && go->GetComponent<engine::Renderer>()) << face;
        const engine::Color red = go->GetComponent<engine::Renderer>()->sharedMaterial()->color();
        // Unlit, with room for the light that brightens the face as the student sees it.
        EXPECT_GE((1.05f) / (luminance(red) + 0.05f), 6.f)
            << face << " " << red.r << " " << red.g << " " << red.b;
    }
}

TEST_F(OlderMotor, OneLabelSwitchesAtTheMarkerAndTheNeedleStaysWhenAMagnetLeaves) {
    SeatBattery();
    Motor::CoilCollisionCheckABCD& sides = *Motor::CoilCollisionCheckABCD::instance;
    bool sawEntry = false, sawExit = false;
    for (int i = 0; i < 60 * 10 && !(sawEntry && sawExit); ++i) {
        world.Step();
        const std::string path = TextOf("Canvas/PathLabel/PathValue");
        sawEntry |= path == "ABCD";
        sawExit |= sawEntry && path == "DCBA";
    }
    EXPECT_TRUE(sawEntry && sawExit) << "normal current: ABCD while the first marker is in, DCBA after";
    EXPECT_TRUE(Shown("Canvas/PathLabel")) << "no blinking on this bench";
    (void)sides;
    const float needle = Any("SpeedMeter/NeedlePivot")->transform()->localEulerAngles().z;
    Any("BarMagnets/NorthMagnet")->transform()->localPosition =
        Any("NorthMagnetOut")->transform()->localPosition;
    Run(1.5f);
    EXPECT_FLOAT_EQ(Motor::MotorRotator::instance->speedM, 0);
    EXPECT_NEAR(Any("SpeedMeter/NeedlePivot")->transform()->localEulerAngles().z, needle, 0.5f)
        << "the needle stays until the battery is out";
}

// Reverse battery turns the battery round on its seat each press: the second press turned it back
// and carried it off to where it lay before it was seated, while the current's arrow still showed.
// Reset still puts it back where it lay.
TEST_F(OlderMotor, ReverseBatteryTurnsTheBatteryRoundOnItsSeatEachPress) {
    const engine::Vector3 start = Any("Battery")->transform()->localPosition;
    const engine::Vector3 seat = Any("BatterySeat")->transform()->localPosition;
    SeatBattery();
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        Click("Canvas/Controls/ReverseBatteryButton");
        Run(1);
        const engine::Vector3 at = Any("Battery")->transform()->localPosition;
        EXPECT_LT((at - seat).magnitude(), 0.01f) << "on its seat";
        EXPECT_TRUE(Motor::BatteryMoveMotor::instance->isBatteryConnected);
        EXPECT_EQ(Motor::UIManagerMotor::instance->isBatteryRotated, press % 2 == 1);
        const float coil = Any("Coil")->transform()->localEulerAngles().z;
        Run(0.3f);
        EXPECT_GT(std::fabs(Any("Coil")->transform()->localEulerAngles().z - coil), 1) << "the coil turns";
    }
    Click("Canvas/TimeBar/ResetButton");
    // Off its seat, no current's arrow points round the open circuit, while the coil coasts to rest
    // too; seated again, it shows.
    auto circuitArrow = [&] { return Shown("CircuitArrowNormal") || Shown("CircuitArrowReversed"); };
    bool arrowSeen = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        world.Step();
        arrowSeen |= circuitArrow();
    }
    EXPECT_FALSE(arrowSeen) << "after the reset";
    EXPECT_LT((Any("Battery")->transform()->localPosition - start).magnitude(), 0.01f)
        << "reset takes it off";
    EXPECT_FALSE(Motor::UIManagerMotor::instance->isBatteryRotated);
    SeatBattery();
    EXPECT_TRUE(circuitArrow()) << "seated again";
}

TEST_F(OlderMotor, ChoosingAMagnetKindLeavesTheFieldLinesAsTheyAre) {
    Click("Canvas/Controls/HideFieldButton");
    Click("Canvas/Controls/HorseshoeButton");
    EXPECT_FALSE(Motor::UIManagerMotor::instance->isMFluxEnabled);
    EXPECT_TRUE(Shown("Canvas/Controls/ShowFieldButton"));
}
// The hand of the left-hand rule from the front and both sides, with the tour on, at both screen
// sizes: no finger reaches into its caption, and the caption stays below the tour's banner.
TEST_F(OlderMotor, TheHandsCaptionStandsClearOfTheHandAndTheToursBanner) {
    Click("Canvas/TourButton");
    Run(1.2f);
    engine::Camera* cam = engine::Camera::main();
    on_screen::AtBothSizes(
        [&] {
            // The tour locks the view buttons until their cards: the views are taken as those buttons do.
            using View = void (kit::PanViewCamera::*)();
            for (auto [view, take] : {std::pair<const char*, View>{"Front", &kit::PanViewCamera::FrontView},
                                      {"Left", &kit::PanViewCamera::LeftView},
                                      {"Right", &kit::PanViewCamera::RightView}}) {
                SCOPED_TRACE(view);
                (cam->gameObject()->GetComponent<Motor::CameraSwitchDCMotor>()->*take)();
                Run(1.5f);
                engine::Transform* caption = Any("MotorHand/MotorHandCaption")->transform();
                const auto* words = caption->gameObject()->GetComponent<engine::TextMesh>();
                ASSERT_NE(words, nullptr);
                const auto [low, high] = on_screen::LineOnScreen(*words, cam);
                for (const engine::Rect& part : on_screen::EachDrawn(Any("MotorHand/MotorHandPose")))
                    EXPECT_LT(part.y + part.height, low) << "a finger reaches into the caption";
                const float line = words->characterSize * words->fontSize / 10.f;
                // The words' ends, at about half a line's advance a letter.
                const float half = 0.55f * line * static_cast<float>(words->text.size()) / 2;
                const float left = cam->WorldToScreenPoint(caption->TransformPoint({-half, 0, 0})).x,
                            right = cam->WorldToScreenPoint(caption->TransformPoint({half, 0, 0})).x;
                const engine::Rect banner = on_screen::Laid("Canvas/TourBanner");
                const bool across =
                    std::min(left, right) < banner.x + banner.width && banner.x < std::max(left, right);
                EXPECT_FALSE(across && high > banner.y) << "the caption is under the banner";
            }
        },
        [] {});
}

// The coil's letter boards are drawn over the bench (readable at every turn); a board farther than
// a finger of the hand rule must not turn up over it. Seen from the right, the far corners' B and C
// passed behind the yellow finger, their boards drawn over it as if in front.
TEST_F(OlderMotor, NoLetterOfTheCoilShowsOverANearerPartOfTheHand) {
    SeatBattery();
    engine::Camera* cam = engine::Camera::main();
    auto* views = cam->gameObject()->GetComponent<Motor::CameraSwitchDCMotor>();
    struct Shape {
        engine::Rect box;
        float depth;  // of its nearest corner
        std::string name;
    };
    auto handShapes = [&] {
        std::vector<Shape> out;
        for (const engine::Renderer* r :
             Any("MotorHand/MotorHandPose")->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            float nearest = 1e9f;
            for (int c = 0; c < 8; ++c)
                nearest = std::min(nearest, cam->WorldToScreenPoint({c & 1 ? b.max().x : b.min().x,
                                                                     c & 2 ? b.max().y : b.min().y,
                                                                     c & 4 ? b.max().z : b.min().z})
                                                .z);
            out.push_back({on_screen::DrawnShape(*r, cam), nearest, r->gameObject()->name});
        }
        return out;
    };
    using View = void (kit::PanViewCamera::*)();
    for (auto [name, take] : {std::pair<const char*, View>{"Front", &kit::PanViewCamera::FrontView},
                              {"Left", &kit::PanViewCamera::LeftView},
                              {"Right", &kit::PanViewCamera::RightView}}) {
        const std::string view = name;
        (views->*take)();
        Run(1.5f);
        std::vector<std::string> seen;
        // A few turns of the coil, frame by frame.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            world.Step();
            const std::vector<Shape> hand = handShapes();
            for (const char* letter : {"A", "B", "C", "D"}) {
                const std::string card = std::string("SmallCoil/SmallCoilLetter") + letter;
                engine::GameObject* words = Any(card + "/SmallCoilLetter" + letter + "Letter");
                if (!words || !words->activeInHierarchy()) continue;
                const engine::Transform* t = words->transform();
                const auto* formula = words->GetComponent<engine::FormulaText>();
                ASSERT_NE(formula, nullptr) << card;
                const engine::Vector3 at = cam->WorldToScreenPoint(t->position());
                const engine::Vector3 up =
                    cam->WorldToScreenPoint(t->TransformPoint({0, 0.1f * formula->size, 0}));
                const float line = std::hypot(up.x - at.x, up.y - at.y);
                // The board: the letter's cell and its padding of 0.4 of a line all round.
                const engine::Rect board{at.x - 0.7f * line, at.y - line, 1.4f * line, 2 * line};
                for (const Shape& part : hand) {
                    const bool over =
                        board.x < part.box.x + part.box.width && part.box.x < board.x + board.width &&
                        board.y < part.box.y + part.box.height && part.box.y < board.y + board.height;
                    const std::string pair = std::string(letter) + " over " + part.name;
                    if (over && part.depth < at.z &&
                        std::find(seen.begin(), seen.end(), pair) == seen.end()) {
                        seen.push_back(pair);
                        ADD_FAILURE() << "from the " << view << ": " << letter << "'s board, "
                                      << at.z - part.depth << " m behind " << part.name << ", drawn over it";
                    }
                }
            }
        }
    }
}

// The older bench's tour walked to its horseshoe by each card's Show me, at 1366 x 768: the
// horseshoe's two cards, low in the view, lie clear of the battery (in the middle they covered its
// holder).
TEST_F(OlderMotor, TheHorseshoesTourCardsLeaveTheBatteryInSight) {
    const on_screen::LaptopScreen small;
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    auto clearOfTheBattery = [](const std::string& card) {
        const engine::Rect seen = on_screen::Laid(card);
        for (const engine::Rect& part : on_screen::EachDrawn(Any("Battery")))
            EXPECT_FALSE(seen.Overlaps(part)) << card << " covers the battery";
    };
    for (const char* card :
         {"cameraViewLeftI", "cameraViewFrontI", "cameraZoomInI", "cameraOrbitI", "batteryDragI",
          "batteryRotateI", "magnetRotateI", "buttonCotainerPanelI", "batteryClickI", "magnetClickI",
          "coilClickI", "magnetsDragI", "horsheoMagnetI", "horshoeMagnetDragI"}) {
        SCOPED_TRACE(card);
        const std::string hint = std::string("Canvas/TourPanel/") + card;
        for (int i = 0; i < 300 && !Shown(hint); ++i) world.Step();
        ASSERT_TRUE(Shown(hint));
        if (std::string(card).rfind("hors", 0) == 0) {
            Run(1.5f);  // the view come to rest
            clearOfTheBattery(hint);
        }
        if (std::string(card) == "horshoeMagnetDragI") break;
        Click(hint + "/" + card + "ShowMe");
        Run(1.2f);
    }
}

// The tour walked by its own buttons at 1366 x 768: each card at the front view, the closing one
// included, leaves the cell on its cradle in front of the bench in sight (the cards once covered it),
// and the row of Reset, Lesson and Motor bench free.
TEST_F(ElectronFlow, TheToursCardsLeaveTheCellOnItsCradleInSight) {
    const on_screen::LaptopScreen small;
    Run(0.1f);
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    for (const char* view : {"Canvas/Views/LeftViewButton", "Canvas/Views/FrontViewButton"}) {
        Click(view);
        Run(1);
    }
    for (const char* hint : {"cameraZoomInOutI", "cameraOrbitI", "wireClickFirstI", "batteryDragI"}) {
        Click("Canvas/TourPanel/" + std::string(hint) + "/" + hint + "ShowMe");
        Run(1);
    }
    ASSERT_TRUE(BatteryMove::instance->batteryAttached);
    const std::string cards[] = {"resistorFirstClickI", "resistorSecoundClickI", "conventionalFlowI",
                                 "changeConductorClickI", "TourDone"};
    const char* presses[] = {"Canvas/Controls/Resistor10Button", "Canvas/Controls/Resistor15Button",
                             "Canvas/Controls/ShowFlowButton", "Canvas/Controls/ChangeConductorButton",
                             nullptr};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cards[i]);
        const std::string card = "Canvas/TourPanel/" + cards[i];
        ASSERT_TRUE(Shown(card));
        const engine::Rect seen = engine::RectTransformUtility::ScreenRect(Any(card)->transform());
        EXPECT_GT(seen.height, 60) << "a card the student reads";
        for (const char* part : {"CellUpClose", "CellCradle"}) {
            const engine::Rect box = on_screen::Drawn(Any(part));
            EXPECT_GT(box.y, 0) << part << " on the screen";
            EXPECT_FALSE(seen.Overlaps(box)) << part << " under the card";
        }
        for (const char* button :
             {"Canvas/TimeBar/ResetButton", "Canvas/TimeBar/LessonButton", "Canvas/TimeBar/MotorBenchButton"})
            EXPECT_FALSE(seen.Overlaps(engine::RectTransformUtility::ScreenRect(Any(button)->transform())))
                << button;
        if (presses[i]) {
            Click(presses[i]);
            Run(1);
        }
    }
}

// In the tour its cards guide alone: the side hint of the free bench does not speak beside them.
TEST_F(ElectronFlow, TheTourCardsAreTheOnlyInstruction) {
    auto& help = *framework::ContextualHelpSystem::instance;
    Run(1.5f);
    Click("Canvas/TourButton");
    Run(2);
    EXPECT_FALSE(help.sideHintWindow && help.sideHintWindow->isAppeared)
        << TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText");
}

TEST_F(ElectronFlow, TheBenchsReportsMoveItsGuidanceOn) {
    auto& help = *framework::ContextualHelpSystem::instance;
    EXPECT_EQ(help.indexCounter, 0);
    Battery(true);
    Click("Canvas/Controls/Resistor10Button");
    EXPECT_EQ(help.indexCounter, 2) << "the 10 ohm resistor reports step 1";
    Run(0.5f);
    EXPECT_EQ(TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText"),
              "Click the wire before the resistor to look inside it.");
    WireClickBefore::instance->Press();
    WireClickAfter::instance->Press();
    EXPECT_EQ(help.indexCounter, 4) << "the two wires report steps 2 and 3";
    Click("Canvas/Controls/ChangeConductorButton");
    EXPECT_EQ(help.indexCounter, 8) << "the conductor reports step 7";
    Click("Canvas/TimeBar/ResetButton");
    Run(1.2f);
    EXPECT_EQ(help.indexCounter, 0) << "a reset brings the guidance back to its first step";
}

TEST_F(ElectronFlow, AHintThatRunsAheadOfTheBatteryAsksForTheBatteryFirst) {
    // The wire after the resistor pressed first, before the battery is seated: its report takes the
    // side hint on to the conventional current, whose button shows nothing with the circuit open.
    WireClickAfter::instance->Press();
    Run(0.5f);
    const std::string hint = TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText");
    ASSERT_NE(hint.find("conventional current"), std::string::npos) << hint;
    AppUI::instance->ShowConventionCurrent();
    EXPECT_FALSE(app->flowArrow->activeSelf()) << "the battery is out";
    EXPECT_NE(hint.find("battery"), std::string::npos)
        << "the hint does not say what its button needs: " << hint;
    Battery(true);
    Click("Canvas/Controls/Resistor10Button");
    Run(0.1f);
    Click("Canvas/Controls/ShowFlowButton");
    EXPECT_TRUE(app->flowArrow->activeSelf()) << "done as the hint says, the arrow shows";
}

}  // namespace

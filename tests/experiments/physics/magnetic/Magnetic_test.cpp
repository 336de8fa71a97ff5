// The magnet lab: its electrics, station and control tables as tables of cases, the wire material
// rule, then the lab's own scene headless as a student uses it: the straight conductor by clicks to
// its conclusion, the tour's order, and the faults its benches are built to avoid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/magnetic/Bench.h"
#include "experiments/physics/magnetic/ChargedParticles.h"
#include "experiments/physics/magnetic/CircularCoil.h"
#include "experiments/physics/magnetic/Compass.h"
#include "experiments/physics/magnetic/Controls.h"
#include "experiments/physics/magnetic/Solenoid.h"
#include "experiments/physics/magnetic/StraightConductor.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using namespace Magnetic;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/magnetic/scenes/Magnetic.json";
const std::string kPanel = "UIManager/PanelRoot/";

std::string F2(float v) { return engine::FormatFixed(v, 2); }

TEST(MagnetElectrics, CurrentFromVoltageAndRheostat) {
    struct Case {
        int volts;
        bool rheostat;
        float slider;
        const char *amperes, *needle;
    } cases[] = {
        {12, true, 0.2936f, "0.60", "-41.00"},  // x = 1: R = 20 ohms
        {12, true, -0.2936f, "6.00", "13.00"},  // x clamps to 0.1: R = 2 ohms
        {12, true, 0, "1.20", "-35.00"},        // x = 0.5: R = 10 ohms
        {3, true, 0.2936f, "0.15", "-45.50"},   {6, true, -0.2936f, "3.00", "-17.00"},
        {12, false, 0.2936f, "1.20", "-35.00"},  // the rheostat hidden: V / 10
        {9, false, 0, "0.90", "-38.00"},        {0, true, 0, "0.00", "-47.00"},
    };
    for (const Case& c : cases) {
        float i = -1;
        ASSERT_TRUE(CurrentFor(c.volts, c.rheostat, c.slider, &i)) << c.volts;
        EXPECT_EQ(F2(i), c.amperes) << c.volts << " V, slider " << c.slider;
        EXPECT_EQ(F2(AmmeterAngle(i)), c.needle) << c.volts << " V, slider " << c.slider;
    }
    // Any other voltage leaves the reading as it was.
    float kept = 4.5f;
    EXPECT_FALSE(CurrentFor(5, true, 0, &kept));
    EXPECT_EQ(kept, 4.5f);
}

TEST(MagnetElectrics, RoundingToTwoDecimalsTakesHalvesToTheEvenOne) {
    EXPECT_EQ(F2(Round2(0.125f)), "0.12");
    EXPECT_EQ(F2(Round2(0.375f)), "0.38");
    EXPECT_EQ(F2(Round2(1.005f)), "1.00");
}

TEST(MagnetElectrics, CurrentRangeFollowsTheSupply) {
    struct Case {
        int volts;
        bool known;
        const char *min, *max;
    } cases[] = {{12, true, "0.60", "6.00"}, {9, true, "0.45", "4.50"}, {6, true, "0.30", "3.00"},
                 {3, true, "0.15", "1.50"},  {0, true, "0.00", "0.00"}, {5, false, "", ""}};
    for (const Case& c : cases) {
        CurrentRange r{-1, -1};
        EXPECT_EQ(RangeFor(c.volts, &r), c.known) << c.volts;
        if (!c.known) continue;
        EXPECT_EQ(F2(r.min), c.min) << c.volts;
        EXPECT_EQ(F2(r.max), c.max) << c.volts;
    }
}

TEST(MagnetElectrics, FlowPaceAndFilingRings) {
    struct Pace {
        float p, speed;
    } paces[] = {{1, 0.5f},    {0.81f, 0.5f}, {0.7f, 1}, {0.51f, 1},
                 {0.4f, 1.5f}, {0.31f, 1.5f}, {0.2f, 2}, {0, 2}};
    for (const Pace& c : paces) EXPECT_EQ(FlowSpeed(c.p), c.speed) << c.p;
    struct Level {
        float n, s;
    } levels[] = {{1, 1}, {0.51f, 1}, {0.3f, 0.5f}, {0.12f, 0.5f}, {0.05f, 0.25f}, {0.01f, 0}, {0, 0}};
    for (const Level& c : levels) EXPECT_EQ(RingLevel(c.n), c.s) << c.n;
    struct Rings {
        int volts;
        float s;
        std::vector<float> targets;
    } rings[] = {{3, 0, {0.7f, 0, 0, 0}},
                 {3, 1, {0.7f, 0, 0, 1}},
                 {6, 0.5f, {0.8f, 0, 0.5f, 0.5f}},
                 {9, 0.25f, {1, 0, 0.25f, 0.25f}},
                 {12, 1, {1, 1, 1, 1}}};
    for (const Rings& c : rings) {
        float out[4];
        ASSERT_TRUE(RingTargets(c.volts, c.s, out)) << c.volts;
        EXPECT_EQ(std::vector<float>(out, out + 4), c.targets) << c.volts << " V, level " << c.s;
    }
    float out[4];
    EXPECT_FALSE(RingTargets(0, 1, out));
    EXPECT_FALSE(RingTargets(5, 1, out));
}

TEST(MagnetCompass, StationTables) {
    struct Case {
        StationTable table;
        int station;
        std::optional<float> deflection;
    } cases[] = {
        {StationTable::StraightConductor, 0, std::nullopt},
        {StationTable::StraightConductor, 1, -90.f},
        {StationTable::StraightConductor, 7, 180.f},
        {StationTable::StraightConductor, 8, -135.f},
        {StationTable::StraightConductor, 9, std::nullopt},
        {StationTable::CircularCoil, 1, 90.f},
        {StationTable::CircularCoil, 8, 135.f},
        {StationTable::Solenoid, 3, 20.f},
        {StationTable::Solenoid, 8, -90.f},
        {StationTable::Toroid, 6, 0.f},
        {StationTable::Toroid, 7, -45.f},
        {StationTable::Toroid, 14, -90.f},
        {StationTable::Toroid, 15, std::nullopt},
        {StationTable::Toroid, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StationDeflection(c.table, c.station), c.deflection)
            << static_cast<int>(c.table) << " station " << c.station;
}

TEST(MagnetControls, TurnsSliderSnapsAndSteps) {
    struct Case {
        float value, snapped;
    } cases[] = {{0.5f, 0.5f}, {0.21f, 0.5f}, {0.51f, 1}, {0.2f, 0.5f}, {0.19f, 0}, {0, 0}, {1, 1}};
    // 0.2 in single precision lies above the double 0.2, so it snaps up.
    for (const Case& c : cases) EXPECT_EQ(SnapTurns(c.value), c.snapped) << c.value;
    EXPECT_EQ(PressTurns(1), 0.5f);
    EXPECT_EQ(PressTurns(0.5f), 0.f);
    EXPECT_EQ(PressTurns(0), 1.f);
    EXPECT_STREQ(TurnsCaption(0), "Low");
    EXPECT_STREQ(TurnsCaption(0.5f), "Medium");
    EXPECT_STREQ(TurnsCaption(1), "High");
    EXPECT_STREQ(TurnsCaption(0.7f), "");
}

TEST(MagnetLabNames, TabsExperimentsAndButtonSteps) {
    EXPECT_EQ(TabOf(kStraightConductor), "Magnetic Field");
    EXPECT_EQ(TabOf(kToroid), "Magnetic Field");
    EXPECT_EQ(TabOf(kCurrentCarryingRod), "Magnetic Force");
    EXPECT_EQ(TabOf(kChargedParticles), "Magnetic Force");
    EXPECT_EQ(TabOf("Congratulations"), "");
    EXPECT_EQ(ButtonSteps(kStraightConductor), std::vector<int>{5});
    EXPECT_EQ(ButtonSteps(kSolenoid), (std::vector<int>{2, 5}));
    EXPECT_EQ(ButtonSteps(kCurrentCarryingRod), (std::vector<int>{2, 5}));
    EXPECT_EQ(IntroText("Unknown"), "");
    EXPECT_EQ(IntroText(kToroid).back(), ' ');  // shown exactly, its trailing blank too
}

// The wire rule reads the flow where it writes it: the third material of a three-material wire.
TEST(MagnetWires, FlowIsReadFromTheMaterialItIsWrittenTo) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "ThreeWire", "components": [{"type": "MeshRenderer", "materials": [{}, {}, {}]}]},
        {"id": 2, "name": "OneWire", "components": [{"type": "MeshRenderer", "materials": [{}]}]},
        {"id": 3, "name": "Bare"}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    GameObject* three = GameObject::Find("ThreeWire");
    GameObject* one = GameObject::Find("OneWire");
    SetWireFloat(three, "_onoff", 1);
    SetWireFloat(one, "_onoff", 1);
    auto mats = three->GetComponent<engine::Renderer>()->materials();
    EXPECT_EQ(mats[0]->GetFloat("_onoff"), 0);
    EXPECT_EQ(mats[2]->GetFloat("_onoff"), 1);
    EXPECT_EQ(WireFloat(three, "_onoff"), 1);
    EXPECT_EQ(WireFloat(one, "_onoff"), 1);
    // No material, or no wire at all: nothing to write, nothing read.
    SetWireFloat(GameObject::Find("Bare"), "_onoff", 1);
    EXPECT_EQ(WireFloat(GameObject::Find("Bare"), "_onoff"), 0);
    EXPECT_EQ(WireFloat(nullptr, "_onoff"), 0);
}

struct MagnetLab : ::testing::Test {
    engine::testkit::TestWorld world;

    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void Click(const std::string& path) {
        GameObject* go = Any(kPanel + path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->activeInHierarchy()) << path << " is not shown";
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); }))
            << path << " cannot be clicked";
        world.Step();
    }
    // A press on a 3D part where the student sees it.
    void Press(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        engine::HeadlessInput::Click({s.x, s.y});
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // The rod's bench from its tab, its introduction closed, the wire connected and the plug put in:
    // the current flows.
    void OpenRodWithCurrent() {
        Click("ObjectivePanel/ObjectiveNext");
        Click("TabBar/Magnetic Force");
        Click("TabBar/Magnetic Force/subTab_Magnetic Force/Current Carrying Rod");
        Click("StartInfo/StartInfoClose");
        world.RunFor(1);
        Press("Wire");
        world.RunFor(2.5f);
        Press("Plug");
        world.RunFor(4);
    }
    // The charged particles' bench, chosen from its tab as the student does, its introduction closed.
    MotionChardeController* OpenChargedParticles() {
        Click("ObjectivePanel/ObjectiveNext");
        Click("TabBar/Magnetic Force");
        Click("TabBar/Magnetic Force/subTab_Magnetic Force/Motion of Charged Particles");
        Click("StartInfo/StartInfoClose");
        world.RunFor(0.5f);
        return MotionChardeController::instance.get();
    }
    std::string Text(const std::string& path) {
        GameObject* go = Any(kPanel + path);
        engine::Component* t = go ? kit::FindTextComponent(go) : nullptr;
        return t ? kit::GetText(t) : "<no text at " + path + ">";
    }
    void OpenStraightConductor() {
        Click("ObjectivePanel/ObjectiveNext");
        Click("TabBar/Magnetic Field");
        Click("TabBar/Magnetic Field/subTab_Magnetic Field/Straight Conductor");
        Click("StartInfo/StartInfoClose");
    }
    // The circuit's five parts in the sequencer's order, each once it is awaited.
    void BuildCircuit() {
        for (const char* part : {"Wire", "Ammeter", "Rheostat", "Carboard", "Plug"}) {
            Press(part);
            world.RunFor(2.5f);
        }
        world.RunFor(1);
    }
    StraightConductorController* Bench() { return StraightConductorController::instance.get(); }
    StraigtIntruction* Steps() { return Any("Main/Straight Conductor")->GetComponent<StraigtIntruction>(); }
    // The tour started and its camera lesson taken up to the zoom: the objective read, left and front views.
    void StartTourToZoomLesson() {
        Click("TopBar/TourButton");
        world.RunFor(1.2f);
        Click("ObjectivePanel/ObjectiveNext");
        Click("CamViewButtons/LeftViewButton");
        world.RunFor(1.2f);
        Click("CamViewButtons/FrontViewButton");
        world.RunFor(1.2f);
    }
    void StartTourToStraightConductor() {
        StartTourToZoomLesson();
        Click("camZoomClickI/ZoomHintButton");
        Click("camOrbitClickI/OrbitHintButton");
        world.RunFor(1.2f);
        Click("TabBar/Magnetic Field/TabHint/TabHintActions/TabHintStart");
        Click(
            "TabBar/Magnetic Field/subTab_Magnetic Field/Straight "
            "Conductor/TabHint/TabHintActions/TabHintStart");
        Click("StartInfo/StartInfoClose");
        world.RunFor(1.2f);
    }
    void Bubble() { Click("ExperimentInstructions/WorldSpaceInstruction(Clone)/BubbleActions/BubbleButton"); }
};

TEST_F(MagnetLab, StraightConductorRunsFromCircuitToConclusion) {
    OpenStraightConductor();
    EXPECT_NE(Text("StartInfo/StartInfoBox/StartInfoText").find("Observe the pattern of iron filings"),
              std::string::npos);
    ASSERT_NE(Bench(), nullptr);
    EXPECT_FALSE(Shown(kPanel + "BenchControls/Tap"));
    BuildCircuit();
    // The fifth step shows the bench controls; the plug has closed the key and lit the flow.
    EXPECT_TRUE(Shown(kPanel + "BenchControls/Tap"));
    EXPECT_TRUE(Shown(kPanel + "Resistance"));
    EXPECT_TRUE(Bench()->KeyClosed());
    EXPECT_EQ(Text("BenchControls/ShowArrow"), "Hide Current");
    EXPECT_EQ(F2(Bench()->ammetervalue), "6.00");  // 12 V with the rheostat's contact at its end: 2 ohms
    Click("BenchControls/ShowArrow");
    world.RunFor(0.5f);
    EXPECT_EQ(Text("BenchControls/ShowArrow"), "Show Current");
    Click("BenchControls/Tap");
    world.RunFor(3);
    EXPECT_TRUE(Shown("IronFilings"));
    Click("Resistance/ResistanceInner/ResistanceSlider");
    Press("BatteryHolder");
    world.RunFor(1.5f);
    EXPECT_EQ(Bench()->Volts(), 0);
    EXPECT_EQ(F2(Bench()->ammetervalue), "0.00");
    Press("battery");
    world.RunFor(1.5f);
    EXPECT_EQ(Bench()->Volts(), 3);
    EXPECT_FALSE(Shown(kPanel + "InferencePanel/Tray"));
    world.RunFor(8.5f);
    EXPECT_TRUE(Shown(kPanel + "InferencePanel/Tray"));
    EXPECT_EQ(Text("InferencePanel/Tray/Heading"), "Straight Conductor");
    EXPECT_EQ(Text("InferencePanel/Tray/Message"), kStraightConductorConclusion);
}

// "Labels" asks for the hand rule's labels: a press made before the hand is up is kept (they show
// with the hand), and a second press puts them away.
TEST_F(MagnetLab, TheLabelsButtonNamesTheHandRulesCurrentAndField) {
    OpenStraightConductor();
    auto named = [] {
        GameObject* label = GameObject::Find("CurrentLabel");
        return label && label->activeInHierarchy();
    };
    Click("TopBar/LabelsButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(named()) << "no hand yet to name";
    BuildCircuit();
    world.RunFor(2);
    EXPECT_TRUE(named());
    EXPECT_TRUE(GameObject::Find("FieldLabel"));
    Click("TopBar/LabelsButton");
    world.Step();
    EXPECT_FALSE(named());
    Click("TopBar/LabelsButton");
    world.Step();
    EXPECT_TRUE(named());
}

TEST_F(MagnetLab, CompassSliderPutsTheCompassOnItsStation) {
    OpenStraightConductor();
    BuildCircuit();
    Click("BenchControls/CompassSlider");  // the slider's middle: station 4
    world.RunFor(3);
    auto* probe = Bench()->GetComponent<CompassMovementScript>();
    EXPECT_EQ(probe->iv, 4);
    EXPECT_EQ(probe->currentmax, 45);
    EXPECT_TRUE(Shown(kPanel + "CompassDial"));
    GameObject* station = Any("Main/Straight Conductor")
                              ->transform()
                              ->GetChild(0)
                              ->Find("CompassStations/Station4")
                              ->gameObject();
    EXPECT_LT(
        (Bench()->Compass->transform()->localPosition - station->transform()->localPosition).magnitude(),
        0.01f);
    // A station the placement list lacks changes the station number only: the compass stays put.
    engine::Vector3 before = Bench()->Compass->transform()->localPosition;
    probe->compassmove(12);
    world.RunFor(2.5f);
    EXPECT_EQ(probe->iv, 12);
    EXPECT_EQ((Bench()->Compass->transform()->localPosition - before).magnitude(), 0);
}

// Once the compass has left the board, the bench says so once: repeated every frame, it would cancel
// the bench's other timed steps, so a compass being placed would never arrive on the board.
TEST_F(MagnetLab, CompassOffTheBoardLetsACompassBePlaced) {
    OpenStraightConductor();
    BuildCircuit();
    ASSERT_TRUE(Bench()->KeyClosed());
    ASSERT_GE(Bench()->Volts(), 1);
    ASSERT_FALSE(Bench()->compassonboard);
    world.RunFor(0.5f);
    EventManager::TriggerEvent("compass", std::string("on"));
    world.RunFor(2.5f);
    EXPECT_TRUE(Bench()->compassonboard);
}

TEST_F(MagnetLab, TourTeachesTheCameraThenStartsTheStraightConductor) {
    Click("TopBar/TourButton");
    world.RunFor(1.2f);
    auto* ui = UIManager::instance.get();
    EXPECT_EQ(ui->experimentSequence,
              (std::vector<std::string>{"Straight Conductor", "Circular Coil", "Solenoid", "Toroid",
                                        "Current Carrying Rod", "Motion of Charged Particles"}));
    // The hints come one after the other: left view, front view, zoom, orbit, then the first tab's
    // hint alone (the lesson's closing hint gives way to it).
    std::vector<std::string> seen;
    auto note = [&] {
        for (const char* h : {"leftClickI", "frontClickI", "camZoomClickI", "camOrbitClickI", "cubeClickI"})
            if (Shown(kPanel + h) && (seen.empty() || seen.back() != h)) seen.push_back(h);
    };
    Click("ObjectivePanel/ObjectiveNext");
    note();
    Click("CamViewButtons/LeftViewButton");
    world.RunFor(1.2f);
    note();
    Click("CamViewButtons/FrontViewButton");
    world.RunFor(1.2f);
    note();
    Click("camZoomClickI/ZoomHintButton");
    note();
    // The zoom lesson's 40 is the camera's field of view: the slider holds the field of view.
    EXPECT_EQ(engine::Camera::main()->fieldOfView, 40);
    Click("camOrbitClickI/OrbitHintButton");
    world.RunFor(1.2f);
    note();
    EXPECT_EQ(seen, (std::vector<std::string>{"leftClickI", "frontClickI", "camZoomClickI", "camOrbitClickI"}));
    EXPECT_TRUE(Shown(kPanel + "TabBar/Magnetic Field/TabHint"));
    EXPECT_EQ(Text("TabBar/Magnetic Field/TabHint"), "Click here to start Magnetic Field experiments");
    EXPECT_FALSE(Any(kPanel + "TabBar/Magnetic Force")->GetComponent<engine::Button>()->IsInteractable());
}

// However the zoom and orbit lessons are taken (their buttons, or the student's wheel and drag on
// the table), what follows them is one next step: the first tab's hint, with no "follow the
// experiments" beside it.
struct MagnetLabOrbitEnd : MagnetLab, ::testing::WithParamInterface<bool> {};

TEST_P(MagnetLabOrbitEnd, TheOrbitLessonEndsOnTheTabsHintAlone) {
    const bool byMouse = GetParam();
    StartTourToZoomLesson();
    if (byMouse) {
        engine::HeadlessInput::Scroll(3);
        world.Step();
        world.Step();
    } else {
        Click("camZoomClickI/ZoomHintButton");
    }
    ASSERT_TRUE(Shown(kPanel + "camOrbitClickI"));
    if (byMouse) {
        const engine::Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(GameObject::Find("Table")->transform()->position());
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x + 240, s.y}, 6);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    } else {
        Click("camOrbitClickI/OrbitHintButton");
    }
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown(kPanel + "camOrbitClickI"));
    EXPECT_TRUE(Shown(kPanel + "TabBar/Magnetic Field/TabHint"));
    EXPECT_FALSE(Shown(kPanel + "cubeClickI")) << "two next steps on the screen at once";
}

INSTANTIATE_TEST_SUITE_P(ByButtonsAndByMouse, MagnetLabOrbitEnd, ::testing::Bool());

// The start hint is the free bench's: in the tour, whose hints lead to the tabs themselves, it is not a
// second card beside each of them.
TEST_F(MagnetLab, TheStartHintIsTheFreeBenchsAndNotTheToursToo) {
    EXPECT_TRUE(Shown(kPanel + "StartHint"));
    Click("TopBar/TourButton");
    world.RunFor(1.2f);
    Click("ObjectivePanel/ObjectiveNext");
    ASSERT_TRUE(Shown(kPanel + "leftClickI"));
    EXPECT_FALSE(Shown(kPanel + "StartHint"));
    Click("CamViewButtons/LeftViewButton");
    world.RunFor(1.2f);
    ASSERT_TRUE(Shown(kPanel + "frontClickI"));
    EXPECT_FALSE(Shown(kPanel + "StartHint"));
}

// The camera lesson's zoom and orbit hints lie over none of the apparatus the lesson shows.
TEST_F(MagnetLab, TheZoomAndOrbitHintsLeaveTheApparatusInSight) {
    StartTourToZoomLesson();
    auto clear = [&](const char* hint) {
        ASSERT_TRUE(Shown(kPanel + hint));
        const engine::Rect box = on_screen::Laid(kPanel + hint);
        int seen = 0;
        for (auto* r : engine::testkit::Obj("StillBench")->GetComponentsInChildren<engine::Renderer>()) {
            if (!r->gameObject()->activeInHierarchy()) continue;
            ++seen;
            EXPECT_FALSE(box.Overlaps(on_screen::Drawn(r->gameObject()->transform()->GetPath())))
                << hint << " covers " << r->gameObject()->transform()->GetPath();
        }
        EXPECT_GT(seen, 0) << "the lesson shows apparatus";
    };
    clear("camZoomClickI");
    Click("camZoomClickI/ZoomHintButton");
    clear("camOrbitClickI");
}

// In the tour each bubble stands clear of the part it names, and the camera lesson's last hint is
// gone once the bench is out: a student's press on the part reaches it, not a screen element.
TEST_F(MagnetLab, TheTourLeavesEachNamedPartOpenToThePress) {
    // Before a bench opens the lab's apparatus lies on the table: the views look at something.
    EXPECT_TRUE(Shown("BenchDisplay"));
    StartTourToStraightConductor();
    EXPECT_FALSE(Shown("BenchDisplay")) << "the bench took the table";
    EXPECT_FALSE(Shown(kPanel + "cubeClickI")) << "the lesson's last hint stays over the bench";
    for (const char* part : {"Wire", "Ammeter", "Rheostat", "Carboard", "Plug"}) {
        SCOPED_TRACE(part);
        GameObject* go = GameObject::Find(part);
        ASSERT_NE(go, nullptr);
        engine::Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(go->GetComponent<engine::Collider>()->bounds().center);
        GameObject* over = engine::UiTestDriver::HitAt({s.x, s.y});
        EXPECT_EQ(over, nullptr) << "covered by " << (over ? over->transform()->GetPath() : "");
        Press(part);
        world.RunFor(2.5f);
    }
    EXPECT_EQ(Text("ExperimentInstructions/WorldSpaceInstruction(Clone)/Panel/BubbleText"),
              "Show the direction of the current.")
        << "each press was its step";
}

// The loose lead and its copper end rest on the table beside the cardboard, not in the air or
// across the board; the click lifts the end to the conductor's top.
TEST_F(MagnetLab, TheLooseLeadLiesOnTheTableUntilItsEndIsLifted) {
    OpenStraightConductor();
    GameObject* lead = GameObject::Find("LooseWire");
    GameObject* end = GameObject::Find("Wire");
    ASSERT_NE(lead, nullptr);
    ASSERT_NE(end, nullptr);
    const float table =
        GameObject::Find("Carboard")->transform()->parent()->position().y;  // the bench's foot
    const engine::Bounds leadBox = lead->GetComponentInChildren<engine::Renderer>()->bounds();
    const engine::Bounds endBox = end->GetComponent<engine::Collider>()->bounds();
    EXPECT_NEAR(leadBox.min().y, table, 0.01f);
    EXPECT_NEAR(endBox.min().y, table, 0.01f);
    const engine::Bounds card = GameObject::Find("Carboard")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_GT(endBox.min().x, card.max().x) << "the end lies beside the cardboard";
    Press("Wire");
    world.RunFor(2.5f);
    EXPECT_GT(end->transform()->position().y - table, 0.6f) << "lifted to the conductor's top";
}

TEST_F(MagnetLab, TourWalksTheStraightConductorAndEndsItOnce) {
    StartTourToStraightConductor();
    for (int i = 0; i < 5; ++i) {
        Bubble();
        world.RunFor(i == 4 ? 3.5f : 2.5f);
    }
    Bubble();  // the current arrows: the guided steps begin
    world.RunFor(1);
    ASSERT_EQ(Steps()->count, 1);
    Click("StraightHints/CompassHintGroup/CompassHint/CompassHintActions/CompassHintStart");
    EXPECT_EQ(Steps()->count, 2);
    EXPECT_EQ(Bench()->GetComponent<CompassMovementScript>()->iv, 8);
    world.RunFor(4);
    // The battery hint's button counts its step once, whether or not the battery counted it.
    Click("StraightHints/BatteryHint/BatteryHintActions/BatteryHintStart");
    EXPECT_EQ(Steps()->count, 3);
    world.RunFor(4);
    Click("StraightHints/RheostatHintGroup/RheostatHint/RheostatHintActions/RheostatHintStart");
    EXPECT_EQ(Steps()->count, 4);
    Click("StraightHints/TapHint/TapHintActions/TapHintStart");
    EXPECT_EQ(Steps()->count, 5);
    world.RunFor(7);
    // The experiment ended once: the demonstration moves on to the circular coil, not past it.
    auto* ui = UIManager::instance.get();
    ASSERT_FALSE(ui->experimentSequence.empty());
    EXPECT_EQ(ui->experimentSequence.front(), "Circular Coil");
    EXPECT_EQ(ui->experimentSequence.size(), 5u);
    EXPECT_TRUE(Shown(kPanel + "ResetButton/NextExperimentHint"));
}

// At the tour's tap step the two iron-filings captions are up together: each stands clear of the
// ammeter the student reads (and of the other), at the lab's screen size.
TEST_F(MagnetLab, TheIronFilingsCaptionsLeaveTheAmmeterInSight) {
    StartTourToStraightConductor();
    for (int i = 0; i < 6; ++i) {
        Bubble();
        world.RunFor(i == 4 ? 3.5f : 2.5f);
    }
    for (const char* hint : {"CompassHintGroup/CompassHint/CompassHintActions/CompassHintStart",
                             "BatteryHint/BatteryHintActions/BatteryHintStart",
                             "RheostatHintGroup/RheostatHint/RheostatHintActions/RheostatHintStart"}) {
        Click(std::string("StraightHints/") + hint);
        world.RunFor(4);
    }
    const std::string captions[] = {kPanel + "ObserveHint", kPanel + "StraightHints/Observation"};
    GameObject* ammeter = GameObject::Find("Ammeter");
    ASSERT_NE(ammeter, nullptr);
    const engine::Rect meter = on_screen::Drawn(ammeter);
    for (const std::string& caption : captions) {
        ASSERT_TRUE(Shown(caption)) << caption;
        EXPECT_FALSE(on_screen::Laid(caption).Overlaps(meter)) << caption << " covers the ammeter";
    }
    EXPECT_FALSE(on_screen::Laid(captions[0]).Overlaps(on_screen::Laid(captions[1])));
}

TEST_F(MagnetLab, BatteryAndCompassClicksNeedTheBenchControls) {
    OpenStraightConductor();
    // Before the fifth step the current button is hidden: the battery publishes nothing.
    bool heard = false;
    EventManager::StartListening("battery", [&](const std::any&) { heard = true; });
    Bench()->GetComponentInChildren<BatteryInteraction>(true)->Interact(std::string("BatteryHolder"));
    EXPECT_FALSE(heard);
    EXPECT_FALSE(Bench()->batteryeventt);
}

}  // namespace

namespace {

TEST(MagnetCoil, RingsAndCompassByTheTurns) {
    struct Level {
        int volts;
        float n, s;
    } levels[] = {{3, 1, 1},        {12, 0.6f, 1},  {6, 0.3f, 0.5f}, {3, 0.05f, 0.4f}, {9, 0.05f, 0.25f},
                  {3, 0.01f, 0.2f}, {12, 0.01f, 0}, {6, 0, 0.2f},    {9, 0, 0}};
    for (const Level& c : levels) EXPECT_EQ(CoilRingLevel(c.volts, c.n), c.s) << c.volts << " V, n " << c.n;
    struct Rings {
        int volts;
        float s;
        std::vector<float> targets;
    } rings[] = {{3, 0.2f, {0.2f, 0, 0, 0}},
                 {6, 0.5f, {0.5f, 0, 0, 0.5f}},
                 {9, 1, {1, 0, 1, 1}},
                 {12, 0.25f, {1, 0.25f, 0.25f, 0.25f}}};
    for (const Rings& c : rings) {
        float out[4];
        ASSERT_TRUE(CoilRingTargets(c.volts, c.s, out));
        EXPECT_EQ(std::vector<float>(out, out + 4), c.targets) << c.volts;
    }
    float out[4];
    EXPECT_FALSE(CoilRingTargets(5, 1, out));
    struct Needle {
        float a0, turns, m;
        std::optional<float> target;
    } needles[] = {{-28.8f, 0, -45, -20.8f}, {-28.8f, 0.5f, -45, -23.3f}, {-28.8f, 1, -45, -28.8f},
                   {50, 0, 90, 42.f},        {50, 0.5f, 225, 55.5f},      {50, 0.25f, 90, std::nullopt}};
    for (const Needle& c : needles) {
        auto t = TurnsTarget(c.a0, c.turns, c.m);
        ASSERT_EQ(t.has_value(), c.target.has_value()) << c.turns;
        if (t) { EXPECT_EQ(F2(*t), F2(*c.target)) << c.a0 << " turns " << c.turns << " m " << c.m; }
    }
}

TEST(MagnetParticles, PathsBendOppositeWaysAndFlipWithTheBoard) {
    struct Case {
        Particle p;
        int launch;
        bool flipped;
        const char* state;
    } cases[] = {
        {Particle::Electron, 1, false, "Electron_Min"}, {Particle::Electron, 1, true, "Electron"},
        {Particle::Electron, 2, false, "Electron_2"},   {Particle::Electron, 2, true, "Electron_2_Min"},
        {Particle::Proton, 1, false, "Proton"},         {Particle::Proton, 1, true, "Proton_Min"},
        {Particle::Proton, 2, false, "Proton_2_Min"},   {Particle::Proton, 2, true, "Proton_2"},
        {Particle::Neutron, 1, false, "Neutron"},       {Particle::Neutron, 1, true, "Neutron"},
        {Particle::Neutron, 2, true, "Neutron_2"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathState(c.p, c.launch, c.flipped), c.state);
}

TEST_F(MagnetLab, CircularCoilRunsToItsConclusion) {
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Field");
    Click("TabBar/Magnetic Field/subTab_Magnetic Field/Circular Coil");
    Click("StartInfo/StartInfoClose");
    for (const char* part : {"LooseCoil", "Wire", "Ammeter", "Rheostat", "Carboard", "Plug"}) {
        Press(part);
        world.RunFor(2.5f);
    }
    world.RunFor(1);
    auto* coil = CircularLoopController::instance.get();
    ASSERT_NE(coil, nullptr);
    EXPECT_TRUE(coil->keyclosed);
    EXPECT_TRUE(Shown(kPanel + "Turns"));
    EXPECT_EQ(F2(coil->ammetervalue), "6.00");
    Click("BenchControls/ShowArrow");
    Click("BenchControls/Tap");
    world.RunFor(2);
    Click("Turns/TurnsInner/TurnsSlider");  // its middle: medium turns
    EXPECT_EQ(coil->a, 0.5f);
    EXPECT_EQ(coil->coilstrenght, 0.9f);
    EXPECT_EQ(Text("Turns/TurnsInner/TurnsValue"), "Medium");
    Click("Resistance/ResistanceInner/ResistanceSlider");
    Press("BatteryHolder");
    world.RunFor(1.5f);
    Press("battery");
    world.RunFor(1.5f);
    EXPECT_EQ(coil->Volts(), 3);
    world.RunFor(11);
    EXPECT_EQ(Text("InferencePanel/Tray/Heading"), "Circular Coil");
    EXPECT_EQ(Text("InferencePanel/Tray/Message"), kCircularCoilConclusion);
}

TEST_F(MagnetLab, ChargedParticlesAllLaunchesBringTheConclusion) {
    auto* bench = OpenChargedParticles();
    ASSERT_NE(bench, nullptr);
    const std::string row = "ParticlePanel/ParticleButtons/";
    Click(row + "ElectronButton");
    Click(row + "EOption1");
    EXPECT_EQ(bench->Electron->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "Electron_Min");
    // The field into the board is drawn with crosses, out of it with dots.
    const std::string particles = "Main/Motion of Charged Particles/ChargedParticlesBench(Clone)/";
    EXPECT_TRUE(Shown(particles + "GizmoFront/FieldCross7"));
    EXPECT_FALSE(Shown(particles + "GizmoBack/FieldDot7"));
    Click("ParticlePanel/FlipBoardButton");
    EXPECT_TRUE(bench->boardFliped);
    EXPECT_TRUE(Shown(particles + "GizmoBack"));
    EXPECT_TRUE(Shown(particles + "GizmoBack/FieldDot7"));
    EXPECT_FALSE(Shown(particles + "GizmoFront/FieldCross7"));
    Click(row + "EOption1");
    EXPECT_EQ(bench->Electron->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
              "Electron");
    for (const char* b : {"EOption2", "ProtonButton", "POption1", "POption2", "NeutronButton", "NOption1"})
        Click(row + b);
    world.RunFor(5);
    EXPECT_FALSE(Shown(kPanel + "InferencePanel/Tray"));
    Click(row + "NOption2");
    world.RunFor(6.5f);
    EXPECT_EQ(Text("InferencePanel/Tray/Heading"), "Motion of Charged Particles");
}

}  // namespace

namespace {

TEST_F(MagnetLab, SolenoidMakesAnElectromagnetAndConcludes) {
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Field");
    Click("TabBar/Magnetic Field/subTab_Magnetic Field/Solenoid");
    Click("StartInfo/StartInfoClose");
    Press("Wire");
    world.RunFor(2.5f);
    Press("Ammeter");
    world.RunFor(2.5f);
    // The second step shows the bench controls, the electromagnet's button among them.
    EXPECT_TRUE(Shown(kPanel + "BenchControls/CreateMagnet"));
    EXPECT_FALSE(Shown(kPanel + "BenchControls/Tap"));
    Press("Rheostat");
    world.RunFor(2.5f);
    Press("Plug");
    world.RunFor(3.5f);
    auto* sol = SolenoidController::instance.get();
    ASSERT_NE(sol, nullptr);
    EXPECT_TRUE(sol->keyclosed);
    ASSERT_FALSE(sol->M_F_Arrow.empty());
    EXPECT_TRUE(sol->M_F_Arrow[0]->activeInHierarchy());  // the field arrows show with the current
    EXPECT_EQ(F2(ArrowStrength(1, 1.2f)), "5.20");
    Click("BenchControls/CreateMagnet");
    EXPECT_TRUE(sol->click);
    Click("BenchControls/CreateMagnet");  // still sliding in: only the flag
    EXPECT_TRUE(sol->click);
    world.RunFor(2.2f);
    Click("BenchControls/CreateMagnet");
    EXPECT_FALSE(sol->click);
    Click("BenchControls/ShowArrow");
    Click("Turns/TurnsInner/TurnsSlider");
    Click("Resistance/ResistanceInner/ResistanceSlider");
    Press("BatteryHolder");
    world.RunFor(1.5f);
    Press("battery");
    world.RunFor(10);
    EXPECT_EQ(Text("InferencePanel/Tray/Heading"), "Solenoid");
    EXPECT_EQ(Text("InferencePanel/Tray/Message"), kSolenoidConclusion);
}

}  // namespace

namespace {

// Outside the tour a bench opened without the objective's Next is not left under the objective,
// and its cardboard takes the press; Pause shows that the lab is paused.
TEST_F(MagnetLab, TheBenchOpensClearOfTheObjectiveAndPauseShowsItIsPaused) {
    Click("TabBar/Magnetic Field");
    Click("TabBar/Magnetic Field/subTab_Magnetic Field/Straight Conductor");
    EXPECT_FALSE(Shown(kPanel + "ObjectivePanel"));
    Click("StartInfo/StartInfoClose");
    Press("Wire");
    world.RunFor(2.5f);
    EXPECT_FALSE(Shown("LooseWire")) << "the wire took the press";
    Click("TopBar/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(Text("TopBar/PauseButton"), "Resume");
    Click("TopBar/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(Text("TopBar/PauseButton"), "Pause");
}

// A click on the wire swaps the grey placeholder for the circuit's wires on every coil's bench.
TEST_F(MagnetLab, TheWireClickTakesThePlaceholderAwayOnEveryCoilsBench) {
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Field");
    struct Bench {
        const char* name;
        const char* before;  // the part the sequence awaits before the wire, if any
    };
    bool first = true;
    for (const Bench& b :
         {Bench{"Circular Coil", "LooseCoil"}, Bench{"Solenoid", nullptr}, Bench{"Toroid", nullptr}}) {
        SCOPED_TRACE(b.name);
        if (!first) Click("TabBar/Magnetic Field");
        first = false;
        Click(std::string("TabBar/Magnetic Field/subTab_Magnetic Field/") + b.name);
        Click("StartInfo/StartInfoClose");
        if (b.before) {
            Press(b.before);
            world.RunFor(2.5f);
        }
        EXPECT_TRUE(Shown("LooseWire")) << "the placeholder lies across the bench until the wire is clicked";
        Press("Wire");
        world.RunFor(2.5f);
        EXPECT_FALSE(Shown("LooseWire"));
    }
}

TEST_F(MagnetLab, ToroidRingOnlyWithTheCompassOffTheBoard) {
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Field");
    Click("TabBar/Magnetic Field/subTab_Magnetic Field/Toroid");
    Click("StartInfo/StartInfoClose");
    for (const char* part : {"Wire", "Ammeter", "Rheostat", "Plug"}) {
        Press(part);
        world.RunFor(2.5f);
    }
    world.RunFor(1);
    auto* toroid = ToroidController::instance.get();
    ASSERT_NE(toroid, nullptr);
    auto* probe = toroid->GetComponent<CompassMovementScript>();
    // Stations 1 to 6 lie outside the field: the needle stays at 0.
    probe->compassmove(3);
    EXPECT_FALSE(probe->amin);
    EXPECT_TRUE(toroid->compassonboard);
    world.RunFor(3.5f);
    EXPECT_NEAR(toroid->Compassneedle->transform()->localEulerAngles().y, 0, 0.5f);
    // With the compass on the board the ring does not go in.
    Click("BenchControls/MetalicRing");
    EXPECT_FALSE(toroid->metalicringIN);
    probe->compassmove(0);
    world.RunFor(2.5f);
    Click("BenchControls/MetalicRing");
    EXPECT_TRUE(toroid->metalicringIN);
    EXPECT_TRUE(toroid->Metalic_Ring->activeInHierarchy());
    // With the ring in, the slider changes the station number only: the compass stays off the board.
    engine::Vector3 before = toroid->Compass->transform()->localPosition;
    probe->compassmove(9);
    world.RunFor(2.5f);
    EXPECT_EQ(probe->iv, 9);
    EXPECT_FALSE(toroid->compassonboard);
    EXPECT_EQ((toroid->Compass->transform()->localPosition - before).magnitude(), 0);
}

}  // namespace

#include "experiments/physics/magnetic/CurrentCarryingRod.h"

namespace {

TEST(MagnetRod, SwingByVoltageBandMagnetAndPoles) {
    struct Case {
        int volts;
        float s;
        bool big, reversed;
        const char* degrees;
    } cases[] = {
        {3, 0, false, false, "4.00"},    {3, 0.2f, false, false, "4.00"},  // the band edges, as read
        {3, 0.4f, false, false, "3.60"}, {3, 0.5f, false, false, "3.20"}, {3, 0.6f, false, false, "2.80"},
        {3, 0.8f, false, false, "2.40"}, {3, 1, false, false, "2.40"},    {6, 0.3f, false, false, "5.60"},
        {12, 0, false, false, "10.00"},  {12, 0, true, false, "15.00"},  // the big magnet: 5 more
        {9, 0.5f, true, false, "12.20"}, {9, 0.5f, true, true, "-12.20"}, {12, 0.9f, false, true, "-8.40"},
    };
    for (const Case& c : cases) {
        auto swing = RodSwing(c.volts, c.s, c.big, c.reversed);
        ASSERT_TRUE(swing.has_value()) << c.volts << " V at " << c.s;
        EXPECT_EQ(F2(*swing), c.degrees) << c.volts << " V at " << c.s;
    }
    // No band: another voltage, or a fraction off the rheostat.
    EXPECT_FALSE(RodSwing(5, 0, false, false));
    EXPECT_FALSE(RodSwing(0, 0, true, false));
    EXPECT_FALSE(RodSwing(12, 1.2f, false, false));
}

// The rod's angle about the stand's bar, in -180..180.
float RodAngle(CurrentCarryingController* c) {
    float z = c->rodtoMove->transform()->eulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The charged particles' view puts the table away; the bench chosen after it stands on its table
// again, the rod's as well as the field benches', with the lab's side views rather than the board's.
TEST_F(MagnetLab, TheBenchAfterTheChargedParticlesStandsOnItsTable) {
    Click("ObjectivePanel/ObjectiveNext");
    struct Bench {
        const char* tab;
        const char* experiment;
    } benches[] = {{"Magnetic Force", "Current Carrying Rod"}, {"Magnetic Field", "Straight Conductor"}};
    for (const Bench& b : benches) {
        SCOPED_TRACE(b.experiment);
        Click("TabBar/Magnetic Force");
        Click("TabBar/Magnetic Force/subTab_Magnetic Force/Motion of Charged Particles");
        world.RunFor(1);
        EXPECT_FALSE(Shown("SimulationLab/Table"));
        Click(std::string("TabBar/") + b.tab);
        Click(std::string("TabBar/") + b.tab + "/subTab_" + b.tab + "/" + b.experiment);
        world.RunFor(1);
        EXPECT_TRUE(Shown("SimulationLab/Table"));
        EXPECT_NEAR(UIManager::instance->LeftPos->transform()->position().x, -4.276f, 0.01f);
    }
}

// The rule's hand is a hand: under each quantity's colour a finger of skin runs out from the palm,
// most of the way to the colour's middle (it was a palm sphere with three capsules stuck in it).
TEST_F(MagnetLab, TheRulesHandHasAFingerUnderEachColour) {
    OpenRodWithCurrent();
    auto* rod = CurrentCarryingController::instance.get();
    ASSERT_NE(rod, nullptr);
    ASSERT_TRUE(rod->HandRule && rod->HandRule->activeInHierarchy());
    const engine::Transform* hand = rod->HandRule->transform();
    const GameObject* palm = kit::BelowIfAny(rod->HandRule.get(), "Palm");
    ASSERT_NE(palm, nullptr);
    const auto* filter = palm->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh);
    const engine::Vector3 centre = palm->transform()->position();
    for (const char* finger : {"ThumbForce", "FirstFingerField", "SecondFingerCurrent"}) {
        const GameObject* colour = kit::BelowIfAny(rod->HandRule.get(), finger);
        ASSERT_NE(colour, nullptr) << finger;
        const engine::Vector3 to = colour->transform()->position() - centre;
        const float middle = to.magnitude();
        const engine::Vector3 along = to / middle;
        float reach = 0;
        for (const engine::Vector3& v : filter->sharedMesh->vertices)
            reach = std::max(reach, engine::Vector3::Dot(palm->transform()->TransformPoint(v) - centre, along));
        EXPECT_GT(reach, 0.6f * middle) << finger << " of the hand at " << hand->position().x;
    }
}

TEST_F(MagnetLab, CurrentCarryingRodSwingsByTheSupplyMagnetAndPoles) {
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Force");
    Click("TabBar/Magnetic Force/subTab_Magnetic Force/Current Carrying Rod");
    EXPECT_NE(Text("StartInfo/StartInfoBox/StartInfoText").find("Observe the deflection of the rod"),
              std::string::npos);
    Click("StartInfo/StartInfoClose");
    world.RunFor(1);
    auto* rod = CurrentCarryingController::instance.get();
    ASSERT_NE(rod, nullptr);
    EXPECT_FALSE(Shown(kPanel + "BenchControls/ReverseMagnet"));
    Press("Wire");
    world.RunFor(2.5f);
    Press("Plug");
    world.RunFor(4);
    // The key closed before any battery action: the holder's 12 V, the rheostat shown at its end (2 ohms).
    ASSERT_TRUE(rod->keyclosed);
    EXPECT_TRUE(Shown(kPanel + "BenchControls/ReverseMagnet"));
    EXPECT_TRUE(Shown(kPanel + "MagnetSize"));
    EXPECT_EQ(rod->Volts(), 12);
    EXPECT_EQ(F2(rod->ammetervalue), "6.00");
    EXPECT_NEAR(rod->Ammeterneedle->transform()->localEulerAngles().z, 13, 0.1f);
    EXPECT_TRUE(rod->currentonrod->activeInHierarchy());
    EXPECT_EQ(Text("BenchControls/ShowArrow"), "Hide Current");
    EXPECT_NEAR(RodAngle(rod), 10, 0.3f);
    Click("MagnetSize/MagnetSizeButton");
    EXPECT_EQ(Text("MagnetSize/MagnetSizeButton/MagnetSizeButtonText"), "Big");
    world.RunFor(2);
    EXPECT_NEAR(RodAngle(rod), 15, 0.3f);
    // The poles reversed swing it the other way; reversed again, back.
    Click("BenchControls/ReverseMagnet");
    world.RunFor(4);  // the rod eases toward its newest target
    EXPECT_TRUE(rod->S_N);
    EXPECT_NEAR(RodAngle(rod), -15, 0.3f);
    Click("BenchControls/ReverseMagnet");
    world.RunFor(4);
    EXPECT_TRUE(rod->N_S);
    EXPECT_NEAR(RodAngle(rod), 15, 0.3f);
    // The cells out with the key closed: no current, the rod back, the flow and its arrow gone.
    Click("BenchControls/RemoveBattery");
    world.RunFor(2);
    EXPECT_EQ(rod->Volts(), 0);
    EXPECT_EQ(F2(rod->ammetervalue), "0.00");
    EXPECT_NEAR(RodAngle(rod), 0, 0.3f);
    EXPECT_NEAR(rod->Ammeterneedle->transform()->localEulerAngles().z, 313, 0.1f);  // -47 degrees
    EXPECT_FALSE(rod->currentonrod->activeInHierarchy());
    EXPECT_FALSE(rod->FlowShown());
    EXPECT_FALSE(Any(kPanel + "BenchControls/RemoveBattery")->GetComponent<engine::Button>()->interactable);
    // One cell back: 3 V; the rheostat used; the conclusion 8 s after the last control.
    Press("battery");
    world.RunFor(4);
    EXPECT_EQ(rod->Volts(), 3);
    EXPECT_NEAR(RodAngle(rod), 9, 0.3f);  // 4 degrees at 3 V, 5 more with the big magnet
    Click("Resistance/ResistanceInner/ResistanceSlider");
    EXPECT_FALSE(Shown(kPanel + "InferencePanel/Tray"));
    world.RunFor(10.5f);
    EXPECT_TRUE(Shown(kPanel + "InferencePanel/Tray"));
    EXPECT_EQ(Text("InferencePanel/Tray/Heading"), "Current Carrying Rod");
    EXPECT_EQ(Text("InferencePanel/Tray/Message"), kCurrentCarryingRodConclusion);
}

}  // namespace

namespace {

// The solenoid's and the toroid's clickable compass: placed by a click once the circuit is on, its
// needle turns along the field as fast as the current lets it; taken away, it goes back to rest.
TEST_F(MagnetLab, ClickableCompassNeedleFollowsTheCoilsField) {
    Click("ObjectivePanel/ObjectiveNext");
    for (const char* experiment : {"Solenoid", "Toroid"}) {
        SCOPED_TRACE(experiment);
        Click("TabBar/Magnetic Field");
        Click(std::string("TabBar/Magnetic Field/subTab_Magnetic Field/") + experiment);
        Click("StartInfo/StartInfoClose");
        for (const char* part : {"Wire", "Ammeter", "Rheostat", "Plug"}) {
            Press(part);
            world.RunFor(2.5f);
        }
        world.RunFor(1.5f);
        GameObject* needle = GameObject::Find("ProbeNeedle");
        ASSERT_NE(needle, nullptr);
        EXPECT_NEAR(needle->transform()->forward().z, 1, 0.01f);  // at rest, before the compass is placed
        Press("ProbeCompass");
        world.RunFor(6);
        // Along the coil's axis at the solenoid's end, along the ring inside the toroid: both along x.
        EXPECT_GT(std::abs(needle->transform()->forward().x), 0.95f);
        if (std::string(experiment) == "Toroid")
            EXPECT_TRUE(needle->GetComponent<CompassMoveToroid>()->intoroid);
        else
            EXPECT_TRUE(SolenoidController::instance->leftmove);
        auto* click = GameObject::Find("ProbeCompass")->GetComponent<CompassInteractionScript>();
        EXPECT_TRUE(click->toggleState || click->toggleState1);
        Press("ProbeCompass");
        EXPECT_FALSE(click->toggleState || click->toggleState1);
        world.RunFor(3);
        EXPECT_NEAR(needle->transform()->forward().z, 1, 0.01f);
    }
}

TEST(MagnetCompass, RotateTowardsStepsByAtMostItsAngle) {
    using engine::Quaternion;
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    Quaternion step = RotateTowards(from, to, 30);
    EXPECT_NEAR(step.eulerAngles().y, 30, 0.05f);
    EXPECT_EQ(RotateTowards(from, to, 120), to);  // within reach: there at once
    EXPECT_EQ(RotateTowards(from, to, 0), from);  // no current: no turn
}

}  // namespace

namespace {

// The rod's guided steps in their order, one step per action: the current, the cell, the magnet's
// size, the rheostat, the reversal and the cells taken out, then the experiment's end of tour.
TEST_F(MagnetLab, RodTourStepsComeInOrderOneStepPerAction) {
    OpenRodWithCurrent();
    auto* steps = Any("Main/Current Carrying Rod")->GetComponent<currentcarryinstruction>();
    ASSERT_NE(steps, nullptr);
    std::string ended;
    EventManager::StartListening(
        "instructionEnd", [&ended](const std::any& a) { ended = kit::ArgText(a); }, steps);
    InstructionDataScript::instance->isInstructionClick = true;  // the demonstration from here on
    CurrentFlow::instance->showarrow();
    EXPECT_EQ(steps->count, 1);
    const std::string hints = "StraightHints/";
    struct Step {
        const char* hint;  // shown before the action
        const char* button;
    } order[] = {
        {"BatteryHint", "BatteryHint/BatteryHintActions/BatteryHintStart"},
        {"MagnetSizeHintGroup/MagnetSizeHint",
         "MagnetSizeHintGroup/MagnetSizeHint/MagnetSizeHintActions/MagnetSizeHintStart"},
        {"RheostatHintGroup/RheostatHint",
         "RheostatHintGroup/RheostatHint/RheostatHintActions/RheostatHintStart"},
        {"ReverseMagnetHintGroup/ReverseMagnetHint",
         "ReverseMagnetHintGroup/ReverseMagnetHint/ReverseMagnetHintActions/ReverseMagnetHintStart"},
        {"RemoveBatteryHintGroup/RemoveBatteryHint",
         "RemoveBatteryHintGroup/RemoveBatteryHint/RemoveBatteryHintActions/RemoveBatteryHintStart"},
    };
    int count = 1;
    for (const Step& s : order) {
        SCOPED_TRACE(s.hint);
        world.RunFor(2.5f);
        ASSERT_TRUE(Shown(kPanel + hints + s.hint));
        Click(hints + s.button);
        EXPECT_EQ(steps->count, ++count);
        world.RunFor(0.1f);
        EXPECT_FALSE(Shown(kPanel + hints + s.hint));
    }
    auto* rod = CurrentCarryingController::instance.get();
    EXPECT_TRUE(rod->S_N);                       // reversed by the tour's step
    EXPECT_TRUE(rod->magnets[1]->activeSelf());  // the big magnet
    EXPECT_EQ(rod->Volts(), 0);                  // the cells out
    EXPECT_TRUE(ended.empty());
    world.RunFor(5.5f);
    EXPECT_EQ(ended, kCurrentCarryingRod);
    InstructionDataScript::instance->isInstructionClick = false;
}

// In the demonstration the rod's sequence ends at the current's arrows, a control of the screen, not a
// part of the bench; its guided hints (the cells, the magnet, the rheostat, the reversal, the cells
// out) come after, so the next experiment is offered only once they are done.
TEST_F(MagnetLab, TheRodsDemonstrationOffersTheNextExperimentOnlyAfterItsHints) {
    InstructionDataScript::instance->isInstructionClick = true;
    Click("ObjectivePanel/ObjectiveNext");
    Click("TabBar/Magnetic Force");
    Click("TabBar/Magnetic Force/subTab_Magnetic Force/Current Carrying Rod");
    Click("StartInfo/StartInfoClose");
    world.RunFor(1);
    auto* steps = Any("Main/Current Carrying Rod")->GetComponent<currentcarryinstruction>();
    ASSERT_NE(steps, nullptr);
    std::string ended;
    EventManager::StartListening(
        "instructionEnd", [&ended](const std::any& a) { ended = kit::ArgText(a); }, steps);
    Press("Wire");
    world.RunFor(2.5f);
    Press("Plug");
    world.RunFor(4);
    Bubble();  // the current's arrows: the last part of the sequence
    world.RunFor(1);
    EXPECT_EQ(steps->count, 1);
    EXPECT_TRUE(ended.empty()) << "ended at the arrows";
    EXPECT_FALSE(Shown(kPanel + "ResetButton/NextExperimentHint"));
    for (const char* button : {"BatteryHint/BatteryHintActions/BatteryHintStart",
                               "MagnetSizeHintGroup/MagnetSizeHint/MagnetSizeHintActions/MagnetSizeHintStart",
                               "RheostatHintGroup/RheostatHint/RheostatHintActions/RheostatHintStart"}) {
        world.RunFor(2.5f);
        Click(std::string("StraightHints/") + button);
    }
    world.RunFor(12);  // a student who takes their time over the rheostat
    EXPECT_TRUE(ended.empty());
    EXPECT_FALSE(Shown(kPanel + "ResetButton/NextExperimentHint")) << "offered during the rheostat's hint";
    for (const char* button :
         {"ReverseMagnetHintGroup/ReverseMagnetHint/ReverseMagnetHintActions/ReverseMagnetHintStart",
          "RemoveBatteryHintGroup/RemoveBatteryHint/RemoveBatteryHintActions/RemoveBatteryHintStart"}) {
        world.RunFor(2.5f);
        Click(std::string("StraightHints/") + button);
    }
    world.RunFor(5.5f);
    EXPECT_EQ(ended, kCurrentCarryingRod);
    InstructionDataScript::instance->isInstructionClick = false;
}

}  // namespace

namespace {
// Each press of a launch button sends the particle along its path from the start, on the student's
// screen: a second press of the same launch replays it (it left the particle at its path's end).
TEST_F(MagnetLab, EachPressOfALaunchSendsTheParticleAcrossTheBoardAgain) {
    auto* bench = OpenChargedParticles();
    ASSERT_NE(bench, nullptr);
    const std::string row = "ParticlePanel/ParticleButtons/";
    engine::Camera* cam = engine::Camera::main();
    auto seen = [&] { return cam->WorldToScreenPoint(bench->Electron->transform()->position()); };
    Click(row + "ElectronButton");
    world.RunFor(0.5f);
    const engine::Vector3 waiting = seen();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(testing::Message() << "press " << press);
        Click(row + "EOption1");
        world.RunFor(0.05f);
        EXPECT_LT(std::abs(seen().x - waiting.x), 60.f) << "starts where the particle waits";
        world.RunFor(1.5f);
        EXPECT_GT(seen().x - waiting.x, 300.f) << "has crossed the board";
    }
}
}  // namespace

// The electric-current lab, headless, on its own scene, as a student uses it: the tab bar built
// from the lab's tree, every experiment walked by pressing (or carrying) its parts when each step
// awaits them, the compass's needle and the electromagnet's pins answering the panels' sliders, the
// bell's hammer stepped by hand, the match quiz; and the tables the controllers read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/effects_of_electric_current/Circuits.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"
#include "experiments/physics/effects_of_electric_current/Heating.h"
#include "experiments/physics/effects_of_electric_current/MatchController.h"
#include "experiments/physics/effects_of_electric_current/RealLife.h"
#include "experiments/physics/effects_of_electric_current/SymbolBoard.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace effects_of_electric_current;
using engine::GameObject;
using engine::testkit::Obj;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/physics/effects_of_electric_current/scenes/effects_of_electric_current.json";

// ---- the tables ----

TEST(ElectricCurrentTables, TheBatterySliderSetsVoltsFlowAndGlow) {
    struct Row {
        int position, volts;
        float flow, glow, light;
    };
    for (const Row& r : std::vector<Row>{{0, 2, 1.0f, 5, 5}, {1, 4, 1.2f, 10, 7}, {2, 6, 1.5f, 15, 9}}) {
        auto s = ElectromagnetSupply(r.position);
        ASSERT_TRUE(s) << r.position;
        EXPECT_EQ(s->volts, r.volts);
        EXPECT_FLOAT_EQ(s->flowSpeed, r.flow);
        EXPECT_FLOAT_EQ(s->glow, r.glow);
        EXPECT_FLOAT_EQ(s->light, r.light);
    }
    EXPECT_FALSE(ElectromagnetSupply(3));
    EXPECT_FALSE(ElectromagnetSupply(-1));
}

TEST(ElectricCurrentTables, TheHeightSliderRaisesThePins) {
    struct Row {
        int position;
        const char* name;
        float blend, y;
    };
    for (const Row& r : std::vector<Row>{{0, "Low", 0, -0.572f}, {1, "Medium", 20, -0.506f}, {2, "High", 39, -0.442f}}) {
        auto h = ElectromagnetHeight(r.position);
        ASSERT_TRUE(h);
        EXPECT_EQ(h->name, r.name);
        EXPECT_FLOAT_EQ(h->blend, r.blend);
        EXPECT_FLOAT_EQ(h->standY, r.y);
    }
    EXPECT_FALSE(ElectromagnetHeight(5));
}

TEST(ElectricCurrentTables, AStrongerCurrentPullsThePinsFromFurther) {
    struct Row {
        int volts;
        const char* height;
        bool pulls;
    };
    for (const Row& r : std::vector<Row>{{2, "Low", true}, {2, "Medium", false}, {2, "High", false},
                                         {4, "Low", true}, {4, "Medium", true}, {4, "High", false},
                                         {6, "Low", true}, {6, "Medium", true}, {6, "High", true},
                                         {3, "Low", false}, {6, "Top", false}})
        EXPECT_EQ(PullsPins(r.volts, r.height), r.pulls) << r.volts << " V, " << r.height;
}

TEST(ElectricCurrentTables, TheCompassTurnsFurtherWithMoreCurrentAndTheOtherWayReversed) {
    struct Row {
        int volts;
        float normal;
    };
    for (const Row& r : std::vector<Row>{{2, -68.405f}, {4, -78.438f}, {6, -88.365f}, {5, 0}}) {
        EXPECT_FLOAT_EQ(CompassDeflection(r.volts, false), r.normal) << r.volts;
        EXPECT_FLOAT_EQ(CompassDeflection(r.volts, true), -r.normal) << r.volts;
    }
    EXPECT_EQ(CompassBulb(4), (std::pair<float, float>{7, 30}));
    EXPECT_EQ(CompassBulb(1), (std::pair<float, float>{0, 0}));
}

TEST(ElectricCurrentTables, EachBulbGlowsAndTurnsTheMeterByItsOwnAmountAtEachSupply) {
    struct Row {
        const char* bulb;
        int volts;
        float glow, light, meter;
    };
    for (const Row& r : std::vector<Row>{{"CFL", 9, 10, 4, -85}, {"CFL", 12, 20, 6, -167}, {"LED", 9, 10, 5, -58},
                                         {"LED", 12, 20, 7, -138}, {"Tungsten", 9, 5, 3, -138},
                                         {"Tungsten", 12, 8, 5, -282}}) {
        auto got = HeatingReading(r.bulb, r.volts);
        ASSERT_TRUE(got) << r.bulb << " " << r.volts;
        EXPECT_FLOAT_EQ(got->glow, r.glow) << r.bulb << " " << r.volts;
        EXPECT_FLOAT_EQ(got->light, r.light) << r.bulb << " " << r.volts;
        EXPECT_FLOAT_EQ(got->meter, r.meter) << r.bulb << " " << r.volts;
    }
    EXPECT_FALSE(HeatingReading("LED", 6));
    EXPECT_FALSE(HeatingReading("Candle", 9));
}

TEST(ElectricCurrentTables, APlaceIsRightOnlyWithTheComponentItExpects) {
    struct Row {
        std::vector<std::string> placed;
        std::vector<bool> right;
    };
    const std::vector<std::string> expected{"Bulb", "Cell", "Wire"};
    for (const Row& r : std::vector<Row>{{{"Bulb", "Cell", "Wire"}, {true, true, true}},
                                         {{"Cell", "Bulb", "Wire"}, {false, false, true}},
                                         {{"Bulb", "", "Wire"}, {true, false, true}},
                                         {{}, {false, false, false}}})
        EXPECT_EQ(MatchPlaces(r.placed, expected), r.right);
}

TEST(ElectricCurrentTables, ALayoutMarksTheSymbolItFindsRepeatedLast) {
    struct Row {
        std::vector<std::string> drawn;
        std::string repeated;
    };
    for (const Row& r : std::vector<Row>{{{"battry", "bulb", "switch-off-button", "battry"}, "battry"},
                                         {{"bulb", "battry", "bulb", "battry"}, "battry"},
                                         {{"battry", "bulb", "switch-off-button", "bulb"}, "bulb"},
                                         {{"battry", "bulb", "switch-off-button", ""}, ""},
                                         {{"", "bulb", "", "battry"}, ""},
                                         {{}, ""}})
        EXPECT_EQ(RepeatedSymbol(r.drawn), r.repeated);
}

// ---- on the scene ----

class ElectricCurrentLab : public lab_test::LabScene {
  protected:
    ExperimentObject* bench = nullptr;
    void SetUp() override { LoadLab(kScene, 0.5f); }

    void Open(const std::string& experiment) {
        const std::string tab = MainTabOf(experiment);
        Click("Canvas/TabBar/" + tab);
        Click("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        Run(0.5f);
        bench = Obj("Controller/" + experiment)->GetComponent<ExperimentObject>();
        ASSERT_NE(bench, nullptr);
        ASSERT_NE(bench->childObject(), nullptr) << experiment << " set up no bench";
    }
    static bool Awaited(const std::string& part) {
        GameObject* go = Obj(part);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    void Use(const std::string& part) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(part); }, 30)) << part << " is never awaited";
        Press(part);
    }
    // Carries a part from where it shows to where `onto` shows.
    void Carry(const std::string& part, const std::string& onto) {
        engine::Camera* cam = engine::Camera::main();
        GameObject* go = Obj(part);
        ASSERT_NE(go, nullptr);
        engine::Vector3 at = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) at = c->bounds().center;
        const engine::Vector3 from = cam->WorldToScreenPoint(at),
                              to = cam->WorldToScreenPoint(Obj(onto)->transform()->position());
        engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
        Run(0.5f);
    }
};

TEST_F(ElectricCurrentLab, TheTabBarHoldsTheThreeTabsAndTheirSevenExperiments) {
    for (const std::string& e : kTourSequence) {
        const std::string tab = MainTabOf(e);
        ASSERT_FALSE(tab.empty()) << e;
        EXPECT_NE(engine::testkit::Any("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + e), nullptr) << e;
        EXPECT_NE(Obj("Controller") ? kit::BelowIfAny(Obj("Controller"), e) : nullptr, nullptr) << e;
    }
    EXPECT_EQ(MainTabOf("Congratulations"), "");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TabBar/Heating Effects of Current/TabHint/TabHintBox/TabHintText"),
              "Click here to start Heating Effects of Current experiments");
}

struct Walk {
    const char* experiment;
    std::vector<std::string> parts;
};
std::ostream& operator<<(std::ostream& os, const Walk& w) { return os << w.experiment; }

class ElectricCurrentWalks : public ElectricCurrentLab, public ::testing::WithParamInterface<Walk> {};

TEST_P(ElectricCurrentWalks, EveryStepPressedTheSequenceEnds) {
    const Walk& w = GetParam();
    Open(w.experiment);
    for (size_t i = 0; i < w.parts.size(); ++i) {
        SCOPED_TRACE(w.parts[i]);
        ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == static_cast<int>(i); }, 30));
        Use(w.parts[i]);
    }
    EXPECT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == bench->StepCount(); }, 30));
}

INSTANTIATE_TEST_SUITE_P(
    Benches, ElectricCurrentWalks,
    ::testing::Values(Walk{"Heating Effects on Various Items", {"Plug1"}},
                      Walk{"Electric Bell", {"Bell_Cover", "Box"}}));

TEST_F(ElectricCurrentLab, TheCellAndBulbAreCarriedOntoTheirPlacesAndTheClosedCircuitLightsTheBulb) {
    Open("Designing an Electric Circuit");
    const engine::Vector3 start = Obj("Bulb")->transform()->position();
    Carry("Cell", "CellPlace");
    EXPECT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 5)) << "the cell was put on its place";
    // The bulb let go far from its place goes back and its step still waits.
    Carry("Bulb", "CellPlace");
    EXPECT_LT((Obj("Bulb")->transform()->position() - start).magnitude(), 0.01f);
    EXPECT_EQ(bench->currentObjectIndex(), 1);
    Carry("Bulb", "BulbPlace");
    EXPECT_LT((Obj("Bulb")->transform()->position() - Obj("BulbPlace")->transform()->position()).magnitude(), 0.01f);
    Use("Wires_Coil");
    ASSERT_TRUE(world.RunUntil([&] { return Obj("Wires") != nullptr; }, 5)) << "the wires show";
    Use("Pin");
    EXPECT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == bench->StepCount(); }, 10))
        << "at step " << bench->currentObjectIndex() << " of " << bench->StepCount();
    Run(2);
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("the bulb glows"), std::string::npos);
    // The closed circuit lets the student design one on the layout board: a symbol used twice
    // turns red and brings no Next; each once, all green and Next, which empties the board.
    auto* layout = Obj("Controller/Designing an Electric Circuit")->GetComponent<imageClick>();
    ASSERT_NE(layout, nullptr);
    Click("Canvas/InferencePanel/Message");
    Click("Canvas/DesignButton");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown("Pin")) << "the board takes the bench's place";
    auto draw = [&](const std::vector<std::string>& symbols) {
        for (size_t i = 0; i < symbols.size(); ++i) {
            if (symbols[i].empty()) continue;
            Press("Tile_" + symbols[i]);
            Press("LayoutSlot" + std::to_string(i) + "Mark");
        }
        Click("Canvas/LayoutPanel/Submit");
    };
    draw({"battry", "bulb", "bulb"});
    EXPECT_TRUE(engine::testkit::Shown("LayoutSlot1_bulb"));
    EXPECT_FALSE(engine::testkit::Shown("Canvas/LayoutPanel/Next"));
    // A place takes the symbol drawn last; a gap in the loop is no circuit.
    Press("Tile_switch-off-button");
    Press("LayoutSlot2Mark");
    EXPECT_FALSE(engine::testkit::Shown("LayoutSlot2_bulb"));
    Click("Canvas/LayoutPanel/Submit");
    EXPECT_TRUE(engine::testkit::Shown("Canvas/LayoutPanel/Next"));
    Click("Canvas/LayoutPanel/Next");
    EXPECT_EQ(layout->Drawn(), (std::vector<std::string>(3, "")));
    draw({"battry", "", "bulb"});
    EXPECT_EQ(layout->Drawn(), (std::vector<std::string>{"battry", "", "bulb"}));
}

engine::Rect SeenRect(const std::string& path) {
    return engine::RectTransformUtility::ScreenRect(engine::testkit::Any(path)->transform());
}

// The circuit's inference and the card it ends with ("Click here to reset the experiment") are read
// whole and leave the design button whole: neither the button that goes on to the layout board nor
// the board's panel covers the card (both once did), and the risen inference does not cover the button.
// A bench opens on its own view: the view and the zoom the student left the last bench in (or the
// tour's camera lesson's) do not carry over, so the new bench's panels stand where they were laid
// out round its parts.
TEST_F(ElectricCurrentLab, EachBenchOpensOnItsFrontViewAtTheFirstZoom) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    Open("Designing an Electric Circuit");
    Run(2);
    const engine::Vector3 front = cam->transform()->position();
    for (const char* next : {"Electrical Components & Symbols", "Designing an Electric Circuit"}) {
        SCOPED_TRACE(next);
        Click("Canvas/CamViewButtons/LeftViewButton");
        for (int notch = 0; notch < 8; ++notch) {
            engine::HeadlessInput::Scroll(1);
            world.Step();
        }
        Run(2);
        ASSERT_GT((cam->transform()->position() - front).magnitude(), 0.1f) << "the student's left view";
        ASSERT_NE(cam->fieldOfView, ExperimentObject::kFirstFieldOfView) << "the student's zoom";
        Open(next);
        Run(2);
        EXPECT_EQ(cam->fieldOfView, ExperimentObject::kFirstFieldOfView);
        EXPECT_LT((cam->transform()->position() - front).magnitude(), 0.05f) << "in the front view";
    }
}

// Outside the tour the objective card stays up until its Next, as the lab opens: at the screen's
// left, it leaves every bench clear as the bench opens, each part of it in sight.
TEST_F(ElectricCurrentLab, TheObjectiveCardLeavesEveryBenchInSight) {
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
    const engine::Rect card = SeenRect("Canvas/ObjectivePanel");
    for (const std::string& experiment : kTourSequence) {
        SCOPED_TRACE(experiment);
        Open(experiment);
        Run(1.5f);
        ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel")) << "the card waits for its Next";
        const auto parts = bench->childObject()->GetComponentsInChildren<engine::Renderer>();
        ASSERT_FALSE(parts.empty());
        for (const engine::Renderer* part : parts)
            EXPECT_FALSE(card.Overlaps(on_screen::DrawnShape(*part)))
                << part->gameObject()->name << " under the card";
    }
}

// The cell on its place brings its voltage tag: the place's own name stands clear of it, each read
// on its own.
TEST_F(ElectricCurrentLab, TheCellsVoltageOnItsPlaceStandsClearOfThePlacesName) {
    Open("Designing an Electric Circuit");
    Carry("Cell", "CellPlace");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 5));
    // The tag is the white card the voltage is printed on; the name's letters stand round its centre.
    const engine::Rect tag = on_screen::Drawn("CellVoltsTag");
    ASSERT_GT(tag.width, 0);
    const engine::Vector3 name =
        engine::Camera::main()->WorldToScreenPoint(Obj("CellPlaceCaption")->transform()->position());
    const float margin = 8;  // pixels: about half a letter's height at this distance
    const bool onTag = name.x > tag.x - margin && name.x < tag.x + tag.width + margin &&
                       name.y > tag.y - margin && name.y < tag.y + tag.height + margin;
    EXPECT_FALSE(onTag) << "the place's name at " << name.x << ", " << name.y
                        << " is on the cell's voltage tag";
}

TEST_F(ElectricCurrentLab, TheInferenceAndResetCardAtTheCircuitsEndStandClearOfTheDesignControls) {
    Open("Designing an Electric Circuit");
    Carry("Cell", "CellPlace");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 5));
    Carry("Bulb", "BulbPlace");
    Use("Wires_Coil");
    ASSERT_TRUE(world.RunUntil([&] { return Obj("Wires") != nullptr; }, 5));
    Use("Pin");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == bench->StepCount(); }, 10));
    Run(2);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/DesignButton"));
    EXPECT_FALSE(SeenRect("Canvas/InferencePanel").Overlaps(SeenRect("Canvas/DesignButton")));
    Click("Canvas/InferencePanel/Message");
    ASSERT_TRUE(world.RunUntil([&] { return engine::testkit::Shown("Canvas/ResetButton/ResetHint"); }, 5));
    const engine::Rect card = SeenRect("Canvas/ResetButton/ResetHint");
    ASSERT_TRUE(engine::testkit::Shown("Canvas/DesignButton"));
    EXPECT_FALSE(card.Overlaps(SeenRect("Canvas/DesignButton")));
    // The notch that brings the inference back is whole beside them.
    ASSERT_TRUE(engine::testkit::Shown("Canvas/InferencePanel/Notch"));
    const engine::Rect notch = SeenRect("Canvas/InferencePanel/Notch");
    for (const char* other : {"Canvas/DesignButton", "Canvas/ResetButton", "Canvas/ResetButton/ResetHint"})
        EXPECT_FALSE(notch.Overlaps(SeenRect(other))) << other << " covers the notch";
    Click("Canvas/DesignButton");
    Run(0.2f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/LayoutPanel"));
    EXPECT_FALSE(card.Overlaps(SeenRect("Canvas/LayoutPanel")));
    for (const char* panel : {"Canvas/SymbolsPanel", "Canvas/HeatPanel", "Canvas/RealLifePanel"})
        EXPECT_FALSE(card.Overlaps(SeenRect(panel))) << panel << " where it opens";
}

TEST_F(ElectricCurrentLab, TheElectromagnetHoldsThePinsOnceTheCurrentIsStrongEnough) {
    Open("Electromagnet");
    auto* em = Obj("Controller/Electromagnet")->GetComponent<ElectromagnetController>();
    ASSERT_NE(em, nullptr);
    Run(6);
    EXPECT_FALSE(Awaited("Key")) << "the key's plug answers only once the circuit is made";
    Click("Canvas/ElectromagnetPanel/CreateCircuit");
    EXPECT_TRUE(Awaited("Key"));
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ElectromagnetPanel/ReverseCurrent"));
    Use("Key");
    ASSERT_TRUE(world.RunUntil([&] { return em->key; }, 10));
    // 2 V with the pins at Medium does not lift them; 4 V does, and they stay held back at 2 V.
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/HeightSlider", 1);
    Run(0.2f);
    EXPECT_EQ(em->Needlehight, "Medium");
    EXPECT_FALSE(em->PinsHeld());
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 1);
    Run(0.2f);
    EXPECT_TRUE(em->PinsHeld());
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 0);
    Run(0.2f);
    EXPECT_TRUE(em->PinsHeld()) << "the coil keeps its pull";
    EXPECT_NEAR(Obj("Stand")->transform()->localPosition.y, -0.506f, 1e-4f);
    // 6 V reversed does not count as the strongest normal current; the reverse button's first press
    // reverses, its second restores.
    Click("Canvas/ElectromagnetPanel/ReverseCurrent");
    EXPECT_TRUE(em->reversOn);
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 2);
    EXPECT_FALSE(em->one);
    EXPECT_EQ(em->Currentvoltage, 6);
    Click("Canvas/ElectromagnetPanel/ReverseCurrent");
    EXPECT_FALSE(em->reversOn);
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 1);
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 2);
    EXPECT_TRUE(em->one);
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/HeightSlider", 2);
    EXPECT_TRUE(em->two);
    // The conclusion comes 3 s after the last of the three, not before.
    Run(2.5f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/InferencePanel/Message") &&
                 engine::testkit::TextOf("Canvas/InferencePanel/Message").find("electromagnets") != std::string::npos);
    Run(1.5f);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("Such coils are called electromagnets"),
              std::string::npos);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ElectromagnetPanel/ReverseCurrent"));
}

// Lifted, the pins cling to the nail's point, as the student sees it from the front: each pin's top
// end on the point, the pin hanging below it (they once hung in a row under the point, most of
// them touching nothing).
TEST_F(ElectricCurrentLab, TheLiftedPinsClingToTheNailsPoint) {
    Open("Electromagnet");
    auto* em = Obj("Controller/Electromagnet")->GetComponent<ElectromagnetController>();
    ASSERT_NE(em, nullptr);
    Run(6);
    Click("Canvas/ElectromagnetPanel/CreateCircuit");
    Use("Key");
    ASSERT_TRUE(world.RunUntil([&] { return em->key; }, 10));
    engine::testkit::SetSlider("Canvas/ElectromagnetPanel/BatterySlider", 1);
    Run(0.5f);
    ASSERT_TRUE(em->PinsHeld());
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    GameObject* tip = kit::BelowIfAny(Obj("Controller/Electromagnet"), "ElectromagnetTip");
    GameObject* pins = kit::BelowIfAny(Obj("Controller/Electromagnet"), "Pins");
    ASSERT_TRUE(tip && pins);
    const engine::Bounds ball = tip->GetComponent<engine::Renderer>()->bounds();
    const engine::Vector3 point =
        cam->WorldToScreenPoint({ball.center.x, ball.center.y - ball.extents.y, ball.center.z});
    ASSERT_GT(pins->transform()->childCount(), 1);
    for (int i = 0; i < pins->transform()->childCount(); ++i) {
        const engine::Transform* pin = pins->transform()->GetChild(i);
        // The pin's mesh is a cylinder from -1 to 1 along its own y.
        const engine::Vector3 top = cam->WorldToScreenPoint(pin->TransformPoint({0, 1, 0})),
                              bottom = cam->WorldToScreenPoint(pin->TransformPoint({0, -1, 0}));
        EXPECT_LT(std::hypot(top.x - point.x, top.y - point.y), 3)
            << pin->gameObject()->name << " off the point";
        EXPECT_LT(bottom.y, top.y - 10) << pin->gameObject()->name << " hangs down";
    }
}

TEST_F(ElectricCurrentLab, TheCompassNeedleTurnsWithTheCurrentAndBackWhenItIsReversed) {
    Open("Compass");
    auto* cc = Obj("Controller/Compass")->GetComponent<CardboardCompassController>();
    ASSERT_NE(cc, nullptr);
    Use("Magnet");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 20));
    EXPECT_FALSE(Awaited("Plug")) << "the key's plug answers only once the circuit is made";
    Click("Canvas/CompassPanel/CreateCircuit");
    Use("Plug");
    ASSERT_TRUE(world.RunUntil([&] { return cc->Keyon; }, 10));
    engine::testkit::SetSlider("Canvas/CompassPanel/SupplySlider", 1);
    Run(3);
    EXPECT_NEAR(cc->NeedleAngle(), -78.438f, 0.5f);
    Click("Canvas/CompassPanel/ReverseCurrent");
    Run(3);
    EXPECT_NEAR(cc->NeedleAngle(), 78.438f, 0.5f);
    EXPECT_TRUE(engine::testkit::Shown("ReverseArrows"));
    // 6 V brings the conclusion once, 3 s later.
    engine::testkit::SetSlider("Canvas/CompassPanel/SupplySlider", 2);
    Run(3.5f);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("magnetic effect of the electric current"),
              std::string::npos);
}

// A chosen experiment leaves no row of tabs open over its bench; its tab opens the row again.
TEST_F(ElectricCurrentLab, ChoosingAnExperimentClosesItsTabsRow) {
    const std::string tab = "Canvas/TabBar/Magnetic Effects of Current";
    const std::string row = tab + "/subTab_Magnetic Effects of Current";
    Click(tab);
    EXPECT_TRUE(engine::testkit::Shown(row));
    Open("Compass");
    EXPECT_FALSE(engine::testkit::Shown(row)) << "the row stays open over the bench";
    Click(tab);
    EXPECT_TRUE(engine::testkit::Shown(row));
    Click(row + "/Electromagnet");
    Run(0.5f);
    EXPECT_FALSE(engine::testkit::Shown(row));
    EXPECT_NE(Obj("Controller/Electromagnet")->GetComponent<ExperimentObject>()->childObject(), nullptr);
}

// In the tour too, the experiment its hint starts is not left under its tab's open row of buttons
// (the electromagnet's stand stood under the magnetic tab's three buttons).
TEST_F(ElectricCurrentLab, TheTourStartsEachExperimentWithItsTabsRowClosed) {
    auto shown = [&](const std::string& path) {
        return world.RunUntil([&] { return engine::testkit::Shown(path); }, 15);
    };
    Click("Canvas/TourButton");
    Run(1);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    ASSERT_TRUE(shown("Canvas/CamViewButtons/LeftViewButton"));
    Run(1);
    Click("Canvas/CamViewButtons/LeftViewButton");
    Run(1.5f);
    Click("Canvas/CamViewButtons/FrontViewButton");
    ASSERT_TRUE(shown("Canvas/camZoomClickI/ZoomHintButton"));
    Click("Canvas/camZoomClickI/ZoomHintButton");
    ASSERT_TRUE(shown("Canvas/camOrbitClickI/OrbitHintButton"));
    const engine::Vector3 table =
        engine::Camera::main()->WorldToScreenPoint(Obj("Table")->transform()->position());
    engine::HeadlessInput::Drag({table.x, table.y}, {table.x + 240, table.y}, 10);
    Run(0.5f);
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    const std::string tab = "Canvas/TabBar/Electrical Circuit Basics";
    const std::string row = tab + "/subTab_Electrical Circuit Basics";
    ASSERT_TRUE(shown(tab + "/TabHint/TabHintActions/TabHintStart"));
    Click(tab + "/TabHint/TabHintActions/TabHintStart");
    const std::string start = row + "/Electrical Components & Symbols/TabHint/TabHintActions/TabHintStart";
    ASSERT_TRUE(shown(start));
    EXPECT_TRUE(engine::testkit::Shown(row)) << "the row the tour points into is open";
    Click(start);
    Run(1);
    ASSERT_NE(
        Obj("Controller/Electrical Components & Symbols")->GetComponent<ExperimentObject>()->childObject(),
        nullptr);
    EXPECT_FALSE(engine::testkit::Shown(row)) << "the row stays open over the tour's bench";
}

// The plug a student is asked to press is found by its key's "K": on the screen the letter stands by
// the plug and its key, nearer to them than to any other part of the compass's circuit (the bulb).
TEST_F(ElectricCurrentLab, TheCompassKeysLetterStandsByItsPlugNotByTheBulb) {
    Open("Compass");
    Use("Magnet");
    ASSERT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 20));
    Click("Canvas/CompassPanel/CreateCircuit");
    Run(0.5f);
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto onScreen = [&](const std::string& part) {
        GameObject* go = Obj(part);
        EXPECT_NE(go, nullptr) << part;
        const engine::Vector3 p = cam->WorldToScreenPoint(go ? go->transform()->position() : engine::Vector3{});
        return engine::Vector3{p.x, p.y, 0};
    };
    const engine::Vector3 letter = onScreen("CompassKeyLetter");
    const float toPlug = (onScreen("Plug") - letter).magnitude(), toKey = (onScreen("CompassKey") - letter).magnitude(),
                toBulb = (onScreen("BulbGlass") - letter).magnitude();
    EXPECT_LT(toPlug, toBulb * 0.6f) << "the K stands by the bulb, not by its plug";
    EXPECT_LT(toKey, toBulb * 0.6f) << "the K stands by the bulb, not by its key";
}

TEST_F(ElectricCurrentLab, TheNeedleBesideTheBarMagnetTurnsAtEachStopOfItsPathAndTheInferenceFollowsItsEnd) {
    Open("Compass");
    auto* needle = Obj("Magnet")->GetComponent<Needlemove>();
    ASSERT_NE(needle, nullptr);
    auto inferenceUp = [] {
        return engine::testkit::TextOf("Canvas/InferencePanel/Message").find("magnetic field of Bar Magnet") !=
               std::string::npos;
    };
    Use("Magnet");
    // At each stop in turn the needle comes to that stop's angle, the magnet somewhere new.
    const std::vector<float> angles{-90, 90, 135, -90, -45, -90, -45, -90, 45, 90};
    std::vector<engine::Vector3> stops;
    for (size_t k = 0; k < angles.size(); ++k) {
        EXPECT_TRUE(world.RunUntil([&] { return std::fabs(needle->Angle() - angles[k]) < 1; }, 2.5f))
            << "stop " << k + 1 << ": the needle at " << needle->Angle();
        stops.push_back(Obj("Magnet")->transform()->position());
        EXPECT_FALSE(inferenceUp()) << "the inference waits for the path's end, stop " << k + 1;
    }
    for (size_t k = 1; k < stops.size(); ++k)
        EXPECT_GT((stops[k] - stops[k - 1]).magnitude(), 0.05f) << "the magnet has moved on to stop " << k + 1;
    // Back at its rest the needle points north again, and only then the inference rises.
    ASSERT_TRUE(world.RunUntil(inferenceUp, 5));
    EXPECT_NEAR(needle->Angle(), 0, 1);
    EXPECT_TRUE(world.RunUntil([&] { return bench->currentObjectIndex() == 1; }, 5)) << "the circuit's step follows";
}

TEST_F(ElectricCurrentLab, TheDesignedCircuitsPinIsOutlinedForItsBenchsFirstFiveSeconds) {
    Open("Designing an Electric Circuit");
    auto outlined = [] {
        GameObject* pin = Obj("Pin");
        auto* o = pin ? pin->GetComponent<engine::MeshOutline>() : nullptr;
        if (!o && pin && pin->transform()->childCount() > 0)
            o = pin->transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshOutline>();
        return o && o->enabled();
    };
    EXPECT_TRUE(outlined());
    Run(4);
    EXPECT_TRUE(outlined());
    // A reset builds the bench anew: its pin has its own five seconds, the first bench's end puts
    // nothing out.
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_TRUE(outlined());
    Run(4);
    EXPECT_TRUE(outlined());
    Run(1);
    EXPECT_FALSE(outlined());
}

TEST_F(ElectricCurrentLab, TheBellRingsWithTheKeyClosedAndIsSteppedByHand) {
    Open("Electric Bell");
    auto* bell = Obj("Controller/Electric Bell")->GetComponent<ElectricBellController>();
    ASSERT_NE(bell, nullptr);
    Use("Bell_Cover");
    Use("Box");
    ASSERT_TRUE(world.RunUntil([&] { return bell->Keyon; }, 10));
    // Ringing, the hammer goes to the gong and back again and again.
    int strokes = 0;
    std::string last = bell->hammerState;
    for (int i = 0; i < 60; ++i) {
        world.Step();
        if (bell->hammerState != last) ++strokes, last = bell->hammerState;
    }
    EXPECT_GE(strokes, 4);
    // Each stroke rings the gong; the sound button mutes it, and a second press gives it back.
    auto* gong = Obj("BellSound")->GetComponent<engine::AudioSource>();
    ASSERT_NE(gong, nullptr);
    EXPECT_FLOAT_EQ(gong->volume(), 1);
    Click("Canvas/BellPanel/MuteButton");
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/BellPanel/MuteButton"), "Unmute");
    EXPECT_FLOAT_EQ(gong->volume(), 0);
    Click("Canvas/BellPanel/MuteButton");
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/BellPanel/MuteButton"), "Mute");
    EXPECT_FLOAT_EQ(gong->volume(), 1);
    // The app's Back stands on every lab: no button of the bell's panel is called "Back" beside it.
    for (engine::Button* b : Obj("Canvas/BellPanel")->GetComponentsInChildren<engine::Button>())
        if (b->gameObject()->activeInHierarchy())
            EXPECT_NE(engine::testkit::TextOf(b->gameObject()), "Back") << b->gameObject()->name;
    Click("Canvas/BellPanel/StrikeButton");
    EXPECT_EQ(bell->hammerState, "Hammer");
    EXPECT_TRUE(bell->isOn1);
    EXPECT_FALSE(bell->isOn);
    Run(1);
    EXPECT_EQ(bell->hammerState, "Hammer") << "stepped by hand, the hammer holds still";
    Click("Canvas/BellPanel/StrikeButton");
    EXPECT_EQ(bell->hammerState, "Hammer 1");
    EXPECT_TRUE(bell->isOn);
    Run(4.5f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("principle of electromagnet"),
              std::string::npos);
    Run(1);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("principle of electromagnet"),
              std::string::npos);
}

TEST_F(ElectricCurrentLab, ComponentsPlacedOnTheirSymbolsTurnGreenAndAWrongOneGoesBack) {
    Open("Electrical Components & Symbols");
    auto* board = Obj("Controller/Electrical Components & Symbols")->GetComponent<TouchReplace>();
    ASSERT_NE(board, nullptr);
    const engine::Vector3 keyHome = Obj("Key")->transform()->position();
    // The board's symbols, in order: bulb, cell, wire, battery, key. The cell and the bulb swapped.
    struct Put {
        const char *piece, *place;
    };
    for (const Put& p : std::vector<Put>{{"Cell", "Place0Mark"}, {"Bulb", "Place1Mark"}, {"Wire", "Place2Mark"},
                                         {"Battery", "Place3Mark"}, {"Key", "Place4Mark"}}) {
        Press(p.piece);
        Press(p.place);
    }
    EXPECT_LT((Obj("Key")->transform()->position() - Obj("Place4")->transform()->position()).magnitude(), 0.01f);
    // A second component on a filled place sends the first back.
    Press("Key");
    Press("Place4Mark");
    EXPECT_EQ(board->Placed()[4], "Key");
    Click("Canvas/SymbolsPanel/Submit");
    EXPECT_EQ(board->Marks(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(board->Placed()[0], "") << "a wrong component goes back";
    EXPECT_GT((Obj("Cell")->transform()->position() - Obj("Place0")->transform()->position()).magnitude(), 0.1f);
    Press("Bulb");
    Press("Place0Mark");
    Press("Cell");
    Press("Place1Mark");
    Click("Canvas/SymbolsPanel/Submit");
    EXPECT_EQ(board->Marks(), (std::vector<bool>(5, true)));
    // Reset empties the board: the key is back at the front.
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_LT((Obj("Key")->transform()->position() - keyHome).magnitude(), 0.01f);
}

// The chosen component lifts over the place behind it on the screen (the battery over the cell's
// place): a tap there, on the component as drawn, is the place's, and the component goes onto it.
TEST_F(ElectricCurrentLab, ATapOnAPlaceTheChosenComponentLiftsOverGoesToThePlace) {
    Open("Electrical Components & Symbols");
    auto* board = Obj("Controller/Electrical Components & Symbols")->GetComponent<TouchReplace>();
    ASSERT_NE(board, nullptr);
    Press("Battery");
    Run(0.1f);
    engine::Camera* cam = engine::Camera::main();
    auto names = [&](engine::Vector3 at) {
        std::vector<std::string> out;
        for (const engine::RaycastHit& h : engine::Physics::RaycastAll(cam->ScreenPointToRay(at)))
            out.push_back(h.collider->gameObject()->name);
        return out;
    };
    // Down the screen from the place's middle, the first point where the lifted battery is drawn.
    engine::Vector3 at = cam->WorldToScreenPoint(Obj("Place1Mark")->transform()->position());
    bool covered = false;
    for (int i = 0; i < 80 && !covered; ++i) {
        const std::vector<std::string> hit = names(at);
        covered = hit.size() > 1 && hit[0] == "Battery" &&
                  std::find(hit.begin(), hit.end(), "Place1Mark") != hit.end();
        if (!covered) at.y -= 1;
    }
    ASSERT_TRUE(covered) << "the lifted battery never covers the cell's place";
    engine::HeadlessInput::Click({at.x, at.y});
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_EQ(board->Placed()[1], "Battery");
    EXPECT_LT((Obj("Battery")->transform()->position() - Obj("Place1")->transform()->position()).magnitude(),
              0.01f);
}

TEST_F(ElectricCurrentLab, TheBulbInTheHolderTurnsTheMeterByItsSupplyAndAllOfThemBringTheConclusion) {
    Open("Heating Effects on Various Items");
    auto* heat = Obj("Controller/Heating Effects on Various Items")->GetComponent<HeatingEffectsonVariousItemsController>();
    ASSERT_NE(heat, nullptr);
    // Without the key closed a fitted bulb stays dark and the meter at 0.
    Press("LED");
    Run(2);
    EXPECT_EQ(heat->CurrentLight, "LED");
    EXPECT_NEAR(heat->NeedleAngle(), 0, 0.5f);
    Use("Plug1");
    ASSERT_TRUE(world.RunUntil([&] { return heat->keyon; }, 10));
    Run(3);
    EXPECT_NEAR(heat->NeedleAngle(), -58, 1);
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/HeatPanel/SupplyCaption"), "Voltage Supply\n<Low>");
    Click("Canvas/HeatPanel/SupplySwitch");
    Run(3);
    EXPECT_NEAR(heat->NeedleAngle(), -138, 1);
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/HeatPanel/SupplyCaption"), "Voltage Supply\n<High>");
    // A second bulb takes the holder; the first goes back to the tray, unlit.
    Press("Tungsten");
    Run(3);
    EXPECT_EQ(heat->CurrentLight, "Tungsten");
    EXPECT_FALSE(heat->LEDon);
    EXPECT_NEAR(heat->NeedleAngle(), -282, 1);
    EXPECT_LT((Obj("LED")->transform()->position() - Obj("LEDHome")->transform()->position()).magnitude(), 0.01f);
    Press("CFL");
    Run(2);
    EXPECT_FALSE(heat->end) << "9 V has not been chosen since the start";
    Click("Canvas/HeatPanel/SupplySwitch");
    Run(1);
    EXPECT_TRUE(heat->end);
    Run(3.5f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("LED bulbs"), std::string::npos);
    Run(1);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("LED bulbs consume less electricity"),
              std::string::npos);
    // The reset hint comes only once the inference is put down.
    Run(3);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
    Click("Canvas/InferencePanel/Notch");
    Run(0.5f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
    Run(1);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/ResetButton/ResetHint"));
}

TEST_F(ElectricCurrentLab, TheTourHandsOnFromAnExperimentByItsOwnEventUnlessABubbleIsOpen) {
    auto* ui = Obj("UIManager")->GetComponent<UIManager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->experimentSequence.size(), 7u);
    kit::ModuleEventBus::TriggerEvent(kModule, kElectricalEvent, std::string("Electrical Components & Symbols"));
    EXPECT_EQ(ui->experimentSequence.front(), "Designing an Electric Circuit");
    EXPECT_TRUE(ui->resetButton->interactable);
    // Dropped while a bubble is still open: the list and the buttons stay as they were.
    GameObject* holder = Obj("Canvas/ExperimentInstructions");
    ASSERT_NE(holder, nullptr);
    GameObject* open = GameObject::Create("OpenBubble");
    open->transform()->SetParent(holder->transform());
    ui->resetButton->interactable = false;
    kit::ModuleEventBus::TriggerEvent(kModule, kElectricalEvent, std::string("Designing an Electric Circuit"));
    EXPECT_EQ(ui->experimentSequence.front(), "Designing an Electric Circuit");
    EXPECT_FALSE(ui->resetButton->interactable);
    open->transform()->SetParent(nullptr);
    // An unknown name leaves the list as it is.
    kit::ModuleEventBus::TriggerEvent(kModule, kElectricalEvent, std::string("Nothing"));
    EXPECT_EQ(ui->experimentSequence.size(), 6u);
    // With one experiment left, both buttons lead to the congratulations and the list keeps it.
    ui->experimentSequence = {"Electric Bell"};
    kit::ModuleEventBus::TriggerEvent(kModule, kElectricalEvent, std::string("Electric Bell"));
    EXPECT_EQ(ui->experimentSequence.size(), 1u);
    std::vector<std::string> started;
    kit::ModuleEventBus::StartListening(kModule, "instructionStart",
                                        [&](const std::any& a) { started.push_back(kit::ArgText(a)); });
    engine::testkit::Any("Canvas/TourNext")->SetActive(true);
    Click("Canvas/TourNext/TourNextButton");
    EXPECT_EQ(started, (std::vector<std::string>{"Congratulations"}));
}

TEST_F(ElectricCurrentLab, EachRealLifeExampleEndsWithItsInferenceAndTheSixthApplianceTripsTheBreaker) {
    Open("Real-Life Examples");
    auto* rl = Obj("Controller/Real-Life Examples")->GetComponent<RealLifeExamplesController>();
    ASSERT_NE(rl, nullptr);
    Run(0.2f);
    auto locked = [](const char* b) {
        return !engine::testkit::Any(std::string("Canvas/RealLifePanel/") + b)->GetComponent<engine::Button>()->interactable;
    };
    EXPECT_TRUE(locked("HeaterAndIron"));
    EXPECT_FALSE(locked("FuseExample"));
    // The iron cannot be opened before it is plugged in.
    EXPECT_FALSE(Awaited("Iron"));
    Press("HeaterPlug");
    Press("IronPlug");
    Use("Iron");
    EXPECT_FALSE(engine::testkit::Shown("IronCasing"));
    Run(1.2f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("alloy"), std::string::npos);
    Run(0.6f);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("alloy which has very high resistance"),
              std::string::npos);
    // The fuse: both plugs in, the wire shows melted.
    Click("Canvas/RealLifePanel/FuseExample");
    Run(0.2f);
    EXPECT_TRUE(locked("FuseExample"));
    EXPECT_TRUE(engine::testkit::Shown("FuseWire"));
    Press("HeaterPlug3");
    Press("OvenPlug");
    Run(0.2f);
    EXPECT_FALSE(engine::testkit::Shown("FuseWire"));
    EXPECT_TRUE(engine::testkit::Shown("FuseMelted"));
    Run(2.5f);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("fuse wire heats up and melts"),
              std::string::npos);
    // The breaker: the appliances are switched on in their order; the sixth trips it.
    Click("Canvas/RealLifePanel/BreakerExample");
    Run(0.2f);
    EXPECT_FALSE(Awaited("Kettle")) << "the iron comes first";
    for (const char* a : {"ElectricIron", "Kettle", "AirConditioner", "MicrowaveOven", "AirPurifier"}) Use(a);
    EXPECT_TRUE(engine::testkit::Shown("AirPurifierOn"));
    EXPECT_FALSE(rl->realLife2);
    Use("Refrigerator");
    Run(0.2f);
    EXPECT_TRUE(rl->realLife2);
    EXPECT_TRUE(engine::testkit::Shown("MCBOff"));
    EXPECT_FALSE(engine::testkit::Shown("AirPurifierOn")) << "every appliance goes off";
    Run(3);
    EXPECT_NE(engine::testkit::TextOf("Canvas/InferencePanel/Message").find("miniature circuit breaker"),
              std::string::npos);
    // Reset comes back to the example shown.
    Click("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_TRUE(engine::testkit::Shown("Refrigerator"));
    EXPECT_FALSE(rl->realLife2);
}

// The names on a bench's parts can each be read on their own: the breaker's line of appliances once
// the breaker has tripped (long names side by side ran together, "Air conditionerMicrowave oven", and
// the breaker's "Tripped: OFF" lay over its "MCB"), and the bulbs' places on the heating bench's tray
// ("LED Tungsten bulb").
TEST_F(ElectricCurrentLab, TheNamesOnTheBenchesStandApart) {
    struct Case {
        const char* experiment;
        std::vector<const char*> before;  // the parts pressed first, in their order
        std::vector<const char*> names;
    } cases[] = {
        {"Real-Life Examples",
         {"ElectricIron", "Kettle", "AirConditioner", "MicrowaveOven", "AirPurifier", "Refrigerator"},
         {"ElectricIronName", "KettleName", "AirConditionerName", "MicrowaveOvenName", "AirPurifierName",
          "RefrigeratorName", "MCBName", "MCBOff"}},
        {"Heating Effects on Various Items", {}, {"CFLName", "LEDName", "TungstenName", "MeterCaption"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open(c.experiment);
        if (!c.before.empty()) {
            Click("Canvas/RealLifePanel/BreakerExample");
            Run(0.2f);
        }
        for (const char* part : c.before) Use(part);
        Run(0.5f);
        std::vector<engine::Rect> boxes;
        for (const char* n : c.names) {
            ASSERT_TRUE(engine::testkit::Shown(n)) << n;
            auto* word = Obj(n)->GetComponent<engine::TextMesh>();
            ASSERT_NE(word, nullptr) << n;
            boxes.push_back(on_screen::WordOnScreen(*word).box);
        }
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << c.names[i] << " runs into " << c.names[j];
    }
}

// Each plugged appliance's name is read whole: its plug, lying on the bench before it is pressed,
// lay over the name ("Roo  eater", "Elect  iron").
TEST_F(ElectricCurrentLab, ThePlugsLieClearOfTheAppliancesNames) {
    struct Case {
        const char* example;  // the panel's button ("" for the first example)
        std::vector<const char*> names, plugs;
    } cases[] = {
        {"", {"Heater1Name", "IronName"}, {"HeaterPlug", "IronPlug"}},
        {"FuseExample", {"Heater3Name", "OvenName", "FuseName"}, {"HeaterPlug3", "OvenPlug"}},
    };
    Open("Real-Life Examples");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names[0]);
        if (*c.example) Click(std::string("Canvas/RealLifePanel/") + c.example);
        Run(0.3f);
        for (const char* n : c.names) {
            ASSERT_TRUE(engine::testkit::Shown(n)) << n;
            auto* word = Obj(n)->GetComponent<engine::TextMesh>();
            ASSERT_NE(word, nullptr) << n;
            const engine::Rect box = on_screen::WordOnScreen(*word).box;
            for (const char* plug : c.plugs)
                EXPECT_FALSE(box.Overlaps(on_screen::Drawn(plug))) << plug << " lies over " << n;
        }
    }
}

TEST_F(ElectricCurrentLab, LeavingAnExperimentPutsItsInferenceDown) {
    Open("Real-Life Examples");
    Run(0.2f);
    for (const char* part : {"HeaterPlug", "IronPlug", "Iron"}) Use(part);
    ASSERT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance && InferencePanelSetText::instance->UP; }, 5));
    Click("Canvas/TabBar/Magnetic Effects of Current");
    Click("Canvas/TabBar/Magnetic Effects of Current/subTab_Magnetic Effects of Current/Compass");
    Run(0.5f);
    EXPECT_FALSE(InferencePanelSetText::instance->UP);
}

TEST_F(ElectricCurrentLab, TheMatchQuizCountsRightPairsAndRetryFreesOnlyTheWrongOnes) {
    Click("Canvas/QuizButton");
    auto* quiz = Obj("Canvas/MatchQuiz")->GetComponent<MatchController>();
    ASSERT_NE(quiz, nullptr);
    // A right pick with no left pick standing does nothing.
    Click("Canvas/MatchQuiz/Rights/Cell");
    EXPECT_TRUE(engine::testkit::Any("Canvas/MatchQuiz/Rights/Cell")->GetComponent<engine::Button>()->interactable);
    struct Pick {
        const char *left, *right;
    };
    for (const Pick& p : std::vector<Pick>{{"Cell", "Cell"}, {"Key", "Bulb"}, {"Bulb", "Key"}, {"Fuse", "Fuse"}}) {
        Click(std::string("Canvas/MatchQuiz/Lefts/") + p.left);
        Click(std::string("Canvas/MatchQuiz/Rights/") + p.right);
    }
    EXPECT_EQ(quiz->RightPairs(), 2);
    // A pair is shown by two marks of its left button's own colour, and both buttons are locked.
    for (const char* left : {"Key", "Fuse"}) {
        const std::string right = quiz->SelectedResult().at(left);
        auto colour = [](const std::string& path) {
            return engine::testkit::Any(path)->GetComponent<engine::Image>()->color;
        };
        const engine::Color l = colour(std::string("Canvas/MatchQuiz/Lefts/") + left + "/" + left + "Mark");
        const engine::Color r = colour("Canvas/MatchQuiz/Rights/" + right + "/" + right + "Mark");
        EXPECT_FLOAT_EQ(l.r, r.r) << left;
        EXPECT_FLOAT_EQ(l.b, r.b) << left;
        EXPECT_FALSE(engine::testkit::Any(std::string("Canvas/MatchQuiz/Lefts/") + left)
                         ->GetComponent<engine::Button>()
                         ->interactable);
    }
    Click("Canvas/MatchQuiz/Submit");
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/MatchQuiz/QuizResult"), "Correct answers: 2 of 5");
    Click("Canvas/MatchQuiz/Retry");
    EXPECT_EQ(quiz->SelectedResult().at("Cell"), "Cell");
    EXPECT_EQ(quiz->SelectedResult().at("Key"), "");
    EXPECT_FALSE(engine::testkit::Any("Canvas/MatchQuiz/Rights/Cell")->GetComponent<engine::Button>()->interactable)
        << "a right pair stays";
    EXPECT_TRUE(engine::testkit::Any("Canvas/MatchQuiz/Rights/Bulb")->GetComponent<engine::Button>()->interactable);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/MatchQuiz/Submit"));
}

}  // namespace

// The electric-current lab, headless, on its own scene, as a student uses it: the tab bar built
// from the lab's tree, every experiment walked by pressing (or carrying) its parts when each step
// awaits them, the compass's needle and the electromagnet's pins answering the panels' sliders, the
// bell's hammer stepped by hand, the match quiz; and the tables the controllers read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "experiments/physics/effects_of_electric_current/Circuits.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"
#include "experiments/physics/effects_of_electric_current/MatchController.h"
#include "tests/experiments/LabScene.h"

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
    ::testing::Values(Walk{"Electrical Components & Symbols", {"Cell", "Battery", "Key", "Bulb", "Wire"}},
                      Walk{"Heating Effects on Various Items", {"Plug", "TungstenBulb", "LedBulb"}},
                      Walk{"Real-Life Examples", {"Heater", "Iron", "Fuse", "MCB"}},
                      Walk{"Electric Bell", {"Bell_Cover", "Box"}}));

TEST_F(ElectricCurrentLab, TheCellAndBulbAreCarriedOntoTheirPlacesAndTheClosedCircuitLightsTheBulb) {
    Open("Designing an Electric Circuit");
    const engine::Vector3 start = Obj("Bulb")->transform()->position();
    Carry("Cell", "CellPlace");
    EXPECT_EQ(bench->currentObjectIndex(), 1) << "the cell was put on its place";
    // The bulb let go far from its place goes back and its step still waits.
    Carry("Bulb", "CellPlace");
    EXPECT_LT((Obj("Bulb")->transform()->position() - start).magnitude(), 0.01f);
    EXPECT_EQ(bench->currentObjectIndex(), 1);
    Carry("Bulb", "BulbPlace");
    EXPECT_LT((Obj("Bulb")->transform()->position() - Obj("BulbPlace")->transform()->position()).magnitude(), 0.01f);
    Use("Wires_Coil");
    ASSERT_TRUE(world.RunUntil([&] { return Obj("Wires") != nullptr; }, 5)) << "the wires show";
    Use("Pin");
    Run(2);
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InferencePanel/Message").find("the bulb glows"), std::string::npos);
}

TEST_F(ElectricCurrentLab, TheElectromagnetHoldsThePinsOnceTheCurrentIsStrongEnough) {
    Open("Electromagnet");
    auto* em = Obj("Controller/Electromagnet")->GetComponent<ElectromagnetController>();
    ASSERT_NE(em, nullptr);
    Click("Canvas/ElectromagnetPanel/CreateCircuit");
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

TEST_F(ElectricCurrentLab, TheCompassNeedleTurnsWithTheCurrentAndBackWhenItIsReversed) {
    Open("Compass");
    auto* cc = Obj("Controller/Compass")->GetComponent<CardboardCompassController>();
    ASSERT_NE(cc, nullptr);
    Use("Magnet");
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

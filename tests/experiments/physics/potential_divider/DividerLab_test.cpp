// The potential divider as a student uses it, on its own scene, headless at a fixed step: circuits
// chosen, parts edited on their panels, answers checked and the multimeter read in the top view.
#include "tests/experiments/physics/potential_divider/DividerLab.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/window/Legibility.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/UIManager.h"
#include "tests/experiments/OnScreen.h"

namespace divider_test {
namespace {

using PotentialDivider::AppManager;

TEST_F(DividerLab, CircuitOneAnsweredAndMeasured) {
    Choose(1);
    EXPECT_EQ(TextOf("Canvas/AnswerPanel/AnswerQuestion"), "What is V<sub>2</sub>out?");
    EXPECT_TRUE(Shown("Canvas/CircuitDiagram/Diagram1(Clone)"));
    SetResistor(1, 2, 2);  // 20 ohm beside R1's 10 ohm, 9 V
    EXPECT_EQ(TextOf(Live(1) + "R2LabelHolder/R2Label/R2LabelFace/R2LabelValue"), "20\u03A9");
    Answer("6");
    EXPECT_EQ(Verdict(), "Correct. Verify using multimeter.");
    EXPECT_EQ(Meter(), "6.00V");
    // The measuring circles in the top view: across R1, then on resistance, then the loop current.
    Press(Live(1) + "R1Click");
    EXPECT_EQ(Meter(), "3 V");
    Click("Canvas/Multimeter/MeterResistance");
    EXPECT_EQ(Meter(), "10 \u03A9");
    Press(Live(1) + "currentPoint1Click");
    EXPECT_EQ(Meter(), "0.30 A");
    EXPECT_FALSE(Shown(Live(1) + "currentPoint1/currentPoint1Wire")) << "the meter is in the loop";
    EXPECT_TRUE(Shown(Live(1) + "mHandels_Wire"));
    Run(5);
    EXPECT_EQ(Verdict(), "") << "the verdict box closes 5 s after the answer";
}

TEST_F(DividerLab, AnswersAreJudgedAtTheMetersDigits) {
    struct Case {
        int battery, r1, r2;
        const char* typed;
        const char* verdict;
        const char* meter;
    } cases[] = {
        {1, 3, 4, "6.78", "Correct. Verify using multimeter.", "6.78V"},  // 39 / 69 x 12
        {1, 3, 4, "6.79", "Oops! Incorrect. Verify using multimeter.", "6.78V"},
        {0, 1, 1, "4.5", "Correct. Verify using multimeter.", "4.50V"},
        {2, 5, 1, "2.46", "Correct. Verify using multimeter.", "2.46V"},  // 10 / 61 x 15 = 2.459
        {2, 5, 1, "2.45", "Oops! Incorrect. Verify using multimeter.", "2.46V"},
    };
    for (const auto& c : cases) {
        Choose(1);
        SetBattery(1, c.battery);
        SetResistor(1, 1, c.r1);
        SetResistor(1, 2, c.r2);
        Answer(c.typed);
        EXPECT_EQ(Verdict(), c.verdict) << c.typed;
        EXPECT_EQ(Meter(), c.meter) << c.typed;
        Click("Canvas/ReEnterButton");
        Run(1.2f);
    }
}

TEST_F(DividerLab, AWireForTheAskedResistorMakesTheAnswerZero) {
    Choose(2);
    Wire(2, 3);
    EXPECT_FALSE(Shown("Canvas/ResistorPanel")) << "the panel closes";
    EXPECT_TRUE(Shown(Live(2) + "R3Wire"));
    EXPECT_FALSE(Shown(Live(2) + "Resistor3"));
    Answer("0");
    EXPECT_EQ(Verdict(), "Correct. Verify using multimeter.");
    EXPECT_EQ(Meter(), "") << "the meter is not moved";
    // Re-enter rebuilds the circuit: the resistor is back.
    Click("Canvas/ReEnterButton");
    Run(1.2f);
    EXPECT_TRUE(Shown(Live(2) + "Resistor3"));
    EXPECT_FALSE(Shown(Live(2) + "R3Wire"));
}

// A resistor made a wire takes its whole name card with it, the card's post too: nothing of it is
// left standing beside the wire, in a series or a parallel circuit.
TEST_F(DividerLab, AResistorMadeAWireLeavesNoPieceOfItsCard) {
    struct Case {
        int circuit, resistor;
    } cases[] = {{2, 3}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circuit " << c.circuit << ", R" << c.resistor);
        Choose(c.circuit);
        const std::string card = Live(c.circuit) + "R" + std::to_string(c.resistor) + "LabelHolder/R" +
                                 std::to_string(c.resistor) + "Label";
        ASSERT_TRUE(Shown(card + "/R" + std::to_string(c.resistor) + "LabelPost"));
        Wire(c.circuit, c.resistor);
        EXPECT_TRUE(Shown(Live(c.circuit) + "R" + std::to_string(c.resistor) + "Wire"));
        EXPECT_FALSE(Shown(card + "/R" + std::to_string(c.resistor) + "LabelPost")) << "the card's post";
        EXPECT_FALSE(Shown(card + "/R" + std::to_string(c.resistor) + "LabelFace")) << "the card's face";
        Click("Canvas/ReEnterButton");
        Run(1.2f);
    }
}

TEST_F(DividerLab, AShortedParallelCircuitDamagesItsBatteryOnce) {
    for (int n : {3, 4}) {
        Choose(n);
        Wire(n, 1);
        world.Step();
        auto* battery = Any(Live(n) + "Battery")->GetComponent<PotentialDivider::Battery>();
        EXPECT_TRUE(battery->isExploded && battery->particleSystemPlayed) << n;
        EXPECT_TRUE(Shown("Canvas/ShortCircuit")) << n;
        EXPECT_FALSE(Interactable("Canvas/ReEnterButton")) << n;
        EXPECT_FALSE(Interactable("Canvas/AnswerButton")) << n;
        auto* renderer = battery->batteryMaterials[0].get();
        EXPECT_EQ(renderer->material()->color(), battery->batteryDamagedTexture[0]) << n;
        Run(3.1f);
        EXPECT_FALSE(Shown("Canvas/ShortCircuit")) << n;
        EXPECT_FALSE(Interactable("Canvas/AnswerButton")) << "locked until the circuit is rebuilt";
        // A second resistor shorted fires nothing again.
        Wire(n, 2);
        world.Step();
        EXPECT_FALSE(Shown("Canvas/ShortCircuit")) << n;
    }
}

TEST_F(DividerLab, AnUndefinedBranchEndsTheStepWithTheReadingsKept) {
    Choose(3);
    Press(Live(3) + "Battery");
    Click("Canvas/BatteryPanel/BatteryPanelClose");
    Click("Canvas/MeasureButton");
    Run(1.2f);
    Press(Live(3) + "BatteryClick");
    ASSERT_EQ(Meter(), "9 V");
    // Both resistors wires (the parallel combination is 0 / 0): measuring a branch clears the
    // highlights but leaves the readings and the meter as they were.
    auto* first = Any(Live(3) + "Resistor1")->GetComponent<PotentialDivider::Resistor>();
    auto* second = Any(Live(3) + "Resistor2")->GetComponent<PotentialDivider::Resistor>();
    first->isDestroyed = second->isDestroyed = true;
    Press(Live(3) + "resistor2CurrentPointClick");
    EXPECT_EQ(Meter(), "9 V");
    EXPECT_EQ(AppManager::voltageOut, 9);
    EXPECT_FALSE(Shown(Live(3) + "mHandels_Wire2"));
}

// The question names a resistor: while the student types the answer, each resistor and its value
// stays in sight beside the panel.
TEST_F(DividerLab, TheQuestionLeavesEveryResistorAndItsValueInSight) {
    const struct { int circuit, resistors; } cases[] = {{1, 2}, {2, 3}, {3, 2}, {4, 3}, {5, 5}, {6, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE("circuit " + std::to_string(c.circuit));
        Choose(c.circuit);
        Click("Canvas/AnswerButton");
        ASSERT_TRUE(Shown("Canvas/AnswerPanel"));
        const engine::Rect panel = on_screen::Laid("Canvas/AnswerPanel");
        for (int k = 1; k <= c.resistors; ++k)
            for (const std::string& part :
                 {"Resistor" + std::to_string(k), "R" + std::to_string(k) + "LabelHolder"}) {
                EXPECT_FALSE(panel.Overlaps(on_screen::Drawn(Live(c.circuit) + part)))
                    << "the question covers " << part;
            }
        Click("Canvas/AnswerButton");
        Click("Canvas/ReEnterButton");
        Run(1.2f);
    }
}

// Each resistor's name and value on its card read on a laptop's 1366 x 768 screen in the view the
// circuit opens in, every circuit, in letters no smaller than those of the lab's buttons: the cards at
// the back of the board were the smallest words on the screen. The cards stay apart, so that no value
// runs into its neighbour's.
TEST_F(DividerLab, TheResistorsCardsReadOnALaptop) {
    const struct { int circuit, resistors; } cases[] = {{1, 2}, {2, 3}, {3, 2}, {4, 3}, {5, 5}, {6, 6}};
    const on_screen::LaptopScreen laptop;
    world.Step();  // the screen laid out anew at its size
    const float buttons =
        Any("Canvas/FrontViewButton")->GetComponentInChildren<engine::Text>(true)->fontSize *
        Any("Canvas")->GetComponent<engine::CanvasScaler>()->ComputeScaleFactor();
    ASSERT_GE(buttons, engine::window::kLeastLetterHeight);
    for (const auto& c : cases) {
        SCOPED_TRACE("circuit " + std::to_string(c.circuit));
        Choose(c.circuit);
        Run(0.5f);
        std::vector<engine::Rect> cards;
        for (int k = 1; k <= c.resistors; ++k) {
            const std::string r = "R" + std::to_string(k), face = Live(c.circuit) + r + "LabelHolder/" + r +
                                                                  "Label/" + r + "LabelFace/" + r + "Label";
            for (const char* line : {"Name", "Value"}) {
                SCOPED_TRACE(face + line);
                ASSERT_TRUE(Shown(face + line));
                const auto* words = Any(face + line)->GetComponent<engine::TextMesh>();
                ASSERT_NE(words, nullptr);
                const float high = on_screen::WordOnScreen(*words).high;
                EXPECT_GE(high, buttons) << "\"" << words->text << "\" " << high << " px";
            }
            cards.push_back(on_screen::Drawn(face + "Card"));
        }
        for (size_t a = 0; a < cards.size(); ++a)
            for (size_t b = a + 1; b < cards.size(); ++b)
                EXPECT_FALSE(cards[a].Overlaps(cards[b])) << "the cards of R" << a + 1 << " and R" << b + 1;
    }
}

TEST_F(DividerLab, TheAnswerPanelAndItsBadInput) {
    Choose(1);
    Click("Canvas/AnswerButton");
    EXPECT_TRUE(Shown("Canvas/AnswerPanel"));
    Click("Canvas/AnswerButton");
    EXPECT_FALSE(Shown("Canvas/AnswerPanel")) << "a second press closes it";
    Click("Canvas/AnswerButton");
    // No number: no verdict and no trip to the meter; the panel stays open and asks for a number
    // (it closed and went to the top view with no word).
    for (const char* typed : {"six", ""}) {
        SCOPED_TRACE(typed);
        engine::testkit::Type(world, "Canvas/AnswerPanel/AnswerField", typed);
        Click("Canvas/AnswerPanel/SubmitAnswer");
        Run(1.2f);
        EXPECT_EQ(Verdict(), "Type a number, as 4.5, then Submit.");
        EXPECT_EQ(Meter(), "");
        EXPECT_TRUE(Shown("Canvas/AnswerPanel"));
        EXPECT_FALSE(PotentialDivider::UIManager::instance->cameraIsOnTop);
        EXPECT_EQ(TextOf("Canvas/AnswerPanel/AnswerField/AnswerFieldText"), typed) << "the text stays";
    }
    // A number then is judged as ever.
    engine::testkit::Type(world, "Canvas/AnswerPanel/AnswerField", "4.5");
    Click("Canvas/AnswerPanel/SubmitAnswer");
    Run(1.2f);
    EXPECT_EQ(Verdict(), "Correct. Verify using multimeter.");
    EXPECT_FALSE(Shown("Canvas/AnswerPanel"));
}

TEST_F(DividerLab, PickingOnTheBench) {
    Choose(1);
    Press(Live(1) + "Resistor1");
    EXPECT_TRUE(Shown("Canvas/ResistorPanel"));
    auto* app = AppManager::instance.get();
    EXPECT_EQ(app->selectedComponent->name, "Resistor1");
    auto body = Any(Live(1) + "Resistor1/Resistor_Body")->GetComponent<engine::Renderer>();
    EXPECT_EQ(body->materials()[0]->shader, app->outlinedShader) << "a picked resistor is highlighted";
    // The battery: its panel, no highlight, and the resistor's highlight taken off.
    Press(Live(1) + "Battery");
    EXPECT_TRUE(Shown("Canvas/BatteryPanel"));
    EXPECT_FALSE(Shown("Canvas/ResistorPanel"));
    EXPECT_NE(body->materials()[0]->shader, app->outlinedShader);
    // A press on the table keeps the battery selected.
    Press("Bench/Table");
    EXPECT_EQ(app->selectedComponent->name, "Battery");
    engine::testkit::SetSlider("Canvas/BatteryPanel/BatteryPanelSlider", 2);
    world.Step();
    EXPECT_EQ(TextOf(Live(1) + "Battery/BatteryTag/BatteryVolts"), "15V");
    EXPECT_TRUE(Shown(Live(1) + "Battery/Battery15V"));
    EXPECT_FALSE(Shown(Live(1) + "Battery/Battery9V"));
}

// Another circuit chosen while a part's panel is open closes the panel with the old circuit: left
// open it would edit a part no longer on the bench, its slider moving nothing the student can see.
TEST_F(DividerLab, AnotherCircuitClosesTheOpenPartsPanel) {
    struct Open {
        const char* part;
        const char* panel;
    };
    for (const Open& open :
         {Open{"Resistor2", "Canvas/ResistorPanel"}, Open{"Battery", "Canvas/BatteryPanel"}}) {
        SCOPED_TRACE(open.part);
        Choose(1);
        Press(Live(1) + open.part);
        ASSERT_TRUE(Shown(open.panel));
        Choose(2);
        EXPECT_FALSE(Shown(open.panel));
        EXPECT_EQ(AppManager::instance->selectedComponent, nullptr);
        // The new circuit's parts open their panels as before.
        Press(Live(2) + open.part);
        EXPECT_TRUE(Shown(open.panel));
    }
}

// Where a wire's mesh is drawn, in the world.
engine::Bounds DrawnBounds(const std::string& path) {
    engine::GameObject* o = Obj(path);
    auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
    EXPECT_NE(r, nullptr) << path;
    return r ? r->bounds() : engine::Bounds{};
}

// Each branch's current-measuring piece of wire runs on into its resistor's lead: no wire end stops
// short of the part it leads to (a stub above the resistor, a gap in the branch).
TEST_F(DividerLab, EachCurrentPointsWireMeetsItsResistorsLead) {
    struct Case {
        int circuit;
        const char* point;
        int resistor;
    } cases[] = {{3, "resistor1CurrentPoint", 1}, {3, "resistor2CurrentPoint", 2},
                 {4, "resistor3CurrentPoint", 3}, {5, "resistor1CurrentPoint", 1},
                 {5, "resistor4CurrentPoint", 4}, {5, "resistor5CurrentPoint", 5},
                 {6, "r1CurrentPoint", 1},        {6, "r2CurrentPoint", 2},
                 {6, "r3CurrentPoint", 3},        {6, "r4_5CurrentPoint", 4}};
    int shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circuit " << c.circuit << ", " << c.point);
        if (c.circuit != shown) {
            Choose(c.circuit);
            shown = c.circuit;
        }
        const std::string piece = Live(c.circuit) + c.point + "/" + c.point + "Wire/" + c.point + "Wire1";
        const std::string k = std::to_string(c.resistor);
        engine::Bounds lead = DrawnBounds(Live(c.circuit) + "R" + k + "Out/R" + k + "Legs/R" + k + "Legs1");
        lead.Expand(0.001f);
        EXPECT_TRUE(DrawnBounds(piece).Intersects(lead)) << "the wire stops short of R" << k << "'s lead";
    }
}

// At the parallel circuits' last branch the rails turn the corners into it themselves: the branch's
// own wires (its current-measuring piece at the top, its wire down at the bottom) stop short of the
// rails, where their ends once stood out of the corner.
TEST_F(DividerLab, TheRailsTurnIntoTheLastBranchLeavingNoWireEndAtACorner) {
    struct Case {
        int circuit;
        const char* point;
        int branch;
    } cases[] = {{3, "resistor2CurrentPoint", 2}, {4, "resistor3CurrentPoint", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "circuit " << c.circuit);
        Choose(c.circuit);
        const std::string at = Live(c.circuit), b = "Branch" + std::to_string(c.branch) + "Down";
        const engine::Bounds top = DrawnBounds(at + "TopRail/TopRail1"),
                             bottom = DrawnBounds(at + "BottomRail/BottomRail1"),
                             piece = DrawnBounds(at + c.point + "/" + c.point + "Wire/" + c.point + "Wire1"),
                             down = DrawnBounds(at + b + "/" + b + "1");
        const float thick = piece.size().x;  // the wire's thickness, across the upright piece
        ASSERT_GT(thick, 0.f);
        EXPECT_LT(piece.max().z, top.max().z - thick) << "the measuring piece's end stands in the top corner";
        EXPECT_GT(down.min().z, bottom.min().z + thick) << "the branch's end stands in the bottom corner";
    }
}

TEST_F(DividerLab, ThirtyOhmHasBandsOfItsOwn) {
    Choose(1);
    SetResistor(1, 1, 2);
    auto band = [&](int i) {
        return Any(Live(1) + "Resistor1/Resistor_Body/Band" + std::to_string(i))
            ->GetComponent<engine::Renderer>()
            ->material()
            ->color();
    };
    engine::Color twenty = band(0);
    SetResistor(1, 1, 3);
    EXPECT_NE(band(0), twenty) << "30 ohm starts orange, 20 ohm red";
    EXPECT_EQ(TextOf(Live(1) + "R1LabelHolder/R1Label/R1LabelFace/R1LabelValue"), "30\u03A9");
}

TEST_F(DividerLab, AFreshSceneStartsWithABlankMeterAndAnUneditedBatteryReadsItsOwnCurrent) {
    AppManager::voltageOut = 7;
    AppManager::batteryCurrent = 550;
    Load();
    EXPECT_EQ(AppManager::voltageOut, 0);
    Choose(1);
    Click("Canvas/MeasureButton");
    Run(1.2f);
    Press(Live(1) + "BatteryClick");
    Click("Canvas/Multimeter/MeterCurrent");
    EXPECT_EQ(Meter(), "1.50 A");
}

TEST_F(DividerLab, CircuitSixPutsRSixsWireBackAfterTheBranchOfRThree) {
    Choose(6);
    Click("Canvas/MeasureButton");
    Run(1.2f);
    Press(Live(6) + "r3CurrentPointClick");
    Press(Live(6) + "r6CurrentPointClick");
    EXPECT_FALSE(Shown(Live(6) + "r6CurrentPoint/r6CurrentPointWire"));
    EXPECT_EQ(Meter(), "0.90 A");
    Run(1.6f);
    EXPECT_TRUE(Shown(Live(6) + "r6CurrentPoint/r6CurrentPointWire"));
}

TEST_F(DividerLab, CircuitFourAcrossAResistorShowsTheBatteryVoltage) {
    Choose(4);
    Click("Canvas/MeasureButton");
    Run(1.2f);
    Press(Live(4) + "R3Click");
    EXPECT_EQ(Meter(), "9 V");
    EXPECT_NEAR(AppManager::batteryCurrent, 0.9f, 1e-5f) << "the current of that branch";
    EXPECT_EQ(AppManager::resistanceValue, 10);
}

TEST_F(DividerLab, ReEnterFromTheTopViewSendsTheGuidanceBackToMeasuring) {
    Choose(1);
    Click("Canvas/MeasureButton");
    Run(1.2f);
    EXPECT_TRUE(Shown(Live(1) + "R1Click")) << "the measuring circles show in the top view";
    Click("Canvas/ReEnterButton");
    Run(1.2f);
    EXPECT_FALSE(Shown(Live(1) + "R1Click"));
    EXPECT_TRUE(Interactable("Canvas/MeasureButton"));
    EXPECT_FALSE(Interactable("Canvas/ReEnterButton"));
}

// The caption over the view buttons names the view the bench's own moves of the camera take it to.
TEST_F(DividerLab, TheViewsCaptionFollowsTheBenchsOwnMovesOfTheCamera) {
    Choose(1);
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* caption;
    } steps[] = {
        {"an answer sent", [&] { Answer("6"); }, "Top View"},
        {"Re-enter", [&] { Click("Canvas/ReEnterButton"); }, "Front View"},
        {"Measure", [&] { Click("Canvas/MeasureButton"); }, "Top View"},
        {"Re-enter again", [&] { Click("Canvas/ReEnterButton"); }, "Front View"},
        {"Info view", [&] { Click("Canvas/InfoButton"); }, "Info View"},
        {"Info view again", [&] { Click("Canvas/InfoButton"); }, "Front View"},
    };
    for (const Step& s : steps) {
        s.act();
        Run(1.2f);
        EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), s.caption) << s.what;
    }
}

// Before a circuit is chosen there is nothing to answer, measure or look at close up: those buttons
// wait for the first circuit, and the views stay as they are.
TEST_F(DividerLab, AnswerMeasureAndInfoWaitForACircuit) {
    const char* waiting[] = {"Canvas/AnswerButton", "Canvas/MeasureButton", "Canvas/InfoButton"};
    auto live = [&](const char* path) { return Any(path)->GetComponent<engine::Button>()->IsInteractable(); };
    for (const char* b : waiting) {
        EXPECT_FALSE(live(b)) << b << " with no circuit";
        Click(b);
        Run(1.2f);
        EXPECT_FALSE(Shown("Canvas/AnswerPanel")) << b;
        EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), "Front View") << b;
    }
    Choose(1);
    for (const char* b : waiting) EXPECT_TRUE(live(b)) << b << " with circuit 1 on the bench";
    Answer("6");
    Run(1.2f);
    EXPECT_FALSE(live("Canvas/InfoButton")) << "the top view has no info view";
    Choose(2);  // another circuit from the top view: back on the bench, its info view open again
    Run(1.2f);
    EXPECT_TRUE(live("Canvas/InfoButton"));
    EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), "Front View");
}

TEST_F(DividerLab, ACircuitOrColourTheSceneLacksIsNamedAndChangesNothing) {
    Choose(2);
    auto* ui = PotentialDivider::UIManager::instance.get();
    engine::GameObject* live = ui->activeTemplate.get();
    engine::Log::Capture log;
    for (int index : {-1, 6, 40}) ui->LoadCircuitModel(index);
    world.Step();
    EXPECT_EQ(ui->activeTemplate.get(), live) << "the live circuit stays";
    EXPECT_EQ(ui->currentCircuitIndex, 1);
    EXPECT_TRUE(log.Contains("circuit 7")) << "the missing circuit is named";
    auto* r = Any(Live(2) + "Resistor1")->GetComponent<PotentialDivider::Resistor>();
    r->SetColorCode(9);
    EXPECT_TRUE(log.Contains("colour code 9"));
}

}  // namespace
}  // namespace divider_test

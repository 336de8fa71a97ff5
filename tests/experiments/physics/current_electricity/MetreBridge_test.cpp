// The metre bridge as a student uses it: the box's plugs, the key before the jockey, the
// galvanometer following the jockey (its swing with the supply), the wire's resistance judged from
// the balance, the gaps swapped, and equal wires joined in series and in parallel.
#include <cmath>
#include <cstdio>

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

using CurrentElectricity::MeterBridge_Controller;

const std::string kBridge = "Experiments/1.2/BridgeBench(Clone)/";
const std::string kBridgeUI = "UICanvas/Panel1.2/BridgePanel(Clone)/";

struct MetreBridge : ElecLab {
    MeterBridge_Controller* Bridge() { return MeterBridge_Controller::instance.get(); }
    void Open() {
        Click("UICanvas/TabBar/1.2");
        Run(1.2f);
    }
};

TEST_F(MetreBridge, ThePlugsSetTheBoxAndTheJockeyWaitsForTheKey) {
    Open();
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "0");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugTwoButton");
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "7");
    Click(kBridgeUI + "ResistanceBoxPanel/PlugTwoButton");
    EXPECT_EQ(TextOf(kBridge + "ResistanceBox/BoxTotal/BoxTotalText"), "5");
    Run(0.1f);
    EXPECT_FLOAT_EQ(Bridge()->R1, 5.f);
    EXPECT_GE(Bridge()->ResistanceInwire, 2.f);
    EXPECT_LE(Bridge()->ResistanceInwire, 10.f);
    // The jockey takes no press until the key is in.
    Bridge()->EnableJockey();
    EXPECT_FALSE(Any(kBridge + "Jockey1")->activeSelf());
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(1.f);
    EXPECT_FALSE(Bridge()->keyIn) << "the key takes 2 s";
    auto wireColour = [&] {
        auto* r = Obj(kBridge + "BridgeWireKey")->GetComponentInChildren<engine::MeshRenderer>();
        return r ? r->material()->GetColor("_Color") : engine::Color{};
    };
    EXPECT_EQ(wireColour(), Bridge()->Wireoff) << "the wires dull while the key is out";
    Run(1.2f);
    ASSERT_TRUE(Bridge()->keyIn);
    EXPECT_EQ(wireColour(), Bridge()->WireOn);
    Press(kBridge + "Jockey/JockeyGrip");
    EXPECT_TRUE(Obj(kBridge + "Jockey1"));
    Click(kBridgeUI + "ShiftComponents");
    EXPECT_EQ(wireColour(), Bridge()->Wireoff) << "the swap takes the key out";
}

// The galvanometer's lead runs to the jockey wherever it stands on the wire: a lead laid to the
// jockey's rest place was left hanging there in mid-air once the jockey was on the wire.
TEST_F(MetreBridge, TheGalvanometersLeadFollowsTheJockey) {
    Open();
    const std::string rest = kBridge + "BridgeWireJockey", lead = kBridge + "BridgeWireJockeyOnWire/JockeyLead";
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    EXPECT_TRUE(Obj(rest)) << "the lead hangs to the jockey at rest";
    EXPECT_FALSE(Obj(lead + "2"));
    Press(kBridge + "Jockey/JockeyGrip");
    Click(kBridgeUI + "JockeyPosition");
    // The far end of a laid cylinder (its height 2 along its own y).
    auto end = [](const std::string& path, float side) {
        engine::Transform* t = Obj(path)->transform();
        return t->position() + t->up() * (side * t->lossyScale().y);
    };
    struct Case {
        float l;
    } cases[] = {{5}, {50}, {95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l);
        SetSlider(kBridgeUI + "PositionSlider/JockeySlider", c.l);
        Run(0.1f);
        EXPECT_FALSE(Obj(rest)) << "no lead left at the jockey's rest place";
        ASSERT_TRUE(Obj(lead + "1") && Obj(lead + "2"));
        const engine::Vector3 jockey = Obj(kBridge + "Jockey1/Jockey1LeadEnd")->transform()->position();
        const engine::Vector3 galvanometer = Obj(kBridge + "GalvanometerLeadEnd")->transform()->position();
        EXPECT_LT((end(lead + "2", 1) - jockey).magnitude(), 1e-3f) << "the lead ends on the jockey";
        EXPECT_LT((end(lead + "1", -1) - galvanometer).magnitude(), 1e-3f) << "and starts at the galvanometer";
        EXPECT_LT((end(lead + "1", 1) - end(lead + "2", -1)).magnitude(), 1e-3f) << "its two lengths meet";
    }
    Click(kBridgeUI + "ShiftComponents");
    Run(0.1f);
    EXPECT_TRUE(Obj(rest)) << "the jockey back at rest, its lead with it";
    EXPECT_FALSE(Obj(lead + "1"));
}

TEST_F(MetreBridge, TheGalvanometerFollowsTheJockeyAndTheBalanceGivesTheWire) {
    Open();
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    Press(kBridge + "Jockey/JockeyGrip");
    Click(kBridgeUI + "JockeyPosition");
    const float X = Bridge()->ResistanceInwire;
    struct Case {
        float l;
    } cases[] = {{10}, {34}, {90}};
    for (const auto& c : cases) {
        SetSlider(kBridgeUI + "PositionSlider/JockeySlider", c.l);
        Run(0.1f);
        float expected = CurrentElectricity::BridgeDeflection(5, X, c.l);  // the box in the left gap
        EXPECT_NEAR(Bridge()->DeflectionNeedle, expected, 1e-4f) << c.l;
        EXPECT_NEAR(Obj(kBridge + "Galvanometer/GalvanometerNeedle")->transform()->localEulerAngles().z,
                    std::fmod(90.f + expected * 6.f + 360.f, 360.f), 1e-2f);
        EXPECT_NEAR(Obj(kBridge + "Jockey1")->transform()->localPosition.x, -0.5f + c.l / 100.f, 1e-4f);
    }
    // The balance: the student's X from l to two decimals passes, the gaps the wrong way round do not.
    const float l = std::round(100 * 5 / (5 + X));
    SetSlider(kBridgeUI + "PositionSlider/JockeySlider", l);
    Click(kBridgeUI + "BridgeCalculate");
    char right[32], wrong[32];
    std::snprintf(right, sizeof right, "%.2f", 5 * (100 - l) / l);
    std::snprintf(wrong, sizeof wrong, "%.2f", 5 * l / (100 - l));
    const std::string q = kBridgeUI + "BridgeResistancePanel/";
    Type(q + "BridgeAnswer", wrong);
    Click(q + "BridgeSubmit");
    EXPECT_EQ(Obj(q + "BridgeSubmit")->GetComponent<engine::Image>()->color, engine::Color::red());
    EXPECT_TRUE(Obj(q + "BridgeShowAnswer"));
    Type(q + "BridgeAnswer", right);
    Click(q + "BridgeSubmit");
    EXPECT_EQ(Obj(q + "BridgeSubmit")->GetComponent<engine::Image>()->color, engine::Color::green());
}

TEST_F(MetreBridge, TheSupplySwingsTheNeedleButLeavesTheBalance) {
    Open();
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    EXPECT_FALSE(Obj(kBridgeUI + "VoltageSupply")->GetComponent<engine::Button>()->interactable)
        << "the supply waits for the key";
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    EXPECT_TRUE(Obj(kBridgeUI + "VoltageSupply")->GetComponent<engine::Button>()->interactable);
    Press(kBridge + "Jockey/JockeyGrip");
    Click(kBridgeUI + "VoltageSupply");
    ASSERT_TRUE(Obj(kBridgeUI + "SupplyPanel"));
    const float X = Bridge()->ResistanceInwire;
    // The whole centimetre nearest the balance: the needle next to nothing there at any supply.
    const float balance = std::round(100 * 5 / (5 + X));
    ASSERT_LT(std::fabs(CurrentElectricity::BridgeDeflection(5, X, balance)), 0.05f);
    struct Case {
        float supply, l, swing;  // the needle against its reading at the resting 2 V
    } cases[] = {{2, 20, 1}, {4, 20, 2}, {6, 20, 3}, {1, 20, 0.5f}, {6, balance, 3}, {1, balance, 0.5f}};
    for (const auto& c : cases) {
        SetSlider(kBridgeUI + "SupplyPanel/SupplySlider", c.supply);
        SetSlider(kBridgeUI + "PositionSlider/JockeySlider", c.l);
        Run(0.1f);
        EXPECT_NEAR(Bridge()->DeflectionNeedle, c.swing * CurrentElectricity::BridgeDeflection(5, X, c.l), 1e-3f)
            << c.supply << " V at " << c.l;
    }
}

TEST_F(MetreBridge, SwappingTheGapsTakesTheKeyOutAndTheBalanceMovesToTheOtherSide) {
    Open();
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    Press(kBridge + "Jockey/JockeyGrip");
    ASSERT_TRUE(Obj(kBridge + "Jockey1"));
    const float before = Bridge()->ResistanceInwire;
    Click(kBridgeUI + "ShiftComponents");
    Run(0.1f);
    EXPECT_FALSE(Bridge()->boxInLeftGap);
    EXPECT_NE(Bridge()->ResistanceInwire, before) << "a new wire";
    EXPECT_GE(Bridge()->ResistanceInwire, 2.f);
    EXPECT_LE(Bridge()->ResistanceInwire, 10.f);
    EXPECT_GT(Obj(kBridge + "ResistanceBox")->transform()->localPosition.x, 0) << "the box in the right gap";
    EXPECT_LT(Obj(kBridge + "UnknownWire")->transform()->localPosition.x, 0);
    EXPECT_FALSE(Bridge()->keyIn);
    EXPECT_FALSE(Obj(kBridge + "Jockey1")) << "the jockey back at rest";
    EXPECT_FALSE(Obj(kBridgeUI + "JockeyPosition")->GetComponent<engine::Button>()->interactable);
    EXPECT_FLOAT_EQ(Bridge()->JockeyAt(), 100) << "the slider at the end it starts from";
    // The key again, the jockey again; the balance is now 100 X / (X + R) from the left.
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    Press(kBridge + "Jockey/JockeyGrip");
    const float X = Bridge()->ResistanceInwire;
    const float l = std::round(100 * X / (5 + X));
    SetSlider(kBridgeUI + "PositionSlider/JockeySlider", l);
    Run(0.1f);
    EXPECT_NEAR(Bridge()->DeflectionNeedle, CurrentElectricity::BridgeDeflection(X, 5, l), 1e-4f);
    Click(kBridgeUI + "BridgeCalculate");
    char right[32];
    std::snprintf(right, sizeof right, "%.2f", 5 * l / (100 - l));
    const std::string q = kBridgeUI + "BridgeResistancePanel/";
    Type(q + "BridgeAnswer", right);
    Click(q + "BridgeSubmit");
    EXPECT_EQ(Obj(q + "BridgeSubmit")->GetComponent<engine::Image>()->color, engine::Color::green());
    // Swapped back, the box is on the left again and the slider at its other end.
    Click(kBridgeUI + "ShiftComponents");
    Run(0.1f);
    EXPECT_TRUE(Bridge()->boxInLeftGap);
    EXPECT_FLOAT_EQ(Bridge()->JockeyAt(), 0);
}

TEST_F(MetreBridge, AKeyPressedJustBeforeASwapDoesNotComeInAfterIt) {
    Open();
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(1.f);
    Click(kBridgeUI + "ShiftComponents");
    Run(1.5f);
    EXPECT_FALSE(Bridge()->keyIn) << "the swap took the key out; its old wait ends without effect";
}

// Equal wires joined in the gap: the balance gives the gap's equivalent resistance, each wire's
// follows from how many there are and how they are joined.
TEST_F(MetreBridge, WiresInSeriesAndInParallelAreJudgedByTheirEquivalentAndEachOne) {
    struct Case {
        const char* choice;  // the toggle
        const char* panel;   // the question the calculate button opens
        int n;
        bool series;
    } cases[] = {{"SeriesPanel/SeriesTwo", "SeriesResistancePanel", 2, true},
                 {"SeriesPanel/SeriesThree", "SeriesResistancePanel", 3, true},
                 {"ParallelPanel/ParallelTwo", "ParallelResistancePanel", 2, false},
                 {"ParallelPanel/ParallelThree", "ParallelResistancePanel", 3, false}};
    Open();
    Click(kBridgeUI + "ResistanceBoxPanel/PlugFiveButton");
    Press(kBridge + "BridgeKey/BridgeKeyGrip");
    Run(2.2f);
    Press(kBridge + "Jockey/JockeyGrip");
    const float X = Bridge()->ResistanceInwire;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        Click(kBridgeUI + (c.series ? "SeriesButton" : "ParallelButton"));
        ASSERT_TRUE(Obj(kBridgeUI + (c.series ? "SeriesPanel" : "ParallelPanel")));
        Click(kBridgeUI + c.choice);
        Run(0.1f);
        const float gap = CurrentElectricity::Combined(X, c.n, c.series);
        EXPECT_FLOAT_EQ(Bridge()->GapResistance(), gap);
        EXPECT_FALSE(Obj(kBridge + "UnknownWire/Coil") && c.series) << "the single coil gives way to the set";
        const float l = std::round(100 * 5 / (5 + gap));
        SetSlider(kBridgeUI + "PositionSlider/JockeySlider", l);
        Run(0.1f);
        EXPECT_NEAR(Bridge()->DeflectionNeedle, CurrentElectricity::BridgeDeflection(5, gap, l), 1e-4f);
        Click(kBridgeUI + "BridgeCalculate");
        const std::string q = kBridgeUI + c.panel + "/";
        ASSERT_TRUE(Obj(q)) << "the question that fits the wires";
        const float equivalent = 5 * (100 - l) / l;
        const float each = c.series ? equivalent / c.n : equivalent * c.n;
        char eq[32], one[32], wrong[32];
        std::snprintf(eq, sizeof eq, "%.2f", equivalent);
        std::snprintf(one, sizeof one, "%.2f", each);
        std::snprintf(wrong, sizeof wrong, "%.2f", equivalent);  // the gap's, given for each wire
        const std::string e = q + c.panel + std::string("Equivalent/") + c.panel + "Equivalent";
        const std::string i = q + c.panel + std::string("Individual/") + c.panel + "Individual";
        Type(e + "Answer", eq);
        Click(e + "Submit");
        EXPECT_EQ(Obj(e + "Submit")->GetComponent<engine::Image>()->color, engine::Color::green());
        Type(i + "Answer", wrong);
        Click(i + "Submit");
        EXPECT_EQ(Obj(i + "Submit")->GetComponent<engine::Image>()->color, engine::Color::red());
        Type(i + "Answer", one);
        Click(i + "Submit");
        EXPECT_EQ(Obj(i + "Submit")->GetComponent<engine::Image>()->color, engine::Color::green());
        Click(q + c.panel + "Close");
        // Unchosen again: the single wire comes back.
        Click(kBridgeUI + (c.series ? "SeriesButton" : "ParallelButton"));
        Click(kBridgeUI + c.choice);
        Run(0.1f);
        EXPECT_FLOAT_EQ(Bridge()->GapResistance(), X);
        EXPECT_TRUE(Obj(kBridge + "UnknownWire/Coil"));
        Click(kBridgeUI + (c.series ? "SeriesButton" : "ParallelButton"));  // put away
    }
}

// The screw gauge a student knows: at rest it stands on the table right of the wire's board, not in
// the air nor in the board; on the wire its anvil is under the wire and its spindle over it, the
// wire still held by its posts, the reading on a card above the thimble.
TEST_F(MetreBridge, TheScrewGaugeStandsOnTheTableAndClosesOnTheWire) {
    Open();
    Click(kBridgeUI + "ResistivityButton");
    Run(0.5f);
    const std::string exp = kBridge + "ResistivityExp/";
    const std::string body = exp + "ScrewGauge/GaugeBody/";
    auto box = [&](const std::string& path) {
        return Obj(path)->GetComponentInChildren<engine::MeshRenderer>()->bounds();
    };
    const engine::Bounds board = box(exp + "ResistivityWire/SampleBoard");
    const engine::Bounds table = box("Table");
    auto gauge = [&] {
        engine::Bounds all = box(body + "GaugeFrameLower");
        for (const char* part : {"GaugeFrameBack", "GaugeFrameUpper", "GaugeAnvil", "GaugeSpindle",
                                 "GaugeSleeve", "GaugeThimble", "GaugeRatchet"}) {
            const engine::Bounds b = box(body + part);
            all.Encapsulate(b.min());
            all.Encapsulate(b.max());
        }
        return all;
    };
    EXPECT_NEAR(gauge().min().y, table.max().y, 0.003f) << "at rest it stands on the table";
    EXPECT_GT(gauge().min().x, board.max().x) << "beside the board, not in it";
    Press(exp + "ScrewGauge");
    Run(3.3f);
    const engine::Bounds wire = box(exp + "ResistivityWire/SampleWire");
    const engine::Bounds anvil = box(body + "GaugeAnvil"), spindle = box(body + "GaugeSpindle");
    struct Case {
        const char* part;
        engine::Bounds b;
        float gap;  // from the wire: below it (<0) or above it (>0)
    } cases[] = {{"anvil", anvil, anvil.max().y - wire.min().y},
                 {"spindle", spindle, spindle.min().y - wire.max().y}};
    for (const auto& c : cases) {
        EXPECT_LT(std::fabs(c.gap), 0.003f) << "the " << c.part << " touches the wire";
        EXPECT_GT(c.b.center.x, wire.min().x + 0.05f) << c.part << " along the wire, not at its end";
        EXPECT_LT(c.b.center.x, wire.max().x - 0.05f) << c.part;
        EXPECT_NEAR(c.b.center.z, wire.center.z, 0.002f) << c.part << " on the wire's line";
    }
    EXPECT_LE(anvil.max().y, wire.min().y + 0.001f) << "the anvil under the wire";
    EXPECT_GE(spindle.min().y, wire.max().y - 0.001f) << "the spindle over it";
    EXPECT_GE(gauge().min().y, board.max().y - 0.001f) << "the frame on the board, not in it";
    EXPECT_LT(wire.max().y, box(exp + "ResistivityWire/SamplePostL").max().y)
        << "the wire still on its posts";
    const engine::Bounds card = box(exp + "ScrewGauge/GaugeReading/GaugeReadingCard");
    EXPECT_GT(card.min().y, box(body + "GaugeRatchet").max().y) << "the reading above the gauge, not over it";
}

// The resistivity experiment: the screw gauge on the wire frees the question after 3 s (put away
// before then, it frees nothing); the resistivity from the bridge's X, the gauge's diameter and the
// card's length passes, a wrong one offers the answer, and either way the materials follow.
TEST_F(MetreBridge, TheScrewGaugeFreesTheResistivityQuestionWhichLeadsToTheMetal) {
    Open();
    Click(kBridgeUI + "ResistivityButton");
    ASSERT_TRUE(Obj(kBridge + "ResistivityExp"));
    EXPECT_FALSE(Obj(kBridgeUI + "JockeyPosition")) << "the bridge's buttons give way to the experiment's";
    auto calculate = [&] { return Obj(kBridgeUI + "ResistivityPanel/CalculateResistivity")->GetComponent<engine::Button>(); };
    EXPECT_FALSE(calculate()->interactable);
    // Put away mid-measurement: nothing freed, the gauge back at rest.
    Press(kBridge + "ResistivityExp/ScrewGauge");
    Run(1.f);
    Click(kBridgeUI + "ResistivityPanel/BackToBridge");
    Run(3.f);
    Click(kBridgeUI + "ResistivityButton");
    EXPECT_FALSE(calculate()->interactable);
    Press(kBridge + "ResistivityExp/ScrewGauge");
    Run(2.8f);
    EXPECT_FALSE(calculate()->interactable) << "the gauge takes 3 s";
    Run(0.4f);
    ASSERT_TRUE(calculate()->interactable);
    EXPECT_TRUE(Obj(kBridge + "ResistivityExp/ScrewGauge/GaugeReading"));
    // The card gives the wire's length; the resistivity follows from it, the bridge's X and 0.25 mm.
    const float L = Bridge()->WireLength();
    EXPECT_EQ(TextOf(kBridge + "ResistivityExp/WireLengthCard"), "The coil's wire: " + engine::FormatFixed(L, 1) + " cm long");
    const float rho = CurrentElectricity::WireResistivityE8(Bridge()->ResistanceInwire, 0.25f, L);
    EXPECT_NEAR(rho, 9.7f, 0.02f) << "an iron wire";
    Click(kBridgeUI + "ResistivityPanel/CalculateResistivity");
    const std::string q = kBridgeUI + "ResistivityQuestionPanel/";
    ASSERT_TRUE(Obj(q));
    EXPECT_FALSE(Obj(q + "MaterialSelectPanel"));
    struct Case {
        const char* answer;
        bool passes;
    } cases[] = {{"0.97", false}, {"97", false}, {"9.7", true}};
    for (const auto& c : cases) {
        Type(q + "ResistivityAnswer", c.answer);
        Click(q + "ResistivitySubmit");
        EXPECT_EQ(Obj(q + "ResistivitySubmit")->GetComponent<engine::Image>()->color,
                  c.passes ? engine::Color::green() : engine::Color::red())
            << c.answer;
        EXPECT_EQ(Obj(q + "ResistivityShowAnswer") != nullptr, !c.passes) << c.answer;
    }
    ASSERT_TRUE(Obj(q + "MaterialSelectPanel"));
    Click(q + "MaterialSelectPanel/Copper");
    EXPECT_EQ(Obj(q + "MaterialSelectPanel/Copper")->GetComponent<engine::Image>()->color, engine::Color::red());
    Click(q + "MaterialSelectPanel/Iron");
    EXPECT_EQ(Obj(q + "MaterialSelectPanel/Iron")->GetComponent<engine::Image>()->color, engine::Color::green());
    // Back to the bridge: its buttons again, the experiment's apparatus put away.
    Click(kBridgeUI + "ResistivityPanel/BackToBridge");
    EXPECT_TRUE(Obj(kBridgeUI + "JockeyPosition"));
    EXPECT_FALSE(Obj(kBridge + "ResistivityExp"));
    EXPECT_FALSE(Obj(q));
}

TEST(CurrentElectricityMath, TheWiresResistivityFollowsItsResistanceDiameterAndLength) {
    struct Case {
        float ohms, diameterMm, lengthCm, rhoE8;
    } cases[] = {{2.61f, 0.25f, 132.1f, 9.7f}, {1, 1, 100, 78.54f}, {1, 0.5f, 0, 0}};
    for (const auto& c : cases) EXPECT_NEAR(CurrentElectricity::WireResistivityE8(c.ohms, c.diameterMm, c.lengthCm), c.rhoE8,
                                            0.01f * c.rhoE8 + 1e-6f);
    EXPECT_NEAR(CurrentElectricity::WireLengthCm(2.61f, 0.25f, 9.7f), 132.1f, 0.1f);
    EXPECT_EQ(CurrentElectricity::WireLengthCm(2.61f, 0.25f, 0), 0);
}

}  // namespace
}  // namespace elec_test

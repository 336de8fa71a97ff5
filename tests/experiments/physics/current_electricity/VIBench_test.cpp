// The V-I bench as a student uses it: the key's check and its second try, the needles, the reading
// table with its check and hints, the wire models, the answer panels and the reset.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/physics/current_electricity/NeedleDeflection.h"
#include "experiments/physics/current_electricity/QuestionResistance1.h"
#include "experiments/physics/current_electricity/VI_CurveUI.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

using CurrentElectricity::VI_CurveUI;

bool Shown(const std::string& path) {
    engine::GameObject* o = Any(path);
    return o && o->activeInHierarchy();
}
engine::Color FieldColour(const std::string& path) {
    return Obj(path)->GetComponent<engine::InputField>()->image()->color;
}
VI_CurveUI* Panel() { return VI_CurveUI::instance.get(); }

TEST_F(ElecLab, AWrongCircuitCanBeTriedAgainAndTheRightOneBringsTheMetersToLife) {
    OpenBench();
    PlaceAll();
    Click(kUI + "FixPlacementButton");
    Click(kUI + "ConnectWiresButton");
    Press(kBench + "Key/KeyGrip");
    EXPECT_TRUE(Shown(kUI + "InCorrectPanel"));
    EXPECT_FALSE(Shown(kUI + "TerminalPanel/AmmeterTerminals")) << "the check hides the terminal rows";
    EXPECT_FALSE(Shown(kUI + "TerminalPanel/WireTerminals")) << "the resistance wire's row too";
    // Trying again brings the terminals and the wiring back, so the circuit can be mended.
    Click(kUI + "InCorrectPanel/ShowPlacement");
    EXPECT_FALSE(Shown(kUI + "InCorrectPanel"));
    EXPECT_TRUE(Shown(kUI + "TerminalPanel/AmmeterTerminals"));
    EXPECT_TRUE(Shown(kUI + "TerminalPanel/WireTerminals"));
    EXPECT_TRUE(Shown(kUI + "ConnectWiresButton"));
    Click(kUI + "TerminalPanel/AmmeterTerminals/AmmeterSwap");
    Click(kUI + "ConnectWiresButton");
    auto* needle = Obj(kBench + "AmmeterHolder/AmmeterMeter/AmmeterPivot/AmmeterNeedle");
    Press(kBench + "Key/KeyGrip");
    EXPECT_TRUE(Shown(kUI + "CorrectPanel"));
    EXPECT_FALSE(Shown(kUI + "TerminalPanel/WireTerminals")) << "no row left to turn round over the closed circuit";
    Run(1.f);
    EXPECT_FALSE(needle->GetComponent<CurrentElectricity::NeedleDeflection>()->enabled())
        << "the needles wait for the key's 2.2 s";
    Run(1.5f);
    EXPECT_NEAR(needle->transform()->localEulerAngles().z, 3.915212f * 20.f, 1e-2f);
    Click(kUI + "CorrectPanel/LetsGo");
    EXPECT_TRUE(Shown(kMain + "CurrentVal"));
    EXPECT_EQ(TextOf(kMain + "CurrentVal"), "Current: 3.915 A");
    EXPECT_EQ(TextOf(kMain + "VoltageVal"), "Voltage: 0.085 V") << "three decimals and the unit, not 0.08478802";
}

TEST_F(ElecLab, TheLengthChoosesTheWireModelAndTheDiameterItsThickness) {
    CloseCircuit();
    Click(kUI + "CorrectPanel/LetsGo");
    struct Case {
        float length;
        const char* text;
        bool shows100;
    } cases[] = {{1, "100 cm", true}, {2, "200 cm", false}, {1, "100 cm", true}};

    for (const auto& c : cases) {
        SetSlider(kMain + "ResistanceWirePanel/WirelengthHolder/LengthSlider", c.length);
        EXPECT_EQ(TextOf(kMain + "ResistanceWirePanel/LengthText"), c.text);
        EXPECT_EQ(Shown(kBench + "ResistanceWireBoard/ResistanceWire100"), c.shows100);
        EXPECT_EQ(Shown(kBench + "ResistanceWireBoard/ResistanceWire200"), !c.shows100);
    }
    auto* strand = Obj(kBench + "ResistanceWireBoard/ResistanceWire100/ResistanceWire100Strand0");
    float thin = strand->transform()->localScale.x;
    SetSlider(kMain + "ResistanceWirePanel/WireDiameterHolder/DiameterSlider", 4);
    EXPECT_EQ(TextOf(kMain + "ResistanceWirePanel/DiameterText"), "2 mm");
    EXPECT_GT(strand->transform()->localScale.x, thin);
}

// The five rows recorded with the meters' values to three decimals (row 3 as given).
void RecordRows(ElecLab& lab, const std::string& row3Voltage) {
    const std::string t = kMain + "ReadingPanel/";
    for (int r = 0; r < 5; ++r) {
        lab.SetSlider(kMain + "RehostatHolder/RehostatSlider", static_cast<float>(r));
        lab.Run(0.05f);
        char i[32], v[32];
        std::snprintf(i, sizeof i, "%.3f", Panel()->CurrentValue);
        std::snprintf(v, sizeof v, "%.3f", Panel()->VoltageValue);
        lab.Type(t + "I" + std::to_string(r), i);
        lab.Type(t + "V" + std::to_string(r), r == 3 ? row3Voltage : v);
        lab.Click(t + "Submit" + std::to_string(r));
    }
}

// The student reads the meters into the table: it stands clear of both, and of the objective below
// it, at the laptop's size as at the full one.
TEST_F(ElecLab, TheReadingTableLeavesTheMetersItIsFilledFromInSight) {
    CloseCircuit();
    Click(kUI + "CorrectPanel/LetsGo");
    Click(kMain + "TakeReadingBtn");
    on_screen::AtBothSizes(
        [&] {
            ASSERT_TRUE(Shown(kMain + "ReadingPanel"));
            const engine::Rect table = on_screen::Laid(kMain + "ReadingPanel");
            for (const char* meter : {"AmmeterHolder", "VoltmeterHolder"})
                EXPECT_FALSE(table.Overlaps(on_screen::Drawn(kBench + meter)))
                    << "the table over the " << meter;
            EXPECT_FALSE(table.Overlaps(on_screen::Laid("UICanvas/BackBoard")))
                << "the table over the objective";
        },
        [&] { Run(0.2f); });
}

TEST_F(ElecLab, TheTablePassesWhatTheMetersReadAndHintsTheRowThatSlipped) {
    CloseCircuit();
    Click(kUI + "CorrectPanel/LetsGo");
    Click(kMain + "TakeReadingBtn");
    const std::string t = kMain + "ReadingPanel/";
    // A row with an empty field, or one that is not a number, is not recorded.
    Type(t + "I0", "3.915");
    Click(t + "Submit0");
    Type(t + "V0", "about 0.08");
    Click(t + "Submit0");
    EXPECT_TRUE(Panel()->x.empty());
    Type(t + "I0", "");
    RecordRows(*this, "0.5");
    EXPECT_EQ(Panel()->x.size(), 5u);
    EXPECT_TRUE(Shown(t + "SubmitReadingButton"));
    Click(t + "SubmitReadingButton");
    EXPECT_FALSE(Obj(kMain + "PlotGraphBtn")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(FieldColour(t + "V3"), engine::Color::red());
    EXPECT_EQ(FieldColour(t + "V2"), engine::Color::white());
    EXPECT_FALSE(Shown(t + "Hint2"));
    // The hint puts the meters' own values in (green); pressed again, the student's back (red).
    Click(t + "Hint3");
    EXPECT_EQ(FieldColour(t + "V3"), engine::Color::green());
    EXPECT_NE(TextOf(t + "V3/V3Text"), "0.5");
    Click(t + "Hint3");
    EXPECT_EQ(FieldColour(t + "V3"), engine::Color::red());
    EXPECT_EQ(TextOf(t + "V3/V3Text"), "0.5");
    Click(t + "Hint3");
    Click(t + "SubmitReadingButton");
    EXPECT_FALSE(Shown(t)) << "a passed table closes";
    EXPECT_TRUE(Obj(kMain + "PlotGraphBtn")->GetComponent<engine::Button>()->interactable);
    Click(kMain + "PlotGraphBtn");
    EXPECT_TRUE(Shown(kMain + "Graph"));
    EXPECT_GT(Obj(kMain + "Graph/graphContainer")->transform()->children().size(), 10u)
        << "dots, lines and ticks";
}

TEST_F(ElecLab, ClearingEmptiesTheTableAndAHintOnAnEmptyRowDoesNothing) {
    CloseCircuit();
    Click(kUI + "CorrectPanel/LetsGo");
    Click(kMain + "TakeReadingBtn");
    RecordRows(*this, "0.5");
    Click(kMain + "ReadingPanel/SubmitReadingButton");
    Click(kMain + "ReadingPanel/ClearReading");
    EXPECT_TRUE(Panel()->x.empty() && Panel()->CorrectX.empty());
    EXPECT_TRUE(Shown(kMain + "ReadingPanel/Hint3")) << "the hints keep their state";
    EXPECT_EQ(FieldColour(kMain + "ReadingPanel/V3"), engine::Color::white());
    Click(kMain + "ReadingPanel/Hint3");
    EXPECT_EQ(TextOf(kMain + "ReadingPanel/V3/V3Text"), "");
    EXPECT_TRUE(Obj(kMain + "ReadingPanel/I0")->GetComponent<engine::InputField>()->interactable);
    EXPECT_FALSE(Obj(kMain + "ReadingPanel/I1")->GetComponent<engine::InputField>()->interactable);
}

TEST_F(ElecLab, EachAnswerPanelJudgesItsOwnQuantityAndOpensAfresh) {
    CloseCircuit();
    Click(kUI + "CorrectPanel/LetsGo");
    struct Case {
        const char* button;
        const char* panel;
        float expected;
    } cases[] = {{"SlopeBtn", "PanelResistance", 0.02165605f},
                 {"ResistivityBtn", "PanelResistivity", 1.7f},
                 {"ResistancePerUnitLengthBtn", "PanelResistancePerUnitLength", 0.02165605f}};
    for (const auto& c : cases) {
        const std::string p = kMain + c.panel + "/";
        Click(kMain + "CalculateBtn");
        Click(kMain + "CalculatePanel/" + c.button);
        auto* q = Obj(kMain + c.panel)->GetComponent<CurrentElectricity::QuestionResistance1>();
        EXPECT_NEAR(q->AnswerCal, c.expected, 1e-4f) << c.panel;
        Type(p + c.panel + "Answer", "7");
        Click(p + c.panel + "Submit");
        EXPECT_TRUE(Shown(p + c.panel + "ShowAnswer")) << c.panel;
        EXPECT_EQ(Obj(p + c.panel + "Submit")->GetComponent<engine::Image>()->color, engine::Color::red());
        Click(p + c.panel + "ShowAnswer");
        EXPECT_EQ(Obj(p + c.panel + "Submit")->GetComponent<engine::Image>()->color, engine::Color::green());
        Click(p + c.panel + "Close");
        EXPECT_FALSE(Shown(kMain + c.panel));
        // Opened again: empty, blue, no answer offered.
        Click(kMain + "CalculateBtn");
        Click(kMain + "CalculatePanel/" + c.button);
        EXPECT_EQ(TextOf(p + c.panel + "Answer/" + c.panel + "AnswerText"), "");
        EXPECT_FALSE(Shown(p + c.panel + "ShowAnswer"));
        Type(p + c.panel + "Answer", std::to_string(c.expected + 0.5f));
        Click(p + c.panel + "Submit");
        EXPECT_EQ(Obj(p + c.panel + "Submit")->GetComponent<engine::Image>()->color, engine::Color::green());
        Click(p + c.panel + "Close");
    }
}

TEST_F(ElecLab, ResetBuildsTheBenchAfreshEveryTime) {
    CloseCircuit();
    for (int k = 0; k < 2; ++k) {
        Click("UICanvas/ResetButton");
        Run(0.5f);
        EXPECT_EQ(Obj("Experiments/1.1")->transform()->children().size(), 1u) << "one copy of the bench";
        EXPECT_FALSE(Shown(kUI + "MainPanel"));
        EXPECT_FALSE(Shown(kUI + "FixPlacementButton"));
    }
    PlaceAll();
    EXPECT_TRUE(Shown(kUI + "FixPlacementButton")) << "the fresh bench places again";
}

}  // namespace
}  // namespace elec_test

namespace elec_test {
namespace {

// The V-I bench is looked at from where the lab pins the camera: clicks on the table (a student
// clicking about for the pieces) leave the view as it was, set up or wired.
TEST_F(ElecLab, ClicksOnTheBenchLeaveTheViewWhereTheLabPinsIt) {
    OpenBench();
    engine::Transform* cam = engine::Camera::main()->transform();
    const engine::Vector3 at = cam->position();
    const engine::Quaternion facing = cam->rotation();
    for (bool wired : {false, true}) {
        if (wired) {
            CloseCircuit();
            Click(kUI + "CorrectPanel/LetsGo");
            Run(0.5f);
        }
        // Clicks about the table, the pointer moved between them with no button held.
        const engine::Vector2 spots[] = {{700, 300}, {1300, 420}, {400, 380}, {1100, 250}, {960, 330}};
        for (engine::Vector2 p : spots) {
            // A hand's click: pressed, the pointer slipping a pixel or two before the release.
            engine::HeadlessInput::MoveMouse(p);
            Run(0.1f);
            engine::HeadlessInput::PressMouse();
            world.Step();
            engine::HeadlessInput::MoveMouse({p.x + 2, p.y + 1});
            world.Step();
            engine::HeadlessInput::ReleaseMouse();
            Run(0.3f);
            engine::HeadlessInput::Click({p.x + 40, p.y + 25});
            Run(0.3f);
        }
        EXPECT_LT((cam->position() - at).magnitude(), 0.02f) << (wired ? "wired" : "setting out");
        EXPECT_LT(engine::Quaternion::Angle(cam->rotation(), facing), 1.f)
            << (wired ? "wired" : "setting out") << ": turned from " << facing.eulerAngles().y << " to "
            << cam->rotation().eulerAngles().y;
    }
}

}  // namespace
}  // namespace elec_test

namespace elec_test {
namespace {

// The set-up panel says what to do at each stage and goes when there is nothing left to set up:
// placing, then turning the terminals round, then (the key in, the circuit right) gone; a wrong
// circuit brings it back with its rows.
TEST_F(ElecLab, TheSetUpPanelSaysWhatToDoAndGoesOnceTheCircuitIsRight) {
    const std::string panel = kUI + "TerminalPanel";
    OpenBench();
    EXPECT_NE(TextOf(panel + "/PlaceHint").find("Click a piece"), std::string::npos);
    PlaceAll();
    Click(kUI + "FixPlacementButton");
    EXPECT_EQ(engine::testkit::ShownTextOf(panel + "/PlaceHint").find("Click a piece"), std::string::npos)
        << "the pieces are placed: " << TextOf(panel + "/PlaceHint");
    EXPECT_NE(TextOf(panel + "/PlaceHint").find("Turn a piece round"), std::string::npos);
    // Wired with the ammeter the wrong way round: the check sends the student back to the panel.
    Click(kUI + "ConnectWiresButton");
    EXPECT_NE(TextOf(panel + "/PlaceHint").find("plug key"), std::string::npos) << "wired";
    Press(kBench + "Key/KeyGrip");
    Run(0.5f);
    ASSERT_TRUE(engine::testkit::Shown(kUI + "InCorrectPanel"));
    EXPECT_FALSE(engine::testkit::Shown(panel)) << "the rows are gone while the check speaks";
    Click(kUI + "InCorrectPanel/ShowPlacement");
    Run(0.3f);
    EXPECT_TRUE(engine::testkit::Shown(panel + "/AmmeterTerminals")) << "back to turn the ammeter round";
    EXPECT_NE(TextOf(panel + "/PlaceHint").find("Turn a piece round"), std::string::npos);
    Click(kUI + "TerminalPanel/AmmeterTerminals/AmmeterSwap");
    Click(kUI + "ConnectWiresButton");
    Press(kBench + "Key/KeyGrip");
    Run(2.5f);
    ASSERT_TRUE(engine::testkit::Shown(kUI + "CorrectPanel"));
    Click(kUI + "CorrectPanel/LetsGo");
    Run(0.3f);
    EXPECT_FALSE(engine::testkit::Shown(panel)) << "wired and right: no set-up panel over the readings";
}

}  // namespace
}  // namespace elec_test

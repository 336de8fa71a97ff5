// The measuring bench: what the caliper's and the micrometer's scales read and which typed readings
// are right; then the bench on its own scene, headless, with a fixed time step, by the student's
// gestures: the least count and zero error before an object goes in, the slide run onto the object
// by Set, dragged by its grip and stepped by its arrows, the reading typed and checked, the inside
// jaws and the depth rod, the cm scale, the micrometer's thimble turned onto the object, the
// camera's close views and the tablet, the Return key, and the guided mode's key and chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/LabFrame.h"
#include "experiments/physics/measuring_tools/Micrometer.h"
#include "experiments/physics/measuring_tools/Readings.h"
#include "experiments/physics/measuring_tools/Views.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::testkit::Shown;
using engine::testkit::TextOf;
namespace mt = MeasuringTools;
namespace rd = MeasuringTools::readings;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/measuring_tools/scenes/MeasuringTools.json";

TEST(MeasuringToolsScales, TheCaliperReadsTheMainScaleAndTheVernierLineThatMeets) {
    struct Case {
        float gap, zeroError;
        int mainMm, line;
        float reading;
    } cases[] = {{14.52f, 0, 14, 5, 14.5f},     // the marble: the nearer vernier line
                 {14.56f, 0, 14, 6, 14.6f},
                 {27.0f, 0.3f, 27, 3, 27.3f},    // a positive zero error adds to what the scales show
                 {0, 0.4f, 0, 4, 0.4f},          // jaws closed: the zero error itself
                 {0, -0.2f, -1, 8, -0.2f},       // negative: the vernier's zero left of the main zero
                 {48.5f, -0.2f, 48, 3, 48.3f},
                 {150, 0, 150, 0, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " mm with " << c.zeroError);
        const rd::CaliperScales s = rd::ReadCaliper(c.gap, c.zeroError);
        EXPECT_EQ(s.mainMm, c.mainMm);
        EXPECT_EQ(s.vernierLine, c.line);
        EXPECT_NEAR(s.reading, c.reading, 1e-4);
    }
}

TEST(MeasuringToolsScales, TheMicrometerReadsTheSleeveAndTheThimbleOnTheDatum) {
    struct Case {
        float gap;
        int sleeve;
        bool half;
        int line;
        float degrees;
    } cases[] = {{6.04f, 6, false, 4, 4348.8f}, {6.57f, 6, true, 7, 4730.4f}, {1.5f, 1, true, 0, 1080},
                 {2.37f, 2, false, 37, 1706.4f}, {0, 0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        const rd::MicrometerScales s = rd::ReadMicrometer(c.gap);
        EXPECT_EQ(s.sleeveMm, c.sleeve);
        EXPECT_EQ(s.halfShown, c.half);
        EXPECT_EQ(s.thimbleLine, c.line);
        EXPECT_NEAR(s.reading, c.gap, 1e-4);
        EXPECT_NEAR(rd::ThimbleDegrees(c.gap), c.degrees, 0.05);
    }
}

TEST(MeasuringToolsScales, TheSlideStopsAtTheObjectForEachWayOfHoldingIt) {
    using rd::JawMode;
    // Outside jaws close onto it; the inside jaws and the rod open against it; empty jaws run free.
    EXPECT_FLOAT_EQ(rd::MoveSlide(40, -20, 5, rd::SlideRange(JawMode::Outside, 14.52f)), 14.52f);
    EXPECT_FLOAT_EQ(rd::MoveSlide(0, 20, 10, rd::SlideRange(JawMode::Inside, 60.f)), 60.f);
    EXPECT_FLOAT_EQ(rd::MoveSlide(0, 20, 1, rd::SlideRange(JawMode::Depth, 90.f)), 20.f);
    EXPECT_FLOAT_EQ(rd::MoveSlide(40, -20, 5, rd::SlideRange(JawMode::Outside, std::nullopt)), 0.f);
    EXPECT_FLOAT_EQ(rd::MoveSlide(140, 20, 5, rd::SlideRange(JawMode::Outside, std::nullopt)), 150.f);
}

TEST(MeasuringToolsAnswers, ReadingsAreComparedAsNumbersWithinOneLeastCount) {
    const auto mm = rd::AcceptedCaliperReadings(14.52f, false);  // 14.4, 14.5, 14.6
    const auto cm = rd::AcceptedCaliperReadings(14.52f, true);   // 1.44, 1.45, 1.46
    const auto micro = rd::AcceptedMicrometerReadings(1.50f);    // 1.49, 1.50, 1.51
    struct Case {
        const char* typed;
        const std::vector<float>* accepted;
        float leastCount;
        bool right;
    } cases[] = {{"14.5", &mm, 0.1f, true},   {"14.50", &mm, 0.1f, true}, {" 14.6 ", &mm, 0.1f, true},
                 {"14,4", &mm, 0.1f, true},   {"14.7", &mm, 0.1f, false}, {"14.55", &mm, 0.1f, false},
                 {"14.5mm", &mm, 0.1f, false}, {"", &mm, 0.1f, false},     {"marble", &mm, 0.1f, false},
                 {"1.45", &cm, 0.01f, true},  {"14.5", &cm, 0.01f, false}, {"1.5", &micro, 0.01f, true},
                 {"1.50", &micro, 0.01f, true}, {"1.49", &micro, 0.01f, true}, {"1.52", &micro, 0.01f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(rd::Matches(c.typed, *c.accepted, c.leastCount), c.right);
    }
    EXPECT_EQ(rd::Listed(mm, 1), "14.4, 14.5 or 14.6");
}

TEST(MeasuringToolsAnswers, TheLeastCountAndOnlyThisLoadsZeroErrorAreAccepted) {
    for (const char* lc : {"0.01", ".01", "0.010", " 0.01"}) EXPECT_TRUE(rd::LeastCountRight(lc)) << lc;
    for (const char* lc : {"0.1", "1", "0.001", "", "0.01 cm"}) EXPECT_FALSE(rd::LeastCountRight(lc)) << lc;
    EXPECT_TRUE(rd::ZeroErrorRight("0.03", 0.03f));
    EXPECT_TRUE(rd::ZeroErrorRight("+0.03", 0.03f));
    EXPECT_TRUE(rd::ZeroErrorRight("-0.02", -0.02f));
    EXPECT_FALSE(rd::ZeroErrorRight("0.02", -0.02f)) << "the sign of the zero error counts";
    EXPECT_FALSE(rd::ZeroErrorRight("0.04", 0.03f)) << "another case's value is not this caliper's error";
    EXPECT_TRUE(rd::ZeroErrorRight("0", 0.f));
}

struct MeasuringBench : lab_test::LabScene {
    mt::UIManager* ui = nullptr;
    mt::VernierCaliper* vc = nullptr;
    mt::Micrometer* gauge = nullptr;
    mt::CheckAnswereInputField* checker = nullptr;
    mt::CameraSwitchVernierCaliper* views = nullptr;

    void Open() {
        LoadLab(kScene, 0.5f);
        ui = mt::UIManager::instance.get();
        checker = mt::CheckAnswereInputField::instance.get();
        views = mt::CameraSwitchVernierCaliper::instance.get();
        ASSERT_TRUE(ui && checker && views);
    }
    void Type(const std::string& path, const std::string& text) { engine::testkit::Type(world, path, text); }
    void ChooseCaliper() {
        Click("Canvas/TabletPanel/ToolPanel/VernierCaliperButton");
        Run(1.2f);
        vc = mt::VernierCaliper::instance.get();
        ASSERT_NE(vc, nullptr);
    }
    void ChooseMicrometer() {
        Click("Canvas/TabletPanel/ToolPanel/MicrometerButton");
        Run(1.2f);
        gauge = mt::Micrometer::instance.get();
        ASSERT_NE(gauge, nullptr);
    }
    void EnterLeastCount(const std::string& lc, const std::string& ze) {
        Type("Canvas/TabletPanel/LeastCountPanel/LeastCountField", lc);
        Type("Canvas/TabletPanel/LeastCountPanel/ZeroErrorField", ze);
        Click("Canvas/TabletPanel/LeastCountPanel/LeastCountSubmit");
    }
    std::string ThisZeroError() const { return rd::Written(vc->ZeroErrorCm(), 2); }
    void Choose(const std::string& path) {
        Press(path);
        Run(1.2f);
    }
    float Size() const { return ui->AskedSizeMm().value_or(-1); }
    // The reading a careful student writes: the scales' reading less the zero error.
    std::string CarefulReading() const {
        return rd::Written(vc->Scales().reading - vc->ZeroErrorMm(), 1);
    }
    void Submit(const std::string& reading) {
        Type("Canvas/TabletPanel/ReadingPanel/ReadingField", reading);
        Click("Canvas/TabletPanel/ReadingPanel/ReadingSubmit");
    }
    void Drag(const std::string& path, float dx, float dy) {
        engine::GameObject* go = engine::testkit::Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto* col = go->GetComponent<engine::Collider>();
        const engine::Vector3 at =
            engine::Camera::main()->WorldToScreenPoint(col ? col->bounds().center : go->transform()->position());
        engine::HeadlessInput::Drag({at.x, at.y}, {at.x + dx, at.y + dy}, 12);
        Run(0.3f);
    }
};

TEST_F(MeasuringBench, ObjectsWaitForTheLeastCountAndTheZeroErrorOfThisCaliper) {
    Open();
    EXPECT_FALSE(Shown("CaliperBench")) << "no tool before the student chooses one";
    ChooseCaliper();
    ASSERT_TRUE(Shown("CaliperBench/VernierCaliper/Beam/BeamBar"));
    EXPECT_FALSE(Shown("MicrometerObjects/BearingBall"));
    Choose("CaliperObjects/Marble");
    EXPECT_FALSE(ui->istoolSelected) << "the marble stays on the table";
    EXPECT_EQ(TextOf("Canvas/TabletPanel/StatusText"),
              "First enter the least count and the zero error, then press Submit.");
    EnterLeastCount("0.1", ThisZeroError());
    EXPECT_TRUE(Shown("Canvas/TabletPanel/LeastCountPanel/LeastCountStatus/LeastCountWrong"));
    EXPECT_EQ(TextOf("Canvas/TabletPanel/LeastCountPanel/LeastCountStatus/LeastCountWrong"),
              "Please enter correct value of Zero Error & Least Count.");
    EXPECT_FALSE(ui->isLCZRPassed);
    EnterLeastCount("0.01", ThisZeroError());
    EXPECT_TRUE(ui->isLCZRPassed);
    Run(1.2f);
    EXPECT_TRUE(ui->istoolSelected) << "the marble clicked before goes into the jaws now";
    EXPECT_TRUE(Shown("Canvas/TabletPanel/ReadingPanel"));
    EXPECT_FALSE(Shown("Canvas/TabletPanel/LeastCountPanel"));
}

// The first steps ask for the zero error "with the jaws closed": the caliper stands closed as it is
// chosen, so its vernier's zero stands off the main scale's by this load's zero error, in the front
// and in the close view, until an object is placed and the jaws open to take it.
TEST_F(MeasuringBench, TheCaliperStandsClosedWhileTheHintsAskForItsZeroError) {
    Open();
    ChooseCaliper();
    vc->UseZeroErrorCase(1);  // +0.03 cm
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    Click("Canvas/LabelPanel/LabelButtons/ShowLabelsButton");
    Run(0.5f);
    Click("Canvas/LabelPanel/LabelButtons/HideLabelsButton");
    EXPECT_EQ(TextOf(hint).rfind("Press Close view: the jaws are closed", 0), 0u) << TextOf(hint);
    auto closed = [&] {
        EXPECT_FLOAT_EQ(vc->gapMm, 0);
        EXPECT_FLOAT_EQ(vc->vernierScaleSlideGO->transform()->localPosition.x, 0) << "the slide on the fixed jaw";
        EXPECT_NEAR(vc->Scales().reading, 0.3f, 1e-4) << "the closed jaws read the zero error";
    };
    closed();
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    EXPECT_EQ(TextOf(hint).rfind("With the jaws closed, read the least count and the zero error", 0), 0u)
        << TextOf(hint);
    closed();
    EnterLeastCount("0.01", ThisZeroError());
    EXPECT_EQ(TextOf(hint).rfind("Press Back to bench, then click an object", 0), 0u) << TextOf(hint);
    Click("Canvas/CaliperControls/CaliperBackButton");
    Run(1.2f);
    Choose("CaliperObjects/Marble");
    EXPECT_GT(vc->gapMm, Size()) << "placed, the marble finds the jaws open";
}

TEST_F(MeasuringBench, SetRunsTheSlideOntoTheObjectAndTheCarefulReadingIsRight) {
    Open();
    ChooseCaliper();
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Marble");
    EXPECT_EQ(TextOf("Canvas/TabletPanel/ObjectiveTaskText"), "Measure the Marble Diameter");
    const float size = Size();
    EXPECT_NEAR(size, 14.52f / ui->Divisor(), 1e-4);
    EXPECT_GT(vc->gapMm, size) << "the jaws open wide enough to take it";
    Click("Canvas/CaliperControls/SetButton");
    Run(3);
    EXPECT_NEAR(vc->gapMm, size, 1e-4) << "the jaws stop on the marble";
    EXPECT_EQ(vc->velocity, 0);
    // What the scales show includes the zero error; the right answer has it taken away.
    EXPECT_NEAR(vc->Scales().reading, rd::ReadCaliper(size, vc->ZeroErrorMm()).reading, 1e-4);
    if (vc->ZeroErrorMm() != 0) {
        Submit(rd::Written(vc->Scales().reading, 1) == CarefulReading() ? "0" : rd::Written(vc->Scales().reading, 1));
        EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/WrongMark")) << "the zero error was not taken away";
    }
    Submit(CarefulReading());
    EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/RightMark"));
    EXPECT_FALSE(Shown("Canvas/TabletPanel/Marks/WrongMark"));
    Submit("150");
    EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/WrongMark"));
    Click("Canvas/TabletPanel/Marks/CrossCheckButton");
    Run(1.2f);
    EXPECT_EQ(views->view, mt::CameraSwitchVernierCaliper::View::TabletClose);
    const std::string said = TextOf("Canvas/TabletPanel/DimensionPanel/DimensionText");
    EXPECT_NE(said.find("Marble diameter = " + rd::Written(rd::CorrectedReading(size), 1) + " mm"), std::string::npos)
        << said;
    // The tablet on the bench takes the camera back, and to its close view again.
    Press("Tablet");
    EXPECT_EQ(views->view, mt::CameraSwitchVernierCaliper::View::Front);
    Press("Tablet");
    EXPECT_EQ(views->view, mt::CameraSwitchVernierCaliper::View::TabletClose);
}

TEST_F(MeasuringBench, TheGripDragsTheSlideNoFurtherThanTheObjectAndTheArrowsStepIt) {
    Open();
    ChooseCaliper();
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Matchbox");
    const float size = Size();
    const float before = vc->gapMm;
    Drag("CaliperBench/VernierCaliper/Slide/ThumbGrip", 60, 0);
    EXPECT_GT(vc->gapMm, before) << "a drag to the right opens the jaws";
    Drag("CaliperBench/VernierCaliper/Slide/ThumbGrip", -2000, 0);
    EXPECT_NEAR(vc->gapMm, size, 1e-4) << "the jaws cannot pass through the box";
    Press("CaliperBench/VernierCaliper/Slide/RightArrow");
    EXPECT_NEAR(vc->gapMm, size + 0.1f, 1e-3);
    Press("CaliperBench/VernierCaliper/Slide/LeftArrow");
    Press("CaliperBench/VernierCaliper/Slide/LeftArrow");
    EXPECT_NEAR(vc->gapMm, size, 1e-4);
    // Locked, the slide stays put.
    Click("Canvas/CaliperControls/FreezeButton");
    EXPECT_EQ(TextOf("Canvas/CaliperControls/FreezeButton"), "Unfreeze to Unlock");
    Click("Canvas/CaliperControls/ResetButton");
    Run(1);
    Press("CaliperBench/VernierCaliper/Slide/RightArrow");
    EXPECT_NEAR(vc->gapMm, size, 1e-4);
    // The box turned for its width: the jaws open for it again.
    Click("Canvas/CaliperControls/TurnObjectButton");
    Run(1.2f);
    EXPECT_EQ(TextOf("Canvas/TabletPanel/ObjectiveTaskText"), "Measure the Matchbox Width");
    EXPECT_NEAR(Size(), 36.f / ui->Divisor(), 1e-4);
    EXPECT_EQ(TextOf("Canvas/CaliperControls/FreezeButton"), "Freeze to Lock") << "every turn frees the slide";
    Click("Canvas/CaliperControls/SetButton");
    Run(4);
    EXPECT_NEAR(vc->gapMm, Size(), 1e-4);
}

TEST_F(MeasuringBench, TheGlassIsMeasuredByTheOutsideJawsTheInsideJawsAndTheDepthRod) {
    Open();
    ChooseCaliper();
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Glass");
    struct Case {
        const char* button;
        const char* task;
        float modelled;
    } cases[] = {{"InsideJawsButton", "Measure the Glass Inner Diameter", 60},
                 {"DepthRodButton", "Measure the Glass Depth", 90},
                 {"OutsideJawsButton", "Measure the Glass Outer Diameter", 66}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("Canvas/CaliperControls/JawModePanel/") + c.button);
        Run(1.2f);
        EXPECT_EQ(TextOf("Canvas/TabletPanel/ObjectiveTaskText"), c.task);
        Click("Canvas/CaliperControls/SetButton");
        Run(8);
        EXPECT_NEAR(vc->gapMm, c.modelled / ui->Divisor(), 1e-3) << "Set runs the slide until it meets the glass";
        Submit(CarefulReading());
        EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/RightMark"));
    }
}

// The hint for a hollow object, shown once the first object is measured, moves on to the inside
// jaws with either hollow object on the table.
TEST_F(MeasuringBench, TheGlassOrTheDuctTapeTakesTheHintForAHollowObjectOn) {
    for (const char* hollow : {"CaliperObjects/Glass", "CaliperObjects/DuctTape"}) {
        SCOPED_TRACE(hollow);
        Open();
        ChooseCaliper();
        EnterLeastCount("0.01", ThisZeroError());
        kit::JumpToStep(mt::kChooseDuctTape);
        ASSERT_TRUE(kit::AtStep(mt::kChooseDuctTape));
        Choose(hollow);
        EXPECT_TRUE(kit::AtStep(mt::kInsideJaws));
    }
}

TEST_F(MeasuringBench, TheCentimetreScaleTakesReadingsInCentimetresUntilTheNextSubmit) {
    Open();
    ChooseCaliper();
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Coin10");
    Press("CaliperBench/CaliperStand/ScaleButtons/CmButton");
    EXPECT_TRUE(vc->isCMSelected);
    EXPECT_EQ(TextOf("Canvas/TabletPanel/ReadingPanel/ReadingUnit"), "cm");
    // The figures in cm, read in the close view.
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("CaliperBench/VernierCaliper/Beam/CaliperFigures/CmScale"));
    EXPECT_FALSE(Shown("CaliperBench/VernierCaliper/Beam/CaliperFigures/MmScale"));
    Click("Canvas/CaliperControls/CaliperBackButton");
    Run(1.2f);
    EXPECT_FALSE(Shown("CaliperBench/VernierCaliper/Beam/CaliperFigures")) << "too small to read from the bench";
    Click("Canvas/CaliperControls/SetButton");
    Run(3);
    Submit(rd::Written(rd::CorrectedReading(Size()) / 10, 2));
    EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/RightMark"));
    Press("CaliperBench/CaliperStand/ScaleButtons/MmButton");
    EXPECT_TRUE(vc->isCMSelected) << "after a submit the scale stays until another object is chosen";
    Choose("CaliperObjects/Marble");
    Press("CaliperBench/CaliperStand/ScaleButtons/MmButton");
    EXPECT_FALSE(vc->isCMSelected);
}

TEST_F(MeasuringBench, TheThimbleTurnsTheSpindleOntoTheObjectAndTheReadingIsChecked) {
    Open();
    ChooseMicrometer();
    ASSERT_TRUE(Shown("MicrometerBench/Micrometer/Sleeve"));
    Click("Canvas/MicrometerControls/TurnThimbleButton");
    Run(1);
    const float open = gauge->gapMm;
    EXPECT_GE(open, 8.5f) << "with nothing in it the thimble's button does nothing";
    Choose("MicrometerObjects/BearingBall");
    EXPECT_EQ(TextOf("Canvas/TabletPanel/ObjectiveTaskText"), "Measure the Bearing Diameter");
    Drag("MicrometerBench/Micrometer", 0, 300);
    EXPECT_LT(gauge->gapMm, open) << "a drag up on the thimble closes the spindle";
    Click("Canvas/MicrometerControls/TurnThimbleButton");
    Run(4);
    EXPECT_NEAR(gauge->gapMm, 6.04f, 1e-4) << "the ratchet stops the spindle on the ball";
    EXPECT_EQ(gauge->Scales().sleeveMm, 6);
    EXPECT_EQ(gauge->Scales().thimbleLine, 4);
    for (auto [typed, right] : {std::pair{"6.04", true}, {"6.05", true}, {"6.1", false}, {"six", false}}) {
        SCOPED_TRACE(typed);
        Type("Canvas/TabletPanel/MicrometerReadingPanel/MicrometerField", typed);
        Click("Canvas/TabletPanel/MicrometerReadingPanel/MicrometerSubmit");
        EXPECT_EQ(Shown("Canvas/TabletPanel/Marks/RightMark"), right);
    }
    // Another object opens the spindle and sends the ball back.
    Choose("MicrometerObjects/MetalSheet");
    EXPECT_GE(gauge->gapMm, 8.5f);
    Click("Canvas/MicrometerControls/TurnThimbleButton");
    Run(4);
    EXPECT_NEAR(gauge->gapMm, 1.5f, 1e-4);
    Type("Canvas/TabletPanel/MicrometerReadingPanel/MicrometerField", "1.5");
    Click("Canvas/TabletPanel/MicrometerReadingPanel/MicrometerSubmit");
    EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/RightMark")) << "1.5 and 1.50 are the same reading";
}

TEST_F(MeasuringBench, TheCloseViewsAreOrthographicZoomedByTheWheelAndPannedWithinTheirBox) {
    Open();
    ChooseCaliper();
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    engine::Camera* cam = engine::Camera::main();
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(TextOf("Canvas/CameraPanel/ViewCaptionPanel/ViewCaption"), "Vernier Caliper View");
    const engine::Vector3 pose = cam->transform()->position();  // where the close view came to rest
    engine::HeadlessInput::MoveMouse({400, 300});
    for (int i = 0; i < 6; ++i) {
        engine::HeadlessInput::Scroll(-1);
        world.Step();
    }
    EXPECT_FLOAT_EQ(cam->orthographicSize, views->maxScrollV);
    engine::HeadlessInput::Drag({300, 300}, {1600, 900}, 20);
    Run(0.6f);
    const engine::Vector3 at = cam->transform()->position();
    EXPECT_GE(at.x, pose.x - views->panHalfWidth - 1e-4);
    EXPECT_LE(at.x, pose.x + views->panHalfWidth + 1e-4);
    EXPECT_GE(at.y, pose.y - views->panHalfHeight - 1e-4);
    EXPECT_NEAR(at.z, pose.z, 1e-4);
    Click("Canvas/CaliperControls/CaliperBackButton");
    Run(1.2f);
    EXPECT_FALSE(cam->orthographic);
    EXPECT_EQ(TextOf("Canvas/CameraPanel/ViewCaptionPanel/ViewCaption"), "Front View");
}

// In the close view the student reads the main scale from its zero (the zero error first): the view's
// caption and the column's buttons leave the first figures of the scale in sight.
TEST_F(MeasuringBench, TheCloseViewLeavesTheMainScalesZeroInSight) {
    Open();
    ChooseCaliper();
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    ASSERT_EQ(TextOf("Canvas/CameraPanel/ViewCaptionPanel/ViewCaption"), "Vernier Caliper View");
    std::vector<std::string> covers = {"Canvas/CameraPanel/ViewCaptionPanel", "Canvas/StartAgainButton"};
    for (const char* v : {"Front", "Left", "Right", "Top"})
        covers.push_back(std::string("Canvas/CameraPanel/") + v + "ViewButton");
    int seen = 0;
    for (const char* scale : {"MmScale/Mm", "CmScale/Cm"})
        for (int k = 0; k < 3; ++k) {
            const std::string figure =
                "CaliperBench/VernierCaliper/Beam/CaliperFigures/" + std::string(scale) + std::to_string(k);
            if (!Shown(figure)) continue;
            ++seen;
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                engine::testkit::Obj(figure)->transform()->position());
            for (const std::string& c : covers)
                EXPECT_FALSE(on_screen::Laid(c).Contains({p.x, p.y})) << c << " covers " << figure;
        }
    EXPECT_GT(seen, 0) << "a scale's figures are shown";
    // And the vernier the reading is finished on stays left of the tablet's panel.
    for (const char* v : {"V0", "V10"}) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
            engine::testkit::Obj(
                std::string("CaliperBench/VernierCaliper/Slide/VernierPrint/VernierFigures/") + v)
                ->transform()
                ->position());
        EXPECT_LT(p.x, on_screen::Laid("Canvas/TabletPanel").x) << v;
    }
}

// The free bench's hint, up through the marble's measuring, lies over neither the objects on the table
// nor, in the close view, the marble, the slide's jaws and its vernier.
TEST_F(MeasuringBench, TheHintLeavesTheObjectsAndTheSlideInSight) {
    Open();
    ChooseCaliper();
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    ASSERT_TRUE(Shown(hint));
    for (const char* o : {"Marble", "Coin10", "Matchbox", "Glass", "DuctTape"}) {
        const std::string object = std::string("CaliperObjects/") + o;
        if (Shown(object)) {
            EXPECT_FALSE(on_screen::Laid(hint).Overlaps(on_screen::Drawn(object))) << o;
        }
    }
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Marble");
    Click("Canvas/CaliperControls/SetButton");
    Run(2);
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    ASSERT_TRUE(Shown(hint));
    for (const char* part : {"CaliperObjects/Marble", "CaliperBench/VernierCaliper/Slide/MovingOutsideJaw",
                             "CaliperBench/VernierCaliper/Slide/MovingInsideJaw",
                             "CaliperBench/VernierCaliper/Slide/VernierPrint"})
        EXPECT_FALSE(on_screen::Laid(hint).Overlaps(on_screen::Drawn(part))) << "the hint covers " << part;
}

TEST_F(MeasuringBench, ReturnHeldDownSubmitsOnce) {
    Open();
    ChooseCaliper();
    EnterLeastCount("0.01", ThisZeroError());
    Choose("CaliperObjects/Marble");
    Type("Canvas/TabletPanel/ReadingPanel/ReadingField", "1");
    checker->HideMarks();
    engine::HeadlessInput::PressKey(engine::KeyCode::Return);
    world.Step();
    world.Step();
    EXPECT_TRUE(ui->isSubmitPressed);
    checker->HideMarks();
    Run(0.5f);
    EXPECT_FALSE(checker->lastVerdict.has_value()) << "held down, Return does not submit again";
    engine::HeadlessInput::ReleaseKey(engine::KeyCode::Return);
    world.Step();
}

// The start's plan and the tablet share the screen as the lab opens: the plan's words stand clear of
// the tablet's panel at both sizes, none of them under it.
TEST_F(MeasuringBench, ThePlanStandsClearOfTheTablet) {
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    on_screen::AtBothSizes(
        [&] {
            ASSERT_TRUE(Shown("ContextualHelp/GamePlan/GamePlanBox"));
            EXPECT_FALSE(
                on_screen::Laid("ContextualHelp/GamePlan").Overlaps(on_screen::Laid("Canvas/TabletPanel")));
        },
        [&] { Run(0.2f); });
}

// Cross-check pressed before there is anything to check says so; the note goes with the next task
// (the tool chosen, the least count submitted), not to sit under it asking for an object.
TEST_F(MeasuringBench, AnEarlyCrossCheckNoteLeavesWithTheNextTask) {
    const std::string note = "Canvas/TabletPanel/DimensionPanel";
    Open();
    Click("Canvas/TabletPanel/Marks/CrossCheckButton");
    Run(1.2f);
    ASSERT_TRUE(Shown(note));
    EXPECT_EQ(TextOf(note + "/DimensionText"), "Choose an object to measure first.");
    ChooseCaliper();
    EXPECT_FALSE(Shown(note)) << "the caliper's first task is its least count";
    Click("Canvas/TabletPanel/Marks/CrossCheckButton");
    Run(1.2f);
    ASSERT_TRUE(Shown(note));
    EnterLeastCount("0.01", ThisZeroError());
    EXPECT_FALSE(Shown(note)) << "with the least count known, the task is an object";
}

// The tablet's note asks for an object until one is in the tool, for either tool: then it stands
// empty for the task (under the micrometer's task it went on asking for an object).
TEST_F(MeasuringBench, TheTabletStopsAskingForAnObjectOnceOneIsInTheTool) {
    const auto asks = [] {
        std::string said = TextOf("Canvas/TabletPanel/StatusText");
        std::transform(said.begin(), said.end(), said.begin(), [](unsigned char ch) { return std::tolower(ch); });
        return said.find("click an object") != std::string::npos;
    };
    struct Case {
        bool caliper;
        const char* object;
    } cases[] = {{true, "CaliperObjects/Marble"}, {false, "MicrometerObjects/BearingBall"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Open();
        if (c.caliper) {
            ChooseCaliper();
            EnterLeastCount("0.01", ThisZeroError());
        } else {
            ChooseMicrometer();
        }
        EXPECT_TRUE(asks()) << TextOf("Canvas/TabletPanel/StatusText");
        Choose(c.object);
        ASSERT_TRUE(ui->istoolSelected);
        EXPECT_FALSE(asks()) << TextOf("Canvas/TabletPanel/StatusText");
    }
}

// The micrometer's close view, the thimble turned onto the ball, shows the anvil, the ball's spindle,
// the sleeve, the thimble and the ratchet, the frame's far side and its foot clear of the buttons
// down the left, the tablet's panel and the controls below, at both sizes (the buttons hid the
// anvil, the controls the frame's foot), with a little room round it: the frame's near side stood
// against the buttons' edge, the ratchet against the tablet's. So it does again when the wheel has
// zoomed out as far as it goes (two steps) and back in as many.
TEST_F(MeasuringBench, TheMicrometersCloseViewShowsTheGaugeClearOfThePanels) {
    Open();
    ChooseMicrometer();
    Choose("MicrometerObjects/BearingBall");
    Click("Canvas/MicrometerControls/TurnThimbleButton");
    Run(4);
    Click("Canvas/MicrometerControls/MicrometerCloseButton");
    Run(6);
    const std::vector<std::string> panels = {"Canvas/CameraPanel", "Canvas/StartAgainButton", "Canvas/TourButton",
                                             "Canvas/TabletPanel", "Canvas/MicrometerControls"};
    const struct {
        const char* part;
        std::vector<std::string> clearOf;
    } parts[] = {{"Anvil", panels},         {"Spindle/SpindleRod", panels},
                 {"Sleeve", panels},        {"Thimble/ThimbleBody", panels},
                 {"Thimble/Ratchet", panels}, {"FrameLeft", panels},
                 {"FrameRight", panels},      {"FrameBottom", {"Canvas/MicrometerControls"}}};
    const auto clear = [&] {
            const float gap = 0.01f * static_cast<float>(engine::Screen::height());
            for (const auto& row : parts) {
                engine::Rect drawn = on_screen::Drawn(std::string("MicrometerBench/Micrometer/") + row.part);
                drawn = {drawn.x - gap, drawn.y - gap, drawn.width + 2 * gap, drawn.height + 2 * gap};
                for (const std::string& panel : row.clearOf)
                    EXPECT_FALSE(drawn.Overlaps(on_screen::Laid(panel))) << panel << " over the " << row.part;
            }
    };
    on_screen::AtBothSizes(clear, [this] { Run(0.2f); });
    engine::HeadlessInput::MoveMouse({700, 500});
    for (int wheel : {-1, -1, 1, 1}) {
        engine::HeadlessInput::Scroll(static_cast<float>(wheel));
        world.Step();
    }
    SCOPED_TRACE("the wheel out and back");
    on_screen::AtBothSizes(clear, [this] { Run(0.2f); });
}

struct MeasuringGuided : MeasuringBench {};

TEST_F(MeasuringGuided, TheKeyAsksForGuidedModeForOneLoadOnly) {
    engine::Prefs::DeleteKey("measuringtools");
    Open();
    EXPECT_EQ(engine::Prefs::GetString("measuringtools"), "0") << "a first visit stores 0 and is not guided";
    EXPECT_EQ(mt::InstructionMeasuringTools::On(), nullptr);
    engine::Prefs::SetString("measuringtools", "yes");
    Open();
    EXPECT_EQ(mt::InstructionMeasuringTools::On(), nullptr);
    engine::Prefs::SetString("measuringtools", "1");
    Open();
    ASSERT_NE(mt::InstructionMeasuringTools::On(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("measuringtools"), "0");
    Run(1.2f);
    EXPECT_FLOAT_EQ(engine::testkit::Obj("Canvas/ObjectivePanel")->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                    -950);
}

TEST_F(MeasuringGuided, TheChainLeadsThroughTheCoinWithEveryOtherControlLocked) {
    engine::Prefs::SetString("measuringtools", "1");
    Open();
    auto* g = mt::InstructionMeasuringTools::On();
    ASSERT_NE(g, nullptr);
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("Canvas/CaliperToolHint"));
    ChooseCaliper();
    EXPECT_TRUE(Shown("Canvas/LeftViewHint"));
    Click("Canvas/CameraPanel/FrontViewButton");
    EXPECT_TRUE(Shown("Canvas/LeftViewHint")) << "the front view is locked until its hint";
    Click("Canvas/CameraPanel/LeftViewButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/FrontViewHint"));
    Click("Canvas/CameraPanel/FrontViewButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/ZoomHint"));
    Click("Canvas/ZoomHint/ZoomForMe");
    EXPECT_TRUE(Shown("Canvas/OrbitHint"));
    Click("Canvas/OrbitHint/OrbitForMe");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/ShowLabelsHint"));
    Click("Canvas/LabelPanel/LabelButtons/ShowLabelsButton");
    EXPECT_TRUE(Shown("Canvas/HideLabelsHint"));
    Click("Canvas/LabelPanel/LabelButtons/HideLabelsButton");
    EXPECT_TRUE(Shown("Canvas/CmHint"));
    Press("CaliperBench/CaliperStand/ScaleButtons/CmButton");
    EXPECT_TRUE(Shown("Canvas/LeastCountHint"));
    EnterLeastCount("0.01", ThisZeroError());
    EXPECT_TRUE(Shown("Canvas/CoinHint"));
    Choose("CaliperObjects/Marble");
    EXPECT_FALSE(mt::BallSelection::instance->selected) << "only the coin the hint asks for can be chosen";
    Choose("CaliperObjects/Coin10");
    EXPECT_TRUE(Shown("Canvas/CaliperZoomHint"));
    Click("Canvas/CaliperControls/CaliperCloseButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/CoinTurnHint"));
    Click("Canvas/CaliperControls/TurnObjectButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/SetHint"));
    Click("Canvas/CaliperControls/SetButton");
    Run(2);
    EXPECT_TRUE(Shown("Canvas/SubmitHint"));
    EXPECT_NEAR(vc->gapMm, 1.77f / ui->Divisor(), 1e-4);
    Submit(rd::Written(rd::CorrectedReading(Size()) / 10, 2));  // the cm scale the hint chose
    EXPECT_TRUE(Shown("Canvas/TabletPanel/Marks/RightMark"));
    EXPECT_TRUE(Shown("Canvas/CheckHint"));
    Click("Canvas/TabletPanel/Marks/CrossCheckButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/TabletHint"));
    Press("Tablet");
    EXPECT_TRUE(Shown("Canvas/TapeHint"));
    Choose("CaliperObjects/DuctTape");
    EXPECT_TRUE(Shown("Canvas/TapeModesHint"));
    // The step is about the tape in the jaws: the camera comes near, the tape a good size on the
    // screen and wholly in sight, left of the tablet's panel.
    Run(1);
    {
        engine::Camera* cam = engine::Camera::main();
        auto* col = engine::testkit::Obj("CaliperObjects/DuctTape")->GetComponent<engine::Collider>();
        ASSERT_NE(col, nullptr);
        const engine::Bounds b = col->bounds();
        const float width = static_cast<float>(cam->pixelWidth());
        float left = width, right = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 at = cam->WorldToScreenPoint(
                b.center + engine::Vector3{corner & 1 ? b.extents.x : -b.extents.x,
                                           corner & 2 ? b.extents.y : -b.extents.y,
                                           corner & 4 ? b.extents.z : -b.extents.z});
            left = std::min(left, at.x), right = std::max(right, at.x);
        }
        EXPECT_GE(right - left, 0.18f * width) << "the tape in the jaws is small and far off";
        EXPECT_GE(left, 0);
        EXPECT_LE(right, 0.72f * width) << "the tape lies behind the tablet's panel";
    }
    Click("Canvas/TapeModesHint/TapeModesNext");
    EXPECT_TRUE(Shown("Canvas/GuidedDoneHint"));
    // The chain's hints lead alone: the guidance's own hint ("Press Inside jaws") does not speak
    // beside "Well done!".
    Run(2);
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"));
}

}  // namespace

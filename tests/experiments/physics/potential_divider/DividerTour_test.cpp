// The potential divider's guided tour: asked for through the stored key and a reload, it leads the
// student through circuit 1 one hint at a time, with the controls freed in its order.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"
#include "tests/experiments/physics/potential_divider/DividerLab.h"

namespace divider_test {
namespace {

using PotentialDivider::InstructionDataScriptPotentialDivider;

// Plays the guided tour of circuit 1 as a student would and checks after the steps which hint is
// showing and which controls are free. StartTour presses the tour button and lets the reload
// finish; HintsShown then gathers the visible hints, and Expect demands exactly one. The tests
// share the tour's own state, so the steps must run in the tour's order: a hint appears only once
// the step before it is done. One test scrolls by real gestures, one walks the whole tour to its
// exit, and one uses the hints' own buttons for the resistor and the battery.
struct DividerTour : DividerLab {
    void StartTour() {
        Click("Canvas/TourButton");
        Run(1);
    }
    // The tour's hints that show now.
    std::vector<std::string> HintsShown() {
        // The names below are the only hints looked for, so a hint added to the tour must be added
        // here too or a stray one goes unnoticed. The result follows this list's order, not the
        // order of appearance.
        std::vector<std::string> out;
        for (const char* h :
             {"scrollCktI", "clickCktOneI", "clickInfoI", "cameraFrontClickI", "resistorClickI",
              "resistorValueChangeI", "resistorCloesValueI", "batteryclickI", "batteryValueChangeI",
              "batteryValueCloseI", "quizI", "enterValueI", "resistorValueMeasureI", "multimeterClickI",
              "currentValueCheckI", "instructionDoneMI"})
            if (Shown(std::string("Canvas/") + h)) out.push_back(h);
        return out;
    }
    // Comparing whole lists makes this fail when no hint shows and also when a second one shows
    // beside the right one.
    void Expect(const char* hint) { EXPECT_EQ(HintsShown(), std::vector<std::string>{hint}); }
};

// The scroll step by the student's own gestures: it ends when the list is let go (not under a drag
// still going on, which carried the list off again once it was put back), with the list back at
// its top and circuit 1 in sight; the wheel scrolls it a row a notch.
TEST_F(DividerTour, TheScrollStepEndsWithCircuitOneInSightWhenTheListIsLetGo) {
    using engine::HeadlessInput;
    using engine::RectTransformUtility;
    // kList ends in the separator that child names are appended to; dropping its last character
    // gives the path of the list itself.
    const std::string list = kList.substr(0, kList.size() - 1);
    // Looks the object up at each call, so a gesture gets the place it has after that round's Load
    // and StartTour.
    auto centre = [&](const std::string& path) { return RectTransformUtility::ScreenCenter(Any(path)->transform()); };
    struct Gesture {
        const char* what;
        std::function<void()> scroll;
    } gestures[] = {
        {"a drag up, held, then let go",
         [&] {
             // Taken once, before the press: the button moves with the list, so reading its centre
             // again during the drag would chase it.
             const engine::Vector2 at = centre(kList + "Circuit2Button");
             HeadlessInput::MoveMouse(at);
             HeadlessInput::PressMouse();
             world.Step();
             for (int i = 1; i <= 12; ++i) {
                 // Each move is measured from the starting point, 25 pixels more a frame, so the
                 // twelfth leaves the pointer 300 pixels from where it was pressed.
                 HeadlessInput::MoveMouse(at + engine::Vector2{0, 25.f * static_cast<float>(i)});
                 world.Step();
             }
             Run(0.3f);
             Expect("scrollCktI");  // still held: the step waits for the student to let go
             HeadlessInput::ReleaseMouse();
             world.Step();
         }},
        {"two notches of the wheel",
         [&] {
             HeadlessInput::MoveMouse(centre(list));
             for (int notch = 0; notch < 2; ++notch) {
                 HeadlessInput::Scroll(-1.f);
                 world.Step();
             }
         }},
    };
    for (const Gesture& g : gestures) {
        SCOPED_TRACE(g.what);
        // A fresh load for each gesture, since the round before has already carried the tour past
        // its scroll step.
        Load();
        StartTour();
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        Expect("scrollCktI");
        g.scroll();
        Run(0.3f);
        Expect("clickCktOneI");
        const engine::Rect view = RectTransformUtility::ScreenRect(Any(list)->transform());
        const engine::Rect one = RectTransformUtility::ScreenRect(Any(kList + "Circuit1Button")->transform());
        // Both edges are checked with a pixel's allowance for rounding, so a button cut off at the
        // top or the bottom of the window fails.
        EXPECT_GE(one.y, view.y - 1);
        EXPECT_LE(one.y + one.height, view.y + view.height + 1) << "circuit 1 whole in the list's window";
        Choose(1);
        Expect("clickInfoI");
    }
}

TEST_F(DividerTour, AFreshInstallationOpensWithoutTheTour) {
    // Only "1" counts as a request for the tour: a missing key passes, and so does the "0" that a
    // started tour leaves behind.
    EXPECT_FALSE(engine::Prefs::HasKey("potentialdivider") &&
                 engine::Prefs::GetString("potentialdivider") == "1");
    EXPECT_FALSE(InstructionDataScriptPotentialDivider::instance->isInstructionClick);
    EXPECT_TRUE(Interactable(kList + "Circuit1Button"));
}

TEST_F(DividerTour, LeadsThroughCircuitOneInItsOrder) {
    StartTour();
    // Fetched after StartTour, because a pointer taken before the reload could belong to the
    // earlier scene.
    auto* tour = InstructionDataScriptPotentialDivider::instance.get();
    ASSERT_TRUE(tour->isInstructionClick);
    EXPECT_EQ(engine::Prefs::GetString("potentialdivider"), "0") << "the request is used once";
    EXPECT_TRUE(Shown("Canvas/ExitTourButton"));
    EXPECT_FALSE(Shown("Canvas/TourButton"));
    for (const char* b : {"Circuit1Button", "Circuit2Button", "Circuit6Button"})
        EXPECT_FALSE(Interactable(kList + b)) << b;
    for (const char* b :
         {"Canvas/InfoButton", "Canvas/AnswerButton", "Canvas/MeasureButton", "Canvas/FrontViewButton"})
        EXPECT_FALSE(Interactable(b)) << b;

    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Expect("scrollCktI");
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox")) << "one hint at a time: the tour's";
    EXPECT_FALSE(Interactable(kList + "Circuit1Button")) << "not before the list is scrolled";
    // Moves the list directly, with no pointer or wheel, so here the step has to end on the list's
    // position alone.
    Any(kList.substr(0, kList.size() - 1))->GetComponent<engine::RectTransform>()->anchoredPosition.y += 160;
    Run(0.1f);
    Expect("clickCktOneI");
    EXPECT_TRUE(Interactable(kList + "Circuit1Button"));
    EXPECT_FALSE(Interactable(kList + "Circuit2Button")) << "only circuit 1";

    Choose(1);
    Expect("clickInfoI");
    EXPECT_TRUE(Interactable("Canvas/InfoButton"));
    EXPECT_FALSE(Interactable("Canvas/AnswerButton"));
    Click("Canvas/InfoButton");
    // The hints after the info, the front view and the submitted answer are looked for after 1.2
    // seconds; the other clicks are expected to move the hint on at once.
    Run(1.2f);
    Expect("cameraFrontClickI");
    Click("Canvas/FrontViewButton");
    Run(1.2f);
    Expect("resistorClickI");
    EXPECT_FALSE(Interactable("Canvas/FrontViewButton"));

    // Picking the resistor opens its panel and the hint moves on to its value, which 20 ohm leaves
    // where it is.
    Press(Live(1) + "Resistor2");
    Expect("resistorValueChangeI");
    // The slider takes positions, not ohms: 2 is 20 ohm, 3 is 30 ohm and 4 is 39 ohm.
    engine::testkit::SetSlider("Canvas/ResistorPanel/ResistorPanelSlider", 2);
    world.Step();
    Expect("resistorValueChangeI");
    engine::testkit::SetSlider("Canvas/ResistorPanel/ResistorPanelSlider", 3);
    world.Step();
    Expect("resistorCloesValueI");
    // Past 30 ohm and back the bands change again: the close hint stays the only one.
    engine::testkit::SetSlider("Canvas/ResistorPanel/ResistorPanelSlider", 4);
    world.Step();
    Expect("resistorCloesValueI");
    engine::testkit::SetSlider("Canvas/ResistorPanel/ResistorPanelSlider", 3);
    world.Step();
    Click("Canvas/ResistorPanel/ResistorPanelClose");
    Expect("batteryclickI");
    Press(Live(1) + "Battery");
    Expect("batteryValueChangeI");
    // Position 1 is 12 V.
    engine::testkit::SetSlider("Canvas/BatteryPanel/BatteryPanelSlider", 1);
    world.Step();
    Expect("batteryValueCloseI");
    Click("Canvas/BatteryPanel/BatteryPanelClose");
    Expect("quizI");
    EXPECT_TRUE(Interactable("Canvas/AnswerButton"));
    Click("Canvas/AnswerButton");
    Expect("enterValueI");
    EXPECT_FALSE(Interactable("Canvas/AnswerButton"));
    // By now the resistor stands at 30 ohm and the battery at 12 V, so this number has to be
    // worked out again if the slider positions above change.
    engine::testkit::Type(world, "Canvas/AnswerPanel/AnswerField", "9");
    Click("Canvas/AnswerPanel/SubmitAnswer");
    Run(1.2f);
    EXPECT_EQ(Verdict(), "Correct. Verify using multimeter.");
    Expect("resistorValueMeasureI");
    Press(Live(1) + "R1Click");
    Expect("multimeterClickI");
    Click("Canvas/Multimeter/MeterResistance");
    Expect("currentValueCheckI");
    Press(Live(1) + "currentPoint1Click");
    Expect("instructionDoneMI");
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox"));

    Click("Canvas/ExitTourButton");
    Run(1);
    // Read through instance again rather than through the pointer taken before the exit.
    EXPECT_FALSE(InstructionDataScriptPotentialDivider::instance->isInstructionClick);
    // Expect cannot say this, as it requires one hint to be showing.
    EXPECT_EQ(HintsShown(), std::vector<std::string>{});
    EXPECT_TRUE(Interactable(kList + "Circuit2Button"));
}

TEST_F(DividerTour, TheHintButtonsDoTheirSteps) {
    StartTour();
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Any(kList.substr(0, kList.size() - 1))->GetComponent<engine::RectTransform>()->anchoredPosition.y += 160;
    Run(0.1f);
    Choose(1);
    Click("Canvas/InfoButton");
    Run(1.2f);
    Click("Canvas/FrontViewButton");
    Run(1.2f);
    // A hint's button is named after the hint with ShowMe added. It must do the step itself, so
    // the checks look at the opened panel and the changed labels as well as at the next hint.
    Click("Canvas/resistorClickI/resistorClickIShowMe");
    Expect("resistorValueChangeI");
    EXPECT_TRUE(Shown("Canvas/ResistorPanel"));
    Click("Canvas/resistorValueChangeI/resistorValueChangeIShowMe");
    Expect("resistorCloesValueI");
    EXPECT_EQ(TextOf(Live(1) + "R2LabelHolder/R2Label/R2LabelFace/R2LabelValue"), "30\u03A9");
    // The panel is closed by its own button here; that brings up the battery hint whose button is
    // pressed next.
    Click("Canvas/ResistorPanel/ResistorPanelClose");
    Click("Canvas/batteryclickI/batteryclickIShowMe");
    Expect("batteryValueChangeI");
    Click("Canvas/batteryValueChangeI/batteryValueChangeIShowMe");
    Expect("batteryValueCloseI");
    EXPECT_EQ(TextOf(Live(1) + "Battery/BatteryTag/BatteryVolts"), "12V");
}

}  // namespace
}  // namespace divider_test

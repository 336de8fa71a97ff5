// The see-saw, headless, on its own scene, as a student uses it: weights placed by a slot's number
// and the weight panel, the observe mode (unequal moments let the see-saw tip, equal ones keep it
// level), a full slot refused, the first-time message and its key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/see_saw/Bar.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace SeeSaw;
using engine::testkit::Any;
using engine::testkit::Obj;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/see_saw/scenes/SeeSaw.json";

struct SeeSawLab : lab_test::LabScene {
    void SetUp() override {
        engine::Prefs::DeleteKey("EditModeMessageSeen");
        engine::Prefs::DeleteKey("PlayModeMessageSeen");
        LoadLab(kScene, 0.5f);
    }
    void Place(int number, int weight) {
        Click("Canvas/Number" + std::to_string(number) + "Button");
        Run(0.4f);
        Click("Canvas/WeightPanel/Weight" + std::to_string(weight) + "Button");
        Run(2);
    }
    bool BarHeld() { return Any("SeeSawBar")->GetComponent<engine::Rigidbody>()->isKinematic; }
    // The tour's camera cards as they ask: the left and the front view, a wheel notch, then a drag on
    // the playground.
    void CameraCards() {
        for (const char* step :
             {"Canvas/CameraButtons/LeftViewButton", "Canvas/CameraButtons/FrontViewButton"}) {
            Click(step);
            Run(1.2f);
        }
        engine::HeadlessInput::MoveMouse({960, 330});
        engine::HeadlessInput::Scroll(1);
        Run(0.3f);
        engine::HeadlessInput::Drag({960, 330}, {1040, 330}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) Run(1.f / 60);
        Run(1.2f);
    }
};

TEST_F(SeeSawLab, UnequalMomentsTipTheSeeSawAndEqualOnesKeepItLevel) {
    Run(2.2f);
    EXPECT_EQ(engine::Prefs::GetInt("EditModeMessageSeen", 0), 1) << "the first-time message was shown";
    Place(1, 1);  // 2 N at arm 2 on the left
    Place(7, 1);  // 2 N at arm 1.5 on the right
    ASSERT_EQ(Object::instance->listOfObjects.size(), 2u);
    Click("Canvas/ObserveButton");
    Run(0.5f);
    EXPECT_FLOAT_EQ(Object::instance->leftSideTotal, 2);
    EXPECT_FLOAT_EQ(Object::instance->rightSideTotal, 1.5f);
    EXPECT_FALSE(BarHeld()) << "the see-saw is let go";
    Run(2);
    EXPECT_GT(Any("SeeSawBar")->transform()->localEulerAngles().x, 1.f) << "the left end went down";

    // Back to modification: level again, the weights seated over their slots.
    Click("Canvas/ModificationButton");
    Run(1);
    EXPECT_TRUE(BarHeld());
    ASSERT_EQ(Object::instance->listOfObjects.size(), 2u);
    Place(8, 2);  // 3 N at arm 2 on the right: 1.5 + 3
    Place(1, 3);  // 4 N at arm 2 on the left, on the 2 N: 2 + 4
    Place(2, 0);  // 1 N at arm 1.5 on the left: + 0.75
    Place(2, 1);  // 2 N on it: + 1.5
    Click("Canvas/ObserveButton");
    Run(0.3f);
    EXPECT_FLOAT_EQ(Object::instance->leftSideTotal, 2 + 4 + 0.75f + 1.5f);
    EXPECT_FLOAT_EQ(Object::instance->rightSideTotal, 1.5f + 3);
}

// The message box left open speaks of the mode the student is in: back in the modification mode (by
// its button or by Reset) after both first-time messages it no longer reads "Observe Mode".
TEST_F(SeeSawLab, TheOpenMessageBoxSpeaksOfTheModeTheStudentIsIn) {
    Run(2.6f);
    const std::string words = "Canvas/MessageBox";
    auto says = [&words](const char* mode) {
        return engine::testkit::ShownTextOf(words + "/MessageText").rfind(mode, 0) == 0;
    };
    EXPECT_TRUE(says("Modification Mode"));
    Place(1, 3);
    Click("Canvas/ObserveButton");
    Run(2.6f);
    EXPECT_TRUE(says("Observe Mode"));
    struct Case {
        const char* press;
        const char* mode;
    };
    for (Case c :
         {Case{"Canvas/ModificationButton", "Modification Mode"},
          Case{"Canvas/ObserveButton", "Observe Mode"}, Case{"Canvas/ResetButton", "Modification Mode"}}) {
        SCOPED_TRACE(c.press);
        Click(c.press);
        Run(1.5f);
        EXPECT_TRUE(says(c.mode)) << engine::testkit::ShownTextOf(words + "/MessageText");
    }
    // Closed by "i", it stays closed as the modes change.
    Click("Canvas/InfoButton");
    Run(0.5f);
    Click("Canvas/ObserveButton");
    Run(1.5f);
    EXPECT_GT(on_screen::Laid(words).x, engine::Screen::width() * 0.9f) << "the closed box came back";
}

// The moments shown before Formula, ahead of the hint: once Formula is pressed the hint goes on to
// the modification mode instead of asking for the sums the student is reading.
TEST_F(SeeSawLab, TheSumsShownAheadOfTheHintAreNotAskedForAgain) {
    Run(2.2f);
    Place(1, 1);
    Place(7, 1);
    Click("Canvas/ObserveButton");
    Run(2.6f);
    ASSERT_TRUE(kit::AtStep(kFormula));
    Click("Canvas/ValuesButton");
    Run(1.2f);
    EXPECT_TRUE(kit::AtStep(kFormula)) << "the hint still asks for Formula";
    Click("Canvas/FormulaButton");
    Run(1.2f);
    EXPECT_TRUE(kit::AtStep(kModify)) << "the hint asks for the modification mode, not for the sums on show";
}

// A drag on the playground turns the view round the see-saw at the camera's own distance from it:
// the camera stands on the axis z = 0, and a radius taken from its z put it inside the pivot.
TEST_F(SeeSawLab, ADragLooksRoundTheSeeSawFromWhereTheCameraStands) {
    Run(2.6f);
    Click("Canvas/InfoButton");
    Run(0.5f);
    auto* orbit = MouseMovement::instance.get();
    ASSERT_TRUE(orbit && orbit->target);
    engine::Transform* cam = orbit->transform();
    const float radius = (cam->position() - orbit->target->position()).magnitude();
    ASSERT_GT(radius, 10.f);
    struct Case {
        float dx, dy;
    };
    for (Case c : {Case{80, 0}, Case{0, 60}, Case{-240, 0}, Case{0, -60}}) {
        SCOPED_TRACE(c.dx);
        const engine::Vector3 before = cam->position();
        const engine::Vector2 from{960, 330};  // the playground in front of the see-saw
        engine::HeadlessInput::Drag(from, {from.x + c.dx, from.y + c.dy}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) Run(1.f / 60);
        Run(0.3f);
        EXPECT_NEAR((cam->position() - orbit->target->position()).magnitude(), radius, 0.1f * radius)
            << "the camera keeps its distance from the see-saw";
        EXPECT_GT((cam->position() - before).magnitude(), 0.2f) << "the view turned";
    }
}

// The tour started as soon as the lab opens: its cards guide, and the guidance's hint, which asked
// for a slot's number beside a card asking for a view or Formula, stays away while it runs.
TEST_F(SeeSawLab, TheGuidanceHintStaysAwayWhileTheTourRuns) {
    Run(2.6f);
    Click("Canvas/InfoButton");
    Run(1);
    ASSERT_TRUE(engine::testkit::Shown("ContextualHelp/SideHint/SideHintBox"))
        << "the hint speaks outside the tour";
    Click("Canvas/GuidedTourButton");
    Run(0.3f);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(2.2f);
    EXPECT_FALSE(engine::testkit::Shown("ContextualHelp/SideHint/SideHintBox")) << "at the tour's first card";
    CameraCards();
    Click("Canvas/FormulaButton");
    Run(1.2f);
    Place(1, 1);
    ASSERT_EQ(Object::instance->listOfObjects.size(), 1u) << "a weight placed as the card asks";
    EXPECT_FALSE(engine::testkit::Shown("ContextualHelp/SideHint/SideHintBox"))
        << "after a weight placed in the tour";
}

// The tour's objective, its first card, leaves the see-saw it is about in sight: the bar, its seats
// and the pivot stand, and the buttons along the top, at both sizes.
TEST_F(SeeSawLab, TheToursObjectiveLeavesTheSeeSawInSight) {
    Run(2.6f);
    Click("Canvas/GuidedTourButton");
    Run(0.3f);
    ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
    on_screen::AtBothSizes(
        [] {
            const engine::Rect objective = on_screen::Laid("Canvas/ObjectivePanel");
            for (const char* part : {"SeeSawBar", "PivotStand"})
                EXPECT_FALSE(objective.Overlaps(on_screen::Drawn(part))) << "the objective covers " << part;
            for (const char* control : {"Canvas/ModificationButton", "Canvas/ObserveButton", "Canvas/ExitTourButton"})
                EXPECT_FALSE(objective.Overlaps(on_screen::Laid(control))) << "the objective covers " << control;
        },
        [this] { Run(0.1f); });
}

// The tour from its first card to its last by the presses each card asks for: each press brings the
// next card, and the card that asks to observe again moves on when Observe mode is pressed, on to
// the level see-saw and the Finish that leaves the tour.
TEST_F(SeeSawLab, EachTourCardMovesOnByThePressItAsksFor) {
    Run(2.6f);
    Click("Canvas/GuidedTourButton");
    Run(0.3f);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(2.2f);
    const auto card = [] { return engine::testkit::TextOf("Canvas/TourCard/GuideText"); };
    ASSERT_NE(card().find("Press Left"), std::string::npos) << card();
    CameraCards();
    ASSERT_NE(card().find("Press Formula"), std::string::npos) << card();
    struct Step {
        const char* press;  // a control clicked, or a part pressed when `part`
        bool part;
        float wait;
        const char* next;  // words of the card it brings
    };
    const std::string weight = "SeeSawBar/SlotsHolder/Slots/Right_1.5Slot/Weight2Kg(Clone)";
    const std::string marker = weight + "/Marker/MoveRightButton";
    const Step steps[] = {
        {"Canvas/FormulaButton", false, 1.2f, "Press the number 1"},
        {"Canvas/Number1Button", false, 0.4f, "Choose 2 N."},
        {"Canvas/WeightPanel/Weight1Button", false, 2, "Press the number 7"},
        {"Canvas/Number7Button", false, 0.4f, "Choose 2 N again"},
        {"Canvas/WeightPanel/Weight1Button", false, 2, "Press Observe mode and watch"},
        {"Canvas/ObserveButton", false, 2.5f, "Press Show the moments"},
        {"Canvas/ValuesButton", false, 1.2f, "Press Modification mode"},
        {"Canvas/ModificationButton", false, 1.5f, "Press the weight on the right"},
        {weight.c_str(), true, 0.3f, "it moves one slot out"},
        {marker.c_str(), true, 1, "Press Observe mode again"},
        {"Canvas/ObserveButton", false, 2.5f, "Press Finish to leave the tour"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        if (s.part)
            PressPart(s.press);
        else
            Click(s.press);
        Run(s.wait);
        ASSERT_NE(card().find(s.next), std::string::npos) << card();
    }
    EXPECT_FLOAT_EQ(Object::instance->leftSideTotal, Object::instance->rightSideTotal);
    EXPECT_TRUE(BarHeld()) << "the see-saw the last card calls level stays level";
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TourCard/GuideNext/GuideNextText"), "Finish");
}

// What the student reads multiplies to the sums the values panels show: the placed weight's caption
// (newtons) times its slot's distance from the pivot as the formula panel gives it (metres). With the
// weights captioned in kilograms and no distances shown, 2 kg at the end of the see-saw read "2 N.m".
TEST_F(SeeSawLab, TheCaptionsAndTheFormulaMultiplyToTheSumsShown) {
    Run(2.6f);
    Click("Canvas/InfoButton");
    Click("Canvas/FormulaButton");
    Run(1.2f);
    const std::string formula = engine::testkit::TextOf("Canvas/FormulaPanel");
    // The hint card above stays readable with the formula open.
    EXPECT_FALSE(on_screen::Laid("Canvas/FormulaPanel")
                     .Overlaps(on_screen::Laid("ContextualHelp/SideHint/SideHintBox")))
        << "the formula covers the hint";
    // The distance the formula panel gives slot n: "n and m are D m" or "..., n and m D m".
    const auto metres = [&formula](int n) {
        const int near = n < 9 - n ? n : 9 - n;  // slot n and its mirror on the other side
        const std::string pair = std::to_string(near) + " and " + std::to_string(9 - near) + " ";
        const std::size_t at = formula.find(pair);
        if (at == std::string::npos) return -1.0;
        std::size_t from = at + pair.size();
        if (formula.compare(from, 4, "are ") == 0) from += 4;
        return std::atof(formula.c_str() + from);
    };
    struct Case {
        int slot, button;
        const char* placed;  // the placed weight under its slot
        const char* panel;   // the values panel of its side
    };
    const Case cases[] = {
        {1, 1, "Left_2Slot/Weight2Kg(Clone)", "Canvas/LeftSideValues"},
        {3, 3, "Left_1Slot/Weight4Kg(Clone)", "Canvas/LeftSideValues"},
        {7, 2, "Right_1.5Slot/Weight3Kg(Clone)", "Canvas/RightSideValues"},
        {5, 0, "Right_0.5Slot/Weight1Kg(Clone)", "Canvas/RightSideValues"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        Click("Canvas/ResetButton");
        Run(1.5f);
        Place(c.slot, c.button);
        const std::string caption =
            engine::testkit::TextOf(Any(std::string("SeeSawBar/SlotsHolder/Slots/") + c.placed)
                                        ->transform()
                                        ->GetChild(1)
                                        ->gameObject());
        ASSERT_NE(caption.find(" N"), std::string::npos) << "a weight in newtons: " << caption;
        const double arm = metres(c.slot);
        ASSERT_GT(arm, 0) << "the formula gives slot " << c.slot << "'s distance: " << formula;
        Click("Canvas/ObserveButton");
        Run(2.6f);
        Click("Canvas/ValuesButton");
        Run(1.2f);
        const std::string shown = engine::testkit::TextOf(c.panel);
        const std::size_t eq = shown.find('=');
        ASSERT_NE(eq, std::string::npos) << shown;
        EXPECT_NEAR(std::atof(shown.c_str() + eq + 1), std::atof(caption.c_str()) * arm, 1e-6) << shown;
        EXPECT_NE(shown.find(" N.m"), std::string::npos) << shown;
    }
}

// Reset in free mode empties the see-saw, and the hint asks again for the first thing to do, however
// far the student had gone: mid-way through the steps, or past the last one, where no hint was left.
TEST_F(SeeSawLab, AfterResetTheHintAsksForASlotAgain) {
    struct Case {
        const char* got;  // how far the student got before the reset
        int stages;       // how many of the stages below were done
    };
    struct Stage {
        const char* press;  // a control clicked, or a part pressed when `part`
        bool part;
        float wait;
    };
    // What the student does, in the guidance's order.
    const Stage stages[] = {
        {"Canvas/Number1Button", false, 0.4f},
        {"Canvas/WeightPanel/Weight1Button", false, 2},
        {"Canvas/Number7Button", false, 0.4f},
        {"Canvas/WeightPanel/Weight1Button", false, 2},
        {"Canvas/ObserveButton", false, 2.6f},
        {"Canvas/FormulaButton", false, 1.2f},
        {"Canvas/ValuesButton", false, 1.2f},
        {"Canvas/ModificationButton", false, 1.5f},
        {"SeeSawBar/SlotsHolder/Slots/Right_1.5Slot/Weight2Kg(Clone)", true, 1},
    };
    const Case cases[] = {{"one weight placed", 2}, {"in the observe mode", 5}, {"past the last step", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.got);
        Click("Canvas/ResetButton");
        Run(1.5f);
        for (int k = 0; k < c.stages; ++k) {
            if (stages[k].part)
                PressPart(stages[k].press);
            else
                Click(stages[k].press);
            Run(stages[k].wait);
        }
        ASSERT_FALSE(kit::AtStep(kOpenPanel)) << "the guidance moved on";
        Click("Canvas/ResetButton");
        Run(1.5f);
        EXPECT_TRUE(Object::instance->listOfObjects.empty());
        EXPECT_TRUE(kit::AtStep(kOpenPanel)) << "the guidance is back at the first step";
        EXPECT_TRUE(engine::testkit::Shown("ContextualHelp/SideHint/SideHintBox")) << "a hint card is up";
        EXPECT_NE(engine::testkit::TextOf("ContextualHelp/SideHint/SideHintBox").find("slot's number"),
                  std::string::npos)
            << engine::testkit::TextOf("ContextualHelp/SideHint/SideHintBox");
    }
}

TEST_F(SeeSawLab, EqualMomentsStayLevelAndAFullSlotIsRefused) {
    Place(1, 0);  // 1 N at arm 2 on the left: 1
    Place(6, 3);  // 4 N at arm 1 on the right: 2
    Place(3, 1);  // 2 N at arm 1 on the left: 1 + 1 = 2
    Click("Canvas/ObserveButton");
    Run(1);
    EXPECT_FLOAT_EQ(Object::instance->leftSideTotal, 2);
    EXPECT_FLOAT_EQ(Object::instance->rightSideTotal, 2);
    EXPECT_TRUE(BarHeld()) << "balanced: the see-saw stays level";
    Click("Canvas/ModificationButton");
    Run(1);
    Place(1, 0);
    Place(1, 0);
    const std::size_t placed = Object::instance->listOfObjects.size();
    Place(1, 0);  // the slot already holds three
    EXPECT_EQ(Object::instance->listOfObjects.size(), placed);
    Run(0.2f);
    EXPECT_NEAR(UIManager::instance->boxLimitMessg->anchoredPosition.y, 0, 1) << "the box-limit message is down";
    // Reset while it shows: the emptied see-saw has no full slot, and the message goes with the weights.
    Click("Canvas/ResetButton");
    Run(1.5f);
    EXPECT_TRUE(Object::instance->listOfObjects.empty());
    EXPECT_NEAR(UIManager::instance->boxLimitMessg->anchoredPosition.y, 550, 1)
        << "the box-limit message is gone";
}

// The see-saw tipped as far as it goes, to either side, with the formula open: the formula lies clear
// of the raised end's seat and handle (by a gap a student sees) and of the hint card, on the laptop
// screen and on the full one.
TEST_F(SeeSawLab, TheFormulaLeavesTheRaisedEndOfTheTippedSeeSawInSight) {
    Run(2.6f);
    Click("Canvas/InfoButton");
    struct Case {
        const char* heavy;
        int slots[2];     // the two slots the heaviest weights go on
        const char* end;  // the end that goes up
    };
    const Case cases[] = {{"left heavy", {1, 2}, "Right"}, {"right heavy", {8, 7}, "Left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heavy);
        Click("Canvas/ResetButton");
        Run(1.5f);
        for (int slot : c.slots) Place(slot, 3);
        Click("Canvas/ObserveButton");
        Run(4);
        Click("Canvas/InfoButton");
        Click("Canvas/FormulaButton");
        Run(1.2f);
        on_screen::AtBothSizes(
            [&c] {
                const float gap = 12.f * engine::Screen::height() / 1080.f;
                engine::Rect formula = on_screen::Laid("Canvas/FormulaPanel");
                formula = {formula.x - gap, formula.y - gap, formula.width + 2 * gap,
                           formula.height + 2 * gap};
                for (const char* part : {"HandleUp", "HandleUp2", "HandleBar", "Seat"}) {
                    const std::string path = std::string("SeeSawBar/") + c.end + part;
                    EXPECT_FALSE(formula.Overlaps(on_screen::Drawn(path))) << "the formula covers " << path;
                }
                EXPECT_FALSE(on_screen::Laid("Canvas/FormulaPanel")
                                 .Overlaps(on_screen::Laid("ContextualHelp/SideHint/SideHintBox")))
                    << "the formula covers the hint";
            },
            [this] { Run(0.1f); });
        Click("Canvas/FormulaButton");
        Click("Canvas/ModificationButton");
        Run(1.5f);
    }
}

// The first-time message open over the sand and the weight panel open for a slot: neither lies over
// the see-saw's bar, the other, the view column, the zoom, the "i" button or the slots' numbers.
TEST_F(SeeSawLab, TheMessageAndTheWeightPanelLeaveTheBarAndTheControlsFree) {
    Run(2.6f);
    Click("Canvas/Number3Button");
    Run(0.5f);
    const engine::Rect message = on_screen::Laid("Canvas/MessageBox");
    const engine::Rect panel = on_screen::Laid("Canvas/WeightPanel");
    ASSERT_LT(message.x + message.width, engine::Screen::width()) << "the message is open";
    ASSERT_LT(panel.x + panel.width, engine::Screen::width() + 1.f) << "the panel is open";
    EXPECT_FALSE(message.Overlaps(on_screen::Drawn("SeeSawBar")));
    EXPECT_FALSE(message.Overlaps(panel));
    std::vector<std::string> controls = {
        "Canvas/CameraButtons",           "Canvas/ZoomPanel/ZoomSlider", "Canvas/ZoomPanel/ZoomInButton",
        "Canvas/ZoomPanel/ZoomOutButton", "Canvas/InfoButton",           "Canvas/FormulaButton"};
    for (int n = 1; n <= 8; ++n) controls.push_back("Canvas/Number" + std::to_string(n) + "Button");
    for (const std::string& c : controls) {
        EXPECT_FALSE(panel.Overlaps(on_screen::Laid(c))) << "the weight panel covers " << c;
        EXPECT_FALSE(message.Overlaps(on_screen::Laid(c))) << "the message covers " << c;
    }
}

}  // namespace

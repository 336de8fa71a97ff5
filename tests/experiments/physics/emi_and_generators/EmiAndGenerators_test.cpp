// The induction lab: its deflection and display rules as tables, then its own scene headless: the
// start-up selection and the guidance jumps, the coil bench's swings and reset, the rod bench, the
// generators, the bar magnets, the shared controls, the guided tour's locks and what the lab leaves
// behind when it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/emi_and_generators/BarMagnetController.h"
#include "experiments/physics/emi_and_generators/CoilBench.h"
#include "experiments/physics/emi_and_generators/Generators.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/RodBench.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using namespace emiAndgenerators;

// QUILLET_CONTENT_DIR is a macro holding a string literal, so it is wrapped in std::string before
// the rest of the path is added with +.
const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/emi_and_generators/scenes/emiAndgenerators.json";

// Two rules that the bench tests further down lean on when they pick an expected table entry:
// which element of a needle table applies, and which of the two tables, clockwise or
// anticlockwise, is read.
TEST(InductionRules, TheCoilBenchsTableElementAndDirection) {
    // The element is 2 for a large magnet plus 1 for more turns, so a large magnet with more turns
    // gives 2 + 1 = 3. The needle tables keep their values in this order, and changing it would
    // pair a magnet with another one's swing.
    struct Case {
        bool large, more;
        size_t element;
    } elements[] = {{false, false, 0}, {false, true, 1}, {true, false, 2}, {true, true, 3}};
    for (const Case& c : elements)
        EXPECT_EQ(CoilTableElement(c.large, c.more), c.element) << c.large << c.more;
    // The swing is clockwise when exactly one of "withdrawing" and "reversed" is false and the
    // other true is not the case: approach and reversed must differ. Approach with a normal magnet
    // gives true, approach with a reversed one false, and withdrawal with a reversed one true
    // again.
    struct Dir {
        bool approach, reversed, clockwise;
    } dirs[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, true}};
    for (const Dir& d : dirs)
        EXPECT_EQ(CoilDeflectionClockwise(d.approach, d.reversed), d.clockwise) << d.approach << d.reversed;
}

TEST(InductionRules, TheGeneratorsTextsAndArrows) {
    // All eight combinations. On the AC rows the current's text follows the side alone (AB gives
    // ABCD, DC gives DCBA) and reversing the magnet flips just the two arrows, which point
    // opposite ways. On the DC rows reversal flips the text as well, and the galvanometer's arrow
    // depends on the magnet alone: clockwise for normal, anticlockwise for reversed, whichever
    // side is at the mark.
    struct Case {
        bool dc, reversed, sideAB;
        const char *current, *side;
        bool coilCw, galCw;
    } cases[] = {
        {false, false, true, "ABCD", "AB", false, true}, {false, false, false, "DCBA", "DC", true, false},
        {false, true, true, "ABCD", "AB", true, false},  {false, true, false, "DCBA", "DC", false, true},
        {true, false, true, "DCBA", "AB", true, true},   {true, false, false, "ABCD", "DC", false, true},
        {true, true, true, "ABCD", "AB", false, false},  {true, true, false, "DCBA", "DC", true, false},
    };
    for (const Case& c : cases) {
        const GeneratorDisplay d = GeneratorDisplayFor(c.dc, c.reversed, c.sideAB);
        // Names the failing row, as in "DC reversed AB", because the loop runs every row through
        // the same four checks.
        const std::string what = std::string(c.dc ? "DC" : "AC") + (c.reversed ? " reversed " : " normal ") +
                                 (c.sideAB ? "AB" : "DC");
        // The texts are C strings, so they are compared by their characters; a plain EXPECT_EQ
        // would compare the pointers.
        EXPECT_STREQ(d.current, c.current) << what;
        EXPECT_STREQ(d.side, c.side) << what;
        EXPECT_EQ(d.coilClockwise, c.coilCw) << what;
        EXPECT_EQ(d.galClockwise, c.galCw) << what;
    }
}

// Every test on this fixture gets a freshly loaded scene. The folder is declared before the world,
// so it is built first and still there while the world is torn down. Tests that name a local
// variable `data` hide this member.
struct InductionLab : ::testing::Test {
    engine::testkit::TempFolder data;
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        // One frame is run before the singletons are looked for. A failed ASSERT here makes gtest
        // skip the test's body, so the tests can use these instances without a null check.
        world.Step();
        ASSERT_TRUE(InductionAndGeneratorSelection::instance && UIManagerGenerator::instance &&
                    MovementControllerMCkt::instance && WireAndMagnet::instance && ACGenerator::instance &&
                    DCGenerator::instance && framework::ContextualHelpSystem::instance);
    }
    // Counts frames of a sixtieth of a second, so Run(0.5f) is about 30 steps. The count does not
    // look at the time scale: under pause or slow motion the same number of frames runs, while the
    // scaled time in the scene moves less or not at all.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60.f) world.Step();
    }
    // The press is followed by one frame, so what a test checks after a Click is the state one
    // step later. Several clicks in a row therefore take a few sixtieths of a second and do not
    // wait for any movement they start.
    void Click(const std::string& path) {
        engine::testkit::PressInteractable(path);
        world.Step();
    }
    // False stands for several cases alike: no object at the path, no Button on it, a button that
    // is locked, or one hidden by itself or by a parent. Checks that expect false depend on the
    // path being spelled right.
    bool Usable(const std::string& path) {
        GameObject* go = Any(path);
        auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
        return b && b->IsInteractable() && go->activeInHierarchy();
    }
    int Counter() { return framework::ContextualHelpSystem::instance->indexCounter; }
    std::string Text(const std::string& path) { return kit::GetText(kit::FindTextComponent(Any(path))); }
    // The path must exist, since the result of the lookup is used at once. A needle at rest reads
    // 90 here, so swings are judged by their distance from 90.
    float NeedleZ(const std::string& path) { return Any(path)->transform()->localEulerAngles().z; }
    engine::Color Tint(const std::string& path) { return Any(path)->GetComponent<engine::Image>()->color; }
    // The depth is dropped and the point holds just for the present view and position. Ask again
    // after the object or the camera has moved, as the drag test does for the magnet before each
    // drag.
    engine::Vector2 OnScreen(const std::string& path) {
        const engine::Vector3 s =
            engine::Camera::main()->WorldToScreenPoint(Any(path)->transform()->position());
        return {s.x, s.y};
    }
    // The pointer pressed at `from`, carried to `to` over `frames` and let go.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
        // The call queues the pointer's frames; the loop then runs the world until they are used
        // up. The extra step after it lets the scene act on the release before the caller looks.
        engine::HeadlessInput::Drag(from, to, frames);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }

    // Both prefixes end in a slash and are plain C strings, so a caller wraps them in std::string
    // before adding the rest of a path.
    static constexpr const char* kCoil = "Induction/CoilMagnetBench/CoilScreen/";
    static constexpr const char* kRod = "Induction/WireMagnetBench/RodScreen/";
};

TEST_F(InductionLab, StartsOnTheCoilBenchWithTheGuidanceAtItsFirstStep) {
    auto& sel = *InductionAndGeneratorSelection::instance;
    EXPECT_TRUE(sel.isInduction && sel.isCoilM);
    EXPECT_TRUE(Shown("Induction/CoilMagnetBench"));
    EXPECT_FALSE(Shown("Induction/WireMagnetBench"));
    EXPECT_FALSE(Shown("Generators"));
    const auto& ui = *UIManagerGenerator::instance;
    EXPECT_EQ(Tint("Canvas/Choose/InductionChoices/CoilBenchButton"), ui.clickColor);
    EXPECT_EQ(Tint("Canvas/Choose/InductionChoices/RodBenchButton"), ui.unClickColor);
    EXPECT_EQ(Counter(), 0);
    // The default of -5 is neither of the values expected here, so a key that was never written
    // fails the check instead of passing by chance.
    EXPECT_EQ(engine::Prefs::GetInt("ResetButtonIndex", -5), 0);
    EXPECT_EQ(engine::Prefs::GetInt("ContinueWhereLeftFromSceneRestart", -5), -1);
    EXPECT_FALSE(ui.isPause || ui.isFluxHide || ui.isLabelEnable);
}

TEST_F(InductionLab, EachBenchJumpsTheGuidanceToItsFirstStep) {
    // The rows run in one scene and build on each other: the generator button has to come before
    // the DC and AC choices. Choosing the generators lands on step 20, the same as the AC bench,
    // and returning to induction lands on 0, the coil bench's first step.
    struct Case {
        const char* button;
        int step;
    } cases[] = {{"Canvas/Choose/InductionChoices/RodBenchButton", 13},
                 {"Canvas/Choose/GeneratorButton", 20},
                 {"Canvas/Choose/GeneratorChoices/DCBenchButton", 25},
                 {"Canvas/Choose/GeneratorChoices/ACBenchButton", 20},
                 {"Canvas/Choose/InductionButton", 0}};
    for (const Case& c : cases) {
        Click(c.button);
        EXPECT_EQ(Counter(), c.step) << c.button;
        // The step is also kept in the prefs under this key, the bench's first step being the one
        // the reset button has to return to.
        EXPECT_EQ(engine::Prefs::GetInt("ResetButtonIndex", -5), c.step) << c.button;
    }
}

// Reset mid-step gives the student the bench afresh with its first hint, not the hint of the step
// the walk had reached (the rod bench's "no current" over a rod back at the top).
TEST_F(InductionLab, ResetMidStepBringsBackTheBenchsFirstHint) {
    // The rows share one scene, so a row starts on the bench that the one before has just reset.
    // An empty bench stays where the lab opens, and an empty act presses nothing.
    struct Case {
        const char *bench, *act;  // the bench's choice (none: the coil bench) and its first act
        float run;                // how long the act runs before Reset
        int first;                // the bench's first step
    } cases[] = {
        {"", "Induction/CoilMagnetBench/CoilScreen/MagnetPanel/MagnetMoves/MagnetSpeedFast", 2.5f, 0},
        {"Canvas/Choose/InductionChoices/RodBenchButton",
         "Induction/WireMagnetBench/RodScreen/RodMovePanel/RodDownButton", 5.5f, 13},
        {"Canvas/Choose/GeneratorButton", "Generators/ACGeneratorBench/ACScreen/ACCoilPanel/ACAxleButton", 2,
         20},
        {"Canvas/Choose/GeneratorChoices/DCBenchButton", "", 10.5f, 25},
    };
    for (const Case& c : cases) {
        if (*c.bench) Click(c.bench);
        ASSERT_EQ(Counter(), c.first) << c.bench;
        if (*c.act) Click(c.act);
        Run(c.run);
        // Without this the check after the reset could pass on a counter that had never left the
        // first step.
        ASSERT_NE(Counter(), c.first) << c.act << ": the walk did not move on";
        Click("Canvas/TimeBar/ResetButton");
        EXPECT_EQ(Counter(), c.first) << c.bench << ": reset left the hint of a later step";
        Run(0.5f);
    }
    EXPECT_FALSE(DCGenerator::instance->isAxelRot);
    // The first reset must leave the stored step in place, so that pressing again gives 25 once
    // more.
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_EQ(Counter(), 25) << "a second reset in a row";
}

// Entering the DC bench starts a 10 second wait that ends in a report of step 25. The first half
// lets it come due with the counter still at 25; the second half moves the counter away before the
// time is up.
TEST_F(InductionLab, TheDCGeneratorsLateReportWaitsOnItsStep) {
    Click("Canvas/Choose/GeneratorButton");
    Click("Canvas/Choose/GeneratorChoices/DCBenchButton");
    Run(10.2f);
    EXPECT_EQ(Counter(), 26) << "left at step 25 for 10 s, the step is reported";
    // Leaving for the AC bench and coming back enters the DC bench again and so starts a new wait,
    // the first one having already run out.
    Click("Canvas/Choose/GeneratorChoices/ACBenchButton");
    Click("Canvas/Choose/GeneratorChoices/DCBenchButton");
    // A plain report of step 25 would lift a counter of 24 to 26, since a step at or above the
    // counter moves it to the next one. Staying at 24 shows that the late call looks at the
    // current step first.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(24);
    Run(10.2f);
    EXPECT_EQ(Counter(), 24) << "moved on before the 10 s, the late call does nothing";
}

// First the time scale through slow motion, pause and resume, then the field lines button with its
// report to the guidance. The two halves share nothing but the scene.
TEST_F(InductionLab, SlowMotionPauseAndTheFieldLines) {
    Click("Canvas/TimeBar/SlowButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
    Click("Canvas/TimeBar/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("Canvas/PausePanel"));
    EXPECT_TRUE(Shown("Canvas/TimeBar/PlayPauseButton/PlayFace"));
    Click("Canvas/TimeBar/PlayPauseButton");
    // Resuming goes to full speed and not back to the 0.25 in force before the pause.
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);

    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(5);
    Click("Canvas/TimeBar/FieldLinesButton");
    // The button's text names what the next press will do, so it reads "Show" once the lines are
    // hidden.
    EXPECT_EQ(Text("Canvas/TimeBar/FieldLinesButton"), "Show");
    EXPECT_FALSE(Shown("Induction/CoilMagnetBench/BarMagnet/SmallFieldLines"));
    EXPECT_EQ(Counter(), 5) << "step 0 reported below the counter leaves it";
    Click("Canvas/TimeBar/FieldLinesButton");
    EXPECT_EQ(Text("Canvas/TimeBar/FieldLinesButton"), "Hide");
    EXPECT_TRUE(Shown("Induction/CoilMagnetBench/BarMagnet/SmallFieldLines"));
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(0);
    Click("Canvas/Choose/InductionChoices/RodBenchButton");
    // Choosing the rod bench has just put the counter at 13, where a report of step 0 would leave
    // no trace. From 0 the same report shows, as 0 + 1 = 1.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(0);
    Click("Canvas/TimeBar/FieldLinesButton");
    EXPECT_EQ(Counter(), 1) << "hiding the field lines reports step 0 on any bench";
    EXPECT_FALSE(Shown("Induction/WireMagnetBench/RodFieldLinesSmall"));
}

// The benches' flags outlive a change of tab, so with the rod bench open the AC generator still
// counts as the chosen generator. One press of the labels button therefore turns on two of the
// four groups.
TEST_F(InductionLab, LabelsShowTheGroupsOfTheBenchesTheFlagsName) {
    Click("Canvas/Choose/GeneratorButton");  // the AC generator is the last generator selected
    Click("Canvas/Choose/InductionButton");
    Click("Canvas/Choose/InductionChoices/RodBenchButton");
    Click("Canvas/TimeBar/LabelsButton");
    auto& sel = *InductionAndGeneratorSelection::instance;
    std::vector<bool> shown;
    // activeSelf reads the group's own switch and ignores hidden parents, which is why the AC
    // group counts as on while the generators are out of view.
    for (auto& g : sel.labelsObjects) shown.push_back(g->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Text("Canvas/TimeBar/LabelsButton"), "Hide Labels");
    Click("Canvas/TimeBar/LabelsButton");
    for (auto& g : sel.labelsObjects) EXPECT_FALSE(g->activeSelf());
}

// Follows one whole cycle with the buttons: slow approach, swing, hold, return to rest, then a
// fast withdrawal. A speed button has no direction of its own; the move goes towards the coil or
// away from it depending on where the magnet stands.
TEST_F(InductionLab, TheMagnetsApproachAndWithdrawalSwingTheNeedleBothWays) {
    const auto& data = *NeedleRotationData::instance;
    const std::string needle = "Induction/CoilMagnetBench/Galvanometer/CoilNeedle";
    Click(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow");
    EXPECT_FALSE(Usable(std::string(kCoil) + "CoilOptionsPanel/TurnsButton"))
        << "every control locked while moving";
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->setBackSpeed, 4.5f);
    // Element 0 is the small magnet with fewer turns, the state the bench opens in. An approach
    // with the normal magnet takes the clockwise table.
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z, data.needleClockRotValues_Low[0]);
    EXPECT_TRUE(data.arrowSmallClockWise->activeSelf());
    EXPECT_TRUE(data.southNorthClockwise->activeSelf());
    // The counter goes from 0 past the reported step: 2 + 1 = 3.
    EXPECT_EQ(Counter(), 3) << "the magnet starting towards the coil reports step 2";
    // Long enough for the slow magnet to arrive and short enough that the needle is still held at
    // its deflection, which the check two lines down needs.
    Run(6.5f);
    EXPECT_TRUE(MovementControllerMCkt::instance->isObjectTowards);
    EXPECT_NEAR(NeedleZ(needle), data.needleClockRotValues_Low[0], 1.5f) << "swung while the magnet came";
    EXPECT_TRUE(Shown("Induction/CoilMagnetBench/Coil/SmallCoilArrows"));
    EXPECT_TRUE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedFast"));
    EXPECT_FALSE(Usable(std::string(kCoil) + "MagnetPanel/MagnetLockButton")) << "near: only the speeds";
    Run(8);
    EXPECT_NEAR(NeedleZ(needle), 90, 0.5f) << "back at rest after its hold";

    // The magnet is at the coil now, so this press withdraws it, and the expected value comes from
    // the anticlockwise table of the fast speed.
    Click(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedFast");
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z,
                    data.needleAntiClockRotValues_High[0]);
    EXPECT_TRUE(data.arrowSmallAntiClockWise->activeSelf());
    // Looks in the middle of the swing; waiting longer could find the needle on its way back to
    // 90. The anticlockwise side lies below 90, hence the upper limit of 85.
    Run(1);
    EXPECT_LT(NeedleZ(needle), 85) << "the withdrawal swings it the other way";
    Run(2);
    EXPECT_FALSE(MovementControllerMCkt::instance->isObjectTowards);
    EXPECT_TRUE(Usable(std::string(kCoil) + "CoilOptionsPanel/TurnsButton")) << "far again: all controls";
}

// The student carries the magnet to the coil and back by hand: the needle swings as it crosses the
// coil's mouth, by the speed of the hand (the buttons' table for that speed), the view holds still,
// and the guidance moves on as with the buttons. A drag that stops short goes back and is no move.
TEST_F(InductionLab, TheMagnetDraggedByHandSwingsTheNeedleByTheDragsSpeed) {
    // At 60 frames a second, 300 frames over half a metre is 5 s or 0.1 m/s, 90 frames is 1.5 s or
    // about 0.33 m/s, and 20 frames is a third of a second or 1.5 m/s. A change to the speed
    // limits between the tables must keep these three apart.
    struct Case {
        const char* name;
        int frames;  // of a drag over the half metre of the track, at 60 a second
        int speed;   // the speed button whose table the needle takes
    } cases[] = {{"slow hand", 300, 0}, {"steady hand", 90, 1}, {"quick hand", 20, 2}};
    const auto& data = *NeedleRotationData::instance;
    // Indexed by the row's speed: 0 low, 1 medium, 2 high. The second array has to keep the same
    // order.
    const std::vector<float>* clockwise[] = {
        &data.needleClockRotValues_Low, &data.needleClockRotValues_Medium, &data.needleClockRotValues_High};
    const std::vector<float>* anti[] = {&data.needleAntiClockRotValues_Low,
                                        &data.needleAntiClockRotValues_Medium,
                                        &data.needleAntiClockRotValues_High};
    auto* bench = MovementControllerMCkt::instance.get();
    const std::string needle = "Induction/CoilMagnetBench/Galvanometer/CoilNeedle";
    const std::string magnet = "Induction/CoilMagnetBench/BarMagnet";
    Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");  // the plan lies over the coil
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the drag and compared for an exact zero distance afterwards, because a
        // press on the magnet must not reach the camera at all.
        const engine::Vector3 view = engine::Camera::main()->transform()->position();
        const int before = Counter();
        Drag(OnScreen(magnet), OnScreen("Induction/CoilMagnetBench/MagnetNear"), c.frames);
        // Element 0 throughout, as nothing in this test changes the magnet's size or the turns.
        EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z, (*clockwise[c.speed])[0]);
        EXPECT_EQ((engine::Camera::main()->transform()->position() - view).magnitude(), 0)
            << "carrying the magnet does not turn the view";
        Run(0.5f);
        EXPECT_TRUE(bench->isObjectTowards);
        EXPECT_NEAR(Any(magnet)->transform()->position().x,
                    Any("Induction/CoilMagnetBench/MagnetNear")->transform()->position().x, 1e-3f);
        // Checked on the first row alone, since later approaches report a step the counter has
        // already passed, which leaves it as it is. The comparison of addresses works because c is
        // a reference into the array; a copy would never match.
        if (&c == &cases[0]) { EXPECT_GT(Counter(), before) << "the guidance heard the approach"; }
        EXPECT_NE(NeedleZ(needle), 90.f) << "the needle swings";
        // The needle has to swing, hold and come back to 90 before the next drag, otherwise the
        // withdrawal would start from a needle still deflected.
        Run(8);
        EXPECT_NEAR(NeedleZ(needle), 90, 0.5f) << "back at rest after its hold";
        Drag(OnScreen(magnet), OnScreen("Induction/CoilMagnetBench/MagnetStart"), c.frames);
        EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z, (*anti[c.speed])[0])
            << "the withdrawal swings it the other way";
        Run(8);
        EXPECT_FALSE(bench->isObjectTowards);
        EXPECT_TRUE(Usable(std::string(kCoil) + "CoilOptionsPanel/TurnsButton")) << "far again: all controls";
    }
    // Stopped short of the coil, it goes back to its start: no move, nothing locked.
    const engine::Vector2 from = OnScreen(magnet), near = OnScreen("Induction/CoilMagnetBench/MagnetNear");
    // Ends three tenths of the way along the line between the two screen points, well short of the
    // coil.
    Drag(from, {from.x + (near.x - from.x) * 0.3f, from.y + (near.y - from.y) * 0.3f}, 30);
    Run(0.5f);
    EXPECT_FALSE(bench->isObjectTowards);
    EXPECT_NEAR(Any(magnet)->transform()->position().x,
                Any("Induction/CoilMagnetBench/MagnetStart")->transform()->position().x, 1e-3f);
    EXPECT_TRUE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow"));
    // With the magnet held (the coil moves instead) a press on it is the view's.
    Click(std::string(kCoil) + "MagnetPanel/MagnetLockButton");
    // `near` can be used again because the view has held still since it was worked out. The
    // magnet's own point is asked for anew.
    Drag(OnScreen(magnet), near, 30);
    Run(0.5f);
    EXPECT_NEAR(Any(magnet)->transform()->position().x,
                Any("Induction/CoilMagnetBench/MagnetStart")->transform()->position().x, 1e-3f);
}

// Turns three options at once so that both rules show: the direction flips with the magnet, and
// the element is 2 for the large magnet plus 1 for more turns, so 3.
TEST_F(InductionLab, TheReversedMagnetAndTheMovingCoilFollowTheSameRule) {
    const auto& data = *NeedleRotationData::instance;
    Click(std::string(kCoil) + "CoilOptionsPanel/TurnMagnetButton");
    Click(std::string(kCoil) + "CoilOptionsPanel/CoilMagnetSizeButton");
    Click(std::string(kCoil) + "CoilOptionsPanel/TurnsButton");
    // Gives the magnet time to finish turning before the movement is handed over to the coil.
    Run(1.1f);
    // The button on the coil's panel holds the magnet and frees the coil: the coil's speed buttons
    // appear and the magnet's go.
    Click(std::string(kCoil) + "CoilPanel/CoilLockButton");
    EXPECT_TRUE(MovementControllerMCkt::instance->isMagnetLock);
    EXPECT_EQ(Text(std::string(kCoil) + "CoilPanel/CoilLockButton"), "Movement Unlock");
    EXPECT_TRUE(Shown(std::string(kCoil) + "CoilPanel/CoilMoves"));
    EXPECT_FALSE(Shown(std::string(kCoil) + "MagnetPanel/MagnetMoves"));
    // Sets the counter to the very step expected, so that a report of step 11 shows as 12. It is
    // set again before the withdrawal, where staying at 11 shows that no such report came.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(11);
    Click(std::string(kCoil) + "CoilPanel/CoilMoves/CoilSpeedFast");
    EXPECT_EQ(Counter(), 12) << "the coil's approach reports step 11 at any speed";
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z,
                    data.needleAntiClockRotValues_High[3])
        << "approach with the magnet reversed: anticlockwise, large magnet and more turns";
    EXPECT_TRUE(data.arrowLargeAntiClockWise->activeSelf());
    Run(2);
    EXPECT_TRUE(MovementControllerMCkt::instance->isObjectTowards);
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(11);
    Click(std::string(kCoil) + "CoilPanel/CoilMoves/CoilSpeedFast");
    EXPECT_EQ(Counter(), 11) << "its fast withdrawal reports nothing";
    // Withdrawal and a reversed magnet cancel out, so the clockwise table applies, still at
    // element 3.
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z, data.needleClockRotValues_High[3]);
}

TEST_F(InductionLab, TheCoilBenchsResetReportsItsToggles) {
    Click(std::string(kCoil) + "CoilOptionsPanel/CylinderButton");
    Click(std::string(kCoil) + "CoilPanel/CoilLockButton");
    // From 0 the reports can be traced: 9 gives 10, then 8 and 7 lie below the counter and leave
    // it, and 10 gives 11. Without the last report it would stop at 10.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(0);
    // The bench's reset, as a bench selection runs it before its jump (the reset button then jumps
    // to the bench's first step, below): 9, 8, 7 and 10 in this order, each lower report leaving the
    // counter one above it.
    UIManagerGenerator::instance->ResetScene();
    world.Step();
    EXPECT_EQ(Counter(), 11);
    const auto& m = *MovementControllerMCkt::instance;
    EXPECT_FALSE(m.isMagnetLock || m.isObjectTowards);
    EXPECT_FALSE(SolenoidCoil::instance->isCylinderInsert);
    EXPECT_EQ(Text(std::string(kCoil) + "CoilOptionsPanel/CylinderButton"), "Insert Cylinder");
    EXPECT_TRUE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow"));
    // Puts the cylinder in again so that the reset button has something to undo. Its jump to the
    // bench's first step comes after the reports, so the counter ends at 0 and not at 11.
    Click(std::string(kCoil) + "CoilOptionsPanel/CylinderButton");
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_EQ(Counter(), 0);
    EXPECT_FALSE(SolenoidCoil::instance->isCylinderInsert);
}

// Walks the rod through down, back and up with both magnets. The counter is set by hand before
// some of the moves, because a report below it would leave no trace.
TEST_F(InductionLab, TheRodsMovesByMagnetAndSpeed) {
    Click("Canvas/Choose/InductionChoices/RodBenchButton");
    auto& rod = *WireAndMagnet::instance;
    auto& needle = *RodNeedleRotation::instance;
    EXPECT_TRUE(rod.isLowRod);
    EXPECT_EQ(UIManagerGenerator::instance->wireLowCHelp, 0) << "the selection's reset zeroes the count";
    // The slow speed is already chosen, but the press still counts. The first one brings the count
    // from 0 to 1, the second to 2, and it is the second that reports.
    Click(std::string(kRod) + "RodSpeedPanel/RodSpeedSlow");
    EXPECT_EQ(Counter(), 13) << "one low selection since the reset: no report";
    Click(std::string(kRod) + "RodSpeedPanel/RodSpeedSlow");
    EXPECT_EQ(Counter(), 14) << "the second reports step 13";
    Click(std::string(kRod) + "RodSpeedPanel/RodSpeedSlow");
    EXPECT_EQ(Counter(), 14) << "a third does not";

    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(14);
    Click(std::string(kRod) + "RodMovePanel/RodDownButton");
    EXPECT_EQ(Counter(), 15);
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodCurrentValue"), "AB");
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodMotionValue"), "Down");
    EXPECT_TRUE(needle.arrowClockRod->activeSelf());
    EXPECT_FLOAT_EQ(needle.needleRotRodVector.z, needle.needleRodClockRotValues_Low[0]);
    // The swing comes and goes while the rod is on its way, so the needle is looked at on each of
    // the 480 frames and a single reading above 95, five degrees past rest, is enough.
    bool deflected = false;
    for (int i = 0; i < 60 * 8; ++i) {
        world.Step();
        deflected |= NeedleZ("Induction/WireMagnetBench/RodGalvanometer/RodNeedle") > 95;
    }
    EXPECT_TRUE(deflected) << "the needle swings while the rod crosses the field";
    EXPECT_NEAR(NeedleZ("Induction/WireMagnetBench/RodGalvanometer/RodNeedle"), 90, 0.5f)
        << "and rests after";
    // The two direction buttons take turns: with the rod down, "up" is offered and "down" is
    // hidden.
    EXPECT_TRUE(Usable(std::string(kRod) + "RodMovePanel/RodUpButton"));
    EXPECT_FALSE(Shown(std::string(kRod) + "RodMovePanel/RodDownButton"));

    Click(std::string(kRod) + "RodMovePanel/RodBackButton");
    EXPECT_EQ(Counter(), 19) << "moving back reports step 18";
    // The rod is still on its slow speed, so it gets 5.5 seconds to finish before the magnet is
    // changed.
    Run(5.5f);
    Click(std::string(kRod) + "RodMagnetPanel/RodReverseButton");
    EXPECT_TRUE(rod.isMagnetRotWire);
    EXPECT_EQ(Counter(), 19) << "17 reported below the counter";
    Click(std::string(kRod) + "RodMagnetPanel/RodMagnetSizeButton");
    EXPECT_TRUE(rod.isMagnetSizeWire);
    Click(std::string(kRod) + "RodSpeedPanel/RodSpeedMedium");
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(15);
    Click(std::string(kRod) + "RodMovePanel/RodUpButton");
    EXPECT_EQ(Counter(), 16) << "moving up reports step 15 whatever the magnet";
    // Reversing the magnet and reversing the motion each flip the current, so both together give
    // AB again, the same as down with the normal magnet.
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodCurrentValue"), "AB") << "up with the reversed magnet";
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodMotionValue"), "Up");
    // The rod bench has no turns to choose, so its tables go by the magnet alone: element 0 for
    // the small one, as above, and 1 for the large one.
    EXPECT_FLOAT_EQ(needle.needleRotRodVector.z, needle.needleRodClockRotValues_Medium[1]);
    Run(2.5f);
    // At 14 the report that the downward move made with the normal magnet would raise the counter
    // to 15. It stays, so with the reversed magnet there is none.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(14);
    Click(std::string(kRod) + "RodMovePanel/RodDownButton");
    EXPECT_EQ(Counter(), 14) << "down with the reversed magnet reports nothing";
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodCurrentValue"), "BA");
    EXPECT_EQ(Text(std::string(kRod) + "RodReadout/RodMotionValue"), "Down");

    Run(2.5f);
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_TRUE(rod.isLowRod && !rod.isRodDown && !rod.isRodBack && !rod.isMagnetRotWire &&
                !rod.isMagnetSizeWire);
    EXPECT_FLOAT_EQ(rod.rodMoveSpeed, 5);
    EXPECT_EQ(Text(std::string(kRod) + "RodMagnetPanel/RodMagnetSizeButton"), "Increase Magnet Size");
}

// While a generator's coil turns its button is hidden, and its row says so: the panel keeps no empty
// row under its title (it once did). Before the turn the button covers the words.
TEST_F(InductionLab, WhileAGeneratorsCoilTurnsItsPanelSaysSoWhereItsButtonWas) {
    Click("Canvas/Choose/GeneratorButton");
    // The two generators name their parts alike but for the prefix, so one loop builds the paths
    // for both.
    for (const std::string k : {"AC", "DC"}) {
        Click("Canvas/Choose/GeneratorChoices/" + k + "BenchButton");
        Run(0.5f);
        const std::string panel = "Generators/" + k + "GeneratorBench/" + k + "Screen/" + k + "CoilPanel/",
                          axle = panel + k + "AxleButton", caption = panel + k + "TurningCaption";
        ASSERT_TRUE(Shown(axle)) << k;
        // Measured while the button is still shown, and kept, because the caption is later
        // required to fill exactly this rectangle.
        const engine::Rect row = engine::RectTransformUtility::ScreenRect(Any(axle)->transform());
        engine::PointerEventData middle;
        middle.position = {row.x + row.width / 2, row.y + row.height / 2};
        std::vector<engine::RaycastResult> hits;
        // Casts at the middle of the row and looks at the foremost hit. It may be the button or
        // something inside it, such as its label, but not the caption that shares the row.
        engine::EventSystem::RaycastAll(middle, hits);
        ASSERT_FALSE(hits.empty()) << k;
        EXPECT_TRUE(hits.front().gameObject->transform()->IsChildOf(Any(axle)->transform()))
            << k << ": " << hits.front().gameObject->name << " over the standing coil's button";
        Click(axle);
        Run(0.5f);
        EXPECT_FALSE(Shown(axle)) << k;
        EXPECT_EQ(engine::testkit::ShownTextOf(caption), "The coil is turning") << k;
        EXPECT_EQ(engine::RectTransformUtility::ScreenRect(Any(caption)->transform()), row) << k;
    }
}

// The AC generator must show both sides and drive the current both ways, while the DC one must
// deflect to one side only. Both are watched frame by frame over nine seconds, as the readings
// change while the coil turns.
TEST_F(InductionLab, TheGeneratorsTurnSwingAndReport) {
    Click("Canvas/Choose/GeneratorButton");
    auto& ac = *ACGenerator::instance;
    EXPECT_FALSE(ac.acHorizontalCol->enabled()) << "the AC mark is off while the coil stands";
    Click("Generators/ACGeneratorBench/ACScreen/ACCoilPanel/ACColourButton");
    EXPECT_EQ(Counter(), 22) << "the AC colour button reports step 21";
    EXPECT_EQ(Text("Generators/ACGeneratorBench/ACScreen/ACCoilPanel/ACColourButton"), "Exit Colour");
    // The colour button has moved the counter to 22, above the axle's step. Back at 20, the axle's
    // report of step 20 shows as 21.
    framework::ContextualHelpSystem::instance->StopAndShowByTabButtons(20);
    Click("Generators/ACGeneratorBench/ACScreen/ACCoilPanel/ACAxleButton");
    EXPECT_EQ(Counter(), 21);
    EXPECT_TRUE(ac.isAxelRot && ac.acHorizontalCol->enabled());
    bool ab = false, dc = false;
    for (int i = 0; i < 60 * 9; ++i) {
        world.Step();
        const std::string side = Text("Generators/ACGeneratorBench/ACScreen/ACReadout/ACSideValue");
        const std::string current = Text("Generators/ACGeneratorBench/ACScreen/ACReadout/ACCurrentValue");
        // Side and current are read on the same frame, so a side paired with the wrong current
        // does not count. The pairs are those of the AC rows with a normal magnet in the table
        // test above.
        ab |= side == "AB" && current == "ABCD";
        dc |= side == "DC" && current == "DCBA";
    }
    EXPECT_TRUE(ab && dc) << "each side crossing the mark in a turn";

    Click("Canvas/Choose/GeneratorChoices/DCBenchButton");
    EXPECT_FALSE(ac.isAxelRot) << "leaving a bench resets it";
    EXPECT_EQ(Text("Generators/ACGeneratorBench/ACScreen/ACCoilPanel/ACColourButton"), "Colour");
    const int before = Counter();
    Click("Generators/DCGeneratorBench/DCScreen/DCCoilPanel/DCAxleButton");
    Click("Generators/DCGeneratorBench/DCScreen/DCCoilPanel/DCColourButton");
    EXPECT_EQ(Counter(), before) << "the DC buttons report nothing";
    bool swung = false;
    for (int i = 0; i < 60 * 9; ++i) {
        world.Step();
        // An exact comparison of floats is meant: the target is checked against the table's own
        // value, not against the needle's angle, which would pass through values in between.
        swung |= DCNeedleRotationData::instance->needleRot.z == DCNeedleRotationData::instance->clockValue[0];
        // Checked on every frame, since a single swing to the other side would break the rule that
        // the DC galvanometer follows the magnet and not the side.
        EXPECT_NE(DCNeedleRotationData::instance->needleRot.z,
                  DCNeedleRotationData::instance->antiClockValue[0])
            << "the DC needle swings to one side only";
    }
    EXPECT_TRUE(swung);
}

// For both generators, the magnet's size sets the needle's speed value and the reverse button
// flips the coil's sense. On the AC bench the new size is also reported, on the DC bench it is
// not.
TEST_F(InductionLab, TheGeneratorMagnetsSetTheNeedleTimes) {
    Click("Canvas/Choose/GeneratorButton");
    Click("Generators/ACGeneratorBench/ACScreen/ACMagnetPanel/ACMagnetSizeButton");
    EXPECT_TRUE(ACGenerator::instance->isMagnetSize);
    EXPECT_FLOAT_EQ(ACNeedleRoationData::instance->needleRotSpeed, 4.5f);
    EXPECT_EQ(Counter(), 24) << "enlarging the AC magnet reports step 23";
    Click("Generators/ACGeneratorBench/ACScreen/ACMagnetPanel/ACReverseButton");
    EXPECT_TRUE(ACGenerator::instance->isCoilClockWise);
    Click("Canvas/Choose/GeneratorChoices/DCBenchButton");
    Click("Generators/DCGeneratorBench/DCScreen/DCMagnetPanel/DCMagnetSizeButton");
    EXPECT_FLOAT_EQ(DCNeedleRotationData::instance->needleRotSpeed, 1.5f);
    // The size button is a toggle: the second press brings the value from 1.5 back to 3.
    Click("Generators/DCGeneratorBench/DCScreen/DCMagnetPanel/DCMagnetSizeButton");
    EXPECT_FLOAT_EQ(DCNeedleRotationData::instance->needleRotSpeed, 3);
    Click("Generators/DCGeneratorBench/DCScreen/DCMagnetPanel/DCReverseButton");
    EXPECT_TRUE(DCGenerator::instance->isCoilClockWise);
    // The bench was entered a handful of frames ago, so its own report after 10 seconds is not due
    // and cannot disturb the 25.
    EXPECT_EQ(Counter(), 25) << "the DC magnet reports nothing";
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_FALSE(DCGenerator::instance->isCoilClockWise || DCGenerator::instance->isMagnetSize);
    EXPECT_EQ(Text("Generators/DCGeneratorBench/DCScreen/DCMagnetPanel/DCMagnetSizeButton"),
              "Increase Magnet Size");
}

// A magnet's poles are named on the face the student sees, as the bench opens and once the magnet
// is turned or reversed (each letter also stands on the face opposite).
TEST_F(InductionLab, EachMagnetNamesItsPolesToTheStudentWhicheverWayItIsTurned) {
    struct Case {
        const char *bench, *turn, *magnet;  // the bench's choice, its turn button, the magnet's name
    } cases[] = {
        {"", "Induction/CoilMagnetBench/CoilScreen/CoilOptionsPanel/TurnMagnetButton", "SmallBarMagnet"},
        {"Canvas/Choose/InductionChoices/RodBenchButton",
         "Induction/WireMagnetBench/RodScreen/RodMagnetPanel/RodReverseButton", "RodMagnetSmall"},
        {"Canvas/Choose/GeneratorButton",
         "Generators/ACGeneratorBench/ACScreen/ACMagnetPanel/ACReverseButton", "ACPole"},
    };
    for (const Case& c : cases) {
        if (*c.bench) Click(c.bench);
        // Lets the camera reach the bench's view before the eye is taken, as that one position
        // serves for both states of the magnet.
        Run(1.5f);
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        // A missing object counts as immensely far. A pole with one letter is then judged by that
        // one, and a pole with neither fails the check.
        auto distance = [&](const std::string& name) {
            GameObject* go = engine::testkit::AnyNamed(name);
            return go ? (go->transform()->position() - eye).magnitude() : 1e9f;
        };
        // The turn comes after the check, so the first pass sees the magnet as it opens and the
        // second sees it turned. The click at the end of the second pass turns it back again.
        for (const char* state : {"as it opens", "turned"}) {
            for (const char* pole : {"N", "S"}) {
                const std::string part = std::string(c.magnet) + pole, letter = part + "Letter";
                // A letter stands on both faces, and the one nearer the eye must be nearer than
                // the pole's own centre. That puts it on the side turned to the student rather
                // than behind the pole.
                const float nearest = std::min(distance(letter), distance(letter + "Far"));
                EXPECT_LT(nearest, distance(part))
                    << c.magnet << " " << state << ": " << pole << " not in sight";
            }
            Click(c.turn);
            Run(1.5f);
        }
    }
}

// Where a part is drawn in the world: the box round its meshes' points.
engine::Bounds DrawnBounds(const GameObject* go) {
    engine::Bounds b;
    bool any = false;
    for (auto* mf : go->GetComponentsInChildren<engine::MeshFilter>(true))
        if (mf->sharedMesh)
            for (const engine::Vector3& v : mf->sharedMesh->vertices) {
                const engine::Vector3 w = mf->transform()->TransformPoint(v);
                // The box starts at the first point found. Growing a default box instead would
                // keep that box's own place inside the result.
                if (!any) b = engine::Bounds(w, {0, 0, 0});
                b.Encapsulate(w);
                any = true;
            }
    // gtest's ASSERT macros cannot be used in a function that returns a value, so an empty part is
    // recorded as a failure and the default box goes back to the caller.
    EXPECT_TRUE(any) << go->name << " draws nothing";
    return b;
}

// How far apart two parts are drawn (0 where their boxes meet).
float Gap(const std::string& a, const std::string& b) {
    GameObject *ga = engine::testkit::AnyNamed(a), *gb = engine::testkit::AnyNamed(b);
    if (!ga || !gb) {
        ADD_FAILURE() << "no " << (ga ? b : a);
        // The huge distance also makes the caller's own limit fail, so a missing part cannot pass
        // as joined.
        return 1e9f;
    }
    const engine::Bounds p = DrawnBounds(ga), q = DrawnBounds(gb);
    // The gap between two intervals on one axis. For 0 to 1 and 3 to 4 it is max(0, 0 - 4, 3 - 1)
    // = 2; for overlapping ones both differences are negative and the 0 wins.
    auto apart = [](float lo1, float hi1, float lo2, float hi2) { return std::max({0.f, lo1 - hi2, lo2 - hi1}); };
    const float dx = apart(p.min().x, p.max().x, q.min().x, q.max().x);
    const float dy = apart(p.min().y, p.max().y, q.min().y, q.max().y);
    const float dz = apart(p.min().z, p.max().z, q.min().z, q.max().z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each bench's circuit is closed in sight: every lead runs from its coil (a brush, on the
// generators) to the galvanometer, also with the coil carried up to the held magnet.
TEST_F(InductionLab, TheLeadsJoinEachCoilToItsGalvanometer) {
    // An empty bench means the one chosen by an earlier row, so the rows must stay in this order:
    // the coil bench, then AC, then DC.
    struct Case {
        const char *bench, *from, *lead, *to;  // the bench's choice; the lead touches `from` and `to`
    } cases[] = {
        {"", "LeadLeft", "BaseLeadLeft", "GalvanometerCase"},
        {"", "LeadRight", "BaseLeadRight", "GalvanometerCase"},
        {"Canvas/Choose/GeneratorButton", "ACBrush1", "ACLead1", "ACGalvanometerCase"},
        {"", "ACBrush2", "ACLead2", "ACGalvanometerCase"},
        {"Canvas/Choose/GeneratorChoices/DCBenchButton", "DCBrush1", "DCLead1", "DCGalvanometerCase"},
        {"", "DCBrush2", "DCLead2", "DCGalvanometerCase"},
    };
    auto joined = [&](const Case& c, const char* when) {
        EXPECT_LT(Gap(c.from, c.lead), 0.01f) << c.lead << " apart from " << c.from << " " << when;
        EXPECT_LT(Gap(c.lead, c.to), 0.01f) << c.lead << " apart from " << c.to << " " << when;
    };
    for (const Case& c : cases) {
        if (*c.bench) Click(c.bench);
        Run(0.5f);
        joined(c, "at rest");
    }
    // The loop ended on the DC generator. The coil bench is chosen again, and the magnet is held
    // so that the coil is the part that moves.
    Click("Canvas/Choose/InductionButton");
    Click("Canvas/Choose/InductionChoices/CoilBenchButton");
    Click(std::string(kCoil) + "CoilPanel/CoilLockButton");
    Click(std::string(kCoil) + "CoilPanel/CoilMoves/CoilSpeedFast");
    Run(3);
    // Stops here if the coil has not moved, because the check below would then repeat the one at
    // rest and show nothing new.
    ASSERT_LT(Any("Induction/CoilMagnetBench/Coil")->transform()->position().x, 0.f) << "the coil did not move";
    for (const Case& c : cases) {
        // rfind with position 0 tests whether the name begins with "Base", which picks the two
        // leads of the coil bench and leaves out the generators'.
        if (std::string(c.lead).rfind("Base", 0) == 0) joined(c, "with the coil near the magnet");
    }
}

// The table is cut to one value while more turns ask for element 1, one past its end. The move
// must leave the needle's target alone instead of reading beyond the table.
TEST_F(InductionLab, AShortNeedleTableLeavesTheNeedleWhereItIs) {
    NeedleRotationData::instance->needleClockRotValues_Low = {100};
    Click(std::string(kCoil) + "CoilOptionsPanel/TurnsButton");  // element 1 asked for
    // A known starting target: had the table's lone 100 been taken instead, the check below would
    // see it.
    MagnetCktCollisionCheck::instance->needleRotVector.z = 90;
    Click(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow");
    EXPECT_FLOAT_EQ(MagnetCktCollisionCheck::instance->needleRotVector.z, 90);
}

// The reset is pressed with time standing still and the view on the left. It has to end the pause
// and also send the camera back, which is given 1.2 seconds before its place is compared.
TEST_F(InductionLab, AResetWhilePausedBringsTheCameraBackToTheFront) {
    Click("Canvas/Views/LeftViewButton");
    Run(1.2f);
    Click("Canvas/TimeBar/PlayPauseButton");
    Click("Canvas/TimeBar/ResetButton");
    EXPECT_FALSE(UIManagerGenerator::instance->isPause);
    Run(1.2f);
    const engine::Vector3 front = Any("CamFrontPos")->transform()->localPosition;
    const engine::Vector3 at = engine::Camera::main()->transform()->position();
    EXPECT_NEAR((at - front).magnitude(), 0, 0.01f);
    EXPECT_EQ(Text("Canvas/ViewCaption"), "Front View");
}

// Plays the tour's opening, checking after each press that the next control is free and the one
// just used is locked. It starts from the rod bench so that the return to the coil bench can be
// seen.
TEST_F(InductionLab, TheTourLocksTheScreenAndUnlocksOneControlAtATime) {
    Click("Canvas/Choose/InductionChoices/RodBenchButton");
    Click("Canvas/TourButton");
    EXPECT_TRUE(InstructionDataScriptGenerator::instance->isInstructionClick);
    EXPECT_TRUE(InductionAndGeneratorSelection::instance->isCoilM) << "the tour starts on the coil bench";
    for (const char* path : {"Canvas/Choose/InductionButton", "Canvas/Choose/GeneratorButton",
                             "Canvas/Choose/InductionChoices/RodBenchButton", "Canvas/TimeBar/ResetButton",
                             "Canvas/TimeBar/LabelsButton", "Canvas/TimeBar/FieldLinesButton",
                             "Canvas/Views/LeftViewButton", "Canvas/Views/FrontViewButton"})
        EXPECT_FALSE(Usable(path)) << path;
    EXPECT_FALSE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow"));
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    EXPECT_TRUE(Usable("Canvas/Views/LeftViewButton"));
    EXPECT_FALSE(Usable("Canvas/Views/FrontViewButton"));
    Click("Canvas/Views/LeftViewButton");
    EXPECT_TRUE(Usable("Canvas/Views/FrontViewButton"));
    EXPECT_FALSE(Usable("Canvas/Views/LeftViewButton"));
    Click("Canvas/Views/FrontViewButton");
    // The zoom card narrows the field of view to 50 and the orbit card widens it to 60, so the
    // second check also shows that the zoom is undone.
    Click("Canvas/TourPanel/camZoomClickI/camZoomClickIButton");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 50);
    Click("Canvas/TourPanel/camOrbitClickI/camOrbitClickIButton");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 60);
    EXPECT_TRUE(Usable("Canvas/TimeBar/LabelsButton"));
    // The labels have to be shown and hidden again; after the second press their button locks and
    // the cylinder's opens.
    Click("Canvas/TimeBar/LabelsButton");
    Click("Canvas/TimeBar/LabelsButton");
    EXPECT_FALSE(Usable("Canvas/TimeBar/LabelsButton"));
    EXPECT_TRUE(Usable(std::string(kCoil) + "CoilOptionsPanel/CylinderButton"));
    Click(std::string(kCoil) + "CoilOptionsPanel/CylinderButton");
    EXPECT_FALSE(Usable(std::string(kCoil) + "CoilOptionsPanel/CylinderButton"));
    // After the cylinder the slow magnet is freed but not the fast one, which the tour asks for
    // later.
    EXPECT_TRUE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow"));
    EXPECT_FALSE(Usable(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedFast"));
}

// The tour never asks for slow motion: free, its press slowed the whole tour to a quarter, with
// Pause, the way back to full speed, locked.
TEST_F(InductionLab, SlowMotionTakesNoPressInTheTour) {
    Click("Canvas/TourButton");
    ASSERT_TRUE(InstructionDataScriptGenerator::instance->isInstructionClick);
    EXPECT_FALSE(Usable("Canvas/TimeBar/SlowButton"));
    // The lock is also proved by its effect: a click is sent to the button through the UI and the
    // time scale must stay at 1.
    engine::UiTestDriver::ClickUI(Any("Canvas/TimeBar/SlowButton"), [&] { world.Step(); });
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << "the tour runs at full speed";
}

// Plays the tour on to the rod bench, with pauses for the camera, the turning magnet and the
// moves. Two arrivals must not be confused: the slow magnet's calls for the fast one, while the
// coil's, at the held magnet, leads to the rod bench.
TEST_F(InductionLab, TheTourAsksForTheFastMagnetOnlyAfterTheMagnetsOwnApproach) {
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/ObjectiveHolder/ObjectiveCard/ObjectiveNext");
    Click("Canvas/Views/LeftViewButton");
    Run(1.1f);
    Click("Canvas/Views/FrontViewButton");
    Run(1.1f);
    Click("Canvas/TourPanel/camZoomClickI/camZoomClickIButton");
    Click("Canvas/TourPanel/camOrbitClickI/camOrbitClickIButton");
    Run(1.1f);
    Click("Canvas/TimeBar/LabelsButton");
    Run(0.2f);
    Click("Canvas/TimeBar/LabelsButton");
    Click(std::string(kCoil) + "CoilOptionsPanel/CylinderButton");
    Click(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedSlow");
    // The slow approach is over within 6.5 seconds in the test with the buttons, so 7 covers it.
    Run(7);
    const std::string fast = "Canvas/TourPanel/highSpeedCoilI", rod = "Canvas/TourSidePanel/clickWireI";
    EXPECT_TRUE(Shown(fast)) << "the slow magnet arrived: now the fast one";
    Click(std::string(kCoil) + "MagnetPanel/MagnetMoves/MagnetSpeedFast");
    Run(2);
    Click(std::string(kCoil) + "CoilPanel/CoilLockButton");
    Click(std::string(kCoil) + "CoilOptionsPanel/TurnMagnetButton");
    Run(1.1f);
    Click(std::string(kCoil) + "CoilOptionsPanel/CoilMagnetSizeButton");
    Click(std::string(kCoil) + "CoilOptionsPanel/TurnsButton");
    Click("Canvas/TimeBar/FieldLinesButton");
    Click(std::string(kCoil) + "CoilPanel/CoilMoves/CoilSpeedMedium");
    Run(4);
    EXPECT_TRUE(Shown(rod)) << "the coil arrived at the held magnet: on to the rod bench";
    // The coil's arrival brings the two together just as the magnet's did, so a tour that looked
    // no further would show the fast magnet's card again here.
    EXPECT_FALSE(Shown(fast)) << "no card for a magnet that is held";
    EXPECT_TRUE(Usable("Canvas/Choose/InductionChoices/RodBenchButton"));
}

// Uses no fixture, because the world has to be gone before the last check; the inner block ends
// its life there. The time scale is static and outlives the scene, so a slow motion left on would
// carry over into whatever runs next.
TEST(InductionLabGoes, TheAppsTimeRunsNormallyAfterTheScene) {
    {
        engine::testkit::TestWorld world;
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        engine::testkit::PressInteractable("Canvas/TimeBar/SlowButton");
        world.Step();
        // Makes sure that slow motion was really on, otherwise the final 1 would prove nothing.
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.25f);
    }
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

}  // namespace

namespace {

// The moving rod's bench from its opening front view, either way round the field: the blue field
// arrow over the magnet's gap covers neither of the rod's end letters (it once stood over "B", at
// the rod's far end), on the laptop's screen and on the large one.
TEST_F(InductionLab, TheFieldArrowLeavesTheRodsLettersInSight) {
    Click("Canvas/Choose/InductionButton");
    Click("Canvas/Choose/InductionChoices/RodBenchButton");
    Run(1.5f);
    // The second pass goes on from the first in the same scene, so a single press reverses the
    // magnet.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "as it opens");
        if (reversed) {
            Click(std::string(kRod) + "RodMagnetPanel/RodReverseButton");
            Run(0.5f);
        }
        // Each direction of the field has an arrow object of its own. The one expected must be
        // showing, since a hidden arrow would cover nothing and the check would be empty.
        const char* arrow = reversed ? "FieldArrowReversed" : "FieldArrowNormal";
        ASSERT_TRUE(Any(arrow)->activeInHierarchy());
        // The first function is the check; the second runs a few frames for the screen to settle.
        on_screen::AtBothSizes(
            [&] {
                // The arrow is compared piece by piece: one box round the whole of it would also
                // take in the empty corners beside its head and could report a letter as covered
                // that is in plain sight.
                for (const char* letter : {"RodA", "RodB"})
                    for (const engine::Rect& part : on_screen::EachDrawn(Any(arrow)))
                        EXPECT_FALSE(part.Overlaps(on_screen::Drawn(Any(letter))))
                            << arrow << " covers " << letter;
            },
            [&] { Run(0.1f); });
    }
}

}  // namespace

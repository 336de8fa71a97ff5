// The elevator: the motor power a student must work out, how an answer is judged, the trip ridden
// point by point on its four graphs, and the graph views, headless at a fixed step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/ESBController.h"
#include "experiments/physics/work_energy/ESBGraphs.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/InstructionControllerLift.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "tests/experiments/physics/work_energy/Contrast.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Press;
using engine::testkit::SetSlider;
using engine::testkit::TextOf;
using namespace Work_Power_And_Energy;

// With its sliders untouched this scene sets the trip from floor 0 to 60 whose right answer is
// 179550. The Lift tests below rely on that starting state when they type an answer without moving
// a slider.
const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/Elevator.json";

// One row of inputs and the exact results expected for them. Rows are filled by position, so a
// field added or moved here shifts the meaning of every row.
struct TripCase {
    int from, to;
    // Friction is in thousands of newtons: a 4 here adds 4000 to the motor's force.
    float people, friction, acceleration;
    // The rows fit M = 800 + 65 per person, F = M(10 + a) + friction, and answer = F · v with v
    // already rounded. For the first row: 800 + 650 = 1450, 1450 · 11 + 4000 = 19950, and 19950 ·
    // 9 = 179550.
    float M, F, v, answer;
    // One entry per phase: speeding up, steady, braking. Force drops from phase to phase, while
    // work is a running total in thousands of joules. In the first row, 19950 N over 40 m gives
    // 798, then 18500 N over 120 m adds 2220 to make 3018.
    float force[3], work[3], power[2];
};

// The elevator's arithmetic for three trips, the labels of the force, work and power graphs included.
TEST(ElevatorArithmetic, MotorPowerAndGraphLabelsForATrip) {
    const TripCase cases[] = {
        {0,
         60,
         10,
         4,
         1.0f,
         1450,
         19950,
         9,
         179550,
         {19950, 18500, 17766},
         {798, 3018, 4439},
         {178438, 166500}},
        {10, 70, 1, 3, 0.2f, 865, 11823, 6, 70938, {11823, 11650, 11455}, {946, 1878, 2794}, {66881, 69900}},
        {65,
         95,
         20,
         5,
         2.0f,
         2100,
         30200,
         9,
         271800,
         {30200, 26000, 23874},
         {604, 2164, 3119},
         {270117, 234000}},
    };
    engine::testkit::TestWorld world;
    for (const TripCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Each case gets a controller of its own, so nothing computed for one trip can carry over
        // to the next.
        auto* esb = GameObject::Create("Lift")->AddComponent<ESBController>();
        // The floors are set before Recompute because the speed depends on the length of the first
        // phase. From 0 to 60 that is 10 floors of 4 m, so v = √(2 · 1 · 40) = 8.94, rounded to 9.
        esb->From = c.from;
        esb->To = c.to;
        esb->Recompute(c.people, c.friction, c.acceleration);
        EXPECT_EQ(esb->M, c.M);
        EXPECT_EQ(esb->F, c.F);
        EXPECT_EQ(esb->velocity, c.v);
        EXPECT_EQ(esb->finalpowerofmotor, c.answer);
        EXPECT_EQ(esb->forcebyaM(), c.force[0]);
        EXPECT_EQ(esb->forcebybM(), c.force[1]);
        // Braking takes the rounded speed down to zero over the last phase: 81 / (2 · 80 m) =
        // 0.506 m/s², so the force is 18500 − 1450 · 0.506 = 17766.
        EXPECT_EQ(esb->frocebycM(), c.force[2]);
        EXPECT_EQ(esb->workdonebyaM(), c.work[0]);
        EXPECT_EQ(esb->workdonebybM(), c.work[1]);
        EXPECT_EQ(esb->workdonebycM(), c.work[2]);
        float f0 = static_cast<float>(c.from);
        // The two power labels use different speeds. The speeding-up one takes the unrounded 8.944
        // m/s, 19950 · 8.944 = 178438, just under the answer of 179550; the steady one takes the
        // rounded 9, 18500 · 9 = 166500.
        EXPECT_EQ(esb->CalculatePower(esb->x1, f0), c.power[0]);
        EXPECT_EQ(esb->CalculatePowerbM(esb->x1, f0), c.power[1]);
    }
}

TEST(ElevatorArithmetic, AccelerationIsReadToOneDecimalHalvesToEven) {
    engine::testkit::TestWorld world;
    auto* esb = GameObject::Create("Lift")->AddComponent<ESBController>();
    esb->From = 0;
    esb->To = 60;
    // 0.25 is the case that tells the rounding rules apart: 2.5 tenths goes to the even 2, where
    // rounding halves up would give 0.3. For 0.35, both rules give 0.4.
    const std::pair<float, float> cases[] = {{0.25f, 0.2f}, {0.35f, 0.4f}, {1.04f, 1.0f}, {2.0f, 2.0f}};
    for (auto [slider, a] : cases) {
        esb->Recompute(10, 4, slider);
        EXPECT_FLOAT_EQ(esb->a, a) << slider;
    }
}

TEST(ElevatorArithmetic, EveryTripOfTheTableHasItsPhases) {
    // Reading a trip and finding its phases are static calls, so this controller serves only for
    // its table of trips.
    ESBController esb;
    for (const std::string& trip : esb.floor) {
        // Both floors start at −1 so that a value ReadTrip failed to write would not pass for
        // floor 0.
        int f = -1, t = -1;
        ASSERT_TRUE(ESBController::ReadTrip(trip, f, t)) << trip;
        auto p = ESBController::PhasesFor(f, t);
        ASSERT_TRUE(p) << trip;
        // The third phase must end on the destination floor, and the three spans must add up to
        // the trip with no gap, as 10 + 30 + 20 = 60 does from 0 to 60.
        EXPECT_EQ(p->z1, static_cast<float>(t)) << trip;
        EXPECT_EQ(p->a1 + p->b1 + p->c1, static_cast<float>(t - f)) << trip;
    }
    int f = 0, t = 0;
    // A wrong separator is refused. A pair of floors with no entry gives no phases at all, even
    // when both floors occur in other trips, so a caller must test the result before using it.
    EXPECT_FALSE(ESBController::ReadTrip("10;70", f, t));
    EXPECT_FALSE(ESBController::PhasesFor(10, 60));
}

TEST(ElevatorArithmetic, AnswerJudgement) {
    // The comparison has no tolerance: one watt either way is already too high or too low. 19950
    // is the force alone, what a student gets by forgetting to multiply by the speed. 1e5 is
    // refused although C++ itself would read it as a number.
    const std::pair<const char*, LiftVerdict> cases[] = {
        {"179550", LiftVerdict::Right},
        // The right power written with a decimal point is still the right power.
        {"179550.0", LiftVerdict::Right},
        {"179551", LiftVerdict::TooHigh},
        {"200000", LiftVerdict::TooHigh},
        {"179549", LiftVerdict::TooLow},
        {"19950", LiftVerdict::TooLow},
        {"", LiftVerdict::Empty},
        {"abc", LiftVerdict::NotANumber},
        {"1e5", LiftVerdict::NotANumber},
    };
    for (auto [text, verdict] : cases) EXPECT_EQ(ESBController::Judge(text, 179550), verdict) << text;
}

// Plotting windows: each phase's windows draw their points once as the cabin's progress passes them.
struct Plot : ::testing::Test {
    engine::testkit::TestWorld world;
    // Used only for its point lists, which SetUp fills before each test; the graphs under test
    // take them as arguments.
    ESBController lists;
    template <class G>
    G* Make() {
        // The area must be a UI object, since its transform is cast to a RectTransform without a
        // check. The plotter draws its points and bars as children of this area, which is where
        // Bars looks for them.
        GameObject* area = GameObject::CreateUI("Area");
        auto* g = GameObject::Create("Graph")->AddComponent<G>();
        g->graphContainer_d = static_cast<engine::RectTransform*>(area->transform());
        return g;
    }
    // Counts the joining bars by object name, the one thing that tells them from the points beside
    // them in the same container. Renaming them in the plotter would make this return 0.
    static int Bars(ESBPlotter* g) {
        int n = 0;
        for (int i = 0; i < g->graphContainer_d->childCount(); ++i)
            if (g->graphContainer_d->GetChild(i)->gameObject()->name == "dotConnection") ++n;
        return n;
    }
    // Progress 0.005, 0.015, ... through each of the given phases.
    static void Ride(ESBPlotter* g, const std::vector<int>& y, const std::vector<int>& x, int phases) {
        for (int p = 0; p < phases; ++p) {
            // The drawn-once flags are cleared between phases, as each phase has its own windows.
            // They are not cleared within a phase, or the closely spaced samples would draw the
            // same point many times.
            if (p > 0) g->Allboolfalse();
            for (int k = 0; k < 100; ++k) {
                // Samples run from 0.005 to 0.995 and fall midway between hundredths, so a window
                // edge at a round value such as 0.5 is never hit exactly and the counts don't
                // depend on which side includes it.
                float norm = 0.005f + 0.01f * static_cast<float>(k);
                if (p == 0) g->ShowgraphFirst(y, x, 0, 6, norm);
                if (p == 1) g->ShowgraphSecond(y, x, 0, 6, norm);
                if (p == 2) g->ShowgraphThird(y, x, 0, 6, norm);
            }
        }
    }
    void SetUp() override { lists.BuildPointLists(); }
};

TEST_F(Plot, AFullTripDrawsEveryPointJoinedToTheOneBefore) {
    auto* speed = Make<ESBVSGraph>();
    auto* power = Make<ESBPowerVsFloorsGraph>();
    auto* force = Make<ESBFVsDGraph>();
    auto* work = Make<WorkddoneVsNoOfFloorsGraph>();
    Ride(speed, lists.VsList, lists.vxlist, 3);
    Ride(power, lists.PoweryList, lists.PowerxList, 3);
    Ride(force, lists.FVsDisyList, lists.FVsDisxList, 3);
    Ride(work, lists.workdoneyList, lists.workdonexList, 3);
    // The first point has nothing before it, hence one bar fewer than points. As this holds over
    // all three phases, the line is also joined across the change from one phase to the next.
    const std::tuple<ESBPlotter*, int> expected[] = {{speed, 11}, {power, 13}, {force, 14}, {work, 11}};
    for (auto [g, points] : expected) {
        EXPECT_EQ(g->pointCount(), points);
        EXPECT_EQ(Bars(g), points - 1);
    }
    // The speed graph's last point sits at the end of its table.
    auto* last = static_cast<engine::RectTransform*>(speed->last->transform());
    EXPECT_EQ(last->anchoredPosition, engine::Vector2(370, 0));
    // The work graph's extra braking window asks for a point past its table: nothing more is drawn
    // and its last point stays the table's last.
    auto* workLast = static_cast<engine::RectTransform*>(work->lastcirecleGo->transform());
    EXPECT_EQ(workLast->anchoredPosition, engine::Vector2(368, 300));
}

TEST_F(Plot, ATooLowAnswerDrawsOnlyTheFirstPhase) {
    auto* speed = Make<ESBVSGraph>();
    auto* power = Make<ESBPowerVsFloorsGraph>();
    auto* force = Make<ESBFVsDGraph>();
    auto* work = Make<WorkddoneVsNoOfFloorsGraph>();
    Ride(speed, lists.VsList, lists.vxlist, 1);
    Ride(power, lists.PoweryList, lists.PowerxList, 1);
    Ride(force, lists.FVsDisyList, lists.FVsDisxList, 1);
    Ride(work, lists.workdoneyList, lists.workdonexList, 1);
    // These counts are the first phase's share of the full trip: 4 of the speed graph's 11 points,
    // for example. The Lift test of a too-low answer expects the same 4.
    EXPECT_EQ(speed->pointCount(), 4);
    EXPECT_EQ(power->pointCount(), 5);
    EXPECT_EQ(force->pointCount(), 5);
    EXPECT_EQ(work->pointCount(), 4);
}

TEST_F(Plot, AProgressJumpOverAWindowSkipsItsPointAndJoinsTheNext) {
    auto* speed = Make<ESBVSGraph>();
    // Sampled finely, this phase draws 4 points; these three jumps draw 3. The missed point is not
    // made up later, and the 2 bars show that the line runs straight on to the next point drawn.
    for (float norm : {0.1f, 0.65f, 0.95f}) speed->ShowgraphFirst(lists.VsList, lists.vxlist, 0, 6, norm);
    EXPECT_EQ(speed->pointCount(), 3);
    EXPECT_EQ(Bars(speed), 2);
    // A window passed again in the same phase draws nothing more.
    speed->ShowgraphFirst(lists.VsList, lists.vxlist, 0, 6, 0.95f);
    EXPECT_EQ(speed->pointCount(), 3);
}

TEST_F(Plot, TheForceGraphsFourthBrakingWindowClosesAtHalfway) {
    auto* force = Make<ESBFVsDGraph>();
    // The braking phase is called on an empty graph here, so it must not need points from the
    // earlier phases. Jumping straight to 0.45 draws one point and leaves out the windows before
    // it.
    force->ShowgraphThird(lists.FVsDisyList, lists.FVsDisxList, 0, 6, 0.45f);
    EXPECT_EQ(force->pointCount(), 1);
    // 0.7 lies past the halfway edge, so it belongs to a later window and adds a point of its own.
    force->ShowgraphThird(lists.FVsDisyList, lists.FVsDisxList, 0, 6, 0.7f);
    EXPECT_EQ(force->pointCount(), 2);
    auto* last = static_cast<engine::RectTransform*>(force->lastcirecleGo->transform());
    EXPECT_EQ(last->anchoredPosition, engine::Vector2(364, 50));
}

TEST(PlotAngles, BarDirections) {
    // Angles are in degrees, counterclockwise from the x axis, and run from 0 up to 360: straight
    // down is 270, not −90.
    const std::pair<engine::Vector3, float> cases[] = {
        {{1, 0, 0}, 0}, {{0, 1, 0}, 90}, {{-1, 0, 0}, 180}, {{0, -1, 0}, 270}, {{1, 1, 0}, 45}};
    for (auto [dir, angle] : cases) EXPECT_NEAR(ESBPlotter::GetAngleFromVectorFloat(dir), angle, 1e-3f);
}

struct Lift : ::testing::Test {
    engine::testkit::TestWorld world;
    // Points into the loaded scene, so a test that loads the scene again must fetch it again
    // before use.
    ESBController* esb = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        esb = ESBController::instance.get();
        ASSERT_NE(esb, nullptr);
    }
    // Sets the text directly but submits through the scene's button, so the button's wiring is
    // tested along with the judging.
    void Answer(const std::string& text) {
        esb->text_Value->set_text(text);
        Press("Canvas/SubmitButton");
    }
    float CabinY() const { return esb->LiftDownLocation->transform()->position().y; }
    // The list is indexed by floor number itself, not by position among the stops. Tests compare
    // these heights exactly, so the cabin must end on the floor's own position, not merely near
    // it.
    float FloorY(int floor) const { return esb->LocationsOfFloors[floor]->transform()->position().y; }
};

TEST_F(Lift, ReadingsFollowTheSlidersEveryFrame) {
    EXPECT_EQ(TextOf("Canvas/Readings/FromFloor"), "0");
    EXPECT_EQ(TextOf("Canvas/Readings/ToFloor"), "60");
    EXPECT_EQ(TextOf("Canvas/Readings/TotalMass"), "1450 Kg");
    SetSlider("Canvas/Sliders/PeopleSlider", 20);
    SetSlider("Canvas/Sliders/FrictionSlider", 5);
    SetSlider("Canvas/Sliders/AccelerationSlider", 2);
    // The readings are refreshed once a frame, so the new slider values show only after a step.
    // The mass becomes 800 + 20 · 65 = 2100.
    world.Step();
    EXPECT_EQ(TextOf("Canvas/Readings/TotalMass"), "2100 Kg");
    EXPECT_EQ(TextOf("Canvas/Readings/Friction"), "5000");
    EXPECT_EQ(TextOf("Canvas/Readings/Acceleration"), "2");
    // The hint writes the right answer into the field, worked out from the sliders as they now
    // stand: F = 2100 · 12 + 5000 = 30200.
    Press("Canvas/HintButton");
    // 0 to 60 at 2 m/s²: v = round(2·√40) = 13, P = 30200 · 13.
    EXPECT_EQ(esb->text_Value->text(), "392600");
    // The floor where speeding up ends, and where a too-low answer leaves the cabin.
    EXPECT_EQ(TextOf("Canvas/PhaseLimits/Limit1"), "10");
}

TEST_F(Lift, ARightAnswerRidesTheWholeTripAndDrawsTheFourGraphs) {
    Answer("179550");
    // Submitting locks the inputs at once, with no step in between, so the trip can't be changed
    // while the cabin rides.
    EXPECT_FALSE(esb->Submitb->interactable);
    EXPECT_FALSE(esb->text_Value->interactable);
    EXPECT_EQ(esb->text_Value->colors.normalColor, engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(Any("Canvas/Sliders/PeopleSlider")->activeSelf());
    // The axis labels match the first row of the arithmetic table: speed 9 and total work 4439.
    EXPECT_EQ(TextOf("Canvas/Graphs/SpeedPanel/SpeedGraph/SpeedValueAxis/SpeedV1"), "9");
    EXPECT_EQ(TextOf("Canvas/Graphs/WorkPanel/WorkGraph/WorkValueAxis/WorkV3"), "4439");
    ASSERT_TRUE(world.RunUntil([&] { return esb->GoalPopUp->activeSelf(); }, 60));
    EXPECT_EQ(CabinY(), FloorY(60));
    EXPECT_TRUE(Any("Canvas/GoalPopUp/GoalEntry0")->activeSelf());
    EXPECT_TRUE(Any("Canvas/GoalPopUp/GoalEntry3")->activeSelf());
    EXPECT_FALSE(Any("Canvas/GoalPopUp/GoalEntry2")->activeSelf());
    // The same counts as the finely sampled Plot rides, so at this step the real ride passes over
    // none of the windows.
    EXPECT_EQ(ESBVSGraph::instance->pointCount(), 11);
    EXPECT_EQ(ESBPowerVsFloorsGraph::instance->pointCount(), 13);
    EXPECT_EQ(ESBFVsDGraph::instance->pointCount(), 14);
    EXPECT_EQ(WorkddoneVsNoOfFloorsGraph::instance->pointCount(), 11);
}

using work_energy_tests::Contrast;

// A too-low power, in free mode and in the tour: the field turns a red its digits can still be read
// on, the cabin stops after speeding up, and the verdict says why (in the tour it said nothing).
TEST_F(Lift, ATooLowAnswerStopsTheCabinAfterSpeedingUp) {
    for (bool tour : {false, true}) {
        SCOPED_TRACE(tour ? "in the tour" : "free");
        if (tour) {
            // The first pass leaves a finished trip behind, so the tour pass starts from a fresh
            // scene and a fresh controller.
            auto r = world.LoadSceneFile(kScene);
            ASSERT_TRUE(r.ok) << r.error;
            world.Step();
            esb = ESBController::instance.get();
            InstructionDataScript::instance->isInstructionClick = true;
            // Card 4 is the one that asks for the answer. The flag and the count are set first
            // because Eventoccurs applies the tour step they describe.
            InstructionControllerLift::instance->count = 4;
            InstructionControllerLift::instance->Eventoccurs();
        }
        Answer("100000");
        // A field that is not interactable shows its disabled tint, so that is the colour the
        // digits must be readable on.
        const engine::Color tint = esb->text_Value->colors.disabledColor;
        EXPECT_GT(tint.r, tint.g + 0.2f);  // it reads as red
        ASSERT_NE(esb->text_Value->textComponent.get(), nullptr);
        // Read at a glance, as on a light field: black on full red (5.2:1) was hard to make out.
        EXPECT_GE(Contrast(esb->text_Value->textComponent->color, tint), 7.f);
        ASSERT_TRUE(world.RunUntil([&] { return esb->GoalPopUp->activeSelf(); }, 60));
        EXPECT_EQ(CabinY(), FloorY(10));
        // Two more seconds show that the cabin has really stopped, and was not just passing floor
        // 10 when the verdict came up.
        world.RunFor(2);
        EXPECT_EQ(CabinY(), FloorY(10));
        EXPECT_TRUE(Any("Canvas/GoalPopUp/GoalEntry2")->activeSelf());
        EXPECT_TRUE(Any("Canvas/GoalPopUp/GoalEntry4")->activeSelf());
        EXPECT_FALSE(Any("Canvas/GoalPopUp/GoalEntry0")->activeSelf());
        EXPECT_EQ(ESBVSGraph::instance->pointCount(), 4);
    }
}

TEST_F(Lift, ATooHighAnswerCompletesTheTripWithItsOwnVerdict) {
    Answer("200000");
    // Only the exact answer turns the field green; a too-high one completes the trip but leaves
    // the field white.
    EXPECT_EQ(esb->text_Value->colors.normalColor, engine::Color::white());
    ASSERT_TRUE(world.RunUntil([&] { return esb->GoalPopUp->activeSelf(); }, 60));
    EXPECT_EQ(CabinY(), FloorY(60));
    EXPECT_TRUE(Any("Canvas/GoalPopUp/GoalEntry1")->activeSelf());
    EXPECT_FALSE(Any("Canvas/GoalPopUp/GoalEntry0")->activeSelf());
}

TEST_F(Lift, AnEmptyOrNonNumberAnswerLeavesTheExperimentUsable) {
    for (const char* text : {"", "abc"}) {
        Answer(text);
        EXPECT_TRUE(esb->Submitb->interactable) << text;
        EXPECT_TRUE(esb->text_Value->interactable) << text;
        EXPECT_TRUE(Any("Canvas/Sliders/PeopleSlider")->activeSelf()) << text;
    }
    // Sent in the same scene after both refusals, so a refused answer must leave nothing behind
    // that blocks a later one.
    Answer("179550");
    EXPECT_TRUE(esb->isRightAns);
}

TEST_F(Lift, GraphViewsShowOneGraphOrTheOverlays) {
    // A graph is put away by shrinking its panel to zero size, not by deactivating it, so the
    // tests look at the size.
    auto panel = [](const char* name) {
        return static_cast<engine::RectTransform*>(Any(std::string("Canvas/Graphs/") + name)->transform())
            ->sizeDelta;
    };
    // The combined view with the three overlays is the starting view.
    EXPECT_EQ(panel("CombinedPanel"), engine::Vector2(500, 500));
    EXPECT_EQ(panel("SpeedPanel"), engine::Vector2(500, 500));
    EXPECT_EQ(panel("WorkPanel"), engine::Vector2(500, 500));
    EXPECT_EQ(panel("ForcePanel"), engine::Vector2(0, 0));
    Press("Canvas/GraphButtons/GraphButton3");
    EXPECT_EQ(panel("ForcePanel"), engine::Vector2(500, 500));
    EXPECT_EQ(panel("SpeedPanel"), engine::Vector2(0, 0));
    EXPECT_EQ(panel("CombinedPanel"), engine::Vector2(0, 0));
    // The overlay switches belong to the combined view and go away while a single graph is shown.
    EXPECT_FALSE(Any("Canvas/OverlayToggle0")->activeSelf());
    EXPECT_EQ(
        Any("Canvas/Graphs/ForcePanel/ForceGraph/ForceBackground")->GetComponent<engine::Image>()->color.a,
        0);
    EXPECT_EQ(Any("Canvas/GraphButtons/GraphButton3")->GetComponent<engine::Image>()->color,
              engine::Color(0, 1, 0, 1));
    Press("Canvas/GraphButtons/GraphButton5");
    // Each switch acts on its overlay without leaving the combined view; this one takes the work
    // graph off and puts it back at full size.
    Any("Canvas/OverlayToggle2")->GetComponent<engine::Toggle>()->set_isOn(false);
    EXPECT_EQ(panel("WorkPanel"), engine::Vector2(0, 0));
    Any("Canvas/OverlayToggle2")->GetComponent<engine::Toggle>()->set_isOn(true);
    EXPECT_EQ(panel("WorkPanel"), engine::Vector2(500, 500));
}

// Where an element comes in the screen's drawing, which goes down the hierarchy: what comes later is
// drawn over what comes before.
int DrawOrder(const GameObject* target) {
    int n = 0, found = -1;
    // A parent is numbered before its children and siblings go in order: the canvas is 0, its
    // first child 1, that child's first child 2. The lambda receives itself as an argument because
    // it has no name to call itself by. A target outside the canvas gives −1.
    auto walk = [&](auto& self, engine::Transform* t) -> void {
        if (t->gameObject() == target) found = n;
        ++n;
        for (int i = 0; i < t->childCount(); ++i) self(self, t->GetChild(i));
    };
    walk(walk, Any("Canvas")->transform());
    return found;
}

// "All" lays the speed, power and work graphs over each other on the combined card, while the cabin
// rides and once it has stopped, after a too-low answer as after the right one: the card, drawn over
// them, left the view empty while the single graphs had their points.
TEST_F(Lift, TheAllViewShowsTheGraphsDrawnSoFarOverItsCard) {
    const std::pair<const char*, int> cases[] = {{"100000", 4}, {"179550", 11}};  // answer, speed points
    for (auto [answer, speedPoints] : cases) {
        SCOPED_TRACE(answer);
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        esb = ESBController::instance.get();
        Answer(answer);
        // Pressed before the ride starts, so the points are added while the combined view is
        // already open.
        Press("Canvas/GraphButtons/GraphButton5");
        ASSERT_TRUE(world.RunUntil([&] { return esb->GoalPopUp->activeSelf(); }, 60));
        EXPECT_EQ(ESBVSGraph::instance->pointCount(), speedPoints);
        const int card = DrawOrder(Any("Canvas/Graphs/CombinedPanel/CombinedGraph/CombinedBackground"));
        // Without this check a card that was not found, at −1, would let every comparison below
        // pass.
        ASSERT_GE(card, 0);
        for (const char* graph : {"Speed", "Power", "Work"}) {
            SCOPED_TRACE(graph);
            const std::string panel = std::string("Canvas/Graphs/") + graph + "Panel";
            EXPECT_EQ(static_cast<engine::RectTransform*>(Any(panel)->transform())->sizeDelta,
                      engine::Vector2(500, 500));
            GameObject* area = Any(panel + "/" + graph + "Graph/" + graph + "Area");
            ASSERT_GT(area->transform()->childCount(), 0) << "no points drawn";
            // Checking the first child is enough, since its later siblings are drawn after it.
            EXPECT_GT(DrawOrder(area->transform()->GetChild(0)->gameObject()), card)
                << "the points are drawn under the combined card";
            // Nothing of the overlay veils the card's title and key under it.
            EXPECT_EQ(Any(panel)->GetComponent<engine::Image>()->color.a, 0);
        }
    }
}

TEST_F(Lift, TheGoalButtonShowsTheGoalAndClosesTheFactorPopUps) {
    // A pop-up is opened first so that there is something for the goal button to close.
    Press("Canvas/FactorPanel/FactorButton0");
    EXPECT_TRUE(FactorController::instance->PopUpShown(0));
    esb->text_Value->set_text("12");
    Press("Canvas/GoalButton");
    EXPECT_TRUE(esb->GoalPopUp->activeSelf());
    EXPECT_FALSE(FactorController::instance->PopUpShown(0));
    EXPECT_EQ(esb->text_Value->text(), "");
}

TEST_F(Lift, TheTourOpensOneControlAtATimeAndEndsOnAGraphButton) {
    InstructionDataScript::instance->isInstructionClick = true;
    auto* tour = InstructionControllerLift::instance.get();
    tour->count = 0;
    tour->Eventoccurs();
    EXPECT_TRUE(Any("Canvas/InstructionControllerLift/LiftCard0")->activeSelf());
    EXPECT_TRUE(tour->Allbuttons[0]->interactable);
    EXPECT_FALSE(tour->Allbuttons[1]->interactable);
    std::vector<std::string> ends;
    // Gathers every end-of-tour event, so the check at the end catches a repeated one as well as a
    // missing one.
    EventManager::StartListening("instructionEnd",
                                 [&](const std::any& a) { ends.push_back(kit::ArgText(a)); });
    // Each card's own button works its control.
    for (int step = 0; step < 3; ++step) {
        Press("Canvas/InstructionControllerLift/LiftCard" + std::to_string(step) + "/LiftCard" +
              std::to_string(step) + "Actions/LiftCard" + std::to_string(step) + "Action");
        EXPECT_EQ(tour->count, step + 1);
        int shown = 0;
        for (auto& p : tour->extraGameob) shown += p->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        // This list runs one behind the count: entry 0 is shown once the count is 1. Exactly one
        // entry is active after each step, so the previous one must have been hidden.
        EXPECT_TRUE(tour->extraGameob[step]->activeSelf());
    }
    Press("Canvas/InstructionControllerLift/LiftCard3/LiftCard3Actions/LiftCard3Action");
    EXPECT_EQ(tour->count, 4);
    // An empty answer: the card's button runs the submit button, which does nothing.
    Press("Canvas/InstructionControllerLift/LiftCard4/LiftCard4Actions/LiftCard4Action");
    EXPECT_EQ(tour->count, 4);
    esb->text_Value->set_text("179550");
    Press("Canvas/InstructionControllerLift/LiftCard4/LiftCard4Actions/LiftCard4Action");
    EXPECT_EQ(tour->count, 5);
    EXPECT_FALSE(Any("Canvas/InstructionControllerLift/LiftCard4")->activeSelf());
    // The last step waits for a graph button, not for a card. Pressing it moves the count to 6 and
    // sends the end event once, with the experiment's name.
    Press("Canvas/GraphButtons/GraphButton2");
    EXPECT_EQ(tour->count, 6);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], "Elevator in ESB");
}

TEST_F(Lift, OutsideTheTourTheHooksDoNothing) {
    auto* tour = InstructionControllerLift::instance.get();
    // The tour flag is left unset here, so both hooks must return without moving the count or
    // showing a card; ordinary use of the controls calls them too.
    esb->buttonpress(0);
    esb->Floorinfo();
    EXPECT_EQ(tour->count, 0);
    EXPECT_FALSE(Any("Canvas/InstructionControllerLift/LiftCard0")->activeSelf());
}

}  // namespace

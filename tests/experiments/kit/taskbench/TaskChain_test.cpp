// The task bench on a scene of four bare apparatus, headless with a fixed step: when each kind of
// chained task runs after the one before it, what the request check refuses and admits, the reset;
// the nameplates' formula text, the bench clock, the mover's arc and the colour changer.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "experiments/kit/glassware/Glassware.h"
#include "experiments/kit/glassware/Indicators.h"
#include "experiments/kit/glassware/Stains.h"
#include "experiments/kit/glassware/Transfers.h"
#include "experiments/kit/taskbench/BenchBoard.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace {

using engine::GameObject;

// Four apparatus A..D under one manager; `kinds` and `after` give tasks 1..3 (task 0 is A's click).
// Each task's call marks its own apparatus done, unless `marks` is false for it.
std::string Bench(const char* kinds[3], float after, bool aMarks = true) {
    // Writes one task as scene text. The manager has id 1, so apparatus i has id i + 2: task 0 is
    // performed by A (id 2) and task 3 by D (id 5). With `marks` false the action list is empty,
    // and a test has to report that apparatus done itself.
    auto task = [&](int i, const char* kind, bool marks) {
        std::string id = std::to_string(i + 2);
        std::string calls = marks ? "{'target':{'ref':" + id + ",'component':'kit.LabObject'},'method':'MakeTaskCompletedTrue'}" : "";
        // Each task gets the same `after`, whatever its kind. Only the timed kind is expected to
        // add it: the tests pass 2 throughout, yet a task run with the previous one comes after
        // one second.
        return "{'name':'T" + std::to_string(i) + "','taskPerformer':{'ref':" + id + ",'component':'Transform'},"
               "'taskToBeDoneAs':'" + kind + "','afterTimeAfterPrevTask':" + std::to_string(after) +
               ",'actions':[" + calls + "]}";
    };
    std::string tasks = task(0, "OnClick", aMarks);
    // kinds[0] belongs to task 1, as task 0 is a click in every bench.
    for (int i = 0; i < 3; ++i) tasks += "," + task(i + 1, kinds[i], true);
    std::string kids;
    // The cast to char matters: 'A' + i is an int, which cannot be appended to a string as a
    // letter.
    for (int i = 0; i < 4; ++i)
        kids += std::string(i ? "," : "") + "{'id':" + std::to_string(i + 2) + ",'name':'" + char('A' + i) +
                "','components':[{'type':'kit.LabObject'}]}";
    return "{'objects':[{'id':1,'name':'Manager','components':[{'type':'kit.TasksManager','tasks':[" + tasks +
           "]}],'children':[" + kids + "]}]}";
}

// This is a plain struct and not a test fixture, so a test can build a new bench for each case of
// a loop, with no counter or flag left over from the case before.
struct TaskBench {
    engine::testkit::TestWorld world;
    kit::TasksManager* tasks = nullptr;
    explicit TaskBench(const std::string& scene) {
        // timeScale is shared by the whole program, so a value left behind by another test would
        // stretch or shrink the times measured here.
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneText(scene, "TaskBench");
        // ASSERT_TRUE returns from the function it is in and cannot be used in a constructor, so a
        // failed load is reported with EXPECT_TRUE.
        EXPECT_TRUE(r.ok) << r.error;
        tasks = GameObject::Find("Manager")->GetComponent<kit::TasksManager>();
        world.Step();
    }
    kit::LabObject* Lab(char c) const { return GameObject::Find(std::string(1, c))->GetComponent<kit::LabObject>(); }
    engine::Transform* At(char c) const { return GameObject::Find(std::string(1, c))->transform(); }
    // Runs `seconds` and gives the time (from now) at which each apparatus first reported done.
    std::map<char, float> DoneTimes(float seconds) {
        // The result holds only apparatus that reported done within the time. Look for a key with
        // count() before reading it: operator[] would add a missing one with time 0.
        std::map<char, float> seen;
        const float dt = 1.f / 60.f;
        // The flags are read after the step, hence t + dt, the time at the step's end. A time can
        // be late by up to one step of 1/60 s, which is why the tests compare with a small margin.
        for (float t = 0; t < seconds; t += dt) {
            world.Step(dt);
            for (char c : {'A', 'B', 'C', 'D'})
                if (Lab(c)->HasTaskBeenCompleted && !seen.count(c)) seen[c] = t + dt;
        }
        return seen;
    }
};

// One click on A sets off B and C without further requests. B comes about 1 s after A, C about 3 s
// after B, and D, a click step, stays idle until it is asked for.
TEST(TaskChain, EachKindOfChainedTaskRunsAtItsTimeAfterTheOneBefore) {
    const char* withTimedClick[3] = {"WithPreviousTask", "AfterTimeDurationAfterPrev", "OnClick"};
    TaskBench bench(Bench(withTimedClick, 2));
    bench.tasks->DoTaskIfAllowed(bench.At('A'));
    // C is due about 4 s after the click, so 8 s leave D some 4 s in which it could wrongly start
    // by itself.
    auto seen = bench.DoneTimes(8);
    ASSERT_TRUE(seen.count('A') && seen.count('B') && seen.count('C'));
    EXPECT_NEAR(seen['B'] - seen['A'], 1.0f, 0.05f) << "with the previous task: a second after it";
    EXPECT_GE(seen['C'] - seen['B'], 3.0f) << "one second, then its own two";
    EXPECT_LE(seen['C'] - seen['B'], 3.15f);
    EXPECT_FALSE(seen.count('D')) << "the click step waits for its click";
    // The counter is the index of the task now due: tasks 0 to 2 have run, so it stands at 3, D's
    // task.
    EXPECT_EQ(bench.tasks->taskCounter, 3);
    EXPECT_TRUE(bench.tasks->CanDoTask(bench.At('D')));
    bench.tasks->DoTaskIfAllowed(bench.At('D'));
    bench.world.RunFor(0.1f);
    EXPECT_TRUE(bench.Lab('D')->HasTaskBeenCompleted);
    EXPECT_TRUE(bench.tasks->Finished());
    EXPECT_FALSE(bench.tasks->CanDoTask(bench.At('A'))) << "a finished script takes no more requests";
}

TEST(TaskChain, AfterThePreviousTaskWaitsForItsApparatusToFinish) {
    const char* afterPrev[3] = {"AfterPreviousTask", "OnClick", "OnClick"};
    struct Case {
        // Both cases fit one rule: B runs about 0.1 s after A is done, but not before the chain's
        // first second is over. Finishing at 4.0 gives 4.1; finishing at 0.3 gives 1.1, not 0.4.
        // The bench's `after` of 2 plays no part.
        float finishAt;        // when A reports done (seconds after the click)
        float lo, hi;          // when B runs
    } cases[] = {{4.0f, 4.1f, 4.25f}, {0.3f, 1.1f, 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finishAt);
        TaskBench bench(Bench(afterPrev, 2, /*aMarks=*/false));
        bench.tasks->DoTaskIfAllowed(bench.At('A'));
        // -1 means that B has not run. If it never does, the value stays below `lo` and the test
        // fails.
        float t = 0, ranAt = -1;
        const float dt = 1.f / 60.f;
        while (t < 6) {
            bench.world.Step(dt);
            t += dt;
            // A is marked after the step, so the chain can notice it in the next step at the
            // earliest. Marking it again on the later steps changes nothing for the measurement,
            // as only B's first report is kept.
            if (t >= c.finishAt) bench.Lab('A')->MakeTaskCompletedTrue();
            if (ranAt < 0 && bench.Lab('B')->HasTaskBeenCompleted) ranAt = t;
        }
        EXPECT_GE(ranAt, c.lo);
        EXPECT_LE(ranAt, c.hi);
    }
}

// A request passes only if it names the due apparatus, the chain is not busy moving on to the next
// task, and the apparatus before has reported done. The test fails these conditions one at a time.
// A does not mark itself here, so the last one stays under the test's control.
TEST(TaskChain, TheRequestCheckAdmitsOnlyTheDueApparatusOnceTheOneBeforeHasFinished) {
    const char* clicks[3] = {"OnClick", "OnClick", "OnClick"};
    TaskBench bench(Bench(clicks, 2, /*aMarks=*/false));
    EXPECT_FALSE(bench.tasks->CanDoTask(bench.At('B'))) << "a later apparatus";
    bench.tasks->DoTaskIfAllowed(bench.At('B'));
    bench.world.RunFor(0.2f);
    // A refused request leaves no trace: the counter has not moved, and A can still start the
    // script.
    EXPECT_EQ(bench.tasks->taskCounter, 0);
    bench.tasks->DoTaskIfAllowed(bench.At('A'));
    // Half a second after A's task the chain is still inside the one second it takes before it
    // goes on to the next task.
    bench.world.RunFor(0.5f);
    EXPECT_FALSE(bench.tasks->CanDoTask(bench.At('B'))) << "while the chain looks at the next task";
    // 1.5 s after the request the chain has moved on and B is due, so A's missing report is now
    // the only thing that holds B back.
    bench.world.RunFor(1.0f);
    EXPECT_EQ(bench.tasks->taskCounter, 1);
    EXPECT_FALSE(bench.tasks->CanDoTask(bench.At('B'))) << "A has not finished";
    bench.Lab('A')->MakeTaskCompletedTrue();
    EXPECT_TRUE(bench.tasks->CanDoTask(bench.At('B')));
    // The reset comes in the middle of the script, with task 1 due, so the counter really has to
    // go back from 1 to 0.
    bench.tasks->ResetToInitialTestEnvironmentSetup();
    EXPECT_EQ(bench.tasks->taskCounter, 0);
    EXPECT_FALSE(bench.tasks->doingTask);
    EXPECT_TRUE(bench.tasks->CanDoTask(bench.At('A'))) << "after a reset the first task is due again";
}

TEST(TaskChain, AResetStopsAMoveAndPutsTheApparatusBackAtItsStart) {
    const char* clicks[3] = {"OnClick", "OnClick", "OnClick"};
    std::string scene = Bench(clicks, 2);
    // Gives A a mover besides its LabObject. The first match is A's component: the tasks stand
    // earlier in the text but name the class under 'component', not 'type'. 24 is the length of
    // the text replaced, so the two must change together.
    scene.replace(scene.find("{'type':'kit.LabObject'}"), 24, "{'type':'kit.LabObject'},{'type':'kit.MoveInCurvePath'}");
    TaskBench bench(scene);
    engine::Transform* a = bench.At('A');
    const engine::Vector3 start = a->position();
    auto* mover = a->gameObject()->GetComponent<kit::MoveInCurvePath>();
    bool arrived = false;
    mover->MoveToTargetPosition(start, start + engine::Vector3{1, 0, 0}, [&] { arrived = true; });
    bench.world.RunFor(0.5f);
    // Makes sure the move is under way. If A had never left its start, the checks after the reset
    // would pass without proving anything.
    ASSERT_NE(a->position(), start);
    bench.tasks->ResetToInitialTestEnvironmentSetup();
    EXPECT_EQ(a->position(), start);
    // Putting A back is not enough: a move still running would carry it off again during these 2 s
    // and then call back.
    bench.world.RunFor(2);
    EXPECT_EQ(a->position(), start) << "the move was stopped, not only undone";
    EXPECT_FALSE(arrived) << "a stopped move calls nobody";
}

// Measures each pour from the call to the moment its routine ends. A rising liquid in the receiver
// makes a beaker's pour 3 s longer, 15.5 against 12.5. The tube stays busy until the end, while a
// beaker reports done early.
TEST(Glassware, EachPourTakesItsTimeAndTheTubeStaysBusyThroughout) {
    struct Case {
        const char* apparatus;
        bool filling;     // a rising liquid in the receiver
        float seconds;    // from the call to the routine's end
        bool busyAllThrough;
    } cases[] = {{"kit.TestTube", true, 15, true}, {"kit.Beaker", true, 15.5f, false}, {"kit.Beaker", false, 12.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.apparatus) + (c.filling ? " into a rising liquid" : ""));
        engine::testkit::TestWorld world;
        std::string fill = c.filling ? ",'fillingLiqEffect':{'ref':2,'component':'kit.FillingLiquidEffect'}" : "";
        ASSERT_TRUE(world.LoadSceneText("{'objects':[{'id':1,'name':'Vessel','components':[{'type':'" +
                                            std::string(c.apparatus) + "'" + fill +
                                            "},{'type':'kit.MoveInCurvePath'}]},"
                                            "{'id':2,'name':'Receiver','components':[{'type':'kit.FillingLiquidEffect'}]}]}",
                                        "Pour").ok);
        world.Step();
        GameObject* vessel = GameObject::Find("Vessel");
        auto* lab = vessel->GetComponent<kit::LabObject>();
        // The component is fetched as a LabObject for both kinds, so this flag must choose the
        // right cast wherever a member of TestTube or Beaker is used.
        const bool tube = std::string(c.apparatus) == "kit.TestTube";
        if (tube)
            static_cast<kit::TestTube*>(lab)->MoveToStandFallLiquidAndComeBack();
        else
            static_cast<kit::Beaker*>(lab)->MoveToStandFallLiquidAndComeBack();
        // The coroutine handle turns false when the routine ends. The done flag cannot serve for
        // this, since a beaker sets it long before its pour is over.
        auto running = [&] {
            return tube ? bool(static_cast<kit::TestTube*>(lab)->moveToStandAndTakeBack_Coroutine)
                        : bool(static_cast<kit::Beaker*>(lab)->moveToStandAndTakeBack_Coroutine);
        };
        float t = 0, ended = -1;
        bool busy = true;
        const float dt = 1.f / 60.f;
        // 20 s is beyond the longest pour. A routine that never ends leaves `ended` at -1, which
        // fails the check below instead of hanging the test.
        while (t < 20 && ended < 0) {
            world.Step(dt);
            t += dt;
            // The first 0.1 s and the last 0.2 s are left out, so that the flag may change at
            // either end. For the tube the watched span runs from 0.1 to 14.8 s.
            if (t > 0.1f && t < c.seconds - 0.2f && lab->HasTaskBeenCompleted) busy = false;
            if (!running()) ended = t;
        }
        EXPECT_NEAR(ended, c.seconds, 0.1f);
        EXPECT_TRUE(lab->HasTaskBeenCompleted);
        EXPECT_EQ(busy, c.busyAllThrough) << "a beaker's carry sets its flag at once";
        auto* rise = GameObject::Find("Receiver")->transform();
        // The receiver is in the scene in all three cases, but the last vessel is not linked to
        // it, so there its liquid has to stay below full height.
        EXPECT_EQ(rise->localScale.y >= 1, c.filling) << "the receiver's liquid rose";
    }
}

// A comma lowers the digit after it and a caret raises it; the marker itself disappears. In
// "SO,4^2-" both apply, and the minus sign stays as typed. A marker with no digit after it is
// ordinary text, as in "a, b" or "x^". A 1 after either marker, or a 0 after a comma, leaves
// nothing behind.
TEST(Nameplate, DigitsAfterTheMarkersBecomeSuperscriptsAndSubscripts) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"H,2O", "H₂O"},          {"H,2S", "H₂S"},     {"Cu^2+", "Cu²+"},  {"SO,4", "SO₄"},
        {"Fe^3+ and Cl,2", "Fe³+ and Cl₂"}, {"x^1y", "xy"}, {"x,0,1y", "xy"}, {"a^2b^2", "a²b²"},
        {"x^", "x^"},             {"a, b", "a, b"},    {"H₂O", "H₂O"},     {"SO,4^2-", "SO₄²-"}};
    for (const Case& c : cases) {
        EXPECT_EQ(kit::ConvertNameplate(c.typed), c.shown) << c.typed;
        // Text that is already converted must pass through unchanged, so a plate may be converted
        // more than once.
        EXPECT_EQ(kit::ConvertNameplate(kit::ConvertNameplate(c.typed)), c.shown) << "converting twice: " << c.typed;
    }
}

// Seconds are cut off, not rounded: 59.9 s reads 00:59. There is no hours field, so the minutes
// simply grow to three digits, and 6000 s reads 100:00.
TEST(BenchTimer, TheClockReadsMinutesAndSecondsAndJumpsByWholeMinutes) {
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {59.9f, "00:59"}, {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}};
    for (const Case& c : cases) EXPECT_EQ(kit::BenchTimer::Format(c.seconds), c.shown);

    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects':[{'name':'Clock','components':[{'type':'kit.BenchTimer'},"
                                    "{'type':'Text'}]}]}", "Clock").ok);
    auto* clock = GameObject::Find("Clock")->GetComponent<kit::BenchTimer>();
    auto* text = GameObject::Find("Clock")->GetComponent<engine::Text>();
    world.Step();
    clock->ResetAndRunTimer();
    // 150 s make 2 min 30 s. The extra 0.05 s puts the clock just past that tick, so the reading
    // does not hang on the last step.
    world.RunFor(150.05f);
    EXPECT_EQ(text->text, "02:30");
    clock->IncrementTimer(10);
    EXPECT_EQ(text->text, "02:30") << "the jump shows at the next tick";
    world.RunFor(1);
    // 150 s, the jump of 10 min (600 s) and one more second make 751 s, which is 12 min 31 s.
    EXPECT_EQ(text->text, "12:31");
}

TEST(MoveInCurvePath, TheArcRisesHalfAMetreOverTheHigherEndAndSnapsOntoItsTarget) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects':[{'name':'Mover','components':[{'type':'kit.MoveInCurvePath'}]}]}",
                                    "Mover").ok);
    auto* mover = GameObject::Find("Mover")->GetComponent<kit::MoveInCurvePath>();
    world.Step();
    int called = 0;
    mover->MoveToTargetPosition({0, 1.0f, 0}, {2, 0.6f, 0}, [&] { ++called; });
    // The higher end lies at 1.0, and half a metre more gives 1.5. This height is added to the
    // straight line between the ends, so halfway the arc passes at 0.8 + 1.5 = 2.3, where 0.8 is
    // the mean of 1.0 and 0.6.
    EXPECT_FLOAT_EQ(mover->curveHeight, 1.5f);
    EXPECT_NEAR(mover->ArcPoint(0.5f).y, 0.8f + 1.5f, 1e-5f) << "halfway, the bulge over the straight line";
    // The second request comes before any step has run and replaces the first, whose callback is
    // then never called; that is why the count below is 1 and not 2.
    mover->MoveToTargetPosition({0, 1.0f, 0}, {2, 0.6f, 0}, [&] { ++called; }, /*noCurveHeight=*/true);
    EXPECT_NEAR(mover->ArcPoint(0.5f).y, 0.8f, 1e-5f) << "a flat move goes straight";
    world.RunFor(2);
    EXPECT_EQ(called, 1) << "the callback once, for the move that arrived";
    EXPECT_EQ(mover->transform()->position(), (engine::Vector3{2, 0.6f, 0}));
}

// The two requests differ in colour, duration and callback, so any effect of the second would
// show: green in the material, or 10 added to `done`.
TEST(ColorChanger, ARequestWhileAChangeRunsIsDroppedAndTheCallbackComesOnce) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects':[{'name':'Paper','components':[{'type':'kit.ColorChanger'}]}]}",
                                    "Paper").ok);
    auto* changer = GameObject::Find("Paper")->GetComponent<kit::ColorChanger>();
    world.Step();
    auto material = std::make_shared<engine::Material>();
    material->set_color({1, 0, 0, 1});
    int done = 0;
    changer->ChangeMeshColor(material, {0, 0, 1, 1}, 1, [&] { ++done; });
    changer->ChangeMeshColor(material, {0, 1, 0, 1}, 0.1f, [&] { done += 10; });
    // Halfway through the 1 s change from red to blue, the blue part should be near 0.5. The
    // dropped request would have been over after 0.1 s, so its green would be visible by now.
    world.RunFor(0.5f);
    EXPECT_GT(material->color().b, 0.3f);
    EXPECT_LT(material->color().b, 0.7f) << "half way there after half the time";
    EXPECT_EQ(material->color().g, 0) << "the second request was dropped";
    world.RunFor(0.7f);
    // 1 means the first callback came once and the second never; 10 or 11 would mean that the
    // second request had been taken up.
    EXPECT_EQ(done, 1);
    EXPECT_GT(material->color().b, 0.95f);
    EXPECT_FALSE(changer->changingColor);
}

// A hidden object runs no routine that could finish the change later and clear changingColor, so
// the change must be complete when the call returns. The checks therefore follow with no step of
// the world in between, although 2 s were asked for.
TEST(ColorChanger, AHiddenIndicatorTakesItsColourAtOnceAndStaysFreeForTheNextChange) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText("{'objects':[{'name':'Paper','active':false,'components':[{'type':'kit.ColorChanger'}]}]}",
                                    "Paper").ok);
    world.Step();
    auto* changer = engine::testkit::AnyNamed("Paper")->GetComponent<kit::ColorChanger>();
    auto material = std::make_shared<engine::Material>();
    int done = 0;
    changer->ChangeMeshColor(material, {0, 1, 0, 1}, 2, [&] { ++done; });
    EXPECT_EQ(material->color().g, 1) << "no routine runs on a hidden object: the colour lands at once";
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(changer->changingColor) << "not left deaf to the next change";
    engine::testkit::AnyNamed("Paper")->SetActive(true);
    // The same changer, now visible, must accept a new request and run it over time. No callback
    // is passed here; the argument may be left out.
    changer->ChangeMeshColor(material, {0, 0, 1, 1}, 0.5f);
    world.RunFor(1);
    EXPECT_GT(material->color().b, 0.9f);
}

TEST(Stains, TheStirrerThePrecipitateAndTheFilterPapersDipKeepTheirTimes) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(
        "{'objects':[{'id':1,'name':'Stirrer','components':[{'type':'kit.Stirrer','precipitate':{'ref':2}}]},"
        "{'id':2,'name':'Solid'},"
        "{'id':3,'name':'Precipitate','components':[{'type':'kit.Precipitate','childMesh':{'ref':4}}],"
        " 'children':[{'id':4,'name':'Mesh'}]},"
        "{'id':5,'name':'Paper','components':[{'type':'kit.FilterPaper','firstBeaker':{'ref':6},'testTubeTopPosAtStand':{'ref':7}},{'type':'kit.MoveInCurvePath'}]},"
        "{'id':6,'name':'Beaker','transform':{'position':[1,0,0]}},"
        "{'id':7,'name':'OverTheTube','transform':{'position':[0,1,0]}}]}",
        "Stains").ok);
    world.Step();
    auto* stirrer = GameObject::Find("Stirrer")->GetComponent<kit::Stirrer>();
    for (int i = 0; i < 3; ++i) stirrer->DissolvePrecipitate();
    EXPECT_NEAR(GameObject::Find("Solid")->transform()->localScale.x, 0.04f, 1e-5f) << "three stirs";

    auto* p = GameObject::Find("Precipitate")->GetComponent<kit::Precipitate>();
    engine::Transform* mesh = GameObject::Find("Mesh")->transform();
    // The precipitate's mesh has no scale in the scene text, so the zero comes from the
    // component's own start-up during the first step.
    EXPECT_EQ(mesh->localScale, (engine::Vector3{0, 0, 0})) << "hidden when it comes";
    p->AppearIt();
    world.RunFor(3);
    EXPECT_GT(mesh->localScale.x, 0.6f);
    // The shrink starts 3 s into the growth, before the growth is over. Its changeScale flag must
    // still be set 3 s later, when the growth would have ended, and be cleared by 5.5 s, with the
    // mesh almost gone.
    p->DisAppearIt();
    world.RunFor(3);
    EXPECT_TRUE(p->changeScale) << "a shrink begun during the growth is not cut short by the growth's end";
    world.RunFor(2.5f);
    EXPECT_FALSE(p->changeScale);
    EXPECT_LT(mesh->localScale.x, 0.01f);

    auto* paper = GameObject::Find("Paper")->GetComponent<kit::FilterPaper>();
    const engine::Vector3 home = paper->transform()->position();
    paper->PerformMovementLoopFor_First_Beaker();
    // The two runs bracket the routine's end: it is still going at 17.8 s and over at 18.2 s.
    world.RunFor(17.8f);
    EXPECT_TRUE(paper->moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine) << "the dip takes eighteen seconds";
    world.RunFor(0.4f);
    EXPECT_FALSE(paper->moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine);
    EXPECT_TRUE(paper->HasTaskBeenCompleted);
    // The routine ends and the paper reports done while its last move home is still running, so
    // its position may only be compared with the start after the further 2 s.
    EXPECT_NE(paper->transform()->position(), home) << "while it is still on its way home";
    world.RunFor(2);
    EXPECT_EQ(paper->transform()->position(), home);
}

}  // namespace

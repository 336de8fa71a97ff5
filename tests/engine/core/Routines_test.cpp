/*
 * Checks when routines started on a Behaviour resume, and what stops them. Waiter's routines add a
 * text to its marks as they get past their waits; a test starts some of them, moves a TestWorld
 * forward by steps or seconds, and reads the marks to see what has run. The times chosen stop
 * shortly before and shortly after a wait is due, so a changed step length can upset them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Routine;
using engine::Time;

namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> marks;
    bool flag = false;

    Routine Seconds(float s) {
        co_await engine::WaitForSeconds(s);
        marks.push_back("seconds");
    }
    Routine Realtime(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        marks.push_back("realtime");
    }
    Routine Frames() {
        marks.push_back("f0");
        co_await engine::NextFrame();
        marks.push_back("f1");
        // Awaiting nullptr waits one frame, just as NextFrame does.
        co_await nullptr;
        marks.push_back("f2");
    }
    Routine UntilFlag() {
        // The lambda holds this rather than a copy of flag, so a change made by the test is seen
        // at the next check.
        co_await engine::WaitUntil([this] { return flag; });
        marks.push_back("flag");
    }
    Routine Child() {
        co_await engine::WaitForSeconds(1);
        marks.push_back("child");
    }
    Routine Parent() {
        marks.push_back("parent start");
        // The child is awaited directly, without a StartCoroutine of its own, and the parent goes
        // on once it has ended.
        co_await Child();
        marks.push_back("parent end");
    }
    // Has no end of its own, so a RoutineCount of 0 after starting it proves that something
    // stopped it.
    Routine Loop() {
        for (;;) {
            co_await engine::WaitForSeconds(0.5f);
            marks.push_back("tick");
        }
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        marks.push_back("eof");
    }
    // The label is taken by value because the routine outlives the call: a reference to the
    // caller's temporary string would dangle after the first wait.
    Routine Mark(std::string label, int kind) {
        switch (kind) {
            case 0:
                co_await engine::NextFrame();
                break;
            case 1:
                co_await engine::WaitForSeconds(0.01f);
                break;
            case 2:
                co_await engine::WaitForSecondsRealtime(0.01f);
                break;
            default:
                co_await engine::WaitUntil([] { return true; });
                break;
        }
        marks.push_back(label);
    }
    Routine Throws() {
        // Waiting first makes the exception come out while a frame resumes the routine, not inside
        // StartCoroutine.
        co_await engine::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

// Starting by name finds only what is registered here, so a further routine used by name needs its
// own Method entry.
QUILLET_REGISTER(RoutinesTest) {
    engine::Class<Waiter, Behaviour>("Waiter").Method("Loop", &Waiter::Loop).Method("Seconds", &Waiter::Seconds);
}

struct RoutinesTest : ::testing::Test {
    engine::testkit::TestWorld world;
    // Members are set up in the order declared, so world must stay above w: the object is created
    // in it.
    Waiter* w = GameObject::Create("W")->AddComponent<Waiter>();
    int count(const std::string& m) { return static_cast<int>(std::count(w->marks.begin(), w->marks.end(), m)); }
};

// Scaled waits follow game time: with time scale s, a 2 s wait takes 2/s real seconds.
TEST_F(RoutinesTest, ScaledWaitsFollowTimeScale) {
    struct Case {
        float scale;
        float realBefore;  // still waiting after this much real time
        float realAfter;   // done after this much
    };
    // The 2 s wait is due after 2 real seconds at scale 1, 8 at 0.25 and 0.5 at 4; each pair of
    // times lies just either side.
    for (Case c : {Case{1.f, 1.9f, 2.1f}, Case{0.25f, 7.9f, 8.1f}, Case{4.f, 0.45f, 0.55f}}) {
        w->marks.clear();
        Time::timeScale = c.scale;
        w->StartCoroutine(w->Seconds(2));
        world.RunFor(c.realBefore, 0.01f);
        EXPECT_EQ(count("seconds"), 0) << "scale " << c.scale;
        world.RunFor(c.realAfter - c.realBefore, 0.01f);
        EXPECT_EQ(count("seconds"), 1) << "scale " << c.scale;
    }
}

TEST_F(RoutinesTest, TimeScaleZeroFreezesScaledWaitsButNotRealtime) {
    Time::timeScale = 0;
    w->StartCoroutine(w->Seconds(0.5f));
    w->StartCoroutine(w->Realtime(270));
    // The two runs add up to 270.2 s, so the 270 s wait falls in the second one.
    world.RunFor(269.9f, 0.1f);
    EXPECT_EQ(count("realtime"), 0);
    world.RunFor(0.3f, 0.1f);
    EXPECT_EQ(count("realtime"), 1) << "real-time waits ignore the time scale";
    EXPECT_EQ(count("seconds"), 0) << "game time stood still";
}

TEST_F(RoutinesTest, FrameConditionAndEndOfFrameWaits) {
    w->StartCoroutine(w->Frames());
    // No Step has run yet, so this mark can only come from StartCoroutine itself.
    EXPECT_EQ(w->marks, (std::vector<std::string>{"f0"})) << "runs at once up to its first wait";
    world.Step();
    EXPECT_EQ(w->marks.back(), "f1");
    world.Step();
    EXPECT_EQ(w->marks.back(), "f2");

    w->StartCoroutine(w->UntilFlag());
    world.RunFor(1);
    EXPECT_EQ(count("flag"), 0);
    w->flag = true;
    world.Step();
    EXPECT_EQ(count("flag"), 1);

    w->StartCoroutine(w->EndOfFrame());
    EXPECT_EQ(count("eof"), 0);
    world.Step();
    EXPECT_EQ(count("eof"), 1);
}

TEST_F(RoutinesTest, ParentWaitsForChild) {
    w->StartCoroutine(w->Parent());
    world.RunFor(0.9f);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"parent start"}));
    world.RunFor(0.2f);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"parent start", "child", "parent end"}));
}

TEST_F(RoutinesTest, StopByHandleByNameAndAll) {
    auto h = w->StartCoroutine(w->Loop());
    // Ticks fall at 0.5 s and 1.0 s; the extra 0.01 s keeps the second clear of the edge.
    world.RunFor(1.01f);
    EXPECT_EQ(count("tick"), 2);
    w->StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    world.RunFor(1);
    EXPECT_EQ(count("tick"), 2);

    w->StartCoroutine("Loop");
    world.RunFor(0.51f);
    EXPECT_EQ(count("tick"), 3);
    w->StopCoroutine("Loop");
    world.RunFor(1);
    EXPECT_EQ(count("tick"), 3);

    w->StartCoroutine(w->Loop());
    w->StartCoroutine(w->Parent());
    // Parent is already inside Child here, so stopping has to end the nested routine too: no
    // "child" mark may follow, and the count must fall to 0.
    w->StopAllCoroutines();
    world.RunFor(2);
    EXPECT_EQ(count("tick"), 3);
    EXPECT_EQ(count("child"), 0);
    EXPECT_EQ(world.player().world().RoutineCount(), 0);
}

TEST_F(RoutinesTest, DeactivatingStopsRoutinesDisablingDoesNot) {
    w->StartCoroutine(w->Loop());
    w->set_enabled(false);
    world.RunFor(0.51f);
    EXPECT_EQ(count("tick"), 1) << "a disabled component keeps its routines";
    w->set_enabled(true);
    w->gameObject()->SetActive(false);
    world.RunFor(1);
    EXPECT_EQ(count("tick"), 1) << "deactivating the object stops them";
    w->gameObject()->SetActive(true);
    world.RunFor(1);
    EXPECT_EQ(count("tick"), 1) << "and they do not come back";
}

TEST_F(RoutinesTest, DestroyingStopsRoutinesAndInvokes) {
    w->StartCoroutine(w->Loop());
    // Leaves a delayed call pending as well as a running routine when the object is destroyed. Had
    // a Loop survived, it would still be counted after 2 s.
    w->Invoke("Loop", 0.1f);
    engine::Destroy(w->gameObject());
    world.RunFor(2);
    EXPECT_EQ(world.player().world().RoutineCount(), 0);
}

TEST_F(RoutinesTest, ThrowingRoutineIsLoggedAndEnds) {
    w->StartCoroutine(w->Throws());
    world.RunFor(0.1f);
    EXPECT_TRUE(world.log().Contains("routine failed"));
    EXPECT_EQ(world.player().world().RoutineCount(), 0);
}

TEST_F(RoutinesTest, RoutineStartedByNameWithArgument) {
    w->StartCoroutine("Seconds", 1.0f);
    world.RunFor(1.1f);
    EXPECT_EQ(count("seconds"), 1);
    w->StartCoroutine("NotARoutine");
    // No step is needed before this check: an unknown name is logged during the call and does not
    // throw.
    EXPECT_TRUE(world.log().Contains("no routine 'NotARoutine'"));
}

}  // namespace

// Routines due in the same frame resume in the order they were started, whatever they waited for.
TEST_F(RoutinesTest, RoutinesDueTogetherResumeInStartOrder) {
    // The kinds are mixed so that handling one sort of wait before another would change the order.
    // The kind 3 routines wait on a condition that is already true, yet must not run straight on:
    // r5 would then be marked before r1.
    const int kinds[] = {3, 1, 0, 2, 1, 3, 0};
    std::vector<std::string> expected;
    for (int i = 0; i < 7; ++i) {
        w->StartCoroutine(w->Mark("r" + std::to_string(i), kinds[i]));
        expected.push_back("r" + std::to_string(i));
    }
    // One step of 0.02 s outlasts the 0.01 s waits, so all seven are due in this same frame.
    world.Step(0.02f);
    EXPECT_EQ(w->marks, expected);
}

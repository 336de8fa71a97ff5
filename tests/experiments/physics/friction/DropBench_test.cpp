// The drop bench, the module's second scene, headless at a fixed step: the fall's damping by air
// amount, the stopwatch's hours, minutes and seconds and its stop at the bottom, the reset, the
// pause kept by the module's switch (cleared when a scene wakes), and the camera's zoom bar.
#include "experiments/physics/friction/DropBench.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "tests/experiments/physics/friction/FrictionScenes.h"

namespace {

using engine::testkit::Press;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Friction;

const std::string kScene = FrictionScenePath("DropBench");

// FallDamping hands back a pair of dampings through its last two arguments and reports by its
// return value whether the air amount has a row in the table. Amounts 0, 1 and 2 do, each with a
// separate pair for speedFall; -1 and 3 are refused.
TEST(FrictionDropBenchTables, TheFallsDampingRisesWithTheAir) {
    struct Case {
        int air;
        bool speedFall;
        float feather, ball;
    } cases[] = {{0, false, 0, 0}, {1, false, 1, 0}, {2, false, 3, 2},
                 {0, true, 7, 7},  {1, true, 9, 8},  {2, true, 8, 5}};
    for (const Case& c : cases) {
        // Both start at -1, which no row expects, so a call that returned true without writing its
        // results would still fail the comparisons.
        float f = -1, b = -1;
        ASSERT_TRUE(FallDamping(c.air, c.speedFall, f, b)) << c.air;
        EXPECT_FLOAT_EQ(f, c.feather) << c.air << c.speedFall;
        EXPECT_FLOAT_EQ(b, c.ball) << c.air << c.speedFall;
    }
    float f, b;
    EXPECT_FALSE(FallDamping(3, false, f, b));
    EXPECT_FALSE(FallDamping(-1, true, f, b));
}

// Hundredths are cut off, not rounded: 0.999 reads .99. 3725 is 3600 + 2 * 60 + 5, hence 01:02:05.
// Negative time reads as zero, and the hours wrap at 60: 216001 is 60 * 3600 + 1, which shows as
// one second.
TEST(FrictionDropBenchTables, TheStopwatchReadsHoursMinutesSecondsAndHundredths) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {{0, "00:00:00.00"},     {0.84f, "00:00:00.84"}, {0.999f, "00:00:00.99"},
                 {59.7f, "00:00:59.70"}, {60.2f, "00:01:00.20"}, {3725, "01:02:05.00"},
                 {-2, "00:00:00.00"},    {216001, "00:00:01.00"}};
    for (const Case& c : cases) EXPECT_EQ(HoursMinutesSeconds(c.seconds), c.text) << c.seconds;
}

struct FrictionDropBench : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        // The time scale is global and outlives a scene, so it is set before loading and again in
        // TearDown, which gtest runs even after a failed ASSERT. Otherwise a test that ended
        // paused would freeze the next one.
        engine::Time::timeScale = 1;
        AppConfig::isPauseApp = true;  // left set by an earlier visit
        auto r = world.LoadSceneFile(kScene);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to use the
        // instances of a scene that did not load.
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
};

TEST_F(FrictionDropBench, AFallRunsTheStopwatchUntilTheBottomAndResetStartsAgain) {
    GravitationalHandlerA* drop = GravitationalHandlerA::instance.get();
    // The air is chosen before the fall because the press itself sets the drags: they are read
    // below with no step between. Air 2 without speedFall is the table's row 3 and 2.
    engine::testkit::SetSlider("Canvas/DropPanel/AirBar", 2);
    Press("Canvas/DropPanel/Fall");
    EXPECT_FALSE(drop->_ball_rigidbody->isKinematic);
    EXPECT_FLOAT_EQ(drop->_feather_rigidbody->drag, 3);
    EXPECT_FLOAT_EQ(drop->_ball_rigidbody->drag, 2);
    EXPECT_TRUE(Shown("DropChamber/AirArrow100"));
    EXPECT_FALSE(Shown("DropChamber/AirArrow50"));
    EXPECT_TRUE(drop->timerspeed->playing);
    ASSERT_TRUE(world.RunUntil([&] { return !drop->timerspeed->playing; }, 15));
    EXPECT_TRUE(Shown("DropChamber/StopMark"));
    // Kept so that a further second of running can show that the stopwatch stays still after the
    // landing.
    const float stopped = drop->timerspeed->thetimer;
    world.RunFor(1);
    EXPECT_FLOAT_EQ(drop->timerspeed->thetimer, stopped);
    EXPECT_EQ(TextOf("Canvas/DropPanel/StopwatchDrop"), HoursMinutesSeconds(stopped));
    Press("Canvas/DropPanel/Reset");
    world.Step();
    EXPECT_EQ(TextOf("Canvas/DropPanel/StopwatchDrop"), "00:00:00.00");
    EXPECT_FLOAT_EQ(drop->timerspeed->thetimer, 0);
    // Kinematic again, the ball is held up against gravity until the next fall.
    EXPECT_TRUE(drop->_ball_rigidbody->isKinematic);
    EXPECT_FALSE(Shown("DropChamber/StopMark"));
    EXPECT_FLOAT_EQ(drop->AirBar->value(), 0);
    EXPECT_FLOAT_EQ(UIManagerA::instance->ZoomBar->value(), 50);
}

// The stopwatch counts from the fall's first moments: half a second in it already reads a time, and
// the landing's time is read to the hundredth.
TEST_F(FrictionDropBench, TheStopwatchReadsTheFallsFirstSecondAndItsLanding) {
    GravitationalHandlerA* drop = GravitationalHandlerA::instance.get();
    Press("Canvas/DropPanel/Fall");
    world.RunFor(0.5f);
    ASSERT_TRUE(drop->timerspeed->playing);
    EXPECT_NE(TextOf("Canvas/DropPanel/StopwatchDrop"), HoursMinutesSeconds(0)) << "half a second in";
    // Ten characters end at the tenths, so any reading from 0.50 to 0.59 passes and the exact
    // frame does not matter.
    EXPECT_EQ(TextOf("Canvas/DropPanel/StopwatchDrop").substr(0, 10), "00:00:00.5");
    ASSERT_TRUE(world.RunUntil([&] { return !drop->timerspeed->playing; }, 15));
    // No step follows the landing, so the text must already hold the final time on the frame in
    // which the stopwatch stops.
    EXPECT_EQ(TextOf("Canvas/DropPanel/StopwatchDrop"), HoursMinutesSeconds(drop->timerspeed->thetimer));
}

TEST_F(FrictionDropBench, ThePauseStartsFromPlayingInEveryVisit) {
    // SetUp left this flag true before loading, so false here shows that the scene cleared it.
    EXPECT_FALSE(AppConfig::isPauseApp);
    Press("Canvas/DropPanel/PlayPauseDrop");
    EXPECT_TRUE(AppConfig::isPauseApp);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    // The caption names what the next press will do, so it reads "Play" while the scene is paused.
    EXPECT_EQ(TextOf("Canvas/DropPanel/PlayPauseDrop/PlayPauseDropText"), "Play");
    Press("Canvas/DropPanel/PlayPauseDrop");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/DropPanel/PlayPauseDrop/PlayPauseDropText"), "Pause");
}

TEST_F(FrictionDropBench, TheZoomBarAndButtonsKeepTheViewWithinItsBounds) {
    MouseMovementA* cam = MouseMovementA::instance.get();
    ASSERT_NE(cam, nullptr);
    engine::Slider* bar = UIManagerA::instance->ZoomBar.get();
    EXPECT_FLOAT_EQ(bar->minValue, 20);
    EXPECT_FLOAT_EQ(bar->maxValue, 70);
    EXPECT_FLOAT_EQ(bar->value(), cam->fieldOfView());
    Press("Canvas/ZoomBox/BtnPlus");
    EXPECT_FLOAT_EQ(bar->value(), cam->fieldOfView());
    // Minus widens the view. Even from 20, 80 presses cover the 50 degrees up to 70 if each moves
    // at least 0.625, so the last ones push against the limit.
    for (int i = 0; i < 80; ++i) Press("Canvas/ZoomBox/BtnMinus");
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70);
    // The bar drives the camera as well as following it, and does so at once, without a step.
    bar->set_value(33);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 33);
}

// The force arrows fall with what they act on, as the student sees it: the air's resistance up from
// the feather, the weight down from the ball (they once stood beside the chamber, level with neither).
TEST_F(FrictionDropBench, TheForceArrowsRideOnTheFeatherAndTheBallAsTheyFall) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    auto seen = [&](const std::string& path) {
        return cam->WorldToScreenPoint(engine::testkit::Obj(path)->transform()->position());
    };
    struct Case {
        int air;
        const char* arrow;
        const char* body;
        bool up;
    };
    for (const Case& c :
         {Case{1, "AirArrow50", "DropFeather", true}, Case{2, "AirArrow100", "DropFeather", true},
          Case{1, "WeightArrowDrop", "DropBall", false}, Case{2, "WeightArrowDrop", "DropBall", false}}) {
        // Each case needs the bodies back at the top. Reset also returns the air bar to 0, so the
        // air is set after it and before the fall.
        Press("Canvas/DropPanel/Reset");
        world.Step();
        engine::testkit::SetSlider("Canvas/DropPanel/AirBar", static_cast<float>(c.air));
        const float startY = seen(std::string("DropChamber/") + c.body).y;
        Press("Canvas/DropPanel/Fall");
        // The waits add up: the arrows are checked 0.3 s and then 1.5 s into the same fall.
        for (float after : {0.3f, 1.2f}) {
            world.RunFor(after);
            const std::string arrow = std::string("DropChamber/") + c.arrow;
            ASSERT_TRUE(Shown(arrow)) << c.arrow;
            // The arrow's own position is its tail and its child, such as
            // AirArrow50/AirArrow50Head, is its tip. All three are screen points, with y growing
            // upwards.
            const engine::Vector3 tail = seen(arrow), body = seen(std::string("DropChamber/") + c.body),
                                  head = seen(arrow + "/" + c.arrow + "Head");
            EXPECT_LT(body.y, startY) << c.body << " falls";
            EXPECT_NEAR(tail.x, body.x, 3) << c.arrow << " on the " << c.body << ", air " << c.air;
            EXPECT_NEAR(tail.y, body.y, 40) << c.arrow << " on the " << c.body << ", air " << c.air;
            EXPECT_EQ(head.y > tail.y, c.up) << c.arrow << " points " << (c.up ? "up" : "down");
            EXPECT_NEAR(head.x, tail.x, 3) << c.arrow << " upright";
        }
    }
}

}  // namespace

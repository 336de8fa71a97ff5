// "Velocity time graph" on the bench's own scene, headless at a fixed step: the velocities plotted
// and the road's scroll speeds by the inputs, and a plot walked to its inference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "experiments/physics/laws_of_motion/VelocityGraph.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

TEST(VelocityGraphMath, TheVelocitiesFollowTheInputs) {
    struct Case {
        int initial, final, seconds;
        std::vector<float> points;  // the velocity each second, which is also the road's speed
    };
    const Case cases[] = {
        {4, 10, 6, {4, 5, 6, 7, 8, 9, 10}},
        {10, 4, 3, {10, 8, 6, 4}},
        {20, 0, 10, {20, 18, 16, 14, 12, 10, 8, 6, 4, 2, 0}},
        {5, 5, 2, {5, 5, 5}},
        {0, 0, 2, {0, 0, 0}},
        {3, 9, 0, {}},  // no time: nothing to plot
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VelocityPoints(c.initial, c.final, c.seconds), c.points) << c.initial << "->" << c.final;
    }
}

TEST(VelocityGraphBench, APlotMovesTheCarDrawsThePointsAndEndsWithTheInference) {
    engine::testkit::TestWorld world;
    lom_test::Open(world, "Second Law", kVelocityTimeGraph);
    const std::string bench = "Main/Velocity time graph/VelocityTimeGraph(Clone)/";
    const std::string inputs = bench + "GraphCanvas/GraphPanels/GraphInputs/";
    GraphController* g = GraphController::instance.get();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(tk::Shown("PhysicsLab"));
    EXPECT_FALSE(tk::Shown("Canvas/ZoomIn"));  // no zoom on this bench's own camera
    tk::SetSlider(inputs + "InitialVelocityRow/InitialVelocity", 2);
    tk::SetSlider(inputs + "FinalVelocityRow/FinalVelocity", 8);
    tk::SetSlider(inputs + "TimeTakenRow/TimeTaken", 3);
    world.RunFor(0.1f);
    EXPECT_EQ(tk::TextOf(inputs + "TimeTakenRow/TimeTakenValue"), "3 s");
    const float x0 = tk::Obj(bench + "GraphBackground")->transform()->localPosition.x;
    tk::PressInteractable(inputs + "PlotButton");
    world.RunFor(2.5f);
    EXPECT_TRUE(g->Move);
    EXPECT_NE(tk::Obj(bench + "GraphBackground")->transform()->localPosition.x, x0);
    EXPECT_EQ(g->Points, (std::vector<float>{2, 4, 6, 8}));
    EXPECT_FALSE(tk::Obj(inputs + "PlotButton")->GetComponent<engine::Button>()->interactable);
    world.RunFor(4);  // 3 + 3 s after the plot
    EXPECT_FALSE(g->Move);
    EXPECT_NE(tk::ShownTextOf("Canvas/InferencePanel/Tray/Message").find("slope of the velocity-time graph"),
              std::string::npos);
    // A second plot in the same opening does nothing: the inputs stay locked until a reset.
    tk::Press(inputs + "PlotButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(g->Move);
}

// The road runs past at the car's own velocity: a car speeding up from 4 m/s passes it at 4 m/s in
// its first second (the road crept by at 1, slower than for a car keeping 4 m/s), and a car slowed
// to rest leaves it standing to the end of the run (it ran on at twice the slowing's step a second).
TEST(VelocityGraphBench, TheRoadRunsByAtTheCarsVelocityAndStandsOnceTheCarIsAtRest) {
    struct Case {
        int initial, final, seconds;
        float at, speed;  // seconds after Plot, the road's speed then
        bool standing;    // the road stands still over the next second
    } cases[] = {{4, 10, 6, 0.5f, 4, false}, {10, 0, 2, 3.5f, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.initial) + "->" + std::to_string(c.final));
        engine::testkit::TestWorld world;
        lom_test::Open(world, "Second Law", kVelocityTimeGraph);
        const std::string bench = "Main/Velocity time graph/VelocityTimeGraph(Clone)/";
        const std::string inputs = bench + "GraphCanvas/GraphPanels/GraphInputs/";
        tk::SetSlider(inputs + "InitialVelocityRow/InitialVelocity", static_cast<float>(c.initial));
        tk::SetSlider(inputs + "FinalVelocityRow/FinalVelocity", static_cast<float>(c.final));
        tk::SetSlider(inputs + "TimeTakenRow/TimeTaken", static_cast<float>(c.seconds));
        world.RunFor(0.1f);
        tk::PressInteractable(inputs + "PlotButton");
        world.RunFor(c.at);
        EXPECT_TRUE(GraphController::instance->Move);
        EXPECT_FLOAT_EQ(WheelRotate::speed, c.speed);
        const float x = tk::Obj(bench + "GraphBackground")->transform()->localPosition.x;
        world.RunFor(1);
        const float after = tk::Obj(bench + "GraphBackground")->transform()->localPosition.x;
        if (c.standing)
            EXPECT_FLOAT_EQ(after, x);
        else
            EXPECT_NE(after, x);
    }
}

}  // namespace

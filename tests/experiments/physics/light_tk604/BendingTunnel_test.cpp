// The bending tunnel on the light lab's own scene, headless at a fixed step: a held control point
// bends its joint frame by frame up to its end, and the activity ends once, only when both joints
// are bent beyond 70 either way.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/Probes.h"
#include "experiments/physics/light_tk604/BendingTunnel.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;

const std::string kTunnel = "Main/Bending of Tunnel/TunnelBench(Clone)/Tunnel/";

struct TunnelBench : light_tk604_test::LightLabScene {
    BendingLightController* bench = nullptr;
    TunnelShape* shape = nullptr;
    void SetUp() override {
        Load();
        Open("Path of Light", kBendingTunnel);
        bench = BendingLightController::instance.get();
        ASSERT_NE(bench, nullptr);
        shape = bench->Tunnel.get();
        ASSERT_NE(shape, nullptr);
    }
    ObjectDrag* Point(const std::string& path) { return engine::testkit::Any(kTunnel + path)->GetComponent<ObjectDrag>(); }
    // Holds the point for `frames` frames.
    void Hold(ObjectDrag* p, int frames) {
        p->OnMouseDown();
        for (int i = 0; i < frames; ++i) world.Step();
        p->OnMouseUp();
    }
};

TEST_F(TunnelBench, AHeldPointBendsItsJointUpToItsEnd) {
    ObjectDrag* right = Point("CloserJoint/FurtherControls/up1");
    ObjectDrag* left = Point("CloserJoint/FurtherControls/down1");
    Hold(right, 10);
    EXPECT_FLOAT_EQ(shape->GetBlendShapeWeight(2), 10 * right->speed);
    // The far section turns with the further joint.
    EXPECT_GT(engine::testkit::Any(kTunnel + "CloserJoint/FurtherJoint")->transform()->localEulerAngles().y, 5);
    Hold(right, 200);
    EXPECT_GE(shape->GetBlendShapeWeight(2), 130);
    EXPECT_LT(shape->GetBlendShapeWeight(2), 130 + right->speed);
    Hold(left, 400);
    EXPECT_LE(shape->GetBlendShapeWeight(2), -120);
    EXPECT_GT(shape->GetBlendShapeWeight(2), -120 - left->speed);
}

TEST_F(TunnelBench, TheActivityEndsOnceBothJointsAreBentBeyondSeventy) {
    struct Case {
        float further, closer;
        bool ends;
    } cases[] = {{80, 0, false}, {0, -80, false}, {70, 80, false}, {-70.5f, 71, true}, {100, -100, true}};
    for (const Case& c : cases) {
        shape->SetBlendShapeWeight(2, c.further);
        shape->SetBlendShapeWeight(3, c.closer);
        world.Step();
        EXPECT_EQ(bench->count, c.ends ? 1 : 0) << c.further << " " << c.closer;
        shape->SetBlendShapeWeight(2, 0);
        shape->SetBlendShapeWeight(3, 0);
        bench->count = 0;
    }
    shape->SetBlendShapeWeight(2, 100);
    shape->SetBlendShapeWeight(3, 100);
    world.RunFor(0.5f);
    EXPECT_EQ(bench->count, 1) << "the bend reports once";
    world.RunFor(1);
    EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
}

TEST_F(TunnelBench, TheRayViewPutsTheControlPointsAwayAndTheBendViewBringsThemBack) {
    engine::testkit::Click(world, "Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/RayDiagramButton");
    EXPECT_FALSE(engine::testkit::Shown(kTunnel + "CloserControls/up2"));
    EXPECT_TRUE(engine::testkit::Shown("Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/StraightLineText"));
    engine::testkit::Click(world, "Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/BendTunnelButton");
    EXPECT_TRUE(engine::testkit::Shown(kTunnel + "CloserControls/up2"));
    EXPECT_FALSE(engine::testkit::Shown("Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/StraightLineText"));
}

// In the tour the bench opens without its objective: the hint at "Bend tunnel" says what to do, and
// goes once the student bends (the tunnel used to open with nothing to say what next).
struct TunnelInTheTour : light_tk604_test::LightLabScene {};

TEST_F(TunnelInTheTour, TheBendTunnelHintShowsUntilTheStudentBends) {
    Load();
    const std::string tunnelTab = "Canvas/TabBar/Path of Light/subTab_Path of Light/Bending of Tunnel/";
    engine::testkit::Click(world, "Canvas/TourButton");
    world.RunFor(1);
    engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    for (const char* step : {"Canvas/CamViewButtons/LeftViewButton", "Canvas/CamViewButtons/FrontViewButton",
                             "Canvas/camZoomClickI/ZoomHintButton", "Canvas/camOrbitClickI/OrbitHintButton",
                             "Canvas/TabBar/Path of Light/TabHint/TabHintActions/TabHintStart"}) {
        world.RunFor(0.5f);
        engine::testkit::Click(world, step);
    }
    ASSERT_TRUE(world.RunUntil([&] { return engine::testkit::Shown(tunnelTab + "TabHint"); }, 5));
    engine::testkit::Click(world, tunnelTab + "TabHint/TabHintActions/TabHintStart");
    world.RunFor(1.5f);
    const std::string bend = "Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/BendTunnelButton";
    ASSERT_TRUE(engine::testkit::Shown(bend));
    EXPECT_TRUE(engine::testkit::Shown(bend + "/BendTunnelHint"));
    engine::testkit::Click(world, bend);
    EXPECT_FALSE(engine::testkit::Shown(bend + "/BendTunnelHint"));
}

TEST_F(TunnelBench, OutsideTheTourNoHintWaitsAtBendTunnel) {
    EXPECT_FALSE(engine::testkit::Shown("Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/BendTunnelButton/"
                                        "BendTunnelHint"));
}

}  // namespace

// The bending tunnel on the light lab's own scene, headless at a fixed step: a held control point
// bends its joint frame by frame up to its end, and the activity ends once, only when both joints
// are bent beyond 70 either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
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

// The tour as the student takes it to the tunnel: the camera lesson, then the tunnel's tab hints.
struct TunnelInTheTour : light_tk604_test::LightLabScene {
    const std::string bend = "Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/BendTunnelButton";
    const std::string bubbles = "Canvas/ExperimentInstructions";
    BendingLightController* bench = nullptr;
    void SetUp() override {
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
        bench = BendingLightController::instance.get();
        ASSERT_NE(bench, nullptr);
    }
    // The texts of the tour bubbles now on the screen.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> texts;
        if (engine::GameObject* holder = engine::testkit::Obj(bubbles))
            for (engine::Transform* t : holder->transform()->children())
                if (t->gameObject()->activeInHierarchy()) texts.push_back(engine::testkit::TextOf(t->gameObject()));
        return texts;
    }
    engine::GameObject* OpenBubble() {
        engine::GameObject* holder = engine::testkit::Obj(bubbles);
        return holder && holder->transform()->childCount() > 0 ? holder->transform()->GetChild(0)->gameObject()
                                                               : nullptr;
    }
    engine::Vector3 OnScreen(const std::string& point) {
        engine::GameObject* go = engine::testkit::Obj(kTunnel + point);
        EXPECT_NE(go, nullptr) << point;
        if (!go) return {};
        auto* c = go->GetComponent<engine::Collider>();
        return engine::Camera::main()->WorldToScreenPoint(c ? c->bounds().center : go->transform()->position());
    }
    // The student holds the pointer on the point for `frames` frames and lets go.
    void Hold(const std::string& point, int frames) {
        const engine::Vector3 s = OnScreen(point);
        engine::HeadlessInput::MoveMouse({s.x, s.y});
        engine::HeadlessInput::PressMouse();
        for (int i = 0; i < frames; ++i) world.Step();
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
        world.Step();
    }
    // The open bubble's button, clicked as the student clicks it.
    void ClickBubbleButton() {
        engine::GameObject* bubble = OpenBubble();
        ASSERT_NE(bubble, nullptr);
        auto* button = bubble->GetComponentInChildren<engine::Button>();
        ASSERT_NE(button, nullptr);
        std::string path;
        for (engine::Transform* t = button->transform(); t; t = t->parent())
            path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
        engine::testkit::Click(world, path);
    }
    // The open bubble's text panel lies inside the window and off the point it names.
    void ExpectBubbleClearOf(const std::string& point) {
        engine::GameObject* bubble = OpenBubble();
        ASSERT_NE(bubble, nullptr);
        const engine::Rect panel = engine::RectTransformUtility::ScreenRect(bubble->transform()->GetChild(1));
        const engine::Vector3 s = OnScreen(point);
        EXPECT_GE(panel.x, 0) << point;
        EXPECT_GE(panel.y, 0) << point;
        EXPECT_LE(panel.x + panel.width, engine::Screen::width()) << point;
        EXPECT_LE(panel.y + panel.height, engine::Screen::height()) << point;
        EXPECT_FALSE(panel.Contains({s.x, s.y})) << point << " lies under its bubble";
    }
};

constexpr char kFurtherRight[] = "Click here to bend the further part of the tunnel to the right";
constexpr char kFurtherLeft[] = "Click here to bend the further part of the tunnel to the left";
constexpr char kCloserRight[] = "Click here to bend the closer part of the tunnel to the right";
constexpr char kCloserLeft[] = "Click here to bend the closer part of the tunnel to the left";

// In the tour the bench opens without its objective: the hint at "Bend tunnel" says what to do, and
// goes once the student opens the bending view (the tunnel used to open with nothing to say what next).
TEST_F(TunnelInTheTour, TheBendTunnelHintShowsUntilTheStudentOpensTheBendingView) {
    ASSERT_TRUE(engine::testkit::Shown(bend));
    EXPECT_TRUE(engine::testkit::Shown(bend + "/BendTunnelHint"));
    EXPECT_TRUE(Bubbles().empty());
    engine::testkit::Click(world, bend);
    EXPECT_FALSE(engine::testkit::Shown(bend + "/BendTunnelHint"));
}

// Each bubble points at its control point; holding and letting go of it brings the next, and the
// last point ends the activity (the chain used to stop at "Bend the tunnel").
TEST_F(TunnelInTheTour, HoldingEachPointInTurnLeadsTheChainToTheEnd) {
    engine::testkit::Click(world, bend);
    world.Step();
    struct Step {
        const char* point;
        const char* shows;
        int frames;
    } steps[] = {{"CloserJoint/FurtherControls/up1", kFurtherRight, 10},
                 {"CloserJoint/FurtherControls/down1", kFurtherLeft, 5},
                 {"CloserControls/up2", kCloserRight, 10},
                 {"CloserControls/down2", kCloserLeft, 5}};
    for (const Step& s : steps) {
        EXPECT_EQ(Bubbles(), std::vector<std::string>{s.shows}) << s.point;
        ExpectBubbleClearOf(s.point);
        const float before = bench->Tunnel->GetBlendShapeWeight(engine::testkit::Obj(kTunnel + s.point)
                                                                     ->GetComponent<ObjectDrag>()->indexOfBlendShape);
        Hold(s.point, s.frames);
        EXPECT_NE(bench->Tunnel->GetBlendShapeWeight(
                      engine::testkit::Obj(kTunnel + s.point)->GetComponent<ObjectDrag>()->indexOfBlendShape),
                  before)
            << s.point << " bent nothing";
        world.RunFor(0.2f);
    }
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(bench->count, 1);
    EXPECT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance->IsUp(); }, 5));

    // Each point served once: held again, up1 bends nothing and brings no bubble back.
    const float w = bench->Tunnel->GetBlendShapeWeight(2);
    Hold("CloserJoint/FurtherControls/up1", 10);
    EXPECT_FLOAT_EQ(bench->Tunnel->GetBlendShapeWeight(2), w);
    EXPECT_TRUE(Bubbles().empty());
}

// The bubbles' buttons lead on as well; a point held meanwhile puts the open bubble away and its
// release brings the bubble after that point's.
TEST_F(TunnelInTheTour, TheBubblesButtonsLeadOnAndTheEndIsToldOnce) {
    engine::testkit::Click(world, bend);
    world.Step();
    ClickBubbleButton();
    world.Step();
    EXPECT_EQ(Bubbles(), std::vector<std::string>{kFurtherLeft});
    ClickBubbleButton();
    world.Step();
    EXPECT_EQ(Bubbles(), std::vector<std::string>{kCloserRight});
    // The student bends both joints far past 70 before finishing the chain: the bend ends the run.
    bench->Tunnel->SetBlendShapeWeight(2, 100);
    bench->Tunnel->SetBlendShapeWeight(3, 100);
    world.Step();
    EXPECT_EQ(bench->count, 1);
    Hold("CloserControls/up2", 2);
    EXPECT_EQ(Bubbles(), std::vector<std::string>{kCloserLeft});
    ClickBubbleButton();
    world.Step();
    EXPECT_TRUE(Bubbles().empty());
    EXPECT_EQ(bench->count, 1);
    EXPECT_TRUE(world.RunUntil([] { return InferencePanelSetText::instance->IsUp(); }, 5));
}

TEST_F(TunnelBench, OutsideTheTourNoHintWaitsAtBendTunnel) {
    EXPECT_FALSE(engine::testkit::Shown("Main/Bending of Tunnel/TunnelBench(Clone)/TunnelCanvas/BendTunnelButton/"
                                        "BendTunnelHint"));
}

}  // namespace

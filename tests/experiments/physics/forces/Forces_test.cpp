// The forces bench: the drawer's formulas, the frame's tabs and views, and the push-and-pull drawer
// worked by its clicks, on the module's own scene, headless, with a fixed time step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/forces/Balloons.h"
#include "experiments/physics/forces/Gravitation.h"
#include "experiments/physics/forces/ImpactOfForce.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/LabFrame.h"
#include "experiments/physics/forces/Magnet.h"
#include "experiments/physics/forces/Magnets.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/Quiz.h"
#include "experiments/physics/forces/SceneHandler.h"
#include "experiments/physics/forces/UIManager.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::PressPart;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/forces/scenes/forces.json";

TEST(DrawerNumbers, TheAccelerationTheCloseTargetAndTheGlideFollowForceAndMass) {
    struct Case {
        int m;
        float f;
        float a, target, k;
        const char* text;
    } cases[] = {{0, 50, 0, -5, 0.5f, "a = 0 m/s<sup>2</sup>"},    // an empty drawer closes fully
                 {160, 160, 1, -5, 1, "a = 1.0 m/s<sup>2</sup>"},  // F = m closes fully
                 {160, 1, 1 / 160.f, -75 + 75 / 160.f, 160, "a = 0.0 m/s<sup>2</sup>"},
                 {100, 99, 0.99f, -0.75f, 100 / 99.f, "a = 1.0 m/s<sup>2</sup>"},  // just short of m
                 {100, 200, 2, -5, 0.5f, "a = 2.0 m/s<sup>2</sup>"},
                 {50, 0, 0, -75, 0.5f, "a = 0 m/s<sup>2</sup>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "m " << c.m << " F " << c.f);
        EXPECT_FLOAT_EQ(forces::DrawerAcceleration(c.m, c.f), c.a);
        EXPECT_NEAR(forces::DrawerCloseTarget(c.m, c.f), c.target, 1e-4f);
        EXPECT_FLOAT_EQ(forces::DrawerGlideScale(c.m, c.f), c.k);
        EXPECT_EQ(forces::AccelerationText(c.m, c.f), c.text);
    }
}

TEST(MagnetWorldNumbers, UnlikePolesPullLikePolesPushTheWeakExertNothingAndTheSumIsLimited) {
    using forces::Pole;
    using forces::PoleAt;
    int p1 = 1, p2 = 2;  // two parents
    struct Case {
        float s1, s2;
        float d;
        Pole pole1, pole2;
        const void *parent1, *parent2;
        float onFirst;   // along the line towards the second (negative: away)
        float onSecond;  // along the line towards the first
    } cases[] = {
        {10, 10, 1, Pole::North, Pole::South, &p1, &p2, 39.79f, 39.79f},
        {10, 10, 1, Pole::North, Pole::North, &p1, &p2, -39.79f, -39.79f},
        {10, 4.9f, 1, Pole::North, Pole::South, &p1, &p2, 0, 0.05f * 49 / forces::kFourPi * 49},
        {100, 100, 0.1f, Pole::North, Pole::South, &p1, &p2, 10000, 10000},
        {10, 10, 1, Pole::North, Pole::South, &p1, &p1, 0, 0},
        {10, 10, 1, Pole::North, Pole::South, nullptr, nullptr, 0, 0},
        {10, 10, 0, Pole::North, Pole::South, &p1, &p2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.s1 << " and " << c.s2 << " at " << c.d);
        std::vector<PoleAt> m{{{0, 0, 0}, c.s1, c.pole1, c.parent1}, {{c.d, 0, 0}, c.s2, c.pole2, c.parent2}};
        EXPECT_NEAR(forces::TotalForceOn(m, 0, 0.05f, 10000).x, c.onFirst, 0.01f);
        EXPECT_NEAR(-forces::TotalForceOn(m, 1, 0.05f, 10000).x, c.onSecond, 0.01f);
    }
    // Before scaling: mu s1 s2 / (4 pi d), d to the first power.
    PoleAt a{{0, 0, 0}, 10, Pole::North, &p1}, b{{0, 2, 0}, 10, Pole::South, &p2};
    EXPECT_NEAR(forces::GilbertForce(a, b, 0.05f).y, 0.05f * 100 / (forces::kFourPi * 2), 1e-5f);
}

TEST(IronFilingsGrid, TheGridHasTheIntegerRootASideAndLeavesTheHoleOut) {
    engine::testkit::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("Iron");
    auto* iron = go->AddComponent<forces::IronManager>();
    iron->Size = {2, 2, 0};
    struct Case {
        int count;
        engine::Vector3 hole;
        size_t points;
    } cases[] = {{100, {0, 0, 0}, 100}, {99, {0, 0, 0}, 81}, {100, {1, 1, 0}, 75}, {0, {0, 0, 0}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        iron->MinSize = c.hole;
        const auto points = iron->GetTargetPoints(c.count);
        EXPECT_EQ(points.size(), c.points);
        for (const auto& p : points)
            EXPECT_FALSE(std::fabs(p.x) < c.hole.x / 2 && std::fabs(p.y) < c.hole.y / 2)
                << p.x << ", " << p.y;
    }
    iron->MinSize = {0, 0, 0};
    const auto grid = iron->GetTargetPoints(100);
    EXPECT_FLOAT_EQ(grid.front().x, -1);
    EXPECT_FLOAT_EQ(grid.front().y, -1);
    EXPECT_NEAR(grid.back().x, 0.8f, 1e-5f);
    EXPECT_NEAR(grid.back().y, 0.8f, 1e-5f);
    EXPECT_NEAR(grid[1].y - grid[0].y, 0.2f, 1e-5f);
    engine::DestroyImmediate(go);
}

struct ForcesBench : ::testing::Test {
    engine::testkit::TestWorld world;
    forces::SceneHandler* scene = nullptr;
    forces::UIManager* ui = nullptr;
    forces::PushPullDrawerHandler* drawer = nullptr;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(6);  // the camera's flight to the bench
        scene = forces::SceneHandler::instance.get();
        ui = forces::UIManager::instance.get();
        drawer = forces::PushPullDrawerHandler::instance.get();
        ASSERT_TRUE(scene && ui && drawer);
    }
    float DrawerY() { return drawer->_obj_Drawer->transform()->localPosition.y; }
    float DrawerWorldZ() { return drawer->_obj_Drawer->transform()->position().z; }
    // A weight clicked where it is: on the table, or in the drawer.
    void Weight(const std::string& name) {
        GameObject* go = engine::testkit::AnyNamed(name);
        ASSERT_NE(go, nullptr) << name;
        std::string path = go->name;
        for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        PressPart(world, path);
    }
    void Button(const std::string& name) {
        Click(world, "Canvas/PanelForPushAndPull/PushAndPullBox/" + name);
    }
    // A press on the object where the camera sees it, a drag of dx pixels along the screen, the release.
    void DragBy(GameObject* go, float dx, int frames = 12) {
        ASSERT_NE(go, nullptr);
        engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(go->transform()->position());
        engine::HeadlessInput::Drag({at.x, at.y}, {at.x + dx, at.y}, frames);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // A balloon dragged from where it is onto the middle of the woollen cloth, rubbed there left and
    // right for `seconds`, and let go.
    void RubOnCloth(GameObject* b, float seconds) {
        ASSERT_NE(b, nullptr);
        const engine::Vector3 clothAt = Any("Electrostatic/woolen_cloth")->transform()->position();
        engine::Camera* cam = engine::Camera::main();
        engine::Vector3 from = cam->WorldToScreenPoint(b->transform()->position());
        engine::Vector3 onto = cam->WorldToScreenPoint({clothAt.x, b->transform()->position().y, clothAt.z});
        engine::HeadlessInput::PressMouse();
        engine::HeadlessInput::MoveMouse({from.x, from.y});
        engine::HeadlessInput::PressMouse();
        world.Step();
        for (int i = 1; i <= 10; ++i) {
            engine::HeadlessInput::MoveMouse(
                {from.x + (onto.x - from.x) * i / 10, from.y + (onto.y - from.y) * i / 10});
            world.Step();
        }
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {  // left and right on the cloth
            engine::HeadlessInput::MoveMouse({onto.x + 30.f * std::sin(i * 0.3f), onto.y});
            world.Step();
        }
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
    }
    void OpenTab(const std::string& tab) {
        Click(world, "Canvas/" + tab);
        world.RunFor(6);
    }
    std::string Hint() {
        GameObject* box = engine::testkit::Obj("ContextualHelp/SideHint/SideHintBox");
        return box ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText") : "";
    }
};

TEST_F(ForcesBench, TheDrawerOpensTowardsTheStudentAndTheWeightsGoInAndOutByClicks) {
    EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY);
    EXPECT_LT(DrawerWorldZ(), -3.f) << "open: out of the desk, towards the camera";
    EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/PushAndPullBox/TxtMass"), "m = 0 Kg,");
    struct Case {
        const char* weight;
        int mass;
    } cases[] = {{"100Kg", 100}, {"50Kg", 150}, {"10Kg", 160}, {"50Kg", 110}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        Weight(c.weight);
        world.RunFor(2);
        EXPECT_EQ(drawer->GetOfDrawerWeight(), c.mass);
        EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/PushAndPullBox/TxtMass"),
                  "m = " + std::to_string(c.mass) + " Kg,");
    }
    // A weight in the drawer lies inside it; one taken out is back on the desk.
    GameObject* in = engine::testkit::AnyNamed("100Kg");
    GameObject* out = engine::testkit::AnyNamed("50Kg");
    ASSERT_TRUE(in && out);
    EXPECT_NEAR(in->transform()->position().y, -1.465f, 0.03f);
    EXPECT_NEAR(out->transform()->position().y, -1.1f, 0.02f);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/PanelForPushAndPull/ShowMessage"))
        << "the hint goes once a weight moved";
}

TEST_F(ForcesBench, PushingWithAForceBelowTheMassClosesThePartWayAndAHeavierLoadGlidesSlower) {
    Weight("100Kg");
    world.RunFor(7);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 50);
    Button("BtnCloseTheDrawer");
    world.RunFor(1);
    const float after1s = DrawerY();
    world.RunFor(60);
    EXPECT_NEAR(DrawerY(), -37.5f, 0.2f) << "75 - 75 F / m, short of closed";
    EXPECT_TRUE(drawer->_ableTo);
    // Pulled open with twice the force, then the same push on an empty drawer goes further in a second.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 100);
    Button("BtnOpenTheDrawer");
    world.RunFor(30);
    EXPECT_NEAR(DrawerY(), forces::kDrawerOpenY, 0.2f);
    Weight("100Kg");
    world.RunFor(7);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 50);
    Button("BtnCloseTheDrawer");
    world.RunFor(1);
    EXPECT_GT(DrawerY() - forces::kDrawerOpenY, 2 * (after1s - forces::kDrawerOpenY))
        << "F / m 50 against 0.5";
    world.RunFor(30);
    EXPECT_NEAR(DrawerY(), -5, 0.2f) << "an empty drawer closes fully";
}

TEST_F(ForcesBench, RefusalsShowTheirMessageAndMoveNothing) {
    struct Case {
        const char* button;
        float force;
        bool busyWeight;
        const char* message;
    } cases[] = {{"BtnCloseTheDrawer", 0, false, forces::PushPullDrawerHandler::kNoForce},
                 {"BtnOpenTheDrawer", 0, false, forces::PushPullDrawerHandler::kNoForce},
                 {"BtnCloseTheDrawer", 30, true, forces::PushPullDrawerHandler::kBusyWeight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", c.force);
        if (c.busyWeight) Weight("10Kg");
        Button(c.button);
        world.Step();
        EXPECT_TRUE(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError"));
        EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/MessageOfError/MessageOfErrorText"), c.message);
        EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY);
        world.RunFor(3.2f);
        EXPECT_FALSE(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError")) << "gone after 3 s";
        world.RunFor(4);
    }
    // Pull on an open drawer with a force: nothing at all.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 30);
    Button("BtnOpenTheDrawer");
    world.Step();
    EXPECT_FALSE(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError"));
    // The plus button stops at 160, the minus at 0.
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 159);
    Button("BtnPlus");
    Button("BtnPlus");
    EXPECT_FLOAT_EQ(drawer->Force(), 160);
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 1);
    Button("BtnMinus");
    Button("BtnMinus");
    EXPECT_FLOAT_EQ(drawer->Force(), 0);
}

// A weight on its way into the open drawer holds the drawer back, and the refusal says why (it said to
// wait for the open drawer to open); once the weight rests in the drawer, within two seconds, the push
// goes. Pulling while the drawer glides shut is refused with the drawer's own message.
TEST_F(ForcesBench, AWeightOnItsWayHoldsTheDrawerOnlyUntilItRests) {
    struct Case {
        float after;
        bool refused;
    };
    for (Case c : {Case{0.5f, true}, Case{1.2f, true}, Case{2.1f, false}}) {
        SCOPED_TRACE("a push " + std::to_string(c.after) + " s after the weight");
        engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 30);
        Weight("50Kg");
        world.RunFor(c.after);
        Button("BtnCloseTheDrawer");
        world.RunFor(0.5f);
        EXPECT_EQ(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError"), c.refused);
        if (c.refused)
            EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/MessageOfError/MessageOfErrorText"),
                      forces::PushPullDrawerHandler::kBusyWeight);
        EXPECT_EQ(DrawerY() == forces::kDrawerOpenY, c.refused) << "the drawer at " << DrawerY();
        if (!c.refused) {
            Button("BtnOpenTheDrawer");  // while it glides shut
            world.Step();
            EXPECT_EQ(TextOf("Canvas/PanelForPushAndPull/MessageOfError/MessageOfErrorText"),
                      forces::PushPullDrawerHandler::kBusyOpen);
        }
        Click(world, "Canvas/BtnReset");
        world.RunFor(6);
    }
}

// The guidance walks the drawer: a weight, a force above 20 N, the push (with its question a few
// seconds later); a weight click on a closed drawer moves nothing but still counts.
TEST_F(ForcesBench, TheGuidanceFollowsTheDrawerStepByStep) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    ASSERT_NE(help, nullptr);
    world.RunFor(1);
    EXPECT_EQ(kit::StepIndex(forces::kWeightStep), help->indexCounter - (help->indexCounter > 0 ? 1 : 0));
    Weight("100Kg");
    world.RunFor(1);
    EXPECT_GE(help->indexCounter, kit::StepIndex(forces::kForceStep));
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 20);
    world.Step();
    EXPECT_FALSE(drawer->isHidedSliderContextual) << "20 N is not above 20";
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 21);
    world.Step();
    EXPECT_TRUE(drawer->isHidedSliderContextual);
    world.RunFor(6);
    Button("BtnCloseTheDrawer");
    world.RunFor(6);
    EXPECT_GT(help->indexCounter, kit::StepIndex(forces::kCloseDrawerStep));
    EXPECT_NE(TextOf("ContextualHelp/Toast/ToastBox/ToastText").find("different weights"), std::string::npos)
        << TextOf("ContextualHelp/Toast/ToastBox/ToastText");
    world.RunFor(30);
    Weight("100Kg");
    world.RunFor(1);
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 100) << "the closed drawer keeps its load";
}

TEST_F(ForcesBench, ViewsPlayPauseAndResetOfThePushAndPullBench) {
    GameObject* cam = engine::Camera::main()->gameObject();
    Click(world, "Canvas/BtnLeft");
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Left View");
    EXPECT_LT(cam->transform()->position().x, -3.5f);
    Click(world, "Canvas/BtnFront");
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Front View");
    EXPECT_NEAR(cam->transform()->position().z, -4.985f, 0.05f);
    // Zoom: one degree a press, shown on the slider.
    const float fov = engine::Camera::main()->fieldOfView;
    Click(world, "Canvas/BtnPlus");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov - 1);
    EXPECT_FLOAT_EQ(ui->_slider->value(), fov - 1);
    Click(world, "Canvas/BtnMinus");
    Click(world, "Canvas/BtnMinus");
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov + 1);
    // Pause stops time; reset runs it again, empties the drawer and sets the force to 0.
    Weight("50Kg");
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 80);
    Click(world, "Canvas/PlayPause");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(forces::AppConfig::isPauseApp);
    EXPECT_EQ(TextOf("Canvas/PlayPause"), "Play");
    Click(world, "Canvas/BtnReset");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/PlayPause"), "Pause");
    world.RunFor(6);
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 0);
    EXPECT_FLOAT_EQ(drawer->Force(), 0);
    EXPECT_NEAR(engine::testkit::AnyNamed("50Kg")->transform()->position().y, -1.1f, 0.02f);
}

// The horseshoe magnet: dragged sideways along the table (never past x = 2), the step once when it
// reaches the pins; it pulls the iron nails and leaves the wood; each size sets its scale, height
// and strength; reset brings a fresh set of pins, the small magnet and the magnet's home.
TEST_F(ForcesBench, TheHorseshoeMagnetPullsTheIronAndNotTheWood) {
    OpenTab("MagneticTab");
    auto* em = forces::ElectroMagnet::instance.get();
    ASSERT_NE(em, nullptr);
    world.Step();
    GameObject* magnet = em->HorseshoeMagnet.get();
    const std::string set = "Magnetic/PowerOfMagnet/PowerOfMagnetObjectsHolder/PowerOfMagnetObjects(Clone)/";
    GameObject* wood = engine::testkit::Obj(set + "Wood");
    GameObject* nail = engine::testkit::Obj(set + "Nail0");
    ASSERT_TRUE(wood && nail);
    const engine::Vector3 woodAt = wood->transform()->position(), nailAt = nail->transform()->position();
    auto* nailMagnet = nail->GetComponent<forces::Magnet>();
    ASSERT_NE(nailMagnet, nullptr);
    EXPECT_EQ(nailMagnet->RigidBody.get(), nail->GetComponent<engine::Rigidbody>()) << "the copy's own body";
    world.RunFor(1);
    EXPECT_LT((nail->transform()->position() - nailAt).magnitude(), 0.01f) << "too far to be pulled";
    // The drags are as long on the screen as the table stretches they cover in the tab's front view.
    const auto pixels = [&](float metres) {
        engine::Camera* cam = engine::Camera::main();
        const engine::Vector3 at = magnet->transform()->position();
        return metres *
               (cam->WorldToScreenPoint(at + engine::Vector3{1, 0, 0}).x - cam->WorldToScreenPoint(at).x);
    };
    DragBy(magnet, pixels(2));
    EXPECT_FLOAT_EQ(magnet->transform()->position().x, 2) << "the end of its stretch";
    EXPECT_FLOAT_EQ(magnet->transform()->position().y, -1.04f);
    const float z = magnet->transform()->position().z;
    DragBy(magnet, pixels(-0.85f - magnet->transform()->position().x), 30);
    EXPECT_LE(magnet->transform()->position().x, -0.75f);
    EXPECT_FLOAT_EQ(magnet->transform()->position().z, z) << "only sideways";
    EXPECT_TRUE(em->isShownMagnetContextualHelp);
    world.RunFor(2);
    // Drawn back, the magnet takes the nail with it and leaves the wood.
    DragBy(magnet, pixels(1), 90);
    world.RunFor(1);
    EXPECT_GT(nail->transform()->position().x - nailAt.x, 0.2f)
        << "the nail clings: magnet at " << magnet->transform()->position().x << ", nail at "
        << nail->transform()->position().x;
    EXPECT_LT((wood->transform()->position() - woodAt).magnitude(), 0.02f) << "wood is not pulled";
    struct Case {
        const char* button;
        float y, scale, strength;
    } sizes[] = {{"medium", -1.02f, 6.5f, 75}, {"large", -0.99f, 8, 90}, {"small", -1.04f, 5, 60}};
    for (const Case& c : sizes) {
        SCOPED_TRACE(c.button);
        Click(world, std::string("Canvas/PanelFor_4_Magnetic/Panel_RepulsionAndAttraction/") + c.button);
        world.Step();
        EXPECT_FLOAT_EQ(magnet->transform()->localPosition.y, c.y);
        EXPECT_FLOAT_EQ(magnet->transform()->localScale.x, c.scale);
        EXPECT_FLOAT_EQ(em->MagnetForce, c.strength);
        for (auto& m : em->m_magnets) EXPECT_FLOAT_EQ(m->MagnetForce, c.strength);
        for (auto* b : {em->small.get(), em->medium.get(), em->large.get()})
            EXPECT_EQ(b->image()->color, b->gameObject()->name == c.button
                                             ? forces::ElectroMagnet::kSizeChosen
                                             : forces::ElectroMagnet::kSize);
    }
    Click(world, "Canvas/BtnReset");
    world.Step();
    world.Step();
    GameObject* fresh = engine::testkit::Obj(set + "Nail0");
    ASSERT_NE(fresh, nullptr);
    EXPECT_LT((fresh->transform()->position() - nailAt).magnitude(), 0.02f) << "a fresh set at its place";
    EXPECT_NEAR(magnet->transform()->position().x, 0.9f, 1e-4f);
}

// The bar magnet: dragged along its line and stopped at its left end; pushed past its right stop it
// goes back; its turn takes 180 physics steps, ignores a click meanwhile and is refused near the
// other magnet (the next click then turns the other way).
TEST_F(ForcesBench, TheBarMagnetSlidesWithinItsStretchAndTurnsEndForEnd) {
    OpenTab("MagneticTab");
    Click(world, "Canvas/PanelFor_4_Magnetic/RepulsionAndAttraction");
    world.Step();
    auto* bm = forces::MagnetWithIronField::instance.get();
    ASSERT_NE(bm, nullptr);
    GameObject* bar = bm->Magnet_2_1_1.get();
    EXPECT_TRUE(bar->activeInHierarchy());
    EXPECT_FALSE(forces::ElectroMagnet::instance->HorseshoeMagnet->activeInHierarchy());
    // Pushed past its right stop while nobody drags it: back to where it last was.
    bar->transform()->SetPosition({0.4f, -1, -0.952f});
    world.Step();
    bar->transform()->SetPosition({0.6f, -1, -0.952f});
    world.Step();
    EXPECT_NEAR(bar->transform()->position().x, 0.4f, 0.05f);
    bar->transform()->SetPosition({1.8f, -1, -0.952f});
    world.Step();
    // Dragged far left, its south end towards the other's north: it stops at its end, and the step
    // is reported once.
    DragBy(bar, -1200, 30);
    world.RunFor(1);
    EXPECT_NEAR(bar->transform()->position().x, forces::MagnetWithIronField::kLeftStop, 1e-4f);
    EXPECT_FLOAT_EQ(bar->transform()->position().y, -1);
    EXPECT_FLOAT_EQ(bar->transform()->position().z, -0.952f);
    EXPECT_TRUE(bm->isHiddenMagneticContextualHelp);
    // Too near the other magnet to turn: refused, but the way flips.
    const std::string turn = "Magnetic/RepulsionAndAttraction/RepulsionCanvas/TurnPanel/TurnMagnet";
    Click(world, turn);
    world.RunFor(4);
    EXPECT_EQ(bm->rotating_i, 0);
    EXPECT_TRUE(bm->isEuler);
    // Away from it, the turn by physics steps of a degree, back the other way; a click meanwhile
    // is ignored.
    DragBy(bar, 1200, 30);
    world.RunFor(1);
    ASSERT_GT(bar->transform()->position().x, 0.4f);
    Click(world, turn);
    EXPECT_TRUE(bm->_isRotating);
    Click(world, turn);
    world.RunFor(4);
    EXPECT_FALSE(bm->_isRotating);
    EXPECT_EQ(bm->rotating_i, 1);
    EXPECT_FALSE(bm->isEuler);
    Click(world, turn);
    world.RunFor(4);
    EXPECT_EQ(bm->rotating_i, 179);
    EXPECT_NEAR(bar->transform()->eulerAngles().y, 179, 0.01f);
    // Turned, its north end faces the other's north: dragged close, it is pushed back.
    DragBy(bar, -1200, 30);
    world.RunFor(2);
    EXPECT_GT(bar->transform()->position().x, forces::MagnetWithIronField::kLeftStop + 0.2f)
        << "like poles push";
}
TEST(BalloonNumbers, RubsSetBothStrengthsAtEachTenAndTouchesTakeThemDown) {
    struct Case {
        int charge;
        bool set;
        float value;
    } rubs[] = {{10, true, 1}, {60, true, 6}, {100, true, 10}, {61, false, 0}, {55, false, 0}};
    for (const Case& c : rubs) {
        SCOPED_TRACE(c.charge);
        forces::StrengthChange s = forces::AfterRub(c.charge);
        EXPECT_EQ(s.set, c.set);
        EXPECT_FLOAT_EQ(s.value, c.value);
    }
    struct Down {
        int charge;
        bool red;
        float dr, dy;
        bool south;
    } touches[] = {{20, true, -1, -1, true},
                   {70, true, -0.07f, -0.05f, false},
                   {70, false, -0.07f, -0.07f, false},
                   {80, true, -0.1f, -0.1f, false},
                   {25, true, 0, 0, false},
                   {30, false, -0.07f, -0.07f, false}};
    for (const Down& d : touches) {
        SCOPED_TRACE(::testing::Message() << d.charge << (d.red ? " red" : " yellow"));
        forces::StrengthChange s = forces::AfterDischarge(d.charge, d.red);
        EXPECT_FALSE(s.set);
        EXPECT_FLOAT_EQ(s.red, d.dr);
        EXPECT_FLOAT_EQ(s.yellow, d.dy);
        EXPECT_EQ(s.toSouth, d.south);
    }
}

// A balloon dragged onto the cloth and rubbed along x charges one unit per accepted rub (at most one
// per 0.08 s); its bar shows; at 61 the step; at a full charge it turns North with the set strength;
// both full, they push each other apart; reset takes every charge away.
TEST_F(ForcesBench, RubbingABalloonOnTheClothChargesItAndTwoChargedBalloonsPushApart) {
    OpenTab("ElectrostaticTab");
    auto* cloth = forces::WoolenClothHandler::instance.get();
    ASSERT_NE(cloth, nullptr);
    GameObject* yellow = cloth->yellow_balloon.get();
    GameObject* red = cloth->red_balloon.get();
    red->transform()->SetPosition({-4.4f, -0.9f, -1.9f});  // far off, so the other does not come to it
    world.Step();
    // The cloth settles flat on the table, just over its top, spread to its full size.
    world.RunFor(1);
    auto clothBounds = [&] {
        return Any("Electrostatic/woolen_cloth")->GetComponent<engine::Renderer>()->bounds();
    };
    const float tableTop = -1.1f;
    EXPECT_GT(clothBounds().min().y, tableTop) << "over the table top, not through it";
    EXPECT_LT(clothBounds().max().y, tableTop + 0.03f) << "lying flat";
    EXPECT_NEAR(clothBounds().size().x, 1.0f, 0.05f);
    EXPECT_NEAR(clothBounds().size().z, 0.8f, 0.05f);
    RubOnCloth(yellow, 1.3f);
    EXPECT_TRUE(cloth->isCollider) << "on the cloth";
    EXPECT_GE(cloth->_Canvas_yellow_balloon->value(), 10);
    EXPECT_LE(cloth->_Canvas_yellow_balloon->value(), 1.3f / 0.08f) << "at most one a 0.08 s";
    EXPECT_TRUE(engine::testkit::Shown("Electrostatic/BalloonCanvas/Canvas_yellow_balloon"));
    EXPECT_FLOAT_EQ(cloth->yellow_balloon_magnet->MagnetForce, 1) << "set at 10";
    EXPECT_FLOAT_EQ(cloth->red_balloon_magnet->MagnetForce, 1) << "both balloons";
    RubOnCloth(yellow, 12);
    EXPECT_FLOAT_EQ(cloth->_Canvas_yellow_balloon->value(), 100);
    EXPECT_EQ(cloth->yellow_balloon_magnet->MagneticPole, forces::Pole::North);
    EXPECT_TRUE(cloth->yellow_balloon_magnet->isForce);
    EXPECT_FLOAT_EQ(cloth->yellow_balloon_magnet->MagnetForce, cloth->_setForce);
    EXPECT_EQ(cloth->_Canvas_yellow_balloon_Image->color, forces::WoolenClothHandler::kFull);
    EXPECT_GT(framework::ContextualHelpSystem::instance->indexCounter,
              kit::StepIndex(forces::kYellowBalloonStep));
    // The yellow one back off the cloth, the red one charged too: they push apart.
    yellow->transform()->SetPosition({-4.4f, -0.9f, 0.1f});
    red->transform()->SetPosition({-2.5f, -0.9f, -0.8f});  // back in the picture, to be picked up
    world.Step();
    RubOnCloth(red, 12);
    yellow->transform()->SetPosition({-0.6f, -0.9f, -1.0f});
    EXPECT_EQ(cloth->red_balloon_magnet->MagneticPole, forces::Pole::North);
    red->transform()->SetPosition({-1.4f, -0.9f, -1.0f});
    world.Step();
    const float before = (red->transform()->position() - yellow->transform()->position()).magnitude();
    world.RunFor(1);
    EXPECT_GT((red->transform()->position() - yellow->transform()->position()).magnitude(), before + 0.3f);
    for (GameObject* b : {red, yellow}) {
        const engine::Vector3 p = b->transform()->position();
        EXPECT_TRUE(p.x >= -4.5f && p.x <= 2 && p.z >= -2 && p.z <= 0.1989993f) << "inside the box";
    }
    Click(world, "Canvas/BtnReset");
    world.Step();
    EXPECT_FLOAT_EQ(cloth->_Canvas_red_balloon->value(), 0);
    EXPECT_EQ(cloth->red_balloon_magnet->MagneticPole, forces::Pole::South);
    EXPECT_FLOAT_EQ(cloth->red_balloon_magnet->MagnetForce, 0);
    EXPECT_NEAR(red->transform()->position().x, -2.5f, 1e-3f);
}
// Gravitation: a ball in each cylinder at once and one more every 2 s; the Earth's reaches the
// bottom first, the Moon's later, the one in space stays; none lives past 8 s, so a cylinder holds
// at most five; a drag to the right turns the set and reports the step, one to the left turns it
// back without it; leaving the tab takes every ball away, and opening it again faces the set
// front again.
TEST_F(ForcesBench, BallsFallFastestOnTheEarthAndTheCylindersTurnByADrag) {
    OpenTab("GravitationTab");
    auto* g = forces::GravitationHandler::instance.get();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(forces::AppConfig::isMouseDragForGravitation);
    auto count = [&](const engine::Ref<GameObject>& parent) {
        int n = 0;
        engine::Transform* t = parent->transform();
        for (int i = 0; i < t->childCount(); ++i)
            if (t->GetChild(i)->gameObject()->name.find("Ball(Clone)") != std::string::npos) ++n;
        return n;
    };
    // Six seconds after the tab opened (its flight): the Earth's balls reached the bottom, the
    // space ones float on.
    EXPECT_EQ(count(g->_obj_Space_0), 3);
    EXPECT_LE(count(g->_obj_Earth_0), 1);
    world.RunFor(10);
    for (auto* p : {&g->_obj_Earth_0, &g->_obj_Mars_0, &g->_obj_Moon_0, &g->_obj_Space_0})
        EXPECT_LE(count(*p), 5);
    EXPECT_EQ(count(g->_obj_Space_0), 4) << "8 s of life, one every 2 s";
    // The Earth's balls reach the bottom (and go) soonest, the Moon's later, none in space.
    int earth = 0, moon = 0, space = 0;
    for (int i = 0; i < 240; ++i) {
        world.Step();
        earth += count(g->_obj_Earth_0);
        moon += count(g->_obj_Moon_0);
        space += count(g->_obj_Space_0);
    }
    EXPECT_LT(earth, moon);
    EXPECT_LT(moon, space);
    // The drag: right turns and reports, left turns back and reports nothing more.
    const float yaw = g->_obj_GravitationCylinders->transform()->eulerAngles().y;
    auto turned = [&] {
        return std::fabs(
            std::fmod(g->_obj_GravitationCylinders->transform()->eulerAngles().y - yaw + 540.f, 360.f) -
            180.f);
    };
    g->Turn(0.005f);
    EXPECT_NEAR(turned(), 0.05f, 1e-3f);
    EXPECT_LE(framework::ContextualHelpSystem::instance->indexCounter, kit::StepIndex(forces::kCylindersStep))
        << "0.05 degrees is not a turn";
    g->Turn(0.02f);
    EXPECT_GT(framework::ContextualHelpSystem::instance->indexCounter,
              kit::StepIndex(forces::kCylindersStep));
    DragBy(Any("Gravitation/Plinth"), 300);
    EXPECT_GT(turned(), 5) << "a student's drag";
    Click(world, "Canvas/PushAndPullTab");
    world.Step();
    world.Step();
    EXPECT_FALSE(forces::AppConfig::isMouseDragForGravitation);
    EXPECT_EQ(count(g->_obj_Space_0), 0) << "hidden, the balls are gone";
    OpenTab("GravitationTab");
    EXPECT_LT(turned(), 0.01f) << "the tab opens again on the cylinders side by side";
}
// A second message shown 2 s after a first stays its own 3 s (the first's end does not hide it); a
// tab opened mid-glide leaves the drawer open for good, not gliding on to its old target.
TEST_F(ForcesBench, ALaterMessageKeepsItsTimeAndATabSwitchEndsTheGlide) {
    Button("BtnCloseTheDrawer");
    world.RunFor(2);
    Button("BtnOpenTheDrawer");
    world.RunFor(1.5f);
    EXPECT_TRUE(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError"))
        << "the second's own time";
    world.RunFor(2);
    EXPECT_FALSE(engine::testkit::Shown("Canvas/PanelForPushAndPull/MessageOfError"));
    engine::testkit::SetSlider("Canvas/PanelForPushAndPull/PushAndPullBox/ForceSlider", 1);
    Weight("100Kg");
    world.RunFor(7);
    Button("BtnCloseTheDrawer");  // a slow glide: 1 N on 100 kg
    world.RunFor(1);
    ASSERT_FALSE(drawer->_ableTo);
    Click(world, "Canvas/PushAndPullTab");
    EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY);
    EXPECT_TRUE(drawer->_ableTo);
    world.RunFor(3);
    EXPECT_FLOAT_EQ(DrawerY(), forces::kDrawerOpenY) << "no glide goes on";
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 0) << "the weights are back on the desk";
}
TEST(QuizNumbers, EveryPlacedCardMustBeInItsAreaAndNothingPlacedIsNoAnswer) {
    using forces::QuizVerdict;
    struct Case {
        std::vector<std::string> contact, noncontact;
        QuizVerdict verdict;
    } cases[] = {{{}, {}, QuizVerdict::NothingPlaced},
                 {{"Throw a ball", "kick a ball", "Swing", "Man walking a dog"}, {}, QuizVerdict::AllRight},
                 {{"Throw a ball", "Pole Vault"}, {}, QuizVerdict::SomeWrong},
                 {{}, {"Pole Vault", "High jamp"}, QuizVerdict::AllRight},
                 {{}, {"Swing"}, QuizVerdict::SomeWrong},
                 {{"throw a ball"}, {}, QuizVerdict::SomeWrong}};  // the key is exact, case and all
    for (const Case& c : cases) EXPECT_EQ(forces::Score(c.contact, c.noncontact), c.verdict);
}

// The quiz by the student's drags: nothing placed; four contact cards; a non-contact one among
// them; the answer panel; a full slot refuses a second card; a card taken back out no longer
// counts; reset brings a fresh board.
TEST_F(ForcesBench, TheQuizSortsTheCardsDraggedIntoTheAreas) {
    OpenTab("TestTab");
    const std::string board = "Test/QuizCanvas/QuizHolder/QuizBoard(Clone)/";
    ASSERT_NE(engine::testkit::Obj(board + "Submit"), nullptr) << "a board on the first frame";
    auto centre = [](GameObject* go) { return engine::RectTransformUtility::ScreenCenter(go->transform()); };
    // A card of the live board, wherever it lies on it (its place, the drag layer or a slot).
    std::function<GameObject*(engine::Transform*, const std::string&)> find = [&](engine::Transform* t,
                                                                                  const std::string& name) {
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* c = t->GetChild(i);
            if (c->gameObject()->name == name) return c->gameObject();
            if (GameObject* g = find(c, name)) return g;
        }
        return static_cast<GameObject*>(nullptr);
    };
    auto cardNamed = [&](const std::string& name) {
        return find(engine::testkit::Obj("Test/QuizCanvas/QuizHolder/QuizBoard(Clone)")->transform(), name);
    };
    auto drag = [&](const std::string& card, GameObject* onto) {
        GameObject* c = cardNamed(card);
        ASSERT_TRUE(c && onto) << card;
        engine::HeadlessInput::Drag(centre(c), centre(onto), 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    };
    auto slot = [&](const char* area, int i) {
        return engine::testkit::Obj(board + area + "/Slot" + std::to_string(i));
    };
    Click(world, board + "Submit");
    EXPECT_TRUE(engine::testkit::Shown(board + "DialogboxCorrect1"));
    Click(world, board + "DialogboxCorrect1/Close");
    const char* contact[] = {"Throw a ball", "Swing", "Man walking a dog", "Tug of war"};
    for (int i = 0; i < 4; ++i) drag(contact[i], slot("ContactSlots", i));
    auto* slot0 = slot("ContactSlots", 0)->GetComponent<forces::Slot>();
    ASSERT_NE(slot0->item(), nullptr);
    EXPECT_EQ(slot0->item()->name, "Throw a ball");
    Click(world, board + "Submit");
    EXPECT_TRUE(engine::testkit::Shown(board + "DialogboxCorrect"));
    Click(world, board + "DialogboxCorrect/Close");
    // A full slot refuses: the card goes back where it came from.
    GameObject* pole = cardNamed("Pole Vault");
    const engine::Vector2 poleAt = centre(pole);
    drag("Pole Vault", slot("ContactSlots", 0));
    EXPECT_EQ(slot0->item()->name, "Throw a ball");
    EXPECT_NEAR((centre(pole) - poleAt).magnitude(), 0, 1) << "back at its place";
    drag("Pole Vault", slot("ContactSlots", 4));
    ASSERT_NE(slot("ContactSlots", 4)->GetComponent<forces::Slot>()->item(), nullptr);
    Click(world, board + "Submit");
    EXPECT_TRUE(engine::testkit::Shown(board + "Dialogbox"));
    Click(world, board + "Dialogbox/ViewAnswer");
    EXPECT_FALSE(engine::testkit::Shown(board + "Dialogbox"));
    EXPECT_TRUE(engine::testkit::Shown(board + "Dialogboxanswer"));
    Click(world, board + "Dialogboxanswer/Close");
    // Taken back out onto the board: it no longer counts.
    drag("Pole Vault", engine::testkit::Obj(board + "QuizTitle"));
    Click(world, board + "Submit");
    EXPECT_TRUE(engine::testkit::Shown(board + "DialogboxCorrect"))
        << "only the four contact cards are placed";
    Click(world, "Canvas/BtnReset");
    world.Step();
    world.Step();
    GameObject* fresh = engine::testkit::Obj(board + "ContactSlots/Slot0");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetComponent<forces::Slot>()->item(), nullptr) << "a fresh board, every slot empty";
}

// ---- the impact of a force ----

TEST(ImpactNumbers, APushStartsStopsSpeedsSlowsOrTurnsTheBallAndTheRailsTurnItBack) {
    using forces::PushEffect;
    using V = engine::Vector3;
    struct Case {
        V before, after;
        PushEffect effect;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, PushEffect::StartsMoving}, {{0, 0, 0}, {0.01f, 0, 0}, PushEffect::None},
        {{1, 0, 0}, {2, 0, 0}, PushEffect::Faster},       {{2, 0, 0}, {1, 0, 0}, PushEffect::Slower},
        {{1, 0, 0}, {0.02f, 0, 0}, PushEffect::Stops},    {{1, 0, 0}, {1, 0, 1}, PushEffect::Turns},
        {{1, 0, 0}, {-1, 0, 0}, PushEffect::Turns},       {{1, 0, 0}, {1.01f, 0, 0.01f}, PushEffect::None},
        {{1, 5, 0}, {2, 0, 0}, PushEffect::Faster},  // a drag's height is no motion along the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.before.x << "," << c.before.z << " -> " << c.after.x << "," << c.after.z);
        EXPECT_EQ(forces::EffectOfPush(c.before, c.after), c.effect);
    }
    // A drag's push: along it, in proportion, at most the highest speed.
    EXPECT_NEAR(forces::PushOfDrag({0, 0, 0}, {0.2f, 1, 0}, 2.5f, 3).x, 0.5f, 1e-5f);
    EXPECT_NEAR(forces::PushOfDrag({0, 0, 0}, {0, 0, -4}, 2.5f, 3).magnitude(), 3, 1e-5f);
    // Rolling: friction takes speed away and stops the ball without turning it round; a rail turns
    // it back inside the tray.
    const forces::TrayBounds tray{-1, 1, -0.5f, 0.5f};
    forces::Roll r = forces::RollStep({0, 0, 0}, {1, 0, 0}, 0.1f, tray, 0.5f);
    EXPECT_NEAR(r.velocity.x, 0.95f, 1e-5f);
    EXPECT_NEAR(r.position.x, 0.095f, 1e-5f);
    r = forces::RollStep({0, 0, 0}, {0.01f, 0, 0}, 0.1f, tray, 0.5f);
    EXPECT_EQ(r.velocity.x, 0) << "stopped, not pushed backwards";
    r = forces::RollStep({0.98f, 0, 0.4f}, {1, 0, 2}, 0.1f, tray, 0);
    EXPECT_TRUE(r.bounced);
    EXPECT_LT(r.velocity.x, 0);
    EXPECT_LT(r.velocity.z, 0);
    EXPECT_LE(r.position.x, 1);
    EXPECT_LE(r.position.z, 0.5f);
    EXPECT_FALSE(forces::RollStep({0, 0, 0}, {1, 0, 0}, 0.1f, tray, 0).bounced);
}

// The impact tab by the student's gestures: a drag from the still ball sets it moving along the
// drag (an arrow while the drag lasts); a drag against it slows or stops it; the rail turns it back;
// friction stops it; a press squashes the clay, down to its flattest; the views and reset are the
// tab's own.
TEST_F(ForcesBench, TheImpactTabsBallMovesByADragsPushAndTheClayTakesTheShapeOfAPress) {
    OpenTab("ImpactOfAForceTab");
    auto* impact = forces::ImpactOfForceHandler::instance.get();
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(ui->_activeScene, forces::kImpact);
    EXPECT_TRUE(engine::testkit::Shown("ImpactOfAForce/ImpactCanvas/ImpactPanel"));
    EXPECT_TRUE(engine::testkit::Shown("CenterTable")) << "on the centre table";
    EXPECT_FALSE(engine::testkit::Shown("PushAndPull"));
    world.RunFor(1);
    EXPECT_NE(Hint().find("drag from the ball"), std::string::npos) << Hint();
    GameObject* ball = impact->ball.get();
    const engine::Vector3 home = ball->transform()->position();
    const std::string effect = "ImpactOfAForce/ImpactCanvas/ImpactPanel/TxtEffect";
    // A drag from the ball to the right: the arrow while it lasts, then the ball rolls right.
    engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(ball->transform()->position());
    engine::HeadlessInput::Drag({at.x, at.y}, {at.x + 150, at.y}, 12);
    for (int i = 0; i < 6; ++i) world.Step();
    EXPECT_TRUE(engine::testkit::Shown("ImpactOfAForce/PushArrow")) << "the push drawn while dragging";
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_FALSE(engine::testkit::Shown("ImpactOfAForce/PushArrow"));
    EXPECT_EQ(TextOf(effect), "The push set the still ball moving.");
    EXPECT_GT(impact->velocity.x, 0.3f);
    world.RunFor(0.3f);
    EXPECT_GT(ball->transform()->position().x, home.x + 0.05f);
    world.RunFor(1);
    EXPECT_NE(Hint().find("click the modelling clay"), std::string::npos) << Hint();
    EXPECT_NE(TextOf("ImpactOfAForce/ImpactCanvas/ImpactPanel/TxtSpeed"), "Speed: 0.00 m/s");
    // A drag against it: slower, or stopped.
    const float before = impact->velocity.magnitude();
    DragBy(ball, impact->velocity.x > 0 ? -60 : 60);
    EXPECT_LT(impact->velocity.magnitude(), before);
    EXPECT_TRUE(TextOf(effect) == "The push against the ball slowed it down." ||
                TextOf(effect) == "The push against the ball stopped it." ||
                TextOf(effect) == "The push changed the ball's direction.")
        << TextOf(effect);
    // A hard push to the right: the right rail turns it back, and it stays in the tray.
    DragBy(ball, 400);
    bool back = false;
    for (int i = 0; i < 600 && !back; ++i) {
        world.Step();
        back = impact->velocity.x < 0;
        EXPECT_LE(ball->transform()->position().x, impact->maxX + 1e-4f);
    }
    EXPECT_TRUE(back) << "the rail pushed it back";
    // Friction stops it in the end.
    world.RunFor(20);
    EXPECT_FLOAT_EQ(impact->velocity.magnitude(), 0);
    EXPECT_EQ(TextOf(effect), "Friction, a force, has stopped the ball.");
    EXPECT_EQ(TextOf("ImpactOfAForce/ImpactCanvas/ImpactPanel/TxtSpeed"), "Speed: 0.00 m/s");
    // The clay: each press lower and wider, down to its flattest.
    PressPart(world, "ImpactOfAForce/Clay");
    EXPECT_NEAR(impact->ClayHeight(), 0.8f, 1e-4f);
    EXPECT_EQ(TextOf(effect),
              "The press changed the clay's shape: a force can change the shape of an object.");
    EXPECT_GT(impact->clay->transform()->localScale.x, 1);
    const engine::Vector3 seen = engine::Camera::main()->transform()->position();
    DragBy(impact->clay.get(), 200);
    EXPECT_NEAR((engine::Camera::main()->transform()->position() - seen).magnitude(), 0, 1e-3f)
        << "a drag from the clay presses it and does not turn the view";
    for (int i = 0; i < 7; ++i) PressPart(world, "ImpactOfAForce/Clay");
    EXPECT_NEAR(impact->ClayHeight(), impact->flattest, 1e-4f);
    EXPECT_EQ(TextOf(effect), "The clay is as flat as it goes. Reset makes it round again.");
    // The tab's own views and reset.
    Click(world, "Canvas/BtnTop");
    world.RunFor(5.5f);
    EXPECT_GT(engine::Camera::main()->transform()->position().y, 2.5f) << "the impact bench from above";
    DragBy(ball, 200);
    Click(world, "Canvas/BtnReset");
    world.Step();
    EXPECT_NEAR((ball->transform()->position() - home).magnitude(), 0, 1e-4f);
    EXPECT_FLOAT_EQ(impact->velocity.magnitude(), 0);
    EXPECT_NEAR(impact->ClayHeight(), 1, 1e-4f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Front View");
    // Another tab: the impact bench goes.
    OpenTab("PushAndPullTab");
    EXPECT_FALSE(engine::testkit::Shown("ImpactOfAForce"));
}

// ---- the guided tour ----

struct ForcesTour : ForcesBench {
    forces::InstructionsController* tour = nullptr;
    void SetUp() override {
        ForcesBench::SetUp();
        tour = forces::InstructionsController::instance.get();
        ASSERT_NE(tour, nullptr);
    }
    static std::string CardPath(const std::string& card) { return "TourCanvas/_Instructions/" + card; }
    // The one card the student sees ("" when none is up).
    std::string ShownCard() {
        std::string shown;
        for (const auto& c : tour->cards)
            if (c && c->activeInHierarchy() && c->name != "_can_9")
                shown += (shown.empty() ? "" : " ") + c->name;
        return shown;
    }
    void CardButton(const std::string& card) {
        GameObject* go = engine::testkit::Obj(CardPath(card));
        ASSERT_NE(go, nullptr) << card << " is not up";
        auto* b = go->GetComponentInChildren<engine::Button>();
        ASSERT_NE(b, nullptr);
        Click(world, CardPath(card) + "/" + b->gameObject()->name);
    }
    void Start() {
        Click(world, "TourCanvas/_1/1");
        world.RunFor(3);
    }
    // The wheel turned over the bench (a press there first, so that the pointer is off the overlay).
    void Wheel(int notches) {
        DragBy(engine::testkit::AnyNamed("Floor"), 0);
        for (int i = 0; i < notches; ++i) {
            engine::HeadlessInput::Scroll(1.f);
            world.Step();
        }
    }
    void Orbit() { DragBy(engine::testkit::AnyNamed("Floor"), 200); }
    bool Usable(const engine::Ref<engine::Button>& b) { return b && b->interactable; }
};

TEST_F(ForcesTour, TheStudentsOwnGesturesLeadThroughEveryTabToTheClosingCard) {
    Start();
    EXPECT_TRUE(forces::AppConfig::isInstruction);
    EXPECT_EQ(ShownCard(), "_3");
    EXPECT_EQ(tour->_activeCase, 2);
    EXPECT_EQ(tour->postProcessVolume->profile(), tour->instructionModeProfile);
    // Only the card's own control answers: the magnetic and impact tabs are off.
    EXPECT_FALSE(Usable(scene->_obj_Magnetic));
    EXPECT_FALSE(Usable(scene->_obj_ImactOfAForce));
    EXPECT_FALSE(drawer->_obj_BoxCollider_100Kg->enabled());
    auto* em = tour->electroMagnet.get();
    auto* bar = tour->magnetWithIronField.get();
    forces::WoolenClothHandler* cloth = tour->woolenClothHandler.get();
    ASSERT_TRUE(em && bar && cloth);
    GameObject* red = cloth->red_balloon.get();
    GameObject* yellow = cloth->yellow_balloon.get();
    const std::string board = "Test/QuizCanvas/QuizHolder/QuizBoard(Clone)/";
    auto cardOnto = [&](const std::string& card, const std::string& slot) {
        engine::HeadlessInput::Drag(
            engine::RectTransformUtility::ScreenCenter(engine::testkit::Obj(board + card)->transform()),
            engine::RectTransformUtility::ScreenCenter(engine::testkit::Obj(board + slot)->transform()), 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    };
    auto yaw = [&] {
        return tour->gravitationHandler->_obj_GravitationCylinders->transform()->eulerAngles().y;
    };
    float yawBefore = 0;
    struct Stage {
        const char* doing;
        std::function<void()> act;
        float wait;
        const char* card;
        int step;
    } stages[] = {
        {"its Next", [&] { CardButton("_3"); }, 0.2f, "_4", 4},
        {"the left view", [&] { Click(world, "Canvas/BtnLeft"); }, 5.5f, "_5", 5},
        {"the front view", [&] { Click(world, "Canvas/BtnFront"); }, 5.5f, "_6", 6},
        {"the wheel", [&] { Wheel(3); }, 1.5f, "_7", 7},
        {"a drag", [&] { Orbit(); }, 1.5f, "_8", 8},
        {"the push-and-pull tab", [&] { Click(world, "Canvas/PushAndPullTab"); }, 0.2f, "_9", 9},
        {"a weight", [&] { Weight("100Kg"); }, 7, "_10", 10},
        {"the card's Show me", [&] { CardButton("_10"); }, 0.2f, "_11", 11},
        {"the formula", [&] { Button("BtnToggleFormula"); }, 0.2f, "_12", 12},
        {"the push", [&] { Button("BtnCloseTheDrawer"); }, 0.2f, "_13", 13},
        {"its Next", [&] { CardButton("_13"); }, 0.2f, "_14", 14},
        {"its Next", [&] { CardButton("_14"); }, 0.2f, "_15", 15},
        {"its Next", [&] { CardButton("_15"); }, 12, "_16", 16},
        {"the pull", [&] { Button("BtnOpenTheDrawer"); }, 0.2f, "_17", 17},
        {"its Next", [&] { CardButton("_17"); }, 0.2f, "_18", 18},
        {"the magnetic tab", [&] { Click(world, "Canvas/MagneticTab"); }, 5.5f, "_51", 51},
        {"the power tab", [&] { Click(world, "Canvas/PanelFor_4_Magnetic/PowerOfMagnet"); }, 0.2f, "_52", 52},
        {"its Next", [&] { CardButton("_52"); }, 0.2f, "_53", 53},
        {"its Show me", [&] { CardButton("_53"); }, 5.5f, "_54", 54},
        {"its Next", [&] { CardButton("_54"); }, 0.2f, "_55", 55},
        {"its Next", [&] { CardButton("_55"); }, 0.2f, "_56", 56},
        {"the repulsion tab", [&] { Click(world, "Canvas/PanelFor_4_Magnetic/RepulsionAndAttraction"); },
         0.2f, "_57", 57},
        {"its Show me", [&] { CardButton("_57"); }, 5.5f, "_58", 58},
        {"its Next", [&] { CardButton("_58"); }, 0.2f, "_59", 59},
        {"its Next", [&] { CardButton("_59"); }, 0.2f, "_60", 60},
        {"its Next", [&] { CardButton("_60"); }, 0.2f, "_61", 61},
        {"its Next", [&] { CardButton("_61"); }, 0.2f, "_62", 62},
        {"the electrostatic tab", [&] { Click(world, "Canvas/ElectrostaticTab"); }, 5.5f, "_101", 101},
        {"the red balloon onto the cloth", [&] { RubOnCloth(red, 0); }, 0.2f, "_102", 102},
        {"a rub", [&] { RubOnCloth(red, 0.5f); }, 0.2f, "_103", 103},
        {"its Next", [&] { CardButton("_103"); }, 0.2f, "_104", 104},
        {"its Next", [&] { CardButton("_104"); }, 5.5f, "_105", 105},
        {"the yellow balloon onto the cloth", [&] { RubOnCloth(yellow, 0); }, 0.2f, "_106", 106},
        {"a rub", [&] { RubOnCloth(yellow, 0.5f); }, 1, "_107", 107},
        {"its Next", [&] { CardButton("_107"); }, 0.2f, "_108", 108},
        {"its Next", [&] { CardButton("_108"); }, 0.2f, "_109", 109},
        {"the reset", [&] { Click(world, "Canvas/BtnReset"); }, 0.2f, "_109", 109},
        {"its Next", [&] { CardButton("_109"); }, 0.2f, "_110", 110},
        {"the gravitation tab", [&] { Click(world, "Canvas/GravitationTab"); }, 6, "_151", 151},
        {"its Next", [&] { CardButton("_151"); }, 0.2f, "_152", 152},
        {"its Next", [&] { CardButton("_152"); }, 0.2f, "_153", 153},
        {"its Next", [&] { CardButton("_153"); }, 0.2f, "_154", 154},
        {"a sideways drag",
         [&] {
             yawBefore = yaw();
             DragBy(Any("Gravitation/Plinth"), 300);
         },
         0.2f, "_155", 155},
        {"its Next", [&] { CardButton("_155"); }, 0.2f, "_156", 156},
        {"the test tab", [&] { Click(world, "Canvas/TestTab"); }, 6, "_201", 201},
        {"a card into its area", [&] { cardOnto("Throw a ball", "ContactSlots/Slot0"); }, 0.2f, "_202", 202},
        {"the submit", [&] { Click(world, board + "Submit"); }, 0.2f, "_203", 203},
        {"its Next", [&] { CardButton("_203"); }, 0.2f, "_204", 204},
        {"its Next", [&] { CardButton("_204"); }, 0.2f, "_205", 205},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.doing);
        st.act();
        if (st.step == 53) {
            EXPECT_TRUE(em->isInstructionElectroMagnet) << "held still for its slide";
        }
        if (st.step == 57) {
            EXPECT_TRUE(bar->isInstructionMagnet_2_1_1) << "held still for its slide";
        }
        world.RunFor(st.wait);
        EXPECT_EQ(ShownCard(), st.card);
        EXPECT_EQ(tour->_activeCase, st.step);
        if (st.step == 17) {
            EXPECT_EQ(drawer->Force(), 50) << "the card set a force, as none was chosen";
            EXPECT_TRUE(engine::testkit::Shown("Canvas/PanelForPushAndPull/PushAndPullBox/ToggleFormula"));
        }
        if (st.step == 54) {
            EXPECT_LT((em->HorseshoeMagnet->transform()->position() - tour->horseshoeTourPlace).magnitude(),
                      0.01f);
        }
        if (st.step == 58) {  // slid over to the other magnet, then let go within its stretch
            const float x = bar->Magnet_2_1_1->transform()->position().x;
            EXPECT_LT(x, 0);
            EXPECT_GE(x, forces::MagnetWithIronField::kLeftStop);
        }
        if (st.step == 101) {
            EXPECT_EQ(ui->_activeScene, forces::kElectrostatic);
            EXPECT_TRUE(cloth->red_balloon_BoxCollider);
            EXPECT_FALSE(cloth->yellow_balloon_BoxCollider) << "only the balloon the card names";
        }
        if (st.step == 102) {
            EXPECT_LT(cloth->_Canvas_red_balloon->value(), 100) << "not charged by the drag that brought it";
        }
        if (st.step == 103) {  // the tour holds both: neither drifts to the other and takes its charge
            EXPECT_TRUE(cloth->Full(true));
            const engine::Vector3 y = yellow->transform()->position(), r = red->transform()->position();
            world.RunFor(8);
            EXPECT_TRUE(cloth->Full(true));
            EXPECT_LT((yellow->transform()->position() - y).magnitude(), 0.02f);
            EXPECT_LT((red->transform()->position() - r).magnitude(), 0.02f);
        }
        if (st.step == 105) {
            EXPECT_GT((red->transform()->position() - tour->clothTourPlace).magnitude(), 1)
                << "the red one off the cloth";
        }
        if (st.step == 107) {  // both full, alike, and let go: they push each other apart
            EXPECT_TRUE(cloth->Full(false) && cloth->Full(true));
            EXPECT_EQ(cloth->red_balloon_magnet->MagneticPole, forces::Pole::North);
            EXPECT_EQ(cloth->yellow_balloon_magnet->MagneticPole, forces::Pole::North);
            const float apart = (red->transform()->position() - yellow->transform()->position()).magnitude();
            world.RunFor(2);
            EXPECT_GT((red->transform()->position() - yellow->transform()->position()).magnitude(),
                      apart + 0.2f);
            EXPECT_TRUE(cloth->Full(true) && cloth->Full(false)) << "no charge lost";
        }
        if (st.step == 109 && st.doing == std::string("the reset")) {
            EXPECT_FALSE(cloth->Full(true) || cloth->Full(false));
        }
        if (st.step == 151) {
            EXPECT_EQ(ui->_activeScene, forces::kGravitation);
        }
        if (st.step == 155) {
            EXPECT_GT(std::fabs(yaw() - yawBefore), 5) << "the student's drag turned them";
        }
        if (st.step == 201) {
            EXPECT_EQ(ui->_activeScene, forces::kTest);
        }
        if (st.step == 203) {
            EXPECT_TRUE(engine::testkit::Shown(board + "DialogboxCorrect"));
        }
    }
    CardButton("_205");
    EXPECT_EQ(ShownCard(), "");
    EXPECT_FALSE(engine::testkit::Shown("TourCanvas/_Instructions"));
    EXPECT_FALSE(forces::AppConfig::isInstruction);
    EXPECT_EQ(tour->_activeCase, 206);
    EXPECT_TRUE(Usable(scene->_obj_Magnetic) && Usable(ui->_BtnReset) && Usable(drawer->BtnCloseTheDrawer));
}

// From the magnets' last card on, each card's own button does its step for the student: the tabs
// open, the balloons slide onto the cloth; a rub card's Show me before the bar is full only shows the
// rub (the balloon goes left and right on the cloth, uncharged) and keeps the card; the cylinders
// turn; a card goes into its area (of a fresh board, whatever the student left on the last); Submit
// is pressed.
TEST_F(ForcesTour, TheShowMeOfTheBalloonGravitationAndTestCardsDoesTheirSteps) {
    OpenTab("TestTab");  // a card left in the first slot before the tour
    const std::string board = "Test/QuizCanvas/QuizHolder/QuizBoard(Clone)/";
    engine::HeadlessInput::Drag(
        engine::RectTransformUtility::ScreenCenter(engine::testkit::Obj(board + "Swing")->transform()),
        engine::RectTransformUtility::ScreenCenter(
            engine::testkit::Obj(board + "ContactSlots/Slot0")->transform()),
        10);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    ASSERT_NE(engine::testkit::Obj(board + "ContactSlots/Slot0")->GetComponent<forces::Slot>()->item(),
              nullptr);
    Start();
    for (const char* c : {"_3", "_4", "_5", "_6", "_7", "_8", "_9", "_10", "_11", "_12"}) {
        CardButton(c);
        world.RunFor(c == std::string("_5") || c == std::string("_9") ? 7 : 0.2f);
    }
    ASSERT_EQ(tour->_activeCase, 13);
    for (const char* c : {"_13", "_14", "_15", "_16"}) {
        CardButton(c);
        world.RunFor(c == std::string("_15") ? 12 : 0.2f);
    }
    ASSERT_EQ(tour->_activeCase, 17);
    for (const char* c :
         {"_17", "_18", "_51", "_52", "_53", "_54", "_55", "_56", "_57", "_58", "_59", "_60", "_61"}) {
        CardButton(c);
        world.RunFor(0.2f);
    }
    ASSERT_EQ(ShownCard(), "_62");
    forces::WoolenClothHandler* cloth = tour->woolenClothHandler.get();
    GameObject* red = cloth->red_balloon.get();
    float farthest = 0;  // how far the red balloon strays from the cloth's middle while its rub is shown
    auto watch = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            world.Step();
            farthest = std::max(farthest, std::fabs(red->transform()->position().x - tour->clothTourPlace.x));
        }
    };
    struct Stage {
        const char* card;
        float wait;
        const char* next;
        std::function<void()> check;
    } stages[] = {
        {"_62", 5.5f, "_101", [&] { EXPECT_EQ(ui->_activeScene, forces::kElectrostatic); }},
        {"_101", 5.5f, "_102",
         [&] {
             EXPECT_LT((red->transform()->position() - tour->clothTourPlace).magnitude(), 0.05f)
                 << "on the cloth";
         }},
        {"_102", 0, "_102",
         [&] {
             watch(2.5f);
             EXPECT_GT(farthest, 0.1f) << "rubbed to and fro";
             EXPECT_FLOAT_EQ(cloth->_Canvas_red_balloon->value(), 0) << "a rub shown charges nothing";
             RubOnCloth(red, 0.5f);  // the student's own rub
             EXPECT_EQ(tour->_activeCase, 103);
         }},
        {"_103", 0.2f, "_104", [] {}},
        {"_104", 0.2f, "_105", [] {}},
        {"_105", 5.5f, "_106",
         [&] {
             EXPECT_LT((cloth->yellow_balloon->transform()->position() - tour->clothTourPlace).magnitude(),
                       0.3f);
             RubOnCloth(cloth->yellow_balloon.get(), 0.5f);
             EXPECT_EQ(tour->_activeCase, 107);
             world.RunFor(5.5f);
             EXPECT_LT(red->transform()->position().x, tour->clothTourPlace.x - 1)
                 << "the red one slid aside";
         }},
        {"_107", 0.2f, "_108", [] {}},
        {"_108", 0.2f, "_109", [&] { EXPECT_TRUE(Usable(ui->_BtnReset)); }},
        {"_109", 0.2f, "_110", [&] { EXPECT_TRUE(Usable(scene->_obj_Gravitation)); }},
        {"_110", 6, "_151", [&] { EXPECT_EQ(ui->_activeScene, forces::kGravitation); }},
        {"_151", 0.2f, "_152", [] {}},
        {"_152", 0.2f, "_153", [] {}},
        {"_153", 0.2f, "_154", [] {}},
        {"_154", 0.2f, "_155",
         [&] {
             EXPECT_NEAR(tour->gravitationHandler->_obj_GravitationCylinders->transform()->eulerAngles().y,
                         179, 0.5f);
         }},
        {"_155", 0.2f, "_156", [&] { EXPECT_TRUE(Usable(scene->_obj_Test)); }},
        {"_156", 6, "_201", [&] { EXPECT_TRUE(Usable(ui->BtnPlus)) << "the zoom is on"; }},
        {"_201", 0.2f, "_202",
         [&] {
             auto* slot =
                 engine::testkit::Obj("Test/QuizCanvas/QuizHolder/QuizBoard(Clone)/ContactSlots/Slot0");
             ASSERT_NE(slot, nullptr);
             ASSERT_NE(slot->GetComponent<forces::Slot>()->item(), nullptr);
             EXPECT_EQ(slot->GetComponent<forces::Slot>()->item()->name, "Throw a ball");
         }},
        {"_202", 0.2f, "_203",
         [&] {
             EXPECT_TRUE(
                 engine::testkit::Shown("Test/QuizCanvas/QuizHolder/QuizBoard(Clone)/DialogboxCorrect"));
         }},
        {"_203", 0.2f, "_204", [] {}},
        {"_204", 0.2f, "_205", [] {}},
    };
    for (const Stage& st : stages) {
        SCOPED_TRACE(st.card);
        CardButton(st.card);
        world.RunFor(st.wait);
        EXPECT_EQ(ShownCard(), st.next);
        st.check();
    }
    CardButton("_205");
    EXPECT_EQ(tour->_activeCase, 206);
    EXPECT_FALSE(forces::AppConfig::isInstruction);
}

TEST_F(ForcesTour, TheFirstCardDropsInFromAboveAndTheSkipFreesEveryControl) {
    Start();
    ASSERT_EQ(ShownCard(), "_3");
    auto* card = dynamic_cast<engine::RectTransform*>(engine::testkit::Obj(CardPath("_3"))->transform());
    const float place = card->anchoredPosition.y;
    Click(world, "TourCanvas/_Instructions/_2/2");  // the exit, then the tour again to watch the drop
    Click(world, "TourCanvas/_1/1");
    world.RunFor(0.3f);
    EXPECT_GT(card->anchoredPosition.y, place + 100) << "still above its place";
    world.RunFor(2.5f);
    EXPECT_NEAR(card->anchoredPosition.y, place, 0.5f);
    EXPECT_EQ(card->gameObject()->GetComponent<forces::IntroController>(), nullptr)
        << "the slide removed itself";
    Click(world, "TourCanvas/_Instructions/_2/2");
    EXPECT_EQ(tour->_activeCase, 3);
    EXPECT_EQ(ShownCard(), "");
    EXPECT_FALSE(forces::AppConfig::isInstruction);
    EXPECT_EQ(tour->postProcessVolume->profile(), tour->normalProfile);
    for (auto* b :
         {&ui->_Front, &ui->_Left, &ui->_Right, &ui->_Top, &ui->_BtnPlayPause, &ui->_BtnReset, &ui->BtnPlus,
          &scene->_obj_Magnetic, &scene->_obj_Test, &drawer->BtnOpenTheDrawer, &drawer->BtnToggleFormula})
        EXPECT_TRUE(Usable(*b)) << (*b)->gameObject()->name;
    EXPECT_TRUE(drawer->_obj_BoxCollider_10Kg->enabled());
    forces::WoolenClothHandler* cloth = tour->woolenClothHandler.get();
    ASSERT_NE(cloth, nullptr);
    EXPECT_TRUE(cloth->red_balloon_BoxCollider && cloth->yellow_balloon_BoxCollider);
    // The skip is idle: the tab's gate of the tour does nothing now.
    Click(world, "Canvas/PushAndPullTab");
    EXPECT_EQ(tour->_activeCase, 3);
    EXPECT_EQ(ShownCard(), "");
}

TEST_F(ForcesTour, TheCameraCardsTakeOnlyTheirOwnGesture) {
    Start();
    CardButton("_3");
    CardButton("_4");
    CardButton("_5");
    world.RunFor(5.5f);
    ASSERT_EQ(tour->_activeCase, 6);
    Orbit();
    world.RunFor(2);
    EXPECT_EQ(tour->_activeCase, 6) << "a drag on the zoom card";
    // Many frames of zoom start many resets; only the first moves the tour, and the orbit card that
    // follows keeps its camera free.
    Wheel(6);
    world.RunFor(3);
    EXPECT_EQ(tour->_activeCase, 7);
    EXPECT_EQ(ShownCard(), "_7");
    EXPECT_FALSE(forces::AppConfig::isInstruction) << "the orbit card's camera is free";
    Wheel(2);
    world.RunFor(2);
    EXPECT_EQ(tour->_activeCase, 7) << "the wheel on the orbit card";
    Orbit();
    world.RunFor(2.5f);
    EXPECT_EQ(tour->_activeCase, 8);
}

TEST_F(ForcesTour, ARefusedPushBringsItsCardBackAndTheStartBeginsAgainFromAnyTab) {
    Start();
    for (const char* c : {"_3", "_4", "_5", "_6", "_7", "_8", "_9"}) {
        CardButton(c);
        world.RunFor(c == std::string("_5") ? 5.5f : 0.2f);
    }
    ASSERT_EQ(tour->_activeCase, 10);
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 100) << "the card clicked the 100 kg weight";
    CardButton("_10");
    CardButton("_11");
    ASSERT_EQ(ShownCard(), "_12");
    Button("BtnCloseTheDrawer");  // the weight still settles
    EXPECT_EQ(ShownCard(), "_12");
    EXPECT_EQ(tour->_activeCase, 12);
    EXPECT_TRUE(Usable(drawer->BtnCloseTheDrawer));
    EXPECT_FALSE(Usable(drawer->BtnOpenTheDrawer));
    EXPECT_TRUE(drawer->_isOpenDrawer);
    // The tour started again: the push-and-pull bench reset, the first card, whatever was open.
    Click(world, "TourCanvas/_Instructions/_2/2");
    OpenTab("MagneticTab");
    Start();
    EXPECT_EQ(ui->_activeScene, forces::kPushAndPull);
    EXPECT_EQ(tour->_activeCase, 2);
    EXPECT_EQ(ShownCard(), "_3");
    EXPECT_EQ(drawer->GetOfDrawerWeight(), 0);
    EXPECT_EQ(drawer->Force(), 0);
}
}  // namespace

namespace {

// The box, in pixels, a part's renderers cover on the screen.
engine::Rect ScreenBox(GameObject* part) {
    engine::Camera* cam = engine::Camera::main();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (engine::Renderer* r : part->GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 p =
                cam->WorldToScreenPoint({k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                         k & 4 ? b.max().z : b.min().z});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The longest stretch, in pixels, a part's renderers cover on the screen.
float ScreenLength(GameObject* part) {
    const engine::Rect box = ScreenBox(part);
    return std::max(box.width, box.height);
}

// The power of a magnet in the front view: the pins and nails a size the student sees, with the
// horseshoe at its home in the picture; dragged onto them, the view closes in until the small
// U-pins stand a thumbnail long, clear of the magnetic panel.
TEST_F(ForcesBench, ThePinsAndNailsShowAtASizeToSeeWhenTheStepAsksForThem) {
    OpenTab("MagneticTab");
    Click(world, "Canvas/BtnFront");
    world.RunFor(5.5f);
    const std::string set = "Magnetic/PowerOfMagnet/PowerOfMagnetObjectsHolder/PowerOfMagnetObjects(Clone)/";
    GameObject* magnet = forces::ElectroMagnet::instance->HorseshoeMagnet.get();
    ASSERT_NE(magnet, nullptr);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 home = cam->WorldToScreenPoint(magnet->transform()->position());
    EXPECT_TRUE(home.x > 0 && home.x < cam->pixelWidth() && home.y > 0 && home.y < cam->pixelHeight())
        << "the horseshoe at its home is in the picture";
    struct Part {
        const char* name;
        float front, closeUp;  // pixels long at least, on a 1920-wide screen
    } parts[] = {{"Nail0", 45, 140}, {"SmallNail0", 20, 50}, {"UPin0", 15, 40}, {"UPin1", 15, 40}};
    for (const Part& p : parts)
        EXPECT_GE(ScreenLength(Any(set + p.name)), p.front) << p.name << " in the front view";

    // The student drags the horseshoe onto the middle nail.
    const engine::Vector3 nail = cam->WorldToScreenPoint(Any(set + "Nail1")->transform()->position());
    engine::HeadlessInput::Drag({home.x, home.y}, {nail.x, home.y}, 20);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    ASSERT_TRUE(forces::ElectroMagnet::instance->isShownMagnetContextualHelp)
        << "the horseshoe reached the pins";
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Close-up");
    const engine::Rect panel =
        engine::RectTransformUtility::ScreenRect(Any("Canvas/PanelFor_4_Magnetic")->transform());
    for (const Part& p : parts) {
        GameObject* part = Any(set + p.name);
        EXPECT_GE(ScreenLength(part), p.closeUp) << p.name << " in the close-up";
        const engine::Vector3 at = cam->WorldToScreenPoint(part->transform()->position());
        EXPECT_TRUE(at.x > 0 && at.x < cam->pixelWidth() && at.y > 0 && at.y < cam->pixelHeight()) << p.name;
        EXPECT_FALSE(panel.Contains({at.x, at.y})) << p.name << " under the magnetic panel";
    }
    // The close-up holds the whole horseshoe too, of each size, beside the pins it pulls: clear of
    // the picture's edges, the magnetic panel and the view buttons (it once filled the view, its
    // bend under the buttons).
    const engine::Rect views = engine::RectTransformUtility::ScreenRect(Any("Canvas/BtnFront")->transform());
    for (const char* size : {"small", "medium", "large"}) {
        SCOPED_TRACE(size);
        Click(world, std::string("Canvas/PanelFor_4_Magnetic/Panel_RepulsionAndAttraction/") + size);
        world.RunFor(1);
        const engine::Rect box = ScreenBox(magnet);
        EXPECT_GT(box.x, panel.x + panel.width) << "the horseshoe's tips clear of the magnetic panel";
        EXPECT_LT(box.x + box.width, views.x) << "its bend clear of the view buttons";
        EXPECT_GT(box.y, 0);
        EXPECT_LT(box.y + box.height, cam->pixelHeight());
        EXPECT_LT(box.width, 0.66f * cam->pixelWidth()) << "the magnet leaves room for the pins round it";
    }
    // Front again: the wide view back, with the horseshoe's home.
    Click(world, "Canvas/BtnFront");
    world.RunFor(5.5f);
    EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Front View");
}

// Each activity on the centre table opens at its own front, whichever tab the student came from, so
// what it is about is in the picture at once: the pins a size to see (and closed in on when the
// horseshoe reaches them, with no press of F), the woollen cloth whole and clear of the view buttons,
// the ball. The camera had stayed where the last tab left it.
TEST_F(ForcesBench, EachTableTabOpensAtItsOwnFront) {
    engine::Camera* cam = engine::Camera::main();
    const engine::Rect views = engine::RectTransformUtility::ScreenRect(Any("Canvas/BtnFront")->transform());
    const auto inPicture = [&](GameObject* part) {
        const engine::Rect b = ScreenBox(part);
        return b.x > 0 && b.y > 0 && b.x + b.width < views.x && b.y + b.height < cam->pixelHeight();
    };
    const std::string pins = "Magnetic/PowerOfMagnet/PowerOfMagnetObjectsHolder/PowerOfMagnetObjects(Clone)/";
    struct Case {
        const char* from;
        const char* tab;
    } cases[] = {{"ElectrostaticTab", "MagneticTab"},
                 {"MagneticTab", "ElectrostaticTab"},
                 {"GravitationTab", "ElectrostaticTab"},
                 {"ElectrostaticTab", "ImpactOfAForceTab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " then " + c.tab);
        OpenTab(c.from);
        OpenTab(c.tab);
        EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Front View");
        if (std::string(c.tab) == "MagneticTab") {
            EXPECT_GE(ScreenLength(Any(pins + "UPin0")), 15);
            GameObject* magnet = forces::ElectroMagnet::instance->HorseshoeMagnet.get();
            const engine::Vector3 home = cam->WorldToScreenPoint(magnet->transform()->position());
            const engine::Vector3 nail =
                cam->WorldToScreenPoint(Any(pins + "Nail1")->transform()->position());
            engine::HeadlessInput::Drag({home.x, home.y}, {nail.x, home.y}, 20);
            while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
            world.RunFor(5.5f);
            EXPECT_EQ(TextOf("Canvas/CameraViewText"), "Close-up");
            EXPECT_GE(ScreenLength(Any(pins + "UPin0")), 40);
        } else if (std::string(c.tab) == "ElectrostaticTab") {
            EXPECT_TRUE(inPicture(engine::testkit::AnyNamed("woolen_cloth"))) << "the woollen cloth whole";
            EXPECT_TRUE(inPicture(engine::testkit::AnyNamed("red_balloon")));
        } else {
            EXPECT_TRUE(inPicture(forces::ImpactOfForceHandler::instance->ball.get()));
        }
    }
}

// The test has no step of its own: the hint it shows is another tab's, and names that tab, so a
// student on the test knows where to go for it.
TEST_F(ForcesBench, OnTheTestTheHintNamesTheTabItIsFor) {
    OpenTab("TestTab");
    EXPECT_EQ(Hint().rfind("Push and pull", 0), 0u) << Hint();
}

// From the side view the gravitation set stands whole between the tabs and the buttons below: each
// cylinder's bottom, where its ball lands, above Pause and Reset, its name below the tab bar.
TEST_F(ForcesBench, TheCylindersBottomsStandClearOfTheButtonsBelow) {
    OpenTab("GravitationTab");
    const engine::Rect pause =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Obj("Canvas/PlayPause")->transform());
    const engine::Rect reset =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Obj("Canvas/BtnReset")->transform());
    const engine::Rect tabs =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Obj("Canvas/GravitationTab")->transform());
    for (const char* place : {"Earth", "Mars", "Moon", "Space"}) {
        SCOPED_TRACE(place);
        const std::string tube =
            std::string("Gravitation/GravitationCylinders/") + place + "Cylinder/" + place;
        const engine::Rect bottom = ScreenBox(Any(tube + "Bottom"));
        EXPECT_GT(bottom.y, std::max(pause.y + pause.height, reset.y + reset.height))
            << "the landing under the buttons";
        // A 3D word has no renderer's box: its letters' box.
        const engine::Rect name =
            on_screen::WordOnScreen(*Any(tube + "Label")->GetComponent<engine::TextMesh>()).box;
        EXPECT_LT(name.y + name.height, tabs.y) << "the name under the tabs";
    }
}

// However far the student's drag turns the set, each cylinder's name stays under the tab bar: the one
// turned nearest the camera stands tallest on the screen. Each drag starts from the set facing front
// (the tab opened again), one way or the other, short to the half turn.
TEST_F(ForcesBench, TheCylindersNamesStayUnderTheTabsAsTheDragTurnsThem) {
    float widest = 0;
    for (float dx : {-300.f, -150.f, -100.f, -60.f, -30.f, 30.f, 60.f, 100.f, 150.f, 300.f}) {
        SCOPED_TRACE(dx);
        Click(world, "Canvas/PushAndPullTab");
        world.Step();
        OpenTab("GravitationTab");
        auto* g = forces::GravitationHandler::instance.get();
        ASSERT_NE(g, nullptr);
        const engine::Rect tabs = engine::RectTransformUtility::ScreenRect(
            engine::testkit::Obj("Canvas/GravitationTab")->transform());
        DragBy(Any("Gravitation/Plinth"), dx);
        const engine::Vector3 f = g->_obj_GravitationCylinders->transform()->forward();
        const float turned = std::fabs(std::atan2(f.x, f.z)) * 180.f / 3.14159265f;
        widest = std::max(widest, turned);
        for (const char* place : {"Earth", "Mars", "Moon", "Space"}) {
            const GameObject* label =
                Any(std::string("Gravitation/GravitationCylinders/") + place + "Cylinder/" + place + "Label");
            ASSERT_TRUE(label && label->GetComponent<engine::TextMesh>()) << place;
            const engine::Rect name = on_screen::WordOnScreen(*label->GetComponent<engine::TextMesh>()).box;
            EXPECT_LT(name.y + name.height, tabs.y)
                << place << "'s name in the tab bar, the set turned by " << turned;
        }
    }
    EXPECT_GT(widest, 150) << "the drags turned the set near the half turn";
}

// The push-and-pull bench gives its instruction once: the guidance's step, no second notice
// saying the same beside it.
TEST_F(ForcesBench, ThePushAndPullBenchSaysItsInstructionOnce) {
    int saying = 0;
    std::string said;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            if (!go->activeInHierarchy()) return;
            for (auto& c : go->components()) {
                const std::string text = engine::testkit::TextOfComponent(c.get());
                if (text.find("Click a weight") != std::string::npos) {
                    ++saying;
                    said += " [" + go->name + ": " + text + "]";
                }
            }
        },
        false);
    EXPECT_EQ(saying, 1) << said;
    EXPECT_NE(said.find("click it again to take it out"), std::string::npos) << said;
}

}  // namespace

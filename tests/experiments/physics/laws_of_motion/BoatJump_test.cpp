// "Jumping of man from a boat" on the bench's own scene, headless at a fixed step: the boat's push by
// the man's and the boat's sizes and the chain, the jump onto the jetty, the boat pushed back
// (or held by the chain), one jump an opening.
#include "experiments/physics/laws_of_motion/BoatJump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"
#include "tests/experiments/physics/laws_of_motion/Bench.h"

namespace {

using namespace LawsOfMotion;
namespace tk = engine::testkit;

TEST(BoatJumpMath, AHeavierManPushesHarderABiggerBoatLessAndTheChainTakesMostOfIt) {
    struct Case {
        float p, b;
        bool chained;
        float push;
    };
    for (const Case& c : {Case{1, 1, false, 100}, Case{1, 1, true, 40}, Case{1.2f, 1, false, 144},
                          Case{1, 1.6f, false, 62.5f}, Case{1, 0, false, 0}})
        EXPECT_NEAR(BoatPush(c.p, c.b, c.chained), c.push, 1e-3f) << c.p << " " << c.b << " " << c.chained;
    const engine::Vector3 a{0, 0, 0}, top{1, 2, 0}, b{2, 0, 0};
    EXPECT_EQ(CalculateQuadraticBezierPoint(0, a, top, b), a);
    EXPECT_EQ(CalculateQuadraticBezierPoint(1, a, top, b), b);
    EXPECT_NEAR(CalculateQuadraticBezierPoint(0.5f, a, top, b).y, 1, 1e-5f);
}

TEST(BoatJumpBench, TheManLandsOnTheJettyAndTheBoatGoesBackUnlessChained) {
    const std::string bench = "Main/Jumping of man from a boat/BoatJump(Clone)/";
    const std::string panel = bench + "BoatCanvas/BoatPanels/JumpPanel/";
    for (bool chained : {false, true}) {
        engine::testkit::TestWorld world;
        lom_test::Open(world, "Third Law", kBoatJump);
        JumpManager* j = JumpManager::instance.get();
        ASSERT_NE(j, nullptr);
        EXPECT_TRUE(tk::Shown("BoatWater"));
        if (chained) j->RopeToggle->set_isOn(true);
        world.RunFor(0.2f);
        EXPECT_EQ(tk::Shown(bench + "Chain"), chained);
        const float boat0 = j->BoatBody->transform()->position().x;
        tk::PressInteractable(panel + "JumpButton");
        world.RunFor(1.5f);
        // On the jetty's deck, clear of the boat.
        const engine::Vector3 man = j->Puppet->transform()->position();
        EXPECT_GT(man.x, 2.4f) << chained;
        const float moved = boat0 - j->BoatBody->transform()->position().x;
        EXPECT_GT(moved, 0.05f) << chained;  // pushed back in either case
        world.RunFor(5);
        const float at = j->BoatBody->transform()->position().x;
        world.RunFor(1);
        if (chained) {
            EXPECT_FLOAT_EQ(j->BoatBody->transform()->position().x, at);  // held dead by the chain
        EXPECT_EQ(tk::ShownTextOf("Canvas/InferencePanel/HeadingPlate/Heading"),
                  chained ? "With Chain" : "Without Chain");
        }
        // One jump an opening.
        tk::Press(panel + "JumpButton");
        world.RunFor(1);
        EXPECT_NEAR(j->Puppet->transform()->position().x, man.x, 1e-3f);
    }
}

// The boat is a rowing boat a student knows: open, its floor well below its gunwale (the man stands
// on its fore thwart), and its two oars out over the sides, their blades down at the water.
TEST(BoatJumpBench, TheBoatIsAnOpenRowingBoatWithItsOars) {
    const std::string hull = "Main/Jumping of man from a boat/BoatJump(Clone)/Boat/BoatHull/";
    engine::testkit::TestWorld world;
    lom_test::Open(world, "Third Law", kBoatJump);
    auto drawn = [](const std::string& path) {
        engine::GameObject* o = tk::Obj(path);
        auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr;
        EXPECT_NE(r, nullptr) << path;
        return r ? r->bounds() : engine::Bounds{};
    };
    const engine::Bounds floor = drawn(hull + "BoatFloor"), side = drawn(hull + "BoatSideNear");
    EXPECT_GT(side.max().y - floor.max().y, 0.25f) << "an open boat, not a slab";
    for (const char* oar : {"OarNear", "OarFar"}) {
        SCOPED_TRACE(oar);
        const engine::Bounds blade = drawn(hull + oar + "Blade");
        EXPECT_LT(blade.min().y, 0.05f) << "the blade rests on the water";
        EXPECT_GT(std::max(blade.max().z, -blade.min().z), -side.min().z) << "the blade is out over the side";
    }
}

// What the student sees of a run at each end of the sliders: the boat, pushed back, stays in the
// bench's own view and clear of the jump panel at the left, the man on the jetty in view too; the
// main camera's zoom buttons, which would zoom nothing here, are not shown over the jetty.
TEST(BoatJumpBench, TheBoatEndsInViewClearOfThePanelAndNoZoomButtonsShow) {
    const std::string bench = "Main/Jumping of man from a boat/BoatJump(Clone)/";
    const std::string panel = bench + "BoatCanvas/BoatPanels/JumpPanel";
    struct Case {
        float man, boat;
    };
    for (const Case& c : {Case{1, 1}, Case{1.4f, 0.8f}, Case{1.4f, 1.6f}, Case{0.8f, 0.8f}, Case{0.8f, 1.6f}}) {
        engine::testkit::TestWorld world;
        lom_test::Open(world, "Third Law", kBoatJump);
        JumpManager* j = JumpManager::instance.get();
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(tk::Shown("Canvas/ZoomIn"));
        EXPECT_FALSE(tk::Shown("Canvas/ZoomOut"));
        j->SliderPuppet->set_value(c.man);
        j->SliderBoat->set_value(c.boat);
        world.RunFor(0.2f);
        tk::PressInteractable(panel + "/JumpButton");
        world.RunFor(8);
        auto* cam = j->camera->GetComponent<engine::Camera>();
        ASSERT_NE(cam, nullptr);
        engine::Transform* hull = j->Boat->transform();
        const engine::Vector3 stern = hull->position() - engine::Vector3{1.3f * hull->lossyScale().x, 0, 0};
        const engine::Vector3 at = cam->WorldToScreenPoint(stern);
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(tk::Obj(panel)->transform());
        EXPECT_GT(at.x, box.x + box.width) << c.man << " " << c.boat;
        const engine::Vector3 man = cam->WorldToScreenPoint(j->Puppet->transform()->position());
        EXPECT_GT(man.x, 0) << c.man << " " << c.boat;
        EXPECT_LT(man.x, static_cast<float>(cam->pixelWidth())) << c.man << " " << c.boat;
    }
}

// The card "Click here to reset the experiment", which comes after a run, stands clear of the boat
// wherever the push left it: at the largest push (the biggest man, the smallest boat) it covered the
// boat's hull and its oar.
TEST(BoatJumpBench, TheResetCardAfterARunLeavesTheBoatInSight) {
    const std::string panel =
        "Main/Jumping of man from a boat/BoatJump(Clone)/BoatCanvas/BoatPanels/JumpPanel";
    struct Case {
        float man, boat;
    };
    for (const Case& c : {Case{1.4f, 0.8f}, Case{1, 1}, Case{0.8f, 1.6f}}) {
        SCOPED_TRACE(std::to_string(c.man) + " " + std::to_string(c.boat));
        engine::testkit::TestWorld world;
        lom_test::Open(world, "Third Law", kBoatJump);
        JumpManager* j = JumpManager::instance.get();
        ASSERT_NE(j, nullptr);
        j->SliderPuppet->set_value(c.man);
        j->SliderBoat->set_value(c.boat);
        world.RunFor(0.2f);
        tk::PressInteractable(panel + "/JumpButton");
        world.RunFor(12);
        ASSERT_TRUE(tk::Shown("Canvas/ResetButton/ResetHint")) << "the reset card after the run";
        const engine::Rect card =
            engine::RectTransformUtility::ScreenRect(tk::Any("Canvas/ResetButton/ResetHint")->transform());
        auto* cam = j->camera->GetComponent<engine::Camera>();
        ASSERT_NE(cam, nullptr);
        // The boat as drawn above the water: the box on the screen round its hull's and oars' points
        // over the surface (at 0).
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        int corners = 0;
        for (const engine::MeshFilter* f : j->Boat->GetComponentsInChildren<engine::MeshFilter>()) {
            if (!f->sharedMesh) continue;
            for (const engine::Vector3& v : f->sharedMesh->vertices) {
                const engine::Vector3 world = f->transform()->TransformPoint(v);
                if (world.y < 0) continue;
                const engine::Vector3 at = cam->WorldToScreenPoint(world);
                left = std::min(left, at.x), right = std::max(right, at.x);
                bottom = std::min(bottom, at.y), top = std::max(top, at.y);
                ++corners;
            }
        }
        ASSERT_GT(corners, 100) << "the hull's meshes";
        ASSERT_LT(left, right);
        EXPECT_GT(top, 0) << "the boat in view";
        const bool apart =
            card.x >= right || card.x + card.width <= left || card.y >= top || card.y + card.height <= bottom;
        EXPECT_TRUE(apart) << "card x " << card.x << ".." << card.x + card.width << " y " << card.y << ".."
                           << card.y + card.height << "; boat x " << left << ".." << right << " y " << bottom
                           << ".." << top;
    }
}

// The reset card's OK takes the card down: with nothing on the OK the card stayed up, and the press
// only lowered the inference tray, as any click does.
TEST(BoatJumpBench, TheResetCardsOkTakesTheCardDown) {
    const std::string card = "Canvas/ResetButton/ResetHint";
    engine::testkit::TestWorld world;
    lom_test::Open(world, "Third Law", kBoatJump);
    tk::PressInteractable("Main/Jumping of man from a boat/BoatJump(Clone)/BoatCanvas/BoatPanels/JumpPanel/"
                          "JumpButton");
    world.RunFor(12);
    ASSERT_TRUE(tk::Shown(card)) << "the reset card after the run";
    tk::PressInteractable(card + "/ResetHintActions/ResetHintStart");
    world.RunFor(0.5f);
    EXPECT_FALSE(tk::Shown(card));
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton")) << "the Reset it pointed at stays";
}

}  // namespace

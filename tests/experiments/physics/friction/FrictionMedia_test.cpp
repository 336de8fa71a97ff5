// The friction lab's own scene, headless at a fixed step: the push bench (strengths, surfaces,
// which crates are on the desk, the arrows' timing, slow motion, the medium reset), the drop chamber
// (damping and start speeds by air amount, the red arrow's limit, the stopwatch stopping at the
// feather's landing), the frame's pause and medium switch with the guidance jump, and the guided
// tour's chain of hints in its order. Tests read state and formulas, not slide distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/friction/AirMedium.h"
#include "experiments/physics/friction/Camera.h"
#include "experiments/physics/friction/FrictionMath.h"
#include "experiments/physics/friction/LabUI.h"
#include "experiments/physics/friction/SolidMedium.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/friction/FrictionScenes.h"

namespace {

using engine::testkit::Press;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Friction;

const std::string kScene = FrictionScenePath("Friction");

struct FrictionScene : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Solid() {
        Press("Canvas/SolidButton");
        world.RunFor(1.2f);
    }
    void Air() {
        Press("Canvas/AirButton");
        world.RunFor(1.2f);
    }
    BoxMove* Place(BoxKind k) {
        BoxMove* b = BoxMove::Of(k);
        b->BoxClick();
        world.RunFor(1.5f);
        return b;
    }
    void Strength(int v) {
        engine::testkit::SetSlider("Canvas/SolidPanel/ForceSlider", static_cast<float>(v));
        world.Step();
    }
    static bool On(BoxKind k) { return BoxMove::Of(k)->isBoxOtherDesk; }
};

// The three crates and the names their parts start with.
const struct {
    BoxKind kind;
    const char* crate;
} kCrates[] = {{BoxKind::Ten, "Ten"}, {BoxKind::Fifty, "Fifty"}, {BoxKind::Hundred, "Hundred"}};

using FrictionPushBench = FrictionScene;
using FrictionDropChamber = FrictionScene;
using FrictionFrame = FrictionScene;
using FrictionTour = FrictionScene;

TEST_F(FrictionPushBench, TheStrengthSetsTheCaptionAndTheHandsStartSpeed) {
    Solid();
    SolidMediumController* force = SolidMediumController::instance.get();
    for (int v = 1; v <= 5; ++v) {
        Strength(v);
        EXPECT_TRUE(force->isForceSet) << v;
        EXPECT_EQ(TextOf("Canvas/SolidPanel/ForceCaption"), PushCaption(v));
        EXPECT_FLOAT_EQ(HandMove::instance->boxMoveSpeed, PushStrengthFor(v)->startSpeed) << v;
    }
    Strength(0);
    EXPECT_FALSE(force->isForceSet);
    EXPECT_EQ(TextOf("Canvas/SolidPanel/ForceCaption"), "-") << "no strength: a dash, not a bare unit";
    // Without a strength the hand pushes nothing.
    BoxMove* box = Place(BoxKind::Fifty);
    HandMove::instance->HandPush();
    world.RunFor(0.3f);
    EXPECT_TRUE(box->rb->isKinematic);
    EXPECT_FALSE(Shown("Canvas/SolidPanel/PutBackButton"));
}

TEST_F(FrictionPushBench, EachSurfaceGivesTheDeskItsLookFrictionAndTheCratesTheirDamping) {
    Solid();
    FrictionHandler* desk = FrictionHandler::instance.get();
    struct Case {
        const char* button;
        float h, f, t;
    } cases[] = {{"SurfaceGreasy", 0.625f, 0.3f, 0.025f},
                 {"SurfaceOily", 1.25f, 0.625f, 0.05f},
                 {"SurfaceSmooth", 2.5f, 1.25f, 0.25f},
                 {"SurfaceSlightlyRough", 5, 2.5f, 0.5f},
                 {"SurfaceVeryRough", 10, 5, 1}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Press("Canvas/SolidPanel/SurfaceOpener");
        EXPECT_TRUE(Shown("Canvas/SurfaceList")) << c.button;
        Press(std::string("Canvas/SurfaceList/") + c.button);
        EXPECT_FALSE(Shown("Canvas/SurfaceList")) << c.button;
        EXPECT_EQ(TextOf("Canvas/SolidPanel/SurfaceName"), kSurfaces[i].caption);
        EXPECT_EQ(desk->_renderer->sharedMaterial(), desk->materials[i]) << c.button;
        EXPECT_EQ(desk->Desk->GetComponent<engine::Collider>()->material, desk->pMaterials[i]) << c.button;
        EXPECT_FLOAT_EQ(HandMove::instance->hundredDrag, c.h) << c.button;
        EXPECT_FLOAT_EQ(HandMove::instance->fiftyDrag, c.f) << c.button;
        EXPECT_FLOAT_EQ(HandMove::instance->tenDrag, c.t) << c.button;
    }
    // The rougher the desk's material, the more it holds a crate back.
    for (std::size_t i = 1; i < desk->pMaterials.size(); ++i)
        EXPECT_GT(desk->pMaterials[i]->dynamicFriction, desk->pMaterials[i - 1]->dynamicFriction);
}

// The hand waits behind the crate on the desk: its fingers once lay in front of the 50 kg crate's
// plate, so that the student read "0 kg", and over most of the small crate's face. A look from the
// camera at any point of the crate's mass plate meets the plate before the hand.
TEST_F(FrictionPushBench, TheHandLeavesTheMassOfTheCrateOnTheDeskInSight) {
    Solid();
    for (const auto& [kind, crate] : kCrates) {
        SCOPED_TRACE(crate);
        Place(kind);
        ASSERT_TRUE(On(kind));
        const engine::Bounds plate =
            on_screen::WorldBox(std::string("SolidObject/") + crate + "KgBox/" + crate + "MassPlate");
        const engine::Bounds hand = on_screen::WorldBox("SolidObject/PushingHand");
        const engine::Vector3 eye = engine::Camera::main()->transform()->position();
        for (float u : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f})
            for (float v : {0.1f, 0.5f, 0.9f}) {
                const engine::Vector3 at{plate.min().x + u * (plate.max().x - plate.min().x),
                                         plate.min().y + v * (plate.max().y - plate.min().y), plate.min().z};
                const engine::Ray look{eye, (at - eye).normalized()};
                const float toHand = on_screen::EntersBox(look, hand);
                EXPECT_TRUE(toHand < 0 || toHand > on_screen::EntersBox(look, plate))
                    << "the hand hides the plate at " << u << ", " << v;
            }
        // Nor does the arm run into a crate still on the rack: along its axis it keeps its radius
        // clear of each.
        const engine::Transform* arm = engine::testkit::Obj("SolidObject/PushingHand/Sleeve")->transform();
        const float radius = arm->lossyScale().x / 2, half = arm->lossyScale().y;
        for (const auto& [other, name] : kCrates) {
            if (other == kind) continue;
            engine::Bounds box = on_screen::WorldBox(std::string("SolidObject/") + name + "KgBox");
            box.Expand(2 * radius);
            for (float t = -1; t <= 1.001f; t += 0.1f)
                EXPECT_FALSE(box.Contains(arm->position() + arm->TransformDirection({0, 1, 0}) * (half * t)))
                    << "the arm in the " << name << " crate";
        }
    }
}

// The hand once lay with its fingers back towards the arm and its wrist at the crate, and each mass
// ran past the white plate it is written on ("100 kg" over both its edges).
TEST_F(FrictionPushBench, TheHandPushesFingersFirstAndEachMassFitsItsPlate) {
    Solid();
    // The hand's mesh lies along its own y, fingers towards +y, its palm towards its -x.
    const engine::Transform* hand = engine::testkit::Obj("SolidObject/PushingHand/Hand")->transform();
    EXPECT_GT(hand->TransformDirection({0, 1, 0}).x, 0.95f) << "the fingers point away from the crate";
    EXPECT_LT(hand->TransformDirection({-1, 0, 0}).y, -0.95f) << "the palm is not turned to the desk";
    for (const auto& [kind, crate] : kCrates) {
        SCOPED_TRACE(crate);
        Place(kind);
        ASSERT_TRUE(On(kind));
        const std::string box = std::string("SolidObject/") + crate + "KgBox/" + crate;
        // The fingertips wait at the crate's push face, not inside the crate nor far behind it.
        const float tips = on_screen::WorldBox("SolidObject/PushingHand/Hand").max().x;
        const float face = on_screen::WorldBox(box + "Crate").min().x;
        EXPECT_LE(tips, face + 0.02f);
        EXPECT_GT(tips, face - 0.4f);
        if (kind == BoxKind::Ten) continue;  // legible from the seat, its mass is wider than the crate
        const engine::Bounds plate = on_screen::WorldBox(box + "MassPlate");
        engine::Camera* cam = engine::Camera::main();
        float left = 1e9f, right = -1e9f;
        for (float x : {plate.min().x, plate.max().x})
            for (float y : {plate.min().y, plate.max().y}) {
                const float at = cam->WorldToScreenPoint({x, y, plate.min().z}).x;
                left = std::min(left, at);
                right = std::max(right, at);
            }
        const on_screen::Word mass =
            on_screen::WordOnScreen(*engine::testkit::Obj(box + "MassLabel")->GetComponent<engine::TextMesh>());
        // The word's box carries half a letter's margin each side; its letters lie within that.
        EXPECT_GE(mass.box.x + mass.high / 2, left) << "the mass runs past the plate's left edge";
        EXPECT_LE(mass.box.x + mass.box.width - mass.high / 2, right) << "the mass runs past the plate's right edge";
    }
}

TEST_F(FrictionPushBench, OneCrateAtATimeOnTheDesk) {
    Solid();
    Place(BoxKind::Ten);
    EXPECT_TRUE(On(BoxKind::Ten));
    Place(BoxKind::Fifty);
    EXPECT_TRUE(On(BoxKind::Fifty));
    EXPECT_FALSE(On(BoxKind::Ten));
    Place(BoxKind::Hundred);
    EXPECT_TRUE(On(BoxKind::Hundred));
    EXPECT_FALSE(On(BoxKind::Fifty));
    // A second click on the crate on the desk takes it off.
    Place(BoxKind::Hundred);
    EXPECT_FALSE(On(BoxKind::Hundred));
    EXPECT_FALSE(BoxMove::AnyOnDesk());
}

TEST_F(FrictionPushBench, ThePushShowsTheArrowsInTurnAndOffersThePutBack) {
    Solid();
    struct Case {
        BoxKind kind;
        float frictionAt;  // seconds after the push the friction arrow shows
    } cases[] = {{BoxKind::Ten, 0.02f}, {BoxKind::Hundred, 0.15f}};
    for (const Case& c : cases) {
        BoxMove* box = Place(c.kind);
        Strength(3);
        world.Step(0.005f);
        HandMove::instance->HandPush();
        EXPECT_FALSE(box->rb->isKinematic);
        EXPECT_NEAR(box->rb->velocity().x, 35, 1e-3f);
        EXPECT_TRUE(box->blueArrowPushForce->activeSelf());
        EXPECT_FALSE(box->redArrowFriction->activeSelf());
        world.RunFor(0.03f, 0.005f);
        // The 10 kg crate's friction arrow comes while its push arrow still shows.
        EXPECT_EQ(box->redArrowFriction->activeSelf(), c.frictionAt < 0.03f);
        EXPECT_TRUE(box->blueArrowPushForce->activeSelf());
        world.RunFor(0.14f, 0.005f);
        EXPECT_TRUE(box->redArrowFriction->activeSelf());
        EXPECT_FALSE(box->blueArrowPushForce->activeSelf());
        EXPECT_FALSE(Shown("Canvas/SolidPanel/PutBackButton"));
        world.RunFor(0.5f, 0.005f);
        EXPECT_FALSE(box->redArrowFriction->activeSelf());
        EXPECT_TRUE(Shown("Canvas/SolidPanel/PutBackButton"));
        // Put back: carried to the start of the desk, kinematic again, ready for the next push.
        Press("Canvas/SolidPanel/PutBackButton");
        world.RunFor(1.5f);
        EXPECT_TRUE(box->rb->isKinematic);
        EXPECT_TRUE(box->isBoxOtherDesk);
        EXPECT_FALSE(Shown("Canvas/SolidPanel/PutBackButton"));
    }
}

TEST_F(FrictionPushBench, SlowMotionLastsUntilThePutBackIsOffered) {
    Solid();
    Place(BoxKind::Fifty);
    Strength(2);
    Press("Canvas/SolidPanel/SlowButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f);
    EXPECT_TRUE(world.RunUntil([] { return Shown("Canvas/SolidPanel/PutBackButton"); }, 5));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(FrictionPushBench, TheResetSendsEveryCrateBackAndKeepsTheDesksSurfaceAndItsDamping) {
    Solid();
    Press("Canvas/SolidPanel/SurfaceOpener");
    Press("Canvas/SurfaceList/SurfaceVeryRough");
    Place(BoxKind::Hundred);
    Strength(4);
    HandMove::instance->HandPush();
    world.RunFor(0.3f);
    Press("Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_FALSE(BoxMove::AnyOnDesk());
    for (BoxMove* b : BoxMove::All()) {
        EXPECT_TRUE(b->rb->isKinematic);
        EXPECT_FALSE(b->redArrowFriction->activeSelf());
        EXPECT_FALSE(b->blueArrowPushForce->activeSelf());
    }
    EXPECT_FALSE(SolidMediumController::instance->isForceSet);
    EXPECT_EQ(TextOf("Canvas/SolidPanel/ForceCaption"), "-") << "no strength after the reset: a dash";
    // The desk still looks and holds as very rough, and the crates slide as on a very rough desk.
    FrictionHandler* desk = FrictionHandler::instance.get();
    EXPECT_EQ(TextOf("Canvas/SolidPanel/SurfaceName"), "Very Rough  Surface");
    EXPECT_EQ(desk->Desk->GetComponent<engine::Collider>()->material, desk->pMaterials[4]);
    EXPECT_FLOAT_EQ(HandMove::instance->hundredDrag, 10);
    EXPECT_FLOAT_EQ(HandMove::instance->tenDrag, 1);
}

TEST_F(FrictionPushBench, TheStepsReportedAndThoseReportedOnce) {
    Solid();
    const int onDesk = kit::StepIndex(kHundredOnDesk), opened = kit::StepIndex(kSurfacesOpened);
    ASSERT_GE(onDesk, 0);
    Place(BoxKind::Hundred);
    EXPECT_EQ(kit::GuidanceCounter(), onDesk + 1);
    Strength(2);  // 2 of 5: past a third
    world.Step();
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kStrengthRead) + 1);
    Press("Canvas/SolidPanel/SurfaceOpener");
    EXPECT_EQ(kit::GuidanceCounter(), opened + 1);
    // The 100 kg crate taken off and put on again reports its step again (a lower one never moves
    // the counter back: it reads the same).
    Place(BoxKind::Hundred);
    Place(BoxKind::Hundred);
    EXPECT_EQ(kit::GuidanceCounter(), opened + 1);
    Place(BoxKind::Ten);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kTenMoved) + 1);
}

TEST_F(FrictionDropChamber, EachAirAmountDampsAndStartsTheBodiesAndGrowsTheArrowToItsLimit) {
    Air();
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    for (int v = 0; v <= 2; ++v) {
        const AirAmount* a = AirAmountFor(v);
        engine::testkit::SetSlider("Canvas/AirPanel/AirSlider", static_cast<float>(v));
        world.Step();
        EXPECT_EQ(TextOf("Canvas/AirPanel/AirValue"), a->label);
        Press("Canvas/AirPanel/DropButton");
        const float step = engine::Time::fixedDeltaTime;
        EXPECT_FLOAT_EQ(drop->_ball_rigidbody->drag, a->ballDamping) << v;
        EXPECT_FLOAT_EQ(drop->_feather_rigidbody->drag, a->featherDamping) << v;
        EXPECT_NEAR(drop->_ball_rigidbody->velocity().y, -a->ballStartSteps * step, 1e-3f) << v;
        EXPECT_NEAR(drop->_feather_rigidbody->velocity().y, -a->featherStartSteps * step, 1e-3f) << v;
        EXPECT_EQ(Shown("Canvas/AirPanel/ForcesOnFeather/AirResistanceCaption"), a->air) << v;
        EXPECT_FALSE(drop->fallButton->interactable);
        EXPECT_FALSE(drop->increaseAirButton->interactable);
        ASSERT_TRUE(world.RunUntil([&] { return !drop->isObjectDrop; }, 20)) << v;
        world.Step();
        EXPECT_FALSE(Shown("Canvas/AirPanel/ForcesOnFeather/AirResistanceArrow"))
            << "landed, no air holds it" << v;
        EXPECT_FALSE(Shown("Canvas/AirPanel/ForcesOnFeather/AirResistanceCaption")) << v;
        EXPECT_TRUE(Shown("Canvas/AirPanel/ForcesOnFeather/WeightArrow")) << v;
        // One growth a physics step of the fall, until the length has passed the limit.
        const int steps = static_cast<int>(std::lround(drop->timerCount / step));
        const int grown =
            a->air ? std::min(steps, static_cast<int>(std::floor(a->arrowLimit / a->arrowGrowth)) + 1) : 0;
        EXPECT_NEAR(drop->arrowScale, grown * a->arrowGrowth, 1e-3f) << v;
        EXPECT_NEAR(drop->airFrictionArrowRed->transform()->localScale.y, drop->arrowScale, 1e-6f) << v;
        // The stopwatch stopped at the feather's landing and stays there.
        const std::string stopped = TextOf("Canvas/AirPanel/Stopwatch");
        world.RunFor(1);
        EXPECT_EQ(TextOf("Canvas/AirPanel/Stopwatch"), stopped);
        EXPECT_EQ(stopped, StopwatchText(drop->timerCount));
        Press("Canvas/ResetButton");
        world.RunFor(1.2f);
        EXPECT_EQ(TextOf("Canvas/AirPanel/Stopwatch"), "00 : 000");
        EXPECT_TRUE(drop->_ball_rigidbody->isKinematic);
        EXPECT_FLOAT_EQ(drop->arrowScale, 0);
        EXPECT_TRUE(drop->fallButton->interactable);
    }
}

TEST_F(FrictionDropChamber, WithAirTheBallLandsFirstAndBreaksTheCrate) {
    Air();
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    engine::testkit::SetSlider("Canvas/AirPanel/AirSlider", 2);
    Press("Canvas/AirPanel/DropButton");
    ASSERT_TRUE(world.RunUntil([&] { return drop->isExperimentDone; }, 10));
    EXPECT_TRUE(drop->isObjectDrop);  // the feather still falls
    EXPECT_TRUE(Shown("AirObject/LandingCrate/BrokenCrate"));
    EXPECT_FALSE(Shown("AirObject/LandingCrate/WholeCrate"));
    EXPECT_FALSE(
        engine::testkit::Obj("Canvas/AirPanel/PlayButton") &&
        engine::testkit::Obj("Canvas/AirPanel/PlayButton")->GetComponent<engine::Button>()->interactable);
    ASSERT_TRUE(world.RunUntil([&] { return !drop->isObjectDrop; }, 20));
}

// The chamber's caption says what the student saw, through the landings to the end of the drop (a
// vacuum drop once read "Air holds the feather back" as soon as the ball landed).
TEST_F(FrictionDropChamber, TheCaptionMatchesTheAirThroughTheWholeDrop) {
    Air();
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    for (const int air : {0, 2}) {
        SCOPED_TRACE(air);
        engine::testkit::SetSlider("Canvas/AirPanel/AirSlider", static_cast<float>(air));
        Press("Canvas/AirPanel/DropButton");
        ASSERT_TRUE(world.RunUntil([&] { return drop->isExperimentDone && !drop->isObjectDrop; }, 30));
        EXPECT_EQ(Shown("AirObject/TogetherSetUp"), air == 0);
        EXPECT_EQ(Shown("AirObject/ApartSetUp"), air != 0);
        Press("Canvas/ResetButton");
        world.RunFor(1.2f);
    }
}

// The drop's ride starts where the ball and the feather hang: the chamber's lid whole in the
// picture, under the medium buttons (it once began so close that the screen's top cut the lid).
TEST_F(FrictionDropChamber, TheRideStartsWithTheChambersTopInThePicture) {
    Air();
    Press("Canvas/AirPanel/DropButton");
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const engine::Rect tabs =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Obj("Canvas/AirButton")->transform());
    engine::GameObject* lid = engine::testkit::Obj("AirObject/ChamberLid");
    ASSERT_NE(lid, nullptr);
    // Its first frames, half a second in and a second in.
    for (const float wait : {0.02f, 0.5f, 0.5f}) {
        world.RunFor(wait);
        for (engine::Renderer* r : lid->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 p =
                    cam->WorldToScreenPoint({k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                             k & 4 ? b.max().z : b.min().z});
                EXPECT_LT(p.y, tabs.y) << "the lid under the medium buttons";
                EXPECT_GT(p.x, 0);
                EXPECT_LT(p.x, cam->pixelWidth());
            }
        }
    }
}

// Play after Pause goes on with the fall: the camera's ride is not started again from the top.
TEST_F(FrictionDropChamber, PlayAfterPauseDoesNotStartTheRideAgain) {
    Air();
    Press("Canvas/AirPanel/DropButton");
    world.RunFor(0.5f);
    Press("Canvas/AirPanel/PauseDropButton");
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    ASSERT_TRUE(views && views->mainCam);
    const engine::Vector3 before = views->mainCam->transform()->position();
    Press("Canvas/AirPanel/PlayButton");
    world.Step();
    EXPECT_LT((views->mainCam->transform()->position() - before).magnitude(), 0.5f);
}

// The push strength reads in newtons alone: the slider's bare step (a lone "3" over it) is not shown.
TEST_F(FrictionDropChamber, ThePushStrengthShowsNoBareSliderStep) {
    Solid();
    engine::testkit::SetSlider("Canvas/SolidPanel/ForceSlider", 3);
    EXPECT_EQ(TextOf("Canvas/SolidPanel/ForceCaption"), "60 N");
    EXPECT_FALSE(Shown("Canvas/SolidPanel/ForceLevel"));
}

// Before any drop the air panel offers Drop, not a second "Play" that drops as well.
TEST_F(FrictionDropChamber, BeforeADropThereIsNoPlayButton) {
    Air();
    EXPECT_FALSE(Shown("Canvas/AirPanel/PlayButton"));
    Press("Canvas/AirPanel/DropButton");
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown("Canvas/AirPanel/PauseDropButton"));
    Press("Canvas/ResetButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown("Canvas/AirPanel/PlayButton"));
}

TEST_F(FrictionDropChamber, PauseStopsTheClockAndPlayGoesOnFromWhereTheBodiesAre) {
    Air();
    GravitationalHandler* drop = GravitationalHandler::instance.get();
    Press("Canvas/AirPanel/DropButton");
    world.RunFor(0.2f);
    Press("Canvas/AirPanel/PauseDropButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    const float t = drop->timerCount;
    const float y = drop->_ball->transform()->position().y;
    world.RunFor(1);
    EXPECT_FLOAT_EQ(drop->timerCount, t);
    Press("Canvas/AirPanel/PlayButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    world.Step();
    EXPECT_LE(drop->_ball->transform()->position().y, y);
    EXPECT_GT(drop->timerCount, t);
}

TEST_F(FrictionFrame, PlayPausePausesFirstThenPlays) {
    UIManager* ui = UIManager::instance.get();
    ui->PlayPauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/SolidPanel/PauseButton/PauseButtonText"), "Play");
    ui->PlayPauseGame();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/SolidPanel/PauseButton/PauseButtonText"), "Pause");
}

TEST_F(FrictionFrame, SwitchingMediaResetsTheOldOneAndJumpsToTheNewOnesFirstStep) {
    Solid();
    Place(BoxKind::Hundred);
    Press("Canvas/AirButton");
    EXPECT_FALSE(BoxMove::AnyOnDesk());
    EXPECT_TRUE(Shown("AirObject"));
    EXPECT_FALSE(Shown("SolidObject"));
    EXPECT_FALSE(Shown("Canvas/ZoomContainer"));
    world.RunFor(1.1f);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kAirSet));
    Press("Canvas/SolidButton");
    world.RunFor(1.1f);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kHundredOnDesk));
    EXPECT_TRUE(Shown("Canvas/ZoomContainer"));
}

TEST_F(FrictionFrame, TheWheelZoomsInBothMediaAndTheDragOrbitsOnlyInTheSolid) {
    MouseMovement* cam = MouseMovement::instance.get();
    ASSERT_NE(cam, nullptr);
    Solid();
    EXPECT_TRUE(cam->profile.orbit == kit::CameraProfile::MouseOrbit::Free);
    cam->CameraZoomIn();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 59);
    EXPECT_FLOAT_EQ(cam->cameraZoomInOutSlider->value(), 59);
    for (int i = 0; i < 60; ++i) cam->CameraZoomIn();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 20);
    for (int i = 0; i < 80; ++i) cam->CameraZoomOut();
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70);
    // Outside the tour a zoom marks nothing, so the tour's zoom step starts unmarked.
    world.Step();
    EXPECT_FALSE(cam->isScrolling);
}

// The lab's buttons open the bundle's other scenes by name, and theirs come back.
TEST_F(FrictionFrame, TheOtherBenchesOpenFromTheLabAndComeBack) {
    std::vector<int> ids;
    for (const char* name : {"DropBench", "FrictionCards", "Friction"}) {
        engine::SceneSource src;
        src.name = name;
        src.path = FrictionScenePath(name);
        src.read = [path = src.path](std::string& error) -> std::optional<std::string> {
            std::ifstream in(path);
            if (!in) {
                error = "cannot open " + path;
                return std::nullopt;
            }
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        ids.push_back(engine::SceneManager::AddSource(std::move(src)));
    }
    struct Case {
        const char* button;
        const char* scene;
    } cases[] = {{"Canvas/DropBenchButton", "DropBench"},
                 {"Canvas/BackToLab", "Friction"},
                 {"Canvas/OlderBenchButton", "FrictionCards"},
                 {"Canvas/BackToLab", "Friction"}};
    for (const Case& c : cases) {
        Press(c.button);
        world.RunFor(0.2f);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, c.scene) << c.button;
    }
    for (int id : ids) engine::SceneManager::RemoveSource(id);
}

// The tour's hints, in the order the student meets them, each done by that step's own action.
TEST_F(FrictionTour, TheHintsComeOneAtATimeInTheirOrder) {
    InstructionDataScriptFriction* tour = InstructionDataScriptFriction::instance.get();
    CameraSwitchFriction* views = CameraSwitchFriction::instance.get();
    using I = InstructionDataScriptFriction;
    auto shown = [&] {
        std::vector<std::string> on;
        for (auto [field, name] :
             std::initializer_list<std::pair<engine::Ref<engine::GameObject> I::*, const char*>>{
                 {&I::camZoomI, "zoom"},
                 {&I::camOrbitI, "orbit"},
                 {&I::fiftyBoxClickI, "fifty"},
                 {&I::forceSliderI, "force"},
                 {&I::surfaceEnableI, "surfaces"},
                 {&I::greesySurfaceI, "greasy"},
                 {&I::palyGameI, "push"},
                 {&I::resetBoxPosI, "putBack"},
                 {&I::slowMotionI, "slow"},
                 {&I::resetClickI, "reset"},
                 {&I::airClickI, "air"},
                 {&I::leftCamI, "left"},
                 {&I::frontCamI, "front"},
                 {&I::assumptionI, "assumption"},
                 {&I::increaseAirI, "moreAir"},
                 {&I::objectDropI, "drop"},
                 {&I::observeDropI, "observe"},
                 {&I::slowMotionDropI, "slowDrop"},
                 {&I::instructionDoneM, "done"}})
            if ((tour->*field)->activeSelf()) on.push_back(name);
        return on;
    };
    auto expectOnly = [&](const char* name) { EXPECT_EQ(shown(), std::vector<std::string>{name}); };
    Press("Canvas/TourButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(tour->isInstructionClick);
    EXPECT_FALSE(engine::testkit::Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    // A second press of the tour's button starts nothing twice.
    tour->InstructionClick();
    Press("Canvas/ObjectivePanel/ObjectiveNext");
    expectOnly("zoom");
    MouseMovement::instance->CameraZoomIn();
    world.Step();
    expectOnly("orbit");
    tour->CameraOrbit();
    expectOnly("fifty");
    Place(BoxKind::Fifty);
    expectOnly("force");
    Press("Canvas/SolidPanel/ForcePlus");
    expectOnly("surfaces");
    Press("Canvas/SolidPanel/SurfaceOpener");
    expectOnly("greasy");
    Press("Canvas/SurfaceList/SurfaceGreasy");
    expectOnly("push");
    Press("Canvas/SolidPanel/PushButton");
    world.RunFor(1);
    expectOnly("putBack");
    Press("Canvas/SolidPanel/PutBackButton");
    world.RunFor(1.5f);
    expectOnly("slow");
    Press("Canvas/SolidPanel/SlowButton");
    world.RunFor(4);
    expectOnly("reset");
    Press("Canvas/ResetButton");
    world.RunFor(1.2f);
    expectOnly("air");
    EXPECT_EQ(TextOf("Canvas/SolidPanel/SurfaceName"), "Smooth Surface");
    Press("Canvas/AirButton");
    world.RunFor(1.2f);
    expectOnly("left");
    views->LeftView();
    expectOnly("front");
    views->FrontView();
    expectOnly("assumption");
    Press("Canvas/AirPanel/AssumptionButton");
    expectOnly("moreAir");
    Press("Canvas/AirPanel/AirPlus");
    expectOnly("drop");
    Press("Canvas/AirPanel/DropButton");
    expectOnly("observe");
    ASSERT_TRUE(world.RunUntil([] { return !GravitationalHandler::instance->isObjectDrop; }, 20));
    expectOnly("reset");
    Press("Canvas/ResetButton");
    world.RunFor(1.2f);
    expectOnly("slowDrop");
    Press("Canvas/AirPanel/SlowDropButton");
    ASSERT_TRUE(world.RunUntil([] { return !GravitationalHandler::instance->isObjectDrop; }, 40));
    expectOnly("done");
}

}  // namespace

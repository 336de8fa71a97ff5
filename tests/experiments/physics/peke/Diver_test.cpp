// The diver scene: potential and kinetic energy at the platforms and through the dive, slow motion
// and pause, and the guided mode carried over one reload by the key "peke", headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/peke/Character.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"
#include "experiments/physics/peke/UIManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Press;
using engine::testkit::TextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/peke/scenes/Diver.json";

struct Diver : ::testing::Test {
    engine::testkit::TestWorld world;
    PEKE::Character* diver = nullptr;
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        diver = PEKE::Character::instance.get();
        ASSERT_NE(diver, nullptr);
    }
    void SetUp() override {
        engine::Time::timeScale = 1;
        Load();
    }
    void Height(float v) { PEKE::UIManager::instance->heightSlider->set_value(v); }
};

TEST_F(Diver, PotentialEnergyAtThePlatformsAndNoKineticEnergyBeforeTheDive) {
    const float g = 9.81f;
    struct Case {
        float slider;
        const char* mass;
        float m, h;
        const char* shown;
    } cases[] = {{0, "Mass60", 60, 2, "2 m"}, {2, "Mass50", 50, 6, "6 m"}, {4, "Mass70", 70, 10, "10 m"}};
    for (const Case& c : cases) {
        Height(c.slider);
        Press(std::string("Canvas/") + c.mass);
        world.Step();
        EXPECT_EQ(TextOf("Canvas/HeightValue"), c.shown);
        EXPECT_EQ(TextOf("Canvas/Energies/PEValue"), engine::FormatFixed(c.m * g * c.h, 2));
        EXPECT_EQ(TextOf("Canvas/Energies/KEValue"), "0.00");
    }
    // A slider value outside the tower moves nothing.
    Height(4);
    world.Step();
    diver->SetMyPosition(7);
    EXPECT_EQ(diver->transform()->position().y, 10);
}

TEST_F(Diver, DuringTheFallTheEnergiesAddUpAndInTheWaterAllIsKinetic) {
    Height(4);
    world.Step();
    float atJump = diver->pe;
    Press("Canvas/DiveButton");
    EXPECT_FALSE(PEKE::UIManager::instance->heightSlider->interactable);
    EXPECT_FALSE(PEKE::UIManager::instance->massButtons[1]->interactable);
    bool fell = world.RunUntil([&] { return diver->transform()->position().y < 6; }, 5);
    ASSERT_TRUE(fell);
    EXPECT_GT(diver->ke, 0);
    EXPECT_NEAR(diver->pe + diver->ke, atJump, 1e-2f);
    ASSERT_TRUE(world.RunUntil([&] { return diver->isGrounded; }, 5));
    EXPECT_EQ(diver->pe, 0);
    EXPECT_EQ(diver->ke, atJump);
    EXPECT_EQ(TextOf("Canvas/Energies/PEValue"), "0.00");
    EXPECT_EQ(TextOf("Canvas/Energies/KEValue"), engine::FormatFixed(atJump, 2));
}

// From every platform the diver runs off the board's tip, clears the boards below, splashes where
// it meets the water's surface (in front of the tower, over the water) and then swims there, its head
// above the water, instead of sinking out of sight.
TEST_F(Diver, TheDiverSplashesIntoTheWaterClearOfTheBoardsAndSwimsThere) {
    for (float h : {0.f, 2.f, 4.f}) {
        SCOPED_TRACE(h);
        Load();
        Height(h);
        world.Step();
        Press("Canvas/DiveButton");
        ASSERT_TRUE(world.RunUntil([&] { return diver->isGrounded; }, 6));
        GameObject* splash = Any("Splash");
        const engine::Vector3 at = splash->transform()->position();
        EXPECT_NEAR(at.y, 0, 1e-3f) << "on the water's surface";
        EXPECT_GT(at.x, 0.3f + 0.3f) << "in front of the boards' tips, not under them";
        EXPECT_LT(at.x, 5) << "inside the pool";
        world.RunFor(1.5f);
        const engine::Vector3 swim = diver->transform()->position();
        EXPECT_NEAR(swim.x, at.x, 0.5f);
        EXPECT_GT(
            Any("Diver/DiverFigure/DiverFigureHead")->GetComponent<engine::Renderer>()->bounds().max().y, 0)
            << "the head above the water";
        EXPECT_LT(swim.y, 0) << "the body in it";
    }
}

// The splash's drops are thrown up a little and fall back into the pool, gone within two seconds:
// left to the emitter's defaults they floated up past the top of the tower.
TEST_F(Diver, TheSplashsDropsFallBackIntoThePool) {
    Height(4);
    world.Step();
    Press("Canvas/DiveButton");
    ASSERT_TRUE(world.RunUntil([&] { return diver->isGrounded; }, 6));
    auto* splash = Any("Splash")->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(splash, nullptr);
    world.Step();
    EXPECT_GT(splash->particleCount(), 0) << "no splash";
    float highest = -1e9f;
    world.RunUntil(
        [&] {
            for (const auto& drop : splash->DrawnParticles()) highest = std::max(highest, drop.position.y);
            return false;
        },
        2.5f);
    EXPECT_LT(highest, 2.5f) << "the drops rise far above the water";
    EXPECT_EQ(splash->particleCount(), 0) << "drops left hanging in the air";
}

// The play/pause button says what a press will do: paused, it offers Play.
TEST_F(Diver, ThePlayPauseButtonSaysWhatAPressWillDo) {
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton"), "Pause");
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton"), "Play") << "paused, the button still reads Pause";
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton"), "Pause");
}

// On each platform the diver is a person standing on the board: feet on its top at the platform's
// height, head, arms and legs, not a body hanging through the board.
TEST_F(Diver, TheDiverStandsOnTheBoardOfEachPlatform) {
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        Height(static_cast<float>(k));
        world.Step();
        const engine::Bounds board = Any("Tower/Platform" + std::to_string(k) + "/Board" + std::to_string(k))
                                         ->GetComponent<engine::Renderer>()
                                         ->bounds();
        float feet = 1e9f;
        for (auto* r : Any("Diver")->GetComponentsInChildren<engine::Renderer>())
            feet = std::min(feet, r->bounds().min().y);
        EXPECT_NEAR(feet, board.max().y, 0.03f) << "the feet on the board's top";
        for (const char* part : {"Head", "Torso", "LeftArm", "RightArm", "LeftLeg", "RightLeg"})
            EXPECT_NE(Any(std::string("Diver/DiverFigure/DiverFigure") + part), nullptr) << part;
    }
}

// The platform slider's knob, at the lowest platform and at the highest, keeps a gap to the - and +
// buttons beside the track at both screen sizes (at 10 m it touched the +).
TEST_F(Diver, TheHeightKnobAtEitherEndStandsClearOfMinusAndPlus) {
    struct Size {
        int width, height;
    } sizes[] = {{1366, 768}, {1920, 1080}};
    for (const Size& size : sizes) {
        engine::Screen::SetResolution(size.width, size.height);
        for (float platform : {0.f, 4.f}) {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", platform " << platform);
            Height(platform);
            world.Step();
            const engine::Rect knob = on_screen::Laid("Canvas/HeightSlider/Handle Slide Area/Handle");
            const engine::Rect minus = on_screen::Laid("Canvas/HeightMinus"), plus = on_screen::Laid("Canvas/HeightPlus");
            ASSERT_GT(knob.width, 0);
            const float outline = 2;  // the knob's rim, drawn 2 px right of its face
            EXPECT_GE(knob.x - (minus.x + minus.width), 6) << "the knob against -";
            EXPECT_GE(plus.x - (knob.x + knob.width + outline), 6) << "the knob against +";
        }
    }
    engine::Screen::SetResolution(1920, 1080);
}

TEST_F(Diver, SlowMotionStopsAtAQuarterAndPlayRestoresFullSpeed) {
    const float steps[] = {0.75f, 0.5f, 0.25f, 0.25f};
    for (float expected : steps) {
        Press("Canvas/SlowMotionButton");
        EXPECT_FLOAT_EQ(engine::Time::timeScale, expected);
    }
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    float y = diver->transform()->position().y;
    world.RunFor(0.5f);
    EXPECT_EQ(diver->transform()->position().y, y);
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// At the camera's first place the diver reads as a person (from 20 m away they were 55 px high at
// 1366 x 768) with the whole tower in sight, and the guided mode's orbit hint lies clear of the tower
// (in the screen's middle it covered the tower's top), as does its banner.
TEST_F(Diver, TheDiverIsSeenLargeWithTheWholeTowerAndTheOrbitHintClearOfIt) {
    Press("Canvas/InstructionButton");
    world.Step();
    world.Step();
    auto* guide = PEKE::InstructionDataScriptPEKE::instance.get();
    ASSERT_NE(guide, nullptr);
    Press("Canvas/ObjectivePanel/ObjectiveButton");
    guide->CameraZoomInOut();
    world.RunFor(1.5f);  // the guided mode's glide to the front pose
    ASSERT_TRUE(guide->cameraOrbitI->activeSelf());
    on_screen::AtBothSizes(
        [&] {
            const float high = float(engine::Screen::height());
            const engine::Rect person = on_screen::Drawn(Any("Diver")),
                               tower = on_screen::Drawn(Any("Tower"));
            EXPECT_GT(person.height, 0.1f * high) << "the diver, " << person.height << " px high";
            EXPECT_GE(tower.y, 0);
            EXPECT_LE(tower.y + tower.height, high) << "the tower's top off the screen";
            for (const char* card : {"Canvas/CameraOrbitHint", "Canvas/GuidedBanner"})
                EXPECT_FALSE(on_screen::Laid(card).Overlaps(tower)) << card;
        },
        [&] { world.Step(); });
}

// The formula panel, opened with the diver on the 10 m board, leaves the diver in sight (at the top's
// middle it lay over the diver there), at both screen sizes.
TEST_F(Diver, TheFormulaLeavesTheDiverOnTheTopBoardInSight) {
    for (int k = 0; k < 4; ++k) engine::testkit::Click(world, "Canvas/HeightPlus");
    ASSERT_EQ(TextOf("Canvas/HeightValue"), "10 m");
    engine::testkit::Click(world, "Canvas/FormulaButton");
    ASSERT_TRUE(Any("Canvas/FormulaAndValue")->activeInHierarchy());
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect person = on_screen::Drawn(Any("Diver"));
            EXPECT_GE(person.y, 0) << "the diver's head off the screen";
            for (const char* panel : {"Canvas/FormulaAndValue", "Canvas/Energies"})
                EXPECT_FALSE(on_screen::Laid(panel).Overlaps(person)) << panel << " over the diver";
        },
        [&] { world.Step(); });
}

// The mass the student clicks shows as chosen at once: grey under its white caption, also while the
// button is still the selected control (in the selected tint it read white on white until the next
// click elsewhere); choosing another turns it back to black on white.
TEST_F(Diver, TheChosenMassReadsAtOnceWhiteOnGrey) {
    auto tint = [](const char* path) {
        return Any(path)->GetComponent<engine::Button>()->currentTransitionColor();
    };
    auto caption = [](const char* path) {
        return Any(path)->GetComponentInChildren<engine::Text>(true)->color;
    };
    engine::testkit::Click(world, "Canvas/Mass70");
    world.RunFor(0.3f);
    EXPECT_LT(tint("Canvas/Mass70").r, 0.5f) << "the chosen button is not grey";
    EXPECT_GT(caption("Canvas/Mass70").r, 0.9f) << "its caption is not white";
    EXPECT_NEAR(diver->playerRb->mass, 70, 1e-4);
    engine::testkit::Click(world, "Canvas/Mass50");
    world.RunFor(0.3f);
    EXPECT_GT(tint("Canvas/Mass70").r, 0.9f) << "the button left is still grey";
    EXPECT_LT(caption("Canvas/Mass70").r, 0.1f);
    EXPECT_LT(tint("Canvas/Mass50").r, 0.5f);
}

// The mass the diver starts with (60 kg, the first PE's m) shows as chosen before any click, and
// again after Reset: all three white, the student could not tell which mass was in the energies.
TEST_F(Diver, TheStartingMassShowsAsChosenBeforeAnyClick) {
    auto tint = [](const char* path) {
        return Any(path)->GetComponent<engine::Button>()->currentTransitionColor();
    };
    for (const char* when : {"on load", "after Reset"}) {
        SCOPED_TRACE(when);
        world.RunFor(0.3f);
        ASSERT_NEAR(diver->playerRb->mass, 60, 1e-4);
        EXPECT_EQ(TextOf("Canvas/Energies/PEValue"), "1177.20");
        EXPECT_LT(tint("Canvas/Mass60").r, 0.5f) << "the starting mass is not marked";
        EXPECT_GT(tint("Canvas/Mass50").r, 0.9f);
        EXPECT_GT(tint("Canvas/Mass70").r, 0.9f);
        engine::testkit::Click(world, "Canvas/Mass70");
        world.RunFor(0.3f);
        EXPECT_GT(tint("Canvas/Mass60").r, 0.9f) << "another mass chosen: 60 is no longer marked";
        Press("Canvas/ResetButton");
        world.Step();
        world.Step();
        diver = PEKE::Character::instance.get();
        ASSERT_NE(diver, nullptr);
    }
}

TEST_F(Diver, AFirstVisitStartsNormallyAndTheGuidedModeLastsOneReload) {
    // A first visit leaves the key at "0" (as every bench's one-load guided mode does).
    EXPECT_EQ(engine::Prefs::GetString("peke"), "0");
    EXPECT_FALSE(PEKE::InstructionDataScriptPEKE::IsOn());
    Press("Canvas/InstructionButton");
    EXPECT_EQ(engine::Prefs::GetString("peke"), "1");
    world.Step();
    world.Step();
    auto* guide = PEKE::InstructionDataScriptPEKE::instance.get();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isInstructionClick);
    EXPECT_EQ(engine::Prefs::GetString("peke"), "0");
    EXPECT_TRUE(Any("Canvas/GuidedBanner")->activeSelf());
    EXPECT_FALSE(PEKE::UIManager::instance->diveButton->interactable);
    EXPECT_FALSE(PEKE::UIManager::instance->heightSlider->interactable);
    // The chain: objective, then (by its own step) formula, mass, height, slow motion, dive.
    Press("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(guide->cameraZoomInI->activeSelf());
    guide->CameraZoomInOut();
    EXPECT_TRUE(guide->cameraOrbitI->activeSelf());
    guide->CameraOrbit();
    EXPECT_TRUE(guide->toggleFormulaI->activeSelf());
    EXPECT_TRUE(PEKE::UIManager::instance->formulaButton->interactable);
    Press("Canvas/FormulaButton");
    EXPECT_TRUE(guide->massClickI->activeSelf());
    Press("Canvas/Mass60");
    EXPECT_TRUE(guide->heightClickI->activeSelf());
    Press("Canvas/HeightPlus");
    EXPECT_TRUE(guide->slowSpeedI->activeSelf());
    Press("Canvas/SlowMotionButton");
    EXPECT_TRUE(guide->diveClickI->activeSelf());
    Press("Canvas/DiveButton");
    EXPECT_TRUE(guide->pauseGameI->activeSelf());
    // Half a second after the jump the fall pauses by itself.
    world.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(guide->playGameI->activeSelf());
    guide->PlayGame();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(guide->resetGameI->activeSelf());
    Press("Canvas/ResetButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(PEKE::InstructionDataScriptPEKE::IsOn());
    EXPECT_FALSE(Any("Canvas/GuidedBanner")->activeSelf());
}

TEST_F(Diver, AKeyLeftAtOneAfterACrashOpensTheGuidedModeOnce) {
    engine::Prefs::SetString("peke", "1");
    Load();
    EXPECT_TRUE(PEKE::InstructionDataScriptPEKE::IsOn());
    Load();
    EXPECT_FALSE(PEKE::InstructionDataScriptPEKE::IsOn());
}

}  // namespace

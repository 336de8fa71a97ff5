// The diver scene on an Android touch screen (pinch zoom, the one-time touch hint) and the mass
// buttons in guided mode, headless.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/FieldAccess.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"
#include "experiments/physics/peke/MouseMovement.h"
#include "experiments/physics/peke/UIManager.h"

namespace {

using engine::GameObject;

// Drives the diver scene through its live singletons, first as a touch phone and then in guided
// mode. The Android fixture switches the process-wide platform and touch flag before a test calls
// Load, and puts them back afterwards. Pinches go in as synthetic input and show up as a new field
// of view once the world has run. The guided test sets the stored key before loading, then moves
// the hint chain on by calling the guide and button handlers directly.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/peke/scenes/Diver.json";

struct DiverOnAndroid : ::testing::Test {
    engine::testkit::TestWorld world;
    // Read while the fixture is built, before SetUp switches to Android, so TearDown can restore
    // the platform that was in force.
    engine::RuntimePlatform platform = engine::Application::platform();
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        engine::Input::touchSupported = true;
    }
    void TearDown() override {
        engine::Input::touchSupported = false;
        engine::Application::SetPlatform(platform);
    }
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Looks below the canvas's transform, because the hint must be found while inactive too: the
    // second visit asks it for activeSelf.
    static GameObject* Hint() {
        GameObject* canvas = GameObject::Find("Canvas");
        auto* t = canvas ? canvas->transform()->Find("MobileControlMessage") : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    float Fov() const {
        return *kit::GetFloatField(PEKE::MouseMovement::instance->gameObject()->GetComponent("Camera"),
                                   "fieldOfView");
    }
};

TEST_F(DiverOnAndroid, TheTouchHintShowsOncePerInstallation) {
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Hint()->activeSelf());
    // The stored flag is set by the first visit itself, which is what keeps the hint hidden on the
    // next load.
    EXPECT_EQ(engine::Prefs::GetInt("seenMobileInputInfo"), 1);
    EXPECT_EQ(PEKE::MouseMovement::instance->xSpeed, 60);
    // The next visit, of this lab or any other, does not show it again.
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_FALSE(Hint()->activeSelf());
}

TEST_F(DiverOnAndroid, APinchZoomsWithinItsBoundsAndMovesTheSlider) {
    ASSERT_NO_FATAL_FAILURE(Load());
    auto* cam = PEKE::MouseMovement::instance.get();
    float before = Fov();
    // Fingers moving apart narrow the field of view.
    engine::HeadlessInput::Pinch({300, 300}, 100, 300, 5);
    world.RunFor(0.2f);
    EXPECT_LT(Fov(), before);
    EXPECT_TRUE(cam->isScrolling);
    EXPECT_FLOAT_EQ(cam->cameraZoomInOutSlider->value(), Fov());
    // A wide pinch stops at the bounds: 20 in, 100 out.
    engine::HeadlessInput::Pinch({300, 300}, 50, 1500, 5);
    world.RunFor(0.2f);
    // The fingers end thirty times as far apart as they began (50 to 1500), far more than the
    // range needs, so the value rests exactly on the bound.
    EXPECT_FLOAT_EQ(Fov(), cam->ZoomMinBound);
    engine::HeadlessInput::Pinch({300, 300}, 1500, 20, 5);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(Fov(), cam->ZoomMaxBound);
}

TEST(DiverGuidedMode, OnlyTheMassButtonTheHintOpensIsLive) {
    engine::testkit::TestWorld world;
    engine::Time::timeScale = 1;
    engine::Prefs::SetString("peke", "1");
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    auto* ui = PEKE::UIManager::instance.get();
    auto* guide = PEKE::InstructionDataScriptPEKE::instance.get();
    ASSERT_TRUE(guide && guide->isInstructionClick);
    ASSERT_EQ(ui->massButtons.size(), 3u);
    for (auto& b : ui->massButtons) EXPECT_FALSE(b->interactable) << b->gameObject()->name;
    // At the mass step only the button the hint names answers; the chain moves on once.
    guide->ObjectiveClick();
    guide->CameraZoomInOut();
    guide->CameraOrbit();
    // The first three steps are moved on by calling the guide; this one goes through the formula
    // button's own handler, which opens the mass step.
    ui->formulaButton->onClick.Invoke();
    ASSERT_TRUE(guide->massClickI->activeSelf());
    EXPECT_FALSE(ui->massButtons[0]->interactable);
    EXPECT_TRUE(ui->massButtons[1]->interactable);
    EXPECT_FALSE(ui->massButtons[2]->interactable);
    ui->massButtons[1]->onClick.Invoke();
    EXPECT_TRUE(guide->heightClickI->activeSelf());
    // With all three dead again, a second press cannot move the chain on twice.
    for (auto& b : ui->massButtons) EXPECT_FALSE(b->interactable) << b->gameObject()->name;
}

}  // namespace

// The friction lab's own scene as a student meets it: one card at a time between the lab's prompt,
// the free guidance and the guided tour (the tour takes the lead and "Leave the tour" gives the free
// guidance back at the start of the lab), and the tour's zoom step moving on after a zoom the
// student notices, by the wheel or the "+" button, on a desktop and on Android.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "experiments/physics/friction/Camera.h"
#include "experiments/physics/friction/LabUI.h"
#include "experiments/physics/friction/SolidMedium.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GuidanceSideHintWindow.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/friction/FrictionScenes.h"

namespace {

using engine::testkit::Shown;
using namespace Friction;

struct FrictionGuidance : lab_test::LabScene {
    void SetUp() override {
        engine::SceneManager::AddBuildScene("Friction", FrictionScenePath("Friction"));
        LoadLab(FrictionScenePath("Friction"), 1.5f);
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        lab_test::LabScene::TearDown();
    }
    // The free guidance's card as the student sees it: its text while it is up, else "".
    static std::string FreeCard() {
        auto* help = framework::ContextualHelpSystem::instance.get();
        auto* card = help ? help->sideHintWindow.get() : nullptr;
        return card && card->isAppeared ? card->hintWindoTextValue : "";
    }
    static bool TourHint(engine::Ref<engine::GameObject> InstructionDataScriptFriction::*hint) {
        auto* tour = InstructionDataScriptFriction::instance.get();
        return tour && (tour->*hint) && (tour->*hint)->activeSelf();
    }
    // Wheel notches, one at a time as a mouse turns them.
    void Wheel(int notches) {
        for (int i = 0; i < notches; ++i) {
            engine::HeadlessInput::Scroll(1);
            while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
            world.Step();
        }
    }
    void IntoTheZoomStep() {
        Click("Canvas/TourButton");
        Run(1.2f);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        Run(0.2f);
        ASSERT_TRUE(TourHint(&InstructionDataScriptFriction::camZoomI));
    }
};

TEST_F(FrictionGuidance, BeforeAMediumIsChosenTheLabsPromptIsTheOnlyCard) {
    EXPECT_TRUE(Shown("Canvas/ChooseMedium"));
    EXPECT_EQ(FreeCard(), "") << "no free card asks for a crate before the solid medium is chosen";
    Click("Canvas/SolidButton");
    Run(1.5f);
    EXPECT_FALSE(Shown("Canvas/ChooseMedium"));
    EXPECT_EQ(FreeCard(), "Click the 100 kg crate to put it on the desk.");
}

TEST_F(FrictionGuidance, TheTourTakesTheLeadAndLeavingItGivesTheFreeGuidanceBack) {
    Click("Canvas/SolidButton");
    Run(1.5f);
    ASSERT_NE(FreeCard(), "");
    Click("Canvas/TourButton");
    Run(1.5f);
    EXPECT_EQ(FreeCard(), "") << "the free card goes as the tour starts";
    EXPECT_EQ(engine::testkit::TextOf("Canvas/SolidPanel/ForceCaption"), "-") << "no strength chosen: a dash";
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Wheel(3);
    InstructionDataScriptFriction::instance->CameraOrbit();
    Run(0.5f);
    // The tour's 50 kg crate, put on the desk: the tour moves on, the free guidance stays down.
    BoxMove::Of(BoxKind::Fifty)->BoxClick();
    Run(2);
    EXPECT_TRUE(TourHint(&InstructionDataScriptFriction::forceSliderI));
    EXPECT_EQ(FreeCard(), "");
    Click("Canvas/ExitTourButton");
    Run(1.5f);
    ASSERT_FALSE(InstructionDataScriptFriction::IsOn()) << "leaving reloads the lab outside the tour";
    EXPECT_TRUE(Shown("Canvas/ChooseMedium"));
    EXPECT_EQ(FreeCard(), "");
    Click("Canvas/AirButton");
    Run(1.5f);
    EXPECT_EQ(FreeCard(), "Let air into the chamber with +.");
}

// The solid medium's steps done by the student's own clicks and presses, the free card asks for the
// air medium by its button before it speaks of the chamber's air, and choosing it moves on.
TEST_F(FrictionGuidance, AfterTheCratesTheFreeCardAsksForTheAirMediumFirst) {
    Click("Canvas/SolidButton");
    Run(1.5f);
    Press("SolidObject/HundredKgBox");
    Run(1.5f);
    for (int i = 0; i < 6; ++i) Click("Canvas/SolidPanel/ForcePlus");
    ASSERT_EQ(FreeCard(), "Push the crate with the hand or Push.");
    Click("Canvas/SolidPanel/PushButton");
    Run(1.5f);
    Click("Canvas/SolidPanel/PutBackButton");
    Run(1.5f);
    Click("Canvas/SolidPanel/SurfaceOpener");
    ASSERT_EQ(FreeCard(), "Try the 10 kg crate on the same surface.");
    Click("Canvas/SurfaceList/SurfaceGreasy");
    Press("SolidObject/TenKgBox");
    Run(1.5f);
    EXPECT_EQ(FreeCard(), "Now choose Air medium above to drop a ball and a feather.")
        << "the solid bench has no chamber to let air into";
    Click("Canvas/AirButton");
    Run(1.5f);
    EXPECT_EQ(FreeCard(), "Let air into the chamber with +.");
}

// On a touch screen the lab's note on pinching is up as the lab opens; the tour's objective card
// takes its place rather than standing beside it.
TEST_F(FrictionGuidance, OnATouchScreenTheTourTakesThePlaceOfThePinchNote) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::Prefs::DeleteKey("seenMobileInputInfo");
    engine::SceneManager::LoadScene("Friction");
    Run(1.5f);
    ASSERT_TRUE(Shown("Canvas/TouchHint")) << "a first visit on a touch screen is told how to pinch";
    Click("Canvas/TourButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    EXPECT_FALSE(Shown("Canvas/TouchHint")) << "one card at a time";
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(0.2f);
    EXPECT_TRUE(TourHint(&InstructionDataScriptFriction::camZoomI));
    EXPECT_FALSE(Shown("Canvas/TouchHint"));
}

// The zoom step moves on after three wheel notches or two presses of "+", on a desktop and on
// Android (where the frame reads touches, and a tablet's mouse or the buttons zoom as well).
TEST_F(FrictionGuidance, TheZoomStepMovesOnAfterAZoomTheStudentNotices) {
    struct Case {
        engine::RuntimePlatform platform;
        bool byWheel;
    } cases[] = {{engine::RuntimePlatform::LinuxPlayer, true},
                 {engine::RuntimePlatform::LinuxPlayer, false},
                 {engine::RuntimePlatform::Android, true},
                 {engine::RuntimePlatform::Android, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.byWheel ? "wheel" : "+") +
                     (c.platform == engine::RuntimePlatform::Android ? " on Android" : " on Linux"));
        engine::Application::SetPlatform(c.platform);
        engine::SceneManager::LoadScene("Friction");
        Run(1.5f);
        IntoTheZoomStep();
        const float before = MouseMovement::instance->fieldOfView();
        if (c.byWheel) {
            Wheel(3);
        } else {
            Click("Canvas/ZoomContainer/ZoomIn");
            Click("Canvas/ZoomContainer/ZoomIn");
        }
        Run(0.2f);
        EXPECT_LT(MouseMovement::instance->fieldOfView(), before) << "the view zooms";
        EXPECT_FALSE(TourHint(&InstructionDataScriptFriction::camZoomI));
        EXPECT_TRUE(TourHint(&InstructionDataScriptFriction::camOrbitI));
    }
}

}  // namespace

namespace {

// Each of the tour's hints stands clear of every control of the frame and the media's panels, and of
// the zoom's caption, so that the one it asks for, and the rest, can be seen and pressed while it is
// up.
TEST_F(FrictionGuidance, NoTourHintCoversAControl) {
    const char* hints[] = {
        "CamZoomHint",   "CamOrbitHint",   "FiftyBoxHint",    "ForceHint", "SurfaceOpenHint", "GreasyHint",
        "PushHint",      "PutBackHint",    "SlowHint",        "ResetHint", "AirHint",         "LeftViewHint",
        "FrontViewHint", "AssumptionHint", "IncreaseAirHint", "DropHint",  "ObserveHint",     "SlowDropHint"};
    const char* controls[] = {"SolidButton",
                              "AirButton",
                              "ResetButton",
                              "TourButton",
                              "ExitTourButton",
                              "DropBenchButton",
                              "OlderBenchButton",
                              "CamViewButtons",
                              "ZoomContainer/ZoomCaption",
                              "ZoomContainer/ZoomOut",
                              "ZoomContainer/ZoomSlider",
                              "ZoomContainer/ZoomIn",
                              "SolidPanel/ForceMinus",
                              "SolidPanel/ForceSlider",
                              "SolidPanel/ForcePlus",
                              "SolidPanel/SurfaceOpener",
                              "SolidPanel/PushButton",
                              "SolidPanel/SlowButton",
                              "SolidPanel/PauseButton",
                              "SolidPanel/PutBackButton",
                              "AirPanel/AirMinus",
                              "AirPanel/AirSlider",
                              "AirPanel/AirPlus",
                              "AirPanel/AssumptionButton",
                              "AirPanel/DropButton",
                              "AirPanel/SlowDropButton",
                              "AirPanel/PauseDropButton"};
    on_screen::AtBothSizes(
        [&] {
            for (const char* hint : hints)
                for (const char* control : controls)
                    EXPECT_FALSE(on_screen::Laid(std::string("Canvas/") + hint)
                                     .Overlaps(on_screen::Laid(std::string("Canvas/") + control)))
                        << hint << " over " << control;
            // The surface list is open only at its own hint's step.
            EXPECT_FALSE(
                on_screen::Laid("Canvas/GreasyHint").Overlaps(on_screen::Laid("Canvas/SurfaceList")));
        },
        [&] { Run(0.1f); });
}

}  // namespace
